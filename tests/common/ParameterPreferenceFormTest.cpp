// The parameter and unit preferences window: parameters, the unit tab, the checks of OK, the
// output units, Cancel, the defaults and the preference files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "model/windows/ApplyUnitsForm.h"
#include "platform/ui/Harness.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

using ui::test::Harness;
using ui::test::User;
namespace fs = std::filesystem;
using Form = ParameterPreferenceForm;

// Each test drives the real window against static records in COMPDATA, GLOBAL and Units, which
// outlive a test. SetUp therefore puts back the ones the window edits and gives the test a folder
// and settings file of its own. A test that fills other statics, such as the pipe and junction
// lists or the database connections, has to undo that itself.
class ParameterPreferencesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::ResetDefaultUnits();
    COMPDATA::SysProps = SysPropsData{};
    COMPDATA::OutputControl = OutputControlData{};
    // RUREVUV_HOME has to be set: getenv returns null otherwise, and no path can be built from
    // that. The test's name in the folder name keeps tests from sharing files.
    folder = fs::path(std::getenv("RUREVUV_HOME")) /
             ("rurevuv-ppw-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // window opens. Binary mode keeps the line end exactly as written.
    std::ofstream(GLOBAL::SettingsFilePath, std::ios::binary) << "title\r\n";
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    Units::InitUnitFamilies();
    // SetUp does not reset these two lists, so entries left by a test would reach the next one.
    COMPDATA::PipeOutputParams.clear();
    COMPDATA::PipeTransientParams.clear();
  }
  // Opens a fresh window, lets the script act as the user and returns once the window is closed,
  // so every script has to end with a click or close that really ends it. A second Run in a test
  // builds a new Form, which shows what reached the records and not what an earlier window held.
  void Run(std::function<void(Form&, User&)> script) {
    Form f(h);
    // The script has to be registered before the modal show, which does not return while the
    // window is open.
    h.onModal<Form>(std::move(script));
    f.show(ui::Modal);
    // Fails the test if an expected message, dialog or popup did not come up.
    h.verifyAllConsumed();
  }
  // Selects a family on the unit tab.
  static void PickFamily(Form& f, User& u, int family) {
    u.selectTab(f.TAB_ParamPreferences, 1);
    // A row reads family name, tab, preferred unit. The unit is taken from the stored record and
    // not from the window, so call this before the script changes the preferred unit of that
    // family.
    u.select(f.LST_UnitFamily, Units::GetUnitFamilyName(family) + "\t" +
                                   COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)]);
  }
  // Finds a unit's row whether or not it carries the " (*)" mark of the preferred unit. The rest
  // must match exactly, so "meters" does not find "meters2". Returns -1 when the unit is not
  // listed.
  static int UnitItem(Form& f, const std::string& name) {
    for (int i = 0; i < f.LST_UnitsUsed.listCount(); ++i) {
      if (f.LST_UnitsUsed.list(i) == name || f.LST_UnitsUsed.list(i) == name + " (*)") return i;
    }
    return -1;
  }
  // Flattens the unit table for comparison before and after a window. Each family gives its number
  // of units, then their statuses, where 1 is offered and 2 hidden: three units with the middle
  // one hidden give 3, 1, 2, 1. The count keeps family borders visible, so an added or lost unit
  // shows up too. Units are numbered from 1.
  static std::vector<std::int16_t> AllStatuses() {
    std::vector<std::int16_t> s;
    for (int f = 0; f < Units::kNumFamilies; ++f) {
      const CUnitFamily& uf = Units::UnitFamilies[static_cast<std::size_t>(f)];
      s.push_back(uf.NumUnits());
      for (int i = 1; i <= uf.NumUnits(); ++i) s.push_back(uf.UnitType(i)->Status);
    }
    return s;
  }
  // Reads in binary so that tests can search for "\r\n" as stored. A file that cannot be opened
  // gives an empty string.
  std::string Settings() const {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder;
  Harness h;
};

}  // namespace

TEST_F(ParameterPreferencesWindow, ParametersAreStoredOnOkWithoutAskingAboutOutput) {
  Run([&](Form& f, User& u) {
    EXPECT_TRUE(f.OPT_HGL.value());
    // Choice 2 is the starting one and leaves the elevation units disabled; choice 1, clicked
    // below, enables them and is stored as ElevationSpecified 1.
    EXPECT_TRUE(f.OPT_ElevationSpecified[2].value());
    EXPECT_FALSE(f.CMB_DefaultElevationUnits.enabled());
    EXPECT_EQ(f.CMB_RoughnessType.text(), "Absolute Roughness");
    EXPECT_EQ(f.BTN_AppDefaults.caption(), "Rurevuv &Default");
    u.click(f.OPT_Pressure);
    u.click(f.OPT_MassFlowRate);
    u.select(f.CMB_RoughnessType, "Hazen-Williams Factor");
    u.click(f.OPT_ElevationSpecified[1]);
    EXPECT_TRUE(f.CMB_DefaultElevationUnits.enabled());
    u.type(f.TXT_DefaultElevation, "12.5");
    u.select(f.CMB_DefaultElevationUnits, "meters");
    f.TXT_DesignFactorPump.setText("");  // an empty factor is stored as 1
    u.type(f.TXT_DesignFactorPipe, "1.2");
    u.click(f.BTN_OK);  // only parameters changed: no question about the output control
  });
  const InputPrefsData& p = COMPDATA::InputPrefs;
  EXPECT_EQ(p.HGLPressure, 1);
  EXPECT_EQ(p.FlowRateType, 1);
  EXPECT_EQ(p.LossModel, 3);
  EXPECT_EQ(p.ElevationSpecified, 1);
  EXPECT_FLOAT_EQ(p.DefaultElevation, 12.5f);
  EXPECT_EQ(p.DefaultElevationUnits, "meters");
  EXPECT_FLOAT_EQ(p.PumpDesign, 1.0f);
  EXPECT_FLOAT_EQ(p.PipeDesign, 1.2f);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Put back by hand, since neither SetUp nor TearDown touches this flag.
  GLOBAL::DataSaved = true;

  Run([](Form& f, User& u) {  // non-zero kinds read back as Pressure and Mass Flow Rate
    EXPECT_TRUE(f.OPT_Pressure.value());
    EXPECT_TRUE(f.OPT_MassFlowRate.value());
    EXPECT_EQ(f.TXT_DefaultElevation.text(), "12.5");
    u.click(f.BTN_Cancel);
  });
}

TEST_F(ParameterPreferencesWindow, ZeroOrNegativeDesignFactorIsRefusedWhenLeft) {
  Run([&](Form& f, User& u) {
    u.type(f.TXT_DesignFactorJct, "0");
    // The check runs when the field loses the focus, so the message has to be expected before the
    // click that moves it.
    h.expectMessage("The Design Factor must be greater than zero. Please enter a new Design Factor.", ui::MsgOK);
    u.click(f.TXT_DesignFactorPump);
    // The refused field takes the focus back, so the click on the pump field does not get through.
    EXPECT_EQ(f.activeControl(), &f.TXT_DesignFactorJct);
    u.type(f.TXT_DesignFactorJct, "-2");
    h.expectMessage(ui::test::StartsWith("The Design Factor must be greater than zero."), ui::MsgOK);
    u.click(f.BTN_Cancel);  // the check runs first and keeps the window open
    // The refused -2 has become 2, a valid factor, which is why the second Cancel can close the
    // window.
    EXPECT_EQ(f.TXT_DesignFactorJct.text(), "2");  // without its minus sign
    u.click(f.BTN_Cancel);
  });
}

TEST_F(ParameterPreferencesWindow, AFamilyWithAllUnitsHiddenBlocksOk) {
  // The window hides units in the shared table while it is still open, so Cancel has to undo real
  // changes. This snapshot shows whether it did.
  const auto before = AllStatuses();
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    u.click(f.BTN_RemoveAll);
    for (int i = 0; i < f.LST_UnitsUsed.listCount(); ++i) EXPECT_FALSE(f.LST_UnitsUsed.selected(i));
    // Leaves the unit tab, so that the checks below show OK itself bringing it back with the
    // faulty family selected.
    u.selectTab(f.TAB_ParamPreferences, 0);
    h.expectMessage("There must be at least one unit selected for:\r\n" + Units::GetUnitFamilyName(Units::kLength),
                    ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.TAB_ParamPreferences.tab(), 1);
    EXPECT_EQ(f.LST_UnitFamily.itemData(f.LST_UnitFamily.listIndex()), Units::kLength);
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(AllStatuses(), before);
}

TEST_F(ParameterPreferencesWindow, AHiddenPreferredUnitMustBeOfferedOrReplaced) {
  const std::string preferred = COMPDATA::InputPrefs.PreferredUnits[Units::kLength];
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    const int item = UnitItem(f, preferred);
    ASSERT_GE(item, 0);
    EXPECT_EQ(f.LST_UnitsUsed.list(item), preferred + " (*)");
    // Selecting a row turns its state over: an offered unit becomes hidden, and a second select
    // would offer it again.
    u.select(f.LST_UnitsUsed, item);  // hides it
    // Read from the shared table with the window still open: the status changes at once and does
    // not wait for OK.
    EXPECT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, preferred)), 2);
    h.expectMessage("The preferred unit for " + Units::GetUnitFamilyName(Units::kLength) +
                        " is not currently available.\r\nPlease choose another preferred unit.",
                    ui::MsgOK);
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());

    h.expectMessage(ui::test::StartsWith("Please choose one of the units in the \"Units to be Used\" list"), ui::MsgOK);
    u.click(f.BTN_SetPreferred);  // no unit current
    // Only makes the row current, which is what the preferred-unit button works on. To hide a unit
    // the tests use u.select instead.
    f.LST_UnitsUsed.setListIndex(UnitItem(f, "meters"));
    EXPECT_FALSE(f.LBL_UnitDescription.caption().empty());
    u.click(f.BTN_SetPreferred);
    EXPECT_EQ(f.LST_UnitsUsed.list(UnitItem(f, "meters")), "meters (*)");
    EXPECT_EQ(f.GetListedPreferredUnit(Units::kLength), "meters");
    // Asked because a preferred unit changed. Answering No goes on with OK without opening the
    // window that chooses families.
    h.expectMessage("Do you want Output Control parameters to use the preferred units?", ui::MsgNo);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[Units::kLength], "meters");
}

// A unit hidden in the window while a pipe of the model still names it is offered again on OK,
// and the user is told where it was found.
TEST_F(ParameterPreferencesWindow, HiddenUnitsTheJunctionsAndPipesUseAreOfferedAgainOnOK) {
  // Entry 0 of the list is a filler and the pipe sits at index 1, so NumPipes is 1 while the list
  // holds two entries. The junction list is built the same way.
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  CPipe& pipe = *GLOBAL::PipeList[1];
  pipe.PipeIndex = 1;
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(4);
  pipe.SetLoadFlagForObj(false);
  pipe.SetLengthUnits("meters");
  GLOBAL::NumPipes = 1;
  // A junction whose elevation is in inches.
  GLOBAL::JctList.clear();
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  CJctCommon& jct = *GLOBAL::JctList[1];
  jct.SetLoadFlagForObj(1);
  // The junctions get numbers 2, 3 and 5 at list places 1, 2 and 3. As the two differ, the
  // expected message shows that the number is reported and not the place.
  jct.SetNumber(2);
  jct.SetLoadFlagForObj(0);
  jct.SetElevationUnits("inches");
  // A closed tank whose height is in meters and whose area is in square meters, and a pump of a
  // fixed head rise in miles: their type data name the units too. The pipe's meters, offered
  // again by the tank, are not listed twice.
  JunctionTypes::RegisterBuiltInTypes();
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  CJctCommon& tank = *GLOBAL::JctList[2];
  tank.SetLoadFlagForObj(1);
  tank.SetNumber(3);
  tank.SetLoadFlagForObj(0);
  tank.InitializeJctType(2);
  // A cast to a reference throws std::bad_cast on a mismatch, so the test stops here if type 2 did
  // not create a reservoir.
  auto& reservoir = dynamic_cast<CJctReservoir&>(*tank.SpecificJunctionType());
  reservoir.TankHeightUnits = "meters";
  reservoir.TankAreaUnits = "meters2";
  GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
  CJctCommon& pumpJct = *GLOBAL::JctList[3];
  pumpJct.SetLoadFlagForObj(1);
  pumpJct.SetNumber(5);
  pumpJct.SetLoadFlagForObj(0);
  pumpJct.InitializeJctType(17);
  auto& pump = dynamic_cast<CJctPump&>(*pumpJct.SpecificJunctionType());
  // With pump type 3 the message names the head units as "Pump Known Head Rise".
  pump.SetPumpType(3);
  pump.DesignFlowHeadUnits = "miles";
  // Three junctions; the filler at index 0 is not counted, though the list holds four entries.
  GLOBAL::NumJcts = 3;
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    for (const char* unit : {"meters", "inches", "miles"}) {
      u.select(f.LST_UnitsUsed, UnitItem(f, unit));  // hides it
      // Also proves that the unit was offered beforehand, since the select would otherwise have
      // turned it on and given status 1.
      EXPECT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, unit)), 2) << unit;
    }
    PickFamily(f, u, Units::kArea);
    u.select(f.LST_UnitsUsed, UnitItem(f, "meters2"));
    // The text is compared whole, so order counts: junctions come in list order, and the tank's
    // area precedes its height although the height was set first. No question about output units
    // is expected after it, as no preferred unit was changed.
    h.expectMessage("The following components had units which were not in your Unit Configuration.\r\n"
                    "The units found were added to your configuration.\r\n"
                    "\r\nJct # 2 Elevation inches\r\nJct # 3 Tank Area meters2\r\nJct # 3 Tank Height meters"
                    "\r\nJct # 5 Pump Known Head Rise miles",
                    ui::MsgOK);
    u.click(f.BTN_OK);
  });
  // Status 1 again: OK changed the table itself and did not just report the units.
  for (const char* unit : {"meters", "inches", "miles"})
    EXPECT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, unit)), 1) << unit;
  EXPECT_EQ(Units::GetUnitStatus(Units::kArea, Units::GetUnitIndex(Units::kArea, "meters2")), 1);
  // SetUp does not empty these lists. Left filled, they would make OK in a later test find
  // components with hidden units and show the message above.
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
  GLOBAL::JctList.clear();
  GLOBAL::NumJcts = 0;
}

TEST_F(ParameterPreferencesWindow, NewPreferredUnitsReachTheChosenOutputTables) {
  // Parameters are numbered from 1, so three entries hold two usable ones. UnitType ties each to a
  // family, which decides whether a new preferred unit applies to it.
  COMPDATA::PipeOutputParams.assign(3, COutputParam{});
  COMPDATA::PipeOutputParams[1].UsesUnits = true;
  COMPDATA::PipeOutputParams[1].UnitType = Units::kLength;
  COMPDATA::PipeOutputParams[2].UsesUnits = true;
  COMPDATA::PipeOutputParams[2].UnitType = Units::kVolFlow;
  OutputControlData::ChosenParams& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  pipes.Add(1, "feet");
  pipes.Add(2, "gal/min");
  // The time-series lists are not among the tables that take the preferred units.
  COMPDATA::PipeTransientParams.assign(2, COutputParam{});
  COMPDATA::PipeTransientParams[1].UsesUnits = true;
  COMPDATA::PipeTransientParams[1].UnitType = Units::kLength;
  // Same family and same old unit as the first pipe parameter, so only the kind of table can
  // explain a different result below.
  OutputControlData::ChosenParams& series = COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient];
  series.Add(1, "feet");
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    f.LST_UnitsUsed.setListIndex(UnitItem(f, "meters"));
    u.click(f.BTN_SetPreferred);
    // Yes opens ApplyUnitsForm, where the user picks the families to carry over. Its script is
    // registered before the click on OK, which brings up both.
    h.expectMessage("Do you want Output Control parameters to use the preferred units?", ui::MsgYes);
    h.onModal<ApplyUnitsForm>([](ApplyUnitsForm& a, User& au) {
      // Only the length family keeps its selection.
      for (int i = 0; i < a.LST_Units.listCount(); ++i) {
        // The rows start selected, so a select turns each of the others off. itemData gives the
        // family number of a row.
        if (a.LST_Units.itemData(i) != Units::kLength) au.select(a.LST_Units, i);
      }
      au.click(a.BTN_OK);
    });
    u.click(f.BTN_OK);
  });
  // Parameter 1 is a length and that family stayed selected, so "feet" became "meters".
  EXPECT_EQ(pipes.Units[1], "meters");
  EXPECT_EQ(pipes.Units[2], "gal/min");  // its family was not chosen
  // Stays in feet although its family was selected.
  EXPECT_EQ(series.Units[1], "feet");
  // Holds even though length was the only family left selected.
  EXPECT_EQ(COMPDATA::OutputControl.TimeUnits, COMPDATA::InputPrefs.PreferredUnits[Units::kTime]);
}

TEST_F(ParameterPreferencesWindow, CancelAfterUnitChangesAndDefaultsLeavesEverythingAsBefore) {
  // A custom unit that is also the preferred one is the hard case for Cancel: the defaults button
  // rebuilds the table without it, so restoring statuses alone would not bring it back.
  Units::UnitFamilies[Units::kMonetary].AddUnitType("quid", 0, 1, "pounds", 1);
  COMPDATA::InputPrefs.PreferredUnits[Units::kMonetary] = "quid";
  COMPDATA::InputPrefs.PipeDesign = 1.5f;
  // Taken after the unit was added, so its family's count includes it and a restore without it
  // would differ.
  const auto before = AllStatuses();
  // A copy, since the record itself may change while the window is open.
  const InputPrefsData prefs = COMPDATA::InputPrefs;
  // The first pass leaves by the Cancel button, the second by closing the window. The second also
  // starts from what the first restored, so an incomplete restore would carry over into it.
  for (int way = 0; way < 2; ++way) {
    Run([&](Form& f, User& u) {
      PickFamily(f, u, Units::kLength);
      u.click(f.BTN_RemoveAll);
      u.click(f.OPT_UnitSystem[2]);
      u.click(f.BTN_SetCustomUnits);  // SI units only, everywhere
      u.click(f.BTN_AppDefaults);     // rebuilt table: the custom unit is gone
      EXPECT_EQ(Units::GetUnitIndex(Units::kMonetary, "quid"), -1);
      // The factor shown went from the stored 1.5 to the default 1, while the record must still
      // hold 1.5 after leaving.
      EXPECT_EQ(f.TXT_DesignFactorPipe.text(), "1");
      u.selectTab(f.TAB_ParamPreferences, 0);
      if (way == 0) u.click(f.BTN_Cancel);
      if (way == 1) u.close(f);
    });
    EXPECT_EQ(AllStatuses(), before) << way;
    EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits, prefs.PreferredUnits);
    EXPECT_FLOAT_EQ(COMPDATA::InputPrefs.PipeDesign, 1.5f);
  }
}

TEST_F(ParameterPreferencesWindow, ApplyDefaultUnitsOffersOneSystemAndItsDefaults) {
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    u.click(f.OPT_UnitSystem[2]);
    // Picking unit system 2 disables this box.
    EXPECT_FALSE(f.CHK_ApplySI.enabled());
    u.click(f.BTN_SetCustomUnits);
    EXPECT_EQ(f.GetListedPreferredUnit(Units::kLength), Units::GetDefaultUnit(Units::kLength, 2));
    // Units outside the chosen system are hidden and not removed: "feet" still has an index, with
    // status 2.
    EXPECT_EQ(Units::GetUnitStatus(Units::kLength, Units::GetUnitIndex(Units::kLength, "feet")), 2);
    // Applying the system keeps the user's place in the family list.
    EXPECT_EQ(f.LST_UnitFamily.itemData(f.LST_UnitFamily.listIndex()), Units::kLength);
    // The model's atmospheric pressure is in psia, which SI hides: offered again and listed.
    h.expectMessage("The following components had units which were not in your Unit Configuration.\r\n"
                    "The units found were added to your configuration.\r\n\r\nAtmospheric Pressure psia",
                    ui::MsgOK);
    // Comes second: the units found are reported first, then the output question is asked because
    // preferred units changed.
    h.expectMessage("Do you want Output Control parameters to use the preferred units?", ui::MsgNo);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 2);
  // Pressure was not the family on show, yet it took the system's default too: the button acts
  // beyond the selected family.
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[Units::kPressure], Units::GetDefaultUnit(Units::kPressure, 2));
  // "psia" belongs to the absolute pressure family, which is separate from the one checked above.
  EXPECT_EQ(Units::GetUnitStatus(Units::kPressureAbs, Units::GetUnitIndex(Units::kPressureAbs, "psia")), 1);
}

TEST_F(ParameterPreferencesWindow, CustomUnitsOnlyInTheMonetaryFamily) {
  Run([&](Form& f, User& u) {
    PickFamily(f, u, Units::kLength);
    EXPECT_FALSE(f.BTN_CustomUnit.enabled());
    f.LST_UnitsUsed.setListIndex(0);
    h.expectMessage("Cannot edit an internal, read-only unit.", ui::MsgOK);
    // Called directly because the button is disabled for this family. The method does its own
    // check and refuses a built-in unit.
    f.EditCustomUnit(false);

    u.select(f.LST_UnitFamily, Units::GetUnitFamilyName(Units::kMonetary) + "\t" +
                                   COMPDATA::InputPrefs.PreferredUnits[Units::kMonetary]);
    EXPECT_TRUE(f.BTN_CustomUnit.enabled());
    EXPECT_TRUE(f.PIC_ButtonImageRange.visible());
    // Menu choice 2 opens the form for a new unit, and choice 3 below deletes the current one.
    // Popup and form both need their answers registered before the click, which runs them to the
    // end.
    h.onPopup("CustomUnits").choose(2);
    h.onModal<CustomUnitForm>([](CustomUnitForm& c, User& cu) {
      cu.type(c.TXT_UnitName, "Euro test");
      cu.type(c.TXT_ConvertMultiply, "1.1");
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_CustomUnit);
    const int item = UnitItem(f, "Euro test");
    ASSERT_GE(item, 0);
    // A new unit is offered at once, with no further select.
    EXPECT_TRUE(f.LST_UnitsUsed.selected(item));

    // Delete works on the current row, so the new unit is made current first.
    f.LST_UnitsUsed.setListIndex(item);
    h.onPopup("CustomUnits").choose(3);
    h.expectMessage(ui::test::Contains("Do you want to delete 'Euro test'?"), ui::MsgYes);
    u.click(f.BTN_CustomUnit);
    EXPECT_EQ(UnitItem(f, "Euro test"), -1);
    u.click(f.BTN_Cancel);
  });
}

TEST_F(ParameterPreferencesWindow, SetAsDefaultAndUserDefault) {
  Run([&](Form& f, User& u) {
    u.click(f.OPT_Pressure);
    u.type(f.TXT_DesignFactorJct, "2");
    h.expectMessage(ui::test::StartsWith("Setting current window parameters preferences as the default"), ui::MsgYes);
    // Writes what the window shows, not the stored record: the record still has the old values, as
    // the checks after Cancel confirm.
    u.click(f.BTN_SetAsDefault);
    const std::string text = Settings();
    // The spacing is part of the check: two blanks before the 1 here, but one before the 2 of
    // JctDesign.
    EXPECT_NE(text.find("[PARAMETER PREFERENCES]\r\nHGL/Pressure=  1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("JctDesign= 2\r\n"), std::string::npos);
    EXPECT_NE(text.find("[UNIT PREFERENCES]"), std::string::npos);
    EXPECT_NE(text.find("[Highlight]\r\nHighlight= False\r\n"), std::string::npos);
    // Moves the window away from the saved values, so that the recall has something to bring back:
    // 3 must return to 2.
    u.click(f.OPT_HGL);
    u.type(f.TXT_DesignFactorJct, "3");
    u.click(f.BTN_UserDefaults);
    EXPECT_TRUE(f.OPT_Pressure.value());
    EXPECT_EQ(f.TXT_DesignFactorJct.text(), "2");
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.HGLPressure, 0);  // Cancel: the record as it was
  EXPECT_FLOAT_EQ(COMPDATA::InputPrefs.JctDesign, 1.0f);
}

TEST_F(ParameterPreferencesWindow, UserDefaultWithoutASettingsFileNamesItAndKeepsTheWindow) {
  // SetUp created this file, so it has to go for the recall to find none.
  fs::remove(GLOBAL::SettingsFilePath);
  Run([&](Form& f, User& u) {
    u.click(f.OPT_Pressure);
    h.expectMessage(GLOBAL::SettingsFilePath +
                        " file not found. Defaults must first be Set before they can be recalled as User defaults.",
                    ui::MsgOK);
    u.click(f.BTN_UserDefaults);
    // The failed recall leaves the choice made just before it, instead of falling back to HGL.
    EXPECT_TRUE(f.OPT_Pressure.value());
    u.click(f.BTN_Cancel);
  });
}

TEST_F(ParameterPreferencesWindow, SavedPreferenceFileLoadsBackIntoTheWindow) {
  const std::string path = (folder / "prefs.dat").string();
  Run([&](Form& f, User& u) {
    u.click(f.OPT_MassFlowRate);
    u.type(f.TXT_DesignFactorPipeLosses, "1.7");
    // The dialog's answer has to be in place before the click that opens it. The path lies in the
    // test's folder, which TearDown removes.
    h.onFileDialog(ui::SaveDialog).returns(path);
    u.click(f.BTN_SavePreferences);
    EXPECT_TRUE(f.OPT_MassFlowRate.value());  // the window keeps what the user entered
    u.click(f.BTN_Cancel);
  });
  // Cancel kept the record at 0, so the 1 seen in the next window can only come from the file.
  EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 0);
  Run([&](Form& f, User& u) {
    h.onFileDialog(ui::OpenDialog).returns(path);
    u.click(f.BTN_RecallPreferences);
    EXPECT_TRUE(f.OPT_MassFlowRate.value());
    EXPECT_EQ(f.TXT_DesignFactorPipeLosses.text(), "1.7");
    EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 0);  // reaches the record on OK
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.FlowRateType, 1);
  EXPECT_FLOAT_EQ(COMPDATA::InputPrefs.PipeDesignLosses, 1.7f);
}

TEST_F(ParameterPreferencesWindow, TabsEnableOnlyTheirFrameAndF1OpensHelp) {
  Run([&](Form& f, User& u) {
    EXPECT_TRUE(f.FRM_Parameters.enabled());
    EXPECT_FALSE(f.FRM_Units.enabled());
    u.selectTab(f.TAB_ParamPreferences, 1);
    EXPECT_FALSE(f.FRM_Parameters.enabled());
    EXPECT_TRUE(f.FRM_Units.enabled());
    // With no database connected there is nothing to take parameters from, so the box is disabled.
    EXPECT_FALSE(f.CHK_DBParam.enabled());
    u.pressKey(ui::Key::F1);
    EXPECT_EQ(f.activeControl(), &f.BTN_OK);
    u.click(f.BTN_Cancel);
  });
  // The log belongs to the fixture and can be read after the window is gone. Comparing the whole
  // list also proves that help was asked for just once.
  EXPECT_EQ(h.logOf("help"), std::vector<std::string>{"532"});
}

TEST_F(ParameterPreferencesWindow, ParameterPreferencesFromAConnectedDatabase) {
  const std::string path = (folder / "plant.dat").string();
  // The first line repeats the connection's Description set below. The file has a parameter
  // section and no unit section, which matches the disabled units box later on.
  std::ofstream(path, std::ios::binary) << "Plant Database\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure= 1\r\n"
                                           "JctDesign= 1.4\r\n";
  auto db = std::make_unique<CDatabaseObject>();
  db->Description = "Plant Database";
  db->FileName = path;
  // Field 7 tells how the connection's parameter preferences stand: 2 is held but not in use, 1 is
  // in use. Checking the box and pressing OK turns 2 into 1; leaving the database turns it back.
  db->SetDBField(7, 2);  // holds parameter preferences, not in use
  const auto savedConnections = COMPDATA::NumDatabaseConnections;
  // The pointer is moved away here, so from now on the object is reached through its number.
  const std::int16_t number = COMPDATA::AddDatabaseConnection(std::move(db));
  Run([&](Form& f, User& u) {
    EXPECT_TRUE(f.CHK_DBParam.enabled());
    EXPECT_EQ(f.CHK_DBParam.value(), 0);
    EXPECT_EQ(f.CHK_DBParam.caption(), "Database Parameters: Plant Database");
    EXPECT_FALSE(f.CHK_DBUnits.enabled());
    // Checking the box is enough to take 1 and 1.4 from the file on OK; nothing is typed in the
    // window.
    u.click(f.CHK_DBParam);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.HGLPressure, 1);
  EXPECT_FLOAT_EQ(COMPDATA::InputPrefs.JctDesign, 1.4f);
  EXPECT_EQ(COMPDATA::Connection(number)->DBField(7), 1);

  Run([&](Form& f, User& u) {  // a change of a parameter unchecks the box: the database is left
    EXPECT_EQ(f.CHK_DBParam.value(), 1);
    u.click(f.OPT_HGL);
    EXPECT_EQ(f.CHK_DBParam.value(), 0);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::InputPrefs.HGLPressure, 0);
  EXPECT_EQ(COMPDATA::Connection(number)->DBField(7), 2);
  // Drops the connection added here and keeps the unused entry 0, hence the + 1. SetUp does not do
  // this, and a connection left behind would enable the database box in tests that expect it
  // disabled.
  COMPDATA::DatabaseConnections.resize(static_cast<std::size_t>(savedConnections) + 1);
  COMPDATA::NumDatabaseConnections = savedConnections;
}
