/*
 * Runs the form's data grid: its titles, the drop-down lists for parameters and units, the cell
 * checks, and the commands that clear, paste, copy, import and load points. Row 0 holds titles,
 * row 1 the parameter, row 2 the unit, and points start at row 3 with X in column 1. A header edit
 * passes from OnDataBeforeEdit, which permits it and supplies the list, to OnDataComboCloseUp,
 * which stores the choice, replaces dependent units and refreshes titles and graphs. editRow_ and
 * editCol_ remember the open edit, zero meaning none.
 */
#include <algorithm>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "common/windows/DataFormatForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CPhysicalProperties.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Services.h"

namespace {

// Separates the lines inside a title cell.
constexpr const char* kCurveFitCrLf = "\r\n";

// The unit family of a flow kind (Reynolds number: none) and of a head kind.
int CurveFitFlowFamily(std::int16_t type) {
  // 255 means no unit at all: SetUnitsChoiceList offers no list for it and CurveFitDefaultUnit
  // returns an empty text. Zero, by contrast, is an ordinary family.
  switch (type) {
    case 0: return 4;
    case 1: return 5;
    case 2: return 3;
    case 3: return 255;
    default: return 0;
  }
}
int CurveFitPressureFamily(std::int16_t type) { return type == 1 ? 11 : 0; }

}  // namespace

// The unit the input preferences name for a family, else the family's own default.
static std::string CurveFitDefaultUnit(int family) {
  // Guards the array index below. Family 255 also ends here and so gets no unit.
  if (family < 0 || family >= 40) return "";
  const std::string& preferred = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  // A preference left blank falls through to the default of the chosen unit system.
  if (CommonStrings::IsTextSpecified(preferred)) return preferred;
  return Units::GetDefaultUnit(family, COMPDATA::InputPrefs.UnitSystem);
}

// ---- headers -------------------------------------------------------------------------------------

void CurveFitConfigurationForm::BuildDataGridHeaders() {
  // The titles quote the current parameter kinds and units, so this has to run after either of
  // them changes. Point rows are labelled from 1: row 3 shows 1, row 4 shows 2.
  const std::string nl = kCurveFitCrLf;
  GRD_Data.setTextMatrix(1, 0, "Parameter");
  GRD_Data.setTextMatrix(2, 0, "Units");
  for (int r = 3; r < GRD_Data.rows(); ++r) GRD_Data.setTextMatrix(r, 0, std::to_string(r - 2));
  auto flowTitle = [&](bool alwaysUnits) {
    std::string t = "Flow" + nl + Junction::GetFlowParameterName(formFlowType_, 1) + nl;
    // Kind 3, the Reynolds number, has no unit, so its title drops the parentheses unless the
    // caller insists on them.
    if (alwaysUnits || formFlowType_ != 3) t += "(" + UnitsOfColumn(1) + ")";
    return t;
  };
  const std::string headSymbol = Junction::GetHeadParameterName(formPressureType_, 2, 1, false);
  switch (dataMode_) {
    case 1:
      GRD_Data.setTextMatrix(0, 1, flowTitle(false));
      GRD_Data.setTextMatrix(0, 2, "Head/Pressure" + nl + headSymbol + nl + "(" + UnitsOfColumn(2) + ")");
      // Column 3 quotes the unit of column 2: it follows the same head or pressure choice, and the
      // choice lists offer nothing for column 3 itself.
      GRD_Data.setTextMatrix(0, 3, nl + Junction::GetHeadParameterName(formPressureType_, 2, 1, true) + nl + "(" +
                                       UnitsOfColumn(2) + ")");
      GRD_Data.setTextMatrix(0, 4, Junction::GetPowerParameterName(formPowerType_, 0) + nl + "(" + UnitsOfColumn(4) + ")");
      break;
    case 2:
      GRD_Data.setTextMatrix(0, 1, flowTitle(false));
      // K has no dimension; a blank third line stands where the unit would be, so the title keeps
      // its three lines.
      GRD_Data.setTextMatrix(0, 2, variableKMode_ ? "Loss Factor" + nl + "K" + nl + " "
                                                  : "Pressure/Head" + nl + headSymbol + nl + "(" + UnitsOfColumn(2) + ")");
      break;
    case 7:
      GRD_Data.setTextMatrix(0, 1, flowTitle(true));
      GRD_Data.setTextMatrix(0, 2, "Heat Rate" + nl + "(" + UnitsOfColumn(2) + ")");
      break;
    case 8:
      GRD_Data.setTextMatrix(0, 1, "Pressure/Head" + nl + headSymbol + nl + "(" + UnitsOfColumn(1) + ")");
      GRD_Data.setTextMatrix(0, 2, "Loss Factor" + nl + "Cv" + nl + CommonStrings::Parenthesize("gpm/psid^0.5", false));
      break;
    case 4:
    case 5:
      GRD_Data.setTextMatrix(0, 1, "Temperature" + nl + "(" + CMB_TemperatureUnits.text() + ")");
      for (int p = 0; p < NumPropertiesOfMode(); ++p) {
        // Properties that are not polynomials are skipped, so p cannot serve as the column number
        // and has to be mapped.
        if (!PropertyIsPolynomial(p)) continue;
        const int c = GetDataGridColumnForParameter(static_cast<std::int16_t>(p));
        const std::string name = dataMode_ == 4 ? PIPEMod::GetMaterialPropertyName(static_cast<std::int16_t>(p), -1)
                                                : PIPEMod::GetThermalPropertyName(static_cast<std::int16_t>(p), -1);
        GRD_Data.setTextMatrix(0, c, name + nl + "(" + UnitsOfColumn(c) + ")");
      }
      break;
    default: break;
  }
}

// Columns 3 and 4 are the pump data that may stay blank; CountDataRows looks only at columns 1 and
// 2. The legend label is shown in mode 1 alone.
void CurveFitConfigurationForm::ShowOptionalDataKey() {
  if (dataMode_ == 1 && GRD_Data.cols() > 4)
    GRD_Data.setCell(ui::CellProp::BackColor, 3, 3, GRD_Data.rows() - 1, 4, std::int32_t{0xC0FFC0});
  LBL_OptionalColor.setVisible(dataMode_ == 1);
}

// ---- choice lists -----------------------------------------------------------------------------------

bool CurveFitConfigurationForm::SetParameterChoiceList(int col) {
  // An empty list means the column offers no choice. It is still stored, which removes the
  // previous cell's list, and the false result makes OnDataBeforeEdit refuse the edit.
  std::string list;
  switch (dataMode_) {
    case 1:
      if (col == 1) list = "Volumetric|Mass";
      if (col == 2) list = "Head|Pressure";
      if (col == 4) list = "Efficiency|Power";
      break;
    case 2:
      // Velocity and Reynolds number are offered only for loss curves, and not even there when
      // flowChoicesLimited_ is set.
      if (col == 1) list = flowChoicesLimited_ ? "Volumetric|Mass" : "Volumetric|Mass|Velocity|Reynolds";
      if (col == 2) list = "Head|Pressure";
      break;
    case 7:
      if (col == 1) list = "Volumetric|Mass";
      if (col == 2) list = "Heat Rate";
      break;
    case 8:
      if (col == 1) list = "Head|Pressure";
      break;
    default: break;
  }
  GRD_Data.comboList = list;
  return !list.empty();
}

// Turns the mode, the column and the current parameter kind into a unit family and offers that
// family's units. When the column has no units it returns false and leaves comboList as it was.
bool CurveFitConfigurationForm::SetUnitsChoiceList(int col) {
  int family = -1;
  switch (dataMode_) {
    case 1:
      if (col == 1) family = CurveFitFlowFamily(formFlowType_);
      if (col == 2) family = CurveFitPressureFamily(formPressureType_);
      // Families 22 and 9 are also the ones OnDataComboCloseUp uses for the default unit, so the
      // two places must agree or the default would be missing from the list.
      if (col == 4) family = formPowerType_ == 0 ? 22 : formPowerType_ == 1 ? 9 : 0;
      break;
    case 2:
      if (col == 1) family = CurveFitFlowFamily(formFlowType_);
      if (col == 2) family = CurveFitPressureFamily(formPressureType_);
      break;
    case 7:
      if (col == 1) family = CurveFitFlowFamily(formHeatRateFlowType_);
      if (col == 2) family = 25;
      break;
    case 8:
      if (col == 1) family = CurveFitPressureFamily(formPressureType_);
      break;
    case 4:
    case 5:
      // The title cell's Data tells which property the column holds. A result of zero or less
      // becomes -1, because 0 would pass the test below as a real family.
      family = CPhysicalProperties::PhysicalPropertyUnitFamily(ui::ToInt(GRD_Data.cell(ui::CellProp::Data, 0, col)));
      if (family <= 0) family = -1;
      break;
    default: break;
  }
  if (family < 0 || family == 255) return false;
  GRD_Data.comboList = Units::GetUsedUnitsText(family);
  return true;
}

// ---- editing ------------------------------------------------------------------------------------

void CurveFitConfigurationForm::OnDataBeforeEdit(int row, int col, bool& cancel) {
  // A cell is remembered only while its edit is open: the grid also asks when Enter moves the
  // selection on, and that cell must not stand in for the next one the user opens.
  if (!GRD_Data.editing()) editRow_ = editCol_ = 0;
  // A point cell must open as plain text, so a list left over from a header row is removed first.
  if (editRow_ == 0) GRD_Data.comboList.clear();
  const bool fixedY = variableKMode_ || yColumnFixed_;
  // Column 0 holds the row labels and cannot be edited.
  bool refused = col <= 0;
  if (!refused && row == 1) {
    // Property modes have fixed parameters, and column 2 allows no other kind when it holds K or
    // is fixed. The list is built only as the edit opens; repeated calls leave it alone.
    if (dataMode_ == 4 || dataMode_ == 5 || (col == 2 && fixedY)) refused = true;
    else if (editRow_ == 0) refused = !SetParameterChoiceList(col);
  } else if (!refused && row == 2) {
    // In property modes the temperature unit comes from CMB_TemperatureUnits, so the unit cell of
    // column 1 is locked and only the property columns offer a list.
    if ((dataMode_ == 4 || dataMode_ == 5) ? col == 1 : (col == 2 && fixedY)) refused = true;
    else refused = !SetUnitsChoiceList(col);
  }
  if (refused) {
    cancel = true;
    editRow_ = editCol_ = 0;
    return;
  }
  if (editRow_ == 0) {
    editRow_ = row;
    editCol_ = col;
  }
  // The status is set as soon as the edit is allowed, before any text has changed.
  SetConfigStatus(1);
}

// Rows 1 and 2 are filled from lists, so the number check begins at row 3. Blank text is accepted,
// which lets the user empty a cell; any other text that is not a number is refused through cancel.
void CurveFitConfigurationForm::OnDataValidateEdit(int row, int, bool& cancel) {
  if (row < 3) return;
  const std::string text = CommonStrings::TrimBlanks(GRD_Data.editText());
  if (text.empty() || CommonNumbers::IsNumericRegional(text)) return;
  COMMON::ShowMessage("Only real numbers are allowed for loss factors. Please enter a new loss factor.",
                      COMMON::kMsgExclamation);
  cancel = true;
}

void CurveFitConfigurationForm::OnDataKeyDownEdit(int, int, int& key, int shift) {
  // Enter is turned into Down, so typing values runs down the column.
  if (key == ui::Key::Return) key = ui::Key::Down;
  if (key == ui::Key::Letter('F') && shift == ui::CtrlMask) {
    if (GRD_Data.textMatrix(3, 1).empty()) ClearRawData();
    else AskClearRawData();
    GRD_Data.select(3, 1);
    GRD_Data.selectRange(3, 1, 7, 4);
    // Three sample points, with tabs between columns and CRLF between rows: the second row becomes
    // 100, 90, 5, 85. The selection made above tells the grid where they go.
    GRD_Data.setClip("0\t100\t4\t70\r\n100\t90\t5\t85\r\n200\t70\t7\t40");
  }
}

// Applies a choice made in one of the two header rows. The new text is stored in the grid first,
// so that the captions, titles and graphs refreshed further down work from the new choice.
void CurveFitConfigurationForm::OnDataComboCloseUp(int row, int col, bool&) {
  const std::string text = GRD_Data.editText();
  // Picking the same entry again must not reset the unit to its default or redraw anything.
  if (text == GRD_Data.textMatrix(row, col)) return;
  GRD_Data.setTextMatrix(row, col, text);
  bool flowChanged = false, headChanged = false, powerChanged = false;
  if (row == 1 && dataMode_ == 1) {
    if (col == 1) {
      formFlowType_ = Junction::FindFlowParameterByName(text);
      // The old unit belongs to another family, so the unit cell gets the new family's default,
      // and only then does the runout label quote it.
      GRD_Data.setTextMatrix(2, 1, CurveFitDefaultUnit(CurveFitFlowFamily(formFlowType_)));
      LBL_RunOutUnits.setCaption(UnitsOfColumn(1));
      flowChanged = true;
    } else if (col == 2) {
      formPressureType_ = Junction::FindHeadParameterByName(text);
      GRD_Data.setTextMatrix(2, 2, CurveFitDefaultUnit(CurveFitPressureFamily(formPressureType_)));
      // The component list can be shorter than three entries, so entries are renamed only after a
      // check of the count.
      if (LST_CurveFitComponents.listCount() > 1) {
        LST_CurveFitComponents.setList(0, Junction::GetHeadParameterName(formPressureType_, 1, 0, false));
        LST_CurveFitComponents.setList(1, Junction::GetHeadParameterName(formPressureType_, 2, 1, true));
      }
      TAB_Data.setTabCaption(4, "  " + Junction::GetHeadParameterName(formPressureType_, 2, 1, true) + " Graph  ");
      headChanged = true;
    } else if (col == 4) {
      formPowerType_ = text == "Power" ? 1 : 0;
      GRD_Data.setTextMatrix(2, 4, CurveFitDefaultUnit(formPowerType_ == 0 ? 22 : 9));
      if (LST_CurveFitComponents.listCount() > 2)
        LST_CurveFitComponents.setList(2, Junction::GetPowerParameterName(formPowerType_, 0));
      TAB_Data.setTabCaption(5, "  " + Junction::GetPowerParameterName(formPowerType_, 0) + " Graph  ");
      powerChanged = true;
    }
  } else if (row == 2 && dataMode_ == 1 && col == 1) {
    LBL_RunOutUnits.setCaption(text);
  } else if (row == 1) {
    if (dataMode_ == 2 && col == 1) {
      formFlowType_ = Junction::FindFlowParameterByName(text);
      // The Reynolds number leaves the unit cell empty and in the button-face colour; any other
      // flow kind brings back a default unit and the window background.
      const int family = CurveFitFlowFamily(formFlowType_);
      GRD_Data.setTextMatrix(2, 1, family == 255 ? "" : CurveFitDefaultUnit(family));
      GRD_Data.setCell(ui::CellProp::BackColor, 2, 1,
                       static_cast<std::int32_t>(family == 255 ? ui::kButtonFace : ui::kWindowBackground));
      flowChanged = true;
    } else if (dataMode_ == 2 && col == 2) {
      formPressureType_ = Junction::FindHeadParameterByName(text);
      GRD_Data.setTextMatrix(2, 2, CurveFitDefaultUnit(CurveFitPressureFamily(formPressureType_)));
      if (LST_CurveFitComponents.listCount() > 0)
        LST_CurveFitComponents.setList(0, Junction::GetHeadParameterName(formPressureType_, 0, 0, false));
      headChanged = true;
    } else if (dataMode_ == 7 && col == 1) {
      formHeatRateFlowType_ = Junction::FindFlowParameterByName(text);
      GRD_Data.setTextMatrix(2, 1, CurveFitDefaultUnit(CurveFitFlowFamily(formHeatRateFlowType_)));
      flowChanged = true;
    } else if (dataMode_ == 8 && col == 1) {
      formPressureType_ = Junction::FindHeadParameterByName(text);
      GRD_Data.setTextMatrix(2, 1, CurveFitDefaultUnit(CurveFitPressureFamily(formPressureType_)));
      headChanged = true;
    }
  } else if (row == 2 && dataMode_ == 5 && col == 2 && workingProperties_) {
    workingProperties_->SetPropertyUnits(1, text);
  }
  if ((flowChanged || row == 2) && Graphs[1]->BTN_PrintGraph.enabled()) {
    SetGraphXAxisTitles();
    // UpdateCurveGraphs takes a reference and may overwrite it, so a variable is needed; zero asks
    // for all graphs.
    std::int16_t all = 0;
    UpdateCurveGraphs(all);
  }
  if (headChanged && Graphs[1]->BTN_PrintGraph.enabled()) {
    SetGraphAxisTitle(-1, true);
  }
  // The composite graph's second axis and the efficiency graph name the new power kind.
  if (powerChanged && Graphs[3]->BTN_PrintGraph.enabled()) {
    // Parameter 0 reaches the composite graph and 3 the efficiency graph; the head and NPSH titles
    // do not depend on the power kind.
    SetGraphAxisTitle(0, true);
    SetGraphAxisTitle(3, true);
  }
  ShowEquationPicture();
  // The edit is finished, so the next call of OnDataBeforeEdit starts with a new cell. The titles
  // are rebuilt after the branches above, which may have replaced a unit.
  editRow_ = editCol_ = 0;
  BuildDataGridHeaders();
  SetConfigStatus(1);
}

// ---- table commands --------------------------------------------------------------------------------

int CurveFitConfigurationForm::CountDataRows() {
  // The cleaning comes first because text that is not a number turns into a blank, and a blank in
  // column 1 or 2 ends the count. Counting therefore changes the grid.
  CommonControls::ClearNonNumericGridCells(GRD_Data, -1, -1);
  // The parameter and unit rows hold text by design; only the points are cleaned.
  int n = 0;
  for (int r = 3; r < GRD_Data.rows(); ++r) {
    // Only the unbroken run from the top counts: with points 1, 2 and 4 filled the result is 2.
    if (GRD_Data.textMatrix(r, 1).empty() || GRD_Data.textMatrix(r, 2).empty()) break;
    ++n;
  }
  return n;
}

// Extends a single point to a parabola through the origin, where Y grows with the square of X.
// From 100 and 5 it writes (0, 0), (100, 5) and (200, 20), replacing whatever points 2 and 3 held
// in these columns.
void CurveFitConfigurationForm::BTN_CreateQuadratic_Click() {
  if (CountDataRows() != 1) {
    COMMON::ShowMessage("To use a quadratic fill there must be data only in row #1.", COMMON::kMsgInformation);
    return;
  }
  // Both values must be read before the zeros overwrite their cells.
  const float q = CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(3, 1));
  const float h = CommonNumbers::ParseSingleValue(GRD_Data.textMatrix(3, 2));
  GRD_Data.setTextMatrix(3, 1, "0");
  GRD_Data.setTextMatrix(3, 2, "0");
  GRD_Data.setTextMatrix(4, 1, CommonNumbers::NumberToText(q));
  GRD_Data.setTextMatrix(4, 2, CommonNumbers::NumberToText(h));
  GRD_Data.setTextMatrix(5, 1, CommonNumbers::NumberToText(2 * q));
  GRD_Data.setTextMatrix(5, 2, CommonNumbers::NumberToText(4 * h));
}

void CurveFitConfigurationForm::ABR_Local_Click(int tool) {
  switch (tool) {
    case 1: PasteIntoDataGrid(); break;
    case 2:
      AskClearRawData();
      configStatus_ = 1;
      break;
    case 3:
      ClearAllData();
      configStatus_ = 1;
      break;
    case 4: ImportDataFile(); break;
    case 5: CopyDataGrid(); break;
    default: break;
  }
}

// Empties the points without asking; the parameters and units chosen in rows 1 and 2 stay.
// AskClearRawData is the variant that asks first.
void CurveFitConfigurationForm::ClearRawData() {
  for (int r = 3; r < GRD_Data.rows(); ++r)
    for (int c = 1; c < GRD_Data.cols(); ++c) GRD_Data.setTextMatrix(r, c, "");
  BuildDataGridHeaders();
  ShowOptionalDataKey();
  // Only a higher status is brought down to 1; a status of 0 stays as it is.
  if (GetConfigStatus() > 1) SetConfigStatus(1);
}

void CurveFitConfigurationForm::AskClearRawData() {
  if (COMMON::ShowMessageBox("Clear raw data?", 1) == ui::MsgOK) ClearRawData();
}

void CurveFitConfigurationForm::ClearAllData() {
  if (COMMON::ShowMessageBox("Clear all raw data and curve fit data?", 1) != ui::MsgOK) return;
  ClearRawData();
  // Slot 0 is left untouched. The vectors keep their length and are filled with zeros; the zero
  // count is what marks a slot as having no curve.
  for (std::size_t s = 1; s < paramFitConstants_.size(); ++s) {
    std::fill(paramFitConstants_[s].begin(), paramFitConstants_[s].end(), 0.0f);
    paramNumConstants_[s] = 0;
  }
  // The constants grid is refilled only now, after the reset, so that it does not show the old
  // values.
  GRD_Constants.clear();
  FillConstantsGrid();
  ClearAllGraphs();
  for (int t = 2; t <= 6; ++t) TAB_Data.setTabVisible(t, false);
  // The pump's optional data go with the curves: no end of curve, the default exponent, the
  // best efficiency point calculated from the data.
  TXT_RunoutFlowRate.setText("");
  TXT_NPSHVarSpeed.setText("");
  OPT_BEP[0].setValue(true);
  TXT_BEP.setText("");
  TXT_BEP.setEnabled(false);
  LBL_BEPUnits.setEnabled(false);
}

void CurveFitConfigurationForm::PasteIntoDataGrid() {
  const std::string text = backend().services().clipboardText();
  const std::string firstLine = text.substr(0, text.find("\r\n"));
  // The number of pasted columns is taken from the first line as tabs + 1. Text without a CRLF
  // counts as one line.
  const int tabs = static_cast<int>(std::count(firstLine.begin(), firstLine.end(), '\t'));
  const int lastCol = GRD_Data.cols() - 1;
  int start = 1, end = lastCol;
  // A block narrower than the grid starts at the current column if it fits there, else at column
  // 1. With four data columns and two pasted ones, column 3 gives 3 to 4, but column 4 falls back
  // to 1 to 2. A wider block takes columns 1 to lastCol.
  if (tabs + 1 < lastCol) {
    if (GRD_Data.col() + tabs <= lastCol && GRD_Data.col() >= 1) start = GRD_Data.col();
    end = start + tabs;
  }
  // The header rows are never a paste target, even when the current cell lies in one of them.
  const int firstRow = std::max(3, GRD_Data.row());
  GRD_Data.select(firstRow, start);
  GRD_Data.selectRange(firstRow, start, GRD_Data.rows() - 1, end);
  GRD_Data.setClip(text);
  // Pasted text does not pass through OnDataValidateEdit, so cells that are not numbers are
  // emptied here.
  CommonControls::ClearNonNumericGridCells(GRD_Data, -1, -1);
  BuildDataGridHeaders();
  if (GetConfigStatus() > 1) SetConfigStatus(1);
}

void CurveFitConfigurationForm::CopyDataGrid() {
  // clip() returns the selected block, so all points are selected first. The header rows are not
  // copied, and the earlier selection is not restored.
  GRD_Data.select(3, 1);
  GRD_Data.selectRange(3, 1, GRD_Data.rows() - 1, GRD_Data.cols() - 1);
  backend().services().setClipboardText(GRD_Data.clip());
}

void CurveFitConfigurationForm::ImportDataFile() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = "Import File";
  request.filter = "All (*.*)|*.*|Text (*.txt)|*.txt|Data (*.dat)|*.dat|CSV (*.csv)|*.csv";
  request.fileName = "*.*";
  request.fileMustExist = true;
  const ui::FileDialogResult file = backend().services().fileDialog(request);
  // Cancelling the file dialog keeps the points, because the grid is cleared only after a file has
  // been chosen.
  if (file.cancelled) return;
  ClearRawData();
  // Text for the format dialog that lists the values in grid column order, for example "T, k" in
  // the property modes.
  std::string columns;
  const std::string headName = Junction::GetHeadParameterName(formPressureType_, 2, 1, false);
  switch (dataMode_) {
    case 1:
      columns = Junction::GetFlowParameterName(formFlowType_, 1) + ", " + headName + ", " +
                Junction::GetHeadParameterName(formPressureType_, 2, 1, true) + ", " +
                Junction::GetPowerParameterName(formPowerType_, 1);
      break;
    case 2: columns = Junction::GetFlowParameterName(formFlowType_, 1) + ", " + headName; break;
    case 4: case 5: columns = "T, k"; break;
    case 7: columns = Junction::GetFlowParameterName(formHeatRateFlowType_, 1) + ", Heat Rate"; break;
    case 8: columns = headName + ", Cv"; break;
    default: break;
  }
  auto format = std::make_unique<DataFormatForm>(backend());
  format->load();
  format->ShowPumpFormat(file.fileName, columns);
  // The dialog's answers are copied out before it is unloaded.
  const bool cancelled = format->Cancelled != 0;
  const std::int16_t separator = format->Separator;
  const bool ignoreFirst = format->IgnoreFirstLine != 0;
  format->unload();
  if (cancelled) return;
  bool failed = true;  // report problems
  int lastRow = GRD_Data.rows() - 1;
  // Pump files fill four columns and the others two, from row 3 on. failed goes in as the request
  // to report problems and comes back as the result.
  Junction::ReadXYImportFile(GRD_Data, file.fileName, separator, ignoreFirst, failed, dataMode_ == 1 ? 4 : 2, lastRow, 3);
  if (!failed && GetConfigStatus() > 1) SetConfigStatus(1);
  // A successful import raises a status of 0 to 1; any other status is set again unchanged.
  if (!failed) SetConfigStatus(configStatus_ == 0 ? std::int16_t{1} : configStatus_);
}

// Copies the units shown on the form into the raw data set, and does nothing when there is no set.
// Columns and Y groups do not match one to one, so each mode has its own mapping.
void CurveFitConfigurationForm::TransferDataUnits() {
  if (!RawDataObj) return;
  switch (dataMode_) {
    case 1:
      RawDataObj->XUnits = UnitsOfColumn(1);
      // Y groups 1 and 2 share the unit of column 2, and group 3 takes that of column 4.
      RawDataObj->SetYUnits(1, UnitsOfColumn(2));
      RawDataObj->SetYUnits(2, UnitsOfColumn(2));
      RawDataObj->SetYUnits(3, UnitsOfColumn(4));
      break;
    case 2:
    case 7:
      RawDataObj->XUnits = UnitsOfColumn(1);
      RawDataObj->SetYUnits(1, UnitsOfColumn(2));
      break;
    case 4:
    case 5:
      RawDataObj->XUnits = CMB_TemperatureUnits.text();
      RawDataObj->SetYUnits(1, UnitsOfColumn(GetDataGridColumnForParameter(1)));
      break;
    case 8:
      // The head or pressure units of the X column (the Cv column has none).
      RawDataObj->XUnits = UnitsOfColumn(1);
      RawDataObj->SetYUnits(1, "None");
      break;
    default: break;
  }
}

// Writes a data set into the grid: point j goes to row j + 2 and Y group k to column k + 1, so
// point 1 lands in row 3. Nothing is cleared first, and rows below the last point keep their text.
void CurveFitConfigurationForm::LoadPointsIntoGrid(const CRawDataSet& set) {
  const double threshold = COMMON::GetSpecialValue(0, true);
  // Points that do not fit are dropped; a grid of 53 rows takes 50. Y groups beyond the last
  // column are left out in the same way.
  const int last = std::min<int>(set.NumDataPoints(), GRD_Data.rows() - 3);
  for (int j = 1; j <= last; ++j) {
    GRD_Data.setTextMatrix(j + 2, 1, CommonNumbers::NumberToText(set.XValue(static_cast<std::int16_t>(j))));
    for (std::int16_t k = 1; k <= set.NumYGroups() && k + 1 < GRD_Data.cols(); ++k) {
      const float y = set.YValue(static_cast<std::int16_t>(j), k);
      // A Y value at or below the threshold counts as missing and appears as a blank cell, not as
      // a number.
      GRD_Data.setTextMatrix(j + 2, k + 1, y > threshold ? CommonNumbers::NumberToText(y) : std::string());
    }
  }
}
