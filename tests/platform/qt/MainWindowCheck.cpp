// The main window under Qt: it joins the check every window passes, and the program's start-up
// opens a model named on the command line, shows it in a picture and closes cleanly.
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "platform/qt/QtBackend.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/StartupSettings.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

const WindowRegistration kMainWindow{{
    {"MDI_Form", [](ui::Backend& b) {
       auto f = std::make_unique<MDI_Form>(b);
       f->load();
       return f;
     }},
}};

TEST(MainWindowUnderQt, StartsWithTheModelOfTheCommandLineAndCloses) {
  // A message box during the run is a fault (the reader's notices of preference sections the
  // writer leaves empty aside): it is counted instead of shown.
  static int boxes = 0;
  COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
    if (text.rfind("An error occurred reading file", 0) != 0) ++boxes;
    return 1;
  });
  VERSION::SetVersionInfo();
  WORKMOD::InitializeProjectObjects();
  WORKMOD::SetupNewProject();
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "MainWindowUnderQt";
  fs::create_directories(folder);
  GLOBAL::ModelFilePath = (folder / "Pump Station.qrl").string();
  GLOBAL::ModelFileName = "Pump Station.qrl";
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  WORKMOD::ClearModel();

  ui::qt::QtBackend q;
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, "\"" + (folder / "Pump Station.qrl").string() + "\"");
  ASSERT_TRUE(main);
  EXPECT_EQ(GLOBAL::ModelFileName, "Pump Station.qrl");
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Pump Station.qrl");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(*main)));
  // The status bar shows each panel's whole text; only the scenario panel, whose text is fitted to
  // the room the others leave, may be shortened.
  q.flush();
  QWidget* bar = q.widgetOf(main->SBR_StatusBar);
  ASSERT_NE(bar, nullptr);
  for (int i = 1; i <= main->SBR_StatusBar.panelCount(); ++i) {
    auto* label = bar->findChild<QLabel*>(QStringLiteral("panel%1").arg(i));
    ASSERT_NE(label, nullptr);
    if (i == 9 || !label->isVisibleTo(bar)) continue;
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
        << "panel " << i << " \"" << label->text().toStdString() << "\" in a bar " << bar->width() << " wide";
  }
  const fs::path out = fs::path(RUREVUV_TEST_OUTPUT_DIR) / "program";
  fs::create_directories(out);
  const std::string png = (out / "MainWindow.png").string();
  ASSERT_TRUE(q.grabToFile(*main, png));
  QImage img(QString::fromStdString(png));
  ASSERT_FALSE(img.isNull());
  EXPECT_GT(img.width(), 300);
  EXPECT_GT(img.height(), 200);

  main->Dispatch(1025);
  EXPECT_FALSE(main->loaded());
  EXPECT_EQ(boxes, 0);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
}

}  // namespace
