/*
 * Finds a component's text line by name and turns it into a filled type object and a list of data
 * sets. SetUpCustomData drops the old state, makes the empty type object, locates the line in
 * DataLine or under its section in a database file, and passes it to ReadLine. ReadLine moves one
 * position through the line, so fields must be taken in stored order, and the type object must
 * exist before its end is parsed. Field errors are reported in errCode, while a refusal also fills
 * readError_, which keeps the component from counting as loaded.
 */
#include "model/junctions/CCustomJct.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctTypes.h"

// Slot 0 must exist from the start: NumRawDataSets is the size minus one and would give -1 for an
// empty vector.
CCustomJct::CCustomJct() { sets_.resize(1); }

CCustomJct::~CCustomJct() = default;

// The two limits differ at their edge: exactly 3.0 counts for products 6 and 16, exactly 5.0 does
// not for products 1 and 11.
bool CCustomJct::VersionCodeHasDataVersion(const std::string& versionCode) {
  if (versionCode.size() < 3) return false;
  const std::int16_t product = COMMON::GetProductCode(versionCode);
  const float version = COMMON::VersionCodeToNumber(versionCode);
  if (product == 6 || product == 16) return version >= 3.0f;
  if (product == 1 || product == 11) return version > 5.0f;
  return false;
}

// The name, pipe limit and condition handed back are dropped; the call is made for the defaults it
// sets in the new type object.
void CCustomJct::InitializeJctType() {
  internal_ = JunctionTypes::Create(JctType);
  if (!internal_) return;
  std::string name;
  std::int16_t maxPipes = 0;
  std::int16_t condition = 0;
  internal_->InitializeJctType(name, maxPipes, condition);
}

void CCustomJct::UnloadCustomData() {
  loaded_ = false;
  versionCode_.clear();
  dataVersion_ = -1;
  data_.clear();
  sets_.clear();
  sets_.resize(1);
  // Only this reference is released. A junction that took the object through SharedInternalJctObj
  // keeps it alive.
  internal_.reset();
}

void CCustomJct::InitializeRawDataSet() {
  sets_.clear();
  sets_.resize(1);
  sets_.push_back(std::make_unique<CRawDataSet>());
}

// Null means either an index out of range or a set stored as "None", so it does not mark the end
// of the list. sets_ keeps ownership, and the pointer dies when the sets are replaced or unloaded.
CRawDataSet* CCustomJct::RawDataSet(std::int16_t n) const {
  if (n < 1 || n > NumRawDataSets()) return nullptr;
  return sets_[static_cast<std::size_t>(n)].get();
}

std::string CCustomJct::BuildJctTypeOnlyData() const {
  return internal_ ? internal_->BuildJctTypeData(true) : std::string();
}

void CCustomJct::SetUpCustomData(std::int16_t& errCode, const std::string& fileName) {
  errCode = 0;
  UnloadCustomData();
  InitializeJctType();
  std::string line;
  bool found = false;
  int status = 0;
  if (DBSourceNum < 1) {
    line = DataLine;
    std::string name;
    std::int32_t position = 1;
    READMOD::ReadNextTextField(line, position, 0, name, status, true);
    // An empty DataLine is not a match, even when CustomName is empty too.
    found = !line.empty() && name == CustomName;
  } else {
    const CDatabaseObject* connection = COMPDATA::Connection(DBSourceNum);
    const std::string path = !fileName.empty() ? fileName : (connection ? connection->FileName : std::string());
    const auto opened = path.empty() ? nullptr : CUSTOM::OpenDatabaseFile(path);
    if (!opened) {
      errCode = 2;
      return;
    }
    READMOD::KeywordFile& file = *opened;
    READMOD::FindSectionHeading(file, JctTypes::GetCustomHeader(JctType), status);
    std::int16_t count = 0;
    if (status == 0) READMOD::ReadNamedInteger(file, "Number", count, status);
    if (status != 0) {
      errCode = static_cast<std::int16_t>(status);
      return;
    }
    // The first line with the name wins, and the search ends at the count or at the end of the
    // file, whichever comes first. On a match, line still holds the whole record for ReadLine.
    for (std::int32_t i = 0; i < count && file.ReadLine(line); ++i) {
      line = CommonStrings::TrimBlanks(line);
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
  ReadLine(line, errCode);
  loaded_ = readError_.empty();
}

void CCustomJct::ReadLine(const std::string& line, std::int16_t& errCode) {
  std::int32_t position = 1;
  int status = 0;
  std::string field;
  READMOD::ReadNextTextField(line, position, 0, field, status, true);  // the name
  READMOD::ReadNextTextField(line, position, 0, versionCode_, status, true);
  const std::int16_t product = COMMON::GetProductCode(versionCode_);
  dataVersion_ = (product == 1 || product == 11 || product == 6 || product == 16) ? 0 : -1;
  if (VersionCodeHasDataVersion(versionCode_)) {
    READMOD::ReadCheckedIntegerField(line, position, 0, dataVersion_, status);
    if (status == 2) errCode = 1;
  }
  // Taken before the count is read, because that read moves position on. Positions start at 1, so
  // position 12 copies from offset 11.
  data_ = position <= static_cast<std::int32_t>(line.size()) ? line.substr(static_cast<std::size_t>(position - 1))
                                                             : std::string();
  std::int16_t n = 0;
  READMOD::ReadCheckedIntegerField(line, position, 0, n, status);
  if (status == 2) errCode = 1;
  readError_.clear();
  if (n > kMaxDataSets) {
    readError_ = "Component " + CustomName + " refused: the number of data sets " + std::to_string(n) +
                 " is beyond the limit of " + std::to_string(kMaxDataSets) + ".";
    errCode = 1;
    return;
  }
  // The sets are read aside and kept only when every one is sound.
  std::vector<std::unique_ptr<CRawDataSet>> sets(1);
  for (std::int32_t i = 1; i <= n; ++i) {
    // A separate position is used to look ahead: the field is consumed only if it is "None",
    // otherwise the data set parser must start at that same field. The null entry keeps the
    // numbering, so with "None" first the next set is still number 2.
    std::int32_t look = position;
    READMOD::ReadNextTextField(line, look, 0, field, status, true);
    if (field == "None") {
      position = look;
      sets.emplace_back();
      continue;
    }
    auto set = std::make_unique<CRawDataSet>();
    if (JctType == 17) set->ResetNumYGroups(3);
    if (!set->ParseDataSetData(line, position, true)) {
      readError_ = "Component " + CustomName + " refused: " + set->ReadError();
      errCode = 1;
      return;
    }
    sets.push_back(std::move(set));
  }
  sets_ = std::move(sets);
  if (internal_) {
    int errFlag = 0;
    internal_->ParseJctTypeData(line, position, 0, true, dataVersion_, errFlag);
    if (errFlag != 0) errCode = 1;
  }
}
