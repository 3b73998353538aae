// Which models the solids data check looks at: a fluid under the settling slurry viscosity model
// (the system's, or a pipe's own under per-pipe properties) and the pumps that derate for slurry.
// A model with none of them passes without a message; one with any is checked in full.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctPump.h"
#include "workspace/WORKMOD.h"

namespace {

std::vector<std::string>& CheckMessages() {
  static std::vector<std::string> messages;
  return messages;
}

class SlurryCheckScopeTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    CheckMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      CheckMessages().push_back(text);
      return 1;
    });
    WORKMOD::SlurryModulesAccess = 2;
    COMPDATA::SysProps.SlurryMethod = 1;
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.ViscosityModel->SetViscosityModel(0);
  }
  void TearDown() override {
    WORKMOD::SlurryModulesAccess = 0;
    WORKMOD::EnableZavuzFeatures = false;
    COMPDATA::SysProps.PropertyVariation = 0;
    NetworkFixture::TearDown();
  }

  // A fluid with solids but no d50: every check that looks at it fails.
  static void SolidsWithoutD50() {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidType = 1;
    fluid->NumSolidsAdded = 1;
    fluid->SolidMassFraction = 0.27f;
    fluid->DensityPureFluid = 999.0f;
    fluid->DensitySolids = 2650.0f;
    fluid->Mu_s = 0.4f;
    auto solid = std::make_unique<CSolids>();
    solid->Setd50d85Units("mm");
    solid->Setd50(0.0f);
    fluid->SetFluidSolid(std::move(solid));
    COMPDATA::SysProps.AddFluid(std::move(fluid));
  }
};

TEST_F(SlurryCheckScopeTest, OnlyASlurryViscosityModelOrAPumpIsChecked) {
  SolidsWithoutD50();
  CPipe& pipe = Pipe(1, 1, 2);
  pipe.FluidIndex = 1;
  Jct(0, 1);
  Jct(0, 2);
  struct Case {
    const char* name;
    std::int16_t variation, systemModel, pipeModel;
    bool extended;
    bool passes;
  };
  const Case cases[] = {
      {"no slurry model", 0, 0, 5, true, true},
      {"system slurry model", 0, 5, 0, false, false},
      {"pipe slurry model under the system's properties", 0, 0, 5, false, true},
      {"pipe slurry model per pipe", 1, 5, 5, true, false},
      {"per pipe without the extended features", 1, 5, 5, false, true},
      {"per pipe with a Newtonian pipe", 1, 5, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckMessages().clear();
    COMPDATA::SysProps.PropertyVariation = c.variation;
    COMPDATA::SysProps.ViscosityModel->SetViscosityModel(c.systemModel);
    pipe.ViscosityData().SetViscosityModel(c.pipeModel);
    WORKMOD::EnableZavuzFeatures = c.extended;
    // The extended features make the slurry model active, so the pumps are looked at too: there
    // are none.
    EXPECT_EQ(SOLVMOD::CheckSlurryData(), c.passes);
    EXPECT_EQ(CheckMessages().size(), c.passes ? 0u : 1u);
  }
}

TEST_F(SlurryCheckScopeTest, APumpAddedAfterAPassingCheckIsChecked) {
  SolidsWithoutD50();
  Jct(0, 1);
  EXPECT_TRUE(SOLVMOD::CheckSlurryData());
  // The same check once the model holds a pump that derates for slurry: its solids lack d50.
  Jct(17, 2).TypedSlot<CJctPump>(17)->SlurryDerateMethod = 1;
  EXPECT_FALSE(SOLVMOD::CheckSlurryData());
  ASSERT_EQ(CheckMessages().size(), 1u);
  EXPECT_NE(CheckMessages()[0].find("No d50 particle size"), std::string::npos) << CheckMessages()[0];
  // Without the slurry modules the pump is not asked about.
  CheckMessages().clear();
  WORKMOD::SlurryModulesAccess = 0;
  EXPECT_TRUE(SOLVMOD::CheckSlurryData());
  EXPECT_TRUE(CheckMessages().empty());
}

}  // namespace
