#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// The cells of one line: the number of each field written as text (0 for a field that holds no
// number), the empty text for an empty or missing field.
void SplitImportLine(const std::string& line, std::int16_t separator, int numColumns, std::vector<std::string>& cells) {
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
    if (!ImportFieldNumber(field, value)) value = 0;
    cells[static_cast<std::size_t>(c)] = CommonNumbers::NumberToText(value);
  }
}

// What went wrong with the import file, as the user is told it.
enum class ImportFault { NotFound, BadName, NotReady, Other };

ImportFault ImportFaultOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP: return ImportFault::NotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return ImportFault::BadName;
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return ImportFault::NotReady;
    default: return ImportFault::Other;
  }
}

void ReportImportFault(ImportFault fault, int error, const std::string& path) {
  COMMON::Beep();
  std::string text;
  switch (fault) {
    case ImportFault::NotFound:
      text = "Could not find specified import file: " + path + ". Import was not completed.";
      break;
    case ImportFault::BadName:
      text = "Import file name: " + path + " was unacceptable. Please specify another file name.";
      break;
    case ImportFault::NotReady:
      text = "Error reading file " + path + " from disk. If reading from a diskette, check that" +
             " disk is in the correct drive.";
      break;
    case ImportFault::Other:
      text = std::string("The following error occurred during the file import process: ") + "\r\n\r\n      " +
             std::strerror(error) + "\r\n\r\n" + "Check that the proper file characteristics were specified.";
      break;
  }
  COMMON::ShowMessage(text, COMMON::kMsgExclamation);
}

// The next line of the file without its line end; false at the end of the file or on a read
// error (error then holds its number).
bool ReadImportLine(std::FILE* file, std::string& line, int& error) {
  line.clear();
  error = 0;
  for (;;) {
    errno = 0;
    const int c = std::fgetc(file);
    if (c == EOF) {
      if (std::ferror(file)) {
        error = errno != 0 ? errno : EIO;
        return false;
      }
      break;
    }
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return !line.empty() || !std::feof(file);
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
  const auto fail = [&](int error) {
    failed = true;
    if (report) ReportImportFault(ImportFaultOf(error), error, path);
  };
  // A name no file can have, and a folder, are refused before the file is opened.
  if (path.empty() || path.find('\0') != std::string::npos) {
    fail(EINVAL);
    return 0;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    fail(EISDIR);
    return 0;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    fail(errno != 0 ? errno : ENOENT);
    return 0;
  }
  std::string line;
  int error = 0;
  if (ignoreFirstLine) ReadImportLine(file, line, error);
  int row = firstRow - 1;
  std::vector<std::string> cells;
  // Every line is a row, a blank one too (its cells empty), so that the rows keep the file's order.
  while (error == 0 && row < lastRow && ReadImportLine(file, line, error)) {
    ++row;
    SplitImportLine(line, separator, numColumns, cells);
    for (int c = 1; c <= numColumns; ++c) grid.setTextMatrix(row, c, cells[static_cast<std::size_t>(c - 1)]);
  }
  std::fclose(file);
  // The rows filled before a read error keep what they got.
  if (error != 0) {
    fail(error);
    return row - (firstRow - 1);
  }
  if (row + 1 <= grid.rows() - 1 && grid.cols() > 1) grid.selectRange(row + 1, 1, grid.rows() - 1, grid.cols() - 1);
  return row - (firstRow - 1);
}

}  // namespace Junction
