// The main window under Qt: it joins the check every window passes, and the program's start-up
// opens a model named on the command line, shows it in a picture and closes cleanly.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "platform/qt/QtBackend.h"
#include "scenarios/CScenarioManager.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/TestOutput.h"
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
  // The status bar shows each panel's whole text. On a screen 1280 pixels wide the window's start
  // size leaves the scenario panel room for the whole "Scenario: Base Scenario" as well; on a smaller
  // one its text, fitted to the room the others leave, may be shortened
  // (ScenarioPanelShowsTheCurrentScenarioFittedToItsRoom).
  q.flush();
  QWidget* bar = q.widgetOf(main->SBR_StatusBar);
  ASSERT_NE(bar, nullptr);
  const bool wideScreen = q.windowOf(*main)->screen()->availableGeometry().width() >= 1280;
  for (int i = 1; i <= main->SBR_StatusBar.panelCount(); ++i) {
    auto* label = bar->findChild<QLabel*>(QStringLiteral("panel%1").arg(i));
    ASSERT_NE(label, nullptr);
    if ((i == 9 && !wideScreen) || !label->isVisibleTo(bar)) continue;
    if (i == 9) {
      EXPECT_EQ(label->text().toStdString(), "Scenario: Base Scenario");
    }
    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
        << "panel " << i << " \"" << label->text().toStdString() << "\" in a bar " << bar->width() << " wide";
  }
  // A tool shown in the menus and in a bar shows one picture, made once: the bars rebuilt as the
  // window took its shape made no copies of it.
  std::map<int, std::vector<QIcon>> pictures;
  for (QAction* action : q.windowOf(*main)->findChildren<QAction*>())
    if (action->data().toInt() != 0 && !action->icon().isNull()) pictures[action->data().toInt()].push_back(action->icon());
  ASSERT_FALSE(pictures[1002].empty()) << "File > Open shows a picture";
  for (const auto& [id, icons] : pictures)
    for (const QIcon& icon : icons) EXPECT_EQ(icon.cacheKey(), icons.front().cacheKey()) << "tool " << id;
  const fs::path out = test_support::TestOutputFolder() / "program";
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

// Message boxes of a start-up test are noted instead of shown (the reader's notices of preference
// sections the writer leaves empty aside); a box the test does not expect is a fault.
std::vector<std::string>& NoteMessageBoxes() {
  static std::vector<std::string> boxes;
  boxes.clear();
  COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
    if (text.rfind("An error occurred reading file", 0) != 0) boxes.push_back(text);
    return 1;
  });
  return boxes;
}

// The status bar's scenario panel shows the current scenario's path shortened to the room the
// bar really gives it, so the path's last part stays readable; wider, it shows the whole path.
TEST(MainWindowUnderQt, ScenarioPanelShowsTheCurrentScenarioFittedToItsRoom) {
  std::vector<std::string>& boxes = NoteMessageBoxes();
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "Scenario Panel";
  fs::create_directories(folder);
  const fs::path model = folder / "Scenario Tree.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / model.filename(), model,
                fs::copy_options::overwrite_existing);
  ui::qt::QtBackend q;
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, "\"" + model.string() + "\"");
  ASSERT_TRUE(main);
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));

  // View > Scenario Manager: the scenario two levels down, "Load As Current Scenario".
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* tree = modal ? modal->findChild<QTreeWidget*>() : nullptr;
    if (!tree) return;
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Long Return"), Qt::MatchRecursive);
    if (found.isEmpty()) return;
    QTreeWidgetItem* item = found.front();
    // Clicked once it shows, then loaded once it is the chosen one.
    if (tree->currentItem() != item) {
      tree->scrollToItem(item);
      const QRect at = tree->visualItemRect(item);
      if (at.isValid()) QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at.center());
      return;
    }
    for (QPushButton* b : modal->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Load As Current Scenario")) QTest::mouseClick(b, Qt::LeftButton);
  });
  poll.start(20);
  q.flush();
  QAction* manager = EnabledMenuAction(frame, 1201);
  ASSERT_NE(manager, nullptr);
  manager->trigger();
  poll.stop();
  const std::string path = COMPDATA::ScenarioManager->CurrentPathName();
  ASSERT_EQ(path.substr(path.rfind('/') + 1), "Long Return");

  auto* panel = q.widgetOf(main->SBR_StatusBar)->findChild<QLabel*>(QStringLiteral("panel9"));
  ASSERT_NE(panel, nullptr);
  auto whole = [panel] {
    return panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text());
  };
  // At the start size the other panels leave less room than the path needs: its first parts give
  // way to "...", and what is shown is seen whole.
  q.flush();
  const QString normal = panel->text();
  EXPECT_TRUE(normal.startsWith(QStringLiteral("Scenario: .../"))) << normal.toStdString();
  EXPECT_TRUE(normal.endsWith(QStringLiteral("/Long Return"))) << normal.toStdString();
  EXPECT_TRUE(whole()) << "\"" << normal.toStdString() << "\" in " << panel->contentsRect().width() << " pixels";
  // Maximized, the panel has room for more of the path, and all of what it shows is seen.
  const int normalWidth = frame->width();
  frame->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->isMaximized() && frame->width() > normalWidth; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->windowState() == ui::WindowState::Maximized; }, 10000));
  q.flush();
  EXPECT_TRUE(whole()) << "\"" << panel->text().toStdString() << "\" in " << panel->contentsRect().width() << " pixels";
  EXPECT_TRUE(panel->text().endsWith(QStringLiteral("/Long Return"))) << panel->text().toStdString();
  EXPECT_GT(panel->text().size(), normal.size()) << panel->text().toStdString();

  GLOBAL::DataSaved = true;
  main->Dispatch(1025);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// The main window's place at start: most of the screen the first time; after Arrange > Save
// Current Window Positions Now, the place and size (or the maximized state) it had then.
TEST(MainWindowUnderQt, StartsOnMostOfTheScreenAndThenWhereItsPositionWasSaved) {
  std::vector<std::string>& boxes = NoteMessageBoxes();
  ui::qt::QtBackend q;
  test_support::WriteSettingsWithoutStartupTip();
  auto start = [&q] {
    std::unique_ptr<MDI_Form> main = StartForm::Run(q, "");
    EXPECT_TRUE(main);
    if (main) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(q.windowOf(*main)));
    }
    return main;
  };
  auto saveNowAndExit = [&q](std::unique_ptr<MDI_Form>& main) {
    q.flush();
    QAction* saveNow = EnabledMenuAction(q.windowOf(*main), 1634);
    ASSERT_NE(saveNow, nullptr);
    saveNow->trigger();
    GLOBAL::DataSaved = true;
    main->Dispatch(1025);
    EXPECT_FALSE(main->loaded());
    main.reset();
  };

  std::unique_ptr<MDI_Form> main = start();
  ASSERT_TRUE(main);
  QWidget* frame = q.windowOf(*main);
  const QRect free = frame->screen()->availableGeometry();
  // (Framed once the frame holds the window, its title bar above it.)
  static_cast<void>(QTest::qWaitFor(
      [&] {
        const QRect outer = frame->frameGeometry();
        return outer.contains(frame->geometry()) && outer.top() < frame->geometry().top();
      },
      1000));
  EXPECT_TRUE(free.contains(frame->frameGeometry())) << frame->frameGeometry().x() << "," << frame->frameGeometry().y();
  EXPECT_GE(frame->frameGeometry().width(), free.width() * 8 / 10) << "the main window starts " << frame->width() << " wide";
  EXPECT_GE(frame->frameGeometry().height(), free.height() * 8 / 10) << "the main window starts " << frame->height() << " high";

  // The user moves the window and makes it smaller, then saves the positions.
  const QRect given(QPoint(100, 90), QSize(900, 700));
  frame->windowHandle()->setGeometry(given);
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->width() == given.width() * ui::kTwipsPerPixel + 2 * 60; }, 10000));
  const QPoint givenFrame = frame->frameGeometry().topLeft();
  saveNowAndExit(main);
  EXPECT_EQ(boxes, std::vector<std::string>{"Primary windows position were saved."});

  main = start();
  ASSERT_TRUE(main);
  frame = q.windowOf(*main);
  static_cast<void>(QTest::qWaitFor([&] { return frame->size() == given.size(); }, 2000));
  EXPECT_EQ(frame->size(), given.size());
  EXPECT_NEAR(frame->frameGeometry().x(), givenFrame.x(), 2);
  EXPECT_NEAR(frame->frameGeometry().y(), givenFrame.y(), 2);

  // Maximized when the positions are saved, it starts maximized.
  frame->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->windowState() == ui::WindowState::Maximized; }, 10000));
  saveNowAndExit(main);
  main = start();
  ASSERT_TRUE(main);
  frame = q.windowOf(*main);
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame->isMaximized(); }, 10000));
  EXPECT_EQ(main->windowState(), ui::WindowState::Maximized);
  GLOBAL::DataSaved = true;
  main->Dispatch(1025);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
  EXPECT_EQ(boxes.size(), 2u);
}

}  // namespace
