#include <fstream>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/junctions/JunctionWindows.h"
#include "platform/ui/Grid.h"

namespace Junction {

namespace {

// A field of an import line as a number: the regional form first ("1,5" where the comma is the
// decimal character, grouping characters allowed), then the form with a decimal point, then the
// number the field begins with.
bool ImportFieldNumber(const std::string& field, float& value) {
  std::string regional = CommonStrings::TrimBlanks(field);
  const std::string& thousands = GLOBAL::ThousandsChar;
  if (!thousands.empty() && thousands != GLOBAL::DecimalChar) {
    for (std::size_t at = regional.find(thousands); at != std::string::npos; at = regional.find(thousands))
      regional.erase(at, thousands.size());
  }
  if (CommonNumbers::IsNumericRegional(regional)) {
    value = CommonNumbers::ParseSingleValue(regional);
    return !CommonNumbers::ParseErrorPending();
  }
  const std::string dotted = CommonNumbers::ToRegionalDecimal(field);
  if (CommonNumbers::IsNumericRegional(dotted)) {
    value = CommonNumbers::ParseSingleValue(field, true);
    return !CommonNumbers::ParseErrorPending();
  }
  // A number followed by text ("12 gpm") is that number; the prefix is looked for in the first
  // characters only.
  constexpr std::size_t kLongestNumber = 40;
  std::size_t numberLength = 0;
  for (std::size_t n = 1; n <= regional.size() && n <= kLongestNumber; ++n)
    if (CommonNumbers::IsNumericRegional(regional.substr(0, n))) numberLength = n;
  if (numberLength == 0) return false;
  value = CommonNumbers::ParseSingleValue(CommonStrings::TrimBlanks(regional.substr(0, numberLength)));
  return !CommonNumbers::ParseErrorPending();
}

// The cells of one line (empty text for an empty or missing field); false when a field holds
// something that is not a number.
bool SplitImportLine(const std::string& line, std::int16_t separator, int numColumns, std::vector<std::string>& cells) {
  cells.assign(static_cast<std::size_t>(numColumns), std::string());
  const int code = separator == 1 ? 1 : separator == 2 ? 2 : 0;
  std::int32_t position = 1;
  for (int c = 0; c < numColumns; ++c) {
    std::string field;
    int status = 0;
    READMOD::ReadNextTextField(line, position, code, field, status, true);
    if (status == 1) break;  // the line has no more fields
    if (status == -1 || field.empty()) continue;
    float value = 0;
    if (!ImportFieldNumber(field, value)) return false;
    cells[static_cast<std::size_t>(c)] = CommonNumbers::NumberToText(value);
  }
  return true;
}

}  // namespace

int ReadXYImportFile(ui::FlexGrid& grid, const std::string& path, std::int16_t separator, bool ignoreFirstLine,
                     bool& failed, int numColumns, int& lastRow, int firstRow) {
  const bool report = failed;
  failed = false;
  if (lastRow < 0) lastRow = COMPDATA::GeneralPrefs.MaxDataPointsInTables + 1;
  if (firstRow < 0) firstRow = 1;
  if (lastRow > grid.rows() - 1) lastRow = grid.rows() - 1;
  if (numColumns > grid.cols() - 1) numColumns = grid.cols() - 1;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    failed = true;
    if (report) {
      COMMON::Beep();
      COMMON::ShowMessage("Could not find specified import file: " + path + ". Import was not completed.",
                          COMMON::kMsgExclamation);
    }
    return 0;
  }
  std::string line;
  std::int32_t lineNumber = 0;
  if (ignoreFirstLine && std::getline(in, line)) ++lineNumber;
  int row = firstRow - 1;
  std::vector<std::int32_t> badLines;
  std::vector<std::string> cells;
  while (row < lastRow && std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (CommonStrings::TrimBlanks(line).empty()) continue;
    if (!SplitImportLine(line, separator, numColumns, cells)) {
      badLines.push_back(lineNumber);
      continue;
    }
    ++row;
    for (int c = 1; c <= numColumns; ++c) grid.setTextMatrix(row, c, cells[static_cast<std::size_t>(c - 1)]);
  }
  if (row + 1 <= grid.rows() - 1 && grid.cols() > 1) grid.selectRange(row + 1, 1, grid.rows() - 1, grid.cols() - 1);
  if (!badLines.empty() && report) {
    std::string list;
    for (std::size_t i = 0; i < badLines.size() && i < 10; ++i) list += (i ? ", " : "") + std::to_string(badLines[i]);
    if (badLines.size() > 10) list += ", ...";
    COMMON::ShowMessage(std::to_string(badLines.size()) + " line(s) of " + path +
                            " did not hold numbers and were not imported (line " + list + ").",
                        COMMON::kMsgExclamation);
  }
  return row - (firstRow - 1);
}

}  // namespace Junction
