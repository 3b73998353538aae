#pragma once
// CAnnotateMgr: every annotation of the model, 1-based, and the model file's "[ANNOTATIONS]"
// section.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CAnnotation.h"

class CAnnotateMgr {
 public:
  std::int16_t NumAnnotations() const { return static_cast<std::int16_t>(annotations_.size()); }
  // The annotation at the index (1 to NumAnnotations), or null.
  CAnnotation* Annotation(int index) const;
  // A new annotation with the defaults, appended.
  CAnnotation& CreateNew();
  void ClearAllAnnotations() { annotations_.clear(); }
  // Removes the annotation at the index (the later ones move down one place); nothing outside
  // 1 to NumAnnotations.
  void RemoveAnnotation(int index) {
    if (index >= 1 && index <= NumAnnotations()) annotations_.erase(annotations_.begin() + (index - 1));
  }

  // The annotations that name a scenario path follow its new path, drop it, or (shown in one
  // scenario) become shown in another as well.
  void ChangeScenarioName(const std::string& oldPath, const std::string& newPath);
  void RemoveAllReferenceToScenario(const std::string& path);
  void SetShownAnnotSameAsScenario(const std::string& fromPath, const std::string& toPath);

  // Nothing is written without annotations.
  void SaveAllAnnotations(std::string& out) const;
  // Rebuilds the annotations from the loaded section; message keeps the last missing key.
  void ReadAllAnnotations(std::string& message);

 private:
  std::vector<std::unique_ptr<CAnnotation>> annotations_;
};

namespace COMPDATA {
// The model's annotations.
extern CAnnotateMgr AnnotateMgr;
}  // namespace COMPDATA
