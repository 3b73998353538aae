// The custom fluid record: its 43-field line, copies, damaged lines, and filling from the fluid
// section of a connected database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CCustomFluid.h"

namespace {

// Checks that a custom fluid survives the trip through its one-line text record and through the
// fluid section of a database file. Fill makes one fluid with values away from the defaults; its
// BuildData line then serves as expected text, as input for ParseData and as a line of the files
// that Connect writes. The record tests work on strings alone. The database tests write a file,
// register it as a connection, set CustomName and DBSourceNum, and only then call SetUpCustomData,
// which reports through errFlag.
const char kNewRecord[] =
    ", None, None, None, None, None, None, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
    "0, 0, 0, "
    "0, 0, None, None, None, None, None, , -99999, 0, None";

// Values such as 1/3 and -1.5e-7 have no exact short decimal form, so a record that wrote too few
// digits would fail the round trip. DBSourceNum, ReadOnly and Duplicate are left alone, as are all
// equations but the viscosity one.
void Fill(CCustomFluid& f) {
  f.CustomName = "Brine 20%";
  f.TemperatureUnits = "deg. F";
  f.DensityUnits = "lbm/ft3";
  f.ViscosityUnits = "centipoise";
  f.VaporPressureUnits = "psia";
  f.SpecificHeatUnits = "Btu/lbm-R";
  f.ThermalConductivityUnits = "Btu/hr-ft-R";
  f.MaxTemp = 200.0f;
  f.MinTemp = 32.5f;
  for (int i = 0; i < 5; ++i) {
    f.SetDensityConstant(i, 70.1f - static_cast<float>(i) * 0.01f);
    f.SetViscosityConstant(i, 1.0f / 3.0f + static_cast<float>(i));
    f.SetVaporPressureConstant(i, -1.5e-7f * static_cast<float>(i + 1));
    f.SetSpecificHeatConstant(i, 0.85f + static_cast<float>(i));
    f.SetThermalConductivityConstant(i, 0.33f * static_cast<float>(i));
  }
  f.ViscosityEquation = "exp(3.1 - 0.01*T)";
  f.FileName = "brine.txt";
  f.RefTemp = 60.0f;
  f.RefEnthalpy = 28.1f;
  f.RefEnthalpyUnits = "Btu/lbm";
}

TEST(CustomFluid, ANewFluidWritesItsDefaults) {
  CCustomFluid fluid;
  // The 43 fields are the name, six units, 27 numbers (two temperatures and five sets of five
  // constants), five equations and four closing fields: 1 + 6 + 27 + 5 + 4.
  EXPECT_EQ(fluid.BuildData(), kNewRecord);
  // Constants outside 0 ... 4 read 0 and ignore a write.
  fluid.SetDensityConstant(5, 3.0f);
  fluid.SetDensityConstant(-1, 3.0f);
  EXPECT_EQ(fluid.DensityConstant(5), 0.0f);
  EXPECT_EQ(fluid.BuildData(), kNewRecord);
}

TEST(CustomFluid, RecordRoundTrips) {
  CCustomFluid fluid;
  Fill(fluid);
  const std::string line = fluid.BuildData();
  // The first seven fields with their separators take exactly 70 characters, which pins the order
  // of the name and the units.
  EXPECT_EQ(line.substr(0, 70), "Brine 20%, deg. F, lbm/ft3, centipoise, psia, Btu/lbm-R, Btu/hr-ft-R, ");
  CCustomFluid back;
  std::string problem;
  ASSERT_TRUE(back.ParseData(line, &problem)) << problem;
  EXPECT_TRUE(problem.empty());
  EXPECT_EQ(back.BuildData(), line);
  // Compared without a tolerance: the text must give back the same float, bit for bit.
  EXPECT_EQ(back.ViscosityConstant(2), 1.0f / 3.0f + 2.0f);
  EXPECT_EQ(back.VaporPressureConstant(4), -1.5e-7f * 5.0f);
  EXPECT_EQ(back.ViscosityEquation, "exp(3.1 - 0.01*T)");
  EXPECT_EQ(back.MinTemp, 32.5f);
  EXPECT_EQ(back.RefEnthalpyUnits, "Btu/lbm");
  // Written with blanks after the commas, read trimmed; a line without blanks reads the same.
  std::string tight = line;
  // Erasing the blank leaves the comma at the found position, and the next search resumes there:
  // "a, b" becomes "a,b". No text set by Fill contains a comma and a blank, so only separators
  // change.
  for (size_t at = tight.find(", "); at != std::string::npos; at = tight.find(", ", at))
    tight.erase(at + 1, 1);
  CCustomFluid fromTight;
  ASSERT_TRUE(fromTight.ParseData(tight));
  EXPECT_EQ(fromTight.BuildData(), line);
}

TEST(CustomFluid, ACommaInANameDoesNotShiftTheFields) {
  CCustomFluid fluid;
  Fill(fluid);
  // Both texts hold the same comma and blank that separate fields. Split there, the record would
  // push RefTemp, near its end, two places along.
  fluid.CustomName = "Brine, 20%";
  fluid.DensityEquation = "max(1, T)";
  CCustomFluid back;
  ASSERT_TRUE(back.ParseData(fluid.BuildData()));
  EXPECT_EQ(back.CustomName, "Brine, 20%");
  EXPECT_EQ(back.DensityEquation, "max(1, T)");
  EXPECT_EQ(back.RefTemp, 60.0f);
}

TEST(CustomFluid, EmptyFieldsKeepTheirMembers) {
  CCustomFluid fluid;
  Fill(fluid);
  std::string line = CCustomFluid().BuildData();
  // Empty the range and the first density constant.
  line.replace(line.find(", 0, 0, 0, "), 9, ", , , ");
  ASSERT_TRUE(fluid.ParseData(line));
  EXPECT_EQ(fluid.MaxTemp, 200.0f);
  EXPECT_EQ(fluid.MinTemp, 32.5f);
  EXPECT_EQ(fluid.DensityConstant(0), 70.1f);
  // Field 11 holds a written 0, which is a value and not an empty field, so it overwrites the
  // 70.09 from Fill. The text None overwrites the units in the same way.
  EXPECT_EQ(fluid.DensityConstant(1), 0.0f);
  EXPECT_EQ(fluid.TemperatureUnits, "None");
}

TEST(CustomFluid, DamagedLinesAreRefusedAndChangeNothing) {
  CCustomFluid good;
  Fill(good);
  const std::string line = good.BuildData();
  struct Case {
    std::string line;
    std::string reason;
  };
  // Cuts the last separator and the field after it, leaving 42 fields.
  const std::string shortLine = line.substr(0, line.rfind(", "));
  std::string notANumber = line;
  notANumber.replace(notANumber.find("200"), 3, "x00");  // "2x0" would read as 2
  const Case cases[] = {
      {shortLine, "the record ends before field 43 of 43"},
      {"Brine, deg. F", "the record ends before field 3 of 43"},
      {notANumber, "field 8 is not a number"},
  };
  for (const Case& c : cases) {
    CCustomFluid fluid;
    fluid.CustomName = "Kept";
    std::string problem;
    EXPECT_FALSE(fluid.ParseData(c.line, &problem)) << c.line;
    // The message names the fluid being filled, not the name in the damaged line, so it identifies
    // the object whose load failed.
    EXPECT_EQ(problem, "Damaged custom fluid record \"Kept\": " + c.reason + ".");
    // Inserting the name in front of a default record gives the whole expected state. With field 8
    // bad, the seven good texts before it must not have been taken either.
    EXPECT_EQ(fluid.BuildData(), CCustomFluid().BuildData().replace(0, 0, "Kept"));
  }
}

TEST(CustomFluid, CopyTakesOnlyTheIdentity) {
  CCustomFluid source;
  Fill(source);
  source.DBSourceNum = 3;
  source.ReadOnly = true;
  source.Duplicate = true;
  CCustomFluid copy;
  // The name and the connection number are what SetUpCustomData works from, so a copy can load its
  // data afterwards, while the units and constants stay at their defaults.
  copy.CopyMeFrom(source);
  EXPECT_EQ(copy.CustomName, "Brine 20%");
  EXPECT_EQ(copy.DBSourceNum, 3);
  EXPECT_TRUE(copy.ReadOnly);
  EXPECT_FALSE(copy.Duplicate);
  EXPECT_EQ(copy.TemperatureUnits, "None");
  EXPECT_EQ(copy.DensityConstant(0), 0.0f);
}

class CustomFluidDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One file for each test, named after it. RUREVUV_HOME must be set, since its value goes
    // straight into the path.
    file_ = std::filesystem::path(std::getenv("RUREVUV_HOME")) / (std::string(info->name()) + ".dat");
    COMPDATA::DatabaseConnections.clear();
    // The connection list is global. Clearing first drops old entries that a plain resize to 1
    // would keep at slot 0; the one empty slot is not counted as a connection.
    COMPDATA::DatabaseConnections.resize(1);
    COMPDATA::NumDatabaseConnections = 0;
  }
  void TearDown() override {
    COMPDATA::DatabaseConnections.clear();
    COMPDATA::DatabaseConnections.resize(1);
    COMPDATA::NumDatabaseConnections = 0;
  }
  // Writes the lines with CR LF ends and returns the connection number for DBSourceNum. The stream
  // is closed before the connection is registered, so a reader finds the full text. A second call
  // in one test overwrites the same file.
  std::int16_t Connect(const std::vector<std::string>& lines) {
    std::ofstream out(file_, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    out.close();
    auto connection = std::make_unique<CDatabaseObject>();
    connection->FileName = file_.string();
    return COMPDATA::AddDatabaseConnection(std::move(connection));
  }
  std::filesystem::path file_;
};

TEST_F(CustomFluidDatabase, FillsFromItsLine) {
  CCustomFluid stored;
  Fill(stored);
  CCustomFluid other;
  other.CustomName = "Oil";
  // The wanted line is second of two and lies between other sections, so neither the first section
  // nor the first fluid may be taken by mistake.
  const std::int16_t number = Connect({"[Pipe Materials]", "Number= 0", "[Fluid List]", "Number= 2",
                                       other.BuildData(), stored.BuildData(), "[Solids]"});
  CCustomFluid fluid;
  fluid.CustomName = "Brine 20%";
  fluid.DBSourceNum = number;
  // Starts at a value that is no expected status, so the 0 below must have been written by the
  // call.
  std::int16_t errFlag = -5;
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 0);
  EXPECT_EQ(fluid.BuildData(), stored.BuildData());

  // The name is compared exactly.
  CCustomFluid lower;
  lower.CustomName = "brine 20%";
  lower.DBSourceNum = number;
  lower.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);
  EXPECT_EQ(lower.TemperatureUnits, "None");
}

TEST_F(CustomFluidDatabase, StatusesOfAnIncompleteDatabase) {
  CCustomFluid stored;
  Fill(stored);
  const std::string line = stored.BuildData();
  // One object serves all the steps: a failed load changes nothing, so its units can still be
  // checked for None later on.
  CCustomFluid fluid;
  fluid.CustomName = "Brine 20%";
  std::int16_t errFlag = 0;

  // The line's last field is missing: found, but status 1 and nothing taken.
  fluid.DBSourceNum = Connect({"[Fluid List]", "Number= 1", line.substr(0, line.rfind(", "))});
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);
  EXPECT_EQ(fluid.TemperatureUnits, "None");

  // No fluid section: the status of the section search (1 not found).
  fluid.DBSourceNum = Connect({"[Pipe Materials]", "Number= 0"});
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);

  // No count line.
  fluid.DBSourceNum = Connect({"[Fluid List]", line});
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);

  // The count limits the lines searched.
  fluid.DBSourceNum = Connect({"[Fluid List]", "Number= 0", line});
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 1);

  // A number field holding text: refused.
  std::string bad = line;
  bad.replace(bad.find("200"), 3, "abc");
  fluid.DBSourceNum = Connect({"[Fluid List]", "Number= 1", bad});
  fluid.SetUpCustomData(errFlag);
  // Unreadable content gives 2, whereas a line that ends too early gives 1 like a fluid that is
  // not found.
  EXPECT_EQ(errFlag, 2);
  EXPECT_EQ(fluid.TemperatureUnits, "None");

  // A database that does not exist or a connection number outside the list.
  fluid.DBSourceNum = 99;
  fluid.SetUpCustomData(errFlag);
  EXPECT_EQ(errFlag, 2);
}

}  // namespace
