#include "model/CAnnotateMgr.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"

namespace COMPDATA {
CAnnotateMgr AnnotateMgr;
}  // namespace COMPDATA

CAnnotation* CAnnotateMgr::Annotation(int index) const {
  if (index < 1 || index > NumAnnotations()) return nullptr;
  return annotations_[static_cast<std::size_t>(index) - 1].get();
}

void CAnnotateMgr::ChangeScenarioName(const std::string& oldPath, const std::string& newPath) {
  for (const auto& annotation : annotations_) annotation->RenameScenario(oldPath, newPath);
}

void CAnnotateMgr::RemoveAllReferenceToScenario(const std::string& path) {
  for (const auto& annotation : annotations_) annotation->RemoveScenario(path);
}

void CAnnotateMgr::SetShownAnnotSameAsScenario(const std::string& fromPath, const std::string& toPath) {
  for (const auto& annotation : annotations_) {
    bool from = false, to = false;
    for (std::int16_t i = 1; i <= annotation->NumScenariosShown(); ++i) {
      from = from || annotation->ScenarioPathName(i) == fromPath;
      to = to || annotation->ScenarioPathName(i) == toPath;
    }
    if (from && !to) annotation->AddScenario(toPath);
  }
}

CAnnotation& CAnnotateMgr::CreateNew() {
  annotations_.push_back(std::make_unique<CAnnotation>());
  return *annotations_.back();
}

void CAnnotateMgr::SaveAllAnnotations(std::string& out) const {
  if (annotations_.empty()) return;
  out += " \r\n[ANNOTATIONS]\r\nNumberOfAnnotations =" + std::to_string(annotations_.size()) + "\r\n";
  for (std::size_t i = 0; i < annotations_.size(); ++i) {
    out += "Annotation " + std::to_string(i + 1) + " =" + annotations_[i]->BuildData() + "\r\n";
  }
}

void CAnnotateMgr::ReadAllAnnotations(std::string& message) {
  message.clear();
  ClearAllAnnotations();
  int position = 0;
  std::string value;
  std::string text;
  READMOD::GetSectionValue("NUMBEROFANNOTATIONS", position, value, text);
  const std::int16_t count = position >= 1 ? CommonNumbers::ParseIntegerValue(value) : 0;
  // Each annotation has a line of its own, so the count never goes beyond the loaded lines.
  const std::int32_t lines = static_cast<std::int32_t>(READMOD::SectionNames.size()) - 1;
  for (std::int32_t i = 1; i <= count && i <= lines; ++i) {
    const std::string key = "ANNOTATION " + std::to_string(i);
    READMOD::GetSectionValue(key, position, value, text);
    if (position < 1) {
      message = text;
      continue;
    }
    CreateNew().ParseData(value);
  }
}
