/*
 * Lists the sections of one database file and, on Show, copies each selected section through a
 * temporary file into the line list. ShowFile sets the current file for both ways of opening the
 * window and enables Show and Print, which loading the form had disabled. Printing works from the
 * line list, so it prints what was last shown and does not read the database again.
 */
#include "model/database/windows/ShowDBForm.h"

#include <filesystem>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "model/COMMON_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {
constexpr int kBrowseHelp = 546;
}  // namespace

ShowDBForm::ShowDBForm(ui::Backend& backend) : ui::Form(backend, "ShowDBForm", "Browse Database Content") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  LST_DBSections.multiSelect = ui::MultiSelect::Extended;
  setLayout(Column({ui::Layout(LBL_DBName).minWidth(7200), ui::Layout(LBL_DBFileName).minWidth(7200), LBL_Sections,
                    Row({ui::Layout(LST_DBSections).grow(), Column({BTN_SelectDB[0], BTN_SelectDB[1], Stretch()})}),
                    Row({Stretch(), BTN_Show, Stretch()}), ui::Layout(LST_DBItems).minWidth(9000).grow(),
                    Buttons({BTN_Print, BTN_Select, BTN_Close, BTN_Help})}));
  DatabaseWindowKeys::Install(*this, kBrowseHelp);
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    LST_DBItems.horizontalExtent = 2100;
    BTN_Show.setEnabled(false);
    BTN_Print.setEnabled(false);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // A changed selection empties the line list, so it does not go on showing lines of sections no
  // longer chosen.
  LST_DBSections.Click = [this] { LST_DBItems.clear(); };
  // Button 0, Select All, passes -1 and button 1, Select None, passes 0.
  BTN_SelectDB.Click = [this](int i) { CommonControls::SetListSelection(i == 0 ? -1 : 0, LST_DBSections, true); };
  BTN_Show.Click = [this] { OnShow(); };
  BTN_Print.Click = [this] { OnPrint(); };
  BTN_Select.Click = [this] { OnSelectDatabase(); };
  BTN_Close.Click = [this] { unload(); };
  // this-> is needed because the constructor's parameter, also called backend, hides the method
  // and is not captured by the lambda.
  BTN_Help.Click = [this] { this->backend().services().showHelp(kBrowseHelp); };
}

void ShowDBForm::ShowFile(const std::string& fileName, const std::string& description) {
  file_ = fileName;
  LBL_DBFileName.setCaption(CommonFiles::ShortenPathForDisplay(fileName, 50));
  LBL_DBName.setCaption(description);
  LST_DBSections.clear();
  CDatabaseObject probe;
  for (const auto& [text, section] : probe.FillDBSections(-1, fileName, false)) {
    LST_DBSections.addItem(text);
    // The section number travels in the row's item data, where OnShow reads it back.
    LST_DBSections.setItemData(LST_DBSections.listCount() - 1, section);
  }
  BTN_Show.setEnabled(true);
  BTN_Print.setEnabled(true);
}

void ShowDBForm::ShowPredefinedFile(ui::Form* owner, const std::string& fileName, const std::string& description) {
  // Loading must come first: the Load handler disables Show and Print, and ShowFile then enables
  // them.
  load();
  ShowFile(fileName, description);
  BTN_Select.setVisible(false);
  show(ui::Modal, owner);
}

void ShowDBForm::OnSelectDatabase() {
  DatabaseSelectionForm select(backend());
  select.load();
  select.DBLoadType = 1;
  select.ShowStaticDBLevel = 1;
  select.LoadDBList();
  select.show(ui::Modal, this);
  const bool cancelled = select.Cancelled;
  const std::string file = select.SelectedDBFilename;
  select.unload();
  // The text "None" counts as no choice, just like an empty name, and leaves the current file in
  // place.
  if (cancelled || file == "None" || file.empty()) return;
  ShowFile(file, CUSTOM::GetDatabaseTitle(file, false));
  // The lines still listed belong to the file shown before.
  LST_DBItems.clear();
}

void ShowDBForm::OnShow() {
  LST_DBItems.clear();
  if (file_.empty()) return;
  const std::string temp = DBText::GetTempFilePath(3);
  for (int row = 0; row < LST_DBSections.listCount(); ++row) {
    if (!LST_DBSections.selected(row)) continue;
    std::int32_t section = LST_DBSections.itemData(row);
    // A row that carries 0 falls back on its own index: row 4 with item data 0 asks for section 4.
    if (section == 0) section = row;
    std::error_code ec;
    // Removed before each transfer, so that lines left from an earlier section cannot be read as
    // this one's. The error code form keeps a failed removal from throwing.
    std::filesystem::remove(temp, ec);
    // A section that cannot be transferred is skipped and the remaining ones are still shown.
    if (!CUSTOM::TransferDatabaseSection(file_, file_, static_cast<std::int16_t>(section), 2)) continue;
    std::vector<std::string> lines;
    if (DBText::ReadFileLines(temp, lines))
      for (const auto& line : lines) LST_DBItems.addItem(DBText::Trim(line));
    std::filesystem::remove(temp, ec);
  }
  // This is an ordinary list line, so Print prints it too.
  if (LST_DBItems.listCount() == 0) LST_DBItems.addItem("Empty");
}

ui::PrintDocument ShowDBForm::BuildPrintout() const {
  ui::PrintDocument doc;
  doc.font.size = 10;
  doc.startDoc();
  // A new page once 85 % of the printable height is used. Every line is printed, the heading of
  // the first section shown included.
  const ui::Twips printable = doc.pageHeight() - doc.marginTop - doc.marginBottom;
  // With a printable height of 12960 twips and a top margin of 1440, the limit is 1440 + 11016 =
  // 12456.
  const ui::Twips limit = doc.marginTop + 0.85 * printable;
  const int count = LST_DBItems.listCount();
  for (int i = 0; i < count; ++i) {
    doc.paragraph(LST_DBItems.list(i));
    // The test on i avoids a blank page after the last line.
    if (doc.currentY > limit && i + 1 < count) doc.newPage();
  }
  doc.endDoc();
  return doc;
}

void ShowDBForm::OnPrint() {
  ui::Services& s = backend().services();
  ui::HourglassGuard hourglass(s);
  s.print(BuildPrintout());
}
