#include "model/junctions/CCustomJct.h"

#include "files/READMOD.h"

#include "common/CommonNumbers.h"
#include "files/READMOD.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/DBText.h"
#include "model/junctions/JctTypes.h"

bool CCustomJct::VersionCodeHasDataVersion(const std::string& versionCode) {
  if (versionCode.size() < 3) return false;
  const std::int32_t product = CommonNumbers::ParseLongValue(versionCode.substr(0, 2), false);
  const std::int32_t version = CommonNumbers::ParseLongValue(versionCode.substr(2, 2), false);
  if (product == 6 || product == 16) return version >= 3;
  if (product == 1 || product == 11) return version > 5;
  return false;
}

void CCustomJct::SetUpCustomData(std::int16_t& errCode, const std::string& fileName) {
  errCode = 0;
  std::string line;
  bool found = false;
  if (DBSourceNum == 0) {
    line = DataLine;
    found = !line.empty();
  } else {
    const CDatabaseObject* connection = COMPDATA::Connection(DBSourceNum);
    const std::string path = !fileName.empty() ? fileName : (connection ? connection->FileName : std::string());
    READMOD::KeywordFile file;
  file.Open(path);
    if (!file.IsOpen()) {
      errCode = 2;
      return;
    }
    int status = 0;
    READMOD::FindSectionHeading(file, JctTypes::GetCustomHeader(JctType), status);
    std::int16_t count = 0;
    if (status == 0) READMOD::ReadNamedInteger(file, "Number", count, status);
    if (status != 0) {
      errCode = static_cast<std::int16_t>(status);
      return;
    }
    for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) {
      line = DBText::Trim(line);
      std::int32_t position = 1;
      std::string name;
      READMOD::ReadNextTextField(line, position, 0, name, status, true);
      if (name == CustomName) {
        found = true;
        break;
      }
    }
  }
  if (!found) {
    errCode = 1;
    return;
  }
  std::int32_t position = 1;
  int status = 0;
  std::string name;
  READMOD::ReadNextTextField(line, position, 0, name, status, true);
  READMOD::ReadNextTextField(line, position, 0, versionCode_, status, true);
  dataVersion_ = -1;
  if (VersionCodeHasDataVersion(versionCode_)) {
    READMOD::ReadNextIntegerField(line, position, 0, dataVersion_, status);
  }
  data_ = position <= static_cast<std::int32_t>(line.size()) ? line.substr(static_cast<std::size_t>(position - 1)) : std::string();
  loaded_ = true;
}

void CCustomJct::UnloadCustomData() {
  loaded_ = false;
  versionCode_.clear();
  dataVersion_ = -1;
  data_.clear();
}
