#pragma once
// Slurry system curves: the one flowing path of a settling-slurry model, its operating point, and
// the curve of a head, pressure, gradient, energy or shear parameter of the path over a range of
// a flow parameter, each point a steady solution with the path flow held at the point's value.
// The pump curve of the path's pumps and the curve of the carrier fluid alone can go with it.
#include <cstdint>
#include <string>
#include <vector>

#include "output/graphs/GraphCurves.h"
#include "platform/ui/Drawing.h"

namespace GRAPHS {

// The operating point of the run in base units (lbm/s, ft3/s, ft/s, ft, lbm/ft3).
struct SlurryOperatingPoint {
  float MassFlow = -1.0f;
  float VolumeFlow = 0.0f;
  float Velocity = 0.0f;
  float PipeID = 0.0f;
  float Vsm = -1.0f;  // deposition velocity Vsm50
  float Density = 0.0f;
  float SolidsSG = 0.0f;
  float Cvd = 0.0f;
  bool PumpCurveAvailable = false;
};

// The flow and pressure parameters offered, in list order.
const std::vector<std::string>& SlurryFlowParameters();
const std::vector<std::string>& SlurryPressureParameters();
// The unit family of a flow or pressure parameter (-1 for another text).
int SlurryFlowFamily(const std::string& parameter);
int SlurryPressureFamily(const std::string& parameter);
// Whether a pressure parameter offers the pump curve ("Head Total", "Pressure Total").
bool SlurryPumpCurveOffered(const std::string& parameter);

// The pipes with flow in the results as one path from the inlet end (numbers; n pipes and n + 1
// junctions). False when the model is not a settling slurry with results, or the flowing pipes
// do not make one continuous path.
bool SetupSlurryFlowPath(std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& jcts);
// The operating point from the path's first pipe; false when the path cannot be built or its
// pipes differ in inner diameter.
bool SetupSlurryOperatingPoint(SlurryOperatingPoint& point);

// The factor that turns a value of the flow parameter in the X unit into the path mass flow in
// lbm/s.
double SlurryFlowFactor(const std::string& parameter, const std::string& xUnit, const SlurryOperatingPoint& point);
// The operating point (P) and the deposition velocity (V) expressed in the flow parameter.
void SlurryOperatingValues(const std::string& parameter, const std::string& xUnit, const SlurryOperatingPoint& point,
                           double& operating, double& vsm);
// The default range around them.
void SlurryAutomaticRange(double operating, double vsm, double& start, double& end);

struct SlurryCurveSettings {
  std::string FlowParameter = "Velocity";
  std::string PressureParameter = "Jm";
  std::string XUnits, YUnits;
  std::string StartText, EndText, DataPointsText = "20";
  bool ShowPumpCurve = false;
  bool WaterCurve = false;
};

// Generates the curves into graph (series in the order pump curve, system curve, water system
// curve). 0 when the graph holds them; -1 after a message or a cancel, with no graph. The model,
// its pipe properties and its stored results are those of before in either case. The operating
// point is refilled when the water curve was asked for. Once the last solution is behind
// (finished, cancelled or failed) the progress is told one of the ending texts of the curves.
std::int16_t GenerateSlurrySystemCurve(const SlurryCurveSettings& settings, SlurryOperatingPoint& point,
                                       ui::GraphModel& graph, const CurveProgress& progress);

}  // namespace GRAPHS
