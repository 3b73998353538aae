// The Workspace Preferences window (Options > Workspace Preferences) on the running program:
// preference files saved and recalled through its buttons, damaged files refused, OK and Cancel,
// the changes carried to the drawing; the toolbar style, display, toolbox and link-colour
// commands, the tool icons chosen in the icon chooser, and the increment command in a child
// scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/DupSpecialForm.h"
#include "workspace/IconForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/ToolbarForm.h"
#include "workspace/ToolboxPreferenceForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceDisplayForm.h"
#include "workspace/WorkspaceObjects.h"
#include "workspace/WorkspacePreferenceForm.h"

namespace fs = std::filesystem;

namespace {

using ui::test::User;

// A preference file written by hand as a user's earlier program would have written it.
constexpr const char* kPreferenceFile =
    "Rurevuv 7.0 Workspace Preferences\r\n"
    "[WORKSPACE PREFERENCES]\r\n"
    "JunctionLabelColor= 255\r\n"
    "PipeLabelColor= 16711680\r\n"
    "PipeColor= 0\r\n"
    "WorkspaceColor= 12632256\r\n"
    "GridSize= 3\r\n"
    "GridLineStyle= 1\r\n"
    "GridOn=-1\r\n"
    "Pipe Thickness= 5\r\n"
    "Closed Pipe Style= 4\r\n"
    "Junction Size= 50\r\n"
    "ShowNameNumber= 3\r\n"
    "JunctionLableLocation= 2\r\n"
    "AutoIncPipe= 20\r\n"
    "AutoIncJct= 5\r\n"
    "PipeArrow= 0\r\n"
    "BackgroundPictureScaling=2.5\r\n"
    "Use Flow Symbols=-1\r\n"
    "Inflow= \r\n"
    "Outflow=^\r\n"
    "Pipes=P\r\n";

// Each test queues on h the scripts and answers for the windows a command will open, then runs the
// command through main->Dispatch and looks at the global COMPDATA record, at the drawing behind ws
// or at a file in scratch. The preferences live in globals that outlast a test, so they are reset
// both before and after it.
class WorkspacePreferencesTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, not this one. Without this
    // check the lines below would go on with a program that never started.
    if (HasFatalFailure()) return;
    // RUREVUV_HOME has to be set before this point: getenv gives a null pointer for an unset
    // variable, and a path cannot be built from that.
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "workspace-preferences";
    fs::create_directories(scratch);
    // The tests compare with default values, such as thickness 3, pipe colour 8421504 and junction
    // size 100, so the record must hold the defaults before any window opens.
    COMPDATA::LoadWorkspacePrefDefaults();
  }
  void TearDown() override {
    // The toolbox defaults are restored as well, because several tests move tools or change their
    // icons in COMPDATA::JctIconSettings, which the next test would otherwise inherit.
    COMPDATA::LoadWorkspacePrefDefaults();
    COMPDATA::LoadToolboxPrefDefaults();
    WorkspaceFixture::TearDown();
  }
  // Binary mode keeps the CR LF pairs and zero bytes of the text as given on every platform.
  // Writing a name again replaces the earlier file, which lets one name serve a whole loop of
  // cases.
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = scratch / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // Read in binary so that the comparisons see the real line ends. A file that cannot be opened
  // gives an empty string, which then fails the caller's text checks.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Options > Workspace Preferences with a script in the window.
  void Preferences(std::function<void(WorkspacePreferenceForm&, User&)> script) {
    // The script must be queued before the command is dispatched, since the window is modal and
    // the script has to press OK or Cancel for Dispatch to return. The closing check catches a
    // script, dialog answer or expected message that was never used.
    h.onModal<WorkspacePreferenceForm>(std::move(script));
    main->Dispatch(1702);
    h.verifyAllConsumed();
  }
  // Load Preferences... of a file in the open window.
  void LoadFile(WorkspacePreferenceForm& f, User& u, const fs::path& file) {
    // The answer is queued first because the click opens the file dialog at once. The path goes in
    // as a plain string, just as the user's choice would come back.
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    u.click(f.BTN_UserDefault[1]);
  }
  fs::path scratch;
};

}  // namespace

// Settings go from the window to a file, are dropped with Cancel, and come back from the file into
// a new model. Both halves check that the file and the window can change while the record stays
// the same, and that the record follows only on OK.
TEST_F(WorkspacePreferencesTest, SavedFileHoldsTheWindowsSettingsAndLoadsBackIntoAnotherModel) {
  const fs::path file = scratch / "mine.dat";
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    u.select(f.CMB_PipeThickness, "7");
    u.click(f.OPT_IconSize[2]);
    u.selectTab(f.TAB_ParamPreferences, 1);
    u.click(f.OPT_Grid[1]);
    u.toggleCell(f.GRD_Symbols, 7, 0);  // inflow symbol not used
    // A symbol is a single character: of the typed "QZ" the cell keeps "Q", and that is what the
    // file's "Pipes=" line and ClosedSymbols[0] hold later.
    EXPECT_TRUE(u.editCell(f.GRD_Symbols, 2, 2, "QZ"));
    EXPECT_EQ(f.GRD_Symbols.textMatrix(2, 2), "Q");
    u.selectTab(f.TAB_ParamPreferences, 2);
    // Pure green reads the same in RGB and BGR order, so the number expected in the file is 65280
    // (0x00FF00) whichever way the bytes run.
    h.onColorDialog().returns(ui::Color{0x00FF00});
    u.clickCell(f.GRD_ColorsDefined, 4, 1);  // "Pipes"
    u.click(f.BTN_SetColors);
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    u.click(f.BTN_SavePreferences);
    // Saving leaves the record as it was.
    EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeThickness, 3);
    // Cancel comes after the save on purpose: the file then holds thickness 7 and the green pipe
    // colour while the record keeps 3 and 8421504, so the two cannot be confused below.
    u.click(f.BTN_Cancel);
  });
  EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeThickness, 3);
  EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeColor, 8421504);

  const std::string text = Read(file);
  // rfind with start position 0 can match only at the very beginning, which makes it a "starts
  // with" test. The heading and the section line must come first, followed directly by the first
  // setting.
  EXPECT_EQ(text.rfind("Rurevuv 7.0 Workspace Preferences\r\n[WORKSPACE PREFERENCES]\r\nJunctionLabelColor= 0 \r\n", 0), 0u)
      << text;
  // Numbers stand between blanks, as the program's number formatter prints them.
  for (const char* line : {"\r\nGridSize= 1 \r\n", "\r\nGridLineStyle=-1 \r\n", "\r\nPipe Thickness= 7 \r\n",
                           "\r\nJunction Size= 50 \r\n", "\r\nPipeColor= 65280 \r\n", "\r\nInflow= \r\n",
                           "\r\nPipes=Q\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // "VRK Goal=G" is ten characters and CR LF two more, so the last twelve characters are exactly
  // the closing line, and nothing may follow it.
  EXPECT_EQ(text.substr(text.size() - 12), "VRK Goal=G\r\n");

  // Another model: Load Preferences shows the file in the window; only OK applies it.
  main->Dispatch(1001);
  // The model was replaced just before, so values seen here come from the file and not from the
  // earlier session. The window shows thickness 7 while the record still holds 3, until OK is
  // pressed.
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    LoadFile(f, u, file);
    EXPECT_TRUE(f.OPT_Grid[1].value());
    EXPECT_EQ(f.CHK_ShowGrid.value(), 0);
    EXPECT_EQ(f.CMB_PipeThickness.text(), "7");
    EXPECT_EQ(f.GRD_Symbols.cellChecked(7, 0), ui::CheckUnchecked);
    EXPECT_EQ(f.GRD_Symbols.textMatrix(7, 2), "v");  // the default shown for a symbol not used
    EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeThickness, 3);
    u.click(f.BTN_OK);
  });
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  EXPECT_EQ(w.GridSize, 1);
  EXPECT_FALSE(w.ShowGrid);
  EXPECT_EQ(w.GridLineStyle, -1);
  EXPECT_EQ(w.PipeThickness, 7);
  EXPECT_EQ(w.JunctionSize, 50);
  EXPECT_EQ(w.PipeColor, 65280);
  // The unticked symbol is stored as a blank, although the grid goes on showing "v" for it. The
  // blank is what marks it as not used, also in the file's "Inflow= " line.
  EXPECT_EQ(w.FlowSymbols[0], ' ');
  EXPECT_EQ(w.ClosedSymbols[0], 'Q');
}

// The sample drawing shows the special-condition symbols of the junction and of the two closed
// pipes in the colour chosen for symbols, each before its number.
TEST_F(WorkspacePreferencesTest, SampleDrawsTheSpecialConditionSymbolsInTheSymbolColour) {
  // The check works on the list of drawing operations of the sample picture, not on pixels.
  // Symbols and colour are set first, and the list is copied only after the last change so that it
  // holds the final drawing.
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    u.selectTab(f.TAB_ParamPreferences, 1);
    for (int row : {1, 2})
      if (f.GRD_Symbols.cellChecked(row, 0) != ui::CheckChecked) u.toggleCell(f.GRD_Symbols, row, 0);
    // Both rows are ticked before their characters are typed, since a symbol that is not used
    // would not appear in the sample.
    EXPECT_TRUE(u.editCell(f.GRD_Symbols, 1, 2, "J"));
    EXPECT_TRUE(u.editCell(f.GRD_Symbols, 2, 2, "Q"));
    u.selectTab(f.TAB_ParamPreferences, 2);
    const ui::Color symbolColour{0x3366CC};
    h.onColorDialog().returns(symbolColour);
    u.clickCell(f.GRD_ColorsDefined, 1, 1);  // "Pipe and Junction Symbols"
    u.click(f.BTN_SetColors);
    // The sample has one junction, so "J" is expected once, and two closed pipes, so "Q" is
    // expected twice. The letters differ from the first letter of a pipe number, which lets the
    // text search tell the pipe symbol from the label.
    const struct {
      const char* symbol;
      const char* number;
      std::size_t count;
    } cases[] = {{"J", "J22", 1}, {"Q", "P11", 2}};
    const std::vector<ui::DrawOp> ops = f.PIC_SampleWorkspace.canvas.allOps();
    for (const auto& c : cases) {
      std::size_t found = 0;
      for (const ui::DrawOp& op : ops) {
        if (op.kind != ui::DrawOp::Text) continue;
        // No text may start with the symbol joined to the number, "JJ" for the junction or "QP"
        // for the pipes. One text operation has one colour, so a joined label could not show the
        // symbol in a colour of its own.
        EXPECT_NE(op.text.rfind(std::string(c.symbol) + c.number[0], 0), 0u) << op.text;
        if (op.text == c.symbol) {
          EXPECT_EQ(op.color, symbolColour) << c.symbol;
          ++found;
        }
      }
      EXPECT_EQ(found, c.count) << c.symbol;
      // Only the start of the text is compared, so a label that carries more after its number
      // still counts as drawn.
      const bool numberDrawn =
          std::any_of(ops.begin(), ops.end(), [&](const ui::DrawOp& op) { return op.text.rfind(c.number, 0) == 0; });
      EXPECT_TRUE(numberDrawn) << c.number;
    }
    u.click(f.BTN_Cancel);
  });
}

// The file gives only part of the settings, which tests two things at once: the values it holds
// reach the right controls and fields, and a field it leaves out is not wiped.
TEST_F(WorkspacePreferencesTest, FileWrittenByHandLoadsItsValuesAndDefaultsWhatItLacks) {
  const fs::path file = Write("hand.dat", kPreferenceFile);
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    LoadFile(f, u, file);
    EXPECT_TRUE(f.OPT_PipeArrow[0].value());
    EXPECT_EQ(f.CMB_PipeAutoInc.text(), "20");
    // The control index is not always the stored number. Label location 2 selects option 2, but
    // ShowNameNumber 3 selects option 2 of its group, one less than the value.
    EXPECT_TRUE(f.OPT_JctLabLoc[2].value());
    EXPECT_TRUE(f.OPT_ShowNameNum[2].value());
    // Flags are written as numbers with -1 for true, so "GridOn=-1" ticks the box and later gives
    // ShowGrid true.
    EXPECT_EQ(f.CHK_ShowGrid.value(), 1);
    EXPECT_EQ(f.CMB_GridStyle.text(), "Dash");
    EXPECT_EQ(f.Colors()[5], 12632256);
    u.click(f.BTN_OK);
  });
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  EXPECT_EQ(w.JctLabelColor, 255);
  EXPECT_EQ(w.LabelColor, 16711680);
  EXPECT_EQ(w.WorkspaceColor, 12632256);
  EXPECT_TRUE(w.ShowGrid);
  EXPECT_EQ(w.GridLineStyle, 1);
  EXPECT_EQ(w.GridSize, 3);
  EXPECT_EQ(w.ClosedPipeStyle, 4);
  EXPECT_EQ(w.AutoIncPipe, 20);
  EXPECT_EQ(w.AutoIncJct, 5);
  EXPECT_EQ(w.PipeArrow, 0);
  EXPECT_FLOAT_EQ(w.BackgroundPictureScaling, 2.5f);
  EXPECT_EQ(w.FlowSymbols[0], ' ');
  // The file names only the "Pipes" symbol, so the first entry becomes "P" while the second keeps
  // the "X" it had before loading.
  EXPECT_EQ(w.ClosedSymbols[0], 'P');
  EXPECT_EQ(w.ClosedSymbols[1], 'X');  // not in the file: kept
}

// Two kinds of damage are told apart. A file without the section heading is refused as a whole
// with a message, while bad lines below a proper heading are skipped or end their part silently
// and the rest is still used.
TEST_F(WorkspacePreferencesTest, DamagedFilesAreRefusedLineByLine) {
  // A message means the file must be refused. With nullptr the file must load without any message,
  // and check then looks at the record after OK.
  struct Case {
    const char* name;
    std::string text;
    const char* message;  // nullptr: no message
    std::function<void(const WorkspacePrefsData&)> check;
  };
  // These two lines are what makes a file acceptable. The first case has the title without the
  // section line and is refused, so the title alone is not enough.
  const std::string head = "Rurevuv 7.0 Workspace Preferences\r\n[WORKSPACE PREFERENCES]\r\n";
  const Case cases[] = {
      {"no heading", "Rurevuv 7.0 Workspace Preferences\r\nGridSize= 3\r\n",
       "The specified file does not contain Workspace Preferences",
       [](const WorkspacePrefsData& w) { EXPECT_EQ(w.GridSize, 2); }},
      {"empty file", "", "The specified file does not contain Workspace Preferences",
       [](const WorkspacePrefsData& w) { EXPECT_EQ(w.PipeThickness, 3); }},
      {"binary bytes", std::string("\0\xff\xfe[WORK\0", 10), "The specified file does not contain Workspace Preferences",
       [](const WorkspacePrefsData& w) { EXPECT_EQ(w.PipeThickness, 3); }},
      // Values outside what the window offers keep the field; the other lines are read.
      {"out of range",
       head + "Junction Size=-7\r\nPipe Thickness= 99999\r\nGridLineStyle= 12\r\nAutoIncPipe= 15\r\nShowNameNumber=-4\r\n"
              "PipeColor=-5\r\nWorkspace Font Size=100000\r\nGridSize= 1\r\n",
       nullptr,
       [](const WorkspacePrefsData& w) {
         // Each field stays at its default because its line was skipped: size -7, thickness 99999,
         // line style 12 and so on. An increment of 15 is skipped too although it is a plausible
         // number, since only the steps offered in the window count.
         EXPECT_EQ(w.JunctionSize, 100);
         EXPECT_EQ(w.PipeThickness, 3);
         EXPECT_EQ(w.GridLineStyle, -1);
         EXPECT_EQ(w.AutoIncPipe, 1);
         EXPECT_EQ(w.ShowNameNum, 1);
         EXPECT_EQ(w.PipeColor, 8421504);
         EXPECT_GT(w.LabelFontSize, 0.0f);
         EXPECT_LT(w.LabelFontSize, 100.0f);
         // This is the last line of the text and the only good one. Reading 1 here shows that the
         // bad lines before it did not stop the reading.
         EXPECT_EQ(w.GridSize, 1);
       }},
      // A short thickness line ends the workspace lines; the symbols are still read.
      {"short thickness line", head + "Pipe Thickness= 6\r\nThickness Parameters=1,2,3\r\nJunction Size= 25\r\nPipes=K\r\n",
       nullptr,
       [](const WorkspacePrefsData& w) {
         // The thickness line has three numbers where the next case has four. What stood before it
         // (6) is taken, the junction size 25 after it is not, so the default 100 remains, and
         // "Pipes=K" is still found because symbols are read apart from the workspace lines.
         EXPECT_EQ(w.PipeThickness, 6);
         EXPECT_EQ(w.JunctionSize, 100);
         EXPECT_EQ(w.ClosedSymbols[0], 'K');
       }},
      {"scaling not positive and thickness table without range",
       head + "BackgroundPictureScaling=-3\r\nVary Thickness= 2\r\nThickness Parameters=0.5,2.0,4.0,4.0\r\n", nullptr,
       [](const WorkspacePrefsData& w) {
         // A scaling of -3 is dropped in favour of the default 1. The thickness table ends in two
         // equal values, 4.0 and 4.0, and the thickness variation asked for with 2 ends up
         // switched off.
         EXPECT_FLOAT_EQ(w.BackgroundPictureScaling, 1.0f);
         EXPECT_EQ(w.VaryThickness, 0);
         EXPECT_EQ(w.PipeArrow, 5);  // missing: medium thin arrow
       }},
  };
  // The record is reset for each case, so a value that one damaged file managed to set cannot make
  // the next case pass or fail. SCOPED_TRACE puts the case's name on failures inside the checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COMPDATA::LoadWorkspacePrefDefaults();
    // The arrow works as a marker. None of the texts has a PipeArrow line, and a file that loads
    // turns a missing one into 5, so a 2 found afterwards means that the file was not applied.
    COMPDATA::WorkspacePrefs.PipeArrow = 2;
    const fs::path file = Write("damaged.dat", c.text);
    Preferences([&](WorkspacePreferenceForm& f, User& u) {
      // The expected message is registered before the file is loaded, because it appears while the
      // Load click is still being handled.
      if (c.message) h.expectMessage(c.message, ui::MsgOK);
      LoadFile(f, u, file);
      // Until OK the record is as it was.
      EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeArrow, 2);
      u.click(f.BTN_OK);
    });
    // Files that load are judged by their own check. For a refused file the marker is enough: OK
    // was pressed with the window's settings from before the load, so the arrow must still be 2.
    if (!c.message) c.check(COMPDATA::WorkspacePrefs);
    else EXPECT_EQ(COMPDATA::WorkspacePrefs.PipeArrow, 2);
  }
}

// The window is closed by its close box after a font choice, a background change and the program
// defaults, so one undo has to cover all of them.
TEST_F(WorkspacePreferencesTest, CancelPutsBackEveryChangeTheWindowMadeToTheRecord) {
  // This has to be a copy and not a reference, since the window and the checks below use the same
  // global record and a reference would compare it with itself.
  const WorkspacePrefsData before = COMPDATA::WorkspacePrefs;
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    u.selectTab(f.TAB_ParamPreferences, 2);
    h.onFontDialog().returns(ui::FontChoice{"Serif", 14.0f, true, false});
    u.click(f.BTN_Fonts);
    // The caption is put together from the chosen font's name, size and bold flag, which shows
    // that the choice arrived before it is thrown away.
    EXPECT_EQ(f.LBL_Font.caption(), "Serif 14 pt. Bold");
    u.click(f.BTN_SetBackgroundSame);
    u.click(f.BTN_AppDefaults);
    u.close(f);  // the close box counts as Cancel
  });
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  EXPECT_EQ(w.LabelFontName, before.LabelFontName);
  EXPECT_FLOAT_EQ(w.LabelFontSize, before.LabelFontSize);
  EXPECT_EQ(w.LabelFontBold, before.LabelFontBold);
}

// Icon size and grid are changed together. The junctions were dropped with the old icon size, so
// OK must resize objects that already exist and not just store the number.
TEST_F(WorkspacePreferencesTest, OkCarriesTheChangesToTheDrawing) {
  Drop(2, 2400, 2400);
  Drop(2, 6000, 2400);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  CJctCommon& jct = *WORKMOD::JctAt(1);
  const float centreX = jct.ImageCenterX(), centreY = jct.ImageCenterY();
  // The setting starts at 0 so that the click on the check box below turns it on. From any other
  // start the same click would turn it off.
  COMPDATA::WorkspacePrefs.AutoAdjust = 0;
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    // The buttons stand for fixed percentages and not for their index: option 2 gave size 50 in
    // the saved file, and option 3 gives 25 here.
    u.click(f.OPT_IconSize[3]);
    u.click(f.CHK_PipeAdjust);  // on again
    u.selectTab(f.TAB_ParamPreferences, 1);
    u.click(f.OPT_Grid[1]);
    // Choosing a grid makes OK ask this question. The answer must be No, since snapping would move
    // the junctions and the comparison of their centres below would fail for a reason other than
    // the resizing.
    h.expectMessage("Snap all current pipes and junctions to the grid?", ui::MsgNo);
    u.click(f.BTN_OK);
  });
  EXPECT_EQ(COMPDATA::WorkspacePrefs.JunctionSize, 25);
  EXPECT_EQ(COMPDATA::WorkspacePrefs.GridSize, 1);
  // The icons shrink about their centres; with no pipe the pipe ends are not asked about.
  EXPECT_FLOAT_EQ(jct.ImageCenterX(), centreX);
  EXPECT_FLOAT_EQ(jct.ImageCenterY(), centreY);
}

// Labels stand where the preferences and the pipes' directions put them: a pipe drawn down has
// its label right of its middle, one drawn up left of it, each centred on the middle's height;
// junction labels take the place chosen in the window.
TEST_F(WorkspacePreferencesTest, LabelsStandWhereThePreferencesAndThePipesDirectionsPutThem) {
  // Y grows downwards, so going from 960 to 4800 is a pipe drawn down. The second pipe has its
  // ends the other way round and is drawn up, which is the only difference that decides the
  // label's side.
  DrawPipe(2400, 960, 2400, 4800);
  DrawPipe(6000, 4800, 6000, 960);
  Drop(2, 9600, 2400);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  const CJctHost& host = JunctionModel::Host();
  for (std::int16_t i : {1, 2}) {
    const CPipe& pipe = *WORKMOD::PipeAt(i);
    const float w = host.TextWidth(pipe.LabelText), h = host.TextHeight(pipe.LabelText);
    // The label position is its top-left corner, so half the text height is added to reach its
    // middle before it is compared with the pipe's centre.
    EXPECT_FLOAT_EQ(pipe.AbsoluteLabelY() + h / 2, pipe.YCenter()) << i;
    // For the label on the right its left edge is enough. On the left the whole text has to end
    // before the middle, so its width is added first.
    if (i == 1) EXPECT_GT(pipe.AbsoluteLabelX(), pipe.XCenter()) << pipe.LabelText;
    else EXPECT_LT(pipe.AbsoluteLabelX() + w, pipe.XCenter()) << pipe.LabelText;
  }
  CJctCommon& jct = *WORKMOD::JctAt(1);
  // A junction's label offset counts from the top-left corner of the icon: negative is above it,
  // and an X beyond the icon size is to its right.
  EXPECT_LT(jct.LabelY, 0.0f);  // above the icon by default
  Preferences([&](WorkspacePreferenceForm& f, User& u) {
    u.selectTab(f.TAB_ParamPreferences, 1);
    u.click(f.OPT_JctLabLoc[2]);
    u.click(f.BTN_OK);
  });
  // Right of the icon, beside its middle.
  EXPECT_GT(jct.LabelX, jct.JctIconSize());
  EXPECT_GT(jct.LabelY, 0.0f);
  // The top of the text lies between the icon's top and its middle, so the line of text runs
  // beside the middle and not below it.
  EXPECT_LT(jct.LabelY, jct.JctIconSize() / 2);
}

// Three rounds with the same window: OK without a change, a default written to the settings file
// and then cancelled, and the same choices confirmed with OK. Only the last may change the running
// main window.
TEST_F(WorkspacePreferencesTest, ToolbarStyleAppliesOnOkAndSetAsDefaultOnlyWritesTheSettingsFile) {
  ASSERT_TRUE(main->ShowTooltipsOnToolbox);
  EXPECT_EQ(ws->IMG_Toolbox[2].toolTip, "Reservoir");
  // OK without changes changes nothing.
  h.onModal<ToolbarForm>([](ToolbarForm& f, User& u) { u.click(f.BTN_OK); });
  main->Dispatch(1710);
  EXPECT_EQ(main->ABR_Main.textStyle, 0);
  EXPECT_EQ(ws->IMG_Toolbox[2].toolTip, "Reservoir");

  h.onModal<ToolbarForm>([&](ToolbarForm& f, User& u) {
    u.click(f.OPT_IconDisplayType[3]);
    u.click(f.CHK_TooltipsToolbox);
    u.click(f.CHK_TooltipsToolbar);
    // The question comes up while BTN_SetDefault is being handled, so its answer is queued before
    // the click. Yes writes the file, which the Cancel afterwards does not take back.
    h.expectMessage(ui::test::StartsWith("Setting current toolbar preferences as the default"), ui::MsgYes);
    u.click(f.BTN_SetDefault);
    // The main window still shows what it showed.
    EXPECT_EQ(main->ABR_Main.textStyle, 0);
    EXPECT_TRUE(main->ShowTooltipsOnToolbox);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  EXPECT_EQ(main->ToolbarsTextStyle, 0);
  EXPECT_TRUE(main->ABR_Main.showTooltips);
  // The settings file is read only after the window has closed, which shows that the defaults
  // survived the Cancel even though main still has style 0.
  const std::string settings = Read(GLOBAL::SettingsFilePath);
  EXPECT_NE(settings.find("ToolbarsTextStyle=  3"), std::string::npos);
  EXPECT_NE(settings.find("ShowToolboxTooltips= False"), std::string::npos);

  // The same clicks work a second time because Cancel left the settings alone: both boxes are
  // ticked again when the window opens, so one click on each clears it.
  h.onModal<ToolbarForm>([](ToolbarForm& f, User& u) {
    u.click(f.OPT_IconDisplayType[3]);
    u.click(f.CHK_TooltipsToolbox);
    u.click(f.CHK_TooltipsToolbar);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  EXPECT_EQ(main->ToolbarsTextStyle, 3);
  EXPECT_EQ(main->ABR_Main.textStyle, 3);
  EXPECT_FALSE(main->ABR_Main.showTooltips);
  // Off: no tool of the toolbox shows a tip; on again: each its own.
  const auto toolboxTips = [this] {
    std::vector<std::string> tips = {ws->IMG_Toolbox[2].toolTip, ws->IMG_Shortcuts.toolTip};
    // Each of these four tools has two images, and both must carry the tip. With the two single
    // tips above that makes 2 + 4 x 2 = 10 entries, the length compared below.
    for (ui::ControlArray<ui::Image>* tool :
         {&ws->IMG_Toolbox_SelectionTool, &ws->IMG_Toolbox_PipeTool, &ws->IMG_Toolbox_ZoomSelect, &ws->IMG_Toolbox_Annotation})
      for (int e = 0; e < 2; ++e) tips.push_back((*tool)[e].toolTip);
    return tips;
  };
  EXPECT_EQ(toolboxTips(), std::vector<std::string>(10));
  h.onModal<ToolbarForm>([](ToolbarForm& f, User& u) {
    u.click(f.CHK_TooltipsToolbox);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  EXPECT_EQ(toolboxTips(), (std::vector<std::string>{"Reservoir", "Shows Workspace Keyboard Shortcuts",
                                                     "Selection Drawing Tool", "Selection Drawing Tool",
                                                     "Pipe Drawing Tool", "Pipe Drawing Tool", "Zoom Select Tool",
                                                     "Zoom Select Tool", "Annotation Tool", "Annotation Tool"}));
}

// Toolbar settings set as the default are those the program shows when it is started again, and
// the window opens on them.
TEST_F(WorkspacePreferencesTest, ToolbarDefaultsApplyAtTheNextStart) {
  // The defaults are set and the window is then cancelled, so the running program keeps its old
  // look. Whatever shows after the restart can only have come from the settings file.
  h.onModal<ToolbarForm>([&](ToolbarForm& f, User& u) {
    u.click(f.OPT_IconDisplayType[3]);
    u.click(f.CHK_TooltipsToolbox);
    u.click(f.CHK_TooltipsToolbar);
    h.expectMessage(ui::test::StartsWith("Setting current toolbar preferences as the default"), ui::MsgYes);
    u.click(f.BTN_SetDefault);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  // The window is destroyed and the model cleared before the new start, because the model lists
  // are globals that do not go away with the window.
  main.reset();
  WORKMOD::ClearModel();

  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  h.verifyAllConsumed();
  // ws still refers to the Workspace of the window destroyed above, so it has to be fetched again
  // before anything uses it.
  ws = main->WorkspaceWindow();
  ASSERT_NE(ws, nullptr);
  EXPECT_EQ(main->ToolbarsTextStyle, 3);
  EXPECT_EQ(main->ABR_Main.textStyle, 3);
  EXPECT_FALSE(main->ABR_Main.showTooltips);
  EXPECT_EQ(ws->IMG_Toolbox[2].toolTip, "");
  // The window shows the settings in use; OK with them changes nothing.
  h.onModal<ToolbarForm>([](ToolbarForm& f, User& u) {
    EXPECT_TRUE(f.OPT_IconDisplayType[3].value());
    EXPECT_EQ(f.CHK_TooltipsToolbar.value(), 0);
    EXPECT_EQ(f.CHK_TooltipsToolbox.value(), 0);
    // OK is pressed without touching a control. If the window had opened on other values than
    // those in use, this would write them to the main window and the checks below would fail.
    u.click(f.BTN_OK);
  });
  main->Dispatch(1710);
  h.verifyAllConsumed();
  EXPECT_EQ(main->ABR_Main.textStyle, 3);
  EXPECT_FALSE(main->ABR_Main.showTooltips);
}

TEST_F(WorkspacePreferencesTest, DisplayWindowShiftsMarksAndOkShowsTheObjectsAsMarked) {
  Drop(2, 2400, 2400);
  Drop(17, 6000, 2400);
  DrawPipe(2400, 2400, 6000, 2400);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  CJctCommon& tank = *WORKMOD::JctAt(1);
  CJctCommon& pump = *WORKMOD::JctAt(2);
  // This name equals the type name, so the tank's row shows it alone. The pump gets a different
  // name to bring out the "(Pump)" that is added otherwise.
  tank.SetName("Reservoir");
  pump.SetName("Feed Pump");
  const std::string tankRow = "x\t\t\t\t" + std::to_string(tank.Number()) + "\t" + tank.Name();

  // Cancel changes nothing.
  h.onModal<WorkspaceDisplayForm>([&](WorkspaceDisplayForm& f, User& u) {
    u.click(f.BTN_SelectJcts[0]);
    u.click(f.BTN_JShiftRight);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1206);
  h.verifyAllConsumed();
  EXPECT_EQ(tank.ShowOnWorkspace, 5);

  h.onModal<WorkspaceDisplayForm>([&](WorkspaceDisplayForm& f, User& u) {
    ASSERT_EQ(f.LST_ShowJcts.listCount(), 2);
    EXPECT_EQ(f.LST_ShowJcts.list(0), tankRow);  // a name equal to its type's shows no type
    EXPECT_EQ(f.LST_ShowJcts.list(1), "x\t\t\t\t" + std::to_string(pump.Number()) + "\tFeed Pump (Pump)");
    EXPECT_EQ(f.LBL_ShownNum0.caption(), "2");
    EXPECT_EQ(f.LBL_TotalNum1.caption(), "1");
    f.LST_ShowJcts.setSelected(0, true);
    // The mark moves one column per click through the four junction columns, 0 to 3. Only column 0
    // counts as shown, so the count falls from 2 to 1 at the first step and stays there.
    for (int shift = 1; shift <= 3; ++shift) {
      u.click(f.BTN_JShiftRight);
      EXPECT_EQ(WorkspaceDisplayForm::MarkOf(f.LST_ShowJcts.list(0)), shift);
      EXPECT_EQ(f.LBL_ShownNum0.caption(), "1");  // dropped at the first shift only
    }
    u.click(f.BTN_JShiftRight);  // already not shown: stays
    EXPECT_EQ(WorkspaceDisplayForm::MarkOf(f.LST_ShowJcts.list(0)), 3);
    // Inverting deselects the tank and selects the pump, so the next shift moves the pump alone,
    // from column 0 to 1.
    u.click(f.BTN_SelectJcts[2]);  // invert: the pump alone
    EXPECT_FALSE(f.LST_ShowJcts.selected(0));
    u.click(f.BTN_JShiftRight);
    u.click(f.BTN_SelectPipes[0]);
    u.click(f.BTN_PShiftRight);
    u.click(f.BTN_PShiftRight);  // pipes have two columns
    EXPECT_EQ(WorkspaceDisplayForm::MarkOf(f.LST_ShowPipes.list(0)), 1);
    EXPECT_EQ(f.LBL_ShownNum1.caption(), "0");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1206);
  h.verifyAllConsumed();
  // On OK the column becomes the stored display value. The tank in column 3 gives 0, the pump in
  // column 1 gives 9, and a pipe in its second column gives 0. An object left in column 0 has 5,
  // as the tank had after the Cancel.
  EXPECT_EQ(tank.ShowOnWorkspace, 0);
  EXPECT_EQ(pump.ShowOnWorkspace, 9);
  EXPECT_EQ(WORKMOD::PipeAt(1)->ShowOnWorkspace, 0);

  // Back: the hidden tank as an outline, the pipe as a line.
  h.onModal<WorkspaceDisplayForm>([&](WorkspaceDisplayForm& f, User& u) {
    EXPECT_EQ(WorkspaceDisplayForm::MarkOf(f.LST_ShowJcts.list(0)), 3);
    EXPECT_EQ(f.LBL_ShownNum0.caption(), "0");
    f.LST_ShowJcts.setSelected(0, true);
    u.click(f.BTN_JShiftLeft);
    u.click(f.BTN_SelectPipes[0]);
    u.click(f.BTN_PShiftLeft);
    EXPECT_EQ(f.LBL_ShownNum1.caption(), "1");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1206);
  h.verifyAllConsumed();
  // One shift to the left took the tank from column 3 to 2, which is stored as 8. The pipe went
  // back to its first column and so to 5.
  EXPECT_EQ(tank.ShowOnWorkspace, 8);
  EXPECT_EQ(WORKMOD::PipeAt(1)->ShowOnWorkspace, 5);
}

// Places must stay without gaps or repeats however tools are moved. The window works on its own
// arrangement, read through ToolboxPlace and UnusedPlace, and COMPDATA::JctIconSettings follows
// only on OK.
TEST_F(WorkspacePreferencesTest, ToolboxToolsAreDraggedBetweenTheListsAndCancelPutsThemBack) {
  COMPDATA::LoadToolboxPrefDefaults();
  const auto place = [](int type) { return COMPDATA::JctIconSettings[static_cast<std::size_t>(type)].Position; };
  // Cancel after a move and a rotation leaves the toolbox as it was.
  h.onModal<ToolboxPreferenceForm>([&](ToolboxPreferenceForm& f, User& u) {
    // Pressing the mouse picks the tool that Rotate acts on and also begins the drag, so it has to
    // come before either of them.
    u.mouseDown(f.IMG_Current[2], ui::LeftButton, 10, 10);
    u.click(f.BTN_Rotate);
    u.drag(f.IMG_Current[2], f.PIC_UnusedTools, 100, 100);
    EXPECT_EQ(f.UnusedPlace(2), 1);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1703);
  h.verifyAllConsumed();
  EXPECT_EQ(place(2), 2);
  EXPECT_EQ(COMPDATA::JctIconSettings[2].IconRotation, 0);

  h.onModal<ToolboxPreferenceForm>([&](ToolboxPreferenceForm& f, User& u) {
    // The tool at place 2 (reservoir) to place 5: places 3 to 5 move up by one.
    u.mouseDown(f.IMG_Current[2], ui::LeftButton, 10, 10);
    u.drag(f.IMG_Current[2], f.IMG_Current[5], 10, 10);
    // Moving a tool from 2 to 5 closes the gap it leaves: 3, 4 and 5 become 2, 3 and 4, and place
    // 6 is beyond the move and stays.
    EXPECT_EQ(f.ToolboxPlace(2), 5);
    EXPECT_EQ(f.ToolboxPlace(3), 2);
    EXPECT_EQ(f.ToolboxPlace(4), 3);
    EXPECT_EQ(f.ToolboxPlace(5), 4);
    EXPECT_EQ(f.ToolboxPlace(6), 6);
    // The pump off the toolbox, then dropped on the first tool: it becomes the first.
    u.mouseDown(f.IMG_Current[17], ui::LeftButton, 10, 10);
    u.drag(f.IMG_Current[17], f.PIC_UnusedTools, 50, 50);
    // Place 0 means that the tool is not in that list, so a tool always has a place in one list
    // and 0 in the other.
    EXPECT_EQ(f.ToolboxPlace(17), 0);
    EXPECT_EQ(f.UnusedPlace(17), 1);
    EXPECT_EQ(f.LBL_CurrentToolbox.caption(), "Modified Toolbox");
    u.mouseDown(f.IMG_Unused[17], ui::LeftButton, 10, 10);
    u.drag(f.IMG_Unused[17], f.IMG_Current[1], 10, 10);
    EXPECT_EQ(f.ToolboxPlace(17), 1);
    EXPECT_EQ(f.ToolboxPlace(1), 2);
    EXPECT_EQ(f.UnusedPlace(17), 0);
    u.click(f.CHK_Shortcutbutton);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1703);
  h.verifyAllConsumed();
  EXPECT_EQ(place(17), 1);
  EXPECT_EQ(place(1), 2);
  // The reservoir was dragged to place 5, and the pump inserted at the front pushed it on by one,
  // to 6.
  EXPECT_EQ(place(2), 6);
  // The shortcut button is one setting for the whole toolbox, but it is kept in the entry of type
  // 1, so that is where the change must show.
  EXPECT_EQ(COMPDATA::JctIconSettings[1].ShowShortcutButton, 0);
}

TEST_F(WorkspacePreferencesTest, TheLastToolStaysOnTheToolbox) {
  COMPDATA::LoadToolboxPrefDefaults();
  for (int type = 1; type <= 27; ++type) {
    JctIconSetting& s = COMPDATA::JctIconSettings[static_cast<std::size_t>(type)];
    // A negative position is a place in the list of unused tools. Place 2 becomes -1, 3 becomes -2
    // and so on, which fills that list from 1 without gaps and leaves only the tool at place 1 on
    // the toolbox.
    if (s.Position > 1) s.Position = static_cast<std::int16_t>(-(s.Position - 1));
  }
  h.onModal<ToolboxPreferenceForm>([&](ToolboxPreferenceForm& f, User& u) {
    ASSERT_EQ(f.ToolboxPlace(1), 1);
    h.expectMessage("You must have at least one item on the Toolbox.", ui::MsgOK);
    u.mouseDown(f.IMG_Current[1], ui::LeftButton, 10, 10);
    u.drag(f.IMG_Current[1], f.PIC_UnusedTools, 50, 50);
    // The drop is refused after the message and the tool keeps its place, so OK then stores a
    // toolbox that still has one tool.
    EXPECT_EQ(f.ToolboxPlace(1), 1);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1703);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::JctIconSettings[1].Position, 1);
}

TEST_F(WorkspacePreferencesTest, ColorLinkedPipesGivesEachLinkGroupItsOwnColour) {
  DrawPipe(1200, 1200, 3600, 1200);
  DrawPipe(1200, 2400, 3600, 2400);
  DrawPipe(1200, 3600, 3600, 3600);
  DrawPipe(1200, 4800, 3600, 4800);
  ASSERT_EQ(GLOBAL::NumPipes, 4);
  CPipe& a = *WORKMOD::PipeAt(1);
  CPipe& b = *WORKMOD::PipeAt(2);
  CPipe& c = *WORKMOD::PipeAt(3);
  CPipe& d = *WORKMOD::PipeAt(4);
  // Two groups are made: pipes a and b hold -1 and are the ones referred to, c names a by its
  // number and d names b. The groups are interleaved in the list, so colours handed out by
  // position would come out wrong.
  a.SetLinkData(-1);
  b.SetLinkData(-1);
  c.SetLinkData(a.Number());
  d.SetLinkData(b.Number());
  main->Dispatch(1407);
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 1);
  EXPECT_TRUE(main->ABR_Main.tool(1407)->checked);
  // Colours go to the groups in list order, 255 (red) for the first and 65280 (green) for the
  // second, and a pipe gets the colour of the pipe it is linked to.
  EXPECT_EQ(a.WkspLinkPipeColor, 255);
  EXPECT_EQ(c.WkspLinkPipeColor, 255);
  EXPECT_EQ(b.WkspLinkPipeColor, 65280);
  EXPECT_EQ(d.WkspLinkPipeColor, 65280);
  // The drawing shows the link colour (colours are drawn as BGR values).
  bool red = false;
  for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.allOps())
    red = red || (op.kind == ui::DrawOp::Line && op.color == 0x0000FFu);
  EXPECT_TRUE(red);

  main->Dispatch(1407);
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
  // Red as the pipe colour: the first group takes the next colour.
  COMPDATA::WorkspacePrefs.PipeColor = 255;
  main->Dispatch(1407);
  // Red is passed over because ordinary pipes now have it and a group in red would not stand out.
  // The first group moves on to 65280 and the second to 65535 (yellow).
  EXPECT_EQ(a.WkspLinkPipeColor, 65280);
  EXPECT_EQ(b.WkspLinkPipeColor, 65535);
  // Drawing the pipes left unsaved changes, so the new model asks about saving first. Without this
  // queued answer the command would meet a message nobody expects.
  h.expectMessage(ui::test::StartsWith("Save changes to"), ui::MsgNo);
  main->Dispatch(1001);  // a new model starts with the view off
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
}

// The command is given three times in a child scenario, once for each answer in the options box.
// The order matters: Cancel and Continue stay in "Winter", while Switch loads the base scenario
// and so has to come last.
TEST_F(WorkspacePreferencesTest, IncrementInAChildScenarioAsksFirst) {
  Drop(2, 2400, 2400);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  // The path is copied as text while the base scenario is active, because ActiveScenario changes
  // with every load and the end of the test has to compare with the base.
  const std::string basePath = sm.ActiveScenario()->FullPath();
  ASSERT_TRUE(sm.AddScenario("Winter", basePath, "", 0, 0));
  // LoadNewScenario gives back an error text, and an empty one means success. The child's path is
  // its parent's path, a slash and its own name.
  ASSERT_EQ(sm.LoadNewScenario(basePath + "/Winter"), "");
  const auto selectJunction = [] { WORKMOD::SelectSingleObject(1); };
  // The script runs only later, inside Dispatch, when this call has long returned. The option is
  // therefore captured by value, since a reference to the parameter would be dangling by then.
  const auto choose = [this](int option) {
    h.onModal<GeneralOptionsForm>([option](GeneralOptionsForm& box, User& u) {
      EXPECT_EQ(box.caption(), "Renumber Options");
      EXPECT_FALSE(box.BTN_Cancel.visible());
      u.click(box.OPT_GeneralOptions[option]);
      u.click(box.BTN_OK);
    });
  };
  // Cancel: nothing opens.
  selectJunction();
  choose(0);
  // Only the options box was given a script here. If the increment window opened after all,
  // nothing would be there to answer it.
  main->Dispatch(1192);
  h.verifyAllConsumed();
  EXPECT_EQ(sm.ActiveScenario()->Name, "Winter");
  // Continue: the increment window opens in the child scenario.
  choose(2);
  // The options box is queued before the increment window, in the order in which the command opens
  // them.
  h.onModal<DupSpecialForm>([](DupSpecialForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Increment Pipe and Junction Numbers");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1192);
  h.verifyAllConsumed();
  EXPECT_EQ(sm.ActiveScenario()->Name, "Winter");
  // Switch: the base scenario is loaded first.
  choose(1);
  h.expectMessage("The Base Scenario is now shown on the Workspace.", ui::MsgOK);
  h.onModal<DupSpecialForm>([](DupSpecialForm& f, User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1192);
  h.verifyAllConsumed();
  EXPECT_EQ(sm.ActiveScenario()->FullPath(), basePath);
}

namespace {

// The pressed tool's icon changed in the icon chooser: "Set As Default" makes the chosen variant
// the type's tool icon at once, "User Default" and the program's default select their cells
// again; OK gives the tool, and the junctions dropped with it, the chosen icon. Cancel of the
// toolbox window puts the tool icon back, also after "Set As Default".
TEST_F(WorkspacePreferencesTest, ToolIconIsChosenInTheIconChooser) {
  COMPDATA::LoadToolboxPrefDefaults();
  // Pictures are compared by their key for type 17, so the same helper serves the toolbox of the
  // main window, the toolbox window and the chooser's result.
  const auto picture = [](std::int16_t variant) { return WORKMOD::JctIconPicture(Junction::GetJctIconKey(17, variant, 0, "s")); };
  h.onModal<ToolboxPreferenceForm>([&](ToolboxPreferenceForm& f, User& u) {
    EXPECT_FALSE(f.BTN_ChangeIcon.enabled());
    u.mouseDown(f.IMG_Current[17], ui::LeftButton, 10, 10);
    // The key is the type followed by the variant times ten: 17140 is type 17 with variant 14. In
    // the same way 17030 below means variant 3, and 17050 variant 5.
    EXPECT_EQ(f.IMG_Icon.tag, "17140");
    // The chooser's script is queued from inside the toolbox window's script, because the chooser
    // opens on top of that window when BTN_ChangeIcon is clicked.
    h.onModal<IconForm>([&](IconForm& c, User& cu) {
      EXPECT_EQ(c.LBL_JunctionType.caption(), COMPDATA::GetJctTypeName(17));
      EXPECT_EQ(c.IconChoice, 17140);
      cu.clickCell(c.GRD_Icon, 0, 2);
      cu.click(c.BTN_SaveAsDefaults);
      // The default is stored at once, with both windows still open, and the main window's toolbox
      // already shows it. The later Cancel therefore has to undo more than the toolbox window's
      // own state.
      EXPECT_EQ(COMPDATA::JctIconSettings[17].Icon, 3);
      EXPECT_EQ(ws->IMG_Toolbox[17].picture, picture(3));
      cu.clickCell(c.GRD_Icon, 1, 6);
      // The grid counts ten variants to a row, starting at 1: row 1, column 6 is 10 + 6 + 1 = 17.
      // Row 0, column 2 is variant 3 in the same way.
      EXPECT_EQ(c.IconChoice, 17170);
      cu.click(c.BTN_UserDefault);
      // The user default is the variant saved a moment ago, 3, and not the one the window opened
      // with. The program's own default stays 14 whatever has been saved.
      EXPECT_EQ(c.IconChoice, 17030);
      cu.click(c.BTN_AppDefaults);
      EXPECT_EQ(c.IconChoice, 17140);
      cu.clickCell(c.GRD_Icon, 0, 4);
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_ChangeIcon);
    EXPECT_EQ(f.IMG_Icon.picture, picture(5));
    EXPECT_EQ(f.IMG_Current[17].picture, picture(5));
    u.click(f.BTN_OK);
  });
  main->Dispatch(1703);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::JctIconSettings[17].Icon, 5);
  EXPECT_EQ(ws->IMG_Toolbox[17].picture, picture(5));
  Drop(17, 1200, 1200);
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  // A junction takes its icon from the tool when it is dropped, so the stored choice of 5 has to
  // reach the new object too.
  EXPECT_EQ(GLOBAL::JctList[1]->IconIndex, 5);

  h.onModal<ToolboxPreferenceForm>([&](ToolboxPreferenceForm& f, User& u) {
    u.mouseDown(f.IMG_Current[17], ui::LeftButton, 10, 10);
    h.onModal<IconForm>([&](IconForm& c, User& cu) {
      EXPECT_EQ(c.IconChoice, 17050);
      cu.clickCell(c.GRD_Icon, 0, 0);
      cu.click(c.BTN_SaveAsDefaults);
      cu.click(c.BTN_OK);
    });
    u.click(f.BTN_ChangeIcon);
    // Both "Set As Default" and the chooser's OK have written variant 1 by now. Cancelling the
    // toolbox window must bring back 5, the value from before this window was opened.
    EXPECT_EQ(COMPDATA::JctIconSettings[17].Icon, 1);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1703);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::JctIconSettings[17].Icon, 5);
  EXPECT_EQ(ws->IMG_Toolbox[17].picture, picture(5));
}

}  // namespace

TEST_F(WorkspacePreferencesTest, IconSourceFillsTheSharedPictureCacheAndEmptiesItWhenLeft) {
  // The picture cache is a global, so pictures left from earlier work would spoil the exact counts
  // below.
  COMPDATA::IconManager.ClearAllImages();
  Drop(2, 2400, 2400);
  Drop(2, 6000, 2400);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(COMPDATA::WorkspacePrefs.IconSource, 0);
  // Two junctions are on the drawing, yet the cache is empty: with icon source 0 dropping a
  // junction puts nothing into it. Only the change of source below may fill it.
  ASSERT_EQ(COMPDATA::IconManager.NumIcons(), 0);
  const auto chooseSource = [&](int source) {
    Preferences([&](WorkspacePreferenceForm& f, User& u) {
      u.select(f.CMB_IconSource, source);
      u.click(f.BTN_OK);
    });
    EXPECT_EQ(COMPDATA::WorkspacePrefs.IconSource, source);
  };
  // Both reservoirs share one cached picture.
  chooseSource(2);
  ASSERT_EQ(COMPDATA::IconManager.NumIcons(), 1);
  // The two junctions have the same type and icon, so one picture serves both and its entry lists
  // two users. A picture stored per junction would give a count of 2 above.
  EXPECT_EQ(COMPDATA::IconManager.JctTags(1).size(), 2u);
  chooseSource(0);
  EXPECT_EQ(COMPDATA::IconManager.NumIcons(), 0);
  // The number of image slots has to go back to 0 too, so that leaving the source releases the
  // cache completely and not just its pictures.
  EXPECT_EQ(COMPDATA::IconManager.MaxIconImages(), 0);
}
