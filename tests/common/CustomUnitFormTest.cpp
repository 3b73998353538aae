// The custom unit window and the apply-units window.
#include <gtest/gtest.h>

#include "common/CommonMessages.h"
#include "common/units/Units.h"
#include "common/windows/CustomUnitForm.h"
#include "model/COMPDATA.h"
#include "model/windows/ApplyUnitsForm.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Drives the custom unit window and the apply-units window as a user would and checks the
// controls, the Cancelled flag and the shared unit tables. The user's steps go into an onModal
// script that must be registered before show(ui::Modal), because it runs while the window is open;
// results are read from the form once show returns. Unit families and input preferences are static
// state, so the fixture sets them up again for each test.
class UnitWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::ResetDefaultUnits();
  }
  // The tests add units such as "quid" to the static families or switch one off, so the families
  // are initialised again on the way out too.
  void TearDown() override { Units::InitUnitFamilies(); }
  // Returns a reference into the static table: a change made through it is a change to the shared
  // family.
  static CUnitFamily& Monetary() { return Units::UnitFamilies[Units::kMonetary]; }
  Harness h;
};

}  // namespace

TEST_F(UnitWindows, NewCustomUnitLandsInNameOrderAndConvertsByItsMultiplier) {
  CustomUnitForm f(h);
  f.load();
  // The window takes its labels from this family number, so it is set before show.
  f.FamilyType = Units::kMonetary;
  h.onModal<CustomUnitForm>([](CustomUnitForm& form, User& u) {
    EXPECT_EQ(form.LBL_UnitType.caption(), Monetary().FamilyName);
    EXPECT_EQ(form.LBL_BaseUnit.caption(), "U.S. Dollars");
    u.type(form.TXT_UnitName, "bucks");
    EXPECT_EQ(form.LBL_Example.caption(), "Example: ");  // no multiplier yet
    u.type(form.TXT_ConvertMultiply, "2.5");
    EXPECT_EQ(form.LBL_Example.caption(), "Example: bucks x 2.5 --> U.S. Dollars");
    u.click(form.OPT_UnitSystem[2]);
    u.click(form.BTN_OK);
  });
  f.show(ui::Modal);
  EXPECT_EQ(f.Cancelled, 0);
  const std::int16_t index = Units::GetUnitIndex(Units::kMonetary, "bucks");
  // Must stop here on failure: an unknown name gives -1, and the index is used for a lookup next.
  // Units are numbered from 1.
  ASSERT_GT(index, 0);
  const CUnitType* unit = Monetary().UnitType(index);
  EXPECT_EQ(unit->Source, 1);
  EXPECT_EQ(unit->Status, 1);
  EXPECT_EQ(unit->System, 2);
  // Compares neighbours i and i + 1, so the last i is NumUnits() - 1.
  for (int i = 1; i < Monetary().NumUnits(); ++i) {  // still in name order, without regard to case
    // Copies, so that the upper-casing below leaves the stored names alone.
    std::string a = Monetary().UnitType(i)->Name, b = Monetary().UnitType(i + 1)->Name;
    for (auto* s : {&a, &b})
      for (char& c : *s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_LE(a, b);
  }
  // The factor is found by name: one "bucks" is 2.5 dollars.
  EXPECT_FLOAT_EQ(Units::MonetaryToDollarsFactor("bucks"), 2.5f);
}

TEST_F(UnitWindows, RefusedNamesAndMultipliersKeepTheWindowOpenAndTheFamilyUnchanged) {
  const int before = Monetary().NumUnits();
  struct Case {
    const char* name;
    const char* multiply;
    const char* message;
  };
  // Every row breaks a single rule: the first three pair a good name with a zero, negative or
  // non-numeric multiplier, the last two pair a blank name with a good multiplier. So the message
  // shows which check refused the input.
  const Case cases[] = {
      {"quid", "0", "Please enter a valid 'multiply by' value."},
      {"quid", "-2", "Please enter a valid 'multiply by' value."},
      {"quid", "abc", "Please enter a valid 'multiply by' value."},
      {"   ", "2", "Please enter a valid name for the custom units."},
      {"\r\n", "2", "Please enter a valid name for the custom units."},
  };
  for (const Case& c : cases) {
    CustomUnitForm f(h);
    f.load();
    f.FamilyType = Units::kMonetary;
    h.onModal<CustomUnitForm>([&](CustomUnitForm& form, User& u) {
      form.TXT_UnitName.setText(c.name);
      u.type(form.TXT_ConvertMultiply, c.multiply);
      // The box comes up during the click on OK, so its text and answer have to be announced
      // first.
      h.expectMessage(c.message, ui::MsgOK);
      u.click(form.BTN_OK);
      EXPECT_TRUE(form.visible());
      // A refusal leaves the window open; without this click the script would end with the window
      // still up.
      u.click(form.BTN_Cancel);
    });
    f.show(ui::Modal);
    EXPECT_EQ(f.Cancelled, -1);
  }
  EXPECT_EQ(Monetary().NumUnits(), before);
  h.verifyAllConsumed();
}

TEST_F(UnitWindows, ADuplicateNameIsRefusedWithoutChangingAnyUnit) {
  Monetary().AddUnitType("quid", 0, 1, "pounds", 1);
  // Names are kept in order, so the new unit need not be the last one; its index is asked for
  // instead.
  const std::int16_t quid = Monetary().NewUnitTypeIndex();
  // Differs from the 9 typed below, so an overwritten unit would show.
  Monetary().UnitType(quid)->ConvertMultiply = 1.3f;
  const int before = Monetary().NumUnits();
  CustomUnitForm f(h);
  f.load();
  f.FamilyType = Units::kMonetary;
  h.onModal<CustomUnitForm>([&](CustomUnitForm& form, User& u) {
    u.type(form.TXT_UnitName, "quid");
    u.type(form.TXT_ConvertMultiply, "9");
    h.expectMessage(ui::test::Contains("already exists"), ui::MsgOK);
    u.click(form.BTN_OK);
    u.close(form);
  });
  f.show(ui::Modal);
  EXPECT_EQ(f.Cancelled, -1);
  EXPECT_EQ(Monetary().NumUnits(), before);
  EXPECT_FLOAT_EQ(Monetary().UnitType(Units::GetUnitIndex(Units::kMonetary, "quid"))->ConvertMultiply, 1.3f);
}

TEST_F(UnitWindows, EditingKeepsTheNameAndStoresTheRest) {
  Monetary().AddUnitType("quid", 0, 1, "pounds", 1);
  CustomUnitForm f(h);
  f.load();
  f.FamilyType = Units::kMonetary;
  // Pointing UnitIndex at an existing unit makes the window edit it; the tests that add a unit
  // leave it unset.
  f.UnitIndex = Monetary().NewUnitTypeIndex();
  h.onModal<CustomUnitForm>([](CustomUnitForm& form, User& u) {
    EXPECT_EQ(form.TXT_UnitName.text(), "quid");
    EXPECT_TRUE(form.TXT_UnitName.readOnly);
    EXPECT_FALSE(form.TXT_ConvertAdd.enabled());
    form.TXT_UnitName.setText("renamed");  // the box is read-only; the unit keeps its name anyway
    u.type(form.TXT_Description, "British pounds");
    u.type(form.TXT_ConvertMultiply, "1.25");
    u.click(form.BTN_OK);
  });
  f.show(ui::Modal);
  const std::int16_t index = Units::GetUnitIndex(Units::kMonetary, "quid");
  ASSERT_GT(index, 0);
  EXPECT_EQ(Monetary().UnitType(index)->Description, "British pounds");
  EXPECT_FLOAT_EQ(Monetary().UnitType(index)->ConvertMultiply, 1.25f);
  // -1 means no such name, so the text put into the box was not stored.
  EXPECT_EQ(Units::GetUnitIndex(Units::kMonetary, "renamed"), -1);
}

TEST_F(UnitWindows, ApplyUnitsListsActiveFamiliesByNameAllSelected) {
  // Status 0 keeps the family out of the list; the count below takes families with status 1.
  Units::UnitFamilies[Units::kTorque].FamilyStatus = 0;
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "meters";
  ApplyUnitsForm f(h);
  f.load();
  f.LoadPreferredUnits();
  int active = 0;
  for (int fam = 0; fam < Units::kNumFamilies; ++fam) active += Units::GetFamilyStatus(fam) == 1;
  ASSERT_EQ(f.LST_Units.listCount(), active);
  for (int i = 0; i < f.LST_Units.listCount(); ++i) {
    EXPECT_TRUE(f.LST_Units.selected(i));
    // The list is sorted by name, so a line's position says nothing about its family; itemData
    // carries the family number.
    EXPECT_NE(f.LST_Units.itemData(i), Units::kTorque);
    if (i > 0) {
      EXPECT_LE(f.LST_Units.list(i - 1), f.LST_Units.list(i));
    }
  }
  EXPECT_EQ(f.LST_Units.listIndex(), -1);
  // The line is the family name plus the preferred unit in brackets, with a blank at the end that
  // has to match too.
  const int length = f.LST_Units.findItem(Units::GetUnitFamilyName(Units::kLength) + " (meters) ");
  ASSERT_GE(length, 0);
  EXPECT_EQ(f.LST_Units.itemData(length), Units::kLength);

  h.onModal<ApplyUnitsForm>([](ApplyUnitsForm& form, User& u) {
    u.click(form.BTN_Select[2]);  // invert a full selection: nothing selected
    EXPECT_EQ(form.LST_Units.selCount(), 0);
    u.click(form.BTN_Select[2]);
    EXPECT_EQ(form.LST_Units.selCount(), form.LST_Units.listCount());
    u.click(form.BTN_Select[1]);
    EXPECT_EQ(form.LST_Units.selCount(), 0);
    u.click(form.BTN_Select[0]);
    EXPECT_EQ(form.LST_Units.selCount(), form.LST_Units.listCount());
    // All lines are selected at this point and selecting a line again turns it off, so the loop
    // ends with an empty selection.
    for (int i = 0; i < form.LST_Units.listCount(); ++i) u.select(form.LST_Units, i);
    EXPECT_TRUE(form.LST_Units.visible());
    u.click(form.BTN_OK);  // nothing selected is allowed
  });
  f.show(ui::Modal);
  // 0 tells an accepted empty selection from a closed window, which gives -1 below.
  EXPECT_EQ(f.Cancelled, 0);
  EXPECT_TRUE(f.SelectedFamilies().empty());

  ApplyUnitsForm closed(h);
  closed.load();
  h.onModal<ApplyUnitsForm>([](ApplyUnitsForm& form, User& u) { u.close(form); });
  closed.show(ui::Modal);
  EXPECT_EQ(closed.Cancelled, -1);
}
