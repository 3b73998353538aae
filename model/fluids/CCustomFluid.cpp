// The custom fluid record: its line, its copy and its filling from a database.
#include "model/fluids/CCustomFluid.h"

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/FluidRecordFields.h"

namespace {

// A text field as written: a comma is stored as the field marker.

}  // namespace

// Converts a fluid to and from one text line of 43 fields, and looks such a line up in a database
// file. BuildData writes the fields in the order in which ReadFields expects them, so a change to
// one needs the same change in the other. ParseData and SetUpCustomData both let ReadFields work
// on a scratch copy and assign it back only when the read succeeds. A refused line therefore
// cannot leave a half-filled fluid behind.
float CCustomFluid::Constant(int property, int i) const {
  if (property < 0 || property > 4 || i < 0 || i > 4) return 0.0f;
  return constants_[property][i];
}

void CCustomFluid::SetConstant(int property, int i, float v) {
  if (property < 0 || property > 4 || i < 0 || i > 4) return;
  constants_[property][i] = v;
}

std::string CCustomFluid::BuildData() const {
  std::string line = FluidRecord::AsField(CustomName);
  auto text = [&line](const std::string& t) { line += ", " + FluidRecord::AsField(t); };
  auto number = [&line](float v) { line += ", " + FluidRecord::SingleText(v); };
  for (const std::string* units : {&TemperatureUnits, &DensityUnits, &ViscosityUnits, &VaporPressureUnits,
                                   &SpecificHeatUnits, &ThermalConductivityUnits})
    text(*units);
  number(MaxTemp);
  number(MinTemp);
  // The constants go out row by row, which ReadFields relies on: constants_[1][2] is number 1 * 5
  // + 2 = 7 counted from 0, and so becomes field 10 + 7 = 17.
  for (const auto& property : constants_)
    for (float c : property) number(c);
  for (const std::string* equation : {&DensityEquation, &ViscosityEquation, &VaporPressureEquation,
                                      &SpecificHeatEquation, &ThermalConductivityEquation})
    text(*equation);
  text(FileName);
  number(RefTemp);
  number(RefEnthalpy);
  text(RefEnthalpyUnits);
  return line;
}

int CCustomFluid::ReadFields(const std::string& line, std::int32_t& position, int firstField,
                             std::string& problem) {
  int field = 0;
  int status = 0;
  // The message is built from the loop's own counter, which is why field is declared outside the
  // loop and captured by reference.
  auto fail = [&](int code) {
    problem = code == 1 ? "the record ends before field " + std::to_string(field) + " of " +
                              std::to_string(kNumFields)
                        : "field " + std::to_string(field) + " is not a number";
    return code;
  };
  auto text = [&](std::string& target) {
    std::string value;
    READMOD::ReadNextTextField(line, position, 0, value, status, true);
    // Only a field read with status 0 reaches the member, so an empty one keeps the earlier text.
    // Decoding undoes the comma marker that BuildData put in.
    if (status == 0) target = CommonStrings::DecodeCommas(value, true);
  };
  auto number = [&](float& target) { READMOD::ReadCheckedSingleField(line, position, 0, target, status); };

  std::string* texts1[7] = {
      &CustomName,        &TemperatureUnits,        &DensityUnits, &ViscosityUnits, &VaporPressureUnits,
      &SpecificHeatUnits, &ThermalConductivityUnits};
  std::string* texts2[6] = {&DensityEquation,      &ViscosityEquation,           &VaporPressureEquation,
                            &SpecificHeatEquation, &ThermalConductivityEquation, &FileName};
  for (field = firstField; field <= kNumFields; ++field) {
    if (field <= 7) {
      text(*texts1[field - 1]);
    } else if (field == 8) {
      number(MaxTemp);
    } else if (field == 9) {
      number(MinTemp);
    } else if (field <= 34) {
      // Fields 10 to 34 fill the table: field 23 gives k = 13, which is row 2, column 3.
      const int k = field - 10;
      number(constants_[k / 5][k % 5]);
    } else if (field <= 40) {
      text(*texts2[field - 35]);
    } else if (field == 41) {
      number(RefTemp);
    } else if (field == 42) {
      number(RefEnthalpy);
    } else {
      text(RefEnthalpyUnits);
    }
    // An empty field (-1) does not stop the loop. The next field overwrites its status, so the
    // final return tells only about field 43.
    if (status == 1 || status == 2) return fail(status);
  }
  return status;
}

bool CCustomFluid::ParseData(const std::string& line, std::string* problem) {
  // The scratch starts as a copy of this fluid, so that empty fields keep their present values and
  // the members outside the record, such as DBSourceNum and ReadOnly, survive the assignment back.
  CCustomFluid scratch(*this);
  std::int32_t position = 1;
  std::string reason;
  const int status = scratch.ReadFields(line, position, 1, reason);
  if (status == 1 || status == 2) {
    if (problem) *problem = "Damaged custom fluid record \"" + CustomName + "\": " + reason + ".";
    return false;
  }
  *this = scratch;
  if (problem) problem->clear();
  return true;
}

// The name and the database number are what SetUpCustomData searches by. Until it runs, the target
// keeps its own units, constants and range.
void CCustomFluid::CopyMeFrom(const CCustomFluid& other) {
  CustomName = other.CustomName;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
}

void CCustomFluid::SetUpCustomData(std::int16_t& errFlag) {
  errFlag = 0;
  const CDatabaseObject* database = COMPDATA::Connection(DBSourceNum);
  const auto opened = database == nullptr ? nullptr : CUSTOM::OpenDatabaseFile(database->FileName);
  if (!opened) {
    errFlag = 2;
    return;
  }
  READMOD::KeywordFile& file = *opened;
  int status = 0;
  READMOD::FindSectionHeading(file, CDatabaseObject::GetDBSectionHeader(1, false), status);
  if (status != 0) {
    errFlag = static_cast<std::int16_t>(status);
    return;
  }
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) {
    errFlag = static_cast<std::int16_t>(status);
    return;
  }
  std::string line;
  // The loop ends at the stated count or at the end of the file, whichever comes first; both lead
  // to errFlag 1.
  for (int i = 1; i <= count && file.ReadLine(line); ++i) {
    std::int32_t position = 1;
    std::string name;
    READMOD::ReadNextTextField(line, position, 0, name, status, true);
    if (CommonStrings::DecodeCommas(name, true) != CustomName) continue;
    CCustomFluid scratch(*this);
    std::string problem;
    // The position already stands behind the name, so reading resumes at field 2. Starting at 1
    // would put the temperature units into the name and shift all later fields.
    const int last = scratch.ReadFields(line, position, 2, problem);
    errFlag = static_cast<std::int16_t>(last);
    if (last != 1 && last != 2) *this = scratch;
    // The first line with a matching name decides the result, even when it is damaged; a later
    // duplicate is not tried.
    return;
  }
  errFlag = 1;
}
