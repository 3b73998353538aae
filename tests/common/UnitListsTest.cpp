// Unit statuses, the units-used and custom-unit lines of a unit preference block, and the small
// services on unit names.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace {

// These tests share three pieces of static state: the family table, the preferences and the
// section last loaded by READMOD. SetUp renews the first two; a test that reads lines calls
// LoadBlock first, since the Read functions take their lines from the loaded section and not from
// an argument.
class UnitLists : public ::testing::Test {
 protected:
  void SetUp() override {
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    for (int f = 0; f < 40; ++f) {
      // This reads the table, so it must come after InitUnitFamilies. Entry 0 equals the English
      // default, which gives gal/min and feet2 further down.
      COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(f)] = Units::GetDefaultUnit(f, 0);
    }
  }

  // Loads the lines under a "[UNIT PREFERENCES]" heading as a model file would hold them.
  static void LoadBlock(const std::string& lines) {
    // The sections before and after show that reading stays within the block. The lines passed in
    // must end in a line break, or "[NEXT]" would become part of the last one.
    READMOD::KeywordFile file; file.LoadText("[OTHER]\r\nx=1\r\n[UNIT PREFERENCES]\r\n" + lines + "[NEXT]\r\ny=2\r\n");
    // A fatal gtest check can only stand in a function that returns void.
    ASSERT_GT(READMOD::LoadSection(file, "[UNIT PREFERENCES]"), 0);
  }

  static std::string LineOf(const std::string& text, const std::string& start) {
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return std::string();
    // The 2 takes in the line break: for a line starting at 10 with its break at 30, 30 + 2 - 10
    // gives 22 characters. The text must have a break after the start.
    return text.substr(at, text.find("\r\n", at) + 2 - at);
  }

  static std::int16_t StatusOf(int family, const std::string& unit) {
    const CUnitFamily& f = Units::UnitFamilies[static_cast<std::size_t>(family)];
    // The unit must exist in exactly this spelling. For an unknown name the index is 0, UnitType
    // returns null and the access fails.
    return f.UnitType(f.GetCustomIndex(unit))->Status;
  }
};

}  // namespace

TEST_F(UnitLists, UnitsUsedLinesOfTheBuiltInTable) {
  std::ostringstream out;
  Units::WriteUnitsUsed(out);
  const std::string text = out.str();
  const std::string flow = LineOf(text, "Volumetric Flow Rate Units=");
  // rfind with position 0 can only match at the very start, so this tests a prefix.
  EXPECT_EQ(flow.rfind("Volumetric Flow Rate Units=acre-ft/day,acre-ft/hr,", 0), 0u);
  // MGD is hidden in the built-in table, so it is written with the star.
  EXPECT_NE(flow.find(",m3/sec,*MGD,mm3/hr,"), std::string::npos);
  // The tail is 11 characters long: 8 for ",mm3/sec", the blank that ends the list, and the two of
  // the line break.
  EXPECT_EQ(flow.substr(flow.size() - 11), ",mm3/sec \r\n");
  // Units of status 0 are not written.
  const std::string mass = LineOf(text, "Mass Flow Rate Units=");
  EXPECT_EQ(mass.find("scf"), std::string::npos);
  EXPECT_NE(mass.find("ton/sec \r\n"), std::string::npos);
  EXPECT_EQ(LineOf(text, "Percent/Fractional Units="), "Percent/Fractional Units=Decimal,Percent \r\n");
  int lines = 0;
  // Searching on from at + 2 steps over the break just counted. The three inactive families get a
  // line too, hence 40.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 40);
}

TEST_F(UnitLists, UnitsUsedLinesReadBack) {
  Units::HideUnit(Units::kLength, Units::GetUnitIndex(Units::kLength, "miles"));
  Units::HideAllUnits(Units::kTimeInverse);
  // Position 4 is "1/seconds", so the written line has one shown unit among hidden ones.
  Units::ShowUnit(Units::kTimeInverse, 4);
  std::ostringstream out;
  Units::WriteUnitsUsed(out);

  // A fresh table makes sure that the statuses checked below come from the text and not from the
  // calls above.
  Units::InitUnitFamilies();
  Units::HideUnit(Units::kArea, 1);  // not named as hidden below: the line shows it again
  LoadBlock(out.str());
  std::string message;
  Units::ReadUnitsUsed(message);
  EXPECT_EQ(StatusOf(Units::kLength, "miles"), 2);
  EXPECT_EQ(StatusOf(Units::kLength, "meters"), 1);
  EXPECT_EQ(StatusOf(Units::kVolFlow, "MGD"), 2);
  EXPECT_EQ(StatusOf(Units::kTimeInverse, "1/days"), 2);
  EXPECT_EQ(StatusOf(Units::kTimeInverse, "1/seconds"), 1);
  EXPECT_EQ(StatusOf(Units::kArea, "cm2"), 1);

  // Names the family lacks and units of status 0 are skipped; unnamed units keep their status.
  Units::InitUnitFamilies();
  // Hidden beforehand and not named in the line, so that "unchanged" can be told from "shown":
  // lbm/sec stays 1 and kg/day stays 2.
  Units::HideUnit(Units::kMassFlow, Units::GetUnitIndex(Units::kMassFlow, "kg/day"));
  LoadBlock("Mass Flow Rate Units=MMscfd,*KG/SEC,furlongs/fortnight \r\n");
  Units::ReadUnitsUsed(message);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "MMscfd"), 0);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "kg/sec"), 2);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "kg/day"), 2);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "lbm/sec"), 1);

  // Blanks around the hidden mark and around a name, and a name in other letters than the family's.
  Units::InitUnitFamilies();
  // Hidden first, because naming a unit without the star must bring it back to status 1.
  Units::HideUnit(Units::kMassFlow, Units::GetUnitIndex(Units::kMassFlow, "lbm/sec"));
  LoadBlock("Mass Flow Rate Units= *  KG/SEC , LBM/Sec \r\n");
  Units::ReadUnitsUsed(message);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "kg/sec"), 2);
  EXPECT_EQ(StatusOf(Units::kMassFlow, "lbm/sec"), 1);

  // The names end at an empty field, and after the 46th; a comma at the end adds none.
  struct Case {
    std::string line;
    std::int16_t kgPerSec, lbmPerSec;
  };
  std::string many;
  // Names the family lacks still use up the limit of 46. With 45 of them in front, *kg/sec is the
  // 46th and is hidden, while *lbm/sec is the 47th and is ignored.
  for (int n = 0; n < 45; ++n) many += "furlongs/fortnight,";
  for (const Case& c : {Case{"*kg/sec,,*lbm/sec", 2, 1}, Case{"*kg/sec,*lbm/sec,", 2, 2},
                        Case{many + "*kg/sec,*lbm/sec", 2, 1}, Case{"", 1, 1}}) {
    // Statuses carry over from one case to the next unless the table is rebuilt.
    Units::InitUnitFamilies();
    LoadBlock("Mass Flow Rate Units=" + c.line + "\r\n");
    // Filled in advance so that the check for "" proves the call clears the text.
    message = "before";
    Units::ReadUnitsUsed(message);
    EXPECT_EQ(StatusOf(Units::kMassFlow, "kg/sec"), c.kgPerSec) << c.line;
    EXPECT_EQ(StatusOf(Units::kMassFlow, "lbm/sec"), c.lbmPerSec) << c.line;
    EXPECT_EQ(message, "") << c.line;
  }
}

TEST_F(UnitLists, CustomUnitsWrittenAndReadBack) {
  // References into the table, so removing and reading custom units further down shows through
  // them.
  CUnitFamily& length = Units::UnitFamilies[Units::kLength];
  length.AddUnitType("yards", 1, 1, " Yards, imperial ", 1);
  // NewUnitTypeIndex is valid for this unit only until the next successful add.
  length.UnitType(length.NewUnitTypeIndex())->ConvertMultiply = 3.0f;
  CUnitFamily& money = Units::UnitFamilies[Units::kMonetary];
  money.AddUnitType("Euro", 0, 1, "Euro", 1);
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.1f;
  money.UnitType(money.NewUnitTypeIndex())->ConvertAdd = 0.25f;

  std::ostringstream out;
  Units::WriteCustomUnits(out);
  // Only units of source 1 are written, in family order. The fields are family number, name,
  // description, system, factor and additive term. A comma inside the description would split the
  // field, so it is written as \x15, and outer blanks are trimmed. In the literal, the blank after
  // \x15 also ends the escape, which would otherwise take in a following hex digit.
  EXPECT_EQ(out.str(),
            "NumberCustomUnits=2\r\n"
            "CustomUnit1 = 0,yards,Yards\x15 imperial,1,3,0\r\n"
            "CustomUnit2 = 20,Euro,Euro,0,1.1,0.25\r\n");

  Units::RemoveAllCustomUnits();
  EXPECT_EQ(length.GetCustomIndex("yards"), 0);
  // The built-in unit of the family is left.
  EXPECT_EQ(money.NumUnits(), 1);

  LoadBlock(out.str() +
            "CustomUnit3 = 0,chains,Chains,1,66,\r\n"     // no additive term: skipped
            "CustomUnit4 = 99,rods,Rods,1,16.5,0\r\n");   // no such family: skipped
  std::string message;
  Units::ReadCustomUnits(message);
  const CUnitType* yards = length.UnitType(length.GetCustomIndex("yards"));
  ASSERT_NE(yards, nullptr);
  // The marker has become a comma again. The outer blanks of the original were lost in writing.
  EXPECT_EQ(yards->Description, "Yards, imperial");
  EXPECT_EQ(yards->Source, 1);
  EXPECT_EQ(yards->Status, 1);
  EXPECT_EQ(yards->ConvertMultiply, 3.0f);
  EXPECT_FALSE(yards->UsesOffset);
  EXPECT_FLOAT_EQ(Units::MonetaryToDollarsFactor("Euro"), 1.1f);
  EXPECT_EQ(money.UnitType(money.GetCustomIndex("Euro"))->ConvertAdd, 0.25f);
  EXPECT_EQ(length.GetCustomIndex("chains"), 0);

  // Read again: units already present are left as they are.
  Units::ReadCustomUnits(message);
  // The built-in unit and one Euro: the second reading added no duplicate.
  EXPECT_EQ(money.NumUnits(), 2);

  LoadBlock("NumberCustomUnits=0\r\n");
  message = "old";
  Units::ReadCustomUnits(message);
  EXPECT_EQ(message, "");
}

// Lines edited by hand into any order: the units still come back in name order, each with its
// own factor, and the family's defaults keep naming the same units.
TEST_F(UnitLists, CustomUnitLinesInAnyOrderComeBackInNameOrder) {
  CUnitFamily& length = Units::UnitFamilies[Units::kLength];
  // Names are kept instead of indexes, because the inserted units shift the positions.
  const std::string english = length.DefaultUnits(1);
  const std::string si = length.DefaultUnits(2);
  const int builtIn = length.NumUnits();
  // The order tests the sorting from both ends: "zz rods" comes first but belongs last, and "aa
  // links" the other way round. "Chains" and "chains" differ only in case from each other, and
  // "FEET" from a built-in unit.
  LoadBlock("NumberCustomUnits=5\r\n"
            "CustomUnit1 = 0,zz rods,Rods,1,16.5,0\r\n"
            "CustomUnit2 = 0,Chains,Chains,1,66,0\r\n"
            "CustomUnit3 = 0,chains,Chains again,1,67,0\r\n"
            "CustomUnit4 = 0,FEET,Feet again,1,1,0\r\n"
            "CustomUnit5 = 0,aa links,Links,1,0.66,0\r\n");
  std::string message;
  Units::ReadCustomUnits(message);
  ASSERT_EQ(length.NumUnits(), builtIn + 5);
  EXPECT_EQ(length.GetCustomIndex("FEET"), length.GetCustomIndex("feet") + 1);  // after the unit held
  for (int i = 2; i <= length.NumUnits(); ++i) {
    EXPECT_LE(CommonStrings::ToUpper(length.UnitType(i - 1)->Name), CommonStrings::ToUpper(length.UnitType(i)->Name));
  }
  const int chains = length.GetCustomIndex("Chains");
  ASSERT_GT(chains, 0);
  // Chains with factor 66 was read before chains with 67, so it stands first.
  EXPECT_EQ(length.GetCustomIndex("chains"), chains + 1);  // equal names stay in the order read
  const struct {
    const char* name;
    float factor;
  } expected[] = {{"zz rods", 16.5f}, {"Chains", 66.0f}, {"chains", 67.0f}, {"aa links", 0.66f}};
  // Checks that a factor travels with its unit when later insertions move it, and does not stay
  // behind at the old position.
  for (const auto& e : expected) {
    const CUnitType* unit = length.UnitType(length.GetCustomIndex(e.name));
    ASSERT_NE(unit, nullptr) << e.name;
    EXPECT_EQ(unit->ConvertMultiply, e.factor) << e.name;
    EXPECT_EQ(unit->Source, 1) << e.name;
  }
  EXPECT_EQ(length.DefaultUnits(1), english);
  EXPECT_EQ(length.DefaultUnits(2), si);
}

// A family takes 32,767 units: of more custom lines than fit, those read first are kept, whatever
// their names.
TEST_F(UnitLists, CustomUnitsBeyondTheLimitAreTheLastReadThatAreDropped) {
  CUnitFamily& length = Units::UnitFamilies[Units::kLength];
  // With the 8 built-in length units, room is 32,759. The block has two lines more than that.
  const int room = 32767 - length.NumUnits();
  std::string block = "NumberCustomUnits=" + std::to_string(room + 2) + "\r\n";
  char name[16];
  for (int k = 1; k <= room + 2; ++k) {
    std::snprintf(name, sizeof name, "u%05d", room + 3 - k);  // the names in reverse order
    block += "CustomUnit" + std::to_string(k) + " = 0," + name + ",d,1," + std::to_string(k) + ",0\r\n";
  }
  LoadBlock(block);
  std::string message;
  Units::ReadCustomUnits(message);
  ASSERT_EQ(length.NumUnits(), 32767);
  // The last two lines read are the ones dropped, although their names sort before those of the
  // other custom units. A reader that sorted first and cut afterwards would fail here.
  EXPECT_EQ(length.GetCustomIndex("u00001"), 0);
  EXPECT_EQ(length.GetCustomIndex("u00002"), 0);
  const int first = length.GetCustomIndex("u00003");
  ASSERT_GT(first, 0);
  // u00003 came from line number room, the last that fitted, and the factor is the line number.
  // Values this small are exact in a float.
  EXPECT_EQ(length.UnitType(first)->ConvertMultiply, static_cast<float>(room));
  EXPECT_EQ(length.UnitType(first + 1)->Name, "u00004");
  std::snprintf(name, sizeof name, "u%05d", room + 2);
  ASSERT_GT(length.GetCustomIndex(name), 0);
  // The first line read has the highest name and factor 1.
  EXPECT_EQ(length.UnitType(length.GetCustomIndex(name))->ConvertMultiply, 1.0f);
}

TEST_F(UnitLists, RemovingACustomDefaultFallsBackToTheFirstUnit) {
  CUnitFamily& time = Units::UnitFamilies[Units::kTime];
  time.AddUnitType("weeks", 0, 1, "Weeks", 1);
  time.SetDefaultUnitType("weeks", 2);
  COMPDATA::InputPrefs.UnitSystem = 2;
  // The custom unit is now both the SI default and the preferred unit, and removing it must repair
  // both.
  COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "weeks";
  Units::RemoveAllCustomUnits();
  EXPECT_EQ(time.GetCustomIndex("weeks"), 0);
  // Days is the first unit of the family. The English default, seconds, named a unit that stays
  // and keeps its meaning.
  EXPECT_EQ(time.DefaultUnits(2), "days");
  EXPECT_EQ(time.DefaultUnits(1), "seconds");
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[Units::kTime], "days");
}

TEST_F(UnitLists, StatusesAndFamiliesWithoutUnitsInUse) {
  EXPECT_EQ(Units::GetUsedUnitsText(Units::kPercent), "Decimal|Percent");
  // Family -1 gives "None", while other numbers below zero give an empty text.
  EXPECT_EQ(Units::GetUsedUnitsText(-1), "None");
  EXPECT_EQ(Units::GetUsedUnitsText(-2), "");
  // The argument -1 searches the whole table, a family number tests that family only. As a result,
  // -1 means that no such family was found.
  EXPECT_EQ(Units::FindFamilyWithoutUsedUnits(-1), -1);

  Units::HideAllUnits(Units::kTempDiff);
  EXPECT_EQ(Units::FindFamilyWithoutUsedUnits(-1), Units::kTempDiff);
  EXPECT_EQ(Units::FindFamilyWithoutUsedUnits(Units::kLength), -1);
  Units::ShowSIUnits(Units::kTempDiff);
  EXPECT_EQ(Units::GetUsedUnitsText(Units::kTempDiff), "deg. C|deg. K");
  // Showing one system does not hide the other: deg. F and deg. R join the two SI units already in
  // use.
  Units::ShowEnglishUnits(Units::kTempDiff);
  EXPECT_EQ(Units::GetUsedUnitsText(Units::kTempDiff), "deg. C|deg. F|deg. K|deg. R");

  // Status 0 units are never shown; an inactive family is never reported.
  Units::ShowAllUnits(Units::kMassFlow);
  EXPECT_EQ(Units::GetUnitIndex(Units::kMassFlow, "scfm"), 0);
  // Force is an inactive family. The temperature differences were shown again above, so nothing is
  // left to report.
  Units::HideAllUnits(Units::kForce);
  EXPECT_EQ(Units::FindFamilyWithoutUsedUnits(-1), -1);

  // A hidden preferred unit is put back in use.
  Units::HideAllUnits(Units::kVolFlow);
  // Only the preferred unit, gal/min from SetUp, comes back; the rest of the family stays hidden.
  Units::MakePreferredUnitsAvailable();
  EXPECT_EQ(Units::GetUsedUnitsText(Units::kVolFlow), "gal/min");
}

TEST_F(UnitLists, AreaUnitForADimensionAndMagnitudeNames) {
  float value = 2.0f;
  std::string unit;
  // For km the answer is "Sq. km" with the value untouched, although the preferred area unit is
  // feet2.
  Units::GetAreaUnitForDimension("km", value, unit);
  EXPECT_EQ(unit, "Sq. km");
  EXPECT_EQ(value, 2.0f);
  // Without a dimension the value is cleared along with the unit, so it has to be set again below.
  Units::GetAreaUnitForDimension("None", value, unit);
  EXPECT_EQ(unit, "");
  EXPECT_EQ(value, 0.0f);
  value = 100.0f;
  // The value is an area in square meters here: 100 / 0.3048² is about 1076.39 square feet.
  Units::GetAreaUnitForDimension("meters", value, unit);  // preferred area unit feet2
  EXPECT_EQ(unit, "feet2");
  EXPECT_NEAR(value, 100.0 / (0.3048 * 0.3048), 1e-3);
  COMPDATA::InputPrefs.PreferredUnits[Units::kArea] = "inches2";
  value = 5.0f;
  // The area unit that belongs to inches is already the preferred one, so 5 is not converted.
  Units::GetAreaUnitForDimension("inches", value, unit);
  EXPECT_EQ(unit, "inches2");
  EXPECT_EQ(value, 5.0f);

  // The argument is the power of ten: 6 for millions, 12 for trillions. A power without a name,
  // such as 4, gives an empty text.
  EXPECT_EQ(Units::GetMagnitudeName(0), "Whole Units");
  EXPECT_EQ(Units::GetMagnitudeName(6), "Millions");
  EXPECT_EQ(Units::GetMagnitudeName(12), "Trillions (10^12)");
  EXPECT_EQ(Units::GetMagnitudeName(4), "");
}

// Custom-unit numbers are written with a point whatever the region, and read back as file
// numbers; a description keeps its comma through the field marker.
TEST_F(UnitLists, CustomUnitNumbersInACommaRegion) {
  CUnitFamily& money = Units::UnitFamilies[Units::kMonetary];
  money.AddUnitType("Krone", 2, 1, "Krone, old", 1);
  money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.0f / 3.0f;
  money.UnitType(money.NewUnitTypeIndex())->ConvertAdd = 2.5f;

  // Set before writing, so that both writing and reading run with a decimal comma. A number
  // written with that comma would split into two fields.
  COMMON::SetRegionalSettings(",", ".");
  std::ostringstream out;
  Units::WriteCustomUnits(out);
  Units::RemoveAllCustomUnits();
  LoadBlock(out.str());
  std::string message;
  Units::ReadCustomUnits(message);
  // The setting is global, so it is put back before the fatal check below, which could otherwise
  // end the test early and leave the comma to later tests.
  COMMON::SetRegionalSettings(".", ",");

  // One third is written with seven digits, so the value read back is the float nearest 0.3333333
  // and not the one set above; 2.5 survives exactly.
  EXPECT_EQ(out.str(), "NumberCustomUnits=1\r\nCustomUnit1 = 20,Krone,Krone\x15 old,2,0.3333333,2.5\r\n");
  const CUnitType* krone = money.UnitType(money.GetCustomIndex("Krone"));
  ASSERT_NE(krone, nullptr);
  EXPECT_EQ(krone->Description, "Krone, old");
  EXPECT_EQ(krone->System, 2);
  EXPECT_FLOAT_EQ(krone->ConvertMultiply, 0.3333333f);
  EXPECT_EQ(krone->ConvertAdd, 2.5f);
}
