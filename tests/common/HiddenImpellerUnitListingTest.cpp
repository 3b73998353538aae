// OK in the parameter and unit preferences window offers again a hidden unit that a pump's
// impeller diameter names, and its list keeps a blank between the label and the unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

using ui::test::Harness;
using ui::test::User;
namespace fs = std::filesystem;

class HiddenImpellerUnitListingTest : public ::testing::Test {
 protected:
  // Units, preferences and the settings path are shared by the whole test program, so each test
  // starts from fresh values; otherwise a unit hidden by another test could already be hidden
  // here.
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::ResetDefaultUnits();
    COMPDATA::SysProps = SysPropsData{};
    COMPDATA::OutputControl = OutputControlData{};
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "hidden-impeller-unit";
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    // The temporary stream closes at the end of this statement, so the one-line settings file is
    // complete on disk before the window is created.
    std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary) << "title\r\n";
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
    GLOBAL::JctList.clear();
    GLOBAL::NumJcts = 0;
    Units::InitUnitFamilies();
  }
  fs::path folder;
  Harness h;
};

TEST_F(HiddenImpellerUnitListingTest, ImpellerDiameterEntryKeepsABlankBeforeTheUnit) {
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  // The lists count from 1: entry 0 only fills the place. That is why NumPipes is 0 with one pipe
  // in its list, and NumJcts is 1 with two junctions in theirs.
  GLOBAL::NumPipes = 0;
  JunctionTypes::RegisterBuiltInTypes();
  GLOBAL::JctList.clear();
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  CJctCommon& jct = *GLOBAL::JctList[1];
  jct.SetLoadFlagForObj(1);
  jct.SetNumber(9);
  jct.SetLoadFlagForObj(0);
  jct.InitializeJctType(17);
  // Casting to a reference throws std::bad_cast unless InitializeJctType(17) has already given the
  // junction its pump object, so the order of these two lines matters.
  auto& pump = dynamic_cast<CJctPump&>(*jct.SpecificJunctionType());
  pump.SetPumpType(0);
  pump.AddPumpConfig();
  pump.CurrentConfig = 1;
  pump.PumpConfig(1)->ImpellerDia = 12.0f;
  pump.PumpConfig(1)->ImpellerDiaUnits = "inches";
  GLOBAL::NumJcts = 1;

  ParameterPreferenceForm form(h);
  h.onModal<ParameterPreferenceForm>([&](ParameterPreferenceForm& f, User& u) {
    u.selectTab(f.TAB_ParamPreferences, 1);
    u.select(f.LST_UnitFamily, Units::GetUnitFamilyName(Units::kLength) + "\t" +
                                   COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(Units::kLength)]);
    // The row may carry the mark (*) after the unit, so both spellings count. A result of -1 means
    // neither was found, and the assertion then ends the script before a wrong row is clicked.
    int inches = -1;
    for (int i = 0; i < f.LST_UnitsUsed.listCount(); ++i)
      if (f.LST_UnitsUsed.list(i) == "inches" || f.LST_UnitsUsed.list(i) == "inches (*)") inches = i;
    ASSERT_GE(inches, 0);
    u.select(f.LST_UnitsUsed, inches);  // hides it
    ASSERT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, "inches")), 2);
    // Registered before the click because OK raises the message while the click is still running.
    // The last line joins junction number 9, the label and the unit; without the blank it would
    // end in "Diameterinches" and the text would not match.
    h.expectMessage("The following components had units which were not in your Unit Configuration.\r\n"
                    "The units found were added to your configuration.\r\n"
                    "\r\nJct # 9 Impeller Diameter inches",
                    ui::MsgOK);
    u.click(f.BTN_OK);
  });
  form.show(ui::Modal);
  h.verifyAllConsumed();
  // The status was 2 inside the window and is 1 after OK, so the unit is on offer again although
  // the user had just hidden it.
  EXPECT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, "inches")), 1);
}

}  // namespace
