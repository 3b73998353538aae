#include "model/junctions/CCustomJct.h"

#include "app/GLOBAL.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctType.h"

CCustomJct::CCustomJct() { sets_.resize(1); }

CCustomJct::~CCustomJct() = default;

void CCustomJct::InitializeJctType() {
  internal_ = JunctionTypes::Create(JctType);
  if (!internal_) return;
  std::string name;
  std::int16_t maxPipes = 0;
  std::int16_t condition = 0;
  internal_->InitializeJctType(name, maxPipes, condition);
}

void CCustomJct::UnloadCustomData() {
  sets_.clear();
  sets_.resize(1);
  internal_.reset();
}

void CCustomJct::InitializeRawDataSet() {
  sets_.clear();
  sets_.resize(1);
  sets_.push_back(std::make_unique<CRawDataSet>());
}

CRawDataSet* CCustomJct::RawDataSet(std::int16_t n) const {
  if (n < 1 || n > NumRawDataSets()) return nullptr;
  return sets_[static_cast<std::size_t>(n)].get();
}

std::string CCustomJct::BuildJctTypeOnlyData() const {
  return internal_ ? internal_->BuildJctTypeData(true) : std::string();
}

void CCustomJct::SetUpCustomData(int& errFlag, const std::string& fileName) {
  errFlag = 0;
  UnloadCustomData();
  InitializeJctType();
  if (DBSourceNum < 1) {
    std::string name;
    std::int32_t position = 1;
    int status = 0;
    READMOD::ReadNextTextField(DataLine, position, 0, name, status, false);
    if (status > 0 || name != CustomName) {
      errFlag = 1;
      return;
    }
    ReadLine(DataLine, errFlag);
    return;
  }
  const std::string path = fileName.empty() ? JunctionModel::Host().DatabaseFileName(DBSourceNum) : fileName;
  READMOD::KeywordFile file;
  if (path.empty() || !file.Open(path)) {
    errFlag = 1;
    return;
  }
  std::string heading;
  if (GLOBAL::TemplateJct) heading = GLOBAL::TemplateJct->GetCustomHeader(JctType);
  if (!CommonStrings::IsTextSpecified(heading) && internal_) heading = internal_->GetCustomHeader();
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  std::string line;
  if (status != 0 || !file.ReadLine(line)) {
    file.Close();
    errFlag = 1;
    return;
  }
  // "Number= n"
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos ||
      CommonStrings::ToUpper(CommonStrings::TrimBlanks(line.substr(0, equals))) != "NUMBER" ||
      !CommonNumbers::IsNumericRegional(CommonStrings::TrimBlanks(line.substr(equals + 1)))) {
    file.Close();
    errFlag = 1;
    return;
  }
  const std::int16_t count = CommonNumbers::ParseIntegerValue(line.substr(equals + 1));
  for (std::int16_t i = 1; i <= count; ++i) {
    if (!file.ReadLine(line)) break;
    std::string name;
    std::int32_t position = 1;
    READMOD::ReadNextTextField(line, position, 0, name, status, false);
    if (name == CustomName) {
      ReadLine(line, errFlag);
      file.Close();
      return;
    }
  }
  file.Close();
  errFlag = 1;
}

void CCustomJct::ReadLine(const std::string& line, int& errFlag) {
  std::int32_t position = 1;
  int status = 0;
  std::string field;
  READMOD::ReadNextTextField(line, position, 0, field, status, false);  // name
  std::string versionCode;
  READMOD::ReadNextTextField(line, position, 0, versionCode, status, true);
  const std::int16_t product = COMMON::GetProductCode(versionCode);
  const float version = COMMON::VersionCodeToNumber(versionCode);
  const bool hasDataVersion = ((product == 1 || product == 11) && version > 5.0f) ||
                              ((product == 6 || product == 16) && version >= 3.0f);
  std::int16_t dataVersion = (product == 1 || product == 11 || product == 6 || product == 16) ? 0 : -1;
  if (hasDataVersion) {
    READMOD::ReadNextIntegerField(line, position, 0, dataVersion, status);
    if (status == 2) errFlag = 1;
  }
  JctDataVersion = dataVersion;
  std::int16_t n = 0;
  READMOD::ReadNextIntegerField(line, position, 0, n, status);
  if (status == 2) errFlag = 1;
  sets_.clear();
  sets_.resize(1);
  for (std::int16_t i = 1; i <= n; ++i) {
    std::int32_t look = position;
    READMOD::ReadNextTextField(line, look, 0, field, status, true);
    if (field == "None") {
      position = look;
      sets_.emplace_back();
      continue;
    }
    auto set = std::make_unique<CRawDataSet>();
    if (JctType == 17) set->ResetNumYGroups(3);
    set->ParseDataSetData(line, position, true);
    sets_.push_back(std::move(set));
  }
  if (internal_) internal_->ParseJctTypeData(line, position, 0, true, dataVersion, errFlag);
}
