// ThreeWayForm: construction, the pipe legs, the percent open and the legs' Cv, showing the
// three-way valve, moving the window into it and the checks.
#include "windows/junctions/ThreeWayValveForm.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/TextCompare.h"

namespace {

// Runs the three-way valve window: OnLoad prepares the lists and loads the junction,
// ShowDataOnForm fills the pages from FormJctObj, and XferDataFromForm writes them back. The legs'
// Cv values are not typed but interpolated from the percent open table, which XferOpenPctData
// first copies from the grid into the valve. legIndex_ remembers each leg's list position so that
// a pipe held by another leg can be swapped, and pipeOrder_ carries the chosen legs from
// XferDataFromForm to AfterStore. Loading keeps the handlers from taking list filling for a user's
// edit.
JctWindow::Frame ThreeWayFrame() {
  JctWindow::Frame f;
  f.name = "ThreeWayForm";
  f.caption = "Three Way Valve Specifications";
  f.jctType = 27;
  f.pages = {"  &Loss Model  ", "  &Transient  ", "  O&ptional  ", "  Optimi&zation  ", "  No&tes  ", "  S&tatus  "};
  // These positions count from 0 in the order of the captions, and the page calls in ArrangeLayout
  // and in the header depend on the same order.
  f.optionalPage = 2;
  f.notesPage = 4;
  f.statusPage = 5;
  f.helpContext = 593;
  return f;
}

}  // namespace

ThreeWayForm::ThreeWayForm(ui::Backend& backend) : JctWindow(backend, ThreeWayFrame()) {
  LBL_DesignFactor.setCaption("Junction &Friction Loss:");
  FRM_Pipes.setVisible(false);
  FRM_SpecialCondition.setVisible(false);
  ArrangeLayout();

  Load = [this] { OnLoad(); };
  CMB_Pipes.Click = [this](int i) { OnPipesClick(i); };
  CMB_PctOpen.Click = [this] { UpdateCvFromPctOpen(); };
  // The percent box also accepts typed text, which raises no list click, so the Cv values are
  // brought up to date when the focus leaves it too.
  CMB_PctOpen.LostFocus = [this] { UpdateCvFromPctOpen(); };
  LBL_CombinedPipeHeader.DblClick = [this] { OnLegLabelDblClick(0); };
  LBL_SplitPipe1Header.DblClick = [this] { OnLegLabelDblClick(1); };
  LBL_SplitPipe2Header.DblClick = [this] { OnLegLabelDblClick(2); };
  // A right-button press on a leg's label shows its pipe's pop-up until the button is released.
  int leg = 0;
  for (ui::Label* label : {&LBL_CombinedPipeHeader, &LBL_SplitPipe1Header, &LBL_SplitPipe2Header}) {
    // The label pointer and leg are captured by value, so each handler keeps its own leg number 0,
    // 1 or 2 while the loop counts on.
    label->MouseDown = [this, label, leg](int button, int, ui::Twips x, ui::Twips y) {
      if (button != ui::RightButton) return;
      const std::string text = CMB_Pipes[leg].text();
      // A pipe is shown as "P" and its number, so text of one character or less holds no number
      // and no pop-up appears.
      const int number = text.size() > 1 ? CommonNumbers::ParseIntegerValue(text.substr(1)) : 0;
      if (number > 0) ShowPipePopup(number, *label, x, y);
    };
    label->MouseUp = [this](int button, int, ui::Twips, ui::Twips) {
      if (button == ui::RightButton) HidePipePopup();
    };
    ++leg;
  }
  Transient.OPT_AbsoluteTransient.Click = [this](int) { SetupTransientGridHeadings(); };
  Transient.Relayout = [this] { SetupTransientGridHeadings(); };
  // Clearing the grid also empties the valve's own table, so that no old points remain there for
  // interpolation. The set may be absent, hence the test.
  PctOpen.Cleared = [this] {
    if (CRawDataSet* set = ThreeWayValve().OpenPctInfo()) set->ClearAllXYData();
  };
  PctOpen.BTN_ShowCVOpenPctGraph.Click = [this] {
    // Copies the grid into the valve first, so the graph shows the rows as they stand now and not
    // those last stored.
    XferOpenPctData();
    if (const CRawDataSet* set = ThreeWayValve().OpenPctInfo()) PctOpen.ShowGraph(*set, FormJctObj->Number());
  };
  Cost.OPT_IncludeCost.Click = [this](int) { Cost.UpdateTabIcon(TAB_Specs); };
  Cost.LST_Constraints.Click = [this] { Cost.UpdateTabIcon(TAB_Specs); };
  // Keeps the page's own handler and runs it first, so the tab icon is updated after the
  // constraint selection has been handled.
  Cost.BTN_SelectConstraint.Click = [this, select = Cost.BTN_SelectConstraint.Click.fn](int i) {
    if (select) select(i);
    Cost.UpdateTabIcon(TAB_Specs);
  };
  Cost.BTN_Constraints.Click = [this] { Cost.EditParameters(TAB_Specs); };
  TAB_Specs.Click = [this, frame = TAB_Specs.Click](int previous) {
    if (frame) frame(previous);
    SetupTransientGridHeadings();
    UpdateTabPictures();
  };
}

// Finds the pages by caption and not by position, and skips a page that is not found. The Optional
// page is marked whenever the design factor text differs from "1".
void ThreeWayForm::UpdateTabPictures() {
  const int transient = CommonControls::FindTabIndexByCaption(TAB_Specs, "Transient", false, true);
  if (transient >= 0) Junction::MarkTab(TAB_Specs, transient, Transient.Marked() ? "jctwin-transient" : "");
  const int optional = CommonControls::FindTabIndexByCaption(TAB_Specs, "Optional", false, true);
  if (optional >= 0)
    Junction::MarkTab(TAB_Specs, optional, ui::EqualNoCase(ValveWindows::BoxText(TXT_DesignFactorJct), "1") ? "" : "jctwin-optional");
}

ThreeWayForm::~ThreeWayForm() = default;

// The slot number is the jctType set in ThreeWayFrame. The pointer is dereferenced directly, so
// FormJctObj must hold a three-way valve whenever this is called.
CJctThreeWayValve& ThreeWayForm::ThreeWayValve() const { return *FormJctObj->TypedSlot<CJctThreeWayValve>(27); }

void ThreeWayForm::ArrangeLayout() {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  const ui::Layout elevation = Grid({{LBL_ElevationIn, TXT_Elevation, CMB_ElevationUnits}});
  FRM_Pipes3.setLayout(Grid({{LBL_CombinedPipeHeader, CMB_Pipes[0]}, {LBL_SplitPipe1Header, CMB_Pipes[1]}, {LBL_SplitPipe2Header, CMB_Pipes[2]}}));
  FRM_Actual.setLayout(Grid({{LBL_PctOpen, CMB_PctOpen, LBL_PctOpenUnits}, {LBL_Loss, TXT_Loss1, ui::lay::Skip()}, {LBL_Loss2, TXT_Loss2, ui::lay::Skip()}}));
  PctOpen.LayOut();
  TAB_Specs.page(0).setLayout(Row({Column({FRM_Pipes3, FRM_Actual, Stretch()}), ui::Layout(PctOpen.FRM_OpenPct).grow()}));
  TAB_Specs.page(1).setLayout(Transient.Arrangement());
  const ui::Layout common = CommonOptionalFrames();
  TAB_Specs.page(2).setLayout(Row({Column({FRM_Design, Stretch()}), common}));
  Cost.FRM_IncludeCost.setLayout(Column({Cost.OPT_IncludeCost[0], Cost.OPT_IncludeCost[1], Cost.OPT_IncludeCost[2]}));
  TAB_Specs.page(3).setLayout(Row({Column({Cost.FRM_IncludeCost, Stretch()}),
                                   Column({Cost.LBL_Constraints, ui::Layout(Cost.LST_Constraints).grow(),
                                           Row({Cost.BTN_SelectConstraint[0], Cost.BTN_SelectConstraint[1], Cost.BTN_SelectConstraint[2]}),
                                           Row({Cost.BTN_Constraints, Cost.BTN_OptSummary})})
                                       .grow(),
                                   Column({Cost.LBL_CostsInfo, ui::Layout(Cost.LST_CostsInfo).grow(),
                                           Row({Cost.BTN_SetJctCost, ui::lay::Stretch()})})
                                       .grow()}));
  setLayout(Column({HeaderLayout(elevation), ui::Layout(TAB_Specs).grow(), CommandRow()}));
}

void ThreeWayForm::OnLoad() {
  // Filling the list and setting its index can raise a click. With Loading set,
  // UpdateCvFromPctOpen returns at once and does not ask for a table before the junction is
  // loaded.
  Loading = true;
  CommonControls::FillComboWithNumbers(CMB_PctOpen, 0, 100, 10);
  CMB_PctOpen.setListIndex(0);
  Loading = false;
  PctOpen.Setup();
  // The Cv boxes are disabled because their values are results of the table and the percent open,
  // not input.
  CommonControls::SetTextBoxEnabled(TXT_Loss1, false);
  CommonControls::SetTextBoxEnabled(TXT_Loss2, false);
  LoadFormFromJct();
  TAB_Specs.setTab(0);
}

void ThreeWayForm::FillTypeLists() {
  Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
  PctOpen.FillLists();
}

// Gives all three lists the same pipes in ascending order, then selects each leg's pipe. For pipes
// 12, -3 and 7 each list reads P3, P7, P12, and the legs select positions 2, 0 and 1.
void ThreeWayForm::FillPipeCombos() {
  const CJctCommon& j = *FormJctObj;
  std::array<std::int16_t, 3> numbers{};
  for (std::int16_t k = 0; k < 3; ++k) numbers[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(std::abs(j.PipeNumber(k + 1)));
  std::sort(numbers.begin(), numbers.end());
  // The earlier value is restored at the end, since a caller may already have Loading set.
  const bool loading = Loading;
  Loading = true;
  for (int c = 0; c < 3; ++c) {
    CMB_Pipes[c].clear();
    for (std::int16_t number : numbers) {
      // Zero stands for an unconnected position and gets no entry.
      if (number == 0) continue;
      // Sorting worked on magnitudes, so the signed number is looked up again for the item data.
      // The text P3 then carries -3, which is what SetPipeOrder receives.
      std::int16_t signedNumber = number;
      for (std::int16_t k = 1; k <= 3; ++k)
        if (std::abs(j.PipeNumber(k)) == number) signedNumber = j.PipeNumber(k);
      CMB_Pipes[c].setItemData(CMB_Pipes[c].addItem("P" + std::to_string(number)), signedNumber);
    }
    legIndex_[static_cast<std::size_t>(c)] = -1;
  }
  for (int c = 0; c < 3; ++c) {
    const int at = CommonControls::FindComboItem(CMB_Pipes[c], "P" + std::to_string(std::abs(j.PipeNumber(static_cast<std::int16_t>(c + 1)))));
    CMB_Pipes[c].setListIndex(at);
    legIndex_[static_cast<std::size_t>(c)] = at;
  }
  Loading = loading;
}

// Swaps pipes between legs. With positions 0, 1, 2, choosing 1 for the first leg moves the second
// to 0 and leaves 1, 0, 2.
void ThreeWayForm::OnPipesClick(int index) {
  if (index < 0 || index > 2) return;
  const std::size_t i = static_cast<std::size_t>(index);
  const int chosen = CMB_Pipes[index].listIndex();
  // A click that changes nothing must not touch the custom list. This test also ends the nested
  // click from a swap, whose new position is already recorded.
  if (chosen == legIndex_[i]) return;
  if (!Loading) Junction::MatchCustomListText(CMB_CustomList);
  const int previous = legIndex_[i];
  legIndex_[i] = chosen;
  for (int other = 0; other < 3; ++other) {
    if (other == index || CMB_Pipes[other].listIndex() != chosen) continue;
    // Recorded before the list is moved, so that a click raised by setListIndex finds nothing left
    // to do.
    legIndex_[static_cast<std::size_t>(other)] = previous;
    CMB_Pipes[other].setListIndex(previous);
  }
}

void ThreeWayForm::OnLegLabelDblClick(int leg) {
  const std::string text = CMB_Pipes[leg].text();
  const std::int16_t number = text.size() > 1 ? CommonNumbers::ParseIntegerValue(text.substr(1)) : 0;
  if (number == 0) return;
  JumpToPipeIndex = WORKMOD::GetPipeIndex(number);
  if (JumpToPipeIndex > 0) BTN_Jump_Click();
}

void ThreeWayForm::UpdateCvFromPctOpen() {
  if (Loading) return;
  const std::string text = CommonStrings::TrimBlanks(CMB_PctOpen.text());
  if (!text.empty()) {
    const float pct = CommonNumbers::ParseSingleValue(text);
    // Out-of-range entries are pulled to the nearest limit in the box itself: -5 becomes 0 and 150
    // becomes 100. The text is therefore read again further down.
    if (pct < 0) CMB_PctOpen.setText("0");
    else if (pct > 100) CMB_PctOpen.setText("100");
  }
  // Without a first row there is nothing to interpolate, so the user is told and the percent and
  // both Cv boxes are emptied. This happens even when the percent box is blank.
  if (!PctOpen.HasFirstRow()) {
    COMMON::Beep();
    COMMON::ShowMessageBox("You must enter Cv vs. Percent Open profiles in table below.", COMMON::kMsgExclamation);
    CMB_PctOpen.setText("");
    TXT_Loss1.setText("");
    TXT_Loss2.setText("");
    return;
  }
  XferOpenPctData();
  CRawDataSet* table = ThreeWayValve().OpenPctInfo();
  const std::string now = CommonStrings::TrimBlanks(CMB_PctOpen.text());
  if (now.empty() || !table) {
    TXT_Loss1.setText("");
    TXT_Loss2.setText("");
    return;
  }
  const float pct = CommonNumbers::ParseSingleValue(now);
  // Y column 1 holds the first split leg's Cv and column 3 the second's; columns 2 and 4 are the
  // ones given flow area units in XferOpenPctData.
  TXT_Loss1.setText(CommonStrings::FormatNumberForDisplay(table->GetInterpolatedValue(pct, 1, true, false), true));
  TXT_Loss2.setText(CommonStrings::FormatNumberForDisplay(table->GetInterpolatedValue(pct, 3, true, false), true));
}

void ThreeWayForm::SetupTransientGridHeadings() {
  // The selection moves to option 0 before option 1 is disabled, so the choice never stays on an
  // option the user cannot reach.
  if (Transient.OPT_AbsoluteTransient[1].value()) Transient.OPT_AbsoluteTransient[0].setValue(true);
  Transient.OPT_AbsoluteTransient[1].setEnabled(false);
  Transient.SetupHeadings("Open Pct.");
}

// Rebuilds the valve's table from the grid rows. Code that needs current points, such as the
// graph, the Cv display and the store, calls this before using OpenPctInfo.
void ThreeWayForm::XferOpenPctData() {
  CJctThreeWayValve& v = ThreeWayValve();
  v.ClearAllOpenPctData(false);
  for (const ValveWindows::PctOpenRow& row : PctOpen.Rows()) v.AddOpenPct(row.pct, row.values[0], row.values[1], row.values[2], row.values[3]);
  if (CRawDataSet* set = v.OpenPctInfo(); set && set->NumDataPoints() > 0) {
    set->SetYUnits(2, PctOpen.CMB_FlowAreaUnits.text());
    set->SetYUnits(4, PctOpen.CMB_FlowAreaUnits.text());
  }
}

void ThreeWayForm::ShowDataOnForm() {
  CJctCommon& j = *FormJctObj;
  CJctThreeWayValve& v = ThreeWayValve();
  Junction::FillJctNameCombo(CMB_Name, j.Name());
  // An empty snapshot means that no custom component was loaded, and XferDataFromForm then skips
  // its comparison. Clearing it first drops the snapshot of an earlier showing.
  customTypeDataAtShow_.clear();
  if (LoadCustomComponentIntoWindow()) customTypeDataAtShow_ = v.BuildJctTypeData(true);
  if (CurrentJctIndex > 0) FillPipeCombos();
  TXT_Loss1.setText("");
  TXT_Loss2.setText("");
  CMB_PctOpen.setText("");
  PctOpen.Show(v.OpenPctInfo());
  // Negative values mean not set, so the boxes emptied above stay blank. Zero is a real value and
  // is shown.
  if (v.PctOpen >= 0) CMB_PctOpen.setText(CommonNumbers::NumberToText(v.PctOpen));
  if (v.Cv1() >= 0) TXT_Loss1.setText(CommonStrings::FormatNumberForDisplay(v.Cv1(), true));
  if (v.Cv2() >= 0) TXT_Loss2.setText(CommonStrings::FormatNumberForDisplay(v.Cv2(), true));
  Transient.Show(v, v);
  SetupTransientGridHeadings();
  Cost.Show(j, v, v.Constraints, TAB_Specs);
  InitJctWindowCommon();
  // The marks are read from the controls, so this comes after the pages have been filled.
  UpdateTabPictures();
}

void ThreeWayForm::XferDataFromForm() {
  TransferCommonJctWindowData();
  CJctCommon& j = *FormJctObj;
  CJctThreeWayValve& v = ThreeWayValve();
  if (CurrentJctIndex < 1) {
    for (int c = 0; c < 3; ++c) {
      CMB_Pipes[c].clear();
      CMB_Pipes[c].setEnabled(false);
    }
  } else {
    // Keeps the signed pipe numbers from the item data, with 0 for a leg without a selection.
    // AfterStore uses them later for the model junction.
    for (int c = 0; c < 3; ++c)
      pipeOrder_[static_cast<std::size_t>(c)] =
          static_cast<std::int16_t>(CMB_Pipes[c].listIndex() >= 0 ? CommonControls::GetComboSelectedItemData(CMB_Pipes[c]) : 0);
    v.SetPipeOrder(j, pipeOrder_[0], pipeOrder_[1], pipeOrder_[2]);
  }
  XferOpenPctData();
  const std::string text = CommonStrings::TrimBlanks(CMB_PctOpen.text());
  const float pct = CommonNumbers::ParseSingleValue(text);
  CRawDataSet* table = v.OpenPctInfo();
  // Cv values are stored only for a percent from 0 to 100 and a table with points. In every other
  // case all three values become -1, which ShowDataOnForm leaves blank.
  if (!text.empty() && pct >= 0 && pct <= 100 && table && table->NumDataPoints() > 0) {
    v.PctOpen = pct;
    v.SetCv1(table->GetInterpolatedValue(pct, 1, true, false));
    v.SetCv2(table->GetInterpolatedValue(pct, 3, true, false));
  } else {
    v.PctOpen = -1.0f;
    v.SetCv1(-1.0f);
    v.SetCv2(-1.0f);
  }
  const std::int16_t before = j.SpecialCondition();
  std::int16_t condition = 0;
  // Both legs closed has to be tested first, or it would be taken for the first leg alone. Cv
  // values of 0 and 50 give condition 3, 50 and 0 give 4, and unset values of -1 give 0.
  if (v.Cv1() == 0 && v.Cv2() == 0) condition = 1;
  else if (v.Cv1() == 0) condition = 3;
  else if (v.Cv2() == 0) condition = 4;
  j.SetSpecialCondition(condition);
  if (condition != before) GLOBAL::LabelsChanged = true;
  // The cost and transient data must be in the valve before the comparison below, which builds its
  // text from the valve.
  XferTypeDataFromForm();
  if (CommonStrings::IsTextSpecified(j.CustomName) && !customTypeDataAtShow_.empty() && v.BuildJctTypeData(true) != customTypeDataAtShow_) {
    const std::string now = v.RemoveNonCustomData(v.BuildJctTypeData(true));
    // The custom name is dropped when custom data changed since the showing. A change confined to
    // non-custom data drops it only when FormUsage is 2.
    if (FormUsage() == 2 || now != v.RemoveNonCustomData(customTypeDataAtShow_)) j.CustomName = "None";
  }
}

bool ThreeWayForm::CheckFormData() {
  bool failed = false;
  if (CurrentJctIndex > 0) {
    // An empty number box is filled with the junction's own number instead of being checked.
    if (ValveWindows::BoxText(TXT_JctNumber).empty()) TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    else ValidateJctNumberEntry(failed);
  }
  Junction::ValidateTemperatureEntry(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
  CommonControls::ValidateNumericEntry(TXT_DesignFactorJct, "Design Factor", 0, CommonControls::kLimitExcluded, 0,
                                       CommonControls::kNoMaximum, failed, false);
  ValidateInitialPressureEntry(failed);
  return !failed;
}

void ThreeWayForm::AfterStore(CJctCommon& modelJct) {
  // The window's copy keeps the model junction's pipes; the legs chosen are its pipe order.
  if (CurrentJctIndex < 1) return;
  // One leg without a pipe leaves 0 in pipeOrder_, and the model junction then keeps its present
  // order.
  if (CJctThreeWayValve* v = modelJct.TypedSlot<CJctThreeWayValve>(27); v && pipeOrder_[0] != 0 && pipeOrder_[1] != 0 && pipeOrder_[2] != 0)
    v->SetPipeOrder(modelJct, pipeOrder_[0], pipeOrder_[1], pipeOrder_[2]);
}

// Commits a cell still being edited, so that its text becomes part of the grid's rows.
void ThreeWayForm::EndTableEdits() {
  Transient.EndEdits();
  if (PctOpen.GRD_PctOpen.editing()) PctOpen.GRD_PctOpen.commitEdit();
}

void ThreeWayForm::ApplyHighlight(bool on) {
  PaintEventValues(Transient, on);
  Paint(TXT_Elevation, on, true);
  Paint(CMB_PctOpen, on, true);
}

void ThreeWayForm::XferTypeDataFromForm() {
  CJctThreeWayValve& v = ThreeWayValve();
  Cost.Xfer(v, v.Constraints);
  Transient.Store(v, v, FormUsage() == 1, "None");
}
