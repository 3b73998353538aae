#pragma once
// System curves and pump versus system curves: the model is solved again for every point with
// the boundary of one junction (or the flow of one pump) changed, and what each solution needs is
// plotted against the flow. The junctions changed, the stored results and the flow relaxation are
// put back afterwards, whatever happened.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"

namespace GRAPHS {

// The choices of a curve tab.
struct CurveSettings {
  std::int16_t DataPoints = 30;   // points per curve
  double StartFlow = 0.0;         // in FlowUnits
  double EndFlow = 0.0;
  std::string FlowUnits;          // volumetric or mass flow unit
  std::string YUnits;             // length (head) or pressure-difference unit
  std::int16_t FlowKind = 0;      // 0 volumetric, 1 mass
  std::int16_t YKind = 0;         // 0 head, 1 pressure
  std::int16_t SearchMethod = 0;  // 0 interpolation, 1 incremental
  bool AllowValveStateChanges = false;
};

// What a curve computation reports while it works: the text of the step about to be solved.
// Returns false when the user asked to stop.
using CurveProgress = std::function<bool(const std::string& text)>;
// The texts a computation shows once its points are done, while it puts the model back or hands
// its curves over; from then on there is nothing left to cancel.
inline constexpr const char* kCurveResetText = "Please wait for data to be reset.\r\n\r\n";
inline constexpr const char* kCurveDisplayText = "Curve data has been generated. Please wait for data to be displayed.\r\n\r\n";
bool CurveProgressEnding(const std::string& text);
// Reported to put the progress window away before the computation tells the user why it stops.
inline constexpr const char* kCurveHideText = "\x1b";

// The system curve of a reservoir, assigned-pressure, spray-discharge or assigned-flow junction:
// one series of DataPoints points of the head (or pressure) the system needs at the junction
// against the flow through it. 0 when the graph holds the curve, -1 after a message (nothing of
// the model changed).
std::int16_t GenerateSystemCurve(std::int16_t jctNumber, const CurveSettings& settings, ui::GraphModel& graph,
                                 const CurveProgress& progress);

// The curve of one pump (series 1, when the pump runs on a curve) and the system curve it sees
// (the next series): for every point the pump is made a fixed-flow pump of that flow and the rise
// it must give is read from the solution. The control valves listed in openValves are taken fully
// open without control, the other valves of allValves keep their control. 0 or -1 as above.
std::int16_t DrawSinglePumpSystemCurve(std::int16_t pumpNumber, const std::vector<std::int16_t>& openValves,
                                       const std::vector<std::int16_t>& allValves, const CurveSettings& settings,
                                       ui::GraphModel& graph, const CurveProgress& progress, bool efficiency = false);

// How several pumps are drawn against their system curve.
struct MultiPumpOptions {
  std::int16_t Arrangement = 1;     // 1 parallel, 2 series
  bool Enhanced = false;            // parallel: proportional flow and additive head
  bool IndividualCurves = false;    // each pump's own curve (identical pumps: 1, 2, ... running)
  bool AllCombinations = false;     // identical pumps: every count of running pumps
  bool EfficiencyCurve = false;     // the composite efficiency on the second Y axis
};

// The composite curve of unequal pumps in parallel, one head level per point from the top level
// down: the composite flow (graph flow unit), the composite head (graph Y unit) and each pump's
// share of that flow (-1 where the pump cannot give the head).
struct CompositeCurveData {
  std::vector<double> Flow, Head;
  std::vector<std::vector<double>> Shares;  // [level][pump]
  // Head and shares at a composite flow, by linear interpolation (extrapolated at the ends).
  double HeadAt(double flow) const;
  double ShareAt(std::size_t pump, double flow) const;
};

// Draws two or more pumps (numbers, in list order) in parallel or in series against the system
// curve they see: series 1 the composite curve (when every pump runs on a curve), then the system
// curve, then the individual curves; the efficiency on the overlay. For each system point the
// pumps are made fixed-flow pumps sharing the point's flow (in series the first pump carries it
// and the others pass it through). The control valves listed in openValves are taken fully open.
// 0 when the graph holds the curves, -1 after a message or a cancel; the model is put back.
std::int16_t DrawMultiplePumpSystemCurve(const std::vector<std::int16_t>& pumpNumbers,
                                         const std::vector<std::int16_t>& openValves, const CurveSettings& settings,
                                         const MultiPumpOptions& options, ui::GraphModel& graph,
                                         const CurveProgress& progress);

// Whether the pumps (numbers) are curve pumps with a configuration giving the same head (the same
// efficiency) over their flows.
bool SelectedPumpsHaveSameCurve(const std::vector<std::int16_t>& pumpNumbers);
bool SelectedPumpsHaveSameEfficiency(const std::vector<std::int16_t>& pumpNumbers);
// The flow (lbm/s) at which a pump gives a rise (psi), searched from a start flow. flag becomes
// -1 when the curve is flat there (after a message; `flat` is then set) or the search does not
// settle. A start of 0 or less begins at 0.01.
double FindPumpFlowAtHead(std::int16_t pumpIndex, float speedRatio, double headPsi, std::int16_t& flag, double start,
                          bool* flat = nullptr);
// The enhanced composite curve of pumps (indexes) in parallel over `levels` head levels; 0, or -1
// when a flow search failed.
std::int16_t ComputeEnhancedCompositeCurve(const std::vector<std::int16_t>& pumpIndexes,
                                           const std::vector<float>& speedRatios,
                                           const std::vector<double>& riseFactors,
                                           const std::vector<double>& flowFactors, std::int32_t levels,
                                           CompositeCurveData& data);

// The speed ratio at which a pump's curve is drawn.
float GetPumpCurveSpeedRatio(std::int16_t pumpIndex, bool force);
// Whether every pump listed (numbers) runs on a curve.
bool PumpCurvesAvailable(const std::vector<std::int16_t>& pumpNumbers);

// Where two curves drawn over the same flows cross: the first change of sign of their
// difference, interpolated linearly. False when they do not cross.
bool FindCurveCrossing(const ui::GraphSeries& a, const ui::GraphSeries& b, double& x, double& y);

// The flow range offered for a pump (in the graph's flow units): 0 to its runout flow at its
// speed and impeller, or, without runout data, 0 to 1.2 times listedFlow, the flow its list item
// shows. False when the end is not above 0.
bool AutomaticPumpFlowRange(std::int16_t pumpNumber, const CurveSettings& settings, double listedFlow, double& start,
                            double& end);

}  // namespace GRAPHS
