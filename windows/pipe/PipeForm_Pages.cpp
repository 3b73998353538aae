// The pipe window's other pages: the fittings summary and total K, the heat transfer model, the
// initial flow guess, the intermediate elevations table and the pictures that mark tabs holding
// data.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/windows/AddLossPipeForm.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Services.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeFormFields.h"

using PipeFormFields::Number;
using PipeFormFields::IsBlank;
using PipeFormFields::NumberText;
using PipeFormFields::SameText;

namespace {

// Rounds for display alone; FillSummaryList adds the unrounded factors. Two rows of 0.004 each
// show 0.00, yet the total shows 0.01.
std::string KText(float k) { return CommonNumbers::FormatPattern(k, "###0.00"); }

constexpr const char* kTabPicture = "tab-data";

}  // namespace

// ---- fittings and losses ----

void PipeForm::FillSummaryList() {
  // Fitting factors depend on the diameter, so without one nothing can be listed. The total box is
  // left alone here, which keeps a total that was typed in.
  if (!CommonStrings::IsTextSpecified(FormLossString) || IsBlank(TXT_InnerDiameter)) {
    LST_Summary.clear();
    RefreshTabMarks();
    return;
  }
  LST_Summary.clear();
  float diameterFeet = 0;
  GetDiameterAndArea(diameterFeet, nullptr);
  float total = 0;
  std::int32_t position = 1;
  // A start value that no category is expected to have, so the first item gets a heading.
  std::int32_t previousCategory = -999;
  const CAddLossMgr* library = COMPDATA::AddLossMgr.get();
  // Each pass parses one item from FormLossString, with position carrying the place reached. A
  // negative ID marks the end of the string.
  for (;;) {
    CAddLossMgr::LossStringItem item;
    CAddLossMgr::ParseLossString(library, position, FormLossString, item);
    if (item.ID < 0) break;
    if (item.Category != previousCategory && item.ID != 800) {
      if (LST_Summary.listCount() > 0) LST_Summary.addItem("");
      const int at = LST_Summary.addItem(CommonStrings::ToUpper(CAddLossMgr::GetAddLossCatTextFromRef(item.ID)));
      // Item data tells the kinds of row apart: a heading holds the negated category, a library
      // fitting its positive loss index, and the area change and added K rows hold 0.
      LST_Summary.setItemData(at, -item.Category);
    }
    previousCategory = item.Category;
    // Items without a library entry are handled here: area changes (ID 1 to 4) and the K value
    // entered directly (ID 800). Other IDs are passed over.
    if (item.Category < 1 || item.LossIndex < 1) {
      if (item.ID >= 1 && item.ID <= 4) {
        const std::int16_t angle = static_cast<std::int16_t>(std::lround(item.Angle));
        const std::string angleText =
            item.Angle > 179 || item.Angle < 1 ? "Abrupt" : "Angle=" + CommonNumbers::NumberToText(item.Angle) + " deg.";
        float k = PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(item.ID), angle, item.AreaRatio);
        // For IDs 3 and 4 the factor is divided by the square of the area ratio, which refers it
        // to the other area's velocity. A factor of 0.5 at ratio 0.5 becomes 0.5 / 0.25 = 2. A
        // ratio of 0 skips the division.
        if ((item.ID == 3 || item.ID == 4) && item.AreaRatio != 0) k /= item.AreaRatio * item.AreaRatio;
        k *= static_cast<float>(item.Quantity);
        static const char* const kinds[] = {"", "Contraction to Smaller Area, ", "Expansion to Pipe Area, ",
                                            "Contraction to Pipe Area, ", "Expansion to Larger Area, "};
        LST_Summary.setItemData(LST_Summary.addItem("    " + std::string(kinds[item.ID]) + angleText + ", AR=" +
                                                    CommonNumbers::NumberToText(item.AreaRatio) + "\t" + KText(k) + "\t" +
                                                    std::to_string(item.Quantity)),
                                0);
        total += k;
      } else if (item.ID == 800) {
        if (LST_Summary.listCount() > 0) LST_Summary.addItem("");
        LST_Summary.addItem(CommonStrings::ToUpper(CAddLossMgr::GetAddLossCatTextFromRef(item.ID)));
        // Item 800 carries its K value in the Angle field, and its quantity is not applied.
        LST_Summary.setItemData(LST_Summary.addItem("    Added K value\t" + KText(item.Angle)), 0);
        total += item.Angle;
      }
      continue;
    }
    const CAddLoss* fitting = library ? library->AddLossItem(item.LossIndex) : nullptr;
    if (!fitting) continue;
    std::string kText = "N/A";
    // Fittings with a dynamic K, and those of category 7, show "N/A" and add nothing to the total.
    // For the others the row holds the factor times the quantity, so a K of 0.3 used 4 times shows
    // 1.20.
    if (!fitting->IsDynamicK && fitting->Category != 7) {
      const float k = fitting->CalcLossForItem(-1, diameterFeet, 0.0) * static_cast<float>(item.Quantity);
      total += k;
      kText = KText(k);
    }
    LST_Summary.setItemData(
        LST_Summary.addItem("    " + fitting->GetDisplayName(2, true) + "\t" + kText + "\t" + std::to_string(item.Quantity)),
        item.LossIndex);
  }
  TXT_TotalLosses.setText(KText(total));
  RefreshTabMarks();
}

// Edits the losses in a modal window that works on its own copy of the loss string. FormLossString
// changes just when the window was not cancelled, and the summary list is then rebuilt from it.
void PipeForm::OnLossesClick() {
  float diameterFeet = 0;
  GetDiameterAndArea(diameterFeet, nullptr);
  if (diameterFeet <= 0) {
    COMMON::ShowMessageBox("Fitting/loss entry requires a pipe diameter. First enter a diameter for this pipe then specify "
                           "fittings & losses.",
                           COMMON::kMsgInformation);
    // The tab is switched before the focus is set, since a box on a hidden page cannot take it.
    // The visible and enabled tests cover the case where the box still cannot.
    TAB_Specs.setTab(kTabModel);
    if (TXT_InnerDiameter.effectivelyVisible() && TXT_InnerDiameter.effectivelyEnabled()) TXT_InnerDiameter.setFocus();
    return;
  }
  AddLossPipeForm window(backend());
  {
    // The inner block ends the hourglass before the modal window is shown; otherwise the wait
    // cursor would stay while the user works in it.
    ui::HourglassGuard hourglass(backend().services());
    window.load();
    GetDiameterAndArea(diameterFeet, &window);
    window.LBL_PipeNumber.setCaption(TXT_PipeNumber.text());
    window.LBL_PipeName.setCaption(CMB_Name.text());
    window.LBL_PipeSpec.setCaption(IsMaterialSpecified()
                                       ? CMB_Material.text() + " " + CMB_Size.text() + " " + CMB_Type.text()
                                       : std::string("Unspecified"));
    window.LossDataString = FormLossString;
    window.SetInitialInfo();
  }
  window.show(ui::Modal, this);
  if (!window.Cancelled) {
    // FillSummaryList rewrites the total just when there is a loss string. Setting it from the
    // window first gives the right total when all fittings were removed.
    TXT_TotalLosses.setText(CommonStrings::TrimBlanks(window.LBL_TotalLossFactor.caption()));
    FormLossString = window.BuildLossDataString();
    FillSummaryList();
  }
  window.unload();
  window.release();
}

// Returns true for a blank box or an acceptable number, which it rewrites in standard form.
// Otherwise it reports the problem, clears DataCheckOK and returns the user to the box.
bool PipeForm::CheckTotalLosses() {
  if (IsBlank(TXT_TotalLosses)) return true;
  bool overflow = false;
  const double read = CommonNumbers::ReadLeadingNumber(CommonStrings::TrimBlanks(TXT_TotalLosses.text()), &overflow);
  std::string message;
  // The value is read as a double so that numbers beyond the range of a float can be detected
  // before the conversion below.
  if (overflow || read > 3.402823e38 || read < -3.402823e38) {
    message = "Only real numbers are allowed for loss factor values. Please enter a new loss factor.";
  } else {
    TXT_TotalLosses.setText(CommonNumbers::NumberToText(static_cast<float>(read)));
    if (read < 0)
      message = "Negative loss factor values are not physically meaningful. Please select a loss factor that has a positive "
                "value.";
  }
  if (message.empty()) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
  // A negative entry is offered again with its sign removed, so -2.5 becomes 2.5. A number out of
  // range leaves the box blank.
  TXT_TotalLosses.setText(!overflow && read < 0 ? CommonNumbers::NumberToText(static_cast<float>(-read)) : "");
  if (TXT_TotalLosses.effectivelyVisible() && TXT_TotalLosses.effectivelyEnabled()) TXT_TotalLosses.setFocus();
  TXT_TotalLosses.selectAll();
  DataCheckOK = false;
  return false;
}

void PipeForm::OnTotalLossesKeyDown(int& key) {
  // Tab, Shift, Ctrl, Alt and the function keys do not edit the box, so they pass without the
  // question.
  if (key == 9 || key == 16 || key == 17 || key == 18 || (key >= 112 && key <= 127)) return;
  if (LST_Summary.listCount() < 1) return;
  COMMON::Beep();
  const int answer = COMMON::ShowMessageBox("Detailed fitting & loss values currently exist. Do you want to discard those values?",
                                            4 + COMMON::kMsgQuestion);
  // 6 is the Yes answer of the message box. On any other answer, setting key to 0 swallows the
  // keystroke and the box goes back to the pipe's stored total, or to blank when that is 0.
  if (answer != 6) {
    key = 0;
    TXT_TotalLosses.setText(FormPipeObj->Losses > 0 ? CommonNumbers::NumberToText(FormPipeObj->Losses) : "");
    DataCheckOK = false;
    return;
  }
  // The detail is dropped from the list, the pipe and FormLossString together. If the string were
  // left, the next FillSummaryList would bring the discarded fittings back.
  LST_Summary.clear();
  FormPipeObj->Losses = 0;
  FormPipeObj->SetPipeLossString("");
  FormLossString.clear();
}

void PipeForm::OnTotalLossesLostFocus() {
  // A typed total is turned into a loss string just when no detailed rows exist, so fittings are
  // never replaced by their own sum.
  if (CheckTotalLosses() && LST_Summary.listCount() == 0 && !IsBlank(TXT_TotalLosses)) {
    const float k = CommonNumbers::ParseSingleValue(TXT_TotalLosses.text());
    if (k > 0) {
      std::string value = CommonNumbers::FileNumberText(k);
      // The number is given a decimal point if it lacks one. A value written as 2 becomes "2." and
      // the string "800:1:2.:-1", which FillSummaryList later shows as an added K value.
      if (value.find('.') == std::string::npos) value += ".";
      FormLossString = "800:1:" + value + ":-1";
    }
  }
  RefreshTabMarks();
}

// ---- initial flow ----

void PipeForm::OnFlowParameterTypeClick() {
  const int kind = CMB_FlowParameterType.listIndex();
  // Index 1 means mass flow and 2 velocity; any other index, including -1 for no selection, gives
  // volumetric flow.
  const int family = kind == 1 ? Units::kMassFlow : kind == 2 ? Units::kVelocity : Units::kVolFlow;
  Units::FillUnitsList(CMB_InitialFlowUnits, family);
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  // The preferred unit is taken if the list has it, else the first one, so a filled list does not
  // stay without a selection.
  if (!CommonControls::SelectComboItemByText(CMB_InitialFlowUnits, preferred) && CMB_InitialFlowUnits.listCount() > 0)
    CMB_InitialFlowUnits.setListIndex(0);
}

// ---- intermediate elevations ----

void PipeForm::OnUsePipeElevClick() {
  const bool on = CHK_UsePipeElev.value() == 1;
  for (ui::Control* c : {static_cast<ui::Control*>(&CMB_ElevationUnits), static_cast<ui::Control*>(&CMB_NumIntermediateElevations),
                         static_cast<ui::Control*>(&GRD_PipeElev), static_cast<ui::Control*>(&LBL_ElevationUnits),
                         static_cast<ui::Control*>(&LBL_NumIntermediateElevations), static_cast<ui::Control*>(&BTN_EditElevGrid), static_cast<ui::Control*>(&PIC_ButtonImage),
                         static_cast<ui::Control*>(&BTN_ShowElevGraph)})
    c->setEnabled(on);
  // Switching off paints the data cells with the plain background, which also removes the grey of
  // the last row. LayoutElevationGrid paints it again when the table is switched on. The size
  // tests keep the cell range valid for a grid that was never laid out.
  if (!on && GRD_PipeElev.rows() > 1 && GRD_PipeElev.cols() > 2)
    GRD_PipeElev.setCell(ui::CellProp::BackColor, 1, 1, GRD_PipeElev.rows() - 1, 2, static_cast<std::int32_t>(ui::kWindowBackground));
  if (on) {
    // Existing selections are kept; otherwise one intermediate point and the pipe's length unit
    // are chosen. This has to precede the layout, which reads the count and puts the unit into a
    // heading.
    if (CMB_NumIntermediateElevations.listIndex() < 0) CMB_NumIntermediateElevations.setListIndex(0);
    if (CMB_ElevationUnits.listIndex() < 0) CommonControls::SelectComboItemByText(CMB_ElevationUnits, CMB_Length.text());
    LayoutElevationGrid();
  }
  RefreshTabMarks();
}

// Shapes the table for the chosen number of points without clearing its data cells. It has a
// heading row, one row for each of the n points and a last row for the pipe's end: 3 points give 5
// rows, with row 4 as the end.
void PipeForm::LayoutElevationGrid() {
  // The combo lists 1, 2, 3 and so on, so the count is the index plus 1. With no selection this
  // gives 0, which max raises to 1.
  const int n = std::max(1, CMB_NumIntermediateElevations.listIndex() + 1);
  GRD_PipeElev.setCols(3);
  GRD_PipeElev.setFixedRows(1);
  GRD_PipeElev.setFixedCols(1);
  GRD_PipeElev.setRows(n + 2);
  GRD_PipeElev.setRowHeight(0, 450);
  GRD_PipeElev.setTextMatrix(0, 0, "");
  GRD_PipeElev.setTextMatrix(0, 1, "Point to Point\nLength (" + CMB_Length.text() + ")");
  GRD_PipeElev.setTextMatrix(0, 2, "End Elevation\n(" + CMB_ElevationUnits.text() + ")");
  GRD_PipeElev.setColAlignment(0, ui::AlignCenterBottom);
  GRD_PipeElev.setColAlignment(1, ui::AlignRightBottom);
  GRD_PipeElev.setColAlignment(2, ui::AlignRightBottom);
  GRD_PipeElev.setCell(ui::CellProp::Alignment, 0, 0, 0, 2, static_cast<std::int32_t>(ui::AlignCenterBottom));
  GRD_PipeElev.setColWidth(0, 400);
  GRD_PipeElev.setColWidth(1, 1200);
  GRD_PipeElev.setColWidth(2, 1200);
  for (int r = 1; r <= n + 1; ++r) {
    GRD_PipeElev.setTextMatrix(r, 0, std::to_string(r));
    // The grey background sets off the last row, whose contents are derived from the pipe length
    // and the downstream junction.
    GRD_PipeElev.setCell(ui::CellProp::BackColor, r, 1, r, 2,
                         static_cast<std::int32_t>(r == n + 1 ? ui::Rgb(224, 224, 224) : ui::kWindowBackground));
  }
  GRD_PipeElev.editable = ui::EditKeyMouse;
  // The last row is filled before the columns are fitted, so its texts count in the widths.
  UpdateLastElevationRow();
  CommonControls::FitGridColumnWidths(GRD_PipeElev, true, 3855, 2010);
}

// Works out the pipe's final stretch: its end elevation comes from the downstream junction and its
// length is what the intermediate rows leave over. The row count is corrected first, so that the
// last row exists.
void PipeForm::UpdateLastElevationRow() {
  const int n = std::max(1, CMB_NumIntermediateElevations.listIndex() + 1);
  if (GRD_PipeElev.rows() != n + 2) GRD_PipeElev.setRows(n + 2);
  const int last = n + 1;
  const std::string units = CMB_ElevationUnits.text();
  const std::int16_t down = FormPipeObj->DownstreamJctLabel;
  if (down <= 0) {
    GRD_PipeElev.setTextMatrix(last, 2, "TBD");
  } else if (CommonStrings::IsTextSpecified(units)) {
    const std::int16_t index = WORKMOD::GetJctIndex(down);
    if (index > 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() && GLOBAL::JctList[index]) {
      const CJctCommon& jct = *GLOBAL::JctList[index];
      // A tank gives the elevation of its pipe connections only with their depth units.
      const auto* tank = jct.JctType == 2 ? jct.TypedSlot<CJctReservoir>(2) : nullptr;
      if (tank && !CommonStrings::IsTextSpecified(tank->DepthUnits)) {
        GRD_PipeElev.setTextMatrix(last, 2, "TBD");
      } else {
        const float feet = jct.PipeElevationFeet(FormPipeObj->Number());
        GRD_PipeElev.setTextMatrix(last, 2, CommonNumbers::NumberToText(feet * Units::FeetToLengthFactor(units)));
      }
    }
  }
  float remaining = IsBlank(TXT_Length) ? 0.0f : CommonNumbers::ParseSingleValue(TXT_Length.text());
  // A pipe of length 100 with rows of 30 and 45 leaves 25 for the last row. The next line forces 0
  // when no length is entered, where the subtraction would give a negative remainder.
  for (int r = 1; r <= n; ++r) remaining -= CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 1));
  if (IsBlank(TXT_Length)) remaining = 0;
  GRD_PipeElev.setTextMatrix(last, 1, CommonNumbers::NumberToText(remaining));
}

void PipeForm::OnElevationTableTool(int tool) {
  ui::HourglassGuard hourglass(backend().services());
  if (tool == 1) {
    Junction::PasteGridFromClipboard(GRD_PipeElev);
  } else if (tool == 2) {
    // Row 0 is left out to keep the headings. The last row is emptied as well, but the layout at
    // the end fills it again.
    for (int r = 1; r < GRD_PipeElev.rows(); ++r)
      for (int c = 1; c < GRD_PipeElev.cols(); ++c) GRD_PipeElev.setTextMatrix(r, c, "");
  } else if (tool == 3) {
    Junction::ImportXYDataFile(GRD_PipeElev, 0);
  } else if (tool == 4) {
    Junction::CopyGridToClipboard(GRD_PipeElev, false, false);
    // Copying changes no cell, so it leaves without a layout. Paste, clear and import go on to
    // LayoutElevationGrid, which puts back the row count, headings and last row.
    return;
  } else {
    return;
  }
  LayoutElevationGrid();
}

// Plots elevation against the distance from the upstream end. The first and last points come from
// the junctions and those between from the table, so lengths of 30, 45 and 25 give points at 0,
// 30, 75 and 100.
void PipeForm::ShowElevationGraph() {
  const std::string units = CMB_ElevationUnits.text();
  // Junction elevations are in feet. With no unit chosen the factor 1 leaves them so.
  const double factor = CommonStrings::IsTextSpecified(units) ? Units::FeetToLengthFactor(units) : 1.0;
  // The elevation of the pipe's end at a junction, in the elevation units; 0 without one.
  const auto endElevation = [&](std::int16_t number) -> float {
    const std::int16_t index = number > 0 ? WORKMOD::GetJctIndex(number) : 0;
    if (index <= 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
      return 0.0f;
    return static_cast<float>(GLOBAL::JctList[static_cast<std::size_t>(index)]->PipeElevationFeet(FormPipeObj->Number()) * factor);
  };
  CRawDataSet profile;
  profile.ResetNumYGroups(1);
  profile.XUnits = "Length Along Pipe (" + CMB_Length.text() + ")";
  profile.SetYUnits(1, "Elevation (" + units + ")");
  float distance = 0.0f;
  profile.AddXYData(distance, endElevation(FormPipeObj->UpstreamJctLabel), 1, 0);
  const int n = GRD_PipeElev.rows() - 2;
  for (int r = 1; r <= n; ++r) {
    distance += CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 1));
    profile.AddXYData(distance, CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 2)), 1, 0);
  }
  // The last row supplies just its length. Its elevation is taken from the junction instead, as
  // the cell can hold "TBD". The test on n protects a grid that has no last row.
  if (n >= 0) distance += CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(n + 1, 1));
  profile.AddXYData(distance, endElevation(FormPipeObj->DownstreamJctLabel), 1, 0);
  QuickGraphForm::ShowQuickGraphOfDataSet(*this, profile, "", "", "Pipe P" + std::to_string(FormPipeObj->Number()) + " Elevation Along Length");
}

void PipeForm::OnElevationValidate(int row, int col, bool& cancel) {
  // The new text is still in the editor at this point and the cell holds the old value. That is
  // why the sum below skips the edited row and uses value for it.
  const std::string text = CommonStrings::TrimBlanks(GRD_PipeElev.editText());
  if (text.empty()) return;
  const auto refuse = [&](const std::string& message) {
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    cancel = true;
  };
  if (!CommonNumbers::IsNumericRegional(text)) return refuse("Only real numbers are allowed. Please enter a new value.");
  // Elevations may be negative and have no upper limit, so the checks that follow are for the
  // length column.
  if (col != 1) return;
  const float value = CommonNumbers::ParseSingleValue(text);
  if (value < 0) return refuse("Negative point to point lengths not allowed. Please enter a new value.");
  const int n = GRD_PipeElev.rows() - 2;
  float others = 0;
  for (int r = 1; r <= n; ++r)
    if (r != row) others += CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 1));
  const float length = CommonNumbers::ParseSingleValue(TXT_Length.text());
  // With a pipe length of 100 and 45 in the other rows, 55 is accepted and leaves 0 for the last
  // row, while 60 is refused.
  if (value > length - others)
    refuse("New point to point length will cause sum of intermediate lengths to be greater than total pipe length (" +
           TXT_Length.text() + " " + CMB_Length.text() + ").");
}

void PipeForm::ShowElevations() {
  const CPipe& pipe = *FormPipeObj;
  // The table starts switched off and is switched on below just for a pipe with a length and at
  // least two stored segments. Without a length the check box is disabled too, as the segments
  // could not be measured against anything.
  CHK_UsePipeElev.setValue(0);
  if (IsBlank(TXT_Length)) {
    CHK_UsePipeElev.setEnabled(false);
    OnUsePipeElevClick();
    return;
  }
  CHK_UsePipeElev.setEnabled(true);
  if (pipe.NumLengthSegments() < 2) {
    OnUsePipeElevClick();
    return;
  }
  const std::int16_t segments = pipe.NumLengthSegments();
  // The combo must offer segments - 1 points, or the selection below would fail. It is refilled
  // just when it is too short.
  if (CMB_NumIntermediateElevations.listCount() < segments - 1) {
    CMB_NumIntermediateElevations.clear();
    for (int i = 1; i <= segments; ++i) CMB_NumIntermediateElevations.addItem(std::to_string(i));
  }
  CommonControls::SelectComboItemByText(CMB_ElevationUnits, pipe.ElevationUnits());
  // One segment is the last stretch, and the index counts from 0. Four segments mean 3
  // intermediate points and index 2.
  CMB_NumIntermediateElevations.setListIndex(segments - 2);
  CHK_UsePipeElev.setValue(1);
  // Rows must exist before cells are written: a heading plus one for each segment, the same n + 2
  // that the layout uses. The last segment is not copied, because LayoutElevationGrid derives it
  // from the length and the junction.
  GRD_PipeElev.setRows(segments + 1);
  for (std::int16_t i = 1; i < segments; ++i) {
    GRD_PipeElev.setTextMatrix(i, 1, CommonNumbers::NumberToText(pipe.LengthSegmentLength(i)));
    GRD_PipeElev.setTextMatrix(i, 2, CommonNumbers::NumberToText(pipe.LengthSegmentEndElev(i)));
  }
  LayoutElevationGrid();
}

void PipeForm::SaveElevations() {
  CPipe& pipe = *FormPipeObj;
  if (CHK_UsePipeElev.value() != 1) {
    pipe.SetElevationUnits("None");
    return;
  }
  // The old segments are removed first because AddLengthSegment adds to those present; without
  // this, each save would lengthen the list.
  pipe.ClearAllLengthSegments();
  pipe.SetElevationUnits(CMB_ElevationUnits.text());
  const int n = std::max(1, CMB_NumIntermediateElevations.listIndex() + 1);
  // The end row is stored as well, so n points become n + 1 segments, which is the count
  // ShowElevations expects. The second test stops at the grid's real end.
  for (int r = 1; r <= n + 1 && r < GRD_PipeElev.rows(); ++r)
    pipe.AddLengthSegment(CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 1)),
                          CommonNumbers::ParseSingleValue(GRD_PipeElev.textMatrix(r, 2)));
}

// ---- tab marks ----

void PipeForm::SetTabMark(int tab, bool marked) {
  // Trimming first keeps blanks from piling up over repeated calls. "Losses" becomes "Losses  "
  // beside the picture and "  Losses  " without it.
  std::string caption = CommonStrings::TrimBlanks(TAB_Specs.tabCaption(tab));
  TAB_Specs.setTabPicture(tab, marked ? kTabPicture : "");
  TAB_Specs.setTabCaption(tab, marked ? caption + "  " : "  " + caption + "  ");
}

void PipeForm::RefreshTabMarks() {
  SetTabMark(kTabFittings, !IsBlank(TXT_TotalLosses) && CommonNumbers::ParseSingleValue(TXT_TotalLosses.text()) > 0);
  const int insulation = CMB_InsulationType.listIndex();
  if (heatTransferModel_) {
    const std::int32_t model = CommonControls::GetComboSelectedItemData(CMB_HeatTransferModel);
    // With the heat transfer model in use, models 1 to 4 mark the tab by themselves, and model 0
    // does so when insulation type 1 or 2 is chosen. Without it, the insulation type alone
    // decides.
    SetTabMark(kTabHeat, (model >= 1 && model <= 4) || (model == 0 && (insulation == 1 || insulation == 2)));
  } else {
    SetTabMark(kTabHeat, insulation == 1 || insulation == 2);
  }
  SetTabMark(kTabAlerts, LST_DefinedDL.listCount() > 0);
  // A design factor counts as changed when its text differs from "1". The comparison is textual,
  // so "1.0" marks the tab, while a blank box does not.
  const auto notOne = [](const ui::TextBox& box) {
    return !IsBlank(box) && CommonStrings::TrimBlanks(box.text()) != "1";
  };
  const bool optional = notOne(TXT_DesignFactorPipe) || notOne(TXT_DesignFactorPipeLosses) ||
                        (heatTransferModel_ && notOne(TXT_DesignFactorHeatTransfer)) || OPT_SpecialCondition[1].value() ||
                        CommonNumbers::ParseLongValue(TXT_ParallelPipes.text()) > 1 || CHK_UsePipeElev.value() == 1;
  SetTabMark(kTabOptional, optional);
  // The Notes tab shows the paper clip of every property window; notes of blanks alone count.
  Junction::SetNotesTabIcon(TAB_Specs, TXT_Notes.text());
}
