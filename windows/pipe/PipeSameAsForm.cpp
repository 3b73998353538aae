/*
 * Runs the modal grid from which checked values are copied into slot 0 of the pipe or junction
 * list. A show method sets mode_ (1 pipe, 2 junction, 3 parent pipe, 4 parent junction, 5
 * annotation), fills the grid from the source and then calls Prepare, since the grid rules depend
 * on both the mode and the filled rows. OnOk reads mode_ again to find the same source and target,
 * so the mode must stay unchanged while the window is open. Closing hides the form instead of
 * unloading it, which leaves Cancelled and the grid readable for the caller.
 */
#include "windows/pipe/PipeSameAsForm.h"

#include <cstddef>
#include <memory>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "model/CAnnotation.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "windows/pipe/PipeEditGrid.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

// Gives null for an index outside the list as well as for an empty slot, so callers need one test.
// Slot 0 is accepted because it holds the object being edited; callers that want a source reject
// it themselves.
CPipe* PipeAt(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

CJctCommon* JctAt(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

}  // namespace

PipeSameAsForm::PipeSameAsForm(ui::Backend& backend) : Form(backend, "PipeSameAsForm", "Copy Data From Pipe") {
  using namespace ui::lay;
  OPT_ShowSameAsParams[0].toolTip = "Show All Parameters";
  OPT_ShowSameAsParams[1].toolTip = "Show Parameters Selected by User";
  OPT_ShowSameAsParams[2].toolTip = "Collapse All Categories";
  setLayout(Column({Row({BTN_Select[0], BTN_Select[1], BTN_Select[2], Stretch(), OPT_ShowSameAsParams[0],
                         OPT_ShowSameAsParams[1], OPT_ShowSameAsParams[2]}),
                    ui::Layout(GRD_SpecificPipeChanges).minWidth(7800).grow(), Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  // Buttons 0, 1 and 2 (All, None, Invert) become the codes -1, 0 and 1.
  BTN_Select.Click = [this](int i) { CommonControls::SetGridCheckCells(i == 0 ? -1 : i == 1 ? 0 : 1, GRD_SpecificPipeChanges); };
  OPT_ShowSameAsParams.Click = [this](int i) { PipeEditGrid::ShowRows(GRD_SpecificPipeChanges, i); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(533); };
  // Closing the visible window by other means than code counts as Cancel. The unload is stopped
  // because the caller still reads the form after the modal show returns; an unload from code
  // passes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromCode && visible()) {
      OnCancel();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

PipeSameAsForm::~PipeSameAsForm() = default;

void PipeSameAsForm::AttachGridRules() {
  ui::FlexGrid& g = GRD_SpecificPipeChanges;
  // Modes 1, 3 and 5 take the pipe rules, so mode_ must be set before this runs.
  if (mode_ != 2 && mode_ != 4) {
    // The edited pipe is looked up at each call of the lambda, so no pointer to slot 0 is kept
    // that could go stale.
    PipeEditGrid::Attach(g, [] { return static_cast<const CPipe*>(PipeAt(0)); });
    return;
  }
  // Junction modes: the junction's action lists, restricted by the copy being edited (slot 0).
  g.editable = ui::EditKeyMouse;
  // The three handlers below share this state, and it has to outlive this method, hence the shared
  // pointer captured by value.
  auto pending = std::make_shared<PipeEditGrid::PendingEdit>();
  g.BeforeEdit = [&g, pending](int row, int col, bool& cancel) {
    g.comboList.clear();
    if (col == 1) {
      *pending = {};
      // A row whose data is 0 has nothing to tick, so the edit is refused.
      if (ui::ToInt(g.rowData(row)) == 0) cancel = true;
      return;
    }
    // The data of column 2 holds the kind of action the row offers; 0 means it offers none, and
    // the cell stays closed.
    const int kind = ui::ToInt(g.cell(ui::CellProp::Data, row, 2));
    if (col != 2 || ui::ToInt(g.rowData(row)) == 0 || kind == 0) {
      cancel = true;
      return;
    }
    const CJctCommon* edited = JctAt(0);
    // The restriction is asked of the junction that receives the data, not of the source. With
    // slot 0 empty the unrestricted list is used.
    g.comboList = CommonStrings::GetEditActionComboList(kind, edited && edited->IsEditActionRestricted(kind, g, row) ? 1 : 0);
    cancel = g.comboList.empty();
    if (!cancel) PipeEditGrid::OpenAtOnce(g, *pending, row, col);
  };
  PipeEditGrid::OpenCurrentOnClick(g);
  PipeEditGrid::ToggleSectionOnDoubleClick(g);
  // The chosen text can be longer or shorter than the old one, so the columns are fitted again
  // after the list closes. Column 1 gets 50 extra units of width.
  g.ComboCloseUp = [&g, pending](int, int col, bool&) {
    *pending = {};
    if (col != 1) CommonControls::RefreshGridComboArrows(g);
    g.autoSize(1);
    if (g.cols() > 1) g.setColWidth(1, g.colWidth(1) + 50);
    if (g.cols() > 3) g.autoSize(3, g.cols() - 1);
  };
  g.AfterEdit = [pending](int, int) { *pending = {}; };
}

// Shifts the window from the owner's corner by one icon size and tests each axis by itself. With
// an owner at left 1000, an icon of 300 and a width of 9000, the screen must be wider than 10300
// for the horizontal move. An axis without room keeps its present position, and when neither fits
// the window is centred in the main window.
void PipeSameAsForm::PlaceBesidePipeWindow(const ui::Form& owner) {
  const auto d = static_cast<ui::Twips>(WORKMOD::GetJctIconSize(0, 1, false));
  const ui::Twips left = owner.left() + d, top = owner.top() + d;
  ui::Services& screen = backend().services();
  const bool wide = screen.screenWidth() > left + width(), high = screen.screenHeight() > top + height();
  if (wide && high) move(left, top);
  else if (wide) move(left, this->top());
  else if (high) move(this->left(), top);
  else CommonControls::CenterFormInMainWindow(*this);
}

// Expects mode_ to be set and the grid to be filled already: the column tests, the fitting and the
// selection all work on the rows and columns present now.
void PipeSameAsForm::Prepare() {
  AttachGridRules();
  if (GRD_SpecificPipeChanges.cols() > 4) {
    GRD_SpecificPipeChanges.setColAlignment(3, 1);
    GRD_SpecificPipeChanges.setColAlignment(4, 1);
  }
  // The junction's rows come without the arrows of their action cells.
  if (mode_ == 2 || mode_ == 4) CommonControls::ShowGridComboArrows(GRD_SpecificPipeChanges);
  PipeEditGrid::FitAllColumns(GRD_SpecificPipeChanges);
  // Row 0 is the heading, so a grid with a single row has nothing to select.
  if (GRD_SpecificPipeChanges.rows() > 1) GRD_SpecificPipeChanges.select(1, 0);
  OPT_ShowSameAsParams[0].setValue(true);
}

bool PipeSameAsForm::PrepareGrid() {
  mode_ = 1;
  const CPipe* source = PipeAt(OtherObjIndex);
  // Index 0 is refused although PipeAt accepts it, because slot 0 is the target and would be
  // copied onto itself.
  if (!source || OtherObjIndex < 1) return false;
  source->FillEditGrid(GRD_SpecificPipeChanges);
  setCaption("Copy Data From Pipe " + source->NumberAndName(false, 1, true));
  Prepare();
  return true;
}

// When there is no source the window is not shown, and Cancelled tells the caller that nothing was
// copied.
void PipeSameAsForm::ShowPipeSameAs(ui::Form& owner) {
  if (!PrepareGrid()) {
    Cancelled = true;
    return;
  }
  PlaceBesidePipeWindow(owner);
  show(ui::Modal, &owner);
}

void PipeSameAsForm::ShowJctSameAs(ui::Form& owner) {
  mode_ = 2;
  CJctCommon* source = JctAt(OtherObjIndex);
  if (!source || OtherObjIndex < 1) {
    Cancelled = true;
    return;
  }
  source->FillEditGrid(GRD_SpecificPipeChanges);
  ShowFilled(owner, "Copy Data From Junction " + source->NumberAndName(false, 1, true));
}

// Mode 5 matches neither copy branch of OnOk, so OK just hides the window and leaves the ticks in
// the grid.
void PipeSameAsForm::PrepareAnnotationGrid(const CAnnotation& tmpl) {
  mode_ = 5;
  tmpl.FillEditGrid(GRD_SpecificPipeChanges);
  setCaption("Select Annotation Properties to Apply");
  Prepare();
  // Annotation properties have no copy actions.
  GRD_SpecificPipeChanges.setColHidden(2, true);
}

void PipeSameAsForm::ShowAnnotationSameAs(ui::Form& owner, const CAnnotation& tmpl) {
  PrepareAnnotationGrid(tmpl);
  CommonControls::CenterFormInMainWindow(*this);
  show(ui::Modal, &owner);
}

void PipeSameAsForm::ShowPipeSameAsParent(ui::Form& owner) {
  mode_ = 3;
  const std::string line = ParentLine(false);
  if (line.empty()) {
    Cancelled = true;
    return;
  }
  // The temporary pipe is a member because OnOk copies from it while the modal show is still
  // running. It is marked temporary before the record line is parsed.
  parentPipe_ = std::make_unique<CPipe>();
  parentPipe_->ThisIsATempObj = true;
  parentPipe_->ParseData(line);
  parentPipe_->FillEditGrid(GRD_SpecificPipeChanges);
  ShowFilled(owner, "Copy Data From Parent");
}

void PipeSameAsForm::ShowJctSameAsParent(ui::Form& owner) {
  mode_ = 4;
  const std::string line = ParentLine(true);
  if (line.empty()) {
    Cancelled = true;
    return;
  }
  parentJct_ = std::make_unique<CJctCommon>();
  parentJct_->ThisIsATempObj = true;
  // The type is set before parsing, so the record is read into a junction already set up for that
  // type.
  parentJct_->InitializeJctType(OtherJctType);
  parentJct_->ParseData(line, false, 0.0f, nullptr);
  parentJct_->FillEditGrid(GRD_SpecificPipeChanges);
  ShowFilled(owner, "Copy Data From Parent");
}

// The line stays empty when no scenario manager exists, and both callers then report Cancelled.
// The tag is required by the calls but not used here.
std::string PipeSameAsForm::ParentLine(bool junction) const {
  std::int16_t tag = 0;
  std::string line;
  if (const CScenarioManager* manager = COMPDATA::ScenarioManager.get()) {
    if (junction) manager->GetParentJctInfo(OtherObjIndex, tag, line);
    else manager->GetParentPipeInfo(OtherObjIndex, tag, line);
  }
  return line;
}

void PipeSameAsForm::ShowFilled(ui::Form& owner, const std::string& caption) {
  setCaption(caption);
  Prepare();
  // Mode 3 is placed like the plain pipe copy; the junction modes 2 and 4 are centred on their
  // owner.
  if (mode_ == 3) PlaceBesidePipeWindow(owner);
  else CommonControls::CenterFormOnParent(owner, *this);
  show(ui::Modal, &owner);
}

void PipeSameAsForm::ReleaseParents() {
  parentPipe_.reset();
  parentJct_.reset();
}

void PipeSameAsForm::OnCancel() {
  ReleaseParents();
  Cancelled = true;
  hide();
}

// Finds target and source again from mode_, copies if both exist, and closes the window in every
// case.
void PipeSameAsForm::OnOk() {
  const auto trace = [](const std::string& text) {
    // The text is written to the log only at debug level 10.
    if (GLOBAL::DebugLevel == 10) CommonFiles::WriteDebugLog("PipeSameAsForm: " + text);
  };
  trace("Entering Button OK");
  trace("Form usage = " + std::to_string(mode_));
  if (mode_ == 1) trace("Starting to copy pipe data, index = " + std::to_string(OtherObjIndex));
  else if (mode_ == 3) trace("Starting to copy parent pipe data");
  else if (mode_ == 2) trace("Starting to copy junction data, index = " + std::to_string(OtherObjIndex));
  else if (mode_ == 4) trace("Starting to copy parent junction data");
  if (mode_ == 1 || mode_ == 3) {
    CPipe* target = PipeAt(0);
    const CPipe* source = mode_ == 1 ? PipeAt(OtherObjIndex) : parentPipe_.get();
    // A true result means that the material data was not found, which calls for the message.
    if (target && source && target->CopyDataFromGrid(*source, GRD_SpecificPipeChanges)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Could not find pipe material data entry for " + target->GetErrorString() + "." +
                                 " The material size and diameter data for this pipe was not changed.",
                             COMMON::kMsgExclamation);
    }
  } else if (mode_ == 2 || mode_ == 4) {
    CJctCommon* target = JctAt(0);
    const CJctCommon* source = mode_ == 2 ? JctAt(OtherObjIndex) : parentJct_.get();
    if (target && source) target->CopyDataFromGrid(*source, GRD_SpecificPipeChanges);
  }
  // Must come after the copy, since source may point into one of these objects.
  ReleaseParents();
  trace("Hiding form");
  hide();
  trace("Leaving Button OK");
}
