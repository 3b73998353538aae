// The toolbox, workspace and symbol, font, printer font, graph and annotation default sections:
// written, read back through the settings file, and the readers' repairs of odd input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "output/GRAPHICS.h"
#include "tests/support/MessageCapture.h"

namespace {

namespace fs = std::filesystem;

class PreferenceSections : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("rurevuv-ps-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    GLOBAL::SettingsFilePath = (folder / "Rurevuv7.ini").string();
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler(testsupport::Silent);
    COMPDATA::LoadToolboxPrefDefaults();
    COMPDATA::LoadWorkspacePrefDefaults();
    COMPDATA::SetGraphDefaults();
    savedPrinter = GLOBAL::PrinterFont;
  }
  void TearDown() override {
    fs::remove_all(folder);
    GLOBAL::SettingsFilePath.clear();
    COMPDATA::LoadToolboxPrefDefaults();
    COMPDATA::WorkspacePrefs = WorkspacePrefsData{};
    COMPDATA::SetGraphDefaults();
    GLOBAL::PrinterFont = savedPrinter;
    GLOBAL::PrintFontName = "Arial";
    GLOBAL::PrintFontSize = 10.0f;
    GLOBAL::PrintFontBold = GLOBAL::PrintFontItalic = 0;
  }
  void WriteSettings(const std::string& text) {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary);
    out << text;
  }
  // Loads a section written as text, as a reader finds it.
  void LoadText(const std::string& heading, const std::string& lines) {
    WriteSettings(heading + "\r\n" + lines);
    READMOD::KeywordFile file;
    ASSERT_TRUE(file.Open(GLOBAL::SettingsFilePath));
    READMOD::LoadSection(file, heading);
  }
  static JctIconSetting& Tool(std::size_t code) { return COMPDATA::JctIconSettings[code]; }
  fs::path folder;
  GLOBAL::PrinterFontData savedPrinter;
};

TEST_F(PreferenceSections, ToolboxRoundTripsThroughTheSettingsFile) {
  Tool(2).Position = -1;  // reservoir moved to the not-used list
  Tool(17).Icon = 7;
  Tool(17).IconRotation = 2;
  Tool(1).ShowShortcutLabel = 0;
  const auto written = COMPDATA::JctIconSettings;
  ASSERT_TRUE(IOFILES::UpdateIniToolboxPreferences());
  std::ostringstream lines;
  DIALOG::WriteToolboxPreferences(lines);
  EXPECT_NE(lines.str().find("ToolsNotUsed=2\r\n"), std::string::npos) << lines.str();

  COMPDATA::LoadToolboxPrefDefaults();
  IOFILES::LoadUserToolboxPreferences(0);
  EXPECT_TRUE(testsupport::g_messages.empty());
  for (std::size_t code = 1; code < written.size(); ++code) {
    EXPECT_EQ(Tool(code).Icon, written[code].Icon) << code;
    EXPECT_EQ(Tool(code).IconRotation, written[code].IconRotation) << code;
  }
  EXPECT_EQ(Tool(2).Position, -1);
  EXPECT_EQ(Tool(1).ShowShortcutLabel, 0);
  EXPECT_EQ(Tool(1).ShowShortcutButton, -1);
  // With every tool in use no not-used lines are written.
  COMPDATA::LoadToolboxPrefDefaults();
  std::ostringstream all;
  DIALOG::WriteToolboxPreferences(all);
  EXPECT_EQ(all.str().find("\r\nToolsNotUsed="), std::string::npos);
  EXPECT_NE(all.str().find("NumberOfToolsUsed= 22 \r\nToolsUsed=1,2,3,4,5,6,7,8,9,10,21,27,11,"), std::string::npos)
      << all.str();
}

TEST_F(PreferenceSections, ToolboxReaderRepairsItsInput) {
  std::string text;
  // Branch and pump listed; 22 (no tool) and "x" change nothing; rotation 0 keeps a turned tool;
  // every type left out joins the end in code order.
  Tool(1).IconRotation = 3;
  LoadText("[TOOLBOX PREFERENCES]",
           "NumberOfToolsUsed= 4\r\nToolsUsed=17,22,x,1\r\nToolIcons=9,9,9,0\r\nToolIconRotation=1,1,1,0\r\n"
           "NumberOfToolsNotUsed= 0\r\nShowShortcutButton= 0\r\nShowShortcutLabel= 5\r\n");
  ASSERT_TRUE(IOFILES::ReadToolboxPreferences(0, text));
  EXPECT_EQ(Tool(17).Position, 1);
  EXPECT_EQ(Tool(17).Icon, 9);
  EXPECT_EQ(Tool(17).IconRotation, 1);
  EXPECT_EQ(Tool(1).Position, 2);  // 22 and "x" take no place: the places run on without a gap
  EXPECT_EQ(Tool(1).IconRotation, 3);
  EXPECT_EQ(Tool(22).Position, 0);
  EXPECT_EQ(Tool(2).Position, 3);
  EXPECT_EQ(Tool(3).Position, 4);
  EXPECT_EQ(Tool(20).Position, 20);
  EXPECT_EQ(Tool(27).Position, 22);
  EXPECT_EQ(Tool(1).ShowShortcutButton, 0);
  EXPECT_EQ(Tool(1).ShowShortcutLabel, -1);

  // A type without a tool listed last leaves no hole: the types left out follow the last tool.
  LoadText("[TOOLBOX PREFERENCES]",
           "NumberOfToolsUsed= 3\r\nToolsUsed=1,2,25\r\nToolIcons=8,5,1\r\nToolIconRotation=0,0,0\r\n"
           "NumberOfToolsNotUsed= 0\r\n");
  ASSERT_TRUE(IOFILES::ReadToolboxPreferences(0, text));
  EXPECT_EQ(Tool(2).Position, 2);
  EXPECT_EQ(Tool(25).Position, 0);
  EXPECT_EQ(Tool(3).Position, 3);
  EXPECT_EQ(Tool(27).Position, 22);

  // No tools in use is an error: the defaults, a warning, and the step text.
  Tool(5).Icon = 11;
  LoadText("[TOOLBOX PREFERENCES]", "NumberOfToolsUsed= 0\r\n");
  EXPECT_FALSE(IOFILES::ReadToolboxPreferences(0, text));
  EXPECT_EQ(text, "Reading Toolbox Preferences");
  EXPECT_EQ(Tool(5).Icon, 3);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_EQ(testsupport::g_messages[0], "There was an error reading the Toolbox Preferences");
}

TEST_F(PreferenceSections, WorkspaceSectionRoundTripsAndOldFilesAreRepaired) {
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  w.PipeColor = 123456;
  w.WorkspaceChildColor = 42;
  w.ThicknessMinDia = 0.0f;
  w.ThicknessMaxDia = 100.0f;
  w.ThicknessMin = 1.0f;
  w.ThicknessMax = 5.0f;
  w.VaryThickness = 2;
  w.ThickUnits = "inches";
  w.LabelFontName = "Courier New";
  w.FlowSymbols[0] = '>';
  w.ClosedSymbols[3] = 'D';
  w.Popup = 0;
  ASSERT_TRUE(IOFILES::UpdateIniWorkspacePreferences());
  std::ostringstream lines;
  IOFILES::WriteWorkspacePreferences(lines);
  EXPECT_NE(lines.str().find("Thickness Parameters=0,100,1,5\r\n"), std::string::npos) << lines.str();
  const WorkspacePrefsData written = w;
  w = WorkspacePrefsData{};
  IOFILES::LoadUserWorkspacePreferences(0);
  EXPECT_TRUE(testsupport::g_messages.empty());
  EXPECT_EQ(w.PipeColor, 123456);
  EXPECT_EQ(w.WorkspaceChildColor, 42);
  EXPECT_FLOAT_EQ(w.ThicknessMaxDia, 100.0f);
  EXPECT_FLOAT_EQ(w.ThicknessMin, 1.0f);
  EXPECT_FLOAT_EQ(w.ThicknessMax, 5.0f);
  EXPECT_EQ(w.VaryThickness, 2);
  EXPECT_EQ(w.ThickUnits, "inches");
  EXPECT_EQ(w.LabelFontName, "Courier New");
  EXPECT_EQ(w.FlowSymbols[0], '>');
  EXPECT_EQ(w.ClosedSymbols[3], 'D');
  EXPECT_EQ(w.ClosedSymbols[2], written.ClosedSymbols[2]);
  EXPECT_EQ(w.Popup, 0);

  // An older section: one background for all four, a thickness range without span, odd symbols
  // and no arrow style.
  w.PipeArrow = 2;
  std::string text;
  LoadText("[WORKSPACE PREFERENCES]",
           "WorkspaceColor= 777\r\nVary Thickness= 2\r\nThickness Parameters=0,10,4,4\r\n"
           "Inflow=\r\nOutflow=ab\r\n");
  ASSERT_TRUE(IOFILES::ReadWorkspacePreferences(0, text));
  ASSERT_TRUE(IOFILES::ReadSymbolPreferences(0, text));
  EXPECT_EQ(w.WorkspaceChildColor, 777);
  EXPECT_EQ(w.WorkspaceGrandChildColor, 777);
  EXPECT_EQ(w.WorkspaceOptimizedColor, 777);
  EXPECT_EQ(w.VaryThickness, 0);
  EXPECT_EQ(w.PipeArrow, 5);
  EXPECT_EQ(w.FlowSymbols[0], ' ');
  EXPECT_EQ(w.FlowSymbols[1], 'a');

  // Under strictness the first missing key stops the read and names it.
  LoadText("[WORKSPACE PREFERENCES]", "JunctionLabelColor= 1\r\n");
  EXPECT_FALSE(IOFILES::ReadWorkspacePreferences(1, text));
  EXPECT_EQ(text, "Can't find variable name PipeLabelColor");
}

TEST_F(PreferenceSections, FontSizesAreKeptWithinThePrinterRange) {
  struct Case {
    const char* size;
    float expected;
  };
  for (const Case& c : {Case{"20", 14.0f}, Case{"6", 8.0f}, Case{"11.5", 11.5f}}) {
    std::string text;
    LoadText("[FONT PREFERENCES]",
             std::string("Font Name= Times\r\nFont Size= ") + c.size + "\r\nFont Bold= -1\r\nFont Italic= 0\r\n");
    ASSERT_TRUE(IOFILES::ReadFontPreferences(0, text));
    EXPECT_FLOAT_EQ(GLOBAL::PrintFontSize, c.expected) << c.size;
    EXPECT_FLOAT_EQ(GLOBAL::PrinterFont.Size, c.expected) << c.size;
    EXPECT_EQ(GLOBAL::PrintFontName, "Times");
    EXPECT_EQ(GLOBAL::PrintFontBold, -1);
  }
}

TEST_F(PreferenceSections, PrinterFontReadsItsFourLinesInOrder) {
  GLOBAL::PrinterFont = {"Courier", 9.0f, true, true};
  ASSERT_TRUE(IOFILES::UpdateIniPrinterFont());
  GLOBAL::PrinterFont = {};
  IOFILES::ReadPrinterFont();
  EXPECT_EQ(GLOBAL::PrintFontName, "Courier");
  EXPECT_FLOAT_EQ(GLOBAL::PrintFontSize, 9.0f);
  EXPECT_EQ(GLOBAL::PrintFontBold, -1);
  EXPECT_EQ(GLOBAL::PrintFontItalic, -1);

  // A second line that is not the size keeps the name and falls back to size 10.
  WriteSettings("[Printer Font]\r\nName= Gothic\r\nBold= -1\r\n");
  IOFILES::ReadPrinterFont();
  EXPECT_EQ(GLOBAL::PrintFontName, "Gothic");
  EXPECT_FLOAT_EQ(GLOBAL::PrintFontSize, 10.0f);

  // The heading is found whatever its case and the blanks around it; a longer one is another.
  WriteSettings("[Printer Fonts]\r\nName= Wrong\r\n  [printer FONT] \r\nName= Serif\r\nSize= 12\r\nItalic= 0\r\nBold= 0\r\n");
  IOFILES::ReadPrinterFont();
  EXPECT_EQ(GLOBAL::PrintFontName, "Serif");
  EXPECT_FLOAT_EQ(GLOBAL::PrintFontSize, 12.0f);
}

TEST_F(PreferenceSections, GraphAndAnnotationDefaultsRoundTrip) {
  GRAPHICS::GraphFormat.Palette = 2;
  GRAPHICS::GraphFormat.LineColor[3] = 4;
  GRAPHICS::GraphFormat.LineThickness[10] = 3;
  ASSERT_TRUE(IOFILES::UpdateIniGraphPreferences());
  ASSERT_TRUE(IOFILES::UpdateIniAnnotationDefaults("1,2,Arial,8"));
  COMPDATA::SetGraphDefaults();
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[3], 10);
  IOFILES::LoadUserGraphPreferences(0);
  EXPECT_EQ(GRAPHICS::GraphFormat.Palette, 2);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[3], 4);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineThickness[10], 3);
  EXPECT_EQ(IOFILES::ReadAnnotationDefaults(), "1,2,Arial,8");
  // A settings file without the sections: graph defaults, no annotation default, no warning.
  WriteSettings("[Other]\r\nk= 1\r\n");
  IOFILES::LoadUserGraphPreferences(0);
  EXPECT_EQ(GRAPHICS::GraphFormat.LineColor[3], 10);
  EXPECT_EQ(IOFILES::ReadAnnotationDefaults(), "");
  EXPECT_TRUE(testsupport::g_messages.empty());
}

}  // namespace
