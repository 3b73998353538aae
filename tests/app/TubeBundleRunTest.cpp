// A heat exchanger whose loss is given by its tube bundle, opened from a model file and run: its
// pressure drop is that of the tubes at the solved flow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class TubeBundleRunTest : public RunningProgramFixture {
 protected:
  TubeBundleRunTest() : RunningProgramFixture("tubes") {}
};

TEST_F(TubeBundleRunTest, ExchangerDropIsTheTubeBundleLossAtTheSolvedFlow) {
  // Supply vessel, exchanger "Cooler" and return tank joined by two 3 inch pipes of Darcy factor
  // 0.02, water of 62.4 lbm/ft3. The exchanger's loss is a bundle of 30 tubes of 0.75 inch in
  // 3 passes, a fifth of them blocked, 12 ft a pass, tube Darcy factor 0.03 and fittings K 1.82.
  std::ifstream in(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" /
                       "Heat Exchanger Line.qrl",
                   std::ios::binary);
  std::ostringstream original;
  original << in.rdbuf();
  ASSERT_FALSE(original.str().empty());
  // Loss kind 4 in place of the constant K of 12, and the tube fields after the cost data.
  std::string text = Replaced(original.str(), ",-999,0,1,0,None,0,None,-1,1,5,", ",-999,0,4,0,None,0,None,-1,1,5,");
  text = Replaced(text, ",1,12,0,0,None,None,2,0,None,None,None,0,NA,",
                  ",1,0,0,0,None,None,2,0,None,None,None,0,NA,"
                  "2,None,None,None,0.75,inches,None,4,0.03,None,0,30,3,20,12,feet,1.82,");
  const fs::path model = scratch / "Tube Bundle Line.qrl";
  {
    std::ofstream out(model, std::ios::binary);
    out << text;
  }
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  ASSERT_TRUE(main->ModelReady());
  const CJctCommon* cooler = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (GLOBAL::JctList[static_cast<std::size_t>(j)]->Number() == 2) cooler = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
  }
  ASSERT_NE(cooler, nullptr);
  const CJctHeatExch& hex = *cooler->TypedSlot<CJctHeatExch>(15);
  ASSERT_EQ(hex.LossType(), 4);
  ASSERT_NE(hex.HexTubeObj(), nullptr);
  ASSERT_NO_FATAL_FAILURE(RunToOutput());
  const CPipe* in1 = nullptr;
  const CPipe* out2 = nullptr;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    (pipe->Number() == 1 ? in1 : out2) = pipe;
  }
  ASSERT_TRUE(in1 && out2);
  const double m = out2->OutputFlowPipe;
  ASSERT_GT(m, 0.1);
  // 8 open tubes a pass; K on the 3 inch pipe's velocity.
  const double pi = 3.14159265358979;
  const double d = 0.75 / 12.0;
  const double ratio = (0.25 * 0.25) / (d * d);
  const double k = (0.03 * 12.0 / d + 1.82) * ratio * ratio * 3.0 / 64.0 + 1.5;
  const double area = pi * 0.25 * 0.25 / 4.0;
  const double drop = k * m * m / (2.0 * 32.17404 * 62.4 * area * area) / 144.0;
  EXPECT_NEAR(in1->OutputPressureStag(2) - out2->OutputPressureStag(1), drop, drop * 1e-3);
}

}  // namespace
