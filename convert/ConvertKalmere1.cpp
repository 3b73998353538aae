/*
 * Rewrites a database in two passes over InFile: first the fluids, one input line to one output
 * record, then the pipe materials. Fluid lines are split into numbered fields, from which the
 * record is put together with fixed filler between the property blocks. Pipe entries are read
 * through a field reader and gathered in memory before anything is written, since one entry can
 * yield two lines and the count must come first. The name of the previous material is carried from
 * entry to entry to decide when a material line is due.
 */
#include "convert/ConvertKalmere1.h"

#include <array>
#include <vector>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt::ConvertKalmere1 {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {


// Fields of a fluid line, taken from the left and trimmed; missing ones are empty.
std::vector<std::string> FluidFields(const std::string& line) {
  // With this filler the indexes used by the callers match field positions counted from 1.
  std::vector<std::string> fields(1);  // position 0 unused
  std::string field;
  for (char c : line) {
    if (c == ',') {
      fields.push_back(CS::Trim(field));
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  // The last field has no comma after it, so the loop leaves it pending.
  fields.push_back(CS::Trim(field));
  // Short lines are padded and longer ones cut, so positions 1 to 26 can be indexed without a
  // check.
  fields.resize(27);
  return fields;
}

// A number of a fluid line: empty or not a number reads 0.
float FluidNumber(const std::string& field) {
  if (field.empty()) return 0.0f;
  const auto v = CN::ToSingle(CN::ToRegionalDecimal(field));
  return v ? *v : 0.0f;
}

// A property block: its equation when the fluid gives one, else its constants up to the last
// that is not zero.
std::string PropertyBlock(const std::vector<std::string>& f, int units, int equation, int firstConstant) {
  const std::string& e = f[static_cast<std::size_t>(equation)];
  const std::string& u = f[static_cast<std::size_t>(units)];
  // The leading 1 marks a block holding an equation; the constants form below starts with 0.
  if (!e.empty() && e != "None") return "1," + u + "," + e;
  std::vector<float> constants;
  for (int k = 0; k < 5; ++k) constants.push_back(FluidNumber(f[static_cast<std::size_t>(firstConstant + k)]));
  // Zeros between constants are kept to hold their places: 1.5, 0, 2, 0, 0 gives a count of 3
  // followed by 1.5, 0 and 2.
  const std::int32_t count = Convert::CountToLastNonZero(constants);
  std::string block = "0," + u + "," + CN::IntText(count);
  for (std::int32_t k = 0; k < count; ++k) block += "," + CN::RecordNumber(constants[static_cast<std::size_t>(k)]);
  return block;
}

// Only the name, the units and the two numbers vary. The units and a share the block numbered 3,
// and b goes into the block numbered 4.
std::string MaterialLine(const std::string& material, const std::string& units, float a, float b) {
  return "0," + material + ",,,,,,,10,Standard,1,Standard,7,0,None" + ",1,,0" + ",1,deg. F,1200,-300" + ",5" +
         ",0,lbm/ft3,1,0" + ",1,None,1,5,0,0,0,0,0" + ",2,None,1,5,0,0,0,0,0" + ",3," + units + ",1,1," +
         CN::RecordNumber(a) + ",4,None,1,1," + CN::RecordNumber(b) + ",0";
}

}  // namespace

// Each property takes its units, its equation and the first of five constants from separate places
// in the line. The blocks are not written in input order: units field 3 comes first, then 5, then
// 4.
std::string BuildKalmereFluidRecord(const std::string& line) {
  const std::vector<std::string> f = FluidFields(line);
  std::string r = f[1] + ",1," + f[1] + ",0," + f[2] + "," + CN::RecordNumber(FluidNumber(f[6])) + "," +
                  CN::RecordNumber(FluidNumber(f[7])) + ",,,,,,,,,";
  r += "," + PropertyBlock(f, 3, 23, 8);
  r += ",0,None,0";
  r += "," + PropertyBlock(f, 5, 25, 18);
  r += ",0,None,0";
  r += ",0,None,0";
  r += ",0,None,None,0,0";
  r += "," + f[26];
  r += ",-99999,0,None,0";
  r += "," + PropertyBlock(f, 4, 24, 13);
  r += ",0,None,0";
  r += ",0,None,0";
  return r;
}

// Entries must be passed in file order with the same previousMaterial, as only the directly
// preceding name is compared. Materials A, B, A therefore give three material lines.
void ReadKalmerePipeMaterialEntry(InputFieldReader& fields, std::string& sizeLine, std::string& materialLine,
                                  std::string& previousMaterial) {
  std::array<std::string, 11> f;  // position 0 unused
  for (std::size_t k = 1; k <= 10; ++k) f[k] = fields.Next();
  const float size = InputSingle(f[4]);
  InputSingle(f[6]);
  const float a = InputSingle(f[8]);
  const float b = InputSingle(f[10]);
  // Cleared first because an empty text tells the caller that the material continues.
  materialLine.clear();
  if (f[1] != previousMaterial) materialLine = MaterialLine(f[1], f[9], a, b);
  sizeLine = "0," + f[1] + "," + f[2] + "," + f[3] + "," + CN::RecordNumber(size) + "," + f[5] + ",10,,0";
  previousMaterial = f[1];
}

void ConvertKalmereUserDatabase(std::int16_t flag) {
  Convert::WriteDatabaseHeader(flag, "VUD KALMERE LOCAL USER DATABASE", 22, "klm_user.dat");
  const std::int32_t fluids = Convert::BeginFluidList(flag);
  for (std::int32_t k = 1; k <= fluids; ++k) OutFile.PrintLine(BuildKalmereFluidRecord(InFile.ReadLine()));

  Host().ShowProgress("Now converting: Pipe material data");
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[Pipe Material List]", status);
  if (status != 0) {
    Host().HideProgress();
    // A non-zero flag accepts a database without this list and ends with the fluids alone; with
    // flag 0 the run fails.
    if (flag != 0) return;
    throw RunError(kErrInputPastEnd, "the database has no pipe material list");
  }
  OutFile.PrintLine();
  OutFile.PrintLine("[Pipe Material List]");
  // The count written below covers material lines as well as size lines: three entries over two
  // consecutive materials give 5.
  std::vector<std::string> collected;
  const std::string countLine = InFile.ReadLine();
  if (CS::Upper(countLine.substr(0, 6)) == "NUMBER") {
    const auto eq = countLine.find('=');
    // Skips the equals sign and the character after it, so "Number= 12" is read from position 8.
    // The size test keeps substr from throwing when the line ends at the equals sign.
    const std::string rest = eq == std::string::npos || eq + 2 > countLine.size() ? std::string() : countLine.substr(eq + 2);
    const auto count = CN::ToInteger(CS::Trim(rest));
    if (!count || CN::ToDouble(CS::Trim(rest)).value_or(0.5) != *count)
      throw RunError(kErrTypeMismatch, "the pipe material count is not a whole number");
    InputFieldReader fields;
    std::string previous;
    for (std::int32_t k = 1; k <= *count; ++k) {
      std::string sizeLine, materialLine;
      ReadKalmerePipeMaterialEntry(fields, sizeLine, materialLine, previous);
      if (!materialLine.empty()) collected.push_back(materialLine);
      collected.push_back(sizeLine);
    }
  }
  // Without a count line nothing was collected, and the list is written with a count of 0.
  OutFile.PrintLine("Number= " + CN::IntText(static_cast<long long>(collected.size())));
  for (const std::string& line : collected) OutFile.PrintLine(line);
  Host().HideProgress();
}

}  // namespace cvt::ConvertKalmere1
