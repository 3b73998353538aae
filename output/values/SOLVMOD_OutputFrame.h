#pragma once
// The frame shared by the result getters: which elements a call fills, where its values come
// from (live objects or a stored time step), and the safe writing of one element.
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/COMMON.h"

namespace SOLVMOD::OutputFrame {

inline double NotApplicable() { return COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable); }
inline double NoSolution() { return COMMON::GetSpecialValue(COMMON::kSpecialNoSolution); }
inline bool IsSpecial(double value) { return COMMON::IsSpecialValue(value); }

// Writes element i when it lies inside the caller's array and the value is a finite number; a
// failed computation (a division by zero, an overflow) leaves the element as it was.
inline void Put(std::vector<double>& values, std::int32_t i, double value) {
  if (i < 1 || static_cast<std::size_t>(i) >= values.size()) return;
  if (!std::isfinite(value)) return;
  values[static_cast<std::size_t>(i)] = value;
}

// The elements a call fills: the row map's rows for selector -1, every object for a selector
// below 1, object n alone for selector n.
struct Range {
  std::int32_t First = 1;
  std::int32_t Last = 0;
};
inline Range GetRange(std::int16_t selector, std::int32_t rowCount, std::int32_t objectCount) {
  if (selector == -1) return {1, rowCount};
  if (selector < 1) return {1, objectCount};
  return {selector, selector};
}

// Where the values of a call come from: the stored time step to read and whether values are read
// from the time-series files or computed from the live objects.
struct StepChoice {
  std::int32_t TimeStep = -1;
  bool FromFile = false;
};
// Steady-state models read the files only for the row map with the displayed-step flag (step 0);
// extended-time models read them when the flag is set or a step is given, a missing step being
// the displayed one.
StepChoice DecideStep(std::int16_t selector, std::int32_t timeStep, bool useDisplayedStep,
                      std::int16_t requester);

// The number of rows of the row map of an output table kind (1 junctions, 2 pipes, 21 pumps,
// 22 heat exchangers, 23 valves, 26 reservoirs, 27 slurry).
std::int32_t RowCount(std::int16_t tableKind);
// The value source of one element: an object index of 1 or more whose live value is computed, or
// an index below 1 with the value to use instead (a stored value, or "N/A" for a row without an
// object; -1 with 0 for a text-only parameter on another scenario's row). The pipe and junction
// getters number their objects by index; the others take entry i of their list.
std::int16_t ResolvePipeItem(std::int16_t selector, std::int32_t item, std::int16_t paramId,
                             const StepChoice& step, double& value);
std::int16_t ResolveJctItem(std::int16_t selector, std::int32_t item, std::int16_t paramId,
                            const StepChoice& step, double& value);
std::int16_t ResolveListItem(std::int16_t tableKind, std::int16_t selector, std::int32_t item,
                             const std::vector<std::int16_t>& list, std::int32_t paramId, const StepChoice& step,
                             double& value);

// The model status stored for row i of the pipe table at the shown step; 0 when none is stored.
std::int16_t StoredPipeStatus(std::int32_t row);

}  // namespace SOLVMOD::OutputFrame
