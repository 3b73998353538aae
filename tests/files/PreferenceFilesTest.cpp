// The parameter and unit preference sections: their lines, their readers, the preference files
// of the preferences window, and the settings file's loaders and section rewrite.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace {

// Number of message boxes raised since the last reset. SetUp clears it, and the table-driven tests
// clear it again for each case so they can expect exactly one box.
int g_boxes = 0;
std::string g_lastBox;
// Stands in for the real message box, so a test never waits for a click. It counts the call, keeps
// only the latest text and answers 1; the two integers and the second string are ignored.
int RecordBox(const std::string& text, int, const std::string&, int) {
  ++g_boxes;
  g_lastBox = text;
  return 1;
}
void QuietBeep() {}

// The code under test works on globals: the unit table, COMPDATA::InputPrefs, the settings path,
// the regional settings and the message handlers. SetUp gives them a known start. TearDown puts
// back only the handlers, the regional settings and the path, so the unit table and the
// preferences stay as a test left them until the next SetUp resets them.
class PreferenceFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built-in unit table comes first, then a fresh preference record, its unit system, and
    // last the default units for that record.
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::InputPrefs.UnitSystem = 1;
    COMPDATA::ResetDefaultUnits();
    GLOBAL::ProductNameVersion = "Rurevuv 7";
    GLOBAL::ProductName = "Rurevuv";
    folder_ = std::filesystem::path(AppFolders::UserDataFolder()) / "prefs";
    // TearDown leaves the folder on disk, so it is emptied here. Tests that expect a missing file,
    // such as the first rewrite of the settings file, depend on this.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Only the path is set. The file itself does not exist until a test writes it or a rewrite
    // creates it.
    GLOBAL::SettingsFilePath = (folder_ / "Rurevuv7.ini").string();
    g_boxes = 0;
    g_lastBox.clear();
    COMMON::SetMessageBoxHandler(&RecordBox);
    COMMON::SetBeepHandler(&QuietBeep);
  }
  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
    // ParameterLinesInTheirFileForm swaps the decimal and grouping signs. They are global, so
    // without this line later tests would run with a decimal comma.
    COMMON::SetRegionalSettings(".", ",");
    GLOBAL::SettingsFilePath.clear();
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  // Binary mode keeps the line ends exactly as given. In text mode Windows would turn "\r\n" into
  // "\r\r\n", and the cases that use a bare "\n" would lose their point.
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // Reads the bytes unchanged, so expectations can spell out "\r\n". A file that cannot be opened
  // gives an empty string.
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  // A custom unit, a hidden and a re-offered unit, and preferences away from the defaults.
  static void MakeUserConfiguration() {
    CUnitFamily& money = Units::UnitFamilies[Units::kMonetary];
    // The comma in the description is deliberate. The CustomUnit line separates its fields with
    // commas, so the writer has to store this one as another character; UnitBlockRoundTrip checks
    // that it becomes \x15.
    money.AddUnitType("Euro", 2, 1, "Euro, common", 1);
    // The factor is set on the entry just added, reached through NewUnitTypeIndex. 1.1 is neither
    // 0 nor 1, so a factor lost on the way through a file shows up.
    money.UnitType(money.NewUnitTypeIndex())->ConvertMultiply = 1.1f;
    CUnitFamily& flow = Units::UnitFamilies[Units::kVolFlow];
    // Leaves MGD with status 1 and gal/min with status 2, the values StatusOf is compared with
    // after a load.
    Units::ShowUnit(Units::kVolFlow, flow.GetCustomIndex("MGD"));
    Units::HideUnit(Units::kVolFlow, flow.GetCustomIndex("gal/min"));
    InputPrefsData& p = COMPDATA::InputPrefs;
    p.UnitSystem = 2;
    p.PreferredUnits[Units::kMonetary] = "Euro";
    p.PreferredUnits[Units::kVolFlow] = "MGD";
    p.HGLPressure = 1;
    p.FlowRateType = 1;
    p.LossModel = 3;
    p.ElevationSpecified = 1;
    p.DefaultElevation = 12.5f;
    p.DefaultElevationUnits = "meters";
    p.PipeDesign = 1.1f;
    p.PumpDesign = 0.95f;
    p.UseLastPipe = 0;
    p.DefaultMaterial = "Steel - ANSI";
    p.LastMaterial = "Copper";
  }

  // Returns the unit's status, or -1 if the family has no such unit. Index 0 counts as not found,
  // so a missing unit cannot pass for one with status 1 or 2.
  static std::int16_t StatusOf(int family, const std::string& unit) {
    const CUnitFamily& f = Units::UnitFamilies[static_cast<std::size_t>(family)];
    const int i = f.GetCustomIndex(unit);
    return i > 0 ? f.UnitType(i)->Status : -1;
  }

  std::filesystem::path folder_;
};

}  // namespace

TEST_F(PreferenceFiles, ParameterLinesInTheirFileForm) {
  MakeUserConfiguration();
  COMPDATA::InputPrefs.ElevationSpecified = -1;
  COMMON::SetRegionalSettings(",", ".");  // reals keep their point in files
  std::ostringstream out;
  DIALOG::WriteParameterPreferences(out);
  // The exact text is compared because the blanks differ by field. The first four values keep a
  // place for the sign and a blank after the number, so 1 is written as "=  1 " and -1 as "= -1 ".
  // The later numbers have one blank before and none after, as in "= 1.1".
  EXPECT_EQ(out.str(),
            "HGL/Pressure=  1 \r\n"
            "Flow Rate=  1 \r\n"
            "Loss Model=  3 \r\n"
            "Elevation Specified= -1 \r\n"
            "Default Elevation= 12.5, meters\r\n"
            "PipeDesign= 1.1\r\n"
            "PipeDesignLosses= 1\r\n"
            "PipeDesignHeatTransfer= 1\r\n"
            "JctDesign= 1\r\n"
            "PumpDesign= 0.95\r\n"
            "UseLastPipe= 0\r\n"
            "LastMaterial= Copper\r\n"
            "LastSize= None\r\n"
            "LastType= None\r\n"
            "DefaultMaterial= Steel - ANSI\r\n");

  // Read back in the same region: "Elevation Specified" -1 becomes 1, "LastMaterial" is not read.
  READMOD::KeywordFile in; in.LoadText("[PARAMETER PREFERENCES]\r\n" + out.str());
  // The reader takes no file argument. It works on the section loaded last, so LoadSection has to
  // succeed first or the checks below would say nothing about this text.
  ASSERT_GT(READMOD::LoadSection(in, "[PARAMETER PREFERENCES]"), 0);
  // Clears the values set by MakeUserConfiguration, so the matches below can only come from the
  // file. It is also why LastMaterial ends as "None" and not "Copper".
  COMPDATA::LoadParamPrefDefaults();
  // Starts with a stale message to show that a successful read empties it.
  std::string text = "old";
  EXPECT_TRUE(IOFILES::ReadParameterPreferences(0, text));
  EXPECT_EQ(text, "");
  const InputPrefsData& p = COMPDATA::InputPrefs;
  EXPECT_EQ(p.HGLPressure, 1);
  EXPECT_EQ(p.LossModel, 3);
  EXPECT_EQ(p.ElevationSpecified, 1);
  EXPECT_EQ(p.DefaultElevation, 12.5f);
  EXPECT_EQ(p.DefaultElevationUnits, "meters");
  EXPECT_FLOAT_EQ(p.PipeDesign, 1.1f);
  EXPECT_FLOAT_EQ(p.PumpDesign, 0.95f);
  EXPECT_EQ(p.UseLastPipe, 0);
  EXPECT_EQ(p.DefaultMaterial, "Steel - ANSI");
  EXPECT_EQ(p.LastMaterial, "None");
}

TEST_F(PreferenceFiles, ParameterReaderStrictnessAndBadValues) {
  READMOD::KeywordFile in; in.LoadText(
      "[PARAMETER PREFERENCES]\r\nHGL/Pressure= x\r\nFlow Rate= 1\r\nLoss Model= 2\r\n");
  ASSERT_GT(READMOD::LoadSection(in, "[PARAMETER PREFERENCES]"), 0);
  std::string text;
  // Lenient: a value that is no number keeps its field, missing keys are skipped.
  COMPDATA::InputPrefs.HGLPressure = 1;
  EXPECT_TRUE(IOFILES::ReadParameterPreferences(0, text));
  EXPECT_EQ(COMPDATA::InputPrefs.HGLPressure, 1);
  EXPECT_EQ(COMPDATA::InputPrefs.LossModel, 2);
  // Strict: the first missing key stops the read and is named.
  EXPECT_FALSE(IOFILES::ReadParameterPreferences(1, text));
  // The section holds the first three keys, so the fourth is the first one missing. The unreadable
  // HGL/Pressure value comes earlier and does not stop even the strict read: strictness concerns
  // missing keys here.
  EXPECT_EQ(text, "Can't find variable name Elevation Specified");

  // A default elevation that holds no number reads as 0 and the read goes on; an empty one
  // cannot be read.
  READMOD::KeywordFile word; word.LoadText("[PARAMETER PREFERENCES]\r\nDefault Elevation= high, feet\r\nPipeDesign= 2\r\n");
  // Loading another section replaces the previous one as the reader's input.
  ASSERT_GT(READMOD::LoadSection(word, "[PARAMETER PREFERENCES]"), 0);
  EXPECT_TRUE(IOFILES::ReadParameterPreferences(0, text));
  // PipeDesign is read after Default Elevation, so its new value proves that the read got past
  // "high, feet".
  EXPECT_EQ(COMPDATA::InputPrefs.PipeDesign, 2.0f);
  // Set back to 1 so that the last check can tell a read that stopped from one that went on and
  // stored 2 again.
  COMPDATA::InputPrefs.PipeDesign = 1.0f;
  READMOD::KeywordFile bad; bad.LoadText("[PARAMETER PREFERENCES]\r\nDefault Elevation= , feet\r\nPipeDesign= 2\r\n");
  ASSERT_GT(READMOD::LoadSection(bad, "[PARAMETER PREFERENCES]"), 0);
  EXPECT_FALSE(IOFILES::ReadParameterPreferences(0, text));
  EXPECT_EQ(text, "Can't determine value and units for Default Elevation");
  EXPECT_EQ(COMPDATA::InputPrefs.PipeDesign, 1.0f);  // the read stopped there
}

TEST_F(PreferenceFiles, UnitBlockRoundTrip) {
  MakeUserConfiguration();
  std::ostringstream out;
  DIALOG::WriteUnitPreferences(out);
  const std::string block = out.str();
  // rfind with position 0 can match only at the start of the string, so a result of 0 means
  // "begins with". The same idiom is used throughout these tests.
  EXPECT_EQ(block.rfind("NumberCustomUnits=1\r\nCustomUnit1 = 20,Euro,Euro\x15 common,2,1.1,0\r\n"
                        "Unit System=  2 \r\nPreferred Units= ",
                        0),
            0u);
  // Copied before the reset below, since the reader writes into the same global record.
  const InputPrefsData written = COMPDATA::InputPrefs;

  // Back to the built-in table and defaults, then read the block.
  Units::InitUnitFamilies();
  COMPDATA::InputPrefs = InputPrefsData{};
  COMPDATA::ResetDefaultUnits();
  READMOD::KeywordFile in; in.LoadText("[UNIT PREFERENCES]\r\n" + block);
  ASSERT_GT(READMOD::LoadSection(in, "[UNIT PREFERENCES]"), 0);
  std::string text;
  // With -1 a short list of preferred units would leave a message in text even though the read
  // succeeds, as the next test shows. The empty text therefore also says that the list was
  // complete.
  EXPECT_TRUE(IOFILES::ReadUnitPreferences(-1, text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 2);
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits, written.PreferredUnits);
  EXPECT_FLOAT_EQ(Units::MonetaryToDollarsFactor("Euro"), 1.1f);
  EXPECT_EQ(StatusOf(Units::kVolFlow, "MGD"), 1);
  EXPECT_EQ(StatusOf(Units::kVolFlow, "gal/min"), 2);

  std::ostringstream again;
  DIALOG::WriteUnitPreferences(again);
  // Writing again after the read has to give the same bytes. This covers what is not checked
  // singly above, such as the description whose comma was replaced.
  EXPECT_EQ(again.str(), block);
}

TEST_F(PreferenceFiles, PreferredUnitsTheFamilyLacksBecomeItsDefault) {
  std::string names = "furlongs,kPa";  // unknown in family 0; a unit of another family in 1
  // Adds the current names for families 2 to 38. With the two wrong names in front that makes 39,
  // one short of the 40 entries, whose last index is 39.
  for (int f = 2; f < 39; ++f) names += "," + COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(f)];
  READMOD::KeywordFile in; in.LoadText("[UNIT PREFERENCES]\r\nUnit System= 2\r\nPreferred Units= " + names +
                        " \r\n");  // 39 names: the last keeps its value
  ASSERT_GT(READMOD::LoadSection(in, "[UNIT PREFERENCES]"), 0);
  // A recognisable value for the entry the list does not reach. It must survive, since a missing
  // name keeps the old unit while an unknown name is replaced by a default.
  COMPDATA::InputPrefs.PreferredUnits[39] = "1/hours";
  std::string text;
  // Both the missing NumberCustomUnits line and the short list are tolerated. With -1 the short
  // list is still reported in text, while the call with 0 further down passes over it silently.
  EXPECT_TRUE(IOFILES::ReadUnitPreferences(-1, text));
  EXPECT_EQ(text, "Not enough data for Preferred Units");
  // The expected default is that of unit system 2, which this section sets itself, and not of
  // system 1 from SetUp.
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[0], Units::GetDefaultUnit(0, 2));
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[1], Units::GetDefaultUnit(1, 2));
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[39], "1/hours");
  EXPECT_TRUE(IOFILES::ReadUnitPreferences(0, text));
  EXPECT_EQ(text, "");
}

TEST_F(PreferenceFiles, PreferenceFileSavedAndLoadedBack) {
  MakeUserConfiguration();
  const InputPrefsData saved = COMPDATA::InputPrefs;
  const std::string path = PathOf("mine.dat");
  const InputPrefsData working = saved;  // the record the window stores before saving
  COMPDATA::InputPrefs = InputPrefsData{};
  COMPDATA::InputPrefs.UnitSystem = 1;
  COMPDATA::ResetDefaultUnits();
  const InputPrefsData current = COMPDATA::InputPrefs;
  // The section writers take only a stream and get their values from COMPDATA::InputPrefs. The
  // record to be saved therefore has to stand there during the write, and the current one has to
  // return afterwards. The file shows the saved values while the global still has unit system 1.
  ASSERT_TRUE(IOFILES::SavePreferenceFile(path, working));
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 1);  // the working record is put back
  const std::string text = ReadFile("mine.dat");
  EXPECT_EQ(text.rfind("Rurevuv 7 Parameter and Unit Preferences\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure=  1 \r\n", 0), 0u);
  EXPECT_NE(text.find("DefaultMaterial= Steel - ANSI\r\n \r\n[UNIT PREFERENCES]\r\nNumberCustomUnits=1\r\n"),
            std::string::npos);

  // Reset only after the save. Custom and hidden units live in the unit table and not in the
  // preference record, so an earlier reset would have written a file without them.
  Units::InitUnitFamilies();
  InputPrefsData loaded;
  // The result is 0 when the file was loaded, 1 when it could not be found and 2 when its content
  // was refused with a message box. Source 1 returns the values through the last argument.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(path, 1, loaded), 0);
  EXPECT_EQ(g_boxes, 0);
  EXPECT_EQ(loaded.PreferredUnits, saved.PreferredUnits);
  EXPECT_EQ(loaded.UnitSystem, 2);
  EXPECT_EQ(loaded.DefaultElevation, 12.5f);
  EXPECT_EQ(loaded.DefaultMaterial, "Steel - ANSI");
  EXPECT_EQ(loaded.LastMaterial, current.LastMaterial);  // not read back
  // The window keeps the loaded values; the working record waits for OK.
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 1);
  // The unit configuration takes effect at once.
  EXPECT_GT(Units::UnitFamilies[Units::kMonetary].GetCustomIndex("Euro"), 0);
  EXPECT_EQ(StatusOf(Units::kVolFlow, "gal/min"), 2);

  // A missing file ends the command silently.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("none.dat"), 1, loaded), 1);
  EXPECT_EQ(g_boxes, 0);
}

TEST_F(PreferenceFiles, LoadSourcesTakeTheirOwnSections) {
  WriteFile("units.dat", "title\r\n[UNIT PREFERENCES]\r\nUnit System= 2\r\nPreferred Units= feet\r\n");
  WriteFile("params.dat", "title\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 4\r\n");
  InputPrefsData loaded;
  const InputPrefsData before = COMPDATA::InputPrefs;

  // Source 1 insists on the parameter section, so a file holding only units is refused and its
  // unit system 2 does not reach the record.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("units.dat"), 1, loaded), 2);
  EXPECT_EQ(g_lastBox, "The specified file does not contain Parameter Preferences");
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, before.UnitSystem);

  // Only parameters: they load, the unit configuration stays.
  Units::HideUnit(Units::kLength, Units::UnitFamilies[Units::kLength].GetCustomIndex("feet"));
  // "feet" was hidden just before as a marker: if this load reset the unit table, its status would
  // no longer be 2.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("params.dat"), 1, loaded), 0);
  EXPECT_EQ(loaded.LossModel, 4);
  EXPECT_EQ(loaded.PreferredUnits, before.PreferredUnits);
  EXPECT_EQ(StatusOf(Units::kLength, "feet"), 2);

  // Database units (3) never touch the parameters; their values stay in the record.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("units.dat"), 3, loaded), 0);
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 2);
  // Still 0 although params.dat with Loss Model 4 was loaded above: that load went through source
  // 1 and filled only the caller's record.
  EXPECT_EQ(COMPDATA::InputPrefs.LossModel, 0);
  // Database parameters (2) never touch the units.
  EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("params.dat"), 2, loaded), 0);
  EXPECT_EQ(COMPDATA::InputPrefs.LossModel, 4);
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 2);
}

TEST_F(PreferenceFiles, DamagedFileKeepsTheCurrentPreferences) {
  MakeUserConfiguration();
  const InputPrefsData before = COMPDATA::InputPrefs;
  InputPrefsData loaded;

  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"title\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 7\r\nDefault Elevation= ??\r\n"
       "[UNIT PREFERENCES]\r\nNumberCustomUnits=0\r\nUnit System= 1\r\nPreferred Units= feet\r\n",
       "Can't determine value and units for Default Elevation"},
      {"title\r\n[PARAMETER PREFERENCES]\r\nLoss Model= 7\r\n"
       "[UNIT PREFERENCES]\r\nNumberCustomUnits=0\r\nUnit System= 1\r\n",
       "Can't find variable name Preferred Units"},
  };
  for (const Case& c : cases) {
    WriteFile("damaged.dat", c.file);
    g_boxes = 0;
    EXPECT_EQ(IOFILES::LoadPreferenceFile(PathOf("damaged.dat"), 1, loaded), 2) << c.reason;
    EXPECT_EQ(g_boxes, 1);
    // The box joins a fixed opening, an indent and the reader's own message, so the reason has to
    // come through unchanged.
    EXPECT_EQ(g_lastBox, std::string("The following error occurred while reading file:\r\n\r\n      ") + c.reason);
    EXPECT_EQ(COMPDATA::InputPrefs.LossModel, before.LossModel);
    EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, before.UnitSystem);
    EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits, before.PreferredUnits);
    // The custom unit survives although the unit section began by removing custom units.
    EXPECT_GT(Units::UnitFamilies[Units::kMonetary].GetCustomIndex("Euro"), 0) << c.reason;
    EXPECT_EQ(StatusOf(Units::kVolFlow, "gal/min"), 2);
  }
}

TEST_F(PreferenceFiles, SettingsSectionRewrite) {
  // A missing settings file is created holding only the rewritten section.
  ASSERT_TRUE(IOFILES::UpdateIniParameterPreferences());
  std::string text = ReadFile("Rurevuv7.ini");
  EXPECT_EQ(text.rfind(" \r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure=  0 \r\n", 0), 0u);
  const std::string end = "DefaultMaterial= None\r\n \r\n";
  // The last parameter line is followed by a line holding a single blank, which closes the section
  // at the end of the file.
  EXPECT_EQ(text.substr(text.size() - end.size()), end);

  // A section in the middle is replaced; the next heading survives as the last line; other
  // lines are trimmed and keep their order.
  WriteFile("Rurevuv7.ini",
            "[Primary]\r\n  a= 1  \r\n[UNIT PREFERENCES]\r\nUnit System= 1\r\nold=x\r\n[Last Files]");
  COMPDATA::InputPrefs.UnitSystem = 2;
  ASSERT_TRUE(IOFILES::UpdateIniUnitPreferences());
  text = ReadFile("Rurevuv7.ini");
  // Shows the trimming: "  a= 1  " comes back as "a= 1", while the blank after the equals sign
  // stays.
  EXPECT_EQ(text.rfind("[Primary]\r\na= 1\r\n[UNIT PREFERENCES]\r\nNumberCustomUnits=0\r\nUnit System=  2 \r\n", 0), 0u);
  EXPECT_EQ(text.find("old=x"), std::string::npos);
  // The heading that ends the old section must not be swallowed with it. It had no line end in the
  // input and gains one here.
  EXPECT_NE(text.find(" \r\n \r\n[Last Files]\r\n"), std::string::npos);
  // The rewrite must not leave its temporary file beside the settings file.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "qrltemp.fil"));

  // The section's heading as the last line, and the section as the last one of the file.
  struct Case {
    const char* before;
    const char* after;
  };
  // The first input ends at the heading without a line end, so there are no old lines to skip. The
  // second has bare "\n" line ends and a line without a key; the output uses "\r\n" and the old
  // lines are gone.
  const Case cases[] = {
      {"[A]\r\nk=1\r\n[PARAMETER PREFERENCES]", "[A]\r\nk=1\r\n[PARAMETER PREFERENCES]\r\nHGL/Pressure="},
      {"[PARAMETER PREFERENCES]\nLoss Model= 9\nstale\n", "[PARAMETER PREFERENCES]\r\nHGL/Pressure="},
  };
  for (const Case& c : cases) {
    WriteFile("Rurevuv7.ini", c.before);
    ASSERT_TRUE(IOFILES::UpdateIniParameterPreferences());
    text = ReadFile("Rurevuv7.ini");
    EXPECT_EQ(text.rfind(c.after, 0), 0u) << c.before;
    EXPECT_EQ(text.find("stale"), std::string::npos);
    // Searches again from one character past the first match, so finding nothing means that the
    // heading occurs once and was replaced, not added a second time.
    EXPECT_EQ(text.find("[PARAMETER PREFERENCES]", 1 + text.find("[PARAMETER PREFERENCES]")), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
  }

  // A settings file that cannot be replaced is reported and left as it was.
  GLOBAL::SettingsFilePath = PathOf("missing-folder/Rurevuv7.ini");
  // A missing file is created, but a missing folder is not, so this rewrite has to fail.
  EXPECT_FALSE(IOFILES::UpdateIniUnitPreferences());
  EXPECT_EQ(g_lastBox.rfind("Error updating initialization file unit preferences. User updates not made. Error #75: ", 0), 0u);
}

// The settings file as the user keeps it: a symbolic link stays a link and its file takes the
// section; the file keeps its mode; a file the user made read-only is left as it is, named in the
// failure box.
TEST_F(PreferenceFiles, SettingsRewriteKeepsWhatTheUserMadeOfTheFile) {
  namespace fs = std::filesystem;
  const std::string before = "[Primary]\r\na= 1\r\n";
  // This is mode 0640 and the next one 0444. Under the common umask 022 a newly created file would
  // get 0644, so finding 0640 afterwards shows that the mode was carried over to the new content.
  const fs::perms rw_r = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  const fs::perms r_r_r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    const char* name;
    bool throughLink;
    fs::perms mode;
    bool replaced;
  };
  const Case cases[] = {{"mode", false, rw_r, true}, {"link", true, rw_r, true}, {"read-only", false, r_r_r, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own folder, so a link or a read-only file from one cannot get in the way
    // of another.
    const fs::path dir = folder_ / c.name;
    fs::create_directories(dir / "real");
    const fs::path file = dir / "real" / "Rurevuv7.ini";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the mode may become read-only.
    std::ofstream(file, std::ios::binary) << before;
    fs::permissions(file, c.mode);
    fs::path settings = file;
    if (c.throughLink) {
      settings = dir / "Rurevuv7.ini";
      // The target is relative and is resolved from the link's own folder, not from the working
      // directory.
      fs::create_symlink(fs::path("real") / "Rurevuv7.ini", settings);
    }
    GLOBAL::SettingsFilePath = settings.string();
    g_boxes = 0;
    EXPECT_EQ(IOFILES::UpdateIniUnitPreferences(), c.replaced);
    // Reads the real file and not the link. Had the rewrite put a new file in place of the link,
    // this one would still lack the section.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("[UNIT PREFERENCES]") != std::string::npos, c.replaced);
    // status follows links while is_symlink in the next check looks at the path itself, so the two
    // together cover the file and the link to it.
    EXPECT_EQ(fs::status(file).permissions(), c.mode);
    EXPECT_EQ(fs::is_symlink(settings), c.throughLink);
    EXPECT_FALSE(fs::exists(dir / "real" / "qrltemp.fil"));
    EXPECT_EQ(g_boxes, c.replaced ? 0 : 1);
    if (!c.replaced) {
      EXPECT_EQ(g_lastBox, "Error updating initialization file unit preferences. User updates not made. Error #75: The file " +
                               file.string() + " is read-only. It was not replaced.");
    }
  }
}

TEST_F(PreferenceFiles, SettingsLoadersFallBackToTheDefaults) {
  // The settings file's own sections, written by the rewrites, load back.
  MakeUserConfiguration();
  const InputPrefsData written = COMPDATA::InputPrefs;
  ASSERT_TRUE(IOFILES::UpdateIniUnitPreferences());
  // The second rewrite works on the file the first one made and has to keep the unit section, or
  // the unit checks below would fail.
  ASSERT_TRUE(IOFILES::UpdateIniParameterPreferences());
  // Table and record are both reset, so the Euro unit and the preferences found afterwards must
  // have come from the settings file.
  Units::InitUnitFamilies();
  COMPDATA::InputPrefs = InputPrefsData{};
  IOFILES::LoadUserUnitPreferences(1);
  IOFILES::LoadUserParameterPreferences(1);
  EXPECT_EQ(g_boxes, 0);
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits, written.PreferredUnits);
  EXPECT_EQ(COMPDATA::InputPrefs.DefaultMaterial, "Steel - ANSI");
  EXPECT_GT(Units::UnitFamilies[Units::kMonetary].GetCustomIndex("Euro"), 0);

  // No unit section: the default units, silently. No parameter section: the parameter and unit
  // defaults, silently.
  WriteFile("Rurevuv7.ini", "[Primary]\r\na=1\r\n");
  // The user's values are put back before each loader call. A default found afterwards was
  // therefore set by that loader and is not left over from the one before.
  COMPDATA::InputPrefs = written;
  IOFILES::LoadUserUnitPreferences(0);
  // The written record has unit system 2, so the fallback gives that system's default in place of
  // "Euro".
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[Units::kMonetary], Units::GetDefaultUnit(Units::kMonetary, 2));
  COMPDATA::InputPrefs = written;
  IOFILES::LoadUserParameterPreferences(0);
  EXPECT_EQ(COMPDATA::InputPrefs.LossModel, 0);
  // Without its section the parameter loader resets the preferred units too, not just the
  // parameters: "MGD" gives way to the default of system 2.
  EXPECT_EQ(COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow], Units::GetDefaultUnit(Units::kVolFlow, 2));
  EXPECT_EQ(g_boxes, 0);

  // A damaged parameter section: the warning, then the defaults.
  WriteFile("Rurevuv7.ini", "[PARAMETER PREFERENCES]\r\nLoss Model= 5\r\nDefault Elevation= x\r\n[Next]\r\n");
  COMPDATA::InputPrefs = written;
  IOFILES::LoadUserParameterPreferences(0);
  EXPECT_EQ(g_boxes, 1);
  EXPECT_EQ(g_lastBox, "Error reading " + GLOBAL::SettingsFilePath +
                           " custom parameter preferences. Rurevuv default parameter preferences were "
                           "used.\r\nCan't determine value and units for Default Elevation");
  // Loss Model 5 was read before the bad elevation stopped the reader. Finding 0 shows that the
  // defaults replace the partly read values as well as the user's earlier 3.
  EXPECT_EQ(COMPDATA::InputPrefs.LossModel, 0);
  EXPECT_EQ(COMPDATA::InputPrefs.DefaultMaterial, "None");
}

TEST_F(PreferenceFiles, DefaultUnitLookups) {
  // The blanks around the name are intended: the lookup has to return it trimmed.
  COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = " gal/min ";
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressureDiff] = "psid";
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psig";
  EXPECT_EQ(COMPDATA::GetDefaultFlowUnits(0), "gal/min");
  // Code 3 gives the word "None", while a code outside the known ones gives an empty string, so
  // callers can tell the two apart.
  EXPECT_EQ(COMPDATA::GetDefaultFlowUnits(3), "None");
  EXPECT_EQ(COMPDATA::GetDefaultFlowUnits(7), "");
  // For code 1 the flag chooses between two families: true takes the pressure difference unit and
  // false the pressure unit. Code 2 gives an empty string.
  EXPECT_EQ(COMPDATA::GetDefaultPressureUnits(1, true), "psid");
  EXPECT_EQ(COMPDATA::GetDefaultPressureUnits(1, false), "psig");
  EXPECT_EQ(COMPDATA::GetDefaultPressureUnits(2, false), "");
}
