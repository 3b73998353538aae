// Mass flow factors of unit names held as shared texts: the same factors as the names give, the
// gas flow units at the reference densities of the moment, and a warning for every unknown name.
#include <gtest/gtest.h>

#include <string>

#include "common/COMMON.h"
#include "common/SharedText.h"
#include "common/units/Units.h"

namespace shared_mass_flow_test {

bool g_warned = false;
std::string g_lastWarning;
int g_beeps = 0;
int RecordWarning(const std::string& text, int, const std::string&, int) {
  g_warned = true;
  g_lastWarning = text;
  return 1;
}
void CountBeep() { ++g_beeps; }

class SharedMassFlowFactor : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    g_warned = false;
    g_beeps = 0;
    g_lastWarning.clear();
    COMMON::SetMessageBoxHandler(&RecordWarning);
    COMMON::SetBeepHandler(&CountBeep);
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
  }
};

// More names than are remembered at once, in turn, with blanks and capitals, and a gas flow unit
// between them: each gives the bits its name gives, both ways, on every pass.
TEST_F(SharedMassFlowFactor, ATableUnitConvertsAsItsName) {
  const char* names[] = {"kg/sec", "lbm/hr", " KG/SEC ", "scfm", "kg/hr", "lbm/hr", "m-ton/day", "kg/sec"};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      const SharedText text(name);
      EXPECT_EQ(Units::SharedMassFlowToLbmPerSecFactor(text), Units::MassFlowToLbmPerSecFactor(name));
      EXPECT_EQ(Units::SharedLbmPerSecToMassFlowFactor(text), Units::LbmPerSecToMassFlowFactor(name));
    }
  }
  EXPECT_NE(Units::SharedMassFlowToLbmPerSecFactor(SharedText("kg/sec")), 1.0f);
  EXPECT_FALSE(g_warned) << g_lastWarning;
}

// A gas flow unit asked again after the reference density changed gives the new factor, as its
// name does, not the one it gave before.
TEST_F(SharedMassFlowFactor, AGasFlowUnitFollowsTheReferenceDensity) {
  const float standard = Units::StandardGasDensity;
  const SharedText scfm("scfm");
  const float before = Units::SharedMassFlowToLbmPerSecFactor(scfm);
  EXPECT_EQ(before, Units::MassFlowToLbmPerSecFactor("scfm"));
  Units::StandardGasDensity = 2.0f * standard;
  const float after = Units::SharedMassFlowToLbmPerSecFactor(scfm);
  const float inverse = Units::SharedLbmPerSecToMassFlowFactor(scfm);
  const float byName = Units::MassFlowToLbmPerSecFactor("scfm");
  const float inverseByName = Units::LbmPerSecToMassFlowFactor("scfm");
  Units::StandardGasDensity = standard;
  EXPECT_NE(after, before);
  EXPECT_EQ(after, byName);
  EXPECT_EQ(inverse, inverseByName);
  EXPECT_FALSE(g_warned) << g_lastWarning;
}

// An unknown name is never remembered: it warns every time it is asked, and gives 1.
TEST_F(SharedMassFlowFactor, AnUnknownUnitWarnsEveryTime) {
  const SharedText unknown("kg/fortnight");
  for (int time = 0; time < 2; ++time) EXPECT_EQ(Units::SharedMassFlowToLbmPerSecFactor(unknown), 1.0f);
  EXPECT_EQ(Units::SharedLbmPerSecToMassFlowFactor(unknown), 1.0f);
  EXPECT_EQ(g_beeps, 3);
  EXPECT_NE(g_lastWarning.find("mass flow rate conversion routine"), std::string::npos);
}

}  // namespace shared_mass_flow_test
