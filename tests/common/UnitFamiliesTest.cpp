// The family table, the unit family class and the lookups over the table.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"

namespace {

// The table is static state shared by the whole test program, so SetUp rebuilds it before each
// test under this fixture. The tests named UnitFamily work on families of their own or on a unit
// name alone and need no table.
class UnitFamilies : public ::testing::Test {
 protected:
  void SetUp() override { Units::InitUnitFamilies(); }
};

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char may hold.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The arguments after the name are system 0, status 1 (in use), an empty description and source 0
// (built in). AddUnitType sorts, so the names may come in any order.
CUnitFamily MakeFamily(std::initializer_list<const char*> names) {
  CUnitFamily f;
  f.FamilyStatus = 1;
  for (const char* n : names) f.AddUnitType(n, 0, 1, "", 0);
  return f;
}

}  // namespace

TEST_F(UnitFamilies, BuiltInTableShape) {
  // A fatal check, because the loop below indexes 40 families and would run past the end of a
  // shorter table.
  ASSERT_EQ(Units::UnitFamilies.size(), 40u);
  // Units per family, counted by hand from the unit lists.
  const int counts[40] = {8, 5, 11, 19, 37, 46, 33, 4, 11, 22, 7, 17, 17, 13, 14, 8, 4, 4, 13, 14,
                          1, 3, 2, 4, 5, 22, 4, 4, 5, 9, 5, 1, 3, 4, 9, 5, 5, 1, 9, 4};
  int total = 0;
  for (int f = 0; f < 40; ++f) {
    const CUnitFamily& family = Units::UnitFamilies[static_cast<std::size_t>(f)];
    SCOPED_TRACE(family.FamilyName);
    EXPECT_EQ(family.NumUnits(), counts[f]);
    total += family.NumUnits();
    // Families 32, 33 and 36 are the inactive ones.
    EXPECT_EQ(family.FamilyStatus, (f == 32 || f == 33 || f == 36) ? 0 : 1);
    // Units stay in upper-cased name order, and the base and default units are units of it.
    for (int i = 2; i <= family.NumUnits(); ++i) {
      // Positions count from 1, so the loop starts at 2 and a family of one unit passes without a
      // comparison. Equality is allowed because two names may differ only in case.
      EXPECT_LE(Upper(family.UnitType(i - 1)->Name), Upper(family.UnitType(i)->Name));
    }
    // Entry 1 is the English default and entry 2 the SI one. An index of 0 would mean that the
    // entry points at no unit.
    for (int s = 0; s < 3; ++s) EXPECT_GT(family.DefaultIndex(s), 0);
    EXPECT_EQ(family.DefaultUnits(0), family.DefaultUnits(1));
  }
  EXPECT_EQ(total, 412);
}

TEST_F(UnitFamilies, SampleEntriesOfTheTable) {
  EXPECT_EQ(Units::GetUnitFamilyName(0), "Length Units");
  EXPECT_EQ(Units::GetUnitFamilyName(25), "Heat Rate");
  EXPECT_EQ(Units::GetUnitFamilyName(39), "Time Inverse Units");
  // 40 is one past the last family and gives an empty name.
  EXPECT_EQ(Units::GetUnitFamilyName(40), "");
  // The base unit is separate from the defaults: this family has ft3/sec as base but offers
  // gal/min or m3/sec.
  EXPECT_EQ(Units::UnitFamilies[4].BaseUnit, "ft3/sec");
  EXPECT_EQ(Units::GetDefaultUnit(4, 1), "gal/min");
  EXPECT_EQ(Units::GetDefaultUnit(4, 2), "m3/sec");
  EXPECT_EQ(Units::GetDefaultUnit(10, 0), "inches");
  EXPECT_EQ(Units::GetDefaultUnit(10, 2), "cm");
  EXPECT_EQ(Units::GetDefaultUnit(38, 1), "hp-hr/ton-mile");
  EXPECT_EQ(Units::GetDefaultUnit(38, 2), "kW-hr/mton-km");
  EXPECT_EQ(Units::GetDefaultUnit(22, 2), "Percent");

  const CUnitFamily& pressure = Units::UnitFamilies[6];
  // GetCustomIndex finds built-in units too. It returns 0 for an unknown name, and UnitType(0) is
  // null, which the next check catches.
  const CUnitType* kpag = pressure.UnitType(pressure.GetCustomIndex("kPa (g)"));
  ASSERT_NE(kpag, nullptr);
  EXPECT_EQ(kpag->Description, "Kilopascals Gage");
  EXPECT_EQ(kpag->System, 2);
  const CUnitType* atm = pressure.UnitType(pressure.GetCustomIndex("atm"));
  EXPECT_EQ(atm->Description, "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)");
  EXPECT_EQ(atm->System, 0);
  const CUnitFamily& density = Units::UnitFamilies[8];
  EXPECT_EQ(density.UnitType(density.GetCustomIndex("S.G. air"))->Status, 0);
  EXPECT_EQ(Units::GetUnitName(0, 1), "cm");
  // The length family has 8 units, so position 9 is one too far. Here the answer is "None", where
  // a family name out of range gives an empty string.
  EXPECT_EQ(Units::GetUnitName(0, 9), "None");
  EXPECT_EQ(Units::GetUnitName(-1, 1), "None");
}

TEST_F(UnitFamilies, LookupsIgnoreCaseAndHonourStatus) {
  // GetUnitIndex has three kinds of result: 0 for a unit the family holds with status 0, the
  // position for one in use or hidden, and -1 for a name the family lacks.
  EXPECT_EQ(Units::GetUnitIndex(5, "MMscfd"), 0);   // status 0
  EXPECT_EQ(Units::GetUnitIndex(4, "MGD"), 34);     // status 2
  EXPECT_EQ(Units::GetUnitIndex(4, "mgd"), 34);
  EXPECT_EQ(Units::GetUnitIndex(1, "feet"), -1);
  EXPECT_EQ(Units::GetUnitStatus(4, 34), 2);
  // Family 0 is a real answer here, so callers must compare with -1 and not with zero.
  EXPECT_EQ(Units::FindFamilyOfUnit("cm"), 0);
  EXPECT_EQ(Units::FindFamilyOfUnit("atm"), 6);
  EXPECT_EQ(Units::FindFamilyOfUnit("furlongs"), -1);
  EXPECT_EQ(Units::FindFamilyByName("heat rate"), 25);
  EXPECT_EQ(Units::FindFamilyByName("Heat"), -1);
  EXPECT_TRUE(Units::IsUnitInFamily(5, "scfm"));
  EXPECT_TRUE(Units::IsEnglishUnit(2, "barrels"));
  // The two questions are not opposites: barrels count as both English and SI, while gal is not
  // SI.
  EXPECT_TRUE(Units::IsSIUnit(2, "barrels"));
  EXPECT_FALSE(Units::IsSIUnit(2, "gal"));
  EXPECT_TRUE(Units::IsEnthalpyUnit("KJ/KG"));
  EXPECT_TRUE(Units::IsGasFlowUnit("MMsm3/d"));
  EXPECT_FALSE(Units::IsGasFlowUnit("kg/sec"));
  EXPECT_EQ(Units::GetFamilyStatus(36), 0);
}

TEST(UnitFamily, GasFlowUnitsAreToldInAnyCaseFromOtherFlowUnits) {
  for (const char* unit : {"MMNcfh", "mmncfd", "MMNm3/h", "Ncfs", "nCFM", "Nm3/d", "MMscfh", "mMsM3/H", "SCFM", "sm3/s"}) {
    EXPECT_TRUE(Units::IsGasFlowUnit(unit)) << unit;
  }
  // These fail for different reasons: "scf" has no time part, "MMNm3/hr" ends in hr instead of h,
  // "xcfm" starts with the wrong letter, and the blank in " scfm" is not trimmed.
  for (const char* unit : {"kg/sec", "lbm/hr", "Mton/hr", "scf", "MMNm3/hr", "xcfm", "", " scfm"}) {
    EXPECT_FALSE(Units::IsGasFlowUnit(unit)) << unit;
  }
}

TEST(UnitFamily, AddKeepsOrderAndDefaults) {
  CUnitFamily f = MakeFamily({"feet", "meters"});
  // System -1 sets entries 0 and 1 and leaves entry 2 unset.
  f.SetDefaultUnitType("meters", -1);
  EXPECT_EQ(f.DefaultUnits(0), "meters");
  EXPECT_EQ(f.DefaultUnits(1), "meters");
  EXPECT_EQ(f.DefaultUnits(2), "feet");  // entry 0: the first unit

  // The new unit takes position 1 and pushes meters from 2 to 3. The stored default index has to
  // move along, or entry 1 would now name feet.
  f.AddUnitType("cm", 2, 1, "Centimeters", 1);  // before both
  EXPECT_EQ(f.NewUnitTypeIndex(), 1);
  EXPECT_EQ(f.DefaultUnits(1), "meters");
  EXPECT_EQ(f.DefaultIndex(1), 3);

  f.AddUnitType("FEET", 1, 1, "", 0);  // differs only in case: goes right after "feet"
  EXPECT_EQ(f.NumUnits(), 4);
  EXPECT_EQ(f.UnitType(2)->Name, "feet");
  EXPECT_EQ(f.UnitType(3)->Name, "FEET");
  EXPECT_EQ(f.NewUnitTypeIndex(), 3);

  // NewUnitTypeIndex still points at "FEET" in position 3, while "feet" is at 2. After a refused
  // add it is therefore not the position of the name passed in.
  f.AddUnitType("feet", 1, 1, "", 0);  // exact duplicate: nothing changes
  EXPECT_EQ(f.NumUnits(), 4);
  EXPECT_EQ(f.NewUnitTypeIndex(), 3);

  const CUnitType* added = f.UnitType(1);
  EXPECT_EQ(added->Source, 1);
  EXPECT_EQ(added->Description, "Centimeters");
  // AddUnitType takes no conversion, so a new unit starts with factor 1 until the caller sets it
  // through the pointer from UnitType.
  EXPECT_EQ(added->ConvertMultiply, 1.0f);
  EXPECT_EQ(added->AlternateUnit, "None");
  EXPECT_EQ(f.UnitType(0), nullptr);
  EXPECT_EQ(f.UnitType(5), nullptr);
}

TEST(UnitFamily, DeleteCopyAndEmpty) {
  CUnitFamily empty;
  EXPECT_EQ(empty.DefaultUnits(1), "None");

  CUnitFamily f = MakeFamily({"a", "b", "c"});
  f.SetDefaultUnitType("b", 2);
  f.SetDefaultUnitType("c", 1);
  f.SetDefaultUnitType("zz", 1);  // unknown: nothing happens
  // Removing position 1 moves b from 2 to 1 and c from 3 to 2, and both default entries follow
  // their units.
  f.DeleteUnitType("a");
  EXPECT_EQ(f.NumUnits(), 2);
  EXPECT_EQ(f.DefaultUnits(2), "b");
  EXPECT_EQ(f.DefaultUnits(1), "c");
  f.DeleteUnitType("b");  // the entry stays and names the unit that moved into its place
  EXPECT_EQ(f.DefaultUnits(2), "c");
  f.DeleteUnitType("B");  // exact names only
  EXPECT_EQ(f.NumUnits(), 1);

  CUnitFamily g = MakeFamily({"x", "y"});
  g.FamilyName = "Test Units";
  g.BaseUnit = "y";
  g.SetDefaultUnitType("y", -1);
  // UnitType returns a pointer into the family, so these writes change g itself.
  g.UnitType(2)->ConvertMultiply = 2.5f;
  g.UnitType(2)->Status = 2;
  CUnitFamily copy;
  copy.CopyMeFrom(g);
  EXPECT_EQ(copy.FamilyName, "Test Units");
  EXPECT_EQ(copy.BaseUnit, "y");
  EXPECT_EQ(copy.NumUnits(), 2);
  EXPECT_EQ(copy.UnitType(2)->ConvertMultiply, 2.5f);
  EXPECT_EQ(copy.UnitType(2)->Status, 2);
  EXPECT_EQ(copy.DefaultUnits(0), "y");
  // Entry 2 was left unset in g and stays so in the copy, which makes it name the first unit, x.
  EXPECT_EQ(copy.DefaultUnits(2), "x");

  // The status goes from 2 (hidden) to 1 (in use).
  g.MakePreferredUnitAvailable("y");
  EXPECT_EQ(g.UnitType(2)->Status, 1);
}
