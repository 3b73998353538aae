/*
 * Runs a wizard in which SetStep does the work of each page: step 1 fills the tables and grids,
 * step 2 waits for the user, step 3 reads the costs and step 4 writes the cost file. All steps
 * share tables_: FillTables builds it, the read puts the costs in, ShowCosts copies them to the
 * grids and the writer takes it as input. Load has to pass through steps 1 and 2 first, since Next
 * does nothing below step 2. Unloading the window closes the Kbase project.
 */
#include "links/KbaseReadForm.h"

#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/windows/CancelForm.h"
#include "links/Kbase.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kHelpTopic = 3003;
constexpr const char* kCaption = "Aspen Kbase Read";
// Both are in twips, 1440 to the inch. The header row holds two-line cost headings; the extra
// width is added to each column after it has been sized to its text.
constexpr ui::Twips kHeaderHeight = 425, kExtraWidth = 300;
// Button styles and answers as the Windows message box numbers them. A style is added to the icon
// flag in one argument.
constexpr int kOkCancel = 1, kYesNoCancel = 3;
constexpr int kAnswerOK = 1, kAnswerCancel = 2, kAnswerYes = 6;

// Uses the same tab numbers as Grid(), so a table and its grid stay paired; a number outside 1 to
// 3 gives the pipes.
std::vector<Kbase::ReadRow>& Rows(Kbase::ReadTables& t, int tab) {
  switch (tab) {
    case 1: return t.Pumps;
    case 2: return t.Exchangers;
    case 3: return t.Tanks;
    default: return t.Pipes;
  }
}

}  // namespace

KbaseReadForm::KbaseReadForm(ui::Backend& backend) : Form(backend, "KbaseReadForm", kCaption) {
  using namespace ui::lay;  // NOLINT: layout vocabulary
  helpContextId = kHelpTopic;
  for (int tab = 0; tab < 4; ++tab) {
    TAB_Components.page(tab).setLayout(Column({ui::Layout(Grid(tab)).minWidth(12600).grow()}));
  }
  setLayout(Column({
      LBL_BuildInfo,
      ui::Layout(TAB_Components).grow(),
      Row({BTN_CopyGrid, Stretch()}),
      Buttons({BTN_Back, BTN_Next, BTN_Cancel, BTN_Help}),
  }));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    // Step 1 has no page of its own: it only fills the grids and decides which tabs are visible,
    // which the loop below depends on. Step 2 then sets the captions.
    SetStep(1);
    SetStep(2);
    for (int tab = 0; tab < 4; ++tab) {
      if (TAB_Components.tabVisible(tab)) {
        TAB_Components.setTab(tab);
        break;
      }
    }
  };
  QueryUnload = [this](int mode, bool& cancel) {
    // An unload started by code is not questioned here, because the Cancel button has already
    // asked before it calls unload().
    if (mode != ui::FromCode && !ConfirmCancel()) cancel = true;
  };
  Unload = [](bool&) {
    Kbase::CloseKbaseProject();
    COMMON::BringMainWindowToFront();
  };
  BTN_Back.Click = [this] {
    // Going back from step 4 enters step 3 again, so the question about evaluating and the whole
    // read are repeated. Going back to step 2 only changes the captions.
    if (currentStep_ >= 3) SetStep(static_cast<std::int16_t>(currentStep_ - 1));
  };
  BTN_Next.Click = [this] {
    if (currentStep_ == 4) unload();
    else if (currentStep_ >= 2) SetStep(static_cast<std::int16_t>(currentStep_ + 1));
  };
  BTN_Cancel.Click = [this] {
    if (ConfirmCancel()) unload();
  };
  BTN_CopyGrid.Click = [this] {
    const int tab = TAB_Components.tab();
    if (tab >= 0 && tab < 4) Junction::CopyGridToClipboard(Grid(tab), false, true);
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
}

void KbaseReadForm::ShowKbaseRead(ui::Backend& backend, ui::Form* owner) {
  KbaseReadForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

ui::FlexGrid& KbaseReadForm::Grid(int tab) {
  switch (tab) {
    case 1: return GRD_Pumps;
    case 2: return GRD_HeatExchangers;
    case 3: return GRD_Tanks;
    default: return GRD_Pipes;
  }
}

// At the close page the written file stays; the question says what cancelling leaves behind.
bool KbaseReadForm::ConfirmCancel() {
  // Before the close page nothing has been written, so cancelling needs no question.
  if (currentStep_ != 4) return true;
  return COMMON::ShowMessageBox(
             "If you cancel now, all cost data will be discarded, including the cost database files just written. Are "
             "you sure you want to discard the cost data?",
             kOkCancel + COMMON::kMsgQuestion) == kAnswerOK;
}

void KbaseReadForm::SetStep(std::int16_t step) {
  // Entering a step has side effects such as reading or writing, so asking for the current step
  // again must do nothing.
  if (step == currentStep_) return;
  currentStep_ = step;
  if (step == 1) FillTables();
  if (step == 3) {
    // Cleared first, since the read sets it only if it gets to run; a cancelled question or a
    // failed preparation then counts as a failed read.
    readSucceeded_ = false;
    const int answer = COMMON::ShowMessageBox(
        "Before getting cost data from Aspen Kbase, the project must be \"Evaluated\". If you have not done this "
        "already in Aspen Kbase, it is recommended you allow " +
            GLOBAL::AppTitle + " to Evalute the project right now. Do you want to Evalute the project first?",
        kYesNoCancel + COMMON::kMsgQuestion);
    bool prepared = false;
    if (answer != kAnswerCancel) {
      // The guard's scope ends before the progress window opens, so the hourglass covers only the
      // preparation.
      ui::HourglassGuard wait(backend().services());
      prepared = Kbase::PrepareKbaseResults(answer == kAnswerYes, backend());
    }
    if (prepared) {
      CancelForm progress(backend());
      progress.load();
      progress.setCaption("Reading Kbase Project...");
      progress.PrimeLabel = "Please wait. Reading Kbase project.\r\n\r\n";
      progress.SetLabel(progress.PrimeLabel);
      // The work reports its result through readSucceeded_, so it has to be attached before the
      // window is shown.
      progress.Work = [this](CancelForm& f) { readSucceeded_ = Kbase::ReadKbaseDataIntoTables(tables_, f); };
      progress.ShowInitiateReadKbase();
      progress.unload();
      progress.release();
    }
    // Done after a failed read too, so that the grids also show costs which a cancelled read has
    // cleared.
    ShowCosts();
    if (!readSucceeded_) {
      // Falls back to the read page, so that the next click on Next tries the read again.
      currentStep_ = 2;
      return;
    }
  }
  if (step == 4) {
    ui::HourglassGuard wait(backend().services());
    // The label shows the object being written.
    costFile_ = Kbase::WriteKbaseCostDatabase(tables_, [this](const std::string& writing) {
      LBL_BuildInfo.setCaption(writing);
      // Handles pending events so that the new caption is painted while the writer is still busy.
      backend().doEvents();
    });
  }
  const std::string caption = kCaption;
  if (step == 2) {
    BTN_Next.setCaption("&Next  >>");
    BTN_Back.setEnabled(false);
    LBL_BuildInfo.setCaption("Read Kbase Cost Data into Table");
    setCaption(caption + " - Read Data");
  } else if (step == 3) {
    BTN_Next.setCaption("&Next  >>");
    BTN_Back.setEnabled(true);
    LBL_BuildInfo.setCaption("Create Local Cost Database Files using Kbase Data");
    setCaption(caption + " - Write Costs");
  } else if (step == 4) {
    BTN_Next.setCaption("Close");
    LBL_BuildInfo.setCaption("Close");
    setCaption(caption + " - Close");
  }
}

void KbaseReadForm::FillTables() {
  tables_ = Kbase::FillReadTables();
  const std::string unit = CommonStrings::Parenthesize(COMPDATA::InputPrefs.PreferredUnits[20], false);
  const std::string material = "Kbase Material\r\nCost " + unit, installation = "Kbase Installation\r\nCost " + unit;
  const char* objectHeader[] = {"Pipe", "Pump", "Heat Exchanger", "Tanks and Vessels"};
  for (int tab = 0; tab < 4; ++tab) {
    ui::FlexGrid& g = Grid(tab);
    // Headers and the cells built below must keep the same order: 8 columns for pipes, 6 for the
    // other tabs. The two cost columns stay last, because ShowCosts finds them by counting from
    // the end.
    std::vector<std::string> headers = {"Item", objectHeader[tab]};
    if (tab == 0) headers.insert(headers.end(), {"Range Set", "VUD Material Data"});
    headers.insert(headers.end(), {"Kbase Area", "Kbase Component", material, installation});
    g.clear();
    g.setFixedCols(0);
    g.setRows(1);
    g.setCols(static_cast<int>(headers.size()));
    g.setFixedRows(1);
    g.setRowHeight(0, kHeaderHeight);
    for (int c = 0; c < g.cols(); ++c) {
      g.setTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
      g.setColAlignment(c, c == 0 ? ui::AlignCenterCenter : c >= g.cols() - 2 ? ui::AlignRightCenter : ui::AlignLeftCenter);
      g.setCell(ui::CellProp::Alignment, 0, c, static_cast<std::int32_t>(ui::AlignCenterTop));
    }
    int item = 0;
    for (const Kbase::ReadRow& row : Rows(tables_, tab)) {
      std::vector<std::string> cells = {std::to_string(++item), row.Object};
      if (tab == 0) cells.insert(cells.end(), {row.RangeSet, row.MaterialData});
      cells.insert(cells.end(), {row.Area, row.Component, row.Material, row.Installation});
      std::string tabbed;
      for (std::size_t c = 0; c < cells.size(); ++c) tabbed += (c == 0 ? "" : "\t") + cells[c];
      // The grid splits the text at the tabs, one cell for each column.
      g.addItem(tabbed);
      g.setRowData(g.rows() - 1, static_cast<std::int32_t>(row.Index));
    }
    g.autoSize(0, g.cols() - 1);
    // Has to follow autoSize, which would otherwise replace the widened columns.
    for (int c = 0; c < g.cols(); ++c) g.setColWidth(c, g.colWidth(c) + kExtraWidth);
    // A grid with only its header row has no linked objects, so its tab is hidden.
    TAB_Components.setTabVisible(tab, g.rows() > 1);
  }
}

// The cost columns from the tables as the read left them.
void KbaseReadForm::ShowCosts() {
  for (int tab = 0; tab < 4; ++tab) {
    ui::FlexGrid& g = Grid(tab);
    const std::vector<Kbase::ReadRow>& rows = Rows(tables_, tab);
    // Grid row 0 is the header, so table row r is shown in grid row r + 1; the second test keeps
    // the writes inside the grid.
    for (std::size_t r = 0; r < rows.size() && static_cast<int>(r) + 1 < g.rows(); ++r) {
      g.setTextMatrix(static_cast<int>(r) + 1, g.cols() - 2, rows[r].Material);
      g.setTextMatrix(static_cast<int>(r) + 1, g.cols() - 1, rows[r].Installation);
    }
    g.redraw = true;
  }
}
