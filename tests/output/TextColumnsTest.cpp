// Text-valued output columns: junction types, connected pipes, names and states; pump
// arrangements, impellers and models; and the short form of a closed-by list.
#include "tests/output/ResultsFixture.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctPump.h"
#include "output/values/SOLVMOD_Results.h"

namespace {

// A line of four junctions with a valve and a pump in the middle serves all tests. The getters
// fill a vector of texts that the caller passes in, indexed by junction number or by row of a pump
// list.
class TextColumnsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    // 1 -> pipe 1 -> valve 2 -> pipe 2 -> pump 3 -> pipe 3 -> 4
    Jct(4, 1);
    // Types 8 and 17 make the valve and the pump; the slot type used in PumpObj has to stay the
    // same as the pump's.
    Jct(8, 2).SetName("Inlet valve");
    Jct(17, 3);
    Jct(4, 4);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
    Pipe(3, 3, 4);
  }
  void TearDown() override {
    COMPDATA::OutputControl = OutputControlData{};
    ResultsFixture::TearDown();
  }
  CJctPump& PumpObj() { return *JctAt(3).TypedSlot<CJctPump>(17); }
};

TEST_F(TextColumnsTest, JunctionTypeNamePipesAndState) {
  std::vector<std::string> texts;
  // 37 is the parameter wanted and 2 the junction, whose text lands in the element of the same
  // number.
  SOLVMOD::GetJunctionTextOutput(texts, 37, 2, 0);
  EXPECT_EQ(texts[2], COMPDATA::GetJctTypeName(8));
  SOLVMOD::GetJunctionTextOutput(texts, 39, 2, 0);
  EXPECT_EQ(texts[2], "1,-2");  // pipe 1 arrives, pipe 2 leaves
  // Junction number 0 asks for all junctions: four texts plus the unused element 0 make a size of
  // 5.
  SOLVMOD::GetJunctionTextOutput(texts, 40, 0, 0);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[2], "Inlet valve");
  struct Case {
    std::int16_t status;
    const char* closedBy;
    const char* text;
  };
  // States 3 and 4 both name the closing object, and a list of several is cut to the first with a
  // plus sign, so "P5J7P9" becomes "P5+". The names are ignored for a user-closed valve.
  const Case cases[] = {{0, "", "Normal"},          {1, "", "Closed By User"},
                        {3, "P5", "Closed By P5"},  {4, "P5J7P9", "Closed By P5+"},
                        {8, "", "Indeterminent"},   {11, "", "Failed - Added Pressure"},
                        {9, "", "Unavailable"}};
  for (const Case& c : cases) {
    JctAt(2).ModelStatus = c.status;
    JctAt(2).JctClosedBy = c.closedBy;
    SOLVMOD::GetJunctionTextOutput(texts, 41, 2, 0);
    EXPECT_EQ(texts[2], c.text);
  }
  // A parameter without text writes nothing.
  texts[2] = "kept";
  SOLVMOD::GetJunctionTextOutput(texts, 5, 2, 0);
  EXPECT_EQ(texts[2], "kept");
}

TEST_F(TextColumnsTest, ClosedByTextKeepsTheFirstObject) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A second letter starts a second object and brings the plus sign, in either case of letter.
  // Further digits belong to the first number, so "J12" stays whole.
  for (const Case& c : {Case{"", ""}, Case{"P5", "P5"}, Case{"P5J7", "P5+"}, Case{"J3P4", "J3+"},
                        Case{"p12j7", "p12+"}, Case{"J12", "J12"}}) {
    EXPECT_EQ(SOLVMOD::FormatClosedByText(c.in), c.out) << c.in;
  }
}

TEST_F(TextColumnsTest, PumpArrangementModelAndImpeller) {
  // Rows count from 1 and element 0 is unused: row 1 is the pump at junction 3, row 2 has no pump.
  const std::vector<std::int16_t> list{0, 3, 0};
  std::vector<std::string> texts;
  struct Arrangement {
    std::int16_t numPumps;
    const char* text;
  };
  // The sign carries the arrangement: 3 is three in parallel, -2 two in series, and a single pump
  // is just "1".
  for (const Arrangement& a : {Arrangement{3, "3 parallel"}, Arrangement{-2, "2 series"}, Arrangement{1, "1"}}) {
    PumpObj().NumPumps = a.numPumps;
    SOLVMOD::GetPumpTextOutput(2, list, texts, 29, 0);
    EXPECT_EQ(texts[1], a.text);
    EXPECT_EQ(texts[2], COMMON::GetNotApplicableText());  // a row without a pump
  }
  SOLVMOD::GetPumpTextOutput(2, list, texts, 31, 1);
  EXPECT_EQ(texts[1], "Pump Curve");
  // Impeller: an interpolated size of a pump that is no goal-seek variable.
  CJctPump& pump = PumpObj();
  pump.AddPumpConfig();
  // Configurations count from 1, so this selects the one just added; its unit is used for the
  // impeller text.
  pump.CurrentConfig = 1;
  pump.PumpConfig(1)->ImpellerDia = 10.0f;
  pump.PumpConfig(1)->ImpellerDiaUnits = "inches";
  // A negative number marks an interpolated size: -9.5 is listed as 9.5 in the configuration's
  // unit.
  pump.SetImpellerData(-9.5f);
  SOLVMOD::GetPumpTextOutput(2, list, texts, 30, 1);
  EXPECT_EQ(texts[1], "9.5 inches interpolated");
  pump.SetImpellerData(1001.0f);  // the configuration's own diameter
  SOLVMOD::GetPumpTextOutput(2, list, texts, 30, 1);
  EXPECT_EQ(texts[1], "10 inches");
  // The configuration and impeller data are still in place, so the pump type alone decides that
  // there is no text.
  pump.SetPumpType(1);  // a fixed-flow pump has no impeller text
  SOLVMOD::GetPumpTextOutput(2, list, texts, 30, 1);
  EXPECT_EQ(texts[1], COMMON::GetNotApplicableText());
  SOLVMOD::GetPumpTextOutput(2, list, texts, 31, 1);
  EXPECT_EQ(texts[1], "Fixed Vol. Flow");
}

}  // namespace
