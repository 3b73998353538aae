/*
 * Fills the window's text lines, then samples the property at even temperature steps into series 0
 * of the graph. The fit type decides whether a point is computed from the constants or
 * interpolated in the raw data table. A value below -9999 serves as the stop signal, both inside
 * the loop and in the result.
 */
#include "model/database/windows/PropertyGraph.h"

#include <algorithm>

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/GRAPHICS_Curves.h"
#include "model/database/CPhysicalProperties.h"
#include "model/windows/QuickGraphForm.h"

namespace PropertyGraph {

bool Fill(QuickGraphForm& graph, const std::string& name, const CPhysicalProperties& props, int property,
          const std::string& symbol) {
  graph.LBL_Text[0].setCaption(name);
  ui::Graph& g = graph.GRA_Curve;
  const std::string versus =
      " (" + props.PropertyUnits(property) + ") vs. Temperature (" + props.TemperatureUnits + ")";
  const std::int16_t fitType = props.CurveFitType(property);
  if (fitType == 1) {
    graph.LBL_Text[1].setCaption("Polynomial, " + symbol + versus);
    graph.LBL_Text[2].setCaption(symbol + "(T) = a + bT + cT^2 + dT^3 + eT^4");
    for (int k = 0; k < props.NumCurveFitConsts(property) && 3 + k < graph.LBL_Text.count(); ++k)
      graph.LBL_Text[3 + k].setCaption(std::string(1, static_cast<char>('a' + k)) + ": " +
                                       CommonNumbers::NumberToText(props.CurveFitConstant(property, k)));
  } else if (fitType == 2) {
    graph.LBL_Text[1].setCaption("X-Y Interpolated Data, " + symbol + versus);
  }
  g.model.bottomTitle = "Temperature (" + props.TemperatureUnits + ")";

  // N + 1 points from the least to the greatest temperature, in single precision.
  const int n = std::max<int>(1, COMPDATA::GeneralPrefs.MaxDataPointsInTables);
  // Shaving 0.000001 off the range keeps the summed steps from passing MaxTemp before the last
  // point. From 0 to 1 with n = 4 the step is 0.24999975 and the last point lies at 0.999999. On a
  // range such as 0 to 100 single precision rounds the shaving away, and the filling after the
  // loop covers a point lost to rounding.
  const float step = (props.MaxTemp - props.MinTemp - 0.000001f) / static_cast<float>(n);
  ui::GraphSeries& series = GRAPHICS::GraphSet(g, 0, false);
  series.points.assign(static_cast<std::size_t>(n) + 1, ui::GraphPoint{});
  CRawDataSet* table = props.RawDataSet();
  float t = props.MinTemp;
  float value = 0.0f;
  int set = 0;
  // A range entered backwards gives a negative step, so the end test turns round with it.
  auto passed = [&] { return step >= 0 ? t > props.MaxTemp : t < props.MaxTemp; };
  while (set <= n && !passed()) {
    if (fitType == 1) {
      // Constants beyond the count read as 0.
      value = 0.0f;
      float power = 1.0f;
      for (int k = 0; k < CPhysicalProperties::kMaxConstants; ++k) {
        value += props.CurveFitConstant(property, k) * power;
        power *= t;
      }
    } else if (table != nullptr) {
      value = table->GetInterpolatedValue(t, static_cast<std::int16_t>(property), true);
    } else {
      // Lies below the -9999 limit, so a missing table ends the curve before its first point.
      value = -99999.0f;
    }
    if (value < -9999.0f) break;
    series.points[static_cast<std::size_t>(set)] = ui::GraphPoint{t, value, false};
    ++set;
    // A zero step would stay at the same temperature; one point is enough, and the filling below
    // repeats it.
    if (step == 0.0f) break;
    t += step;
  }
  // Points not reached repeat the last one.
  for (int i = set; i <= n && set > 0; ++i)
    series.points[static_cast<std::size_t>(i)] = series.points[static_cast<std::size_t>(set - 1)];
  // value still holds the last result computed, so a curve cut short by the stop signal is
  // reported as false even if some points were stored.
  return value > -9999.0f && set > 0;
}

}  // namespace PropertyGraph
