// The check that puts back hidden units the model still uses, and the entries it lists.
#include <gtest/gtest.h>

#include <string>

#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "windows/ParameterPreferenceForm.h"

namespace {

class UnitsUsedByModel : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMPDATA::SysProps = SysPropsData{};
  }
  void TearDown() override { COMPDATA::SysProps = SysPropsData{}; }
  static void Hide(int family, const std::string& unit) {
    Units::HideUnit(family, Units::GetUnitIndex(family, unit));
  }
  static std::int16_t Status(int family, const std::string& unit) {
    return Units::GetUnitStatus(family, Units::GetUnitIndex(family, unit));
  }
  ui::test::Harness h;
  ParameterPreferenceForm form{h};
};

}  // namespace

TEST_F(UnitsUsedByModel, CheckingOneUnit) {
  Hide(Units::kLength, "feet");
  std::string last;
  EXPECT_EQ(ParameterPreferenceForm::CheckUnitInUse("feet", Units::kLength, last), 1);
  EXPECT_EQ(Status(Units::kLength, "feet"), 1);
  EXPECT_EQ(last, "feet");
  EXPECT_EQ(ParameterPreferenceForm::CheckUnitInUse("feet", Units::kLength, last), 0);
  EXPECT_EQ(ParameterPreferenceForm::CheckUnitInUse("meters", Units::kLength, last), 0);  // offered
  EXPECT_EQ(last, "meters");
  EXPECT_EQ(ParameterPreferenceForm::CheckUnitInUse("furlongs", Units::kLength, last), -1);
  EXPECT_EQ(ParameterPreferenceForm::CheckUnitInUse("None", Units::kLength, last), 0);
  EXPECT_EQ(last, "meters");
}

TEST_F(UnitsUsedByModel, EntriesAndTheirTexts) {
  Hide(Units::kPressureAbs, "kPa");
  Hide(Units::kLength, "feet");
  Hide(Units::kVolFlow, "gal/min");
  COMPDATA::SysProps.AtmPressureUnits = "kPa";
  EXPECT_EQ(form.RestoreUnitsUsedByModel(), "\r\nAtmospheric Pressure kPa");
  EXPECT_EQ(form.RestoreUnitsUsedByModel(), "");  // now offered: nothing to list

  using Kind = ParameterPreferenceForm::EntryKind;
  form.StartUnitsWalk();
  form.CheckEntry(Kind::Junction, 12, " Elevation ", Units::kLength, "feet");
  form.CheckEntry(Kind::Pipe, 4, " Length ", Units::kLength, "feet");  // same family, same unit
  form.CheckLossModelPair(3, 2, 0, "feet", 0, "gal/min", false);       // model 2: flow only
  form.CheckEntry(Kind::Pipe, 5, " Length ", Units::kLength, "parsecs");  // unknown: not listed
  EXPECT_EQ(form.UnitsWalkResult(), "\r\nJct # 12 Elevation feet\r\nJct # 3 Loss Model Flow Rate gal/min");

  // A label without a closing blank still stands apart from its unit.
  Hide(Units::kLength, "inches");
  form.StartUnitsWalk();
  form.CheckEntry(Kind::Junction, 9, " Impeller Diameter", Units::kLength, "inches");
  EXPECT_EQ(form.UnitsWalkResult(), "\r\nJct # 9 Impeller Diameter inches");

  // A unit used twice is listed again once another unit of its family was checked in between
  // and it had been hidden again.
  Hide(Units::kLength, "feet");
  form.CheckEntry(Kind::Pipe, 6, " Length ", Units::kLength, "meters");
  form.CheckEntry(Kind::Pipe, 7, " Length ", Units::kLength, "feet");
  EXPECT_EQ(form.UnitsWalkResult().substr(form.UnitsWalkResult().rfind("\r\n")), "\r\nPipe # 7 Length feet");

  Hide(Units::kPressure, "psig");
  Hide(Units::kVolFlow, "MGD");  // hidden in the built-in table already
  form.StartUnitsWalk();
  form.CheckLossModelPair(9, 0, 1, "psig", 0, "MGD", true);  // a pump curve checks both
  EXPECT_EQ(form.UnitsWalkResult(), "\r\nJct # 9 Pump Curve Pressure psig\r\nJct # 9 Pump Curve Flow Rate MGD");
  EXPECT_EQ(ParameterPreferenceForm::FamilyOfFlowKind(2), Units::kVelocity);
  EXPECT_EQ(ParameterPreferenceForm::FamilyOfPressureKind(2), -1);
}
