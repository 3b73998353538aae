// The property-library range warning after a steady run: one heading, a line per pipe end whose
// temperature or pressure left the fluid's data range with the value and the limit it passed, and
// nothing for a model whose fluid is not from the library.
#include "tests/output/ResultsFixture.h"

#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "tests/model/fluids/ChempakFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// One component: the fixture's test liquid, data from 200 K to 400 K (360 to 720 deg. R), pressures
// up to 100 MPa (14503.77 psia).
chempak_fixture::Component ChempakRangeComponent() { return chempak_fixture::TestLiquid(); }

class ChempakRangeWarningsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::InputPrefs.PreferredUnits[6] = "psia";
    COMPDATA::InputPrefs.PreferredUnits[7] = "deg. R";
    form = std::make_unique<OutputForm>(h);
    form->load();
    // 30 psia -> pipe 1 -> branch 2 -> pipe 2 -> 14.7 psia.
    Pressure(1, 30.0);
    Jct(1, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 300.0);
    Line(2, 2, 3, 1.0, 300.0);
    Solve();

    folder = fs::path(std::getenv("RUREVUV_HOME")) / "chempak_range";
    chempak_fixture::Writer writer(folder);
    const std::vector<float> viscosity = {1, 0, 1, 1, 1, 0.5f, 0, 1, 0, 1, 0.1f};
    std::vector<float> conductivity(28, 0.0f);
    conductivity[24] = 0.001f;
    conductivity[27] = 1.0f;
    writer.WriteCorrelations(viscosity, conductivity, {0, 1}, [](int table, int, float, float pr) {
      switch (table) {
        case 0: return 0.9f;
        case 1: return 0.05f + 0.01f * pr * pr;
        case 2: return -3.0f;
        case 3: return -2.0f;
        case 4: return -0.2f;
        case 5: return -0.1f;
        case 6: return 0.5f;
        default: return 0.3f;
      }
    });
    writer.WriteComponent(ChempakRangeComponent());
    Chempak::DataFolder = folder.string();
    ASSERT_TRUE(Chempak::LoadChempakCorrelationTables());
    Chempak::ComponentData.Number = 1;
    ASSERT_TRUE(Chempak::ReadChempakComponent());

    auto& fluids = COMPDATA::SysProps.Fluids;
    fluids.clear();
    fluids.push_back(nullptr);
    fluids.push_back(std::make_unique<CFluid>());
    fluids[1]->FluidType = 2;
    COMPDATA::SysProps.NumFluids = 1;
    COMPDATA::SysProps.InterpolationType = 1;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      PipeAt(p).FluidIndex = 1;
      PipeAt(p).SetOutputPipeTemperature(1, 540.0);  // 300 K: inside the data
      PipeAt(p).SetOutputPipeTemperature(2, 540.0);
    }
  }
  void TearDown() override {
    form.reset();
    fs::remove_all(folder);
    COMPDATA::InputPrefs = InputPrefsData{};
    ResultsFixture::TearDown();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->LST_GeneralWarnings.listCount(); ++i) lines.push_back(form->LST_GeneralWarnings.list(i));
    return lines;
  }

  fs::path folder;
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(ChempakRangeWarningsTest, PipeEndsOutsideTheDataUnderOneHeading) {
  SOLVMOD::WarnChempakRange();
  EXPECT_TRUE(Lines().empty());  // every end inside the data
  EXPECT_EQ(form->WarningLevel(), 0);

  PipeAt(1).SetOutputPipeTemperature(1, 270.0);   // 150 K, below 200 K
  PipeAt(2).SetOutputPressureStag(2, 20000.0);    // above 14503.77 psia
  SOLVMOD::WarnChempakRange();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "***WARNING*** Chempak temperature and/or pressure is out of range for the following:");
  EXPECT_EQ(lines[1], "\tPipe 1 Inlet, Actual Temperature = 270 deg. R,  Minimum Range of Temperature = 360 deg. R");
  EXPECT_EQ(lines[2].rfind("\tPipe 2 Outlet, Actual Pressure = 20000 psia,  Maximum Range of Pressure = 14503.", 0), 0u)
      << lines[2];
  EXPECT_EQ(form->WarningLevel(), 3);

  // A model whose fluid is not from the library is not checked.
  form->LST_GeneralWarnings.clear();
  COMPDATA::SysProps.Fluids[1]->FluidType = 1;
  SOLVMOD::WarnChempakRange();
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
