// Screen: loss of the standard screen types from the open area, checks, changes, goal seek
// and the type part of the record.
#include <cmath>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctScreen.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Builds screens between pipes of chosen areas and checks how the open area, the screen type and
// the loss model together decide the loss value. The screen type and the loss model are linked:
// choosing some models changes the type, and that in turn decides whether a negative K is still to
// be computed or is a user's mistake. Later tests carry the same fields through edits, solver
// transfers, the record text and copies. The helpers share jct_, the junction added last through
// them.
class ScreenTest : public LossCompFixture {
 protected:
  // Pipe 1 is the upstream pipe with area up, pipe -2 the downstream pipe with area down, both in
  // square feet. Each call points jct_ at the new junction.
  CJctScreen& Between(float up, float down) {
    jct_ = &AddLossJct(14, 10, {{1, up}, {-2, down}});
    return Type<CJctScreen>(*jct_);
  }
  // Works on jct_, which starts as null, so Between or an assignment to jct_ has to come first.
  bool Properties(CJctScreen& s, bool extended) {
    std::int16_t line = -2;
    std::string text;
    s.GetPropertyDefinedString(line, 0, true, text);
    return s.JctPropertiesOK(*jct_, extended);
  }
  CJctCommon* jct_ = nullptr;
};

TEST_F(ScreenTest, StandardScreenLossFromOpenArea) {
  // Here a is the open area over the upstream pipe's and b the same over the downstream pipe's; c
  // is 0.707 (1 - a)^0.375 at a = 0.5, about 0.5452. Type 0 then has K = (1 - b + c)^2 / a^2:
  // about 4.37 with equal pipes and 6.71 when the second pipe is twice as large.
  const double c = 0.707 * std::pow(0.5, 0.375);
  struct Case { std::int16_t type; float flowArea; float down; double k; } const cases[] = {
      {2, 0.5f, 1.0f, 1.3 * 0.5 + 1.0},
      {3, 0.5f, 1.0f, 2.1 * 0.5 + 1.0},
      {0, 0.5f, 1.0f, (0.5 + c) * (0.5 + c) / 0.25},
      {0, 0.5f, 2.0f, (0.75 + c) * (0.75 + c) / 0.25},  // b = 0.25
      {2, 1.5f, 1.0f, 0.0},                             // an open area above the pipe's: a = 1
  };
  for (const Case& t : cases) {
    CJctScreen& s = Between(1.0f, t.down);
    s.ScreenType = t.type;
    s.SetFlowAreaUnits("feet2");
    s.SetFlowArea(t.flowArea);
    s.SetBaseAreaType(0);
    EXPECT_NEAR(t.k, s.LossValueUser(), 1e-5) << t.type << " " << t.flowArea;
  }
  // Without a downstream pipe b equals a.
  jct_ = &AddLossJct(14, 11, {{1, 1.0f}});
  auto& single = Type<CJctScreen>(*jct_);
  single.SetFlowAreaUnits("feet2");
  single.SetFlowArea(0.5f);
  single.SetBaseAreaType(0);
  EXPECT_NEAR((0.5 + c) * (0.5 + c) / 0.25, single.LossValueUser(), 1e-5);
}

TEST_F(ScreenTest, NewScreenChecksAndLossModels) {
  CJctScreen& s = Between(1.0f, 1.0f);
  EXPECT_EQ(0, s.ScreenType);
  EXPECT_EQ(1, s.LossType());
  EXPECT_FALSE(Properties(s, false));
  std::int16_t line = -1;
  std::string text;
  // Asked with -1, the call hands a line number back through its argument, so line has to be set
  // to 0 again before each text is requested.
  s.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(1, line);
  line = 0;
  s.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ("Flow Area", text);
  line = 0;
  s.GetPropertyDefinedString(line, 1, false, text);
  EXPECT_EQ("Loss Value = Defined", text);

  s.SetLossType(1);
  EXPECT_EQ(0, s.ScreenType);
  s.SetFlowAreaUnits("feet2");
  s.SetLossValueUser(-1.0f);
  EXPECT_TRUE(Properties(s, true));   // a standard screen's K is still to be computed
  EXPECT_FALSE(Properties(s, false));
  // Model 3 turns the screen into type 4, user specified. Going back to model 1 does not undo
  // that, so the K of -1 now counts as the user's own and is refused.
  s.SetLossType(3);
  EXPECT_EQ(4, s.ScreenType);
  s.SetLossType(1);
  EXPECT_FALSE(Properties(s, true));  // a user's negative K never passes
  s.ScreenType = 1;
  s.SetLossValueUser(1.0f);
  EXPECT_FALSE(Properties(s, false));
  s.R_D = 0.05f;
  EXPECT_TRUE(Properties(s, false));
}

TEST_F(ScreenTest, ParameterChangesAndGoalSeek) {
  CJctScreen& s = Between(1.0f, 1.0f);
  struct Case { std::int16_t parameter, lossType; float value; std::int16_t integer; std::int32_t result; } const cases[] = {
      {4, 1, 0.0f, 1, 0}, {4, 1, 0.0f, 2, 4}, {4, 1, 0.0f, -1, 4},
      {1400, 1, 0.0f, 0, 0}, {1400, 0, 0.0f, 0, 4}, {1400, 2, 1.0f, 0, 3}, {1400, 1, -2.0f, 0, 4},
      {5, 1, 0.0f, 5, 4}, {77, 1, 0.0f, 0, 2},
  };
  for (const Case& c : cases) {
    // The type and the loss model are set anew for each case, because an accepted change may leave
    // them altered.
    s.ScreenType = 4;
    s.SetLossType(c.lossType);
    EXPECT_EQ(c.result, s.ChangeJctSpecificParams(c.parameter, c.parameter == 5 ? 11 : 1, c.value, c.integer, ""))
        << c.parameter << " " << c.lossType;
  }
  s.SetLossType(1);
  s.SetFlowAreaUnits("inches2");
  s.SetFlowArea(72.0f);
  s.SetupInitialSolverData(0);
  EXPECT_FLOAT_EQ(0.5f, s.FlowAreaSolver());
  std::string units;
  float solver = 0.0f;
  EXPECT_EQ(0.0f, s.GetSolverValueInUserUnits(0, 0, units, solver));
  EXPECT_EQ("", units);
  // The solver works in square feet: 0.25 ft2 x 144 = 36 in2 goes to the user's field, and the
  // later call with true brings back 72.
  s.TransferPLDAndVRKValuesToSolver(0, 0, 0.25f);
  s.TransferSolverValuesToUser(2, 0, false);
  EXPECT_NEAR(36.0f, s.FlowArea(), 1e-3);
  EXPECT_FLOAT_EQ(0.5f, s.FlowAreaSqFt());  // a direct store: the area in square feet waits
  s.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(72.0f, s.FlowArea());
}

TEST_F(ScreenTest, RecordPartCopyAndCustomComparison) {
  COMPDATA::InputPrefs.HGLPressure = 1;
  jct_ = &AddLossJct(14, 10, {});
  auto& s = Type<CJctScreen>(*jct_);
  CRawDataSet empty;
  empty.ResetNumYGroups(2);
  empty.XUnits = "None";
  empty.SetYUnits(1, "None");
  empty.SetYUnits(2, "None");
  EXPECT_EQ(",0,1,1,None,0,None,-1,1,5,0,0,0,0,0,0,None,0,None,-1,0,0,0,None," + empty.BuildDataSetData(true) +
                ",0,0,NA",
            s.BuildJctTypeData(false));

  s.ScreenType = 1;
  s.SetLossType(3);  // a curve: the screen becomes user specified
  s.NumCurveFitConsts = 2;
  s.SetCurveFitConstant(1, 0.25f);
  s.SetFlowAreaUnits("inches2");
  s.SetFlowArea(10.0f);
  s.AddConstraint("x,y");
  s.JctCostDBDesc = "db, one";
  s.AddLossMultiplier(1.0f, 2.0f, 3.0f);
  for (bool custom : {false, true}) {
    CJctCommon& other = AddLossJct(14, 12, {});
    auto& r = Type<CJctScreen>(other);
    std::int32_t position = 2;
    int err = 0;
    const std::string line = s.BuildJctTypeData(custom);
    r.ParseJctTypeData(line, position, 0, custom, 2, err, 0);
    EXPECT_EQ(0, err);
    EXPECT_EQ(line, r.BuildJctTypeData(custom));
    EXPECT_EQ(4, r.ScreenType);
    EXPECT_EQ(custom ? 0 : 1, r.NumConstraints());
  }

  CJctCommon& target = AddLossJct(14, 13, {});
  auto& t = Type<CJctScreen>(target);
  // Mode 6 takes the curve data alone, so the constant arrives while the screen type stays 0; mode
  // 0 below takes the rest.
  t.CopyJctTypeFrom(*jct_, 6);
  EXPECT_EQ(0.25f, t.CurveFitConstant(1));
  EXPECT_EQ(0, t.ScreenType);
  t.CopyJctTypeFrom(*jct_, 0);
  EXPECT_EQ(s.BuildJctTypeData(true), t.BuildJctTypeData(true));
  EXPECT_EQ("NA", t.JctCostDBDesc);

  // The older loss model 0 turns into a constant K still to be given.
  s.SetLossType(0);
  t.CopyJctTypeFrom(*jct_, 0);
  EXPECT_EQ(1, t.LossType());
  EXPECT_EQ(-1.0f, t.LossValueUser());

  t.ScreenType = 1;
  t.NumCurveFitConsts = 5;
  // A single value behind 20 commas, with two more after it. For type 1 the value is blanked but
  // its 22 commas stay, so later fields keep their places; for type 4 the text is returned
  // unchanged.
  const std::string diff = std::string(20, ',') + "2.5,,";
  EXPECT_EQ(std::string(22, ','), t.RemoveNonCustomData(diff));
  t.ScreenType = 4;
  EXPECT_EQ(diff, t.RemoveNonCustomData(diff));
}

}  // namespace
