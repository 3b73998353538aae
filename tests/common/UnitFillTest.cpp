// Unit lists in list and combo boxes: which units are offered, which is selected, and the
// preferences window's family, in-use and hidden lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommonControls.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "windows/COMPDATA_Windows.h"

namespace {

// A window with the controls the fill functions work on. LoadingForm is false again once a fill
// returns, so its value during the fill can only be seen from inside an event handler; loadingSeen
// keeps what the handler saw.
class UnitsForm : public ui::Form {
 public:
  bool LoadingForm = false;
  std::vector<bool> loadingSeen;
  ui::ComboBox CBO_Units{*this, "CBO_Units"};
  ui::ListBox LST_Units{*this, "LST_Units"};
  ui::ListBox LST_Used{*this, "LST_Used"};
  explicit UnitsForm(ui::Backend& b) : Form(b, "UnitsForm", "Units") {
    LST_Used.style = ui::ListStyle::CheckBoxes;
    // The handler captures this, so the form must stay at the address where it was built.
    LST_Used.ItemCheck = [this](int) { loadingSeen.push_back(LoadingForm); };
  }
};

// Table and preferences are static and the tests here change both, so SetUp restores them before
// each test.
class UnitFill : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    // System 2 is SI. After the reset the preferred length unit is meters, which several tests
    // below count on.
    COMPDATA::InputPrefs.UnitSystem = 2;
    COMPDATA::ResetDefaultUnits();
  }
  // The lookup is exact in case and gives the 1-based position, or 0 for a name the family lacks.
  static int PositionOf(int family, const std::string& unit) {
    return Units::UnitFamilies[static_cast<std::size_t>(family)].GetCustomIndex(unit);
  }
  static std::vector<std::string> Items(const ui::ListControl& c) {
    std::vector<std::string> items;
    for (int i = 0; i < c.listCount(); ++i) items.push_back(c.list(i));
    return items;
  }
  ui::test::Harness h;
  // Members are built in the order declared, and the form takes the harness as its backend, so h
  // has to stand before f.
  UnitsForm f{h};
};

}  // namespace

TEST_F(UnitFill, OfferedUnitsAndTheSelectionFallbacks) {
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "inches";
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "miles"));
  Units::FillLengthUnitsList(f.CBO_Units);
  EXPECT_EQ(Items(f.CBO_Units),
            (std::vector<std::string>{"cm", "feet", "inches", "km", "meters", "microinches", "mm"}));
  // itemData holds the position in the family, not the row. The hidden miles still occupies
  // position 7, so mm in row 6 carries 8.
  EXPECT_EQ(f.CBO_Units.itemData(6), PositionOf(Units::kLength, "mm"));
  EXPECT_EQ(f.CBO_Units.text(), "inches");

  // A hidden preferred unit: the default of the user's unit system (SI: meters) instead.
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "inches"));
  Units::FillUnitsList(f.LST_Units, Units::kLength);
  EXPECT_EQ(f.LST_Units.text(), "meters");
  // That one hidden too: the first item.
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "meters"));
  Units::FillUnitsList(f.LST_Units, Units::kLength);
  EXPECT_EQ(f.LST_Units.text(), "cm");

  // A family above 39 only clears the control.
  Units::FillUnitsList(f.LST_Units, 40);
  EXPECT_EQ(f.LST_Units.listCount(), 0);

  // With -1 only Percent is offered, with 0 both units of the family. Even as the single row 0,
  // Percent keeps its own family position as item data.
  Units::FillPercentUnitsList(f.CBO_Units, -1);
  EXPECT_EQ(Items(f.CBO_Units), (std::vector<std::string>{"Percent"}));
  EXPECT_EQ(f.CBO_Units.itemData(0), PositionOf(Units::kPercent, "Percent"));
  EXPECT_EQ(f.CBO_Units.listIndex(), 0);
  Units::FillPercentUnitsList(f.CBO_Units, 0);
  EXPECT_EQ(Items(f.CBO_Units), (std::vector<std::string>{"Decimal", "Percent"}));
}

TEST_F(UnitFill, PreferenceWindowLists) {
  Units::FillUnitFamilyList(f.LST_Units, 1);
  ASSERT_GT(f.LST_Units.listCount(), 0);
  // With 1 the family's unit follows the name after a tab; with 0 the name stands alone. The item
  // data is the family number.
  EXPECT_EQ(f.LST_Units.list(0), "Length Units\tmeters");
  EXPECT_EQ(f.LST_Units.itemData(0), 0);
  Units::FillUnitFamilyList(f.LST_Units, 0);
  EXPECT_EQ(f.LST_Units.list(0), "Length Units");

  Units::HideUnit(Units::kPercent, PositionOf(Units::kPercent, "Decimal"));
  // Unlike the lists above, this one also holds hidden units and shows the status by the check
  // mark. The function takes LoadingForm by reference, raising it during the fill and lowering it
  // at the end.
  Units::FillUnitsUsedList(f.LoadingForm, f.LST_Used, Units::kPercent);
  EXPECT_EQ(Items(f.LST_Used), (std::vector<std::string>{"Decimal", "Percent"}));
  EXPECT_FALSE(f.LST_Used.selected(0));
  EXPECT_TRUE(f.LST_Used.selected(1));
  EXPECT_EQ(f.LST_Used.listIndex(), -1);
  EXPECT_FALSE(f.LoadingForm);
  // One entry only: checking Percent raised the event, while Decimal was left unchecked and raised
  // none.
  EXPECT_EQ(f.loadingSeen, (std::vector<bool>{true}));  // the window's handlers saw the flag

  Units::FillHiddenUnitsList(f.LST_Units, Units::kPercent);
  EXPECT_EQ(Items(f.LST_Units), (std::vector<std::string>{"Decimal"}));
  EXPECT_EQ(f.LST_Units.itemData(0), PositionOf(Units::kPercent, "Decimal"));
}

TEST_F(UnitFill, HiddenUnitStillShownWhereItIsUsed) {
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "feet"));
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "miles"));
  Units::FillLengthUnitsList(f.CBO_Units);
  // The list is now cm, inches, km, meters, microinches, mm, so meters is selected in row 3.
  const int selected = f.CBO_Units.listIndex();

  // The unit is found in any case, but the row shows the text as passed in. It goes between cm and
  // inches, by its place in the family.
  EXPECT_TRUE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "FEET", 0));  // inserted in order
  EXPECT_EQ(f.CBO_Units.list(1), "FEET");
  EXPECT_EQ(f.CBO_Units.itemData(1), PositionOf(Units::kLength, "feet"));
  EXPECT_EQ(f.CBO_Units.list(f.CBO_Units.listIndex()), "meters");  // select 0 keeps the selection
  // The row inserted above moved meters from row 3 to row 4, so the index has to grow by one to
  // keep the same unit selected.
  EXPECT_EQ(f.CBO_Units.listIndex(), selected + 1);

  EXPECT_TRUE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "miles", 1));  // after "microinches"
  EXPECT_EQ(f.CBO_Units.list(f.CBO_Units.listIndex()), "miles");
  Units::HideUnit(Units::kLength, PositionOf(Units::kLength, "mm"));
  // A refill starts again from the units in use, so the FEET and miles rows added by hand are
  // gone.
  Units::FillLengthUnitsList(f.CBO_Units);
  EXPECT_TRUE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "mm", 1));  // sorts last
  EXPECT_EQ(f.CBO_Units.list(f.CBO_Units.listCount() - 1), "mm");
  EXPECT_EQ(f.CBO_Units.text(), "mm");

  const int count = f.CBO_Units.listCount();
  // A unit already listed is selected even though the last argument is 0, which is why the text
  // below has changed from mm to cm.
  EXPECT_TRUE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "cm", 0));  // already there
  // "None" and a unit of another family are refused: no row is added and the selection stays, even
  // with 1 as the last argument.
  EXPECT_FALSE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "None", 1));
  EXPECT_FALSE(Units::EnsureUnitInCombo(f.CBO_Units, Units::kLength, "psia", 1));
  EXPECT_EQ(f.CBO_Units.listCount(), count);
  EXPECT_EQ(f.CBO_Units.text(), "cm");
}

TEST_F(UnitFill, FindingAndSelectingItemsByText) {
  for (const char* s : {"Steel", "PVC", "Sch 40 STD", "XS Heavy"}) f.LST_Units.addItem(s);
  // Blanks around the sought text are dropped, but case counts. By default the whole item must
  // match; the third argument accepts a part such as "eel" in Steel, and the fourth accepts "XS"
  // as the start of "XS Heavy".
  EXPECT_EQ(CommonControls::FindListItem(f.LST_Units, "  Steel "), 0);
  EXPECT_EQ(CommonControls::FindListItem(f.LST_Units, "steel"), -1);
  EXPECT_EQ(CommonControls::FindListItem(f.LST_Units, "eel", true), 0);
  EXPECT_EQ(CommonControls::FindListItem(f.LST_Units, "XS", false, true), 3);
  EXPECT_EQ(CommonControls::FindListItem(f.LST_Units, "STD", false, false), -1);

  EXPECT_TRUE(CommonControls::SelectListItem(f.LST_Units, "PVC"));
  // A failed search must not lose the user's choice: PVC in row 1 is selected again afterwards.
  EXPECT_FALSE(CommonControls::SelectListItem(f.LST_Units, "Copper", false, true));
  EXPECT_EQ(f.LST_Units.listIndex(), 1);  // put back
}

TEST_F(UnitFill, PreferredUnitInAUnitsCombo) {
  for (const char* s : {"feet", "meters", "psig"}) f.CBO_Units.addItem(s);
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "meters";
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psig";
  // The unit passed in wins if the combo lists it. Otherwise the families' preferred units are
  // tried: kPa is not listed, so meters is taken.
  COMPDATA::SetPreferredUnitsInCombo(f.CBO_Units, "feet");
  EXPECT_EQ(f.CBO_Units.text(), "feet");
  COMPDATA::SetPreferredUnitsInCombo(f.CBO_Units, "kPa");
  EXPECT_EQ(f.CBO_Units.text(), "meters");
  // Neither kPa nor mm is listed now, so the search goes on to the pressure family and finds psig.
  COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "mm";
  COMPDATA::SetPreferredUnitsInCombo(f.CBO_Units, "kPa");
  EXPECT_EQ(f.CBO_Units.text(), "psig");
}
