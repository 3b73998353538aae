// Output Control window, Display Parameters tab: the categorized list, the insertion row, the
// description box and the unit commands that act on many entries at once.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/windows/ApplyUnitsForm.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "output/windows/ParamDescriptionBox.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kParamsInsertionBorder = 2;

// Blank text, "None", "(None)" and "NA" count as no unit. Spaces around them are ignored but case
// is not: "none" would pass as a unit.
bool ParamsUnitsSpecified(const std::string& units) {
  const std::string t = CommonStrings::TrimBlanks(units);
  return !t.empty() && t != "None" && t != "(None)" && t != "NA";
}

}  // namespace

void OutputPreferenceForm::WireParameterExtras() {
  TAB_OutputTypeParameters.page(0).setLayout(ui::lay::Column({ui::Layout(LST_OutputTypeParameters).grow()}));
  TAB_OutputTypeParameters.page(1).setLayout(ui::lay::Column({ui::Layout(TVW_OutputTypeParameters).grow()}));
  PIC_OutParamDescription.canvas.autoRedraw = true;
  PIC_OutParamDescription.move(0, 0, 9000, 900);
  PIC_OutParamDescription.setVisible(false);
  LST_OutputTypeParameters.Click = [this] { OnAvailableClick(); };
  // Single and double click share OnTreeNode; the flag decides whether the parameter is also added
  // to the output.
  TVW_OutputTypeParameters.NodeClick = [this](ui::TreeView::Node& node) { OnTreeNode(node, false); };
  TVW_OutputTypeParameters.DblClick = [this] {
    // A double click can arrive with no node selected, so the pointer is tested first.
    if (ui::TreeView::Node* node = TVW_OutputTypeParameters.selected()) OnTreeNode(*node, true);
  };
  BTN_MakeSameUnits.Click = [this] { OnMakeSameUnits(); };
  BTN_UsePreferred.Click = [this] { OnUsePreferred(); };
  CHK_ShowDescriptions.Click = [this] { ArrangeDescription(); };
}

void OutputPreferenceForm::ArrangeDescription() {
  const bool shown = CHK_ShowDescriptions.value() == 1;
  PIC_OutParamDescription.setVisible(shown);
  if (shown) {
    const ui::FlexGrid& g = GRD_OutputTypeParamsShown;
    // The grid's row data is the parameter id. With the header or nothing current, id 0 is passed,
    // which leaves the box blank.
    ShowParamDescription(g.row() >= 1 ? ui::ToInt(g.rowData(g.row())) : 0);
  }
}

// Draws or erases the border around insertRow_. Erasing also forgets the row by setting it to 0,
// and this happens even when the row no longer exists in the grid.
void OutputPreferenceForm::MarkInsertionRow(bool keep) {
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  if (insertRow_ >= 1 && insertRow_ < g.rows())
    g.setCell(ui::CellProp::Border, insertRow_, 0, insertRow_, g.cols() - 1, keep ? kParamsInsertionBorder : 0);
  if (!keep) insertRow_ = 0;
}

// Shows the clicked parameter's description and turns the current row of the chosen list into the
// insertion row. With row 4 current, insertRow_ becomes 4 and the grid's row 0; a second click
// then finds no current row and leaves the mark at 4.
void OutputPreferenceForm::OnAvailableClick() {
  // Cleared first, so a click that deselects an entry leaves no outdated description behind.
  ShowParamDescription(0);
  const int at = LST_OutputTypeParameters.listIndex();
  if (at < 0 || !LST_OutputTypeParameters.selected(at)) return;
  ShowParamDescription(LST_OutputTypeParameters.itemData(at));
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  if (g.row() >= 1) {
    // The old border must go before insertRow_ changes, because MarkInsertionRow knows only the
    // row stored there.
    MarkInsertionRow(false);
    insertRow_ = g.row();
    MarkInsertionRow(true);
    g.setRow(0);
  }
}

void OutputPreferenceForm::OnTreeNode(ui::TreeView::Node& node, bool add) {
  // A category node selects nothing; a parameter node its items of the available list.
  const std::int32_t id = node.parent == nullptr ? 0 : std::atoi(node.key.c_str() + 1);
  // Entries that do not match are deselected as well, so a category node clears the list and a
  // parameter node replaces the earlier selection.
  for (int i = 0; i < LST_OutputTypeParameters.listCount(); ++i)
    LST_OutputTypeParameters.setSelected(i, id > 0 && LST_OutputTypeParameters.itemData(i) == id);
  if (id > 0) ShowParamDescription(id);
  // Comes last because the selection must be in place before the add button's handler runs.
  if (add && id > 0) BTN_AddOutputParam.Click();
}

// Clears the box, then prints the parameter if it is known for the current output type. An id of 0
// or one not found leaves the box empty, which callers use to blank it.
void OutputPreferenceForm::ShowParamDescription(std::int32_t id) {
  ui::Canvas& c = PIC_OutParamDescription.canvas;
  c.cls();
  const COutputParam* p = id > 0 ? OUTPUT::FindOutputParam(kind_, static_cast<std::int16_t>(id)) : nullptr;
  if (p == nullptr) return;
  ParamDescriptionBox::Print(PIC_OutParamDescription, CommonStrings::RemoveLineBreaks(CommonStrings::TrimBlanks(p->HeaderNoUnits())),
                             p->VRText, p->Description);
}

// Gives the unit of the current row to the parameters of the same unit family, either in this
// output type or in those listed below. Nothing is changed until the user confirms.
void OutputPreferenceForm::OnMakeSameUnits() {
  ui::FlexGrid& g = GRD_OutputTypeParamsShown;
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind_);
  const int row = g.row();
  // Grid rows and list entries are both numbered from 1, so the row doubles as the index; the
  // header row and rows beyond the list are refused.
  if (list == nullptr || row < 1 || row > list->Count()) {
    COMMON::ShowMessageBox("No parameters are selected.", COMMON::kMsgInformation);
    return;
  }
  const COutputParam* p = OUTPUT::FindOutputParam(kind_, list->Params[static_cast<std::size_t>(row)]);
  // Held as a copy, because the list it comes from is rewritten further down.
  const std::string units = list->Units[static_cast<std::size_t>(row)];
  // Entries without a unit family or a real unit have nothing to pass on, so the command ends
  // silently.
  if (p == nullptr || !p->UsesUnits || p->UnitType < 0 || !ParamsUnitsSpecified(units)) return;
  const int family = p->UnitType;

  GeneralOptionsForm box(backend());
  box.load();
  box.setCaption("Change Units");
  box.SetShowCancel(-1);
  box.SetShowRemember(0);
  box.SetShowHelp(0);
  box.LBL_GeneralOptions.setCaption("This will change ALL parameters that use " + Units::GetUnitFamilyName(family) +
                                    " to be '" + units + "'.");
  box.NumOptions = 2;
  box.OPT_GeneralOptions[0].setCaption("Change only the current output type");
  box.OPT_GeneralOptions[1].setCaption("Change all output types");
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(true);
  COMMON::Beep();
  backend().services().setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal, this);
  // The answers are read before the window is unloaded.
  const bool cancelled = box.CancelProp != 0;
  const bool everyTable = box.OptChosen == 1;
  box.unload();
  if (cancelled) return;

  // Applies the unit to one output type. An output type without a list is skipped, as are entries
  // that are unknown, use no units or belong to another family.
  const auto give = [family, &units](std::int32_t kind) {
    OutputControlData::ChosenParams* l = OUTPUT::OutputListOfKind(kind);
    if (l == nullptr) return;
    for (std::int16_t i = 1; i <= l->Count(); ++i) {
      const COutputParam* e = OUTPUT::FindOutputParam(kind, l->Params[static_cast<std::size_t>(i)]);
      if (e != nullptr && e->UsesUnits && e->UnitType == family) l->Units[static_cast<std::size_t>(i)] = units;
    }
  };
  if (everyTable) {
    for (const std::int32_t kind : {2, 1, 21, 23, 22, 26, 24, 25, 31, 32, 33, 35, 34, 36, 27, 38, 12}) give(kind);
  } else {
    give(kind_);
  }
  // Only the visible unit texts are updated, matched by the family kept in the data of column 0.
  // The rows are not rebuilt, so the current row stays where it is.
  for (int r = 1; r < g.rows() && r <= list->Count(); ++r)
    if (ui::ToInt(g.cell(ui::CellProp::Data, r, 0)) == family) g.setTextMatrix(r, 1, list->Units[static_cast<std::size_t>(r)]);
  CHK_DB.setValue(0);
}

// Replaces units by the preferred ones in all tables of the record, but only for the families
// ticked in the dialog. Unlike OnMakeSameUnits, it does not depend on a current row.
void OutputPreferenceForm::OnUsePreferred() {
  ApplyUnitsForm apply(backend());
  apply.load();
  apply.LoadPreferredUnits();
  apply.show(ui::Modal, this);
  const bool cancelled = apply.Cancelled != 0;
  const std::vector<int> chosen = apply.SelectedFamilies();
  apply.unload();
  if (cancelled) return;
  CHK_DB.setValue(0);
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  for (int t = 0; t < OutputControlData::NumTables; ++t) {
    OutputControlData::ChosenParams& table = COMPDATA::OutputControl.Tables[static_cast<std::size_t>(t)];
    const std::vector<COutputParam>& catalogue = COMPDATA::OutputParamsOfTable(t);
    for (std::int16_t i = 1; i <= table.Count(); ++i) {
      const std::int16_t id = table.Params[static_cast<std::size_t>(i)];
      // The id is a direct index into the table's catalogue, so 0 and ids beyond its end are
      // skipped.
      if (id <= 0 || static_cast<std::size_t>(id) >= catalogue.size()) continue;
      const COutputParam& e = catalogue[static_cast<std::size_t>(id)];
      // The family is used as an index into the preferred units below, so its range has to be
      // checked before that.
      if (!e.UsesUnits || e.UnitType < 0 || static_cast<std::size_t>(e.UnitType) >= preferred.size()) continue;
      if (std::find(chosen.begin(), chosen.end(), e.UnitType) == chosen.end()) continue;
      table.Units[static_cast<std::size_t>(i)] = preferred[static_cast<std::size_t>(e.UnitType)];
    }
  }
  // The record was changed behind the lists, so they are refilled from it; loading_ marks the
  // changes made meanwhile as not coming from the user.
  loading_ = true;
  FillTableLists(kind_);
  loading_ = false;
}
