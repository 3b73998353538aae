#pragma once
// The iteration report of an optimization or goal-seek run: one delimited line per solver call
// in "vad_aza.txt" beside the model, with the objective, the constraint state and the design.
// The optimizer hands over what it knows of each call; the report only words and writes it.
#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// A pipe whose size is a design variable: a round pipe has one column, a rectangular duct one
// column per optimized side in the headers and always both sides in the call lines.
struct OptReportPipe {
  std::int16_t Number = 0;
  bool Duct = false;
  bool WidthOptimized = false;   // ducts: the width is a design variable
  bool HeightOptimized = false;  // ducts: the height is a design variable
  std::int32_t DesignVariable = 0;        // round pipe, or the duct's width
  std::int32_t HeightDesignVariable = 0;  // the duct's height
  std::vector<double> SizesFeet;          // its range set's sizes (ducts: widths), feet
  std::vector<double> HeightSizesFeet;    // ducts: its range set's heights, feet
  double DiameterFeet = 0.0;  // present size (ducts: width)
  double HeightFeet = 0.0;    // ducts: present height
};

// One solver call of an optimization as the optimizer saw it.
struct OptReportCall {
  std::int16_t Stage = 0;              // 0 plain, 1 continuous, 2 discrete
  bool DiscreteInContinuousPart = false;  // a discrete penalty run still in its continuous part
  std::int32_t SolverCall = 0;         // the run's solver call counter before this call
  std::int32_t Iteration = 0;          // the optimizer's iteration count
  bool NewIteration = false;
  double Cost = 0.0;
  double Objective = 0.0;
  bool Infeasible = false;
  double LargestConstraint = 0.0;
  bool Discrete = false;
};

// One applied, unlinked goal-seek variable and its optimizer values.
struct VrkReportVariable {
  std::int16_t Number = 0;
  std::int32_t DesignVariable = 0;
  double Scaled = 0.0;
  double ScaleFactor = 1.0;
};

struct VrkReportGoal {
  std::int16_t Number = 0;
  double Value = 0.0;
};

// The delimiter for a report switch (parameter 19 of the search control, rounded): "" for 0
// (no report), a tab for 3, "," for 1 and for any other value.
std::string OptReportDelimiter(double reportSwitch);

// The header lines an optimization's first call writes: the valid discrete sizes block (a
// discrete optimization only) and the column header. diameterFactor turns feet into the
// preferred diameter unit.
std::vector<std::string> OptReportHeaderLines(const std::vector<OptReportPipe>& pipes, bool discreteRun,
                                              const std::string& diameterUnit, double diameterFactor,
                                              const std::string& objectiveScale, const std::string& delimiter);
// The line of one optimization call.
std::string OptReportCallLine(const OptReportCall& call, const std::vector<OptReportPipe>& pipes, double diameterFactor,
                              const std::string& delimiter);

// Goal seek: the two header lines and the line of one call.
std::vector<std::string> VrkReportHeaderLines(const std::vector<VrkReportVariable>& variables,
                                              const std::vector<VrkReportGoal>& goals, const std::string& delimiter);
std::string VrkReportCallLine(std::int32_t solverCall, std::int32_t iteration, bool newIteration, double objective,
                              const std::vector<VrkReportVariable>& variables, const std::vector<VrkReportGoal>& goals,
                              const std::string& delimiter);

// Writes lines to "vad_aza.txt" in the model's folder: the first call of a stage replaces the
// file, the others append. False when the file cannot be written.
bool WriteOptIterationReportLines(const std::vector<std::string>& lines, bool firstCall);

}  // namespace SOLVMOD
