/*
 * Builds or edits a fluid mixture as two parallel records: rows in a grid, holding percentages,
 * and items in a CFluid, holding fractions of one. The handlers that add, remove, clear or rescale
 * components change both and end in Refresh, which recomputes the total from the grid and allows
 * OK only at 100 percent. Loading creates the CFluid, so it has to come before SetupEditMixtures,
 * which fills both records from the node selected in the owner's project tree. OK writes the
 * CFluid's items back to that tree as a parent node with one child per component, then hides the
 * form.
 */
#include "windows/CreateMixtureForm.h"

#include <cmath>
#include <cstdio>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/SystemPropertiesSupport.h"

namespace {

constexpr int kMixtureHelp = 508;

// Narrows to single precision first, so digits that a double sum or division carries beyond that
// do not reach the text.
std::string FractionText(double percent) { return CommonNumbers::NumberToText(static_cast<float>(percent)); }

}  // namespace

CreateMixtureForm::CreateMixtureForm(ui::Backend& backend, SystemPropertiesForm& owner)
    : Form(backend, "CreateMixtureForm", "Create/Edit Mixture"), owner_(owner) {
  keyPreview = true;
  // A hidden scratch box: the numeric check takes a text box, so text from the grid editor or the
  // fraction combo is copied here to be checked.
  TXT_Check.setVisible(false);
  BTN_OK.setEnabled(false);
  LVW_AvailableFluids.columns = {{"Name", 3000}};
  using namespace ui::lay;
  FRM_Available.setLayout(Column({ui::Layout(LVW_AvailableFluids).minWidth(5200).grow(),
                                  Row({BTN_Search, Stretch(), LBL_Fraction, ui::Layout(CMB_Fraction).minWidth(900),
                                       LBL_Percent, BTN_AddtoMixture})}));
  FRM_Mixture.setLayout(Column({Row({LBL_CreateMixtureName, ui::Layout(TXT_NewMixtureName).grow()}), LBL_Composition,
                                ui::Layout(GRD_Data).minWidth(4500).grow(),
                                Row({LBL_TotalFractionHeader, ui::Layout(LBL_TotalFraction).minWidth(900),
                                     LBL_TotalPercent, Stretch()}),
                                Row({BTN_MixRemove, BTN_Clear}), Row({BTN_Remainder, BTN_Ratio})}));
  setLayout(Column({Row({ui::Layout(FRM_Available).grow(), ui::Layout(FRM_Mixture).grow()}).grow(),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  Load = [this] { OnLoad(); };
  Activate = [this] { SetupMixtureName(); };
  TXT_NewMixtureName.Change = [this] {
    // The mixture does not exist until OnLoad has run, hence the test.
    if (mixture_) mixture_->FluidName = TXT_NewMixtureName.text();
  };
  LVW_AvailableFluids.ColumnClick = [this](int column) { LVW_AvailableFluids.sortByColumn(column); };
  LVW_AvailableFluids.DblClick = [this] {
    // A double click obeys the button's state, so it cannot add a component while the button is
    // disabled.
    if (BTN_AddtoMixture.enabled()) OnAdd();
  };
  BTN_AddtoMixture.Click = [this] { OnAdd(); };
  BTN_Search.Click = [this] {
    sysprops::SearchFluidList(*this, LVW_AvailableFluids);
    sysprops::FocusIfUsable(LVW_AvailableFluids);
  };
  BTN_MixRemove.Click = [this] { OnRemove(); };
  BTN_Clear.Click = [this] { OnClear(); };
  BTN_Remainder.Click = [this] { OnRemainder(); };
  BTN_Ratio.Click = [this] { OnRatio(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kMixtureHelp); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(kMixtureHelp);
      key = 0;
    }
  };
  // One click on a component's fraction opens its editor; names and row numbers are not edited.
  GRD_Data.BeforeEdit = [this](int r, int c, bool& cancel) {
    // Only fraction cells of filled rows may be edited. Refusing also forgets any remembered cell,
    // so the next permitted edit starts afresh.
    if (c < 2 || r < 1 || r > ComponentRows()) {
      editRow_ = editCol_ = 0;
      editOpening_ = false;
      cancel = true;
      return;
    }
    // The cell whose editor is opening or open passes; one whose editor closed without an edit
    // (Esc) is taken afresh.
    if (editRow_ != 0 && (editOpening_ || GRD_Data.editing())) return;
    // The cell and the flag are set before editCell, so a BeforeEdit raised from within that call
    // takes the return above instead of calling editCell again.
    editRow_ = r;
    editCol_ = c;
    editOpening_ = true;
    if (GRD_Data.editCell()) {
      editOpening_ = false;
    } else {
      editRow_ = editCol_ = 0;
      editOpening_ = false;
    }
  };
  GRD_Data.ValidateEdit = [this](int r, int c, bool& cancel) {
    // Row r of the grid and item r of the mixture describe the same component, which is why the
    // row number serves as the item index.
    if (c != 2 || r < 1 || r > ComponentRows() || !mixture_) return;
    const std::string text = CommonStrings::TrimBlanks(GRD_Data.editText());
    CCPMixture* item = mixture_->CPMixture(r);
    // Blank or zero is accepted here and stored as 0, because the range check below excludes its
    // lower limit and would reject it.
    if (text.empty() || CommonNumbers::ParseSingleValue(text) == 0.0f) {
      if (item) item->MixtureFraction = 0.0f;
      return;
    }
    TXT_Check.setText(text);
    bool failed = false;
    CommonControls::ValidateNumericEntry(TXT_Check, "Mixture Fraction", 0.0f, CommonControls::kLimitExcluded, 100.0f,
                                         CommonControls::kLimitAllowed, failed);
    if (failed) {
      // A rejected entry is replaced by 100 in the editor, and the stored fraction keeps its
      // earlier value.
      GRD_Data.setEditText("100");
      cancel = true;
      return;
    }
    // The grid shows percent and the item holds a fraction: an entry of 25 is stored as 0.25.
    if (item) item->MixtureFraction = CommonNumbers::ParseSingleValue(text) / 100.0f;
  };
  // A click on the current fraction cell (its editor closed) opens it again.
  GRD_Data.Click = [this] {
    const int r = GRD_Data.row(), c = GRD_Data.col();
    if (GRD_Data.editing() || c != 2 || r < 1 || r > ComponentRows()) return;
    editRow_ = r;
    editCol_ = c;
    editOpening_ = true;
    if (!GRD_Data.editCell()) editRow_ = editCol_ = 0;
    editOpening_ = false;
  };
  GRD_Data.AfterEdit = [this](int, int) {
    editRow_ = editCol_ = 0;
    // The total is read from the grid's cells, not from the editor's text, so it is recomputed
    // after the edit has ended rather than during validation.
    Refresh();
  };
}

CreateMixtureForm::~CreateMixtureForm() = default;

void CreateMixtureForm::OnLoad() {
  // A limit of zero or less falls back to 50. That gives 53 rows, numbered 0 to 52, and lastRow_ =
  // 52; OnAdd refuses that row, so the last one it fills is 51.
  const int n = COMPDATA::GeneralPrefs.MaxDataPointsInTables > 0 ? COMPDATA::GeneralPrefs.MaxDataPointsInTables : 50;
  GRD_Data.setCols(3);
  GRD_Data.setRows(n + 3);
  GRD_Data.setFixedRows(1);
  GRD_Data.setFixedCols(1);
  GRD_Data.editable = ui::EditKeyMouse;
  lastRow_ = n + 2;
  GRD_Data.setRowHeight(0, 450);
  for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setRowHeight(r, 255);
  GRD_Data.setColWidth(0, 600);
  GRD_Data.setColWidth(1, 2500);
  GRD_Data.setColWidth(2, 1100);
  GRD_Data.setTextMatrix(0, 1, "Components in Mixture");
  GRD_Data.setTextMatrix(0, 2, "Mass\nFraction (%)");
  Renumber();
  CMB_Fraction.clear();
  for (int i = 1; i <= 20; ++i) CMB_Fraction.addItem(std::to_string(5 * i));
  CMB_Fraction.setText("100");
  // Created before the default name is set below, so that the name box's Change handler has a
  // mixture to write to.
  mixture_ = std::make_unique<CFluid>();
  mixture_->FluidType = SystemPropertiesForm::kChempakMixture;
  // The list of Chempak components, without the user's own components.
  owner_.FillAvailableFluids(SystemPropertiesForm::kChempakFluid, LVW_AvailableFluids, false);
  // The owner's option changes only the captions here; the percentages are handled the same way
  // for mole and mass.
  const bool mole = owner_.OPT_MixtureFraction[1].value();
  GRD_Data.setTextMatrix(0, 2, std::string(mole ? "Mole" : "Mass") + "\nFraction (%)");
  LBL_Fraction.setCaption(mole ? "Mole &Fraction:" : "Mass &Fraction:");
  // The first free default name.
  for (int i = 1; i < 10000; ++i) {
    const std::string name = "New Mixture " + std::to_string(i);
    // A default name is taken only if both the name and the tree key with the same number are
    // free.
    if (!owner_.FluidAlreadyInProject(name) && !owner_.TVW_ProjectFluids.node(FLUID::BuildFluidListKey(1, i))) {
      TXT_NewMixtureName.setText(name);
      break;
    }
  }
}

void CreateMixtureForm::SetupMixtureName() {
  TXT_NewMixtureName.selectAll();
  // Focus is set only when the box can take it, as the form may be activated while the box is
  // hidden or disabled.
  if (TXT_NewMixtureName.effectivelyVisible() && TXT_NewMixtureName.effectivelyEnabled()) TXT_NewMixtureName.setFocus();
}

void CreateMixtureForm::Renumber() {
  for (int r = 1; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r));
}

// Counts filled rows up to the first blank name. Components must therefore stay contiguous from
// row 1: anything below a gap would be left out of the total and out of reach of editing.
int CreateMixtureForm::ComponentRows() const {
  int r = 1;
  while (r < GRD_Data.rows() && !CommonStrings::TrimBlanks(GRD_Data.textMatrix(r, 1)).empty()) ++r;
  return r - 1;
}

double CreateMixtureForm::TotalFraction() const {
  double total = 0.0;
  for (int r = 1; r <= ComponentRows(); ++r) total += CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(r, 2));
  return total;
}

// Brings the total, the suggested next fraction and the OK button into line with the grid. With 40
// and 25 entered, the total is 65 and the combo offers 35; above 100 it offers 0.
void CreateMixtureForm::Refresh() {
  const double total = TotalFraction();
  LBL_TotalFraction.setCaption(FractionText(total));
  CMB_Fraction.setText(total <= 100.0 ? FractionText(100.0 - total) : "0");
  // The test uses the displayed total with a tolerance of 0.001, so three components at 33.3 give
  // 99.9 and leave OK disabled.
  BTN_OK.setEnabled(std::fabs(CommonNumbers::ParseSingleValue(LBL_TotalFraction.caption()) - 100.0) < 0.001);
}

void CreateMixtureForm::OnAdd() {
  const int selected = LVW_AvailableFluids.selectedIndex();
  // Index 0 means that no fluid is selected; list items count from 1.
  if (selected == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Select a fluid in the list first.", COMMON::kMsgInformation);
    return;
  }
  const ui::ListView::Item& item = LVW_AvailableFluids.item(selected);
  const std::string name = CommonStrings::TrimBlanks(item.text);
  // Duplicates are found by exact comparison of trimmed names, the form in which names are put in
  // the grid.
  for (int r = 1; r < lastRow_; ++r) {
    if (GRD_Data.textMatrix(r, 1) == name) {
      COMMON::Beep();
      COMMON::ShowMessageBox("This fluid has already been added to the project.", COMMON::kMsgInformation);
      return;
    }
  }
  TXT_Check.setText(CMB_Fraction.text());
  bool failed = false;
  CommonControls::ValidateNumericEntry(TXT_Check, "Fraction", 0.0f, CommonControls::kLimitExcluded, 100.0f,
                                       CommonControls::kLimitAllowed, failed);
  if (failed) return;
  // The new component goes directly below the last filled row, which keeps the rows without gaps
  // and matches the item appended to the mixture.
  const int row = ComponentRows() + 1;
  if (row >= lastRow_) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The maximum number of mixtures fluids has been reached. Cannot add any  more fluids.",
                           COMMON::kMsgInformation);
    return;
  }
  const float percent = CommonNumbers::ParseSingleValue(TXT_Check.text());
  GRD_Data.setTextMatrix(row, 1, name);
  GRD_Data.setTextMatrix(row, 2, FractionText(percent));
  mixture_->AddMixtureItem();
  CCPMixture* added = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
  // The component's number is recovered from the list item's key; OnOk later uses it to build the
  // child's tree key.
  added->Fluid_IR = static_cast<std::int16_t>(FLUID::FluidKeyNumber(item.key));
  added->FluidName = name;
  added->MixtureFraction = percent / 100.0f;
  Refresh();
}

void CreateMixtureForm::OnRemove() {
  const int r = GRD_Data.row();
  if (r < 1 || (GRD_Data.textMatrix(r, 1).empty() && GRD_Data.textMatrix(r, 2).empty())) {
    COMMON::Beep();
    return;
  }
  GRD_Data.removeItem(r);
  // A blank row at the end replaces the removed one, so the row count and lastRow_ stay valid. Row
  // numbers are cell text and move with their rows, hence the renumbering.
  GRD_Data.addItem("");
  Renumber();
  // The item with the same index goes too, so that later rows and items still match after moving
  // up by one.
  if (r <= mixture_->CPNumFluidsInMixture()) mixture_->RemoveMixtureItem(r);
  Refresh();
}

void CreateMixtureForm::OnClear() {
  // Any answer other than 1 leaves the mixture untouched.
  if (COMMON::ShowMessageBox("Clear all components in this mixture?", 1 + COMMON::kMsgQuestion) != 1) return;
  for (int r = 1; r < GRD_Data.rows(); ++r) {
    GRD_Data.setTextMatrix(r, 1, "");
    GRD_Data.setTextMatrix(r, 2, "");
  }
  GRD_Data.select(1, 1);
  mixture_->ClearAllMixtures();
  Refresh();
}

// Sets the current row's fraction to whatever the other rows leave of 100. The cursor may be on
// the name or the fraction, but that cell must not be blank; the result goes to the fraction
// column either way.
void CreateMixtureForm::OnRemainder() {
  const int r = GRD_Data.row();
  const int c = GRD_Data.col();
  if (c == 0 || r < 1 || r > ComponentRows() || CommonStrings::TrimBlanks(GRD_Data.textMatrix(r, c)).empty()) {
    COMMON::Beep();
    return;
  }
  const std::string old = GRD_Data.textMatrix(r, 2);
  // The cell is emptied before summing so that its old value does not count. With 20 and 30 in the
  // other rows the result is 50; a remainder of exactly 0 is accepted.
  GRD_Data.setTextMatrix(r, 2, "");
  const double remainder = 100.0 - TotalFraction();
  if (remainder < 0.0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The remainder will be less than zero.", COMMON::kMsgExclamation);
    // The mixture item has not been changed yet, so restoring the cell's text is enough to undo
    // the attempt.
    GRD_Data.setTextMatrix(r, 2, old);
  } else {
    GRD_Data.setTextMatrix(r, 2, FractionText(remainder));
    if (CCPMixture* item = mixture_->CPMixture(r)) item->MixtureFraction = static_cast<float>(remainder / 100.0);
  }
  Refresh();
}

// Rescales the fractions to a sum of 100 while keeping their proportions: 20 and 30 total 50 and
// become 40 and 60. If all are zero, the components share equally, so four get 25 each; with no
// components nothing changes.
void CreateMixtureForm::OnRatio() {
  const int count = ComponentRows();
  // Taken once before the loop, since the loop overwrites the cells that the sum is made from.
  const double total = TotalFraction();
  if (total > 0.0) {
    for (int r = 1; r <= count; ++r) {
      const double share = 100.0 * CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(r, 2)) / total;
      GRD_Data.setTextMatrix(r, 2, FractionText(share));
      if (CCPMixture* item = mixture_->CPMixture(r)) item->MixtureFraction = static_cast<float>(share / 100.0);
    }
  } else if (count > 0) {
    char text[32];
    // The equal share is rounded to 15 significant digits by way of text, so for three components
    // 1/3 becomes 0.333333333333333 before scaling.
    std::snprintf(text, sizeof text, "%.15g", 1.0 / count);
    const double share = 100.0 * std::strtod(text, nullptr);
    for (int r = 1; r <= count; ++r) {
      GRD_Data.setTextMatrix(r, 2, FractionText(share));
      if (CCPMixture* item = mixture_->CPMixture(r)) item->MixtureFraction = static_cast<float>(share / 100.0);
    }
  }
  Refresh();
}

// Expects OnLoad to have run and the mixture's own node to be selected in the owner's tree,
// because that node's children become the components.
void CreateMixtureForm::SetupEditMixtures() {
  for (int r = 1; r < GRD_Data.rows(); ++r) {
    GRD_Data.setTextMatrix(r, 1, "");
    GRD_Data.setTextMatrix(r, 2, "");
  }
  GRD_Data.select(1, 1);
  mixture_->ClearAllMixtures();
  mixture_->CPFluid_IR = 0;
  mixture_->CPMixtureNumber = 1;
  const ui::TreeView::Node* node = owner_.TVW_ProjectFluids.selected();
  if (node == nullptr) return;
  int row = 1;
  for (const ui::TreeView::Node* child : node->children) {
    mixture_->AddMixtureItem();
    CCPMixture* item = mixture_->CPMixture(mixture_->CPNumFluidsInMixture());
    // The child's text ends in its percentage in parentheses, as OnOk writes it, and that part is
    // removed to get the bare name.
    item->FluidName = CommonStrings::RemoveTrailingParenthesis(child->text);
    item->Fluid_IR = static_cast<std::int16_t>(FLUID::FluidKeyNumber(child->key));
    // The fraction comes from the tag rather than from the formatted text: a tag of 0.25 is stored
    // as is and shown as 25.
    item->MixtureFraction = CommonNumbers::ParseSingleValue(child->tag, true);
    GRD_Data.setTextMatrix(row, 1, item->FluidName);
    GRD_Data.setTextMatrix(row, 2, FractionText(100.0 * item->MixtureFraction));
    ++row;
  }
  Refresh();
}

void CreateMixtureForm::OnOk() {
  const std::string name = CommonStrings::TrimBlanks(TXT_NewMixtureName.text());
  // While editing, the mixture's name may already be in the project as its own, so the check
  // applies to new mixtures only.
  if (!EditMode && owner_.FluidAlreadyInProject(name)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The mixture name " + name + " is already used in this project." +
                               " Please rename this mixture.",
                           COMMON::kMsgInformation);
    TXT_NewMixtureName.selectAll();
    TXT_NewMixtureName.setFocus();
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  // The old entry is removed before the search for a free number, so a number released by the
  // removal can be used again.
  if (EditMode) owner_.RemoveFluid();
  ui::TreeView& tree = owner_.TVW_ProjectFluids;
  int number = 1;
  while (tree.node(FLUID::BuildFluidListKey(1, number)) != nullptr) ++number;
  const std::string parentKey = FLUID::BuildFluidListKey(1, number);
  ui::TreeView::Node* parent = tree.add("", ui::NodeRelation::Last, parentKey, name + " (mixture)");
  if (parent == nullptr) return;
  for (int i = 1; i <= mixture_->CPNumFluidsInMixture(); ++i) {
    const CCPMixture* item = mixture_->CPMixture(i);
    // The child key joins the mixture's number and the component's number, so one component can
    // appear in several mixtures without its keys clashing.
    ui::TreeView::Node* child =
        tree.add(parentKey, ui::NodeRelation::Child, FLUID::BuildFluidListKey(2, number) + std::to_string(item->Fluid_IR),
                 item->FluidName + " (" + FractionText(100.0 * item->MixtureFraction) + "%)");
    if (child == nullptr) continue;
    // The tag keeps the fraction itself, from which SetupEditMixtures reloads the component.
    child->tag = CommonStrings::VariantToText(item->MixtureFraction);
    owner_.AddNewAlias(item->FluidName);
  }
  tree.setExpanded(*parent, true);
  tree.select(parent);
  // Cleared only once the tree has been filled; the Cancel button sets it before hiding, so the
  // flag tells the two ways out apart.
  Cancelled = false;
  hide();
}
