/*
 * Lets the user put together the fittings, valves, flanges and area changes of one pipe and totals
 * their K factors. SetInitialInfo fills one grid per category from the library and reads
 * LossDataString; BuildLossDataString turns the form's contents back into that text. Quantities
 * live in the grid cells and area changes in the lines of LST_PipeLosses, while totals_ and
 * usedRows_ hold sums and counts derived from them. Each change must therefore renew these before
 * UpdateTotal or RefreshSummary runs. The summary list is rebuilt from the grids whenever its page
 * comes to the front.
 */
#include "model/pipes/windows/AddLossPipeForm.h"

#include <cmath>
#include <map>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "model/pipes/windows/FittingPictures.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kPipeLossHelpTopic = 501;

// Describes how one category appears: its page in TAB_Losses, the name of its source check boxes,
// the sources offered and the caption of its total.
struct PipeLossTabInfo {
  int tab;
  const char* checkName;
  std::vector<int> sources;
  const char* totalCaption;
};

// The category must be 1 to 7, as it indexes the table directly. Category and page differ from 5
// on: category 5 is on page 6, because page 0 is the summary and page 5 the area changes.
const PipeLossTabInfo& PipeLossTab(int category) {
  static const PipeLossTabInfo infos[] = {
      {1, "CHK_Bend", {0, 1}, "Total K for Bends:"},
      {2, "CHK_Valve", {0, 1, 2, 3}, "Total K for Valves:"},
      {3, "CHK_CheckValve", {0, 1, 2, 3}, "Total K for Check Valves:"},
      {4, "CHK_Orifice", {0, 1, 2, 3}, "Total K for Orifices:"},
      {6, "CHK_Entrance", {0, 1}, "Total K for Entrances/Exits:"},
      {7, "CHK_Other", {0, 2, 3}, "Total K for Other Components:"},
      {8, "CHK_Flange", {0, 4}, ""},
  };
  return infos[category - 1];
}

// The source must be 0 to 4. The ampersand marks the access key of the check box.
const char* PipeLossSourceCaption(int source) {
  static const char* const captions[] = {"&User", "C&rane", "&Idelchik", "&Miller", "Othe&r"};
  return captions[source];
}

std::string PipeLossK(float k) { return CommonNumbers::FormatPattern(k, "###0.00"); }

// The buffer holds any finite float: the largest has 39 digits before the point, so sign, point
// and two decimals still fit well within 64.
std::string PipeLossFixed(float k) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(k));
  return buffer;
}

// Returns null without a library; callers treat that like a row without an item.
const CAddLoss* PipeLossItem(std::int32_t listIndex) {
  return COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(listIndex) : nullptr;
}

// The list index of an item row ("i12" -> 12); 0 for other rows.
std::int32_t PipeLossRowItem(const ui::FlexGrid& grid, int row) {
  const std::string data = ui::ToText(grid.rowData(row));
  // At most nine digits may follow the "i", so the number stays at or below 999999999 and cannot
  // overflow 32 bits.
  if (data.size() < 2 || data[0] != 'i' || data.size() > 10) return 0;
  std::int32_t n = 0;
  for (std::size_t i = 1; i < data.size(); ++i) {
    // One character that is not a digit makes the whole text count as no item row, not as a
    // shorter number.
    if (data[i] < '0' || data[i] > '9') return 0;
    n = n * 10 + (data[i] - '0');
  }
  return n;
}

// The text after the last tab of a list entry.
std::string PipeLossAfterLastTab(const std::string& entry) {
  const std::size_t at = entry.rfind('\t');
  return at == std::string::npos ? std::string() : entry.substr(at + 1);
}

// Indexed by area change kind 1 to 4; the empty entry 0 lets the kind be used as it is. The texts
// become the start of the lines in LST_PipeLosses.
const char* const kAreaChangeKindTexts[] = {"", "Contraction to Smaller Area, ", "Expansion to Pipe Area, ",
                                            "Contraction to Pipe Area, ", "Expansion to Larger Area, "};

}  // namespace

// Owns the controls of one category page. Members are destroyed in reverse order of declaration,
// so each frame has to stand before the controls created inside it.
struct AddLossPipeForm::CategoryTab {
  int category = 0;
  std::unique_ptr<ui::Frame> frame;
  std::unique_ptr<ui::FlexGrid> grid;
  std::unique_ptr<ui::Frame> sourceFrame;
  // Keyed by source number. The map's order is the order of the check boxes on the page.
  std::map<int, std::unique_ptr<ui::CheckBox>> sources;
  std::unique_ptr<ui::Frame> viewFrame;
  std::unique_ptr<ui::OptionButton> used, all, collapse;
  // The type picker exists only for categories 2 and 6 and is null elsewhere.
  std::unique_ptr<ui::Label> typesLabel;
  std::unique_ptr<ui::ComboBox> types;
  // The total and the item information below are null for category 7, so code that serves all
  // categories has to test them or leave out 7.
  std::unique_ptr<ui::Label> totalCaption, total;
  std::unique_ptr<ui::Frame> infoFrame;
  std::unique_ptr<ui::Label> itemLossCaption, itemLoss, lossK;
  std::unique_ptr<ui::Image> picture;
};

AddLossPipeForm::AddLossPipeForm(ui::Backend& backend) : Form(backend, "AddLossPipeForm", "Pipe Fittings & Losses") {
  keyPreview = true;
  helpContextId = kPipeLossHelpTopic;
  // Tabs are appended in category order, so category c is at tabs_[c - 1]; the accessors rely on
  // this.
  for (int c = 1; c <= 7; ++c) {
    const PipeLossTabInfo& info = PipeLossTab(c);
    auto tab = std::make_unique<CategoryTab>();
    tab->category = c;
    // The control index is the page number, not the category, so findControl can fetch the frame
    // of a page by its tab number.
    tab->frame = std::make_unique<ui::Frame>(TAB_Losses.page(info.tab), "FRM_TabFolder", "", info.tab);
    tab->frame->border = false;
    ui::Frame& frame = *tab->frame;
    tab->grid = std::make_unique<ui::FlexGrid>(frame, "GRD_AddLoss", c);
    tab->grid->editable = ui::EditKeyMouse;
    if (c == 2 || c == 6) {
      tab->typesLabel = std::make_unique<ui::Label>(frame, "LBL_Types", c == 2 ? "Valve Ty&pes:" : "Ty&pes:", c);
      tab->types = std::make_unique<ui::ComboBox>(frame, c == 2 ? "CMB_ValveTypes" : "CMB_OtherTypes");
      (c == 2 ? CMB_ValveTypes : CMB_OtherTypes) = tab->types.get();
      ui::ComboBox* combo = tab->types.get();
      // The handler copies c and the pointer, since both locals are gone when it runs. The combo
      // itself stays in place when the tab is moved into tabs_.
      combo->Click = [this, c, combo] { OnTypeChosen(c, *combo); };
    }
    tab->sourceFrame = std::make_unique<ui::Frame>(frame, "FRM_Sources", "Sources", c);
    for (int source : info.sources) {
      auto check = std::make_unique<ui::CheckBox>(*tab->sourceFrame, info.checkName, PipeLossSourceCaption(source), source);
      // Set before Click is assigned: ApplySourceFilter looks the tab up in tabs_, where it is
      // placed only at the end of the loop body.
      check->setValue(1);
      check->Click = [this, c] { ApplySourceFilter(c); };
      tab->sources[source] = std::move(check);
    }
    tab->viewFrame = std::make_unique<ui::Frame>(frame, "FRM_View", "View", c);
    tab->used = std::make_unique<ui::OptionButton>(*tab->viewFrame, "OPT_GridCollapseToUsed",
                                                   "Show Parameters Selected by User", c);
    tab->all = std::make_unique<ui::OptionButton>(*tab->viewFrame, "OPT_GridShowAll", "Show All Parameters", c);
    tab->collapse = std::make_unique<ui::OptionButton>(*tab->viewFrame, "OPT_GridCollapseAll", "Collapse All Types", c);
    tab->used->Click = [this, c] { ShowUsedOnly(c); };
    // Opens each heading first and then applies the source check boxes again, so "all" still means
    // all rows of the checked sources.
    tab->all->Click = [this, c] {
      ui::FlexGrid& g = GRD_AddLoss(c);
      for (int r = 1; r < g.rows(); ++r) {
        if (g.isSubtotal(r)) g.setIsCollapsed(r, false);
      }
      ApplySourceFilter(c);
    };
    tab->collapse->Click = [this, c] {
      ui::FlexGrid& g = GRD_AddLoss(c);
      for (int r = 1; r < g.rows(); ++r) {
        if (g.isSubtotal(r)) g.setIsCollapsed(r, true);
      }
    };
    // Flanges only count quantities and have no K, so their page gets neither a total nor item
    // information.
    if (c != 7) {
      tab->totalCaption = std::make_unique<ui::Label>(frame, "LBL_TotalKCaption", info.totalCaption, c);
      tab->total = std::make_unique<ui::Label>(frame, "LBL_TotalK", "0.0", c);
      tab->infoFrame = std::make_unique<ui::Frame>(frame, "FRM_ItemInfo", "Selected Item Information:", c);
      tab->itemLossCaption =
          std::make_unique<ui::Label>(*tab->infoFrame, "LBL_ItemLossCaption", "Loss (at current pipe ID):", c);
      tab->itemLoss = std::make_unique<ui::Label>(*tab->infoFrame, "LBL_ItemLoss", "K(flowrate)", c);
      tab->lossK = std::make_unique<ui::Label>(*tab->infoFrame, "LBL_LossK", "N/A", c);
      tab->picture = std::make_unique<ui::Image>(*tab->infoFrame, "IMG_Component", c);
      tab->itemLoss->setVisible(false);
      tab->lossK->setVisible(false);
      tab->picture->picture = FittingPictures::PictureName(c, 1);
      tab->picture->setVisible(false);
      tab->picture->DblClick = [this, c] { OnPictureDblClick(c); };
    }
    ui::FlexGrid* grid = tab->grid.get();
    grid->BeforeEdit = [this, c](int r, int col, bool& cancel) { OnBeforeEdit(c, r, col, cancel); };
    grid->ValidateEdit = [this, c](int r, int col, bool& cancel) { OnValidateEdit(c, r, col, cancel); };
    grid->AfterEdit = [this, c](int r, int col) { OnAfterEdit(c, r, col); };
    tabs_.push_back(std::move(tab));
  }
  // Must follow the loop, as it lays out the controls of each entry in tabs_.
  Arrange();

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    TAB_Losses.setTab(0);
    // Only the frame of the front page is enabled; TAB_Losses.Click moves that state along with
    // the page.
    for (int t = 0; t < TAB_Losses.tabs(); ++t) {
      if (ui::Control* frame = findControl("FRM_TabFolder", t)) frame->setEnabled(t == 0);
    }
    OPT_Shape0.setValue(true);
    // Called directly so that the angle list and the K shown fit the abrupt shape whether or not
    // setting the option raised a click.
    OnShapeChosen();
  };
  // Each showing starts as not cancelled; only OnCancel sets the flag.
  Activate = [this] {
    Cancelled = false;
    this->backend().services().setMousePointer(ui::MousePointer::Default);
  };
  TAB_Losses.Click = [this](int previous) {
    if (ui::Control* frame = findControl("FRM_TabFolder", previous)) frame->setEnabled(false);
    if (ui::Control* frame = findControl("FRM_TabFolder", TAB_Losses.tab())) frame->setEnabled(true);
    // Edits on the other pages do not touch the summary list, so it is rebuilt on the way back to
    // page 0.
    if (TAB_Losses.tab() == 0) RefreshSummary();
  };
  LST_Summary.Click = [this] {
    const int i = LST_Summary.listIndex();
    // Only lines that can be deleted start with a blank: RefreshSummary indents them by four,
    // while headings and separators have no indent.
    BTN_DeleteSummary.setEnabled(i >= 0 && !LST_Summary.list(i).empty() && LST_Summary.list(i)[0] == ' ');
  };
  // A double-clicked line opens the tab of its category: an item its category's, an area
  // change the area-change tab; a flange, a blank line or none the summary.
  LST_Summary.DblClick = [this] {
    const int i = LST_Summary.listIndex();
    std::int32_t category = -1;
    if (i >= 0) {
      const std::int32_t data = LST_Summary.itemData(i);
      // The order of the tests matters, since area change lines are negative too. A value of -2 is
      // the heading of category 2 and opens page 2; -9997 is an area change and opens page 5; a
      // positive value is a library list index.
      if (data < -9000) category = 0;
      else if (data < 0) category = -data;
      else if (const CAddLoss* item = data > 0 ? PipeLossItem(data) : nullptr) category = item->Category;
    }
    static constexpr int kTabOfCategory[] = {5, 1, 2, 3, 4, 6, 7};
    TAB_Losses.setTab(category >= 0 && category <= 6 ? kTabOfCategory[category] : 0);
  };
  BTN_DeleteSummary.Click = [this] { OnDeleteSummary(); };
  BTN_Clear.Click = [this] { OnClear(); };
  BTN_Editor.Click = [this] {
    // The modal show returns once the editor is closed, so a local object lives long enough.
    AddLossEditForm editor(this->backend());
    editor.load();
    editor.show(ui::Modal, this);
    editor.unload();
    editor.release();
  };
  TXT_AdditionalLoss.Change = [this] { UpdateTotal(); };
  for (ui::OptionButton* o : {&OPT_AreaChangeType1, &OPT_AreaChangeType2, &OPT_AreaChangeType3, &OPT_AreaChangeType4}) {
    o->Click = [this] { OnAreaChangeKind(); };
  }
  OPT_Shape0.Click = [this] { OnShapeChosen(); };
  OPT_Shape1.Click = [this] { OnShapeChosen(); };
  CMB_AreaChangeAreaRatio.Click = [this] { UpdateAreaChangeK(); };
  CMB_AreaChangeAngle.Click = [this] { UpdateAreaChangeK(); };
  BTN_AddLoss.Click = [this] { OnAddAreaChange(); };
  LST_PipeLosses.Click = [this] { OnPipeLossSelected(); };
  IMG_AreaChange.picture = FittingPictures::AreaChangePictureName(1);
  IMG_AreaChange.DblClick = [this] { OnPictureDblClick(0); };
  // Raises the quantity by one through the text box, whose Change handler updates the line and the
  // totals. At 99 the new text "100" is turned back into "99".
  LST_PipeLosses.DblClick = [this] {
    const int q = static_cast<int>(CommonNumbers::ParseSingleValue(TXT_EditQuant.text()));
    TXT_EditQuant.setText(std::to_string(q + 1));
  };
  TXT_EditQuant.Change = [this] { OnEditQuantity(); };
  BTN_DeleteLoss.Click = [this] { OnDeleteAreaChange(); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] {
    DIALOG::ShowHelpContext(kPipeLossHelpTopic);
    BTN_OK.setFocus();
  };
  // When the user closes the window, the unload is stopped and handled as Cancel, which only hides
  // the form. An unload from code goes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      // A key set to 0 counts as handled and goes no further.
      key = 0;
    } else if (key == ui::Key::F1) {
      BTN_Help.Click();
      key = 0;
    }
  };
}

// Defined here because CategoryTab is complete only in this source file, and destroying the tabs
// needs the complete type.
AddLossPipeForm::~AddLossPipeForm() = default;

// The category must be 1 to 7; at() throws for others.
ui::FlexGrid& AddLossPipeForm::GRD_AddLoss(int category) { return *tabs_.at(static_cast<std::size_t>(category - 1))->grid; }
// Not for category 7, whose picture pointer is null.
ui::Image& AddLossPipeForm::IMG_Component(int category) { return *tabs_.at(static_cast<std::size_t>(category - 1))->picture; }
// Category 0 is the area change total, which has its own label; 7 has none and must not be asked
// for.
ui::Label& AddLossPipeForm::LBL_TotalK(int category) {
  return category == 0 ? LBL_TotalK0 : *tabs_.at(static_cast<std::size_t>(category - 1))->total;
}
// Throws when the category does not offer that source, as with source 2 for bends.
ui::CheckBox& AddLossPipeForm::SourceCheck(int category, int source) {
  return *tabs_.at(static_cast<std::size_t>(category - 1))->sources.at(source);
}
ui::OptionButton& AddLossPipeForm::OPT_GridCollapseToUsed(int category) {
  return *tabs_.at(static_cast<std::size_t>(category - 1))->used;
}
ui::OptionButton& AddLossPipeForm::OPT_GridShowAll(int category) {
  return *tabs_.at(static_cast<std::size_t>(category - 1))->all;
}
ui::OptionButton& AddLossPipeForm::OPT_GridCollapseAll(int category) {
  return *tabs_.at(static_cast<std::size_t>(category - 1))->collapse;
}

void AddLossPipeForm::Arrange() {
  // List lines are "text, tab, K, tab, quantity"; the two stops place the K and quantity columns.
  LST_Summary.tabStops = {320, 365};
  LST_PipeLosses.tabStops = {260, 305};
  // Both lists head their K and Quantity columns in their own header row, over the columns.
  LST_Summary.columnHeads = {"", LBL_SummaryK.caption(), LBL_SummaryQuantity.caption()};
  LST_PipeLosses.columnHeads = {"", LBL_SummaryK.caption(), LBL_SummaryQuantity.caption()};
  LBL_SummaryK.setVisible(false);
  LBL_SummaryQuantity.setVisible(false);
  FRM_Summary.border = false;
  FRM_AreaChanges.border = false;
  FRM_PipeInfo.setLayout(ui::lay::Grid({
      {LBL_PipeNumberHeader, LBL_PipeNumber, LBL_PipeName},
      {LBL_PipeSpecHeader, ui::Layout(LBL_PipeSpec).span(2)},
      {LBL_PipeDiameterHeader, LBL_PipeDiameter, LBL_Diameter_Feet},
      {LBL_BaseAreaHeader, ui::Layout(LBL_BaseArea).span(2)},
  }));
  FRM_Summary.setLayout(ui::lay::Column({
      FRM_PipeInfo,
      LBL_SummaryHeader,
      ui::Layout(LST_Summary).minWidth(7200).grow(),
      ui::lay::Row({BTN_DeleteSummary, BTN_Clear, BTN_Editor}),
      ui::lay::Row({LBL_AdditionalLoss, ui::Layout(TXT_AdditionalLoss).minWidth(1200), ui::lay::Stretch(),
                    LBL_TotalLossFactorHeader, LBL_TotalLossFactor}),
  }));
  FRM_AreaChangeType.setLayout(
      ui::lay::Column({OPT_AreaChangeType1, OPT_AreaChangeType2, OPT_AreaChangeType3, OPT_AreaChangeType4}));
  FRM_Shape.setLayout(ui::lay::Row({OPT_Shape0, OPT_Shape1}));
  FRM_AreaChanges.setLayout(ui::lay::Column({
      ui::lay::Row({
          FRM_AreaChangeType,
          ui::lay::Column({
              ui::lay::Row({LBL_AreaChangeAreaRatio, ui::Layout(CMB_AreaChangeAreaRatio).minWidth(1100)}),
              FRM_Shape,
              ui::lay::Row({LBL_AreaChangeAngle, ui::Layout(CMB_AreaChangeAngle).minWidth(1100)}),
              LBL_AreaChangeSource,
              ui::lay::Row({LBL_AreaChangeKHeader, LBL_LossK0}),
          }),
          IMG_AreaChange,
      }),
      BTN_AddLoss,
      LBL_PipeLosses,
      ui::Layout(LST_PipeLosses).minWidth(7200).grow(),
      ui::lay::Row({BTN_DeleteLoss, LBL_EditQuant, ui::Layout(TXT_EditQuant).minWidth(900), ui::lay::Stretch(),
                    LBL_AreaTotalKHeader, LBL_TotalK0}),
  }));
  for (auto& tab : tabs_) {
    ui::Layout sources = ui::lay::Column({});
    for (auto& s : tab->sources) sources.items.emplace_back(*s.second);
    tab->sourceFrame->setLayout(sources);
    tab->viewFrame->setLayout(ui::lay::Column({*tab->used, *tab->all, *tab->collapse}));
    ui::Layout side = ui::lay::Column({});
    // The parts that a category lacks are left out of the side column, as a layout cannot be made
    // from a null pointer.
    if (tab->types) {
      side.items.push_back(*tab->typesLabel);
      side.items.push_back(ui::Layout(*tab->types).minWidth(2400));
    }
    side.items.emplace_back(*tab->sourceFrame);
    side.items.emplace_back(*tab->viewFrame);
    if (tab->infoFrame) {
      tab->infoFrame->setLayout(ui::lay::Column({*tab->itemLossCaption, ui::lay::Row({*tab->itemLoss, *tab->lossK}),
                                                 *tab->picture}));
      side.items.emplace_back(*tab->infoFrame);
      side.items.push_back(ui::lay::Row({*tab->totalCaption, *tab->total}));
    }
    side.items.push_back(ui::lay::Stretch());
    tab->frame->setLayout(ui::lay::Row({ui::Layout(*tab->grid).minWidth(5200).grow(), side}));
  }
  setLayout(ui::lay::Column({
      ui::Layout(TAB_Losses).grow(),
      ui::lay::Row({
          ui::lay::Grid({{LBL_Abbreviations, LBL_Abbrev1, LBL_Abbrev1Text},
                         {ui::lay::Skip(), LBL_Abbrev2, LBL_Abbrev2Text},
                         {ui::lay::Skip(), LBL_Abbrev3, LBL_Abbrev3Text}}),
          ui::lay::Stretch(),
          ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
      }),
  }));
}

// Empties quantities and K values but keeps the grid rows. Column 1 holds the quantity; column 2
// holds the K as text and, in its Data, as a number. Both forms must be reset, because
// SetRowQuantity subtracts the Data value from the category total.
void AddLossPipeForm::ClearAllLosses() {
  totals_.fill(0.0f);
  usedRows_.fill(0);
  for (int c = 1; c <= 7; ++c) {
    ui::FlexGrid& g = GRD_AddLoss(c);
    for (int r = 1; r < g.rows(); ++r) {
      g.setTextMatrix(r, 1, "");
      if (c != 7) {
        g.setTextMatrix(r, 2, "");
        g.setCell(ui::CellProp::Data, r, 2, 0.0);
      }
    }
    if (c != 7) LBL_TotalK(c).setCaption("0.0");
  }
  LBL_TotalK0.setCaption("0.0");
  LST_Summary.clear();
  LST_PipeLosses.clear();
  TXT_AdditionalLoss.setText("");
  LBL_TotalLossFactor.setCaption("0.0");
}

// Fills the form for a pipe. The order counts: grids get their rows first, ClearAllLosses then
// resets values and sums, and LoadLossDataString needs the rows to put quantities into. filling_
// keeps the type combos from collapsing grid branches while they are filled.
void AddLossPipeForm::SetInitialInfo() {
  filling_ = true;
  CAddLossMgr* library = COMPDATA::AddLossMgr.get();
  for (int c = 1; c <= 7; ++c) {
    if (library != nullptr) library->AddLossCategory(c)->FillLossGrid(GRD_AddLoss(c));
  }
  ClearAllLosses();
  if (library != nullptr) {
    library->AddLossCategory(2)->FillLossTypeCombo(*CMB_ValveTypes, true);
    library->AddLossCategory(6)->FillLossTypeCombo(*CMB_OtherTypes, true);
  }
  // Switching off first makes the switch on a real change even if the option was already set, so
  // that OnAreaChangeKind fills the ratio list.
  OPT_AreaChangeType1.setValue(false);
  OPT_AreaChangeType1.setValue(true);
  if (!LossDataString.empty()) LoadLossDataString();
  filling_ = false;
  LST_Summary.setListIndex(-1);
  BTN_DeleteSummary.setEnabled(false);
  RefreshSummary();
}

// Reads the entries one after another, with ParseLossString moving position on; a negative ID
// marks the end, and the guard bounds the loop in any case. IDs 1 to 4 are area changes, 800 is
// the additional loss, and the rest are library items found by category and list index.
void AddLossPipeForm::LoadLossDataString() {
  std::int32_t position = 1;
  for (int guard = 0; guard < 100000; ++guard) {
    CAddLossMgr::LossStringItem item;
    CAddLossMgr::ParseLossString(COMPDATA::AddLossMgr.get(), position, LossDataString, item);
    if (item.ID < 0) break;
    if (item.ID >= 1 && item.ID <= 4) {
      const std::int16_t angle = CommonNumbers::ClampToInteger(std::round(item.Angle));
      // An angle above 179 or below 1 is shown as abrupt: 180 gives "Abrupt", 45 gives "Angle=45
      // deg.".
      const std::string shape =
          item.Angle > 179.0f || item.Angle < 1.0f ? "Abrupt" : "Angle=" + std::to_string(angle) + " deg.";
      float k = PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(item.ID), angle, item.AreaRatio);
      // Same conversion as in ChosenAreaChangeK, so a line that is read back shows the K it had
      // when added. A factor of 0.4 at ratio 2 becomes 0.4 / 4 = 0.10.
      if (item.ID >= 3 && item.AreaRatio != 0.0f) k /= item.AreaRatio * item.AreaRatio;
      const int at = LST_PipeLosses.addItem(std::string(kAreaChangeKindTexts[item.ID]) + shape + ", AR=" +
                                            CommonNumbers::FormatPattern(item.AreaRatio, "0.00") + "\t" + PipeLossK(k) +
                                            "\t" + std::to_string(item.Quantity));
      LST_PipeLosses.setItemData(at, item.ID);
    } else if (item.ID == 800) {
      // For ID 800 the loss value travels in the place of the angle.
      TXT_AdditionalLoss.setText(PipeLossK(item.Angle));
    } else if (item.Category >= 1 && item.Category <= 7 && item.LossIndex > 0) {
      ui::FlexGrid& g = GRD_AddLoss(item.Category);
      for (int r = 1; r < g.rows(); ++r) {
        // Row data "i12" matches list index 12.
        if (PipeLossRowItem(g, r) == item.LossIndex) {
          SetRowQuantity(item.Category, r, item.Quantity);
          break;
        }
      }
    }
  }
  // Labels and counts are renewed once here, after all entries are in, since SetRowQuantity
  // changes only the row and totals_.
  for (int c = 1; c <= 7; ++c) {
    UpdateCategoryTotalLabel(c);
    RecountUsedRows(c);
  }
  totals_[0] = AreaChangeTotal();
  LBL_TotalK0.setCaption(CommonNumbers::FormatPattern(totals_[0], "0.0#"));
  UpdateTotal();
}

// Sets an item row's quantity and K, keeping the category total in step.
void AddLossPipeForm::SetRowQuantity(int category, int row, std::int32_t quantity) {
  ui::FlexGrid& g = GRD_AddLoss(category);
  // The row's old share leaves the total before its Data is overwritten. With a total of 5.0 and a
  // row at 2 x 0.6, a new quantity of 3 gives 5.0 - 1.2 + 1.8 = 5.6. Leaving this out would count
  // the row twice.
  if (category != 7) totals_[static_cast<std::size_t>(category)] -= static_cast<float>(ui::ToDouble(g.cell(ui::CellProp::Data, row, 2)));
  // Zero is stored as an empty cell, because an empty quantity is what marks a row as unused
  // everywhere else.
  if (quantity <= 0) {
    g.setTextMatrix(row, 1, "");
    if (category != 7) {
      g.setTextMatrix(row, 2, "");
      g.setCell(ui::CellProp::Data, row, 2, 0.0);
    }
    return;
  }
  g.setTextMatrix(row, 1, std::to_string(quantity));
  if (category == 7) return;
  const CAddLoss* item = PipeLossItem(PipeLossRowItem(g, row));
  if (item == nullptr) return;
  // Such an item has no fixed K to show. Its Data is 0, so it adds nothing now and the next change
  // subtracts nothing.
  if (item->IsDynamicK) {
    g.setTextMatrix(row, 2, COMMON::GetNotApplicableText());
    g.setCell(ui::CellProp::Data, row, 2, 0.0);
    return;
  }
  const float k = item->CalcLossForItem(-1, PipeDiameter, 0.0) * static_cast<float>(quantity);
  g.setTextMatrix(row, 2, PipeLossK(k));
  // The Data keeps the unrounded K; the two decimals of the cell text would make the running total
  // drift.
  g.setCell(ui::CellProp::Data, row, 2, static_cast<double>(k));
  totals_[static_cast<std::size_t>(category)] += k;
}

void AddLossPipeForm::UpdateCategoryTotalLabel(int category) {
  // Area changes (0) use a different number format and are set by their own code; flanges (7) have
  // no label.
  if (category >= 1 && category <= 6) LBL_TotalK(category).setCaption(PipeLossK(totals_[static_cast<std::size_t>(category)]));
}

// RefreshSummary and BuildLossDataString skip a category whose count is 0, so this has to run
// after quantities change and before either of them.
void AddLossPipeForm::RecountUsedRows(int category) {
  const ui::FlexGrid& g = GRD_AddLoss(category);
  std::int32_t used = 0;
  for (int r = 1; r < g.rows(); ++r) {
    if (!g.textMatrix(r, 1).empty()) ++used;
  }
  usedRows_[static_cast<std::size_t>(category)] = used;
}

// The lines themselves are the data: K stands between the first and last tab, the quantity after
// the last. A line ending in "0.45", tab, "3" adds 1.35. As K is read from the displayed text, it
// enters with two decimals.
float AddLossPipeForm::AreaChangeTotal() const {
  double total = 0.0;
  for (int i = 0; i < LST_PipeLosses.listCount(); ++i) {
    const std::string entry = LST_PipeLosses.list(i);
    const std::size_t lastTab = entry.rfind('\t');
    const std::size_t firstTab = entry.find('\t');
    // Lines with fewer than two tabs have no K column and are passed over.
    if (lastTab == std::string::npos || firstTab == lastTab) continue;
    const double k = CommonNumbers::ParseSingleValue(entry.substr(firstTab + 1, lastTab - firstTab - 1), true);
    total += k * CommonNumbers::ParseSingleValue(entry.substr(lastTab + 1));
  }
  return static_cast<float>(std::round(total * 100.0) / 100.0);
}

// Adds area changes, the category totals and the additional loss. Flanges have a place in totals_
// that stays 0. An additional loss that is empty, zero or negative adds nothing.
void AddLossPipeForm::UpdateTotal() {
  float total = 0.0f;
  for (float t : totals_) total += t;
  const float additional = CommonNumbers::ParseSingleValue(TXT_AdditionalLoss.text());
  if (additional > 0.0f) total += additional;
  LBL_TotalLossFactor.setCaption(PipeLossFixed(total));
}

// Does two jobs: it shows the information of the row being entered, and it refuses editing
// everywhere but in the quantity column of item rows. The information is therefore updated even
// when the edit is cancelled.
void AddLossPipeForm::OnBeforeEdit(int category, int row, int col, bool& cancel) {
  CategoryTab& tab = *tabs_.at(static_cast<std::size_t>(category - 1));
  ui::FlexGrid& g = *tab.grid;
  const std::int32_t listIndex = PipeLossRowItem(g, row);
  if (tab.itemLoss) {
    const CAddLoss* item = category != 7 ? PipeLossItem(listIndex) : nullptr;
    tab.itemLoss->setVisible(item != nullptr);
    tab.lossK->setVisible(item != nullptr);
    // Pictures are shown for sources 1 to 3 only, which are Crane, Idelchik and Miller.
    const bool pictured = item != nullptr && item->Source >= 1 && item->Source <= 3;
    if (pictured) {
      const std::string name = FittingPictures::PictureName(category, FittingPictures::PictureNumber(category, item->ID));
      if (!name.empty()) tab.picture->setPicture(name);
    }
    tab.picture->setVisible(pictured && TAB_Losses.tab() != 0);
    if (item != nullptr) {
      const std::int32_t model = item->LossModelType;
      tab.itemLoss->setCaption(model == 1                  ? "K:"
                               : model == -3 || model == -6 ? "K(fT):"
                               : model == -5                ? "K(D,fT):"
                               : model == -4                ? "K(D):"
                                                            : "K(flowrate)");
      // These are the models whose K can be worked out from the pipe diameter alone. Others are
      // captioned "K(flowrate)" and show "N/A".
      const bool known = model == 1 || model == -3 || model == -6 || model == -5 || model == -4;
      tab.lossK->setCaption(known ? PipeLossK(item->CalcLossForItem(-1, PipeDiameter, 0.0)) : "N/A");
    }
  }
  if (listIndex == 0 || col != 1) cancel = true;
}

void AddLossPipeForm::OnValidateEdit(int, int, int, bool& cancel) {
  std::string text;
  // The grid's edit text is validated: empty means none, numbers only, never negative.
  for (auto& tab : tabs_) {
    // The row and column are not used; the grid in editing state is found by search, and only that
    // one is checked.
    if (!tab->grid->editing()) continue;
    text = CommonStrings::TrimBlanks(tab->grid->editText());
    if (text.empty()) {
      // An empty entry is passed on as "0", which OnAfterEdit turns into an empty cell through
      // SetRowQuantity.
      tab->grid->setEditText("0");
      return;
    }
    if (!CommonNumbers::IsNumericRegional(text)) {
      COMMON::ShowMessage(std::string("Only real numbers are allowed for the quantity.") + " Please enter a new quantity.",
                          COMMON::kMsgExclamation);
      cancel = true;
      return;
    }
    if (CommonNumbers::ParseSingleValue(text) < 0.0f) {
      COMMON::ShowMessage(std::string("The quantity cannot be negative.") + " Please enter a new quantity.",
                          COMMON::kMsgExclamation);
      cancel = true;
    }
    return;
  }
}

// Runs after OnValidateEdit has accepted the text. The row is set first, since the label, the used
// count and the overall total are derived from it.
void AddLossPipeForm::OnAfterEdit(int category, int row, int) {
  ui::FlexGrid& g = GRD_AddLoss(category);
  const std::string text = g.textMatrix(row, 1);
  const float entered = text.empty() ? 0.0f : CommonNumbers::ParseSingleValue(text);
  // Quantities are whole numbers: 2.5 becomes 3, and 0.4 becomes 0 and clears the row. The cap is
  // tested before rounding, so a huge entry never reaches lround.
  const std::int32_t quantity = entered >= 32767.0f ? 32767 : static_cast<std::int32_t>(std::lround(entered));
  SetRowQuantity(category, row, quantity);
  UpdateCategoryTotalLabel(category);
  RecountUsedRows(category);
  UpdateTotal();
}

// Works in two passes, because a level 2 heading is hidden when all its children are, which is
// known only after the item rows have been set. Level 1 headings stay visible.
void AddLossPipeForm::ApplySourceFilter(int category) {
  CategoryTab& tab = *tabs_.at(static_cast<std::size_t>(category - 1));
  std::string letters;
  for (auto& s : tab.sources) {
    if (s.second->value() == 1) letters += CAddLossMgr::GetSourceLetterFromNumber(s.first);
  }
  ui::FlexGrid& g = *tab.grid;
  for (int r = 1; r < g.rows(); ++r) {
    if (PipeLossRowItem(g, r) == 0) continue;
    const std::string letter = ui::ToText(g.cell(ui::CellProp::Data, r, 0));
    // The test for an empty letter is needed: find would report an empty text as present at
    // position 0, and the row would stay visible.
    g.setRowHidden(r, letter.empty() || letters.find(letter) == std::string::npos);
  }
  for (int r = 1; r < g.rows(); ++r) {
    if (g.rowOutlineLevel(r) != 2 || !g.isSubtotal(r)) continue;
    bool anyShown = false;
    for (int child : g.outlineChildren(r)) anyShown = anyShown || !g.rowHidden(child);
    g.setRowHidden(r, !anyShown);
    if (!anyShown) g.setIsCollapsed(r, true);
  }
}

// Leaves only rows with a quantity visible, whatever sources are checked. Level 2 headings without
// used items are hidden, while level 1 headings are only collapsed and so remain as places to
// open.
void AddLossPipeForm::ShowUsedOnly(int category) {
  ui::FlexGrid& g = GRD_AddLoss(category);
  for (int r = 1; r < g.rows(); ++r) {
    if (PipeLossRowItem(g, r) != 0) g.setRowHidden(r, g.textMatrix(r, 1).empty());
  }
  for (int r = 1; r < g.rows(); ++r) {
    if (!g.isSubtotal(r)) continue;
    bool anyUsed = false;
    // Children can be headings themselves; only item rows with a quantity count as used.
    for (int child : g.outlineChildren(r)) anyUsed = anyUsed || (PipeLossRowItem(g, child) != 0 && !g.textMatrix(child, 1).empty());
    if (g.rowOutlineLevel(r) == 2) g.setRowHidden(r, !anyUsed);
    g.setIsCollapsed(r, !anyUsed);
  }
}

// Opens the branch of the chosen type and closes the other level 1 branches. Type 5 matches the
// heading with row data "t5". Type 0, or no selection, opens them all without scrolling.
void AddLossPipeForm::OnTypeChosen(int category, ui::ComboBox& combo) {
  if (filling_) return;
  const int i = combo.listIndex();
  const std::int32_t type = i >= 0 ? combo.itemData(i) : 0;
  ui::FlexGrid& g = GRD_AddLoss(category);
  for (int r = 1; r < g.rows(); ++r) {
    if (!g.isSubtotal(r) || g.rowOutlineLevel(r) != 1) continue;
    const bool chosen = type == 0 || ui::ToText(g.rowData(r)) == "t" + std::to_string(type);
    g.setIsCollapsed(r, !chosen);
    if (type != 0 && chosen) g.topRow = r;
  }
}

// Kind 1 also stands for the case where no option is set.
int AddLossPipeForm::ChosenAreaChangeKind() const {
  if (OPT_AreaChangeType2.value()) return 2;
  if (OPT_AreaChangeType3.value()) return 3;
  if (OPT_AreaChangeType4.value()) return 4;
  return 1;
}

// Rebuilds the ratio list for the chosen kind and then renews the K shown. Kinds 1 and 2 take
// ratios below 1, kinds 3 and 4 ratios above 1.
void AddLossPipeForm::OnAreaChangeKind() {
  const int kind = ChosenAreaChangeKind();
  IMG_AreaChange.setPicture(FittingPictures::AreaChangePictureName(kind));
  // Has to be read before the list is cleared.
  const std::string previous = CMB_AreaChangeAreaRatio.text();
  CMB_AreaChangeAreaRatio.clear();
  auto add = [this](int hundredths) {
    // Counting in whole hundredths avoids the error that repeated adding of 0.05 would build up.
    CMB_AreaChangeAreaRatio.addItem(CommonNumbers::FormatPattern(static_cast<float>(hundredths) / 100.0f, "0.00"));
  };
  if (kind <= 2) {
    for (int h = 5; h <= 95; h += 5) add(h);
    CMB_AreaChangeAreaRatio.setListIndex(CMB_AreaChangeAreaRatio.listCount() - 1);
  } else {
    for (int h = 105; h <= 200; h += 5) add(h);
    for (int h = 210; h <= 400; h += 10) add(h);
    for (int h = 425; h <= 1000; h += 25) add(h);
    // Going between kinds 3 and 4 keeps the chosen ratio. Coming from kind 1 or 2, a text such as
    // "0.95" is not in the list, and the first entry, 1.05, is taken.
    const int at = CommonControls::FindComboItem(CMB_AreaChangeAreaRatio, previous);
    CMB_AreaChangeAreaRatio.setListIndex(at >= 0 ? at : 0);
  }
  UpdateAreaChangeK();
}

void AddLossPipeForm::OnPictureDblClick(int category) {
  std::string text;
  if (category == 0) {
    // The area change tab: the reference of the chosen change.
    const int kind = ChosenAreaChangeKind();
    if (OPT_Shape1.value()) {
      text = FittingPictures::ReferenceText(1, "A-26");
    } else {
      // Abrupt changes use one reference for the contractions (1 and 3) and another for the
      // expansions (2 and 4). Source numbers 1 and 2 agree with the captions set in OnShapeChosen.
      text = FittingPictures::ReferenceText(2, kind == 1 || kind == 3 ? "198" : "208");
    }
  } else {
    ui::FlexGrid& g = GRD_AddLoss(category);
    const CAddLoss* item = PipeLossItem(PipeLossRowItem(g, g.row()));
    if (item == nullptr) return;
    text = FittingPictures::ReferenceText(item->Source, item->Reference);
  }
  if (!text.empty()) COMMON::ShowMessage(text, COMMON::kMsgInformation);
}

void AddLossPipeForm::OnShapeChosen() {
  if (OPT_Shape1.value()) {
    LBL_AreaChangeSource.setCaption("Source: Crane");
    CMB_AreaChangeAngle.setEnabled(true);
    CMB_AreaChangeAngle.clear();
    // The angles end at 175, so an added line is never taken for an abrupt one when it is read
    // back.
    for (int a = 5; a <= 175; a += 5) CMB_AreaChangeAngle.addItem(std::to_string(a));
    CMB_AreaChangeAngle.setListIndex(0);
  } else {
    LBL_AreaChangeSource.setCaption("Source: Idelchik");
    CMB_AreaChangeAngle.clear();
    CMB_AreaChangeAngle.setEnabled(false);
  }
  UpdateAreaChangeK();
}

// Computes K from the current choices. An abrupt change is passed on as an angle of 180, the value
// BuildLossDataString also writes for it.
float AddLossPipeForm::ChosenAreaChangeK() const {
  const int kind = ChosenAreaChangeKind();
  const float ratio = CommonNumbers::ParseSingleValue(CMB_AreaChangeAreaRatio.text());
  const std::int16_t angle = OPT_Shape1.value()
                                 ? CommonNumbers::ClampToInteger(std::round(CommonNumbers::ParseSingleValue(CMB_AreaChangeAngle.text())))
                                 : static_cast<std::int16_t>(180);
  float k = PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(kind), angle, ratio);
  // Kinds 3 and 4 are divided by the squared ratio. The zero test guards the division when the
  // ratio text is empty.
  if (kind >= 3 && ratio != 0.0f) k /= ratio * ratio;
  return k;
}

void AddLossPipeForm::UpdateAreaChangeK() { LBL_LossK0.setCaption(PipeLossK(ChosenAreaChangeK())); }

// The new line is the only record of the change: its kind goes into the item data, and angle,
// ratio, K and quantity into the text. BuildLossDataString searches for "Angle=" and "AR=", so
// these marks must stay as they are. Adding the same change twice gives two lines.
void AddLossPipeForm::OnAddAreaChange() {
  const int kind = ChosenAreaChangeKind();
  const std::string shape = OPT_Shape1.value() ? "Angle=" + CMB_AreaChangeAngle.text() + " deg." : "Abrupt";
  const int at = LST_PipeLosses.addItem(std::string(kAreaChangeKindTexts[kind]) + shape + ", AR=" +
                                        CMB_AreaChangeAreaRatio.text() + "\t" + PipeLossK(ChosenAreaChangeK()) + "\t1");
  LST_PipeLosses.setItemData(at, kind);
  LST_PipeLosses.setListIndex(-1);
  // With the selection dropped, this empties and disables the quantity field.
  OnPipeLossSelected();
  totals_[0] = AreaChangeTotal();
  LBL_TotalK0.setCaption(CommonNumbers::FormatPattern(totals_[0], "0.0#"));
  UpdateTotal();
}

void AddLossPipeForm::OnPipeLossSelected() {
  const int i = LST_PipeLosses.listIndex();
  const bool selected = i >= 0;
  BTN_DeleteLoss.setEnabled(selected);
  TXT_EditQuant.setEnabled(selected);
  LBL_EditQuant.setEnabled(selected);
  // Keeps OnEditQuantity from treating the text set here as an entry by the user.
  filling_ = true;
  TXT_EditQuant.setText(selected ? PipeLossAfterLastTab(LST_PipeLosses.list(i)) : std::string());
  filling_ = false;
}

// Brings the typed quantity into the range 1 to 99 and writes it to the end of the selected line.
// An empty field is left alone, so that the user can delete the old number and type a new one.
void AddLossPipeForm::OnEditQuantity() {
  if (filling_) return;
  const int i = LST_PipeLosses.listIndex();
  const std::string text = TXT_EditQuant.text();
  if (text.empty()) return;
  const float value = CommonNumbers::ParseSingleValue(text);
  std::string normal;
  if (value <= 0.0f) normal = i >= 0 ? "1" : "";
  else if (value >= 100.0f) normal = "99";
  else normal = std::to_string(static_cast<int>(std::lround(value)));
  if (normal != text) {
    TXT_EditQuant.setText(normal);  // runs this again with the normalised text
    return;
  }
  if (i < 0) return;
  const std::string entry = LST_PipeLosses.list(i);
  const std::size_t lastTab = entry.rfind('\t');
  if (lastTab == std::string::npos) return;
  // The text up to and including the last tab is kept, so K and description do not change.
  LST_PipeLosses.setList(i, entry.substr(0, lastTab + 1) + normal);
  totals_[0] = AreaChangeTotal();
  LBL_TotalK0.setCaption(CommonNumbers::FormatPattern(totals_[0], "0.0#"));
  UpdateTotal();
}

void AddLossPipeForm::OnDeleteAreaChange() {
  const int i = LST_PipeLosses.listIndex();
  if (i < 0) return;
  LST_PipeLosses.removeItem(i);
  if (LST_PipeLosses.listCount() > 0) {
    // Selects the line that moved up into the gap, or the new last line if the last one was
    // removed.
    LST_PipeLosses.setListIndex(i < LST_PipeLosses.listCount() ? i : LST_PipeLosses.listCount() - 1);
  }
  OnPipeLossSelected();
  totals_[0] = AreaChangeTotal();
  LBL_TotalK0.setCaption(CommonNumbers::FormatPattern(totals_[0], "0.0#"));
  UpdateTotal();
}

// Rebuilds the list from the grids and the area change lines. The item data tells the kinds of
// line apart: a positive list index for an item, 0 for a separator, -1 to -7 for a category
// heading, -9999 for the area change heading and -9998 + i for area change line i.
void AddLossPipeForm::RefreshSummary() {
  LST_Summary.clear();
  bool first = true;
  for (int c = 1; c <= 7; ++c) {
    if (usedRows_[static_cast<std::size_t>(c)] == 0) continue;
    if (!first) LST_Summary.setItemData(LST_Summary.addItem(""), 0);
    first = false;
    std::string heading = CAddLossMgr::GetAddLossCatText(c, 0);
    // The cast to unsigned char is required, since toupper is undefined for negative char values.
    for (char& ch : heading) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    LST_Summary.setItemData(LST_Summary.addItem(heading), -c);
    const ui::FlexGrid& g = GRD_AddLoss(c);
    for (int r = 1; r < g.rows(); ++r) {
      const std::int32_t listIndex = PipeLossRowItem(g, r);
      if (listIndex == 0 || g.textMatrix(r, 1).empty()) continue;
      const CAddLoss* item = PipeLossItem(listIndex);
      // Flanges and items whose K is not fixed show the not-applicable text in the K column.
      const bool na = c == 7 || item == nullptr || item->IsDynamicK;
      const std::string k =
          na ? COMMON::GetNotApplicableText() : PipeLossK(static_cast<float>(ui::ToDouble(g.cell(ui::CellProp::Data, r, 2))));
      const int at = LST_Summary.addItem("    " + (item != nullptr ? item->GetDisplayName(2, true) : std::string()) + "\t" +
                                         k + "\t" + g.textMatrix(r, 1));
      LST_Summary.setItemData(at, listIndex);
    }
  }
  if (totals_[0] > 0.0f) {
    if (!first) LST_Summary.setItemData(LST_Summary.addItem(""), 0);
    std::string heading = CAddLossMgr::GetAddLossCatText(0, 0);
    for (char& ch : heading) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    LST_Summary.setItemData(LST_Summary.addItem(heading), -9999);
    for (int i = 0; i < LST_PipeLosses.listCount(); ++i) {
      LST_Summary.setItemData(LST_Summary.addItem("    " + LST_PipeLosses.list(i)), -9998 + i);
    }
  }
  BTN_DeleteSummary.setEnabled(false);
  UpdateTotal();
}

void AddLossPipeForm::OnDeleteSummary() {
  const int i = LST_Summary.listIndex();
  if (i < 0) return;
  const std::int32_t data = LST_Summary.itemData(i);
  if (data >= -9998 && data < -9998 + LST_PipeLosses.listCount() && data <= -9998 + 10000 && data < 0) {
    LST_PipeLosses.removeItem(data + 9998);
    totals_[0] = AreaChangeTotal();
    LBL_TotalK0.setCaption(CommonNumbers::FormatPattern(totals_[0], "0.0#"));
  } else if (data > 0) {
    const CAddLoss* item = PipeLossItem(data);
    if (item != nullptr && item->Category >= 1 && item->Category <= 7) {
      ui::FlexGrid& g = GRD_AddLoss(item->Category);
      for (int r = 1; r < g.rows(); ++r) {
        if (PipeLossRowItem(g, r) != data) continue;
        // Setting the quantity to 0 is how an item is removed; it also takes the row's K out of
        // the total.
        SetRowQuantity(item->Category, r, 0);
        UpdateCategoryTotalLabel(item->Category);
        RecountUsedRows(item->Category);
        break;
      }
    }
  }
  // A full rebuild is needed, because removing an area change shifts the positions coded in the
  // lines after it.
  RefreshSummary();
}

// Asks only when there is something to lose, and 6 is the Yes answer of the message box.
void AddLossPipeForm::OnClear() {
  bool any = TXT_AdditionalLoss.text() != "" || LST_PipeLosses.listCount() > 0;
  for (int c = 1; c <= 7; ++c) any = any || usedRows_[static_cast<std::size_t>(c)] > 0;
  if (!any) return;
  if (COMMON::ShowMessageBox("Are you sure you want to clear all loss information?", 4 + COMMON::kMsgQuestion) != 6) return;
  ClearAllLosses();
  RefreshSummary();
}

// Writes the entries that LoadLossDataString reads, separated by blanks: "ID:quantity" for library
// items and "kind:quantity:angle:ratio" for area changes. Two of item 120 and one abrupt change of
// kind 2 at ratio 0.50 give "120:2 2:1:180:0.50".
std::string AddLossPipeForm::BuildLossDataString() const {
  std::string text;
  auto add = [&text](const std::string& entry) {
    if (!text.empty()) text += " ";
    text += entry;
  };
  // GRD_AddLoss is not a const method; the grids are only read here.
  auto* self = const_cast<AddLossPipeForm*>(this);
  for (int c = 1; c <= 7; ++c) {
    if (usedRows_[static_cast<std::size_t>(c)] == 0) continue;
    const ui::FlexGrid& g = self->GRD_AddLoss(c);
    for (int r = 1; r < g.rows(); ++r) {
      const CAddLoss* item = PipeLossItem(PipeLossRowItem(g, r));
      const float quantity = CommonNumbers::ParseSingleValue(g.textMatrix(r, 1));
      if (item != nullptr && quantity > 0.0f) add(std::to_string(item->ID) + ":" + g.textMatrix(r, 1));
    }
  }
  for (int i = 0; i < LST_PipeLosses.listCount(); ++i) {
    const std::string entry = LST_PipeLosses.list(i);
    std::string angle = "180";
    const std::size_t a = entry.find("Angle=");
    if (a != std::string::npos) {
      angle.clear();
      // Starts after the six characters of "Angle=" and takes digits up to the blank before
      // "deg.". A line without the mark is abrupt and keeps 180.
      for (std::size_t j = a + 6; j < entry.size() && entry[j] >= '0' && entry[j] <= '9'; ++j) angle += entry[j];
      if (angle.empty()) angle = "180";
    }
    std::string ratio;
    const std::size_t r = entry.find("AR=");
    if (r != std::string::npos) {
      ratio = entry.substr(r + 3, entry.find('\t', r) - (r + 3));
      // The ratio comes from displayed text, so its decimal character is normalised for the stored
      // form.
      ratio = CommonNumbers::NormalizeDecimalPoint(ratio);
    }
    add(std::to_string(LST_PipeLosses.itemData(i)) + ":" + PipeLossAfterLastTab(entry) + ":" + angle + ":" + ratio);
  }
  const std::string additional = CommonStrings::TrimBlanks(TXT_AdditionalLoss.text());
  if (CommonNumbers::IsNumericRegional(additional) && CommonNumbers::ParseSingleValue(additional) > 0.0f) {
    // The value stands in the third place, where LoadLossDataString picks it up as Angle.
    add("800:1:" + CommonNumbers::FileNumberText(CommonNumbers::ParseSingleValue(additional)) + ":-1");
  }
  return text;
}

// Hides the form without unloading it, so its contents can still be read afterwards. The page goes
// back to the summary for the next showing.
void AddLossPipeForm::OnOK() {
  if (TAB_Losses.tab() != 0) RefreshSummary();
  hide();
  TAB_Losses.setTab(0);
  COMMON::BringMainWindowToFront();
}

void AddLossPipeForm::OnCancel() {
  // Set before hide, so that the flag is already right when the code that showed the form goes on.
  // The entries themselves are not undone.
  Cancelled = true;
  hide();
  TAB_Losses.setTab(0);
  COMMON::BringMainWindowToFront();
}
