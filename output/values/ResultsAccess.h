#pragma once
// Checked access to the model's pipes and junctions for the result procedures: an index outside
// the lists gives no object rather than undefined behaviour.
#include <cstddef>
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace ResultsAccess {

inline CPipe* PipeOf(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) {
    return nullptr;
  }
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

inline CJctCommon* JctOf(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) {
    return nullptr;
  }
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// Junction type codes the result procedures test.
enum JctTypeCode : std::int16_t {
  kBranch = 1, kReservoir = 2, kAssignedFlow = 3, kAssignedPressure = 4, kTee = 7, kValve = 8,
  kControlValve = 9, kCheckValve = 10, kDeadEnd = 11, kOrifice = 12, kScreen = 14, kHeatExchanger = 15,
  kSpray = 16, kPump = 17, kJetPump = 18, kVolumeBalance = 19, kReliefValve = 21, kThreeWayValve = 27
};

// The pipe end (1 inlet, 2 outlet) that lies at a junction for a signed connection: a positive
// connection has the pipe's outlet at the junction.
inline std::int16_t EndAtJct(std::int16_t signedPipeIndex) { return signedPipeIndex > 0 ? 2 : 1; }

}  // namespace ResultsAccess
