// The iteration report of an optimization or goal-seek run.
#include "solver/SOLVMOD_OptIterationReport.h"

#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace SOLVMOD {

namespace {

// A size in the report's "####0.0000" form.
std::string OptReportSize(double feet, double factor) {
  char buffer[64];
  // The factor is applied before rounding, so 0.5 feet with a factor of 12 gives "6.0000"; the
  // four decimals stay even for whole sizes.
  std::snprintf(buffer, sizeof buffer, "%.4f", feet * factor);
  return buffer;
}

// A cost or objective value; with the comma delimiter always with a decimal point.
std::string OptReportValue(double value, const std::string& delimiter) {
  char buffer[64];
  // Up to 15 significant digits without trailing zeros: 1234.5 stays "1234.5", while 1e20 turns
  // into "1e+20". The decimal mark follows the C locale, and a decimal comma would split the value
  // into two columns of a comma-delimited line.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  return delimiter == "," ? CommonNumbers::NormalizeDecimalPoint(text) : text;
}

std::string OptReportDv(std::int16_t number, std::int32_t dv) {
  return std::to_string(number) + " (DV #" + std::to_string(dv) + ")";
}

// The pipe columns of the header lines.
std::string OptReportPipeColumns(const std::vector<OptReportPipe>& pipes, const std::string& d) {
  std::string text;
  for (const OptReportPipe& pipe : pipes) {
    if (!pipe.Duct) {
      text += d + OptReportDv(pipe.Number, pipe.DesignVariable);
      continue;
    }
    // A duct with both sides optimized gets two columns with the same pipe number but different DV
    // numbers.
    if (pipe.WidthOptimized) text += d + OptReportDv(pipe.Number, pipe.DesignVariable);
    if (pipe.HeightOptimized) text += d + OptReportDv(pipe.Number, pipe.HeightDesignVariable);
  }
  return text;
}

std::string OptReportDisplay(double value) {
  // Narrowing to float leaves about seven significant digits, so these columns are coarser than
  // the objective written by OptReportValue.
  return CommonStrings::FormatNumberForDisplay(static_cast<float>(value), false);
}

}  // namespace

std::string OptReportDelimiter(double reportSwitch) {
  const std::int32_t code = CommonNumbers::RoundToLong(reportSwitch, true);
  if (code == 0) return std::string();
  // Any nonzero code yields a delimiter, negative ones included; only a switch that rounds to 0
  // turns the report off.
  return CommonStrings::GetDelimiterText(code == 3 ? 2 : 0);
}

std::vector<std::string> OptReportHeaderLines(const std::vector<OptReportPipe>& pipes, bool discreteRun,
                                              const std::string& diameterUnit, double diameterFactor,
                                              const std::string& objectiveScale, const std::string& d) {
  std::vector<std::string> lines;
  // Call lines start with five fields, which four delimiters separate. Each pipe cell brings its
  // own delimiter in front, so the sizes begin in the sixth column, under the pipe headings.
  const std::string leading = d + d + d + d;
  if (discreteRun) {
    lines.push_back("Valid Discrete Sizes - Diameter Units (" + diameterUnit + ")" + leading +
                    OptReportPipeColumns(pipes, d));
    // Row k holds the k-th size of every pipe, and the size lists may differ in length. With lists
    // of 3 and 1 sizes, rows 0 to 2 are kept, the second pipe's cell is empty in rows 1 and 2, and
    // row 3 finds nothing and is dropped by the break.
    for (std::size_t k = 0;; ++k) {
      bool found = false;
      std::string line = leading;
      for (const OptReportPipe& pipe : pipes) {
        const bool hasSize = k < pipe.SizesFeet.size();
        found = found || hasSize;
        line += d + (hasSize ? OptReportSize(pipe.SizesFeet[k], diameterFactor) : std::string());
        if (pipe.Duct) {
          const bool hasHeight = k < pipe.HeightSizesFeet.size();
          found = found || hasHeight;
          line += d + (hasHeight ? OptReportSize(pipe.HeightSizesFeet[k], diameterFactor) : std::string());
        }
      }
      if (!found) break;
      lines.push_back(line);
    }
    lines.emplace_back();
  }
  lines.push_back("Solver Call" + d + "Cost (" + objectiveScale + ")" + d + "Objective" + d + "Constraints" + d +
                  "Discrete?" + OptReportPipeColumns(pipes, d));
  return lines;
}

std::string OptReportCallLine(const OptReportCall& call, const std::vector<OptReportPipe>& pipes, double factor,
                              const std::string& d) {
  std::string line;
  if (call.Stage == 2) line = call.DiscreteInContinuousPart ? "Continuous " : "Discrete ";
  else line = call.Stage == 1 ? "Continuous " : "Normal ";
  // The counter is the value before this call, so 0 is shown as call 1. Widening to 64 bits first
  // keeps the addition from overflowing at the largest 32-bit value.
  line += std::to_string(static_cast<std::int64_t>(call.SolverCall) + 1) + " - " + std::to_string(call.Iteration);
  // The double star needs both stage 2 and a discrete design; a new iteration in any other case
  // gets a single star.
  if (call.NewIteration) line += call.Stage == 2 && call.Discrete ? " (**)" : " (*)";
  line += d + OptReportValue(call.Cost, d) + d + OptReportValue(call.Objective, d);
  line += d + (call.Infeasible ? "Violated (" : "OK (") + OptReportValue(call.LargestConstraint, d) + ")";
  line += d + (call.Discrete ? "Yes" : "");
  for (const OptReportPipe& pipe : pipes) {
    line += d + OptReportSize(pipe.DiameterFeet, factor);
    if (pipe.Duct) line += d + OptReportSize(pipe.HeightFeet, factor);
  }
  return line;
}

std::vector<std::string> VrkReportHeaderLines(const std::vector<VrkReportVariable>& variables,
                                              const std::vector<VrkReportGoal>& goals, const std::string& d) {
  std::string first = "Solver Call" + d + "Objective";
  // This lone delimiter leaves the cells under "Solver Call" and "Objective" empty, so "Scaled"
  // lands under the first variable.
  std::string second = d;
  for (const VrkReportVariable& v : variables) {
    // The heading is written twice because each variable fills two columns, told apart by the
    // second line.
    first += d + OptReportDv(v.Number, v.DesignVariable) + d + OptReportDv(v.Number, v.DesignVariable);
    second += d + "Scaled" + d + "Unscaled";
  }
  for (const VrkReportGoal& g : goals) first += d + "Goal #" + std::to_string(g.Number);
  return {first, second};
}

std::string VrkReportCallLine(std::int32_t solverCall, std::int32_t iteration, bool newIteration, double objective,
                              const std::vector<VrkReportVariable>& variables, const std::vector<VrkReportGoal>& goals,
                              const std::string& d) {
  std::string line = "Continuous " + std::to_string(static_cast<std::int64_t>(solverCall) + 1) + " - " +
                     std::to_string(iteration) + (newIteration ? " (*)" : "");
  line += d + OptReportValue(objective, d);
  for (const VrkReportVariable& v : variables) {
    // The unscaled value is the scaled one divided by its factor: 50 with a factor of 10 shows as
    // 5. A zero factor shows 0 instead of dividing by zero.
    line += d + OptReportDisplay(v.Scaled) + d + OptReportDisplay(v.ScaleFactor != 0.0 ? v.Scaled / v.ScaleFactor : 0.0);
  }
  for (const VrkReportGoal& g : goals) line += d + OptReportDisplay(g.Value);
  return line;
}

bool WriteOptIterationReportLines(const std::vector<std::string>& lines, bool firstCall) {
  const std::string path = CommonFiles::BuildFilePath("vad_aza.txt", CommonFiles::kModelFolder);
  // The file is opened anew for each batch of lines and closed on return. Append mode also creates
  // a file that doesn't exist yet.
  std::ofstream file(path, firstCall ? std::ios::trunc : std::ios::app);
  if (!file) return false;
  for (const std::string& line : lines) file << line << '\n';
  return static_cast<bool>(file);
}

}  // namespace SOLVMOD
