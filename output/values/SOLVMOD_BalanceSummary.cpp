// The solution balance summary: for every junction the mass flow (and flow energy) each connected
// pipe carries into it, what a branch exchanges with the outside, and their sum.
#include <array>
#include <cmath>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// Fills one summary grid of the output window with a mass and energy balance per junction.
// FillSolutionBalanceSummary reads the pipe flows in one call, walks the junctions in number
// order, turns each connected pipe's flow into a signed contribution, and adds a row for a
// branch's outside flow and a total. The rows and two parallel flag lists are built first; the
// grid is then sized, filled and styled from them. Pipe flow and energy are requested in the units
// named in the column headers, and outside flows are converted to these before they are summed.
constexpr int kBalanceGrid = 11;

// Falls back to the English text when no language object is loaded, so the headers are never blank
// for that reason.
std::string BalanceText(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

// Special values become their text instead of a number. The formatter gets the magnitude for its
// two extra figures, so 5 and -5 are passed with the same ones.
std::string BalanceNumber(double value) {
  if (COMMON::IsSpecialValue(value)) return COMMON::SpecialValueText(value);
  return COMPDATA::FormatNumberForOutput(value, std::abs(value), std::abs(value), -1);
}

// Takes the unit of the first listed pipe output parameter that is shown, so that this table
// agrees with the pipe output; if none is shown, the preferred unit of the family applies. The
// energy column thus tries 78, then 79, then 69, then family 25.
std::string BalanceUnits(std::initializer_list<std::int16_t> ids, int family) {
  for (std::int16_t id : ids) {
    if (OUTPUT::IsPipeOutputParamShown(id)) return OUTPUT::GetOutputParamUnits(2, id);
  }
  return COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
}

}  // namespace

// Does nothing without an output window or when the section is switched off. fullRefresh only
// decides whether the tab may be added; the grid is rebuilt on every call. timeStep is passed on
// to the value reads.
void FillSolutionBalanceSummary(bool fullRefresh, std::int32_t timeStep) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr || !COMPDATA::OutputControl.ShowBalanceSection) return;
  const std::string massUnits = BalanceUnits({4}, 5);
  const std::string energyUnits = BalanceUnits({78, 79, 69}, 25);
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();

  std::vector<double> flows(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, 0.0);
  GetPipeOutputValues(flows, 4, massUnits, 0, false, true, timeStep, false, kRequesterOutput);
  // Reads the energy of a single pipe. The result arrives in slot p, so the buffer has to reach
  // that far even though the other slots go unused.
  auto pipeEnergy = [&](std::int16_t p, std::int16_t id) {
    std::vector<double> one(static_cast<std::size_t>(p) + 1, 0.0);
    GetPipeOutputValues(one, id, energyUnits, p, false, true, timeStep, false, kRequesterOutput);
    return one[static_cast<std::size_t>(p)];
  };

  // A search result of 0 means that the tab is not there yet, so repeated refreshes do not add it
  // again.
  if (fullRefresh && CommonControls::FindTabIndexByKey(form->TBS_OutputGeneral, "Solution Balance Summary") == 0) {
    form->TBS_OutputGeneral.add("Solution Balance Summary", BalanceText("Solution Balance Summary"));
  }
  ui::FlexGrid& grid = form->GRD_Summary[kBalanceGrid];
  grid.clear();
  grid.tag = "Solution Balance Summary";
  grid.setCols(4);
  grid.setFixedRows(1);
  // Cutting the grid to its header row drops the rows of an earlier fill.
  grid.setRows(1);
  grid.setRowHeight(0, 425);
  grid.setTextMatrix(0, 0, BalanceText("Jct"));
  grid.setTextMatrix(0, 1, BalanceText("Connected Pipes"));
  grid.setTextMatrix(0, 2, BalanceText("Mass Flow") + "\n" + CommonStrings::Parenthesize(massUnits, false));
  grid.setTextMatrix(0, 3, BalanceText("Flow Energy") + "\n" + CommonStrings::Parenthesize(energyUnits, false));

  // The rows are collected first and written into a grid sized once.
  std::vector<std::array<std::string, 4>> rows;
  // Per row: whether it is a junction's first row and whether it is a junction's total.
  std::vector<bool> heads, totals;
  // The sorted list has a filler in slot 0, so for 20 junctions it must hold 21 entries. Any other
  // size means it was not built for the present junctions, and it is sorted anew.
  if (static_cast<std::int32_t>(SortedJctIndexes.size()) != GLOBAL::NumJcts + 1) SortPipesAndJunctionsByNumber();
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const std::int16_t j = SortedJctIndexes[k];
    if (j < 1 || j > GLOBAL::NumJcts) continue;
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    double massSum = 0.0, energySum = 0.0;
    bool first = true;
    for (std::int16_t n = 1; n <= jct.NumberOfPipes(); ++n) {
      const std::int16_t signedPipe = jct.PipeIndexSigned(n);
      const std::int16_t p = static_cast<std::int16_t>(signedPipe < 0 ? -signedPipe : signedPipe);
      if (p < 1 || p > GLOBAL::NumPipes) continue;
      // A positive connection has the pipe's outlet at the junction, so positive flow enters; at
      // an inlet the same flow leaves and its sign is turned. With 5 in pipe 3, a connection of 3
      // gives +5 and one of -3 gives -5.
      const bool entering = signedPipe > 0;
      const double flow = flows[static_cast<std::size_t>(p)];
      const double mass = entering ? flow : -flow;
      // The energy is read at the pipe end that touches this junction, 79 for the outlet and 78
      // for the inlet, because it can change along the pipe.
      const double energyRaw = pipeEnergy(p, entering ? 79 : 78);
      // A marker keeps its sign, since a negated one might no longer be recognised and would be
      // shown and summed as a number.
      const double energy = COMMON::IsSpecialValue(energyRaw) ? energyRaw : (entering ? energyRaw : -energyRaw);
      rows.push_back({first ? jct.NumberAndName(false, 3, false) : std::string(),
                      GLOBAL::PipeList[static_cast<std::size_t>(p)]->NumberAndName(false, 3, false),
                      BalanceNumber(mass), BalanceNumber(energy)});
      // Both flag lists must grow with every row pushed; the styling loop below reads them by row
      // index.
      heads.push_back(first);
      totals.push_back(false);
      first = false;
      if (!COMMON::IsSpecialValue(mass)) massSum += mass;
      if (!COMMON::IsSpecialValue(energy)) energySum += energy;
    }
    // A branch's flow from or to the outside of the system.
    double boundary = 0.0;
    if (jct.JctType == 1) {
      if (const auto* branch = jct.TypedSlot<CJctBranch>(1); branch != nullptr && CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits)) {
        // The solver's boundary flow is in lbm/sec and is converted to the column's unit before it
        // joins the sum. Positive means flow into the system, the same sense as a pipe that
        // enters.
        boundary = branch->BoundaryFlowSolver * Units::GetUnitConversionFactor(5, "lbm/sec", massUnits);
      }
    }
    // A branch without outside flow gets no row for it. Otherwise the energy comes from junction
    // parameter 35, converted from Btu/sec, and counts as zero when it is a marker.
    if (boundary != 0.0) {
      std::vector<double> heat(static_cast<std::size_t>(j) + 1, 0.0);
      GetJunctionOutputValues(heat, 35, "", j, false, timeStep, false, kRequesterOutput);
      const double heatRate = heat[static_cast<std::size_t>(j)];
      const double energy = COMMON::IsSpecialValue(heatRate) ? 0.0 : heatRate * Units::BtuPerSecToPowerFactor(energyUnits);
      rows.push_back({std::string(), "In/Out of System", BalanceNumber(boundary), BalanceNumber(energy)});
      heads.push_back(false);
      totals.push_back(false);
      massSum += boundary;
      energySum += energy;
    }
    // In a balanced junction the mass total is near zero: pipes of +5 and -8 with 3 from outside
    // give 0.
    rows.push_back({std::string(), "TOTAL", BalanceNumber(massSum),
                    BalanceNumber(energySum)});
    heads.push_back(false);
    totals.push_back(true);
  }
  // One row more than collected, for the header; row r of the list goes to grid row r + 1.
  grid.setRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 4; ++c) grid.setTextMatrix(static_cast<int>(r) + 1, c, rows[r][static_cast<std::size_t>(c)]);
    grid.setRowHeight(static_cast<int>(r) + 1, 225);
  }
  // A junction's first row marks its label cell and, below the first junction, a line above it;
  // a total has a line above its numbers.
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    grid.setCell(ui::CellProp::BackColor, row, 0,
                 static_cast<std::int32_t>(heads[r] ? ui::kButtonFace : ui::kWindowBackground));
    if (row > 1 && heads[r]) grid.setCell(ui::CellProp::Border, row, 0, row, 3, std::int32_t{2});
    if (row > 1 && totals[r]) grid.setCell(ui::CellProp::Border, row, 2, row, 3, std::int32_t{1});
  }
  grid.setColAlignment(0, ui::AlignCenterBottom);
  grid.setColAlignment(1, ui::AlignCenterBottom);
  grid.setColAlignment(2, ui::AlignRightCenter);
  grid.setColAlignment(3, ui::AlignRightCenter);
  for (int c = 0; c < 4; ++c) grid.setCell(ui::CellProp::Alignment, 0, c, std::int32_t{ui::AlignCenterTop});
  // The energy column is cut off only now, because the fill, border and alignment calls above
  // address column 3 and need it to exist.
  if (!heatTransfer) grid.setCols(3);
  grid.autoSize(0, grid.cols() - 1);
  // Selects the first data row, or the header row when there are no junctions to show.
  grid.setRow(rows.empty() ? 0 : 1);
  grid.setCol(0);
}

}  // namespace SOLVMOD
