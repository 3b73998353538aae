// Spreadsheet change import: the sheet layout, the row loop, the change codes and the log texts.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <map>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/COMPDATA_ChangeImport.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "platform/workbook/Workbook.h"

namespace COMPDATA {

namespace {

constexpr const char* kChangeSheetName = "VUD Transfer";

// A cell converted as automation converts a value to a number: empty is 0, booleans -1 and 0,
// texts only when they hold a number, error values never.
bool ChangeCellNumber(const workbook::Cell& cell, double& value) {
  switch (cell.kind) {
    // Empty succeeds with 0, so a blank cell in a number column does not count as a format error.
    case workbook::Cell::Kind::Empty: value = 0.0; return true;
    case workbook::Cell::Kind::Number: value = cell.number; return std::isfinite(value);
    case workbook::Cell::Kind::Boolean: value = cell.number != 0.0 ? -1.0 : 0.0; return true;
    case workbook::Cell::Kind::Text: {
      const std::string text = CommonStrings::TrimBlanks(cell.text);
      // A text cell holding just blanks fails, unlike a truly empty cell, which gives 0.
      if (text.empty()) return false;
      char* stop = nullptr;
      value = std::strtod(text.c_str(), &stop);
      // The whole text must be used up, so "12 ft" fails at the blank. The letter test turns away
      // forms strtod would accept, such as "0x1F", "nan" and "inf", and isfinite catches overflow
      // such as "1e999".
      return stop && *stop == '\0' && std::isfinite(value) && text.find_first_of("xXpPnN") == std::string::npos;
    }
    default: return false;
  }
}

// Whole numbers round half to even, as the integer conversions of automation do.
bool ChangeCellInteger(const workbook::Cell& cell, double low, double high, std::int64_t& value) {
  double number = 0.0;
  if (!ChangeCellNumber(cell, number)) return false;
  const double rounded = std::nearbyint(number);
  // The range is tested after rounding: with a high limit of 32767, 32767.4 passes as 32767 but
  // 32767.5 rounds to 32768 and fails. On failure the caller's value stays as it was.
  if (rounded < low || rounded > high) return false;
  value = static_cast<std::int64_t>(rounded);
  return true;
}

// The magnitude is tested before the cast because converting a double beyond the range of float is
// undefined in C++.
bool ChangeCellSingle(const workbook::Cell& cell, float& value) {
  double number = 0.0;
  if (!ChangeCellNumber(cell, number) || std::fabs(number) > FLT_MAX) return false;
  value = static_cast<float>(number);
  return true;
}

// How the change value of a parameter is read: 0 single, 1 16-bit integer, 2 text.
int ChangeValueKind(std::int32_t kind, std::int32_t parameterId) {
  // The same id can be read differently for the two object kinds: 12 is an integer for a pipe but
  // a single for a junction, while 4 and 5 are integers for both.
  if (kind == 1) return (parameterId == 4 || parameterId == 5 || parameterId == 1602) ? 1 : 0;
  if (parameterId == 4 || parameterId == 5 || parameterId == 12) return 1;
  if (parameterId == 11 || parameterId == 13) return 2;
  return 0;
}

// Builds the tail that follows GetChangeErrorText in a log line, hence the leading comma in each
// form. Result 1 for object 12 in row 5 gives "Row = 5:  Object not found, ObjectID = 12". Results
// without their own case get the object and parameter ids.
std::string ChangeErrorDetail(std::int32_t result, std::int32_t number, std::int32_t parameterId,
                              std::int32_t changeCode) {
  const std::string ids = ", ObjectID=" + std::to_string(number) + ", ParamID=" + std::to_string(parameterId);
  switch (result) {
    case 1: return ", ObjectID = " + std::to_string(number);
    case 3:
      return ",  ObjectID=" + std::to_string(number) + ", ParamID=" + std::to_string(parameterId) +
             ", parameter not appropriate with current settings.";
    case 4: return ids + ", parameter out of range or not valid.";
    case 5:
      return ", ObjectID=" + std::to_string(number) + ", ChangeCode=" + std::to_string(changeCode) +
             ", type not appropriate or supported.";
    default: return ids;
  }
}

}  // namespace

// Code 6 is what the row loop passes for a cell it cannot convert; the other codes reach it as
// results of ApplyParameterChange. An unlisted code still yields a text with its number, so no
// failure is logged blank.
std::string GetChangeErrorText(std::int32_t resultCode) {
  switch (resultCode) {
    case 0: return std::string();
    case 1: return "Object not found";
    case 2: return "Invalid parameter ID";
    case 3: return "Parameter conflict";
    case 4: return "Invalid parameter value";
    case 5: return "Invalid change type";
    case 6: return "Problem with data formating in Excel";
    case 7: return "Parameter is not currently set in the model and/or has no units";
    default: return "Other error #" + std::to_string(resultCode);
  }
}

// The value is placed inside the phrase: code 3 with "10" gives "changed by 10 percent", and code
// 21 with "abc" gives "set equal to 'abc'". With an empty value the bare verb is returned and the
// tail is dropped too. Unknown codes give an empty text.
std::string GetChangeVerbText(std::int32_t changeCode, const std::string& valueText) {
  auto plain = [&](const std::string& word, const std::string& tail = std::string()) {
    return valueText.empty() ? word : word + " " + valueText + tail;
  };
  auto quoted = [&](const std::string& word) { return valueText.empty() ? word : word + " '" + valueText + "'"; };
  switch (changeCode) {
    case 1:
    case 11: return plain("set equal to");
    case 2:
    case 12: return plain("added", " to original value");
    case 3: return plain("changed by", " percent");
    case 21: return quoted("set equal to");
    case 22: return quoted("added");
    case 23: return quoted("deleted");
    default: return std::string();
  }
}

// Ids are looked up per object kind because the same number names different things: 1 is "Inlet
// Elevation" for a junction and "Design Factor for Losses" for a pipe. An id missing from the
// table gives an empty name, so a new parameter needs an entry here to be named in the log.
std::string GetChangeParameterName(std::int32_t objectKind, std::int32_t parameterId) {
  static const std::map<std::int32_t, const char*> junctions = {
      {1, "Inlet Elevation"}, {2, "Outlet Elevation"}, {3, "Design Factor"}, {4, "Special Conditions"},
      {5, "Optimization Setting"}, {100, "Imposed Flow"}, {101, "Imposed Flow Temperature"},
      {200, "Surface Pressure"}, {201, "Temperature"}, {300, "Flow Setting"}, {301, "Flow Temperature"},
      {400, "Pressure Setting"}, {401, "Temperature"}, {500, "Loss Value"}, {600, "Loss Value"},
      {800, "Loss Value"}, {801, "Restricted Area"}, {802, "Open Percentage"}, {803, "Back Pressure"},
      {804, "Back Temperature"}, {900, "Control Setting"}, {901, "Full Open Loss"}, {1000, "Loss Value"},
      {1200, "Loss Value"}, {1300, "Loss Value"}, {1400, "Loss Value"}, {1500, "Loss Value"},
      {1501, "Heat Rate"}, {1502, "Controlled Temperature"}, {1503, "Secondary Flow"},
      {1504, "Secondary Temperature"}, {1505, "Secondary Specific Heat"},
      {1506, "Secondary Convection Coefficient"}, {1507, "Secondary Area"}, {1508, "Heat Transfer Design Factor"},
      {1600, "Loss Value"}, {1601, "Flow Area"}, {1602, "Number of Holes"}, {1603, "Exit Pressure"},
      {1604, "Exit Temperature"}, {1700, "Speed"}, {1701, "Fixed Flow"}, {1702, "Control Point"},
      {2000, "Loss Value"}, {2100, "Loss Value"}, {2101, "Cracking Pressure"}, {2102, "Back Pressure"},
      {2700, "Open Percentage"}};
  static const std::map<std::int32_t, const char*> pipes = {
      {1, "Design Factor for Losses"}, {2, "Design Factor for Heat Transfer"}, {3, "Design Factor"},
      {4, "Special Conditions"}, {5, "Optimization Setting"}, {6, "Scaling Factor"}, {10, "Length"},
      {11, "Nominal Size"}, {12, "Nominal Size"}, {13, "Nominal Material Type"}, {15, "Pipe ID"},
      {16, "Duct Height"}, {17, "Duct Width"}, {18, "Flow Area"}, {19, "Wetted Perimiter"},
      {20, "Fixed K loss"}, {30, "Roughness value"}};
  const auto& table = objectKind == 1 ? junctions : pipes;
  // Any kind other than 1 falls to the pipe table in the line above, so this test must come before
  // the lookup to keep an unknown kind from getting a pipe's parameter name.
  if (objectKind != 1 && objectKind != 2) return std::string();
  const auto found = table.find(parameterId);
  return found == table.end() ? std::string() : found->second;
}

// Finds the object by its number and passes the change to its own change routine, whose result is
// returned as it is; 0 is treated as success by the import. The caller fills the one value
// argument that ChangeValueKind selects and leaves the others zero or empty. An index of 0 or
// below, one past the list, or an empty slot gives 1.
std::int32_t ApplyParameterChange(std::int32_t objectKind, std::int32_t objectNumber, std::int32_t parameterId,
                                  std::int32_t changeCode, float realValue, std::int16_t integerValue,
                                  const std::string& textValue) {
  if (objectKind == 1) {
    const std::int16_t index = WORKMOD::GetJctIndex(objectNumber);
    if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() ||
        !GLOBAL::JctList[static_cast<std::size_t>(index)]) {
      return 1;
    }
    // The junction's change routine takes 16-bit ids and codes: anything wider names none.
    if (parameterId < INT16_MIN || parameterId > INT16_MAX) return 2;
    // Without the two range tests the casts below would wrap: change code 65537 would become 1 and
    // be carried out as "set equal to". The results differ so that the log blames the right
    // column.
    if (changeCode < INT16_MIN || changeCode > INT16_MAX) return 5;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    const std::int32_t result = jct.ChangeJctParams(static_cast<std::int16_t>(parameterId),
                                                    static_cast<std::int16_t>(changeCode), realValue, integerValue,
                                                    textValue);
    // Runs for a refused change as well; the result is kept first and returned afterwards.
    jct.IsJctDefined(false, false);
    return result;
  }
  if (objectKind == 2) {
    const std::int16_t index = WORKMOD::GetPipeIndex(objectNumber);
    if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() ||
        !GLOBAL::PipeList[static_cast<std::size_t>(index)]) {
      return 1;
    }
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    // Pipe ids and codes are passed on at full width, so no range test is needed as for junctions.
    const std::int32_t result = pipe.ChangePipeParams(parameterId, changeCode, realValue, integerValue, textValue);
    pipe.IsPipeDefined(false);
    return result;
  }
  // Another object kind changes nothing yet returns 0, the success value, so callers must rule
  // such kinds out first, as the row loop does.
  return 0;
}

namespace {

// The import's progress in the main window's scenario panel, which names the scenario again when
// the command ends.
void ChangeImportStatus(const std::string& text) {
  // Without a main window the progress text is dropped and the import goes on.
  if (CMainWindow* main = CMainWindow::Current()) main->SBR_StatusBar.setPanelText(9, text);
}

}  // namespace

// Returns false, with message set, just when the workbook or its sheet cannot be opened, which is
// before any change. Errors in rows go to the log and the result is still true. Each row is
// applied as soon as it is read, so changes from earlier rows stay in the model when a later row
// is refused or ends the loop.
bool ImportChangesFromWorkbook(const std::string& path, ChangeImportLog& log, std::string& message) {
  ChangeImportStatus("Opening the Excel File.");
  std::string error;
  ChangeImportStatus("Opening the Excel File...");
  std::unique_ptr<workbook::Workbook> book = workbook::OpenWorkbook(path, error);
  if (!book) {
    message = error + " No changes were made.";
    return false;
  }
  // A text workbook is the one sheet itself.
  ChangeImportStatus("Opening the Excel File (finding VUD Transfer sheet).");
  const std::string sheetName = book->SingleSheetText() ? book->SheetNames().front() : kChangeSheetName;
  std::unique_ptr<workbook::Sheet> sheet = book->OpenSheet(sheetName, error);
  if (!sheet) {
    // Tells a sheet that exists but failed to open, which reports the reader's own error, from a
    // missing one, which asks for another file. The names are compared without regard to case.
    bool present = false;
    for (const std::string& name : book->SheetNames()) {
      present = present || CommonStrings::ToUpper(name) == CommonStrings::ToUpper(kChangeSheetName);
    }
    message = present ? error + " No changes were made."
                      : "The file you selected does not contain a sheet named 'VUD Transfer'. Please select another "
                        "file.";
    return false;
  }
  // Holds list indexes, not pipe numbers. A pipe changed by several rows appears once for each of
  // them.
  std::vector<std::int16_t> checkPipes;
  // Row 1 is not read; data starts in row 2.
  for (std::int64_t row = 2; row <= workbook::kMaxRows; ++row) {
    ChangeImportStatus("Processing Row #" + std::to_string(row));
    const std::string rowText = "Row = " + std::to_string(row) + ":  ";
    const std::string flag =
        CommonStrings::ToUpper(CommonStrings::TrimBlanks(workbook::CellText(sheet->Get(row, 2))));
    // Column 2 switches a row on: blank, "N" or "NO" in any case leaves it out, and any other text
    // applies it. A row left out is passed over if column 3 holds something; if that is blank too,
    // the data ends there. So a blank row 4 keeps row 5 from being read.
    if (flag.empty() || flag == "N" || flag == "NO") {
      if (!CommonStrings::TrimBlanks(workbook::CellText(sheet->Get(row, 3))).empty()) continue;
      break;
    }
    // Logs the cell as text rather than its converted value, since this is called when the
    // conversion failed.
    auto formatError = [&](const std::string& label, std::int64_t column) {
      log.Errors.push_back(rowText + GetChangeErrorText(6) + ", " + label + workbook::CellText(sheet->Get(row, column)));
    };
    std::int64_t kind = 0;
    // An unreadable type costs this row alone; the loop goes on with the next one.
    if (!ChangeCellInteger(sheet->Get(row, 3), INT32_MIN, INT32_MAX, kind)) {
      formatError("Object Type = ", 3);
      continue;
    }
    // An empty type cell converts to 0, so it ends the import without an error entry.
    if (kind == 0) break;
    // A readable but unknown type, such as 3, is logged and ends the loop, so the rows below it
    // are not applied.
    if (kind != 1 && kind != 2) {
      log.Errors.push_back(rowText + "Object type is invalid, ObjType = " + std::to_string(kind));
      break;
    }
    // Pipe rows are checked like junction rows: an unreadable cell must not become a zero that
    // is then applied to the model.
    std::int64_t number = 0, parameterId = 0, changeCode = 0;
    // Object numbers must fit 16 bits: 40000 is logged as a format error here and never reaches
    // the lookup. An empty cell passes as 0 and is left to the lookup.
    if (!ChangeCellInteger(sheet->Get(row, 4), INT16_MIN, INT16_MAX, number)) {
      formatError("Object ID = ", 4);
      continue;
    }
    if (!ChangeCellInteger(sheet->Get(row, 5), INT32_MIN, INT32_MAX, parameterId)) {
      formatError("Parameter ID = ", 5);
      continue;
    }
    if (!ChangeCellInteger(sheet->Get(row, 6), INT32_MIN, INT32_MAX, changeCode)) {
      formatError("Change Code = ", 6);
      continue;
    }
    const auto objectKind = static_cast<std::int32_t>(kind);
    const auto id = static_cast<std::int32_t>(parameterId);
    const auto code = static_cast<std::int32_t>(changeCode);
    const auto objectNumber = static_cast<std::int32_t>(number);
    const workbook::Cell valueCell = sheet->Get(row, 7);
    // One of these receives the cell, according to the parameter; the others keep these neutral
    // values and are still passed on.
    float realValue = 0.0f;
    std::int64_t integerValue = 0;
    std::string textValue, valueText;
    bool readable = true;
    switch (ChangeValueKind(objectKind, id)) {
      case 1:
        readable = ChangeCellInteger(valueCell, INT16_MIN, INT16_MAX, integerValue);
        valueText = std::to_string(integerValue);
        break;
      case 2:
        // Text is taken as it stands, without trimming, and a numeric cell is accepted through its
        // text form. An error cell is the one kind refused.
        textValue = workbook::CellText(valueCell);
        readable = valueCell.kind != workbook::Cell::Kind::Error;
        valueText = textValue;
        break;
      default:
        readable = ChangeCellSingle(valueCell, realValue);
        // The log text is made from the converted single, so it shows the value handed to the
        // object and not the cell's double.
        valueText = CommonNumbers::NumberToText(realValue);
        break;
    }
    if (!readable) {
      formatError("Change Value = ", 7);
      continue;
    }
    const std::int32_t result = ApplyParameterChange(objectKind, objectNumber, id, code, realValue,
                                                     static_cast<std::int16_t>(integerValue), textValue);
    // Set before the result is examined, so a refused change also leaves the model marked as
    // unsaved.
    GLOBAL::DataSaved = false;
    if (result != 0) {
      log.Errors.push_back(rowText + GetChangeErrorText(result) + ChangeErrorDetail(result, objectNumber, id, code));
      continue;
    }
    // For a pipe, parameter 4 with code 1 and value 1 reads "Special Conditions set equal to 1".
    const std::string words = GetChangeParameterName(objectKind, id) + " " + GetChangeVerbText(code, valueText);
    if (objectKind == 1) {
      // The index needs no test here: a result of 0 for this kind means ApplyParameterChange has
      // just found the object in the same list.
      const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(objectNumber))];
      log.Changes.push_back("Junction " + jct.NumberAndName(false, 1, true) + " " + words);
    } else {
      const std::int16_t index = WORKMOD::GetPipeIndex(objectNumber);
      log.Changes.push_back("Pipe " + GLOBAL::PipeList[static_cast<std::size_t>(index)]->NumberAndName(false, 1, true) +
                            " " + words);
      // These ids are the pipe's nominal size, material and cross-section entries. Their check
      // waits until the row loop has ended, so that a size and a material given in separate rows
      // are both in place when the pipe is judged.
      if (id == 11 || id == 12 || id == 13 || (id >= 15 && id <= 19)) checkPipes.push_back(index);
    }
  }
  bool headed = false;
  if (!checkPipes.empty()) ChangeImportStatus("Updating the Pipes That Have Changes.");
  for (std::int16_t index : checkPipes) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    std::int16_t failed = 0;
    std::string text;
    pipe.ChkPipeMSTConsistancy(0, 0, failed, text);
    // Zero means the settings agree, and just then is the pipe updated from them. A failing pipe
    // keeps the values the rows gave it and is listed for the user to correct.
    if (failed == 0) {
      pipe.UpdatePipeOnMSTAndIDChange();
      continue;
    }
    // The heading is written once, ahead of the first failing pipe, with a spacer line if row
    // errors come before it.
    if (!headed) {
      if (!log.Errors.empty()) log.Errors.emplace_back(" ");
      log.Errors.emplace_back("The following pipes had errors setting the Material, Size and Type");
      headed = true;
    }
    log.Errors.push_back(text + "'. Open the Pipe Specifications Window and correct the settings.");
  }
  if (!checkPipes.empty()) ChangeImportStatus("Done with Excel Changes.");
  return true;
}

// Puts errors first, closed by a rule of 50 equals signs, then the changes. The error block is
// left out when there are none, but the changes block is always written: an empty log gives "The
// following change was made.", a spacer and "***** NONE *****".
std::vector<std::string> ChangeLogLines(const ChangeImportLog& log) {
  std::vector<std::string> lines;
  const std::size_t k = log.Errors.size();
  if (k > 0) {
    lines.push_back(k == 1 ? "The following error occurred processing the changes."
                           : "The following " + std::to_string(k) + " ERROR(S) occurred processing the changes.");
    lines.emplace_back(" ");
    lines.insert(lines.end(), log.Errors.begin(), log.Errors.end());
    lines.emplace_back(" ");
    lines.emplace_back(50, '=');
    lines.emplace_back(" ");
  }
  const std::size_t j = log.Changes.size();
  lines.push_back(j <= 1 ? "The following change was made."
                         : "The following " + std::to_string(j) + " changes were made.");
  lines.emplace_back(" ");
  if (j == 0) lines.emplace_back("***** NONE *****");
  lines.insert(lines.end(), log.Changes.begin(), log.Changes.end());
  return lines;
}

// Returns true once the file was read, even if every row was refused; false means no user
// interface, a cancelled dialog or a file that could not be opened.
bool ImportExcelChanges() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return false;
  ui::FileDialogRequest request = FileDialogRequests::Open(
      "Excel Object Changes", "MS Excel (*.xls)|*.xls|All (*.*)|*.*", "xls");
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  backend->services().setMousePointer(ui::MousePointer::Hourglass);
  ChangeImportLog log;
  std::string message;
  const bool read = ImportChangesFromWorkbook(chosen.fileName, log, message);
  // Restored before the outcome is tested, so neither the message box nor the log window appears
  // under the hourglass.
  backend->services().setMousePointer(ui::MousePointer::Default);
  if (!read) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    return false;
  }
  // The empty first entry fills slot 0 so that the log lines count from 1. Three log lines make
  // four entries, and the form is given the last index, 3.
  std::vector<std::string> lines{std::string()};
  const std::vector<std::string> body = ChangeLogLines(log);
  lines.insert(lines.end(), body.begin(), body.end());
  {
    // The inner block destroys the form before the model is marked as changed.
    InfoForm form(*backend);
    form.load();
    form.setCaption("Object Change Log");
    if (form.HelpTopic == 0) form.HelpTopic = 600;
    form.LBL_Header.setCaption("");
    form.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), false, true);
    form.unload();
  }
  bool cancelled = false;
  // Reached for each file that was read, including one whose log holds errors alone.
  MarkModelChanged(false, false, cancelled);
  return true;
}

}  // namespace COMPDATA
