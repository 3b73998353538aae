// Preference sections supplied by a connected database in place of the settings file, and the
// toolbox settings reaching the toolbox and new junctions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "tests/model/DatabaseFixture.h"
#include "workspace/WORKMOD.h"

namespace {

class ToolboxSpy : public IOFILES::CToolboxWindow {
 public:
  void ArrangeToolbox() override { ++arranged; }
  void PlaceToolboxLabel() override { ++labelled; }
  int arranged = 0, labelled = 0;
};

class PreferenceSources : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    GLOBAL::SettingsFilePath = (user_ / "Rurevuv7.ini").string();
    database_ = user_ / "plantprefs.dat";
    // The user's list of databases names the file, so connecting it finds it at once.
    WriteLines(user_ / "QRL_DBUSER.LIB",
               {"VUD User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 1", database_.string()});
    IOFILES::SetToolboxWindow(&toolbox_);
  }
  void TearDown() override {
    IOFILES::SetToolboxWindow(nullptr);
    GLOBAL::SettingsFilePath.clear();
    COMPDATA::LoadToolboxPrefDefaults();
    COMPDATA::LoadParamPrefDefaults();
    DatabaseFixture::TearDown();
  }
  // The settings file: the connection of the database, flagged for the parameter (7) and
  // toolbox (6) sections, and the user's own sections.
  void WriteSettings(const std::vector<std::string>& toolbox) {
    std::vector<std::string> lines = {"[Database Connections]", "Number of Databases= 1",
                                      "Database1= 2,7,1,6,1,PLANT PREFERENCES,1,4,None,plantprefs.dat,None",
                                      " ", "[PARAMETER PREFERENCES]", "HGL/Pressure= 0", "Flow Rate= 0",
                                      "Loss Model= 1", " ", "[TOOLBOX PREFERENCES]"};
    lines.insert(lines.end(), toolbox.begin(), toolbox.end());
    WriteLines(GLOBAL::SettingsFilePath, lines);
  }
  static std::vector<std::string> Toolbox(const std::string& icons) {
    return {"NumberOfToolsUsed= 2", "ToolsUsed= 17,2", "ToolIcons= " + icons, "ToolIconRotation= 1,0",
            "NumberOfToolsNotUsed= 0", "ShowShortcutButton= 0", "ShowShortcutLabel= 0"};
  }
  std::filesystem::path database_;
  ToolboxSpy toolbox_;
};

// At start-up a database flagged for a section supplies it; the User Default buttons (source 0)
// read the settings file; a flagged database without the heading gives way to the settings file.
TEST_F(PreferenceSources, AConnectedDatabaseSuppliesItsFlaggedSections) {
  WriteSettings(Toolbox("9,3"));
  std::vector<std::string> plant = {"PLANT PREFERENCES", "[PARAMETER PREFERENCES]", "HGL/Pressure= 1",
                                    "Flow Rate= 1", "[TOOLBOX PREFERENCES]"};
  for (const std::string& line : Toolbox("7,3")) plant.push_back(line);
  WriteLines(database_, plant);

  WORKMOD::InitializeProjectObjects();  // as at start-up and for a new model
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages()[0]);
  const InputPrefsData& p = COMPDATA::InputPrefs;
  EXPECT_EQ(p.HGLPressure, 1);
  EXPECT_EQ(p.FlowRateType, 1);
  EXPECT_EQ(p.LossModel, 0);  // the settings file's value is not read
  const auto& tools = COMPDATA::JctIconSettings;
  EXPECT_EQ(tools[17].Position, 1);
  EXPECT_EQ(tools[17].Icon, 7);
  EXPECT_EQ(tools[17].IconRotation, 1);
  EXPECT_EQ(tools[2].Position, 2);
  EXPECT_EQ(tools[1].Position, 3);  // left out of both lists: appended in code order
  EXPECT_EQ(tools[1].ShowShortcutButton, 0);
  EXPECT_EQ(toolbox_.labelled, 1);   // the reader places the label
  EXPECT_GE(toolbox_.arranged, 1);   // a new project lays the toolbox out

  // A junction placed now takes its type's icon and rotation.
  GLOBAL::NumJcts = 1;
  std::int16_t type = 17, status = 0;
  COMPDATA::CreateJctFromDataString("", 1, type, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, 7);
  EXPECT_EQ(GLOBAL::JctList[1]->IconRotation, 1);
  type = 2;
  GLOBAL::NumJcts = 2;
  COMPDATA::CreateJctFromDataString("", 2, type, 0, status);
  EXPECT_EQ(GLOBAL::JctList[2]->IconIndex, 3);
  EXPECT_EQ(GLOBAL::JctList[2]->IconRotation, 0);

  // The User Default buttons read the settings file only.
  IOFILES::LoadUserParameterPreferences(0);
  EXPECT_EQ(p.HGLPressure, 0);
  EXPECT_EQ(p.LossModel, 1);
  IOFILES::LoadUserToolboxPreferences(0);
  EXPECT_EQ(tools[17].Icon, 9);

  // Flagged, but without the heading: the settings file, without a warning.
  WriteLines(database_, {"PLANT PREFERENCES", "[PARAMETER PREFERENCES]", "HGL/Pressure= 1"});
  IOFILES::LoadUserToolboxPreferences(1);
  EXPECT_EQ(tools[17].Icon, 9);
  IOFILES::LoadUserParameterPreferences(1);
  EXPECT_EQ(p.HGLPressure, 1);
  EXPECT_TRUE(Messages().empty());
}

// A damaged toolbox section warns, keeps the defaults and lays the toolbox out again.
TEST_F(PreferenceSources, ADamagedToolboxSectionLaysTheDefaultToolboxOut) {
  WriteSettings({"NumberOfToolsUsed= 0"});
  WriteLines(database_, {"PLANT PREFERENCES"});
  CUSTOM::ReadDatabaseList();
  IOFILES::Read_INI_Database();
  toolbox_.arranged = 0;
  IOFILES::LoadUserToolboxPreferences(1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], "There was an error reading the Toolbox Preferences");
  EXPECT_EQ(Messages()[1].rfind("Error reading " + GLOBAL::SettingsFilePath + " custom Toolbox preferences. ", 0), 0u);
  EXPECT_EQ(toolbox_.arranged, 1);
  EXPECT_EQ(COMPDATA::JctIconSettings[17].Position, COMPDATA::JctIconSettings[17].DefaultPosition);
  EXPECT_EQ(COMPDATA::JctIconSettings[17].Icon, 14);
}

// The toolbox label sits under the toolbox, a pixel in, two pixels narrower than the toolbox.
TEST(ToolboxLabel, UnderTheToolboxOnePixelIn) {
  const IOFILES::ToolboxLabelPlace place = IOFILES::PlaceToolboxLabel(5400, 1035, 15);
  EXPECT_EQ(place.Top, 5400);
  EXPECT_EQ(place.Left, 15);
  EXPECT_EQ(place.Width, 1005);
}

}  // namespace
