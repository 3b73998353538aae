// A pipe drawn in a model whose pipes carry their own fluid data starts on the model's first fluid
// with the system's properties, so that it is defined as soon as it is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "tests/support/WorkspaceFixture.h"

namespace {

namespace fs = std::filesystem;

class NewPipeFluidTest : public WorkspaceFixture {};

TEST_F(NewPipeFluidTest, APipeDrawnInAVariableFluidModelTakesTheSystemFluid) {
  // The shipped example saved with the variable fluid property model.
  const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  std::ifstream in(examples / "Pumped Loop With Valves.qrl", std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const std::string fixed = "\r\nProperties= 0\r\n";
  ASSERT_NE(text.find(fixed), std::string::npos);
  text.replace(text.find(fixed), fixed.size(), "\r\nProperties= 1\r\n");
  const fs::path model = fs::path(std::getenv("RUREVUV_HOME")) / "Variable Fluid Loop.qrl";
  std::ofstream(model, std::ios::binary) << text;
  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::SysProps.PropertyVariation, 1);
  const std::int16_t before = GLOBAL::NumPipes;
  ASSERT_GT(before, 0);

  // A free pipe drawn well below the network.
  float bottom = 0;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    for (std::int16_t v = 1; v <= GLOBAL::PipeList[p]->NumVerticies(); ++v)
      bottom = std::max(bottom, GLOBAL::PipeList[p]->Ywksp(v));
  const float y = std::round((bottom + 2880) / 480) * 480;
  DrawPipe(960, y, 2880, y);
  ASSERT_EQ(GLOBAL::NumPipes, before + 1);
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::NumPipes)];
  EXPECT_EQ(pipe.FluidIndex, 1);
  EXPECT_EQ(std::string(pipe.FluidName), "Unspecified");
  EXPECT_EQ(pipe.FluidType, 0);
  EXPECT_FLOAT_EQ(pipe.FluidDensity, 62.4f);
  EXPECT_EQ(std::string(pipe.FluidDensityUnits), "lbm/ft3");
  EXPECT_FLOAT_EQ(pipe.FluidViscosity, 1.0f);
  EXPECT_EQ(std::string(pipe.FluidViscosityUnits), "centipoise");
  EXPECT_FLOAT_EQ(pipe.FluidTemperature, 60.0f);
  EXPECT_EQ(std::string(pipe.FluidTemperatureUnits), "deg. F");
}

}  // namespace
