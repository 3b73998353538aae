/*
 * Puts the transient entries of a junction on two table tabs and two event tabs, and moves them to
 * and from a CJctTransientData. Show fills the controls from the data; Store ends any open cell
 * edit and writes them back. In between, click handlers set by the constructor reshape the page:
 * the start option decides which tabs appear (OnStartTransientClick), and the event parameter
 * decides which entry controls a tab offers (SetupEventControls). Table and event indexes are 0
 * and 1 throughout, and initiation_ remembers the last start option so that a change can be told
 * from a repeat.
 */
#include "windows/junctions/JctTransientPage.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionLists.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/PIPEMod.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

namespace {

// Table headings, the time conversion in Show and the unit written by Store all take their text
// from here, so the times on screen and the unit stored with them agree.
std::string TimeUnit() { return COMPDATA::InputPrefs.PreferredUnits[24]; }

// A code that no item carries leaves the combo as it is, so a selection preset when the list was
// filled survives.
void SelectByData(ui::ComboBox& combo, std::int32_t data) {
  const int at = CommonControls::FindComboIndexByItemData(combo, data);
  if (at >= 0) combo.setListIndex(at);
}

// Store passes the code already in the data as the fallback, so a combo without a selection leaves
// the stored code unchanged instead of overwriting it.
std::int16_t SelectedData(ui::ComboBox& combo, std::int16_t otherwise) {
  return combo.listIndex() >= 0 ? static_cast<std::int16_t>(combo.itemData(combo.listIndex())) : otherwise;
}

}  // namespace

// Both event pages use the same control names, told apart by the index. The first object's caption
// is only a starting text, replaced by SetupEventControls when an event watches pipes or
// junctions; the second stays "Second Pipe:" because only two-pipe events show it.
JctTransientPage::EventPage::EventPage(ui::Container& page, int index)
    : LBL_EventParameter(page, "LBL_EventParameter", "Event Type:", index),
      LBL_Operator(page, "LBL_Operator", "Condition:", index),
      LBL_EventValue(page, "LBL_EventValue", "Value:", index),
      LBL_EventFirstObject(page, "LBL_EventFirstObject", "Junction:", index),
      LBL_EventSecondObject(page, "LBL_EventSecondObject", "Second Pipe:", index),
      CMB_EventParameter(page, "CMB_EventParameter", index),
      CMB_EventOperator(page, "CMB_EventOperator", index),
      TXT_EventValue(page, "TXT_EventValue", index),
      CMB_EventValueUnits(page, "CMB_EventValueUnits", index),
      CMB_EventFirstLocation(page, "CMB_EventFirstLocation", index),
      CMB_EventFirstObject(page, "CMB_EventFirstObject", index),
      CMB_EventSecondLocation(page, "CMB_EventSecondLocation", index),
      CMB_EventSecondObject(page, "CMB_EventSecondObject", index) {}

JctTransientPage::TransientTable::TransientTable(ui::Container& page, int index)
    : CHK_RepeatTransient(page, "CHK_RepeatTransient", "&Repeat Transient", index),
      BTN_ShowGraph(page, "BTN_ShowGraph", "Sho&w Graph...", ui::NoRole, index),
      BTN_EditTransGrid(page, "BTN_EditTransGrid", "E&dit Table      ", ui::NoRole, index),
      PIC_TransientButtonImage(page, "PIC_TransientButtonImage", index),
      GRD_TransientData(page, "GRD_TransientData", index) {
  PIC_TransientButtonImage.picture = "dropdown";
  PIC_TransientButtonImage.move(0, 0, 180, 180);
}

// Members are built in declaration order, so each frame has to be declared before the controls
// placed in it. The event pages and tables are made in the body because they need the tab pages as
// parents. The form is kept by reference and has to outlive this page.
JctTransientPage::JctTransientPage(ui::Form& form, ui::Container& page)
    : FRM_ApplyTransient(page, "FRM_ApplyTransient", "Transient Special Condition"),
      OPT_ApplyTransient(FRM_ApplyTransient, "OPT_ApplyTransient", {"&None", "I&gnore Transient Data"}),
      FRM_Event(page, "FRM_Event", "Initiation of Transient"),
      OPT_StartTransient(FRM_Event, "OPT_StartTransient", {"T&ime", "&Single Event", "Dual Event C&yclic", "Dual Event Se&quential"}),
      TAB_Event(FRM_Event, "TAB_Event", {"  First Event  ", "  Second Event  "}),
      FRM_TransientData(page, "FRM_TransientData", "Transient Data"),
      OPT_AbsoluteTransient(FRM_TransientData, "OPT_AbsoluteTransient", {"Absolute Val&ues", "Relative To Steady-State Val&ue"}),
      TAB_TransientData(FRM_TransientData, "TAB_TransientData", {"  First Transient  ", "  Second Transient  "}),
      ABR_LocalTransient(form, "ABR_LocalTransient"),
      form_(form) {
  // The handlers set in this loop keep references to controls inside the objects held by Events
  // and Transients. Those objects stay at one address for the life of the page; replacing an array
  // element later would leave its handlers pointing at a destroyed control.
  for (int i = 0; i < 2; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    Events[s] = std::make_unique<EventPage>(TAB_Event.page(i), i);
    Transients[s] = std::make_unique<TransientTable>(TAB_TransientData.page(i), i);
    ui::FlexGrid& grid = Transients[s]->GRD_TransientData;
    grid.editable = true;
    // One click on a time or value cell opens its editor; the point numbers are never edited.
    grid.BeforeEdit = [this, &grid, s](int r, int c, bool& cancel) {
      if (c == 0) {
        editCells_[s].Forget();
        cancel = true;
        return;
      }
      editCells_[s].Begin(grid, r, c);
    };
    grid.AfterEdit = [this, s](int, int) { editCells_[s].Forget(); };
    // Blank text is accepted, which lets the user empty a cell. Other text has to be a number in
    // the regional format, or the entry is refused after the message.
    grid.ValidateEdit = [&grid](int, int, bool& cancel) {
      const std::string text = CommonStrings::TrimBlanks(grid.editText());
      if (text.empty() || CommonNumbers::IsNumericRegional(text)) return;
      COMMON::ShowMessageBox("Only real numbers are allowed. Please enter a new value.", COMMON::kMsgExclamation);
      cancel = true;
    };
    EventPage& e = *Events[s];
    // The item data, not the position in the list, is the event code handed to SetupEventControls.
    // Without a selection there is no code to read, so the click is ignored.
    e.CMB_EventParameter.Click = [this, &e, i] {
      if (e.CMB_EventParameter.listIndex() >= 0)
        SetupEventControls(static_cast<std::int16_t>(e.CMB_EventParameter.itemData(e.CMB_EventParameter.listIndex())), i);
    };
    ui::CommandButton& button = Transients[s]->BTN_EditTransGrid;
    button.Click = [this, &button, i] {
      // The menu commands act on the table of the current tab, so this button's own tab is made
      // current before the menu opens. The menu's corner is the button's lower left, converted to
      // screen coordinates.
      TAB_TransientData.setTab(i);
      const ui::Point below = form_.backend().services().clientToScreen(button, {0, button.height()});
      ABR_LocalTransient.popupMenu("Table", below.x, below.y);
    };
    Transients[s]->PIC_TransientButtonImage.Click = [&button] { button.Click(); };
    Transients[s]->BTN_ShowGraph.Click = [this, i] { ShowTransientGraph(i); };
  }
  // The ids 1 to 5 are what ABR_LocalTransient_Click switches on, and the "Table" band lists them
  // again. A new command needs its id in all three places.
  ABR_LocalTransient.addTool(1, "&Paste").description = "Paste clipboard contents into table";
  ABR_LocalTransient.addTool(2, "Clear All Data").description = "Clear all data in table";
  ABR_LocalTransient.addTool(3, "Import From File...");
  ABR_LocalTransient.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
  ABR_LocalTransient.addTool(5, "Add Time Offset...").description = "Adds a constant time to all the points in the table";
  ABR_LocalTransient.addBand("Table", ui::BandType::Popup).tools = {1, 2, 3, 4, 5};
  // The bar itself stays hidden; its tools are reached through the popup band opened by the "Edit
  // Table" button.
  ABR_LocalTransient.setVisible(false);
  ABR_LocalTransient.Click = [this](ui::Tool& tool) { ABR_LocalTransient_Click(tool.id); };
  // The value column's heading depends on this choice, so the tables are headed again, by the
  // owner if it supplied Relayout.
  OPT_AbsoluteTransient.Click = [this](int) {
    if (Relayout) Relayout();
    else SetupGrids();
  };
  OPT_StartTransient.Click = [this](int index) { OnStartTransientClick(index); };
}

JctTransientPage::~JctTransientPage() = default;

// Lays out the inside of every frame and tab page, then returns only the outer row, which the
// owner has to place on its page. The rows with Skip leave the third column empty, because the
// rows below use it for units and watched objects.
ui::Layout JctTransientPage::Arrangement() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_ApplyTransient.setLayout(Column({OPT_ApplyTransient[0], OPT_ApplyTransient[1]}));
  for (int i = 0; i < 2; ++i) {
    EventPage& e = *Events[static_cast<std::size_t>(i)];
    TAB_Event.page(i).setLayout(Grid({{e.LBL_EventParameter, e.CMB_EventParameter, ui::lay::Skip()},
                                      {e.LBL_Operator, e.CMB_EventOperator, ui::lay::Skip()},
                                      {e.LBL_EventValue, e.TXT_EventValue, e.CMB_EventValueUnits},
                                      {e.LBL_EventFirstObject, e.CMB_EventFirstLocation, e.CMB_EventFirstObject},
                                      {e.LBL_EventSecondObject, e.CMB_EventSecondLocation, e.CMB_EventSecondObject}}));
    TransientTable& t = *Transients[static_cast<std::size_t>(i)];
    t.GRD_TransientData.move(0, 0, 3000, 1800);
    TAB_TransientData.page(i).setLayout(
        Column({Row({t.CHK_RepeatTransient, t.BTN_ShowGraph, Stretch(), t.BTN_EditTransGrid, t.PIC_TransientButtonImage}), ui::Layout(t.GRD_TransientData).grow()}));
  }
  FRM_Event.setLayout(Column({OPT_StartTransient[0], OPT_StartTransient[1], OPT_StartTransient[2], OPT_StartTransient[3], TAB_Event}));
  FRM_TransientData.setLayout(Column({Row({OPT_AbsoluteTransient[0], OPT_AbsoluteTransient[1]}), ui::Layout(TAB_TransientData).grow()}));
  return Row({Column({FRM_ApplyTransient, FRM_Event, Stretch()}), ui::Layout(FRM_TransientData).grow()});
}

// Without a ValueHeader callback the header passed on is empty, which leaves the value column's
// title untouched.
void JctTransientPage::SetupGrids() { SetupHeadings(ValueHeader ? ValueHeader(Relative()) : std::string()); }

// Writes text only in the heading row and the point-number column, so it can run again after a
// change between absolute and relative values without touching the entries itself. The headings
// hold a line break, hence the taller row 0.
void JctTransientPage::SetupHeadings(const std::string& header) {
  for (auto& t : Transients) {
    ui::FlexGrid& grid = t->GRD_TransientData;
    grid.setCols(3);
    COMMON::SetGridRowCount(grid, 3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRowHeight(0, 450);
    grid.setTextMatrix(0, 0, "Data\r\nPoint");
    grid.setTextMatrix(0, 1, "Time\r\n(" + TimeUnit() + ")");
    if (!header.empty()) grid.setTextMatrix(0, 2, header);
    for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
    // Point numbers centred, times and values right-aligned under centred headings.
    grid.setColAlignment(0, ui::AlignCenterCenter);
    grid.setColAlignment(1, ui::AlignRightCenter);
    grid.setColAlignment(2, ui::AlignRightCenter);
    grid.setCell(ui::CellProp::Alignment, 0, 0, 0, 2, ui::AlignCenterCenter);
    // The value column is at least as wide as its heading's widest line.
    const ui::Twips least = std::max<ui::Twips>(800, header.empty() ? 0 : grid.widthForText(header));
    // The column is only ever widened. With a heading that needs 950 twips, a column of 800 grows
    // to 950, while one already at 1200 keeps its width.
    if (grid.colWidth(2) < least) grid.setColWidth(2, least);
  }
}

// Fills tables, options and events from the data. It is not a pure read: negative codes for the
// value kind, the start and the special condition are set to 0 in the objects passed in.
void JctTransientPage::Show(CJctTransientData& data, CJctType& type) {
  SetupGrids();
  const std::string timeUnit = TimeUnit();
  for (std::int16_t i = 0; i < 2; ++i) {
    TransientTable& t = *Transients[static_cast<std::size_t>(i)];
    ui::FlexGrid& grid = t.GRD_TransientData;
    // All data rows are blanked first, since the new set may have fewer points than the one shown
    // before and the leftover rows would be stored as its own.
    for (int r = 1; r < grid.rows(); ++r) {
      grid.setTextMatrix(r, 1, "");
      grid.setTextMatrix(r, 2, "");
    }
    if (const CRawDataSet* set = data.TransientData(i)) {
      // Points count from 1, as the data rows do below the heading, so point k goes to row k. The
      // loop also stops at the last row of the grid.
      for (std::int16_t k = 1; k <= set->NumDataPoints() && k < grid.rows(); ++k) {
        float time = set->XValue(k);
        // Times stored in another unit are converted by way of seconds: 90 minutes become 5400
        // seconds and show as 1.5 when hours are preferred. A set without a time unit is taken to
        // be in the preferred unit already.
        if (CommonStrings::IsTextSpecified(set->XUnits) && !ui::EqualNoCase(set->XUnits, timeUnit))
          time = time * Units::TimeToSecondsFactor(set->XUnits) * Units::SecondsToTimeFactor(timeUnit);
        grid.setTextMatrix(k, 1, CommonNumbers::NumberToText(time));
        const float y = set->YValue(k, 1);
        // An absent value shows as an empty cell, not as the number that marks it as absent.
        grid.setTextMatrix(k, 2, COMMON::IsValuePresent(y) ? CommonNumbers::NumberToText(y) : std::string());
      }
    }
    t.CHK_RepeatTransient.setValue(data.RepeatTransient(i) ? 1 : 0);
  }
  if (data.Events().PctDependentValues < 0) data.EditEvents().PctDependentValues = 0;
  if (type.TransientSpecialCondition < 0) type.TransientSpecialCondition = 0;
  if (data.Events().AbsoluteTime < 0) data.EditEvents().AbsoluteTime = 0;
  CommonControls::ClearOptionButtons(OPT_AbsoluteTransient);
  CommonControls::ClearOptionButtons(OPT_ApplyTransient);
  CommonControls::ClearOptionButtons(OPT_StartTransient);
  OPT_AbsoluteTransient[data.Events().PctDependentValues ? 1 : 0].setValue(true);
  // AbsoluteTime holds the index of the start option: 0 time, 1 single event, 2 cyclic, 3
  // sequential. The clamp keeps a larger code from indexing past the last button.
  OPT_StartTransient[std::clamp<int>(data.Events().AbsoluteTime, 0, 3)].setValue(true);
  for (std::int16_t i = 0; i < 2; ++i) {
    EventPage& e = *Events[static_cast<std::size_t>(i)];
    const std::size_t s = static_cast<std::size_t>(i);
    // The reset comes before the test below, so an event the start does not use is left with its
    // parameter list only and nothing from the junction shown before.
    ResetEvent(i);
    // Event i is in use when the start option is greater than i. Option 1 passes for event 0 and
    // stops at event 1; options 2 and 3 pass for both.
    if (data.Events().AbsoluteTime <= i) continue;
    // The parameter has to be chosen before the rest: SetupEventControls refills the condition,
    // location and object lists for it and blanks the value, which would undo selections made
    // earlier.
    if (data.Events().EventParameter[s] >= 0)
      SelectByData(e.CMB_EventParameter, data.Events().EventParameter[s]);
    SelectByData(e.CMB_EventOperator, data.Events().EventOperator[s]);
    SelectByData(e.CMB_EventFirstLocation, data.Events().EventFirstLocation[s]);
    SelectByData(e.CMB_EventFirstObject, data.Events().EventFirstObject[s]);
    SelectByData(e.CMB_EventSecondLocation, data.Events().EventSecondLocation[s]);
    SelectByData(e.CMB_EventSecondObject, data.Events().EventSecondObject[s]);
    // Codes 8 to 10 are the ones KindOf gives no unit family. They compare a valve state, held in
    // the operator combo, so there is no number to show.
    const bool state = data.Events().EventParameter[s] >= 8 && data.Events().EventParameter[s] <= 10;
    if (!state)
      JctForm::ShowWithUnit(e.TXT_EventValue, e.CMB_EventValueUnits, data.Events().EventValue[s],
                            data.Events().EventValueUnits[s]);
  }
}

void JctTransientPage::SetFramesEnabled(bool enabled) {
  // Enabling a frame clears its check boxes: a frame already in the state asked is left alone, so
  // that the tables' "Repeat Transient" choices outlive every new heading of the tables.
  for (ui::Control* frame : std::initializer_list<ui::Control*>{&FRM_ApplyTransient, &FRM_Event, &FRM_TransientData})
    CommonControls::EnableContainerControls(form_, *frame, enabled, true);
}

// Picks the unit stored with the value column: "Percent" for relative tables, otherwise what the
// owner's ValueUnits returns, or "None" without that callback. If no option is chosen, the tables
// count as absolute.
void JctTransientPage::Store(CJctTransientData& data, CJctType& type, bool templateUsage) {
  const bool relative = std::max(0, JctForm::Chosen(OPT_AbsoluteTransient)) == 1;
  Store(data, type, templateUsage, relative ? std::string("Percent") : ValueUnits ? ValueUnits() : std::string("None"));
}

// Writes the page back into the data. The special condition's option buttons are not read here;
// the stored condition is only reset at the end when it has no data to apply to.
void JctTransientPage::Store(CJctTransientData& data, CJctType& type, bool templateUsage, const std::string& units) {
  // Text still in a cell editor is not yet in the grid, so the edit is ended before the grid is
  // read.
  EndEdits();
  data.EditEvents().PctDependentValues =
      static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_AbsoluteTransient)));
  data.EditEvents().AbsoluteTime =
      static_cast<std::int16_t>(std::max(0, JctForm::Chosen(OPT_StartTransient)));
  bool empty = true;
  for (std::int16_t i = 0; i < 2; ++i) {
    TransientTable& t = *Transients[static_cast<std::size_t>(i)];
    // The old points are cleared before the transfer, and the transfer is skipped if there is no
    // data set. The flag `empty` stays true only when neither table yields a point.
    data.ClearAllTransientData(i, false);
    if (CRawDataSet* set = data.TransientData(i)) {
      set->TransferDataFromGrid(t.GRD_TransientData, 1, 1, true);
      set->SetYUnits(1, units);
      set->XUnits = TimeUnit();
      if (set->NumDataPoints() > 0) empty = false;
    }
    data.SetRepeatTransient(i, t.CHK_RepeatTransient.value() == 1 ? 1 : 0);
  }
  for (std::int16_t i = 0; i < 2; ++i) {
    // The same rule as in Show: an event the chosen start does not use keeps its stored settings
    // instead of being blanked.
    if (data.Events().AbsoluteTime <= i) continue;
    EventPage& e = *Events[static_cast<std::size_t>(i)];
    const std::size_t s = static_cast<std::size_t>(i);
    data.EditEvents().EventParameter[s] = SelectedData(e.CMB_EventParameter, data.Events().EventParameter[s]);
    data.EditEvents().EventOperator[s] = SelectedData(e.CMB_EventOperator, data.Events().EventOperator[s]);
    // A blank value is stored as 0 with the unit "None", so the unit tells it apart from a zero
    // that was typed.
    const bool value = !JctForm::Text(e.TXT_EventValue).empty();
    data.EditEvents().EventValue[s] = value ? JctForm::Number(e.TXT_EventValue) : 0.0f;
    data.EditEvents().EventValueUnits[s] =
        value ? CommonStrings::TrimBlanks(e.CMB_EventValueUnits.text()) : "None";
    data.EditEvents().EventFirstLocation[s] =
        SelectedData(e.CMB_EventFirstLocation, data.Events().EventFirstLocation[s]);
    data.EditEvents().EventFirstObject[s] =
        SelectedData(e.CMB_EventFirstObject, data.Events().EventFirstObject[s]);
    data.EditEvents().EventSecondLocation[s] =
        SelectedData(e.CMB_EventSecondLocation, data.Events().EventSecondLocation[s]);
    data.EditEvents().EventSecondObject[s] =
        SelectedData(e.CMB_EventSecondObject, data.Events().EventSecondObject[s]);
  }
  // A condition on transient data means nothing when both tables are empty, so it falls back to 0.
  // With templateUsage set, a condition of 1 stays 1 even then.
  if (!templateUsage && type.TransientSpecialCondition > 0 && empty) type.TransientSpecialCondition = 0;
}

void JctTransientPage::EndEdits() {
  for (auto& t : Transients)
    if (t->GRD_TransientData.editing()) t->GRD_TransientData.commitEdit();
}

// Reads the grid rather than the stored data, so the answer follows entries that have not been
// stored. A first table holding 5 at every time does not count, and neither does any table while
// option 0, "None", is not the chosen special condition.
bool JctTransientPage::Marked() {
  if (!OPT_ApplyTransient[0].value()) return false;
  CRawDataSet values;
  values.TransferDataFromGrid(Transients[0]->GRD_TransientData, 1, 1, true);
  return values.YDataVaries(1);
}

// Index 0 starts at a time, 1 on a single event, 2 and 3 on two events. The method compares the
// new index with initiation_, the previous choice, to decide which event pages start afresh, and
// then shows the tabs the choice needs.
void JctTransientPage::OnStartTransientClick(int index) {
  // Events that were not asked before start from their parameter list.
  if (index > 0 && initiation_ == 0) ResetEvent(0);
  // Going from 1 to 2 resets the second event, because it was not asked before. Going from 2 to 3
  // keeps its entries, unless the owner set ResetSecondEventOnEveryDual or the parameter list was
  // never filled.
  if (index >= 2 && (ResetSecondEventOnEveryDual || initiation_ <= 1 || Events[1]->CMB_EventParameter.listCount() == 0))
    ResetEvent(1);
  TAB_Event.setVisible(index > 0);
  const bool dual = index >= 2;
  TAB_Event.setTabVisible(1, dual);
  TAB_TransientData.setTabVisible(1, dual);
  TAB_TransientData.setTabCaption(0, dual ? "  First Transient  " : "  Transient  ");
  TAB_Event.setTabCaption(0, dual ? "  First Event  " : "  Event  ");
  // The second tabs have just been hidden. Returning to the first keeps a hidden table from being
  // the target of the menu commands, which follow the current tab.
  if (!dual) {
    TAB_Event.setTab(0);
    TAB_TransientData.setTab(0);
  }
  // Updated only after the resets above, which depend on the previous value.
  initiation_ = index;
  // The event values now asked for take the highlighting at once.
  if (auto* window = dynamic_cast<JctWindow*>(&form_); window && window->HighlightOn()) window->RefreshHighlight();
}

// Hides everything except the parameter label and its list; SetupEventControls brings back what
// the chosen parameter needs. The list is emptied before it is filled again.
void JctTransientPage::ResetEvent(int event) {
  EventPage& e = *Events[static_cast<std::size_t>(event)];
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &e.LBL_Operator, &e.CMB_EventOperator, &e.LBL_EventValue, &e.TXT_EventValue, &e.CMB_EventValueUnits,
           &e.LBL_EventFirstObject, &e.CMB_EventFirstLocation, &e.CMB_EventFirstObject, &e.LBL_EventSecondObject,
           &e.CMB_EventSecondLocation, &e.CMB_EventSecondObject})
    c->setVisible(false);
  e.CMB_EventParameter.clear();
  Junction::FillTransientParameterCombo(e.CMB_EventParameter);
}

namespace {

// What an event parameter watches.
enum class Watched { None, Pipe, TwoPipes, Junctions, Directional };

// The types are listed in the order their junctions appear in the combo. They stay empty for pipes
// and for Directional, where FillEventJctList goes by the direction option instead.
struct EventKind {
  const char* family;  // the unit family of the value; nullptr for a valve state
  Watched watched;
  std::vector<std::int16_t> types;  // junction types of the watched junctions
};

// The single table from which SetupEventControls derives units, condition list and watched
// objects. Code 15, for example, takes a pressure differential between two pipes, and code 25 a
// percentage at junctions of types 9, 8 and 27. An unknown code is treated like code 0, a time
// with nothing to watch.
EventKind KindOf(std::int16_t code) {
  switch (code) {
    case 0: case 23: return {"Time Units", Watched::None, {}};
    case 1: case 2: return {"Pressure Units", Watched::Pipe, {}};
    case 3: return {"Mass Flow Rate Units", Watched::Pipe, {}};
    case 4: return {"Volumetric Flow Rate Units", Watched::Pipe, {}};
    case 5: case 6: return {"Length Units", Watched::Pipe, {}};
    case 7: return {"Percent/Fractional Units", Watched::Junctions, {17}};
    case 8: return {nullptr, Watched::Junctions, {10}};
    case 9: return {nullptr, Watched::Junctions, {21}};
    case 10: return {nullptr, Watched::Junctions, {9}};
    case 11: case 12: return {"Pressure Differential Units", Watched::Directional, {}};
    case 13: case 14: return {"Length Units", Watched::Directional, {}};
    case 15: case 16: return {"Pressure Differential Units", Watched::TwoPipes, {}};
    case 17: case 18: return {"Length Units", Watched::TwoPipes, {}};
    case 19: return {"Volumetric Flow Rate Units", Watched::Junctions, {16}};
    case 20: case 21: return {"Length Units", Watched::Junctions, {2}};
    case 22: return {"Velocity Units", Watched::Pipe, {}};
    case 24: return {"Pressure Units", Watched::Junctions, {2}};
    case 25: return {"Percent/Fractional Units", Watched::Junctions, {9, 8, 27}};
    default: return {"Time Units", Watched::None, {}};
  }
}

// The model's junctions of the types (in the order given, each type in ascending number), or
// every junction of a directional type with its type name when its own name differs; item data
// = junction number; the first selected.
void FillEventJctList(ui::ComboBox& combo, const std::vector<std::int16_t>& types, bool directional) {
  combo.clear();
  Junction::JctListOptions options;
  options.itemDataIsNumber = true;
  // The list is filled once per type, so each call has to add to it. With clearing left on, types
  // 9, 8 and 27 would end up showing only type 27.
  options.clearFirst = false;
  options.directionalOnly = directional;
  options.appendTypeName = directional;
  if (directional) Junction::FillJctListBox(combo, 0, options);
  else
    for (std::int16_t type : types) Junction::FillJctListBox(combo, type, options);
  if (combo.listCount() > 0) combo.setListIndex(0);
}

}  // namespace

void JctTransientPage::SetupEventControls(std::int16_t code, int event) {
  EventPage& e = *Events[static_cast<std::size_t>(event)];
  // Read before the unit list is refilled, so that the user's unit can be chosen again. Changing
  // from code 1 to code 2 keeps it, since both use pressure units; a change to a length finds no
  // such item and leaves the selection made by the filling.
  const std::string units = e.CMB_EventValueUnits.text();
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &e.LBL_EventValue, &e.TXT_EventValue, &e.CMB_EventValueUnits, &e.LBL_EventFirstObject, &e.CMB_EventFirstLocation,
           &e.CMB_EventFirstObject, &e.LBL_EventSecondObject, &e.CMB_EventSecondLocation, &e.CMB_EventSecondObject})
    c->setVisible(false);
  // The number belonged to the previous parameter, so it does not carry over to the new one.
  e.TXT_EventValue.setText("");
  e.LBL_Operator.setVisible(true);
  e.CMB_EventOperator.setVisible(true);
  const EventKind kind = KindOf(code);
  if (kind.family) {
    Junction::FillEventOperatorCombo(e.CMB_EventOperator);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&e.LBL_EventValue, &e.TXT_EventValue, &e.CMB_EventValueUnits})
      c->setVisible(true);
    Units::FillUnitsList(e.CMB_EventValueUnits, Units::FindFamilyByName(kind.family));
    const int at = e.CMB_EventValueUnits.findItem(units);
    if (at >= 0) e.CMB_EventValueUnits.setListIndex(at);
  } else {
    Junction::FillValveStateCombo(e.CMB_EventOperator, code == 10);
    // Valve states start at the item whose data is 0 for code 9 and 1 for codes 8 and 10, or at
    // the first item if the list has no such state.
    const int at = CommonControls::FindComboIndexByItemData(e.CMB_EventOperator, code == 9 ? 0 : 1);
    e.CMB_EventOperator.setListIndex(at >= 0 ? at : 0);
  }
  switch (kind.watched) {
    case Watched::None: break;
    case Watched::Pipe:
    case Watched::TwoPipes: {
      const bool two = kind.watched == Watched::TwoPipes;
      e.LBL_EventFirstObject.setCaption(two ? "First Pipe:" : "Pipe:");
      // One pass for a single pipe, two for a pair. The first pass fills the first set of controls
      // and the second pass the second, so both pipes get the same lists.
      for (int k = 0; k < (two ? 2 : 1); ++k) {
        ui::Label& label = k == 0 ? e.LBL_EventFirstObject : e.LBL_EventSecondObject;
        ui::ComboBox& location = k == 0 ? e.CMB_EventFirstLocation : e.CMB_EventSecondLocation;
        ui::ComboBox& pipes = k == 0 ? e.CMB_EventFirstObject : e.CMB_EventSecondObject;
        label.setVisible(true);
        Junction::FillEventLocationCombo(location);
        pipes.setVisible(true);
        PIPEMod::FillPipeList(pipes, false, true);
        if (pipes.listCount() > 0) pipes.setListIndex(0);
      }
      break;
    }
    case Watched::Junctions:
    case Watched::Directional:
      e.LBL_EventFirstObject.setCaption(code == 7 ? "Pump:" : "Junction:");
      e.LBL_EventFirstObject.setVisible(true);
      e.CMB_EventFirstObject.setVisible(true);
      FillEventJctList(e.CMB_EventFirstObject, kind.types, kind.watched == Watched::Directional);
      break;
  }
}

void JctTransientPage::ABR_LocalTransient_Click(int tool) {
  // The commands work on the table of the current tab; any tab other than 1 counts as the first
  // table.
  const int page = TAB_TransientData.tab() == 1 ? 1 : 0;
  ui::FlexGrid& grid = Transients[static_cast<std::size_t>(page)]->GRD_TransientData;
  ui::HourglassGuard hourglass(form_.backend().services());
  switch (tool) {
    case 1: Junction::PasteGridFromClipboard(grid); break;
    case 2:
      // Only times and values are blanked, starting below the heading; the point numbers in column
      // 0 stay.
      for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 1, "");
        grid.setTextMatrix(r, 2, "");
      }
      if (Relayout) Relayout();
      else SetupGrids();
      break;
    case 3: Junction::ImportXYDataFile(grid, 0); break;
    case 4: Junction::CopyGridToClipboard(grid, false, false); break;
    case 5: Junction::AskTransientTimeOffset(grid, form_); break;
    default: break;
  }
}

void JctTransientPage::ShowTransientGraph(int table) {
  if (table < 0 || table > 1) return;
  EndEdits();
  // The rows whose time and value are both numbers, headed by the table's column titles.
  const ui::FlexGrid& grid = Transients[static_cast<std::size_t>(table)]->GRD_TransientData;
  CRawDataSet values;
  // The graph is drawn from the grid, so it shows entries not yet stored. With no usable row there
  // is nothing to plot and the method returns.
  values.TransferDataFromGrid(grid, 1, 1, true);
  if (values.NumDataPoints() < 1) return;
  values.XUnits = grid.textMatrix(0, 1);
  values.SetYUnits(1, grid.textMatrix(0, 2));
  std::int16_t number = 0;
  // The owner's callback takes precedence, then the junction of a JctWindow. Number 12 gives the
  // title "Junction J12 Transient Data"; with neither source the number stays 0.
  if (JunctionNumber) number = JunctionNumber();
  else if (const auto* window = dynamic_cast<const JctWindow*>(&form_); window && window->FormJctObj)
    number = window->FormJctObj->Number();
  QuickGraphForm::ShowQuickGraphOfDataSet(form_, values, "", "", "Junction J" + std::to_string(number) + " Transient Data");
}
