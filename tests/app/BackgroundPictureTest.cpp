// The Workspace's background picture as a user meets it: File > Load Background Picture on an
// opened model, the picture under the drawing, saved with the model and back on reopening,
// unloaded again; pictures that cannot be read; printing it when asked; and the Visual Report's
// "Show Background Picture".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintSpecialForm.h"
#include "output/windows/PrinterForm.h"
#include "output/windows/VisualForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;

namespace {

// An uncompressed 24-bit bitmap of the given size in pixels, written byte by byte.
void WriteBitmap(const fs::path& path, std::uint32_t width, std::uint32_t height) {
  const std::uint32_t row = (width * 3 + 3) / 4 * 4, data = row * height;
  std::vector<unsigned char> b(54 + data, 0x80);
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54 + data);
  put32(6, 0);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;
  b[27] = 0;
  b[28] = 24;
  b[29] = 0;
  for (std::size_t at = 30; at < 54; ++at) b[at] = 0;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// A JPEG file of the given size as far as a PDF needs it: a baseline frame header of three
// components, a scan and the end marker.
void WriteJpegFrame(const fs::path& path, int width, int height) {
  std::string b = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  for (const int v : {height, width}) {
    b += static_cast<char>(v >> 8);
    b += static_cast<char>(v & 0xFF);
  }
  b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  b += std::string("\xFF\xDA\x00\x02\x55\xAA\xFF\xD9", 8);
  std::ofstream(path, std::ios::binary) << b;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The background picture operations of a drawing.
std::vector<ui::DrawOp> BackgroundOps(const ui::DisplayList& list) {
  std::vector<ui::DrawOp> found;
  for (const ui::DrawOp& op : list.ops())
    if (op.kind == ui::DrawOp::Picture && op.text == WorkspaceForm::BackgroundPictureName()) found.push_back(op);
  return found;
}

class BackgroundPicture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, {});
    ASSERT_TRUE(main);
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    picture = folder / "site plan.bmp";
    WriteBitmap(picture, 40, 30);
  }
  void TearDown() override {
    main.reset();
    PrinterMod::ResetJob();
    COMPDATA::WorkspacePrefs.BackgroundPictureScaling = 1.0f;
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  void OpenModel(const fs::path& file) {
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
  }
  // Opens a copy of the pumped loop example with File > Open, the Workspace active.
  void OpenLoopExample() {
    const fs::path example =
        fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl";
    model = folder / "loop.qrl";
    fs::copy_file(example, model, fs::copy_options::overwrite_existing);
    OpenModel(model);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  }
  void LoadPicture(const fs::path& file) {
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1018);
  }
  WorkspaceForm& Workspace() { return *main->WorkspaceWindow(); }
  std::string LoadCaption() { return main->ABR_Main.tool(1018)->caption; }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder, picture, model;
};

TEST_F(BackgroundPicture, LoadedPictureIsDrawnSavedWithTheModelAndUnloaded) {
  OpenLoopExample();
  EXPECT_EQ(LoadCaption(), "&Load Background Picture...");
  ASSERT_TRUE(GLOBAL::DataSaved);
  LoadPicture(picture);
  ASSERT_TRUE(Workspace().BackgroundPictureExists);
  EXPECT_EQ(Workspace().BackgroundPicturePath(), picture.string());
  EXPECT_EQ(LoadCaption(), "Un&load Background Picture");
  EXPECT_FALSE(GLOBAL::DataSaved);
  // 40 x 30 pixels under the drawing, from the workspace origin, before any pipe.
  const ui::DisplayList& drawn = Workspace().PIC_Workspace.canvas.persistent();
  const std::vector<ui::DrawOp> shown = BackgroundOps(drawn);
  ASSERT_EQ(shown.size(), 1u);
  const ui::Point origin = Workspace().PIC_Workspace.canvas.toTwips(0, 0);
  const ui::Point corner = Workspace().PIC_Workspace.canvas.toTwips(600, 450);
  EXPECT_NEAR(shown[0].points[0].x, origin.x, 0.5);
  EXPECT_NEAR(shown[0].points[1].y, corner.y, 0.5);
  std::size_t pictureAt = 0, firstLine = 0;
  for (std::size_t i = 0; i < drawn.ops().size(); ++i) {
    if (drawn.ops()[i].kind == ui::DrawOp::Picture && drawn.ops()[i].text == WorkspaceForm::BackgroundPictureName()) pictureAt = i;
    if (drawn.ops()[i].kind == ui::DrawOp::Line && firstLine == 0) firstLine = i;
  }
  EXPECT_LT(pictureAt, firstLine);

  // The preference's scale multiplier sizes it.
  COMPDATA::WorkspacePrefs.BackgroundPictureScaling = 2.0f;
  EXPECT_FLOAT_EQ(Workspace().BackgroundPictureWidth(), 1200.0f);
  EXPECT_FLOAT_EQ(Workspace().BackgroundPictureHeight(), 900.0f);
  COMPDATA::WorkspacePrefs.BackgroundPictureScaling = 1.0f;

  // Saved with the model and back when it is opened again.
  main->Dispatch(1004);
  EXPECT_NE(ReadFile(model).find("BackgroundPicturePath= " + picture.string()), std::string::npos);
  main->Dispatch(1001);
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  EXPECT_TRUE(BackgroundOps(Workspace().PIC_Workspace.canvas.persistent()).empty());
  OpenModel(model);
  EXPECT_TRUE(Workspace().BackgroundPictureExists);
  EXPECT_EQ(Workspace().BackgroundPicturePath(), picture.string());
  EXPECT_EQ(LoadCaption(), "Un&load Background Picture");

  // The same command takes it away, and the model saved then has none.
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  main->Dispatch(1018);
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  EXPECT_EQ(LoadCaption(), "&Load Background Picture...");
  EXPECT_TRUE(BackgroundOps(Workspace().PIC_Workspace.canvas.persistent()).empty());
  main->Dispatch(1004);
  OpenModel(model);
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  h.verifyAllConsumed();
}

// Each scenario keeps its own picture: a child starts with its parent's, and unloading it there
// leaves the parent's in place.
TEST_F(BackgroundPicture, EachScenarioKeepsItsOwnPicture) {
  OpenLoopExample();
  LoadPicture(picture);
  CScenarioManager& scenarios = *COMPDATA::ScenarioManager;
  const std::string base = scenarios.CurrentPathName();
  ASSERT_TRUE(scenarios.AddScenario("Night", base, "", 0, 0));
  ASSERT_EQ(scenarios.LoadNewScenario(base + "/Night"), "");
  EXPECT_TRUE(Workspace().BackgroundPictureExists);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  main->Dispatch(1018);
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  ASSERT_EQ(scenarios.LoadNewScenario(base), "");
  EXPECT_TRUE(Workspace().BackgroundPictureExists);
  EXPECT_EQ(Workspace().BackgroundPicturePath(), picture.string());
  ASSERT_EQ(scenarios.LoadNewScenario(base + "/Night"), "");
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  h.verifyAllConsumed();
}

// A Workspace holding only its picture still has something to export.
TEST_F(BackgroundPicture, APictureAloneIsExported) {
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  ASSERT_EQ(GLOBAL::NumPipes, 0);
  LoadPicture(picture);
  const fs::path svg = folder / "plan.svg";
  h.onFileDialog(ui::SaveDialog).returns(svg.string());
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) { u.click(f.BTN_Print); });
  main->Dispatch(1017);
  h.verifyAllConsumed();
  ASSERT_TRUE(fs::exists(svg));
  EXPECT_NE(ReadFile(svg).find(picture.filename().string()), std::string::npos);
}

// A file that is gone or is no picture is reported and the Workspace stays as it was; cancelling
// the dialog leaves it as it was too. Either way the model is marked as changed.
TEST_F(BackgroundPicture, FilesThatCannotBeShownAreReportedAndChangeNothing) {
  OpenLoopExample();
  const fs::path text = folder / "notes.bmp";
  std::ofstream(text) << "Pump station notes\r\n";
  const fs::path cut = folder / "cut.bmp";
  WriteBitmap(cut, 40, 30);
  fs::resize_file(cut, 10);  // the header ends before the size
  struct Case {
    fs::path file;
    std::string message;
  };
  const std::vector<Case> cases = {
      {folder / "gone.bmp", "The following error occurred while opening the file:"},
      {text, "The following error occurred when loading the " + text.string() + " picture file."},
      {cut, "The following error occurred when loading the " + cut.string() + " picture file."},
  };
  // The command itself counts as a change of the model, whatever the dialog gives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    main->Dispatch(1004);  // File > Save
    ASSERT_TRUE(GLOBAL::DataSaved);
    h.expectMessage(ui::test::StartsWith(c.message), ui::MsgOK);
    LoadPicture(c.file);
    EXPECT_FALSE(Workspace().BackgroundPictureExists);
    EXPECT_TRUE(Workspace().BackgroundPicturePath().empty());
    EXPECT_EQ(LoadCaption(), "&Load Background Picture...");
    EXPECT_FALSE(GLOBAL::DataSaved);
  }
  main->Dispatch(1004);
  ASSERT_TRUE(GLOBAL::DataSaved);
  h.onFileDialog(ui::OpenDialog).cancel();
  main->Dispatch(1018);
  EXPECT_FALSE(Workspace().BackgroundPictureExists);
  EXPECT_FALSE(GLOBAL::DataSaved);
  h.verifyAllConsumed();
}

// Print Preview/Special offers the picture when the window shows one; the printed pages carry it
// only when the option is checked, and then from the workspace origin.
TEST_F(BackgroundPicture, PrintedOnlyWhenAskedOnTheWorkspaceAndTheVisualReport) {
  OpenLoopExample();
  const auto printed = [&](bool withPicture, bool expectOffered) {
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      EXPECT_EQ(f.CHK_BackgroundPicture.enabled(), expectOffered);
      if (expectOffered && (f.CHK_BackgroundPicture.value() == 1) != withPicture) u.click(f.CHK_BackgroundPicture);
      u.click(f.OPT_Type[1]);  // one page
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    EXPECT_NE(doc, nullptr);
    return doc ? BackgroundOps(doc->page(1)) : std::vector<ui::DrawOp>{};
  };
  // Nothing to offer before a picture is loaded.
  EXPECT_TRUE(printed(false, false).empty());
  LoadPicture(picture);
  EXPECT_TRUE(printed(false, true).empty());
  const std::vector<ui::DrawOp> with = printed(true, true);
  ASSERT_EQ(with.size(), 1u);
  // The window remembers the choice for the next print.
  EXPECT_TRUE(PRIMARY::GetPrintSettings(MDI_Form::kWorkspaceWindow).PrintBackgroundPicture);
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  EXPECT_NEAR(with[0].points[0].x, doc->marginLeft, 1.0);
  EXPECT_NEAR(with[0].points[0].y, doc->marginTop, 1.0);
  // Copy Graphics takes the picture unless the user clears the box.
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CHK_BackgroundPicture.value(), 1);
    u.click(f.CHK_Selected);  // all objects
    u.click(f.BTN_Print);
  });
  main->Dispatch(1117);
  ASSERT_NE(h.clipboardPictureData(), nullptr);
  EXPECT_EQ(BackgroundOps(*h.clipboardPictureData()->drawing).size(), 1u);

  // The Visual Report shows it only with its option, offered in its control window while the
  // Workspace has a picture, and prints it only when asked.
  const auto showBackground = [&](bool on) {
    h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User&) {
      int item = -1;
      for (int i = 0; i < f.LST_TextOptions.listCount(); ++i)
        if (f.LST_TextOptions.list(i) == "Show Background Picture") item = i;
      ASSERT_GE(item, 0);
      f.LST_TextOptions.setSelected(item, on);
      h.user().click(f.BTN_Show);
    });
    main->Dispatch(1202);
  };
  showBackground(false);
  VisualForm& report = *main->VisualReportWindow();
  ASSERT_TRUE(report.ContentExists());
  EXPECT_TRUE(BackgroundOps(report.PIC_Visual.canvas.persistent()).empty());
  main->Dispatch(1805);
  EXPECT_TRUE(printed(true, true).empty());  // asked for, but the report does not show it
  showBackground(true);
  EXPECT_NE(GRAPHICS::VisualReportPrefs.ShowBackground, 0);
  EXPECT_EQ(BackgroundOps(report.PIC_Visual.canvas.persistent()).size(), 1u);
  EXPECT_TRUE(printed(false, true).empty());
  EXPECT_EQ(printed(true, true).size(), 1u);
  EXPECT_TRUE(report.PrintBackgroundPicture);
  h.verifyAllConsumed();
}

// File > Create PDF of the Workspace: the junction icons are drawn into the pages and the
// background picture is embedded as an image in its own size; a picture file damaged after it
// was loaded is left out of a file that is still written.
TEST_F(BackgroundPicture, PdfFilesCarryTheJunctionIconsAndTheBackgroundPicture) {
  OpenLoopExample();
  const fs::path jpeg = folder / "site plan.jpg";
  WriteJpegFrame(jpeg, 320, 200);
  LoadPicture(jpeg);
  ASSERT_TRUE(Workspace().BackgroundPictureExists);
  // Print Preview/Special with the picture, previewed and sent to a PDF file.
  ui::PrintDocument printed;
  const auto exportPdf = [&](const fs::path& file) {
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if (f.CHK_BackgroundPicture.value() != 1) u.click(f.CHK_BackgroundPicture);
      u.click(f.OPT_Type[1]);  // one page
      u.click(f.BTN_Preview);
    });
    main->Dispatch(1013);
    PrinterForm* preview = PrinterForm::Current();
    EXPECT_NE(preview, nullptr);
    if (!preview) return std::string();
    printed = preview->vsPrinter.document;
    EXPECT_EQ(BackgroundOps(printed.page(1)).size(), 1u);
    h.user().click(preview->OPT_SendTo[1]);
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    preview->RunPrintTool(PrinterForm::kPrintAllTool);
    h.verifyAllConsumed();
    return ReadFile(file);
  };
  const std::string pdf = exportPdf(folder / "workspace.pdf");
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/Subtype /Image /Width 320 /Height 200 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"),
            std::string::npos);
  EXPECT_NE(pdf.find("/Im1 Do\n"), std::string::npos);
  // Every junction icon on the pages is a drawing of the program's own, and each reaches the file.
  std::size_t icons = 0;
  for (int p = 1; p <= printed.pageCount(); ++p)
    for (const ui::DrawOp& op : printed.page(p).ops()) {
      if (op.kind != ui::DrawOp::Picture || op.text == WorkspaceForm::BackgroundPictureName()) continue;
      const ui::PictureInfo* info = ui::PictureRegistry::instance().find(op.text);
      ASSERT_TRUE(info && info->drawing) << op.text;
      ++icons;
    }
  EXPECT_GE(icons, static_cast<std::size_t>(GLOBAL::NumJcts));
  // Each icon's drawing becomes one transformed group of shapes: a "cm" for each, besides the
  // page's own and the background picture's.
  std::size_t transforms = 0;
  for (std::size_t at = pdf.find(" cm\nq\n"); at != std::string::npos; at = pdf.find(" cm\nq\n", at + 1)) ++transforms;
  EXPECT_GE(transforms, icons);

  // The picture file damaged after loading: left out, the rest still written.
  std::ofstream(jpeg, std::ios::binary | std::ios::trunc) << "no longer a picture";
  const std::string damaged = exportPdf(folder / "damaged.pdf");
  ASSERT_EQ(damaged.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(damaged.find("/Subtype /Image"), std::string::npos);
  EXPECT_EQ(damaged.find(" Do\n"), std::string::npos);
  EXPECT_NE(damaged.find("%%EOF"), std::string::npos);
}

}  // namespace
