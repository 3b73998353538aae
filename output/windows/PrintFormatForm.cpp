/*
 * Lets the user choose which sections of a window are printed, exported or saved, and starts the
 * export or save itself. Load fills four lists from PrinterMod, one for each section group, and
 * each row keeps its section index as item data. SelectByUse copies the use flags into the rows,
 * and StoreSelections copies the rows back on OK. A caller that wants anything but print content
 * calls SetFormatType after the load, because Load itself sets type 0. For type 0, OnOk only
 * stores the choices and hides the form.
 */
#include "output/windows/PrintFormatForm.h"

#include <cmath>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/DIALOG_FontPrint.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/OUTPUT.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintDialogKeys.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kPrintFormatHelp = 537;

// The tab strip of a category of the window (2 Model Data, 3 Output).
ui::TabStrip* PrintFormatTabs(int window, int group) {
  ui::ListBox* list = nullptr;
  ui::FlexGrid* grid = nullptr;
  ui::TabStrip* tabs = nullptr;
  // Only the tab strip is wanted; the other variables are there because the call takes them. If no
  // strip is set the result is null, which the helpers below treat as a strip without tabs.
  bool special = false;
  PrinterMod::GetWindowPrintControls(window, group, -999, list, grid, tabs, special);
  return tabs;
}

// True when a tab of the strip has exactly this key.
bool PrintFormatHasTab(const ui::TabStrip* tabs, const std::string& key) {
  for (int t = 1; tabs && t <= tabs->count(); ++t) {
    if (tabs->tab(t).key == key) return true;
  }
  return false;
}

// The section index goes into the item data because the row number stops matching it once a
// section is left out: with section 3 skipped, section 4 sits in row 3.
void PrintFormatAdd(ui::ListBox& list, int window, int group, int index) {
  const int at = list.addItem(PrinterMod::PrintFormatName(window, group, index));
  list.setItemData(at, index);
}

// Junction sections in the order of the window's junction tabs: for each tab the section of
// that name.
void PrintFormatAddJunctions(ui::ListBox& list, int window) {
  const ui::TabStrip* tabs = PrintFormatTabs(window, 2);
  // Tabs are counted from 1 and sections from 0. A tab whose key matches no section adds no row,
  // and the break keeps a tab to one row.
  for (int t = 1; tabs && t <= tabs->count(); ++t) {
    for (int i = 0; i < PrinterMod::PrintFormatCount(window, 2); ++i) {
      if (PrinterMod::PrintFormatName(window, 2, i) != tabs->tab(t).key) continue;
      PrintFormatAdd(list, window, 2, i);
      break;
    }
  }
}

}  // namespace

PrintFormatForm::PrintFormatForm(ui::Backend& backend) : Form(backend, "PrintFormatForm", "Print Content") {
  using ui::Layout;
  for (ui::ListBox* list : {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special}) list->multiSelect = ui::MultiSelect::Simple;
  FRA_General.setLayout(ui::lay::Column({CHK_ModelData}));
  FRA_Formatting.setLayout(ui::lay::Column({CHK_NewPage, CHK_Empty}));
  FRA_Font.setLayout(ui::lay::Row({BTN_Font, Layout(LBL_Font).grow()}));
  FRA_Format.setLayout(ui::lay::Column({OPT_Format[0], OPT_Format[1], OPT_Format[2], OPT_Format[3], CHK_Quotes}));
  auto listColumn = [](ui::Label& label, ui::ListBox& list, ui::ControlArray<ui::CommandButton>& buttons) {
    return ui::lay::Column({label, Layout(list).grow(), ui::lay::Row({buttons[0], buttons[1], buttons[2]})});
  };
  setLayout(ui::lay::Column({
      ui::lay::Row({listColumn(LBL_General, LST_General, BTN_SelectGeneral).grow(), listColumn(LBL_Pipes, LST_Pipes, BTN_SelectPipe).grow()})
          .grow(),
      ui::lay::Row({listColumn(LBL_Junctions, LST_Junctions, BTN_SelectJct).grow(),
                    listColumn(LBL_Special, LST_Special, BTN_SelectSpecial).grow()})
          .grow(),
      ui::lay::Row({ui::lay::Column({FRA_General, FRA_Formatting}), ui::lay::Column({FRA_Font, FRA_Format})}),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  OPT_Format[0].setValue(true);

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    for (ui::ListBox* list : {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special}) list->clear();
    const CMainWindow* main = CMainWindow::Current();
    const int active = main ? main->PrimaryWindowActive : 0;
    // Batch mode takes the Output sections whatever window is active, even with no main window.
    // With some other window active neither branch runs, so the lists stay empty and ListSource
    // keeps its value.
    if (GLOBAL::BatchMode || active == CMainWindow::kOutputWindow) LoadOutputSections();
    else if (active == CMainWindow::kModelDataWindow) LoadModelDataSections();
    ShowPrintFont();
    SetFormatType(0);
    this->backend().services().setMousePointer(ui::MousePointer::Default);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  PrintDialogs::InstallDialogKeys(*this, Cancelled, [] { return kPrintFormatHelp; });
  BTN_SelectGeneral.Click = [this](int how) { Select(LST_General, how); };
  BTN_SelectPipe.Click = [this](int how) { Select(LST_Pipes, how); };
  BTN_SelectJct.Click = [this](int how) { Select(LST_Junctions, how); };
  BTN_SelectSpecial.Click = [this](int how) { Select(LST_Special, how); };
  LST_Pipes.Click = [this] {
    // The two internal pipe results tables of the Output exclude each other.
    if (!OutputIsSource()) return;
    const int at = LST_Pipes.listIndex();
    if (at < 0 || !LST_Pipes.selected(at)) return;
    const std::int32_t section = LST_Pipes.itemData(at);
    if (section != 1 && section != 2) return;
    for (int i = 0; i < LST_Pipes.listCount(); ++i) {
      // 3 - section gives the other table of the pair: 2 for 1 and 1 for 2. Only that row is
      // cleared; the row just chosen stays selected.
      if (LST_Pipes.itemData(i) == 3 - section && LST_Pipes.selected(i)) LST_Pipes.setSelected(i, false);
    }
  };
  BTN_Font.Click = [this] {
    DIALOG::ChoosePrintFont();
    ShowPrintFont();
  };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kPrintFormatHelp); };
}

bool PrintFormatForm::OutputIsSource() const {
  const CMainWindow* main = CMainWindow::Current();
  return GLOBAL::BatchMode || (main && main->PrimaryWindowActive == CMainWindow::kOutputWindow);
}

// Type 0 shows the font and formatting frames, type 1 the delimiter frame, and types 2 and 3
// neither. The captions of types other than 0 depend on ListSource, so the sections must be loaded
// before one of them is set.
void PrintFormatForm::SetFormatType(std::int32_t type) {
  formatType_ = type;
  const bool print = type == 0;
  FRA_Font.setVisible(print);
  FRA_Formatting.setVisible(print);
  BTN_Font.setVisible(print);
  FRA_Format.setVisible(type == 1);
  switch (type) {
    case 0: setCaption("Print Content"); break;
    case 1: setCaption(ListSource == 1 ? "Export Output" : "Export Model Data"); break;
    default: setCaption(ListSource == 1 ? "Save Output" : "Save Model Data to File"); break;
  }
}

void PrintFormatForm::LoadModelDataSections() {
  constexpr int w = CMainWindow::kModelDataWindow;
  ListSource = 0;
  FRA_General.setVisible(false);
  CHK_ModelData.setValue(0);
  CHK_NewPage.setValue(PrinterMod::PrintSectionNewPage(w) ? 1 : 0);
  CHK_Empty.setValue(PrinterMod::PrintIgnoreEmpty(w) ? 1 : 0);
  LBL_General.setCaption("&General Input:");
  LBL_Pipes.setCaption("&Pipe Input:");
  LBL_Junctions.setCaption("&Junction Input:");
  LBL_Special.setCaption("Speci&al Input:");
  const ui::TabStrip* general = PrintFormatTabs(w, 0);
  // General sections without a tab of the same key are left out, but their use flags are not
  // touched here, unlike in LoadOutputSections.
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 0); ++i) {
    if (PrintFormatHasTab(general, PrinterMod::PrintFormatName(w, 0, i))) PrintFormatAdd(LST_General, w, 0, i);
  }
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 1); ++i) PrintFormatAdd(LST_Pipes, w, 1, i);
  PrintFormatAddJunctions(LST_Junctions, w);
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 3); ++i) PrintFormatAdd(LST_Special, w, 3, i);
  SelectByUse(w);
}

void PrintFormatForm::LoadOutputSections() {
  constexpr int w = CMainWindow::kOutputWindow;
  ListSource = 1;
  FRA_General.setVisible(true);
  CHK_ModelData.setValue(PrinterMod::PrintModelDataExtra() ? 1 : 0);
  CHK_NewPage.setValue(PrinterMod::PrintSectionNewPage(w) ? 1 : 0);
  CHK_Empty.setValue(PrinterMod::PrintIgnoreEmpty(w) ? 1 : 0);
  const ui::TabStrip* general = PrintFormatTabs(w, 0);
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 0); ++i) {
    // Sections 0 to 2 are listed even without a tab. A later section without one has its use flag
    // cleared, since StoreSelections writes only the listed rows and a flag left on could not be
    // switched off in this form.
    if (i <= 2 || PrintFormatHasTab(general, PrinterMod::PrintFormatName(w, 0, i))) PrintFormatAdd(LST_General, w, 0, i);
    else PrinterMod::SetPrintFormatUse(w, 0, i, false);
  }
  const ui::TabStrip* pipes = PrintFormatTabs(w, 1);
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 1); ++i) {
    if (PrintFormatHasTab(pipes, PrinterMod::PrintFormatName(w, 1, i))) PrintFormatAdd(LST_Pipes, w, 1, i);
    else PrinterMod::SetPrintFormatUse(w, 1, i, false);
  }
  // Gives the pipe list one row when no section had a tab. The loop above has just cleared the
  // flag of section 0, so it is set again for SelectByUse to pick up.
  if (LST_Pipes.listCount() == 0 && PrinterMod::PrintFormatCount(w, 1) > 0) {
    PrintFormatAdd(LST_Pipes, w, 1, 0);
    PrinterMod::SetPrintFormatUse(w, 1, 0, true);
  }
  PrintFormatAddJunctions(LST_Junctions, w);
  // The same fallback for junctions, but the use flag stays as it was, so the row may come up
  // unselected.
  if (LST_Junctions.listCount() == 0 && PrinterMod::PrintFormatCount(w, 2) > 0) PrintFormatAdd(LST_Junctions, w, 2, 0);
  for (int i = 0; i < PrinterMod::PrintFormatCount(w, 3); ++i) PrintFormatAdd(LST_Special, w, 3, i);
  // Comes last, because the rows and the flags it reads are settled only now.
  SelectByUse(w);
}

void PrintFormatForm::SelectByUse(int window) {
  ui::ListBox* lists[4] = {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special};
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < lists[g]->listCount(); ++i) lists[g]->setSelected(i, PrinterMod::PrintFormatUse(window, g, lists[g]->itemData(i)));
    lists[g]->setListIndex(-1);
  }
}

void PrintFormatForm::ShowPrintFont() {
  // Rounds the size to the nearest whole point: 8.25 shows as 8 and 9.75 as 10.
  std::string text = GLOBAL::PrintFontName + " " + std::to_string(static_cast<long>(std::floor(GLOBAL::PrintFontSize + 0.5))) + " pt.";
  if (GLOBAL::PrintFontBold) text += ", Bold";
  if (GLOBAL::PrintFontItalic) text += ", Italic";
  LBL_Font.setCaption(text);
}

void PrintFormatForm::Select(ui::ListBox& list, int how) {
  // The number is the index of the button pressed: 0 selects all rows, 1 none, and 2 inverts each
  // row.
  for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, how == 0 ? true : how == 1 ? false : !list.selected(i));
}

void PrintFormatForm::StoreSelections() {
  const CMainWindow* main = CMainWindow::Current();
  // The window is worked out afresh with the same test as in Load, not taken from ListSource. If
  // it is neither of the two, nothing is stored.
  const int active = main ? main->PrimaryWindowActive : 0;
  int w = 0;
  if (GLOBAL::BatchMode || active == CMainWindow::kOutputWindow) w = CMainWindow::kOutputWindow;
  else if (active == CMainWindow::kModelDataWindow) w = CMainWindow::kModelDataWindow;
  if (w == 0) return;
  PrinterMod::SetPrintSectionNewPage(w, CHK_NewPage.value() == 1);
  PrinterMod::SetPrintIgnoreEmpty(w, CHK_Empty.value() == 1);
  ui::ListBox* lists[4] = {&LST_General, &LST_Pipes, &LST_Junctions, &LST_Special};
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < lists[g]->listCount(); ++i) PrinterMod::SetPrintFormatUse(w, g, lists[g]->itemData(i), lists[g]->selected(i));
  }
  if (w == CMainWindow::kOutputWindow) PrinterMod::SetPrintModelDataExtra(CHK_ModelData.value() == 1);
}

// The choices are stored before the file dialog opens, so they are kept even if the user then
// cancels it. The early returns skip hide, which keeps the form open for another try.
void PrintFormatForm::OnOk() {
  StoreSelections();
  ui::Services& services = backend().services();
  switch (formatType_) {
    case 1: {
      ui::FileDialogRequest request;
      request.kind = ui::FileDialogKind::Save;
      request.title = ListSource == 1 ? "Export Output As" : "Export Model Data As";
      request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
      request.filterIndex = 1;
      request.defaultExt = "txt";
      request.fileName = "*.txt";
      request.overwritePrompt = true;
      const ui::FileDialogResult chosen = services.fileDialog(request);
      if (chosen.cancelled || chosen.fileName.empty()) return;
      // Turns the position of the chosen option into the code passed to GetDelimiterText: the
      // third option, double space, gives 4, and the fourth, tab, gives 2.
      static constexpr int kDelimiters[4] = {0, 1, 4, 2};
      int delimiter = 0;
      for (int i = 0; i < 4; ++i) {
        if (OPT_Format[i].value()) delimiter = kDelimiters[i];
      }
      bool written = false;
      {
        // The inner block ends the guard's life before the message box below can appear.
        ui::HourglassGuard hourglass(services);
        written = OUTPUT::WriteTextReport(chosen.fileName, CommonStrings::GetDelimiterText(delimiter),
                                          CHK_Quotes.value() == 1 ? "\"" : "", false);
      }
      if (!written) {
        COMMON::Beep();
        COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      Can't write " + chosen.fileName,
                               COMMON::kMsgExclamation);
        return;
      }
      hide();
      return;
    }
    case 2: DIALOG::SaveWindowTextFile(); break;
    case 3: DIALOG::SaveWindowTextFileAs(); break;
    default: break;
  }
  hide();
}
