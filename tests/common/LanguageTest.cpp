/*
 * Checks how CLanguage turns English words and output parameter texts into another language, using
 * small language files written to a temporary folder. The fixture points RUREVUV_SHARE at that
 * folder, fills three parameter catalogues with numbered English texts, and records message boxes
 * and beeps. A typical test writes a file, sets OutputLanguage and calls UpdateLanguage, which
 * loads the words, rewrites the catalogues and sets the menu marks. When loading fails,
 * OutputLanguage drops back to 0, which is English, so the tests read it again after the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/PRIMARY.h"
#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace fs = std::filesystem;

namespace {

// Filled by the handlers that SetUp installs and emptied there for each test; they are globals
// because Record is a plain function and has no fixture to write to.
std::vector<std::string> g_messages;
int g_beeps = 0;
// Answers 1 at once, so a warning never waits for a user.
int Record(const std::string& text, int, const std::string&, int) {
  g_messages.push_back(text);
  return 1;
}

// Headings of the word sections. WriteFile gives each the single entry Pipe = Tuyau; [General] is
// missing here because the tests supply its lines themselves.
const char* const kWordSections[] = {
    "[Constraints]",  "[Cost Info]",   "[Graph Info]",     "[HEX Info]",          "[Junction Status]",
    "[Junction Type]", "[Optimization]", "[Overall Values]", "[Pipe Specs]",       "[Pump Info]",
    "[Solution Info]", "[Special Valve Info]", "[System Checks]", "[System Properties]", "[Valve Info]",
    "[Reservoir Info]"};
// Headings of the output parameter sections apart from [Junction Output], which WriteFile writes
// from its own argument.
const char* const kOutputSections[] = {"[Pump Summary]", "[HEX Summary]",  "[Valve Summary]",
                                       "[Reservoir Summary]", "[Pipe Optimization]", "[Cost Report]",
                                       "[HT Output]",   "[Pipe Output]"};

// Builds a list that counts from 1: Catalogue(40) has 41 elements and entry 0 stays blank. The
// number in each text shows which entry a translation has reached.
std::vector<COutputParam> Catalogue(int entries) {
  std::vector<COutputParam> list(static_cast<size_t>(entries) + 1);
  for (int i = 1; i <= entries; ++i) {
    COutputParam& p = list[static_cast<size_t>(i)];
    p.OutputCtrlNameENGLISH = "Param " + std::to_string(i);
    p.HeaderTextENGLISH = "Header " + std::to_string(i);
    p.VRTextENGLISH = "VR " + std::to_string(i);
    p.DescriptionTextENGLISH = "Description " + std::to_string(i);
    // Copies the English texts to the ones in use, so the catalogue starts out as English and the
    // tests can see what a load changes.
    p.ResetToEnglish();
  }
  return list;
}

class Language : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "program";
    fs::create_directories(folder_);
    // Must name the folder before UpdateLanguage runs, as the language files are looked for there.
    setenv("RUREVUV_SHARE", folder_.c_str(), 1);
    g_messages.clear();
    g_beeps = 0;
    COMMON::SetMessageBoxHandler(&Record);
    COMMON::SetBeepHandler([] { ++g_beeps; });
    // Forty entries, so that parameter 39, whose header gets an extra line, exists in both
    // junction catalogues.
    COMPDATA::JctOutputParams = Catalogue(40);
    COMPDATA::JctTransientParams = Catalogue(40);
    COMPDATA::PumpSummaryParams = Catalogue(2);
    language_ = std::make_unique<CLanguage>();
  }
  void TearDown() override {
    // The handlers lead to this file's own recorders, so they are taken out again before other
    // tests run.
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
    unsetenv("RUREVUV_SHARE");
    fs::remove_all(folder_);
    COMPDATA::JctOutputParams.clear();
    COMPDATA::JctTransientParams.clear();
    COMPDATA::PumpSummaryParams.clear();
    // Some tests hand their language object to this global or have it created by reading settings;
    // left in place, it would go on translating in later tests.
    GLOBAL::Language.reset();
  }

  // A complete language file; the general section and the junction and pump lines are given,
  // every other section is present with one line.
  void WriteFile(const std::string& name, const std::string& general, const std::string& junctionLines,
                 const std::string& pumpLines, const std::string& leaveOut = "") {
    // The stream closes when the function returns, so the file is complete before the test loads
    // it. The quoted name is what a user language shows as its menu caption.
    std::ofstream out(folder_ / name, std::ios::binary);
    out << "[Language Info]\r\nLanguage= \"Klingon\"\r\n";
    if (leaveOut != "[General]") out << "[General]\r\n" << general;
    for (const char* heading : kWordSections) {
      if (leaveOut != heading) out << heading << "\r\nPipe = Tuyau\r\n";
    }
    if (leaveOut != "[Junction Output]") out << "[Junction Output]\r\n" << junctionLines;
    for (const char* heading : kOutputSections) {
      // Leaves out the heading together with its lines, so the section is truly absent and not
      // just empty.
      if (leaveOut == heading) continue;
      out << heading << "\r\n";
      // Only the pump section gets entries; the other output sections consist of a bare heading,
      // which is enough for them to be found.
      if (std::string(heading) == "[Pump Summary]") out << pumpLines;
    }
  }

  fs::path folder_;
  std::unique_ptr<CLanguage> language_;
};

// The translation of "Pipe xxxx of yyyy" puts the placeholders in the opposite order, to show that
// values are matched by placeholder and not by position.
const std::string kGeneral =
    "N/A = S/O\r\nIn = Entree\r\nOut = Sortie\r\nPipe xxxx of yyyy = yyyy : tuyau xxxx\r\nAverage = Moyenne\r\n";
// The fields after the equals sign are name, header, VR text and description. Param 2 has only
// three of them, so its line must be passed over.
const std::string kJunctions =
    "Param 1 = Nom 1, Entete 1, RV 1, Desc 1\r\nParam 39 = Tuyaux, Tuyaux relies, RV 39, Desc 39\r\n"
    "Param 2 = Nom 2, Entete 2, RV 2\r\n";

TEST_F(Language, EnglishTrimsAndReplaces) {
  EXPECT_EQ(language_->GetLangString(2, " Pipe "), "Pipe");
  EXPECT_EQ(language_->GetLangString(2, "Pipe xxxx", "12"), "Pipe 12");
  // The values fill xxxx, yyyy, zzzz and aaaa in that order, even while the language is English.
  EXPECT_EQ(language_->GetLangString(2, "xxxx yyyy zzzz aaaa", "a", "b", "c", "d"), "a b c d");
  EXPECT_EQ(COMPDATA::JctOutputParams[1].OutputCtrlName, "Param 1");
}

TEST_F(Language, LoadedLanguageTranslatesWordsAndCatalogues) {
  WriteFile("FRENCH.DAT", kGeneral, kJunctions, "Param 1 = P1, H1, V1, D1\r\n");
  language_->OutputLanguage = 1;
  language_->UpdateLanguage();
  EXPECT_TRUE(g_messages.empty()) << g_messages.front();
  ASSERT_EQ(language_->OutputLanguage, 1);
  // The number picks the section to search: 2 reads [General] and 10 reads [Pipe Specs]. A number
  // without a section, such as 40, gives the English text back.
  EXPECT_EQ(language_->GetLangString(2, "N/A"), "S/O");
  EXPECT_EQ(language_->GetLangString(10, "Pipe"), "Tuyau");
  EXPECT_EQ(language_->GetLangString(2, " N/A"), "N/A");  // a leading blank never matches
  EXPECT_EQ(language_->GetLangString(2, "Unknown "), "Unknown");
  EXPECT_EQ(language_->GetLangString(40, "N/A"), "N/A");
  // Placeholders in the translation's own order.
  EXPECT_EQ(language_->GetLangString(2, "Pipe xxxx of yyyy", "7", "Base"), "Base : tuyau 7");

  const COutputParam& first = COMPDATA::JctOutputParams[1];
  EXPECT_EQ(first.OutputCtrlName, "Nom 1");
  EXPECT_EQ(first.HeaderNoUnits(), "Entete 1");
  EXPECT_EQ(first.VRText, "RV 1");
  EXPECT_EQ(first.Description, "Desc 1");
  // The transient catalogue has no section of its own in the file; it takes its texts from
  // [Junction Output] too.
  EXPECT_EQ(COMPDATA::JctTransientParams[1].OutputCtrlName, "Nom 1");
  EXPECT_EQ(COMPDATA::JctOutputParams[2].OutputCtrlName, "Param 2");  // three fields: English
  EXPECT_EQ(COMPDATA::JctOutputParams[3].OutputCtrlName, "Param 3");  // no line: English
  // Parameter 39 gets a second header line that explains the signs, built from the translated In
  // and Out of [General].
  EXPECT_EQ(COMPDATA::JctOutputParams[39].HeaderNoUnits(), "Tuyaux relies\r\n(+ = Entree, - = Sortie)");
  EXPECT_EQ(COMPDATA::PumpSummaryParams[1].Description, "D1");
  EXPECT_TRUE(PRIMARY::IsToolChecked(CLanguage::kToolEnglish + 1));
  EXPECT_FALSE(PRIMARY::IsToolChecked(CLanguage::kToolEnglish));
  EXPECT_FALSE(PRIMARY::IsToolEnabled(CLanguage::kToolEnglish + 3));  // no GERMAN.DAT

  // Special value texts and text helpers follow the output language.
  GLOBAL::Language = std::move(language_);
  EXPECT_EQ(COMMON::GetNotApplicableText(), "S/O");
  EXPECT_EQ(COMMON::SpecialValueText(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)), "S/O");
  // The file has no line for this text, so it stays English beside a translated S/O.
  EXPECT_EQ(COMMON::SpecialValueText(COMMON::GetSpecialValue(COMMON::kSpecialNoSolution)), "No Solution");
  // The translated word for Average is searched for, and it is cut off together with everything
  // after it.
  EXPECT_EQ(CommonStrings::RemoveAverageSuffix("Vitesse Moyenne entree"), "Vitesse");

  // Back to English: the catalogues take their English texts again.
  GLOBAL::Language->OutputLanguage = 0;
  GLOBAL::Language->UpdateLanguage();
  EXPECT_EQ(COMPDATA::JctOutputParams[1].OutputCtrlName, "Param 1");
  EXPECT_EQ(COMMON::GetNotApplicableText(), "N/A");
}

TEST_F(Language, BlankLineInAWordSectionLosesItsLastEntries) {
  WriteFile("SPANISH.DAT", "In = Entrada\r\n\r\nOut = Salida\r\n", kJunctions, "");
  language_->OutputLanguage = 2;
  language_->UpdateLanguage();
  ASSERT_EQ(language_->OutputLanguage, 2);
  // The entry before the blank line is found, while the one after it falls back to English; the
  // load itself still succeeds.
  EXPECT_EQ(language_->GetLangString(2, "In"), "Entrada");
  EXPECT_EQ(language_->GetLangString(2, "Out"), "Out");
}

TEST_F(Language, MissingFileLeavesEnglishWithAWarning) {
  language_->OutputLanguage = 3;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 0);
  // One failure gives one message and one beep, and the menu mark moves back to English.
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_NE(g_messages[0].find("GERMAN.DAT'"), std::string::npos);
  EXPECT_NE(g_messages[0].find("Opening user language file"), std::string::npos);
  EXPECT_NE(g_messages[0].find("English will be used."), std::string::npos);
  EXPECT_EQ(g_beeps, 1);
  EXPECT_TRUE(PRIMARY::IsToolChecked(CLanguage::kToolEnglish));
  EXPECT_FALSE(PRIMARY::IsToolChecked(CLanguage::kToolEnglish + 3));
  EXPECT_EQ(language_->GetLangString(2, "N/A"), "N/A");
}

TEST_F(Language, MissingOutputSectionSwitchesToEnglish) {
  // A missing output section ends the load and brings English back, whereas a missing word section
  // only costs its own words.
  WriteFile("ITALIAN.DAT", kGeneral, kJunctions, "", "[Pump Summary]");
  language_->OutputLanguage = 4;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 0);
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_NE(g_messages[0].find("Can't find [Pump Summary] language file heading"), std::string::npos);
  EXPECT_EQ(g_beeps, 1);
  // The words are English again; the junction entries read before the missing section keep
  // their translations until the tables are next loaded.
  EXPECT_EQ(COMPDATA::JctOutputParams[1].OutputCtrlName, "Nom 1");
  EXPECT_EQ(COMPDATA::PumpSummaryParams[1].OutputCtrlName, "Param 1");
  EXPECT_EQ(language_->GetLangString(2, "N/A"), "N/A");
  EXPECT_TRUE(PRIMARY::IsToolChecked(CLanguage::kToolEnglish));
}

TEST_F(Language, MissingWordSectionWarnsAndLoadingGoesOn) {
  WriteFile("FRENCH.DAT", kGeneral, kJunctions, "", "[Pipe Specs]");
  language_->OutputLanguage = 1;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 1);
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_NE(g_messages[0].find("Can't find [Pipe Specs] language file heading"), std::string::npos);
  // Only the section left out falls back: Pipe stays English under number 10, while number 11
  // still finds Tuyau.
  EXPECT_EQ(language_->GetLangString(10, "Pipe"), "Pipe");
  EXPECT_EQ(language_->GetLangString(11, "Pipe"), "Tuyau");
}

TEST_F(Language, DamagedFileNeverCrashes) {
  // Covers entries without a key, bytes outside ASCII, four empty fields, a line without an equals
  // sign and a heading cut off at the end of the file. Most sections are absent as well, so the
  // load has to end in English.
  std::ofstream(folder_ / "JAPANESE.DAT", std::ios::binary)
      << "[General]\n=\n==\nx=\n\xff\xfe=\x15\n[Junction Output]\nParam 1 = ,,,\nParam 2\n[";
  language_->OutputLanguage = 5;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 0);
  EXPECT_FALSE(g_messages.empty());
  EXPECT_EQ(COMPDATA::JctOutputParams[1].OutputCtrlName, "Param 1");
}

TEST_F(Language, UserLanguageFile) {
  WriteFile("mine.lng", kGeneral, kJunctions, "");
  // A good French file is present, so the fallback further down can only come from the missing
  // user file.
  WriteFile("FRENCH.DAT", kGeneral, kJunctions, "");
  language_->UserFileName = "mine.lng";
  // 99 selects the user language, read from the file named in UserFileName; 1 to 5 select the
  // built-in file names.
  language_->OutputLanguage = 99;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 99);
  EXPECT_EQ(language_->GetUserLanguage(), "Klingon");
  EXPECT_EQ(PRIMARY::GetToolCaption(CLanguage::kToolUserLanguage), "Klingon");
  EXPECT_TRUE(PRIMARY::IsToolChecked(CLanguage::kToolUserLanguage));
  EXPECT_EQ(language_->GetLangString(2, "N/A"), "S/O");

  // A named user file that does not exist makes a chosen French English on the next update.
  language_->UserFileName = "gone.lng";
  language_->OutputLanguage = 1;
  language_->UpdateLanguage();
  EXPECT_EQ(language_->OutputLanguage, 0);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(CLanguage::kToolUserLanguage));
  // Without a readable user file the caption goes back to the general word User.
  EXPECT_EQ(language_->GetUserLanguage(), "User");
}

TEST_F(Language, SettingsFileSection) {
  fs::path settings = folder_ / "settings.ini";
  std::ofstream(settings, std::ios::binary)
      << "[Other]\r\nX=1\r\n[Language Preferences]\r\nOutput Language= 2\r\nUser Language File =  my.lng \r\n";
  READMOD::KeywordFile file;
  ASSERT_TRUE(file.Open(settings.string()));
  // Creates the global language object if needed and fills it from its own section, passing over
  // [Other]. Blanks around the file name are trimmed.
  IOFILES::ReadLanguagePreferences(file);
  ASSERT_TRUE(GLOBAL::Language);
  EXPECT_EQ(GLOBAL::Language->OutputLanguage, 2);
  EXPECT_EQ(GLOBAL::Language->UserFileName, "my.lng");
  // Writing gives the values back in a fixed form, so the stray blanks around my.lng in the input
  // do not return.
  EXPECT_EQ(IOFILES::WriteLanguagePreferences(), "Output Language= 2\r\nUser Language File = my.lng\r\n");
}

}  // namespace
