/*
 * Stores a material's properties over temperature and converts them to and from the text block of
 * a database record. BuildBlock writes the block field by field; ParseBlock first walks it with
 * IsBlockSound and then reads it in the same field order, so a change to the layout has to be made
 * in all three. Properties are addressed from 0, and an index outside the object's own count reads
 * as empty or 0 and is ignored on writing. The optional table is held by shared pointer and may
 * have other holders.
 */
#include "model/database/CPhysicalProperties.h"

#include <cstdlib>
#include <vector>

#include "common/CommonStrings.h"
#include "common/CommonNumbers.h"
#include "common/READMOD_Fields.h"
#include "model/curves/CRawDataSet.h"

// The count is forced into 1 to 5. All five slots get the defaults whatever the count, so that the
// whole-array comparisons in SameDataAs see equal values in the slots that are not used.
CPhysicalProperties::CPhysicalProperties(int numProperties)
    : numProperties_(numProperties < 1 ? 1 : (numProperties > kMaxProperties ? kMaxProperties
                                                                              : numProperties)) {
  units_.fill("None");
  fitType_.fill(1);
  numConsts_.fill(5);
  for (auto& row : constants_) row.fill(0.0f);
}

CPhysicalProperties::~CPhysicalProperties() = default;

namespace {
bool ValidProperty(int p, int n) { return p >= 0 && p < n; }
}  // namespace

std::string CPhysicalProperties::PropertyUnits(int p) const {
  return ValidProperty(p, numProperties_) ? units_[static_cast<std::size_t>(p)] : std::string();
}
void CPhysicalProperties::SetPropertyUnits(int p, const std::string& units) {
  if (ValidProperty(p, numProperties_)) units_[static_cast<std::size_t>(p)] = units;
}
std::int16_t CPhysicalProperties::CurveFitType(int p) const {
  return ValidProperty(p, numProperties_) ? fitType_[static_cast<std::size_t>(p)] : 0;
}
void CPhysicalProperties::SetCurveFitType(int p, std::int16_t type) {
  if (ValidProperty(p, numProperties_)) fitType_[static_cast<std::size_t>(p)] = type;
}
std::int16_t CPhysicalProperties::NumCurveFitConsts(int p) const {
  return ValidProperty(p, numProperties_) ? numConsts_[static_cast<std::size_t>(p)] : 0;
}
// The count has to be set before the constants, because SetCurveFitConstant stores 0 at or beyond
// it. Lowering it hides the constants above it from CurveFitConstant but does not clear them.
void CPhysicalProperties::SetNumCurveFitConsts(int p, std::int16_t count) {
  if (ValidProperty(p, numProperties_)) numConsts_[static_cast<std::size_t>(p)] = count;
}

float CPhysicalProperties::CurveFitConstant(int p, int i) const {
  if (!ValidProperty(p, numProperties_)) return 0.0f;
  if (i < 0 || i >= NumCurveFitConsts(p) || i >= kMaxConstants) return 0.0f;
  return constants_[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
}

void CPhysicalProperties::SetCurveFitConstant(int p, int i, float value) {
  if (!ValidProperty(p, numProperties_) || i < 0 || i >= kMaxConstants) return;
  auto& slot = constants_[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
  // With a count of 2, storing 7 at index 3 puts 0 there.
  slot = i < NumCurveFitConsts(p) ? value : 0.0f;
}

// The table count is left alone, and BuildBlock writes a table only when that count is above 0.
void CPhysicalProperties::SetRawDataSet(std::shared_ptr<CRawDataSet> set) {
  rawDataSet_ = std::move(set);
}

// Gives this object a table of its own. The held table is released before the copy is made, so the
// source must not be a table that this object alone keeps alive.
void CPhysicalProperties::CreateRawDataSet(const CRawDataSet& source) {
  rawDataSet_ = std::make_shared<CRawDataSet>();
  rawDataSet_->CopyMeFrom(source);
  numRawDataSets_ = 1;
}

void CPhysicalProperties::DestroyRawDataSet() {
  rawDataSet_.reset();
  numRawDataSets_ = 0;
}

void CPhysicalProperties::CopyMeFromPhysicalProperties(const CPhysicalProperties& other) {
  TemperatureUnits = other.TemperatureUnits;
  MaxTemp = other.MaxTemp;
  MinTemp = other.MinTemp;
  // Covers the properties both objects have, so an owner of five copying from one of three keeps
  // its last two.
  for (int p = 0; p < numProperties_ && p < other.numProperties_; ++p) {
    const auto i = static_cast<std::size_t>(p);
    units_[i] = other.units_[i];
    fitType_[i] = other.fitType_[i];
    numConsts_[i] = other.numConsts_[i];
    for (int c = 0; c < kMaxConstants; ++c) {
      // Constants hidden beyond the source's count are not carried over; they become 0.
      constants_[i][static_cast<std::size_t>(c)] = c < numConsts_[i] ? other.constants_[i][static_cast<std::size_t>(c)] : 0.0f;
    }
  }
}

void CPhysicalProperties::CopyRawDataSetFrom(const CPhysicalProperties& other) {
  if (&other == this) return;
  rawDataSet_ = other.rawDataSet_ ? std::make_shared<CRawDataSet>(*other.rawDataSet_) : nullptr;
  numRawDataSets_ = other.numRawDataSets_;
}

bool CPhysicalProperties::SameDataAs(const CPhysicalProperties& other) const {
  if (TemperatureUnits != other.TemperatureUnits || MaxTemp != other.MaxTemp || MinTemp != other.MinTemp ||
      numProperties_ != other.numProperties_ || units_ != other.units_ || fitType_ != other.fitType_ ||
      numConsts_ != other.numConsts_ || constants_ != other.constants_ || numRawDataSets_ != other.numRawDataSets_) {
    return false;
  }
  // When either side has no table, the pointers are equal just when both are null.
  if (!rawDataSet_ || !other.rawDataSet_) return rawDataSet_ == other.rawDataSet_;
  // The pointer test spares two tables held in common the building of their texts.
  return rawDataSet_ == other.rawDataSet_ ||
         rawDataSet_->BuildDataSetData(true) == other.rawDataSet_->BuildDataSetData(true);
}

// Looks at the constants alone: a property whose data lies in the table, with all constants 0,
// counts as having none.
bool CPhysicalProperties::DataExists(int p) const {
  if (NumCurveFitConsts(p) <= 0) return false;
  for (int i = 0; i < NumCurveFitConsts(p) && i < kMaxConstants; ++i) {
    if (CurveFitConstant(p, i) != 0.0f) return true;
  }
  return false;
}

std::int16_t CPhysicalProperties::PhysicalPropertyUnitFamily(int p) {
  switch (p) {
    case 0: return 8;
    case 1: return 15;
    case 2: return 16;
    case 3: return 6;
    case 4: return -1;
    default: return 0;
  }
}
bool CPhysicalProperties::PhysicalPropertyIsUsed(int p) { return p == 0 || p == 1; }
bool CPhysicalProperties::PhysicalPropertyIsPolynomial(int p) { return p == 1; }
bool CPhysicalProperties::InterpolatedColumn(int p) { return p == 1; }

// A new object of three properties gives 5 leading fields, 3 times 9 for index, units, fit type,
// count and five constants, and 1 for the table count: 33 in all.
std::string CPhysicalProperties::BuildBlock(std::int16_t version) const {
  std::string text = std::to_string(version) + "," + TemperatureUnits + "," +
                     CommonNumbers::FileNumberText(MaxTemp) + "," + CommonNumbers::FileNumberText(MinTemp) +
                     "," + std::to_string(numProperties_);
  for (int p = 0; p < numProperties_; ++p) {
    text += "," + std::to_string(p) + "," + PropertyUnits(p) + "," +
            std::to_string(CurveFitType(p)) + "," + std::to_string(NumCurveFitConsts(p));
    // The loop follows the stated count even above five, where CurveFitConstant gives 0, so the
    // number of fields written matches the count that the reader relies on.
    for (int i = 0; i < NumCurveFitConsts(p); ++i) {
      text += "," + CommonNumbers::FileNumberText(CurveFitConstant(p, i));
    }
  }
  const std::int16_t tables = rawDataSet_ ? numRawDataSets_ : 0;
  text += "," + std::to_string(tables);
  if (tables > 0) text += "," + rawDataSet_->BuildDataSetData(true);
  return text;
}

namespace {

// Whether the table at the position begins with its reference key. Blocks written before the
// key was stored begin with the two counts and the X units ("1,2,deg. F"); a keyed table begins
// with the key and then the two counts.
bool TableHasKey(const std::string& record, std::int32_t position) {
  std::string fields[3];
  for (std::string& field : fields) {
    int status = 0;
    READMOD::ReadNextTextField(record, position, 0, field, status, true);
    if (status != 0) field.clear();
  }
  const auto isInteger = [](const std::string& text) {
    if (text.empty()) return false;
    std::size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (at >= text.size()) return false;
    for (; at < text.size(); ++at)
      if (text[at] < '0' || text[at] > '9') return false;
    return true;
  };
  const auto isNumber = [](const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0';
  };
  const bool unkeyed = isInteger(fields[0]) && isInteger(fields[1]) && !fields[2].empty() && !isNumber(fields[2]);
  return !unkeyed;
}

// Walks a block without keeping anything: false when its table is refused.
bool IsBlockSound(const std::string& record, std::int32_t position, int numProperties) {
  int status = 0;
  std::string text;
  READMOD::ReadNextTextField(record, position, 0, text, status, true);
  if (status > 0) return true;
  for (int skip = 0; skip < 4; ++skip) READMOD::ReadNextTextField(record, position, 0, text, status, true);
  for (int p = 0; p < numProperties; ++p) {
    for (int skip = 0; skip < 3; ++skip) READMOD::ReadNextTextField(record, position, 0, text, status, true);
    std::int16_t count = 0;
    READMOD::ReadNextIntegerField(record, position, 0, count, status);
    for (int i = 0; i < count && status != 1; ++i) READMOD::ReadNextTextField(record, position, 0, text, status, true);
  }
  std::int16_t tables = 0;
  READMOD::ReadNextIntegerField(record, position, 0, tables, status);
  if (status != 0 || tables < 1) return true;
  CRawDataSet probe;
  return probe.ParseDataSetData(record, position, TableHasKey(record, position));
}

}  // namespace

bool CPhysicalProperties::ParseBlock(const std::string& record, std::int32_t position, bool merge) {
  // The steps below overwrite members one after another, so a refusal has to be known before the
  // first of them.
  if (!IsBlockSound(record, position, numProperties_)) return false;
  int status = 0;
  std::string text;
  READMOD::ReadNextTextField(record, position, 0, text, status, true);  // version
  if (status > 0) return true;
  READMOD::ReadNextTextField(record, position, 0, text, status, true);
  TemperatureUnits = status == 0 ? text : std::string();
  READMOD::ReadNextSingleField(record, position, 0, MaxTemp, status);
  READMOD::ReadNextSingleField(record, position, 0, MinTemp, status);
  READMOD::ReadNextTextField(record, position, 0, text, status, true);  // property count
  for (int p = 0; p < numProperties_; ++p) {
    // The stored index is read past and not used: the order of the properties in the block decides
    // which is which, and the object's own count how many are read.
    READMOD::ReadNextTextField(record, position, 0, text, status, true);  // stored index
    std::string units;
    READMOD::ReadNextTextField(record, position, 0, units, status, true);
    std::int16_t fitType = 0;
    READMOD::ReadNextIntegerField(record, position, 0, fitType, status);
    std::int16_t count = 0;
    READMOD::ReadNextIntegerField(record, position, 0, count, status);
    // Only the first constants are kept, whatever the count says; the reading ends with the line.
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
      float value = 0.0f;
      READMOD::ReadNextSingleField(record, position, 0, value, status);
      if (status == 1) break;
      if (i < kMaxConstants) values.push_back(value);
    }
    if (merge) {
      const bool unitsOk = CommonStrings::IsTextSpecified(units) ||
                           CommonStrings::IsTextUnspecified(PropertyUnits(p));
      const bool countOk = count > 0 || NumCurveFitConsts(p) < 1;
      const float first = values.empty() ? 0.0f : values[0];
      const bool valueOk = first != 0.0f || CurveFitConstant(p, 0) == 0.0f;
      // Merging compares units, count and first constant. A held first constant of 0.3 against a 0
      // in the block keeps the held property whole. Temperature units, range and table lie outside
      // this test and come from the block in either mode.
      if (!(unitsOk && countOk && valueOk)) continue;
    }
    SetPropertyUnits(p, units);
    SetCurveFitType(p, fitType);
    SetNumCurveFitConsts(p, count);
    for (int i = 0; i < kMaxConstants; ++i) {
      // Slots beyond the values read are set to 0, which clears constants left from an earlier
      // record.
      SetCurveFitConstant(p, i, i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0.0f);
    }
  }
  std::int16_t tables = 0;
  READMOD::ReadNextIntegerField(record, position, 0, tables, status);
  if (status != 0 || tables < 1) {
    DestroyRawDataSet();
    return true;
  }
  // A fresh table is made instead of reading into the held one, which may be shared with other
  // holders such as the conductivity entries of a run. The same text has already passed the trial
  // reading.
  rawDataSet_ = std::make_shared<CRawDataSet>();
  rawDataSet_->ParseDataSetData(record, position, TableHasKey(record, position));
  numRawDataSets_ = tables;
  return true;
}
