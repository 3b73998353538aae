#pragma once
// Import of input changes from a spreadsheet: each row of the sheet "VUD Transfer" changes one
// parameter of one pipe or junction of the current scenario; a log tells what was changed and
// what failed.
#include <cstdint>
#include <string>
#include <vector>

namespace COMPDATA {

// File menu command: asks for the workbook, applies its rows and shows the change log; true when
// the rows were read (the caller then shows the changed network).
bool ImportExcelChanges();

// What one import did: the log's error and change lines, in row order.
struct ChangeImportLog {
  std::vector<std::string> Errors;
  std::vector<std::string> Changes;
};
// Applies the rows of the workbook at path. A workbook that cannot be read or lacks the sheet
// changes nothing: false with the message to show.
bool ImportChangesFromWorkbook(const std::string& path, ChangeImportLog& log, std::string& message);
// The lines of the change log window.
std::vector<std::string> ChangeLogLines(const ChangeImportLog& log);

// Object kind 1 junction, 2 pipe; the result code of the change (0 done).
std::int32_t ApplyParameterChange(std::int32_t objectKind, std::int32_t objectNumber, std::int32_t parameterId,
                                  std::int32_t changeCode, float realValue, std::int16_t integerValue,
                                  const std::string& textValue);
std::string GetChangeErrorText(std::int32_t resultCode);
std::string GetChangeVerbText(std::int32_t changeCode, const std::string& valueText);
std::string GetChangeParameterName(std::int32_t objectKind, std::int32_t parameterId);

}  // namespace COMPDATA
