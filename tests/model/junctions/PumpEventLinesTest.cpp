// The event lines of a pump's short pop-up: an undefined first event leaves an empty line, an
// undefined second event leaves none.
#include <algorithm>
#include <string>
#include <vector>

#include "model/junctions/CJctPump.h"
#include "tests/model/junctions/GridTestSupport.h"

namespace {

class PumpEventLinesTest : public GridFixture {};

TEST_F(PumpEventLinesTest, OnlyAnUndefinedFirstEventLeavesAnEmptyLine) {
  struct Case {
    std::int16_t absoluteTime;
    std::int16_t first;
    std::int16_t second;
    long emptyLines;
  };
  const Case cases[] = {
      {2, 1, -1, 0},  // cyclic dual events, the second not defined: no line for it
      {3, 1, -1, 0},  // sequential dual events likewise
      {1, -1, 1, 1},  // one event, the first not defined: its empty line
      {2, -1, 1, 1},  // the first not defined, the second defined
  };
  std::int16_t number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("initiation " + std::to_string(c.absoluteTime) + ", events " + std::to_string(c.first) + " " +
                 std::to_string(c.second));
    CJctCommon& jct = Real(17, number++);
    auto& pump = Type<CJctPump>(jct);
    jct.SetSpecialCondition(0);
    pump.EditEvents().AbsoluteTime = c.absoluteTime;
    pump.EditEvents().EventParameter[0] = c.first;
    pump.EditEvents().EventParameter[1] = c.second;
    const std::vector<std::string> lines = pump.FillJctTypePopUp(0, jct);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), c.emptyLines);
    EXPECT_EQ(pump.NumJctTypePopUpLines, static_cast<std::int16_t>(lines.size()));
  }
}

}  // namespace
