/*
 * Asks the user for a text file's separator and header choice while showing the file's first
 * lines. The two Show methods take one path: the list is filled, the caption set and the window
 * run modally. Click handlers write the answers into the public fields, which the caller reads
 * after the window is hidden.
 */
#include "common/windows/DataFormatForm.h"

#include <fstream>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

DataFormatForm::DataFormatForm(ui::Backend& backend) : Form(backend, "DataFormatForm", "Data Format") {
  keyPreview = true;
  {
    using namespace ui::lay;
    FRM_Separator.setLayout(Row({OPT_Separator[0], OPT_Separator[1], OPT_Separator[2]}));
    setLayout(Column({Label1, ui::Layout(LST_FileContents).minWidth(5400).grow(), LBL_Contents,
                      Row({FRM_Separator, CHK_IgnoreFirstLine, Stretch()}), Buttons({BTN_OK, BTN_Cancel})}));
  }
  // Comma is selected before the Click handler exists; Separator already starts at 0, so the two
  // agree.
  OPT_Separator[0].setValue(true);
  OPT_Separator.Click = [this](int index) { Separator = static_cast<std::int16_t>(index); };
  CHK_IgnoreFirstLine.Click = [this] { IgnoreFirstLine = CHK_IgnoreFirstLine.value() == 1 ? -1 : 0; };
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = -1;
    hide();
  };
  // A close from the title bar is taken as Cancel: the caller must not import.
  QueryUnload = [this](int unloadMode, bool&) {
    if (unloadMode == ui::FromControlMenu) Cancelled = -1;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
}

void DataFormatForm::ShowFileContents(const std::string& filePath) {
  LST_FileContents.clear();
  std::ifstream in(filePath, std::ios::binary);
  // A file that cannot be opened leaves the list empty, and the window is still shown.
  if (!in) return;
  const int most = COMPDATA::GeneralPrefs.MaxDataPointsInTables + 2;
  std::string line;
  // The count is tested before reading, so a table size of 100 stops after 102 lines.
  while (LST_FileContents.listCount() < most && std::getline(in, line)) {
    // Binary mode can leave the carriage return of a Windows line end on the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LST_FileContents.addItem(line);
  }
}

void DataFormatForm::ShowPumpFormat(const std::string& filePath, const std::string& columns) {
  ui::Services& s = backend().services();
  const ui::MousePointer saved = s.mousePointer();
  s.setMousePointer(ui::MousePointer::Default);
  ShowFileContents(filePath);
  LBL_Contents.setCaption("Contents: " + columns);
  // The modal call returns once the window is hidden, so the saved pointer comes back only then.
  show(ui::Modal);
  s.setMousePointer(saved);
}

void DataFormatForm::ShowResistanceFormat(const std::string& filePath, const std::string& columns) {
  ShowPumpFormat(filePath, columns);
}
