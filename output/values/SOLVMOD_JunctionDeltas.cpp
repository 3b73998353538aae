// The junction deltas table: for each pair chosen in the output control, the difference of one
// result between a side of one junction and a side of another.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "workspace/WORKMOD.h"

#include <cstdlib>

namespace SOLVMOD {

namespace {

// The outlet-side twin of an inlet-side junction parameter.
std::int16_t DeltasOutletParameter(std::int16_t code) {
  // Codes pair an inlet result with its outlet result, so a delta stores just the inlet code. The
  // 0 for a code outside the list tells GetJunctionDeltaSideValue that the outlet side has no
  // value.
  switch (code) {
    case 1: return 2;
    case 3: return 4;
    case 7: return 8;
    case 9: return 10;
    case 14: return 15;
    case 36: return 51;
    default: return 0;
  }
}

// The sign of the number picks the side, as in GetJunctionDeltaSideValue: -7 reads junction 7 at
// its outlet, 7 at its inlet. If the junction can't be found, the bare number stands in for its
// name, so the row still gets a label.
std::string DeltasSideText(std::int16_t signedNumber) {
  const std::int16_t index = WORKMOD::GetJctIndex(std::abs(signedNumber));
  const CJctCommon* jct = ResultsAccess::JctOf(index);
  const std::string name = jct ? jct->NumberAndName(false, 1, false) : std::to_string(std::abs(signedNumber));
  return name + (signedNumber < 1 ? "  (outlet)" : "  (inlet)");
}

}  // namespace

// Pairs count from 1. A pair out of range, an unknown junction or an outlet side without a twin
// parameter gives the not-applicable value instead of a number. With ParamId 3, junction number 7
// reads parameter 3 and -7 reads parameter 4.
double GetJunctionDeltaSideValue(std::int16_t pair, std::int16_t signedJctNumber) {
  const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  if (pair < 1 || pair > COMPDATA::NumJctDeltas || static_cast<std::size_t>(pair) >= COMPDATA::JctDeltas.size()) {
    return notApplicable;
  }
  const JctDeltaData& delta = COMPDATA::JctDeltas[static_cast<std::size_t>(pair)];
  const std::int16_t index = WORKMOD::GetJctIndex(std::abs(signedJctNumber));
  if (index < 1) return notApplicable;
  const std::int16_t parameter = signedJctNumber > 0 ? delta.ParamId : DeltasOutletParameter(delta.ParamId);
  if (parameter == 0) return notApplicable;
  // The vector is indexed by junction, so it needs index + 1 slots. Filling it with the
  // not-applicable value first means an entry that isn't written still reads as not applicable.
  std::vector<double> values(static_cast<std::size_t>(index) + 1, notApplicable);
  GetJunctionOutputValues(values, parameter, CommonStrings::TrimBlanks(delta.Units), index, true, -1, false,
                          kRequesterOutput);
  return values[static_cast<std::size_t>(index)];
}

void WriteJunctionDeltas() {
  const std::int16_t count = COMPDATA::NumJctDeltas;
  OutputForm* form = OutputForm::Instance();
  if (count <= 0 || !form) return;
  const std::int16_t digits = COMPDATA::OutputControl.Digits;
  // The table shows at most 5 digits. The setting is shared by the whole output, so the user's
  // value is put back at the end; a return added in between would leave the cap in force.
  if (COMPDATA::OutputControl.Digits > 5) COMPDATA::OutputControl.Digits = 5;

  form->TBS_OutputGeneral.add("Junction Deltas", OutputText(6, "Junction Deltas"));
  ui::FlexGrid& grid = form->GRD_Summary[9];
  grid.clear();
  grid.tag = "Junction Deltas";
  grid.setCols(5);
  grid.setRows(count + 1);
  for (int r = 0; r <= count; ++r) grid.setRowHeight(r, r == 0 ? 425 : 225);
  const char* headers[5][2] = {{"Parameter", "Type"}, {"From", "Jct"}, {"To", "Jct"}, {"Parameter", "Value"},
                               {"Parameter", "Units"}};
  const int alignments[5] = {5, 5, 5, 8, 2};
  for (int c = 0; c < 5; ++c) {
    grid.setTextMatrix(0, c, OutputText(2, headers[c][0]) + "\r\n" + OutputText(2, headers[c][1]));
    grid.setColAlignment(c, alignments[c]);
    grid.setCell(ui::CellProp::Alignment, 0, c, 3);  // header cells centred at the top
  }
  // Results at or below this threshold are treated as markers, not as numbers.
  const double threshold = COMMON::GetSpecialValue(COMMON::kSpecialMissing, true);
  // Row 0 holds the headers, so delta j lands in row j without an offset.
  for (std::int16_t j = 1; j <= count && static_cast<std::size_t>(j) < COMPDATA::JctDeltas.size(); ++j) {
    const JctDeltaData& delta = COMPDATA::JctDeltas[static_cast<std::size_t>(j)];
    const double a = GetJunctionDeltaSideValue(j, delta.Jct1);
    const double b = GetJunctionDeltaSideValue(j, delta.Jct2);
    // Both sides must be real numbers before they are subtracted, or the marker itself would enter
    // the difference. The sign follows From minus To: 120 and 150 give -30.
    const std::string value = a > threshold && b > threshold
                                  ? COMPDATA::FormatNumberForOutput(a - b, a - b, a - b, -1)
                                  : COMMON::GetNotApplicableText();
    const std::string cells[5] = {OUTPUT::GetJunctionDeltaParamName(delta.ParamId), DeltasSideText(delta.Jct1),
                                  DeltasSideText(delta.Jct2), value, delta.Units};
    for (int c = 0; c < 5; ++c) grid.setTextMatrix(j, c, cells[c]);
  }
  // The labels and values set the widths; the parameter column keeps its own.
  for (int c = 1; c < 5; ++c) grid.setColWidth(c, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, c, false)));
  grid.setRow(1);
  grid.setCol(1);
  COMPDATA::OutputControl.Digits = digits;
}

}  // namespace SOLVMOD
