/*
 * Helpers for rewriting older model and database files: they read from InFile, write to OutFile
 * and take the target from TargetFormat. Text positions count from 1 and Junctions and Pipes leave
 * slot 0 unused, so 0 can mean "not found". The database routines write a header, then carry the
 * fluid, pipe material and junction sections over under their headings, skipping or rejecting a
 * missing one according to the flag. Fitting codes, material lines and parameter ids are mapped
 * from their input alone. RunModelConversion wraps a whole run and clears the progress display and
 * Pipes when it fails.
 */
#include <cmath>
#include <fstream>
#include <string>

#include "convert/CPipe.h"
#include "convert/CRawDataSet.h"
#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/FileKinds.h"
#include "convert/READMOD.h"

namespace cvt::Convert {

namespace CN = CommonNumbers;

std::vector<JunctionEntry> Junctions(1);

namespace {
// The sign goes on after the padding, so -42 becomes -000042 and not 000-42. Numbers longer than
// six digits are left uncut.
std::string SixDigits(std::int32_t v) {
  std::string s = std::to_string(v < 0 ? -v : v);
  while (s.size() < 6) s = "0" + s;
  return v < 0 ? "-" + s : s;
}
}  // namespace

// Takes the blank-separated tokens one by one and rebuilds each from its first digits: two for the
// category, four for the code, then three for an angle where there is one. The category decides
// how much of the old token survives behind the new code.
std::string ConvertFittingCodeList(const std::string& list) {
  std::string result;
  std::int32_t position = 1;
  const auto length = static_cast<std::int32_t>(list.size());
  while (position < length) {
    std::string token;
    std::int16_t status = 0;
    READMOD::ReadTextField(list, position, READMOD::kDelimBlank, token, status);
    if (status == READMOD::kFieldEmpty) continue;  // two blanks in a row
    if (status != 0 || token.empty()) break;
    std::string converted;
    std::int16_t category = 0, code = 0;
    // Tokens that start with a letter or with 8 are not parsed as numbers. They share code 800,
    // which ConvertFittingCode turns into 8000, and that replaces the first character alone: "A12"
    // becomes "800012".
    if (!std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '8') {
      category = 80;
      code = 800;
    } else {
      category = CN::ParseIntegerValue(token.substr(0, 2));
      code = CN::ParseIntegerValue(token.substr(0, 4));
    }
    // Categories 1 to 4 keep their code and gain a trailing zero: "0101" becomes "01010".
    if (category >= 1 && category <= 4) {
      converted = token + "0";
    } else {
      std::int16_t angle = 0;
      if (token.size() >= 7) angle = CN::ParseIntegerValue(token.substr(4, 3));
      const std::int32_t newCode = ConvertFittingCode(code, angle);
      // For categories 10 to 12 the angle moves into the new code, so its three digits are
      // replaced by 000. "1101045" has code 1101 and angle 45, gets new code 101004 and is written
      // as "101004000". Characters after the seventh are kept.
      if (category >= 10 && category <= 12)
        converted = SixDigits(newCode) + "000" + (token.size() > 7 ? token.substr(7) : std::string());
      else if (category < 80)
        converted = SixDigits(newCode) + (token.size() > 4 ? token.substr(4) : std::string());
      else
        converted = std::to_string(newCode) + token.substr(1);
    }
    result += (result.empty() ? "" : " ") + converted;
  }
  return CommonStrings::Trim(result);
}

// Builds the new code by inserting zeros between the old digits, then adds an offset for the angle
// where the old code left the angle in a field of its own. An angle outside the listed ones adds
// nothing.
std::int32_t ConvertFittingCode(std::int32_t code, std::int16_t angle) {
  const std::string s = std::to_string(code);
  const std::int32_t h = s.size() < 2 ? 0 : CN::ParseLongValue(s.substr(0, 2));
  if (h >= 1 && h <= 9) return code;
  // Codes from 80 up get a single zero after the first digit: 800 becomes 8000.
  if (h >= 80) return CN::ParseLongValue(s.substr(0, 1) + "0" + s.substr(1));
  // The base is first digit, 0, second digit, 0, last two digits: 1101 gives 101001 and 2003 gives
  // 200003.
  std::int32_t r = CN::ParseLongValue(s.substr(0, 1) + "0" + s.substr(1, 1) + "0" + s.substr(s.size() - 2));
  // Turns an angle into its 1-based place in the list, or 0 when it is not listed. The order of
  // the angles is therefore part of the code numbering and must not be changed.
  auto step = [angle](std::initializer_list<int> angles) {
    int k = 1;
    for (int a : angles) {
      if (a == angle) return k;
      ++k;
    }
    return 0;
  };
  if (code == 1001) {
    if (angle == 45) r += 3;
  } else if (code == 1101) {
    r += step({15, 30, 45, 60, 75});
  } else if (code >= 1201 && code <= 1212) {
    // The last two digits plus one, padded to two places, become the middle of the code. 1201
    // gives 102001 and, at 15 degrees, 102002; 1212 gives 113001.
    const std::int32_t b = CN::ParseLongValue(s.substr(2, 2));
    r = CN::ParseLongValue(s.substr(0, 1) + (b + 1 < 10 ? "0" : "") + std::to_string(b + 1) + "001");
    r += step({15, 30, 45, 60, 75, 105, 120, 135, 150, 165});
  }
  return r;
}

// Special values are huge negative numbers told apart by their fraction of 1e30. The threshold
// lies 0.05 of 1e30 further from zero: kind 2 is -7e29 with its limit at -7.5e29, halfway to kind
// 4 at -8e29. An unknown kind gives 0.
double SpecialValue(std::int16_t kind, bool threshold) {
  static const double plain[] = {0.1, 1.0, 0.7, 0.9, 0.8};
  static const double limit[] = {0.15, 1.05, 0.75, 0.95, 0.85};
  if (kind < 0 || kind > 4) return 0.0;
  return -(1e30 * (threshold ? limit[kind] : plain[kind]));
}

// Several formats share one product code. Formats not listed here give 0, which callers have to
// treat as "no code".
std::int16_t TargetProductCode() {
  switch (TargetFormat) {
    case 11:
    case 12: return 6;
    case 1:
    case 2:
    case 3:
    case 4: return 1;
    case 21:
    case 22: return 9;
    case 31: return 11;
    default: return 0;
  }
}

// A linear search from slot 1, since slot 0 is a placeholder. If a number occurs twice, the first
// entry wins.
std::int32_t FindJunctionIndexByNumber(std::int32_t number) {
  for (std::size_t i = 1; i < Junctions.size(); ++i)
    if (Junctions[i].number == number) return static_cast<std::int32_t>(i);
  return 0;
}

// A line break or list separator inside a name would split the record it is written to. Each such
// character becomes one blank, so the length stays the same; just the first character of
// ListSeparator counts.
std::string CleanNameText(const std::string& text) {
  std::string r = text;
  for (char& c : r)
    if (c == '\n' || c == '\r' || (!ListSeparator.empty() && c == ListSeparator[0])) c = ' ';
  return r;
}

// Scans from the end, so zeros between values count and trailing ones do not. For {0, 5, 0, 7, 0}
// and lower bound 1 the last non-zero is at index 3, which gives 3. Nothing but zeros gives 0.
std::int32_t CountToLastNonZero(const std::vector<float>& list, std::int32_t lowerBound) {
  for (std::size_t i = list.size(); i > static_cast<std::size_t>(lowerBound < 0 ? 0 : lowerBound); --i)
    if (list[i - 1] != 0.0f) return static_cast<std::int32_t>(i - 1) - lowerBound + 1;
  return 0;
}

// An empty line and a field that cannot be read both give -1, so a stored -1 looks the same to the
// caller.
std::int16_t ReadFirstIntegerField(const std::string& line) {
  if (line.empty()) return -1;
  std::int32_t position = 1;
  std::int16_t value = -1, status = 0;
  READMOD::ReadIntegerField(line, position, READMOD::kDelimList, value, status);
  return status == 0 ? value : -1;
}

// Returns a 1-based position. For "a,b,c" and n = 2 the comma is at index 3 and the result is 4;
// too few commas give 0.
std::int32_t FindNthComma(const std::string& text, std::int32_t n) {
  if (n <= 0) return 0;
  std::size_t from = 0, hit = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    hit = text.find(',', from);
    if (hit == std::string::npos) return 0;
    from = hit + 1;
  }
  return static_cast<std::int32_t>(hit + 1);
}

// Cuts before the comma: "a,b,c" with n = 2 gives "a,b". Text with fewer commas throws instead of
// coming back whole, so callers must know the count first.
std::string LeftOfNthComma(const std::string& text, std::int32_t n) {
  const std::int32_t at = FindNthComma(text, n);
  if (at == 0) throw RunError(kErrInvalidCall, "Invalid procedure call or argument");
  return text.substr(0, static_cast<std::size_t>(at - 1));
}

// A file that exists but cannot be opened for reading counts as missing, which is what the readers
// need to know.
bool FileExistsByOpen(const std::string& path) {
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

// Pipes is cut back to its empty slot 0 on failure so that a later run does not meet pipes of the
// broken one. ConversionStopped is turned into a RunError; other exceptions pass on unchanged once
// the state is reset.
void RunModelConversion(const std::function<void()>& run) {
  try {
    run();
  } catch (const ConversionStopped&) {
    Host().HideProgress();
    Pipes.assign(1, nullptr);
    throw RunError(kErrInvalidCall, "the conversion stopped after its warning");
  } catch (...) {
    Host().HideProgress();
    Pipes.assign(1, nullptr);
    throw;
  }
  Host().HideProgress();
}

// Writes pipes 1 to count, stopping early if Pipes is shorter, and skips empty slots. Each pipe is
// released as soon as it is written, so Pipes cannot be used after this call.
void WritePipeRecords(std::int32_t count) {
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < Pipes.size(); ++i) {
    if (i % 10 == 0) Host().ShowProgress("Now converting: Writing Pipe #" + std::to_string(i));
    if (Pipes[static_cast<std::size_t>(i)]) OutFile.PrintLine(Pipes[static_cast<std::size_t>(i)]->BuildData());
    Pipes[static_cast<std::size_t>(i)].reset();
  }
  Pipes.assign(1, nullptr);
}

void CopyReferenceLines() {
  OutFile.PrintLine(" ");
  // The design program takes its own files only when they end with their reference section: a
  // source without one gets an empty section.
  if (TargetFormat == 31) {
    bool hasHeading = false;
    // The search for the heading reads ahead to the end, so the position is kept and restored;
    // otherwise the copy below would find nothing left.
    const std::size_t start = InFile.Position();
    while (!hasHeading && !InFile.AtEnd()) hasHeading = CommonStrings::Upper(CommonStrings::Trim(InFile.ReadLine())) == "[REFERENCE]";
    InFile.Seek(start);
    if (!hasHeading) OutFile.PrintLine("[Reference]");
  }
  // A source may end before any reference.
  if (InFile.AtEnd()) return;
  std::string line = InFile.ReadLine();
  while (!InFile.AtEnd()) {
    OutFile.PrintLine(line);
    line = InFile.ReadLine();
  }
  // The loop writes a line after seeing that another follows, which leaves the last one for here.
  // It is dropped when blank, so the output does not gain an empty line at its end.
  if (!CommonStrings::Trim(line).empty()) OutFile.PrintLine(line);
}

void WriteDatabaseHeader(std::int16_t flag, const std::string& userHeader, std::int16_t target,
                         const std::string& userFileName) {
  Host().ShowProgress("Now converting: ");
  std::string header = userHeader;
  if (flag != 0) {
    // A first line that is empty or opens a section is no title, so a header is made from the
    // input file name instead.
    const std::string first = CommonStrings::Trim(InFile.AtEnd() ? std::string() : InFile.ReadLine());
    header = !first.empty() && first[0] != '[' ? first : "Custom Database " + InputFileName;
  } else if (TargetFormat != target) {
    constexpr int kCritical = 16;
    Host().ShowMessage("Error converting " + userFileName + " file to type " + FileKinds::GetFormatName(TargetFormat),
                       kCritical, AppTitle);
    Host().HideProgress();
    // Nothing was written: the empty output must not take the place of the source.
    throw RunError(kErrInvalidCall, "the database cannot be converted to that target");
  }
  OutFile.PrintLine(header);
}

// Returns -1 with nothing written when the section is missing and flag is set. Otherwise the
// heading and count are already out and the caller has to write exactly that many fluids.
std::int32_t BeginFluidList(std::int16_t flag) {
  Host().ShowProgress("Now converting: Fluid data");
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[Fluid List]", status);
  if (flag != 0 && status != 0) return -1;
  OutFile.PrintLine();
  OutFile.PrintLine("[Fluid List]");
  // A local user database without the list has no fluids; a list whose count cannot be read is
  // damaged.
  const std::int16_t count = status != 0 ? std::int16_t{0} : READMOD::ReadListCount(InFile, "Number");
  OutFile.PrintLine("Number =" + CommonNumbers::PrintForm(count));
  return count;
}

// With flag set a missing list is skipped; without it the list is required and its absence throws.
// The entries end at a blank line, at the next heading or at the end of the file.
void ConvertPipeMaterialList(std::int16_t flag) {
  Host().ShowProgress("Now converting: Pipe material data");
  std::int16_t status = 0;
  READMOD::FindSection(InFile, "[Pipe Material List]", status);
  if (flag != 0 && status != 0) return;
  if (status != 0) throw RunError(kErrInputPastEnd, "the database has no pipe material list");
  OutFile.PrintLine();
  OutFile.PrintLine("[Pipe Material List]");
  for (;;) {
    const std::string line = InFile.ReadLine();
    const std::string trimmed = CommonStrings::Trim(line);
    if (trimmed.empty() || trimmed[0] == '[') break;
    if (CommonStrings::Upper(line.substr(0, 6)) == "NUMBER")
      OutFile.PrintLine(line);
    else if (FindNthComma(line, 5) != 0)
      OutFile.PrintLine(ConvertPipeMaterialLine(line));
    if (InFile.AtEnd()) break;
  }
}

// An empty heading means that this code has no list. A section the source lacks is passed over
// before anything is printed, so convertEntries runs with InFile at the section and its heading
// already written.
void ConvertJunctionLists(std::int16_t lastCode, const std::function<std::string(std::int16_t)>& heading,
                          const std::function<void(std::int16_t)>& convertEntries) {
  for (std::int16_t code = 1; code <= lastCode; ++code) {
    const std::string text = heading(code);
    Host().ShowProgress("Now converting: " + text);
    if (text.empty()) continue;
    std::int16_t status = 0;
    READMOD::FindSection(InFile, text, status);
    if (status != 0) continue;
    OutFile.PrintLine();
    OutFile.PrintLine(text);
    convertEntries(code);
  }
}

std::shared_ptr<CRawDataSet> ReadCurveDataFile(const std::string& fileName, const std::string& xUnits,
                                               const std::string& yUnits) {
  std::string path = fileName;
  // A relative name is tried as it stands first and then in the folder of the input file. With no
  // slash in InputFileName the folder is empty, because npos + 1 wraps to 0.
  if (!path.empty() && path[0] != '/' && !FileExistsByOpen(path))
    path = InputFileName.substr(0, InputFileName.find_last_of("/\\") + 1) + path;
  TextInput file;
  if (fileName == "None" || !FileExistsByOpen(path) || !file.Open(path)) return nullptr;
  auto set = std::make_shared<CRawDataSet>();
  while (!file.AtEnd()) {
    const std::string line = file.ReadLine();
    std::int32_t position = 1;
    std::int16_t status = 0;
    float x = 0, y = 0;
    READMOD::ReadSingleField(line, position, 0, x, status);
    // One unreadable number rejects the whole file, so a curve is not built from part of its
    // points. A file with no lines still gives an empty set, not null.
    if (status != READMOD::kFieldRead) return nullptr;
    READMOD::ReadSingleField(line, position, 0, y, status);
    if (status != READMOD::kFieldRead) return nullptr;
    set->AddXYData(x, y, 1, 0);
  }
  set->XUnits = xUnits;
  set->SetYUnits(1, yUnits);
  set->RefKey = "CustomDataSet";
  return set;
}

// The position of the fifth comma, counted from 1, is also the index just behind it, so the left
// part keeps its comma. "a,b,c,d,e,f," becomes "0,a,b,c,d,e,,,10,Standard,1,Standard,f,None": new
// fields are put in the middle and an empty last field is filled with None.
std::string ConvertPipeMaterialLine(const std::string& line) {
  const auto at = static_cast<std::size_t>(FindNthComma(line, 5));
  if (at == 0) throw RunError(kErrInvalidCall, "Invalid procedure call or argument");
  std::string rest = CommonStrings::Trim(line.substr(at));
  if (!rest.empty() && rest.back() == ',') rest += "None";
  return "0," + line.substr(0, at) + ",,10,Standard,1,Standard," + rest;
}

// Bit 1 is the lowest. The old bit is subtracted and the new one added: word 5, bit 2, value 1
// gives 5 - 0 + 2 = 7. Value should be 0 or 1, since a larger one carries into higher bits. A
// result outside 16 bits leaves the word unchanged.
void SetBitValue(std::int16_t value, std::int16_t bit, std::int16_t& word) {
  if (bit < 1 || bit > 15) return;
  const std::int32_t p = 1 << (bit - 1);
  const std::int16_t old = GetBitValue(bit, word);
  const std::int32_t w = word - p * old + p * value;
  if (w >= -32768 && w <= 32767) word = static_cast<std::int16_t>(w);
}

std::int16_t GetBitValue(std::int16_t bit, std::int16_t word) {
  if (bit < 1 || bit > 16) return 0;
  const double w = word;
  // Dividing and cutting toward zero isolates the bit: for word 5 and bit 3, lower is 1 and upper
  // 0, which gives 1. A negative word yields -1 for a set bit of its magnitude, and SetBitValue's
  // subtraction relies on that sign.
  const double lower = std::trunc(w / std::ldexp(1.0, bit - 1));
  const double upper = std::trunc(w / std::ldexp(1.0, bit));
  return static_cast<std::int16_t>(lower - 2 * upper);
}

}  // namespace cvt::Convert

namespace cvt::ConvertVozidi3 {

// The index is the old parameter id and the entry the new one, with 0 for an id that has no
// counterpart: pipe id 5 becomes 18, junction id 5 becomes 11. Entries past the end of a table
// keep what the map held, so callers pass a zeroed map.
void FillVozidi3ParameterIdMap(std::int16_t listKind, std::vector<std::int16_t>& map) {
  static const std::int16_t pipe[60] = {0,  3,  4,  7,  22, 18, 21,  16,  23,  31,  14,  15,  74,  8,   9,
                                        11, 12, 35, 36, 38, 69, 70,  64,  67,  78,  79,  80,  81,  27,  28,
                                        29, 30, 0,  0,  52, 61, 68,  82,  102, 103, 104, 106, 86,  89,  99,
                                        100, 101, 109, 110, 111, 112, 113, 105, 114, 108, 115, 0, 0, 0, 0};
  static const std::int16_t junction[28] = {0,  7,  9,  1,  3,  11, 6,  27, 28, 2,  4,  14, 15, 8,
                                            10, 16, 30, 29, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44};
  // RenumberParameterIds looks up ids as high as 100, so the map needs 101 entries even though the
  // tables are shorter.
  if (map.size() < 101) map.resize(101, 0);
  if (listKind == 2)
    for (int i = 0; i < 60; ++i) map[static_cast<std::size_t>(i)] = pipe[i];
  else if (listKind == 1)
    for (int i = 0; i < 28; ++i) map[static_cast<std::size_t>(i)] = junction[i];
}

}  // namespace cvt::ConvertVozidi3
