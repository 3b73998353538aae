/*
 * Converts a column of an output table to another unit by reading the numbers back from the cell
 * texts, converting them and writing them formatted again. The caller sets the table type and the
 * positions, activation fills the window from the parameter's entry, and OK runs RunConverter.
 * ListKind links the table type to the parameter list that filling, the preferred unit and the
 * conversion share. Junction tables can show different units from tab to tab, so their column data
 * holds a unit index; the other tables take their old unit from the list entry.
 */
#include "output/windows/UnitChangeForm.h"

#include <algorithm>
#include <stdexcept>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD.h"

namespace {

// Without a language object the English text is used as it is.
std::string UnitChangeLang(int group, const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : english;
}

// The special value a kept text stands for, or 0 when the cell holds no kept text.
double UnitChangeSpecialOf(const std::string& cell, bool keepAll) {
  // Not applicable is known under two texts, the output translation and the program's own, and is
  // recognised whatever keepAll says.
  const std::string text = CommonStrings::TrimBlanks(cell);
  if (text == UnitChangeLang(6, "N/A") || text == COMMON::GetNotApplicableText())
    return COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  if (!keepAll) return 0;
  if (text == UnitChangeLang(6, "No Solution")) return COMMON::GetSpecialValue(COMMON::kSpecialNoSolution);
  if (text == UnitChangeLang(2, "See General")) return COMMON::GetSpecialValue(COMMON::kSpecialSeeGeneral);
  // Two texts share one special value, so a converted cell gets the single text that
  // SpecialValueText has for it.
  if (text == UnitChangeLang(2, "See Losses") || text == UnitChangeLang(2, "See Mult. Losses"))
    return COMMON::GetSpecialValue(COMMON::kSpecialSeeMultLosses);
  if (text == UnitChangeLang(2, "See Optimization")) return COMMON::GetSpecialValue(COMMON::kSpecialSeeOptimization);
  return 0;
}

// These families are converted by ConvertPressure; temperature has its own call, and the rest use
// a plain factor.
bool UnitChangeIsPressureFamily(int family) { return family == 6 || family == 11 || family == 12; }

}  // namespace

UnitChangeForm::UnitChangeForm(ui::Backend& backend) : ui::Form(backend, "UnitChangeForm", "Change Units") {
  LBL_Description.wordWrap = true;
  FRA_ApplyTo.setLayout(ui::lay::Column({OPT_ApplyTo[0], OPT_ApplyTo[1]}));
  setLayout(ui::lay::Column({
      LBL_Grid,
      ui::Layout(LBL_Description).minWidth(5400),
      ui::Layout(LST_Units).grow(),
      FRA_ApplyTo,
      ui::lay::Buttons({BTN_UsePreferred, BTN_OK, BTN_Cancel}),
  }));
  keyPreview = true;
  // Filling waits for activation because the caller sets the public fields after construction.
  Activate = [this] { FillUnitChangeWindow(); };
  OPT_ApplyTo.Click = [this](int index) { applyTo_ = static_cast<std::int16_t>(index); };
  LST_Units.DblClick = [this] { OnOK(); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_UsePreferred.Click = [this] { OnUsePreferred(); };
  // Closing from the window's own menu is cancelled and replaced by the same unload() that Cancel
  // calls.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromControlMenu) {
      cancel = true;
      unload();
    }
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && (shift & ui::CtrlMask)) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  FRA_ApplyTo.setVisible(false);
}

// The apply-to frame belongs to type 1 alone; hiding or showing it changes the space for the list,
// hence the new layout.
void UnitChangeForm::SetObjType(std::int16_t type) {
  objType_ = type;
  FRA_ApplyTo.setVisible(type == 1);
  relayout();
}

// A value outside 0 and 1 is stored but marks no option button.
void UnitChangeForm::SetApplyTo(std::int16_t applyTo) {
  applyTo_ = applyTo;
  if (applyTo >= 0 && applyTo <= 1) OPT_ApplyTo[applyTo].setValue(true);
}

// Works in one direction: passing true stores the flag but does not bring back controls hidden by
// an earlier false.
void UnitChangeForm::SetUsesUnits(bool uses) {
  usesUnits_ = uses;
  if (uses) return;
  LST_Units.setVisible(false);
  BTN_UsePreferred.setVisible(false);
  BTN_OK.setVisible(false);
  setCaption("Parameter Definition");
  relayout();
}

// Most types are their own kind. For type 20 the summary element picks it: element 3 gives 23, and
// element 0 or 9 gives 0.
std::int32_t UnitChangeForm::ListKind() const {
  static constexpr std::int32_t kSummaryKinds[] = {0, 21, 33, 23, 35, 22, 34, 26, 36};
  switch (objType_) {
    case 1: case 2: case 12: case 25: case 27: case 31: case 32: case 38: return objType_;
    case 20: return SummaryGridIndex >= 1 && SummaryGridIndex <= 8 ? kSummaryKinds[SummaryGridIndex] : 0;
    default: return 0;
  }
}

void UnitChangeForm::FillUnitChangeWindow() {
  const std::int32_t kind = ListKind();
  const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
  const COutputParam* param = OUTPUT::FindOutputParam(kind, OutputParameter);
  // Must precede the access to Units, which is indexed from 1 to Count().
  if (!list || !param || DisplayOrderIndex < 1 || DisplayOrderIndex > list->Count()) return;
  const std::string& units = list->Units[static_cast<std::size_t>(DisplayOrderIndex)];
  LBL_Grid.setCaption(CommonStrings::JoinLinesWithSpaces(param->HeaderText(units)));
  LBL_Description.setCaption(param->Description);
  // A unit type of -1 means the parameter has no units, so the list stays empty.
  if (param->UnitType != -1 && usesUnits_) {
    Units::FillUnitsList(LST_Units, param->UnitType);
    const int at = LST_Units.findItem(units);
    // A unit missing from the list leaves nothing selected, and OK then changes nothing.
    if (at >= 0) LST_Units.setListIndex(at);
  }
}

void UnitChangeForm::OnUsePreferred() {
  const std::int32_t kind = ListKind();
  // Types 31 and 32 and the summary elements with an even index have no preferred unit here:
  // element 5 (kind 22) is offered one, element 6 (kind 34) is not.
  const bool offered = kind == 1 || kind == 2 || kind == 12 || kind == 25 || kind == 27 || kind == 38 ||
                       (objType_ == 20 && SummaryGridIndex % 2 == 1);
  const COutputParam* param = offered ? OUTPUT::FindOutputParam(kind, OutputParameter) : nullptr;
  if (!param || param->UnitType < 0 || param->UnitType >= static_cast<int>(COMPDATA::InputPrefs.PreferredUnits.size()))
    return;
  const int at = LST_Units.findItem(COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(param->UnitType)]);
  // This just moves the selection; the table changes when OK is pressed.
  if (at >= 0) LST_Units.setListIndex(at);
}

void UnitChangeForm::OnOK() {
  // Whatever is thrown on the way, such as the column check in ConvertColumn, ends in the message.
  // Cells converted before the failure stay converted, and the window stays open.
  try {
    RunConverter();
  } catch (...) {
    COMMON::ShowMessageBox(
        "An error occurred changing units. Values shown in window may be in error. Rerun model to insure correct values.",
        COMMON::kMsgExclamation);
    return;
  }
  unload();
}

// Works in two passes over the data rows, because FormatNumberForOutput needs the largest and
// smallest value of the converted column before the first cell can be written.
void UnitChangeForm::ConvertColumn(ui::FlexGrid& grid, const COutputParam& param, const std::string& oldUnit,
                                   const std::string& newUnit, bool keepAll) {
  const int column = ChangeColumn;
  if (column < 1 || column >= grid.cols()) throw std::out_of_range("column");
  const int family = param.UnitType;
  const float factor = Units::GetUnitConversionFactor(family, oldUnit, newUnit);
  std::vector<double> values(static_cast<std::size_t>(grid.rows()), 0.0);
  double largest = 0, smallest = 0;
  bool any = false;
  for (int r = 1; r < grid.rows(); ++r) {
    const std::string cell = grid.textMatrix(r, column);
    // 0 means the cell holds no special text, and it is then parsed as a number.
    double v = UnitChangeSpecialOf(cell, keepAll);
    if (v == 0) {
      v = CommonNumbers::ParseDoubleValue(cell);
      // Pressure and temperature units can differ by an offset as well as a factor: 100 degrees
      // Celsius is 212 Fahrenheit, but 0 is 32.
      if (UnitChangeIsPressureFamily(family)) v = Units::ConvertPressure(static_cast<float>(v), oldUnit, newUnit);
      else if (family == 7) v = Units::ConvertTemperature(static_cast<float>(v), oldUnit, newUnit);
      else v *= factor;
    }
    values[static_cast<std::size_t>(r)] = v;
    // Special values stay out of the range, which would otherwise distort the format of the real
    // numbers.
    if (COMMON::IsSpecialValue(v)) continue;
    // The first real value sets both ends, so a column of -5 and -2 gives -2 as largest and not
    // the initial 0.
    if (!any || v > largest) largest = v;
    if (!any || v < smallest) smallest = v;
    any = true;
  }
  const OutputControlData& oc = COMPDATA::OutputControl;
  for (int r = 1; r < grid.rows(); ++r) {
    const double v = values[static_cast<std::size_t>(r)];
    grid.setTextMatrix(r, column, COMMON::IsSpecialValue(v) ? COMMON::SpecialValueText(v)
                                                            : COMPDATA::FormatNumberForOutput(v, largest, smallest, oc.Digits));
  }
  grid.setRow(0);
  std::string header;
  if (oc.WrapHeaders != 0) {
    // The header is blanked to measure the data alone, then set without units to measure the
    // heading. Data 600 wide under a heading of 900 gets the three-line header; data 1200 wide
    // gets the normal one.
    grid.setTextMatrix(0, column, "");
    const float dataWidth = OUTPUT::MeasureGridColumnWidth(grid, column, false);
    grid.setTextMatrix(0, column, param.HeaderNoUnits());
    const float headerWidth = OUTPUT::MeasureGridColumnWidth(grid, column, true);
    header = dataWidth < headerWidth ? param.HeaderText3Lines(newUnit) : param.HeaderText(newUnit);
  } else {
    header = CommonStrings::JoinLinesWithSpaces(param.HeaderText(newUnit));
  }
  grid.setTextMatrix(0, column, header);
  grid.setColWidth(column, OUTPUT::MeasureGridColumnWidth(grid, column, false));
}

void UnitChangeForm::RunConverter() {
  if (LST_Units.listIndex() < 0) return;
  const std::int32_t kind = ListKind();
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
  const COutputParam* param = OUTPUT::FindOutputParam(kind, OutputParameter);
  OutputForm* out = OutputForm::Instance();
  if (!list || !param || !out || DisplayOrderIndex < 1 || DisplayOrderIndex > list->Count()) return;
  const std::string newUnit = CommonStrings::TrimBlanks(LST_Units.list(LST_Units.listIndex()));
  std::string& entryUnits = list->Units[static_cast<std::size_t>(DisplayOrderIndex)];
  // A copy is needed because entryUnits is a reference and is overwritten on the next line.
  const std::string oldUnit = entryUnits;
  entryUnits = newUnit;

  if (objType_ == 1) {
    ui::TabStrip& strip = out->TBS_OutputJunctions;
    // With apply-to 1 the range is the whole strip, otherwise the selected tab alone.
    const int first = applyTo_ == 1 ? 1 : TabIndex, last = applyTo_ == 1 ? strip.count() : TabIndex;
    const std::int16_t newIndex = Units::GetUnitIndex(param->UnitType, newUnit);
    for (int t = std::max(1, first); t <= last && t <= strip.count(); ++t) {
      char* end = nullptr;
      const std::string& tag = strip.tab(t).tag;
      const long code = std::strtol(tag.c_str(), &end, 10);
      // The tab's tag holds the number of its grid. A tag without a leading number, a number
      // outside 0 to 27 or a grid that does not exist skips the tab.
      if (end == tag.c_str() || code < 0 || code > 27 || !out->GRD_JunctionOutput.exists(static_cast<int>(code))) continue;
      ui::FlexGrid& grid = out->GRD_JunctionOutput[static_cast<int>(code)];
      if (ChangeColumn < 1 || ChangeColumn >= grid.cols()) continue;
      grid.setCol(ChangeColumn);
      // The grid's own unit of the column: the family's unit whose index the column data holds.
      const int held = ui::ToInt(grid.colData(ChangeColumn));
      // A table changed alone earlier can be in another unit than the list entry. If it shows bar
      // while the entry says psia, it must be converted from bar; with no index held, the entry's
      // old unit applies.
      const std::string gridUnit = held > 0 ? Units::GetUnitName(param->UnitType, held) : oldUnit;
      grid.setColData(ChangeColumn, static_cast<std::int32_t>(newIndex));
      ConvertColumn(grid, *param, gridUnit.empty() ? oldUnit : gridUnit, newUnit, true);
    }
    // For the current table alone the entry gets its old unit back; the new unit lives on in the
    // grid's column data.
    if (applyTo_ == 0) entryUnits = oldUnit;
    out->ArrangePanes();
    return;
  }

  ui::FlexGrid* grid = nullptr;
  switch (objType_) {
    case 2: grid = &out->GRD_PipeOutput; break;
    case 12: grid = &out->GRD_PipeOptOutput; break;
    case 25: grid = &out->GRD_PipeHeatTransfer; break;
    case 27: grid = &out->GRD_PipeSlurry; break;
    case 38: grid = &out->GRD_PipeSlurryTransient; break;
    case 31: grid = &out->GRD_TransientPipeOutput; break;
    case 32: grid = &out->GRD_JunctionTransient; break;
    case 20:
      if (SummaryGridIndex >= 1 && SummaryGridIndex <= 8) grid = &out->GRD_Summary[SummaryGridIndex];
      break;
    default: break;
  }
  if (!grid) return;
  const bool series = objType_ == 31 || objType_ == 32;
  // Saved before the conversion moves the grid's current cell, so that the series tables can get
  // their selection back.
  const int row = grid->row(), col = grid->col(), rowSel = grid->rowSel(), colSel = grid->colSel();
  grid->setCol(ChangeColumn);
  // The series tables, types 31 and 32, keep just the not-applicable texts; the others keep the
  // further special texts too.
  ConvertColumn(*grid, *param, oldUnit, newUnit, !series);
  if (series) grid->selectRange(row, col, rowSel, colSel);
  out->ArrangePanes();
}
