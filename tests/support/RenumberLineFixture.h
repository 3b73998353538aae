#pragma once
// A line of four junctions and three pipes drawn on the Workspace and renumbered as a user left
// it, for the tests of the renumbering commands.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "tests/support/WorkspaceFixture.h"

class RenumberLineFixture : public WorkspaceFixture {
 public:
  // Reservoir, two valves and a reservoir in a row, joined by three pipes drawn with the flow;
  // then numbered as a user left them: pipes 3, 7, 12 and junctions 10, 20, 30, 40 along the flow.
  void BuildLine() {
    Drop(2, 1000, 1000);
    Drop(8, 3000, 1000);
    Drop(8, 5000, 1000);
    Drop(2, 7000, 1000);
    DrawPipe(1000, 1000, 3000, 1000);
    DrawPipe(3000, 1000, 5000, 1000);
    DrawPipe(5000, 1000, 7000, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
    for (const auto& [from, to] : std::vector<std::pair<std::int16_t, std::int16_t>>{{3, 12}, {2, 7}, {1, 3}})
      Pipe(from).SetNumber(to);
    for (std::int16_t n = 4; n >= 1; --n) Jct(n).SetNumber(static_cast<std::int16_t>(10 * n));
    COMPDATA::UpdateAllConnections(true);
    pipes.clear();
    jcts.clear();
    for (std::int16_t n : {3, 7, 12}) pipes.push_back(WORKMOD::GetPipeIndex(n));
    for (std::int16_t n : {10, 20, 30, 40}) jcts.push_back(WORKMOD::GetJctIndex(n));
    GLOBAL::DataSaved = true;
  }
  static CPipe& Pipe(std::int16_t number) {
    return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))];
  }
  static CJctCommon& Jct(std::int16_t number) {
    return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))];
  }
  // The numbers of the line's pipes and junctions, in flow order, as they are now.
  std::vector<std::int16_t> PipeNumbers() const {
    std::vector<std::int16_t> out;
    for (std::int16_t i : pipes) out.push_back(GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number());
    return out;
  }
  std::vector<std::int16_t> JctNumbers() const {
    std::vector<std::int16_t> out;
    for (std::int16_t i : jcts) out.push_back(GLOBAL::JctList[static_cast<std::size_t>(i)]->Number());
    return out;
  }

  std::vector<std::int16_t> pipes, jcts;  // list indexes along the flow
};
