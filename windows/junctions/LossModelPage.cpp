// LossModelPage: constants grid editing, the nominal diameter button and the keeping of the
// entered curve data, shared by the valve and loss-component windows.
#include "windows/junctions/LossModelPage.h"

#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctWindow.h"
#include "windows/pipe/DiameterForm.h"

namespace LossModelPage {

// Installs event handlers on grids shared by two windows and runs the steps that keep entered
// curve data when OK is pressed. The grid handlers capture the grid by reference, so the grid has
// to outlive them; those of the constants grid fetch the junction and page controls afresh at each
// event. The curve data steps share the window's TempRawDataOverwrite: AskCurveDataScope resets
// and sets it, NoteCurveDataReference may mark a changed reference in it, and StoreCurveData then
// acts on it, so they have to run in that order.
void WireMultiplierGrid(ui::FlexGrid& grid) {
  grid.editable = true;
  grid.BeforeEdit = [](int, int c, bool& cancel) { cancel = c == 0; };
  // One click on a data cell starts its edit; moving with the keys only selects, so that Enter
  // (turned into Down) leaves the next row ready for the next click or key.
  grid.Click = [&grid] {
    if (grid.col() > 0 && grid.row() > 0 && !grid.editing()) grid.editCell();
  };
  grid.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
}

// The cell's data is read when the edit starts, so a mark set after this call still takes effect.
// A cell whose data does not convert to 1 opens as an ordinary editor.
void DropMarkedListsOnEdit(ui::FlexGrid& grid) {
  grid.StartEdit = [&grid](int row, int col, bool&) {
    if (ui::ToInt(grid.cell(ui::CellProp::Data, row, col)) == 1) grid.dropDownList();
  };
}

// The number kept in each row's data is the row's kind, and it decides whether the row can be
// edited, which list it offers, how its text is checked and what the edit changes in the junction.
// Values stand in column 1.
void WireConstantsGrid(ui::FlexGrid& grid, std::function<Junction::LossCurvePage()> page, std::function<CJctCommon*()> jct,
                       const std::string& numberMessage) {
  grid.editable = ui::EditKeyMouse;
  const auto kindOf = [&grid](int row) { return static_cast<std::int32_t>(ui::ToDouble(grid.rowData(row))); };
  grid.BeforeEdit = [&grid, jct, kindOf](int row, int col, bool& cancel) {
    const std::int32_t kind = kindOf(row);
    // The list belongs to the whole grid, so it is emptied before each edit; otherwise a
    // constant's cell would offer the list of the parameter or unit cell edited before it.
    grid.comboList.clear();
    if (kind <= 0 || col <= 0) {
      cancel = true;
      return;
    }
    CJctCommon* j = jct();
    CJctType* type = j ? j->SpecificJunctionType() : nullptr;
    // Without a junction or its type object the edit is not cancelled; the cell opens as plain
    // text with no list.
    if (!type) return;
    // The selector of a units list is the parameter shown in the row above.
    const auto parameterAbove = [&](int rowKind) {
      // Rows are searched by kind from the top, not by position. The first match gives the text,
      // and an empty string comes back when the grid has no such row.
      for (int r = 0; r < grid.rows(); ++r)
        if (kindOf(r) == rowKind) return grid.textMatrix(r, 1);
      return std::string();
    };
    switch (kind) {
      case Junction::kFlowParameterRow: grid.comboList = Junction::GetCurveParameterLabel(1, 0, 0); break;
      case Junction::kFlowUnitsRow: {
        const std::int16_t flow = Junction::FindFlowParameterByName(parameterAbove(Junction::kFlowParameterRow));
        // A parameter name that is not recognised gives a negative number, which is replaced by 0
        // so that the unit list is still asked for with a usable parameter.
        grid.comboList = Junction::GetCurveParameterLabel(2, flow < 0 ? 0 : flow, 0);
        break;
      }
      case Junction::kPressureParameterRow: grid.comboList = Junction::GetCurveParameterLabel(3, 0, 0); break;
      case Junction::kPressureUnitsRow: {
        const std::string above = parameterAbove(Junction::kPressureParameterRow);
        // rfind with position 0 is a test for a leading "Pressure": "Pressure Drop" asks for the
        // list with 1, while "Head Loss" or an empty text asks with 0.
        grid.comboList = Junction::GetCurveParameterLabel(4, above.rfind("Pressure", 0) == 0 ? 1 : 0, 0);
        break;
      }
      default: break;
    }
  };
  DropMarkedListsOnEdit(grid);
  // One click on a value cell opens its editor (a parameter or unit cell its list).
  grid.Click = [&grid] {
    if (!grid.editing()) grid.editCell();
  };
  // Leaving the grid ends an edit under way as Enter would.
  grid.LostFocus = [&grid] {
    if (grid.editing()) grid.commitEdit();
  };
  grid.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  // Kinds below kConstantRow take their text from lists and skip the number check. A blank
  // constant becomes 0, and a text that is not a number in the regional format is refused with the
  // caller's message.
  grid.ValidateEdit = [&grid, kindOf, numberMessage](int row, int, bool& cancel) {
    if (kindOf(row) < Junction::kConstantRow) return;
    const std::string text = CommonStrings::TrimBlanks(grid.editText());
    if (text.empty()) {
      grid.setEditText("0");
      return;
    }
    if (!CommonNumbers::IsNumericRegional(text)) {
      COMMON::ShowMessageBox(numberMessage, COMMON::kMsgExclamation);
      cancel = true;
    }
  };
  // Moves the accepted text into the junction first and redraws from the junction afterwards, so
  // the graph and equation show the new value.
  grid.AfterEdit = [&grid, page, jct, kindOf](int row, int) {
    CJctCommon* j = jct();
    if (!j) return;
    const Junction::ConstantsEdit edit = Junction::ApplyConstantsGridEdit(*j, kindOf(row), grid.textMatrix(row, 1));
    // A changed parameter can make the unit shown beneath it invalid, so the replacement goes into
    // the next row. This relies on each units row standing directly below its parameter row.
    if (edit.unitsChanged && row + 1 < grid.rows()) grid.setTextMatrix(row + 1, 1, edit.unitsBelow);
    Junction::LossCurvePage controls = page();
    if (edit.maxGraphXSet) {
      controls.TXT_MaxAxisValue.setText(CommonNumbers::NumberToText(edit.maxGraphX));
      controls.BTN_UpdateGraph.setEnabled(true);
    }
    if (edit.graph) Junction::FillCurveFitConstantsGrid(controls, *j, 2);
    if (edit.equation) Junction::FillCurveFitConstantsGrid(controls, *j, 3);
    // Redrawing the graph settles the update button; an edited right end still wants it.
    if (edit.maxGraphXSet) controls.BTN_UpdateGraph.setEnabled(true);
  };
}

// Both refusals come before the chooser is created. After that every path reaches unload(),
// whether the user accepted or cancelled.
void GetNominalDiameter(JctWindow& window, ui::FlexGrid& grid, const ui::ComboBox& diameterUnits) {
  if (grid.col() != 1) {
    COMMON::ShowMessageBox("The cursor must be in the diameter column in order to insert a diameter.", COMMON::kMsgInformation);
    return;
  }
  if (COMPDATA::NumPipeMaterials == 0) {
    COMMON::ShowMessageBox("There are no materials in the pipe material database from which to choose. Cannot select a nominal diameter.",
                           COMMON::kMsgInformation);
    return;
  }
  DiameterForm chooser(window.backend());
  chooser.load();
  // The upstream pipe is found from the number in the window's label. An index of 0 or less, or
  // one past the end of the pipe list, counts as no pipe.
  const std::int16_t pipeIndex = WORKMOD::GetPipeIndex(CommonNumbers::ParseIntegerValue(window.LBL_ConnectedPipe[0].caption()));
  const CPipe* pipe = pipeIndex > 0 && static_cast<std::size_t>(pipeIndex) < GLOBAL::PipeList.size()
                          ? GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].get()
                          : nullptr;
  if (!pipe) {
    // When Steel is not found, entry 1 is tried instead; the size check covers a list too short to
    // have it.
    const std::int16_t steel = CUSTOM::FindPipeMaterialIndex("Steel");
    const std::size_t at = steel > 0 ? static_cast<std::size_t>(steel) : 1;
    if (at < COMPDATA::PipeMaterials.size() && COMPDATA::PipeMaterials[at])
      CommonControls::SelectComboItemByText(chooser.CMB_Material, COMPDATA::PipeMaterials[at]->Name());
  } else if (CommonControls::SelectComboItemByText(chooser.CMB_Material, pipe->Material) &&
             CommonControls::SelectComboItemByText(chooser.CMB_Size, pipe->Size)) {
    CommonControls::SelectComboItemByText(chooser.CMB_Type, pipe->MaterialType);
  }
  chooser.ShowDiameter();
  if (!chooser.Cancelled) {
    const std::string unit = chooser.CMB_InnerDiameterUnits.text();
    std::string text = chooser.TXT_InnerDiameter.text();
    // Equal units copy the chooser's text unchanged, which avoids rounding it. Otherwise the value
    // passes through feet: 24 inches for a table in feet is 24 / 12 = 2.
    if (!ui::EqualNoCase(unit, diameterUnits.text())) {
      const double feet = static_cast<double>(CommonNumbers::ParseSingleValue(text)) * Units::LengthToFeetFactor(unit);
      text = CommonStrings::FormatNumberForDisplay(static_cast<float>(feet * Units::FeetToLengthFactor(diameterUnits.text())), true);
    }
    grid.setTextMatrix(grid.row(), grid.col(), text);
  }
  chooser.unload();
}

// The answer is reset first, so one from an earlier OK cannot reach StoreCurveData. Without edited
// data or a variable loss there is nothing to ask, and the 0 stays.
bool AskCurveDataScope(JctWindow& window, CRawDataSet* temp, bool curveLoss, const std::string& dataText) {
  window.TempRawDataOverwrite = 0;
  if (!temp || !curveLoss) return true;
  std::int16_t mode = 0;
  COMPDATA::AskRawDataChangeScope(*temp, dataText, mode, window.FormJctObj->Number());
  if (mode == -1) return false;
  // New points of a junction that named no data set become a set of their own.
  if (mode == 0 && temp->TempObjIndex == 0 && temp->NumDataPoints() > 0 && !CommonStrings::IsTextSpecified(temp->RefKey)) mode = 1;
  window.TempRawDataOverwrite = mode;
  return true;
}

// Compares the window's junction with the stored one without regard to case. A pending save takes
// precedence, and a reference that has been cleared, or a junction not yet in the list, leaves the
// answer as it is.
void NoteCurveDataReference(JctWindow& window, const CRawDataSet* temp) {
  if (temp && window.TempRawDataOverwrite >= 1) return;
  const CJctCommon& jct = *window.FormJctObj;
  const std::int16_t index = window.CurrentJctIndex;
  const CJctCommon* model = index >= 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size()
                                ? GLOBAL::JctList[static_cast<std::size_t>(index)].get()
                                : nullptr;
  if (model && !ui::EqualNoCase(jct.RawDataFileName, model->RawDataFileName) &&
      CommonStrings::IsTextSpecified(jct.RawDataFileName))
    window.TempRawDataOverwrite = 4;
}

void StoreCurveData(JctWindow& window, CRawDataSet* temp, CJctCommon& modelJct) {
  if (!temp || window.TempRawDataOverwrite < 1) return;
  // The former name is read before the save because the assignments at the end overwrite it, and
  // the reference updates still need it.
  const std::string oldKey = modelJct.RawDataFileName;
  const std::string key = COMPDATA::SaveRawDataFromWindow(*temp, window.TempRawDataOverwrite);
  // A save that returns no name stops here, leaving the junction's reference and the references of
  // other objects unchanged.
  if (!CommonStrings::IsTextSpecified(key)) return;
  temp->RefKey = key;
  if (CommonStrings::IsTextSpecified(oldKey)) {
    // Answer 3 carries the change to all users of the old set; with another answer just this
    // junction lets go of it. If the names differ only in case, such as "Curve A" and "CURVE A",
    // the reference is kept.
    if (window.TempRawDataOverwrite == 3) {
      // Every object that used the old set follows the change (and takes the new curve).
      COMPDATA::RawDataManager().UpdateDataForAllReferences(window.CurrentJctIndex, 1, oldKey, key, 0);
    } else if (window.CurrentJctIndex > 0 && !ui::EqualNoCase(oldKey, key)) {
      // The junction stops using its former set in the current scenario.
      COMPDATA::RawDataManager().RemoveRawDataReference(oldKey, modelJct.Number(),
                                                        COMPDATA::ScenarioHost().CurrentNumber());
    }
  }
  // The stored junction, the window's copy and the window itself each hold the name, so all three
  // are set together.
  modelJct.RawDataFileName = key;
  window.FormJctObj->RawDataFileName = key;
  window.RawDataFileName = key;
}

void ShowLossEntryControls(ui::TabbedDialog& curveTabs, ui::TextBox& value, ui::Label& valueLabel, ui::CommandButton& curveButton,
                           bool curve) {
  value.setVisible(!curve);
  valueLabel.setVisible(!curve);
  CommonControls::SetTextBoxEnabled(value, !curve);
  valueLabel.setEnabled(!curve);
  curveButton.setVisible(curve);
  curveButton.setEnabled(curve);
  curveTabs.setVisible(true);
  // The first tab is selected before the other two are hidden, so a hidden tab is not left as the
  // current one.
  curveTabs.setTab(0);
  curveTabs.setTabVisible(1, curve);
  curveTabs.setTabVisible(2, curve);
}

}  // namespace LossModelPage
