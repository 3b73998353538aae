// The desktop as a user works it, in the real windows of the program: submenus whose commands act
// on the entry they were chosen from, edit fields that take the platform's editing keys, a
// confirmation that keeps its dialog above the main window, and a property window that opens the
// second time as it opened the first. The desktop checks run these under a window manager too.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QHeaderView>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrinterForm.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtViews.h"
#include "platform/ui/Drawing.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/TestOutput.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/ToolbarForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

// Named apart from the other checks' helpers, which share a unity build with these.
namespace desktop_use {

namespace fs = std::filesystem;

std::string Picture(const std::string& name) {
  const fs::path out = test_support::TestOutputFolder() / "desktop-use";
  fs::create_directories(out);
  return (out / (name + ".png")).string();
}

// The program started as a user starts it, on a copy of an example model (or on none), its
// message boxes noted and answered with their first button; closed unchanged at the end.
struct Program {
  ui::qt::QtBackend q;
  std::unique_ptr<MDI_Form> main;
  QWidget* frame = nullptr;
  static std::vector<std::string>& Boxes() {
    static std::vector<std::string> boxes;
    return boxes;
  }

  explicit Program(const std::string& example) {
    Boxes().clear();
    test_support::WriteSettingsWithoutStartupTip();
    std::string command;
    if (!example.empty()) {
      const fs::path work = fs::path(std::getenv("RUREVUV_HOME")) / "Desktop Use";
      fs::create_directories(work);
      const fs::path model = work / example;
      fs::copy_file(fs::path(DIALOG::ExampleModelsFolder()) / example, model, fs::copy_options::overwrite_existing);
      command = "\"" + model.string() + "\"";
    }
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      if (text.rfind("An error occurred reading file", 0) != 0) Boxes().push_back(text);
      return 1;
    });
    main = StartForm::Run(q, command);
    if (main) {
      frame = q.windowOf(*main);
      static_cast<void>(QTest::qWaitForWindowExposed(frame));
    }
  }
  ~Program() {
    if (main) {
      GLOBAL::DataSaved = true;
      main->Dispatch(1025);
      main.reset();
    }
    COMMON::SetMessageBoxHandler(nullptr);
  }

  // Runs the model from the Analysis menu and views its output.
  void Run() {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
      IterateForm* progress = SOLVMOD::ProgressForm;
      if (progress && progress->visible() && progress->BTN_ViewOutput.enabled() && progress->BTN_ViewOutput.visible())
        if (QWidget* b = q.widgetOf(progress->BTN_ViewOutput); b && b->isVisible() && b->isEnabled())
          QTest::mouseClick(b, Qt::LeftButton);
    });
    poll.start(20);
    q.flush();
    QAction* run = EnabledMenuAction(frame, 1305);
    ASSERT_NE(run, nullptr);
    run->trigger();
    poll.stop();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  }

  // Opens the property window of a junction (or, with a negative number, of a pipe) as a double
  // click on the Workspace does; `act` runs on each modal window as it comes up (the dialog shown
  // last), until the windows are gone.
  void OpenProperties(int object, const std::function<void(QWidget*)>& act) {
    WorkspaceForm* ws = WorkspaceForm::Instance();
    ASSERT_NE(ws, nullptr);
    std::vector<QPointer<QWidget>> handled;
    // A timer does not fire while its own handler runs: one timer each for a window and the
    // windows it opens in turn.
    std::vector<std::unique_ptr<QTimer>> polls;
    const auto poll = [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      for (const QPointer<QWidget>& w : handled)
        if (w == modal) return;
      if (modal->windowHandle() && !modal->windowHandle()->isExposed()) return;
      handled.emplace_back(modal);
      QPointer<QWidget> window = modal;
      act(modal);
      // A window the step left open (a failed expectation) is closed as by its title bar.
      if (window && window->isVisible()) window->close();
    };
    for (int i = 0; i < 3; ++i) {
      polls.push_back(std::make_unique<QTimer>());
      QObject::connect(polls.back().get(), &QTimer::timeout, polls.back().get(), poll);
      polls.back()->start(20 + 7 * i);
    }
    ws->WorkspaceJctIndex = static_cast<std::int16_t>(object > 0 ? object : 0);
    ws->WorkspacePipeIndex = static_cast<std::int16_t>(object < 0 ? -object : 0);
    q.flush();
    WORKMOD::OpenSpecWindow(-1, -1, 0);
  }
};

void Press(QWidget* window, const char* button) {
  auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
  ASSERT_NE(b, nullptr) << button << " in " << window->objectName().toStdString();
  QTest::mouseClick(b, Qt::LeftButton);
}

// The command of a submenu entry: the action `id` inside the submenu that entry `owner` opens.
QAction* SubmenuCommand(QWidget* frame, int owner, int id) {
  for (QMenu* m : frame->findChildren<QMenu*>())
    if (m->menuAction()->data().toInt() == owner && m->menuAction()->isEnabled())
      for (QAction* a : m->actions())
        if (a->data().toInt() == id && a->isEnabled()) return a;
  return nullptr;
}

TEST(DesktopUseUnderQt, HelpAndAlignSubmenusActOnTheEntryTheirCommandWasChosenFrom) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  p.q.flush();
  // Help > User Guides: each guide offered in English and SI units names its own document (none
  // is shipped, so the program says which file it could not find).
  struct Guide {
    int owner, units;
    std::string document;
  };
  const Guide guides[] = {{1951, 1960, " Users Guide.pdf"},
                          {1952, 1961, " Quick Start SI.pdf"},
                          {1951, 1961, " Users Guide SI.pdf"},
                          {1952, 1960, " Quick Start.pdf"}};
  for (const Guide& g : guides) {
    SCOPED_TRACE(g.document);
    Program::Boxes().clear();
    QAction* command = SubmenuCommand(p.frame, g.owner, g.units);
    ASSERT_NE(command, nullptr);
    command->trigger();
    ASSERT_EQ(Program::Boxes().size(), 1u);
    const std::string& box = Program::Boxes()[0];
    const std::string file = GLOBAL::ProductNameVersion + g.document;
    EXPECT_EQ(box.rfind("Could not find file: ", 0), 0u) << box;
    EXPECT_EQ(fs::path(box).filename().string(), file) << box;
  }
  // Help > Show Examples > SI: no SI examples are shipped, and the program says so.
  Program::Boxes().clear();
  QAction* siExamples = SubmenuCommand(p.frame, 1906, 1961);
  ASSERT_NE(siExamples, nullptr);
  siExamples->trigger();
  EXPECT_EQ(Program::Boxes(), std::vector<std::string>{"Could not find RurevuvExamples(SI).chm file."});
  // Help > Show Examples > English: the example models are offered in the open dialog.
  std::string offered;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
      offered = fs::weakly_canonical(d->directory().absolutePath().toStdString()).string();
      d->reject();
    }
  });
  poll.start(20);
  Program::Boxes().clear();
  QAction* examples = SubmenuCommand(p.frame, 1906, 1960);
  ASSERT_NE(examples, nullptr);
  examples->trigger();
  poll.stop();
  EXPECT_EQ(offered, fs::weakly_canonical(DIALOG::ExampleModelsFolder()).string());
  EXPECT_TRUE(Program::Boxes().empty());
  // Arrange > Align > Junctions (or Pipes) on the whole drawing: the alignment acts on what the
  // entry names.
  p.q.flush();
  QAction* all = EnabledMenuAction(p.frame, 1107);
  ASSERT_NE(all, nullptr);
  all->trigger();
  for (int target : {1651, 1652, 1650}) {
    SCOPED_TRACE(target);
    p.q.flush();
    QAction* lefts = SubmenuCommand(p.frame, target, 1640);
    ASSERT_NE(lefts, nullptr);
    lefts->trigger();
    EXPECT_EQ(p.main->AlignTarget, target);
  }
}

TEST(DesktopUseUnderQt, NameFieldTakesTheEditingKeysBeforeTheWindow) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  ASSERT_GT(GLOBAL::NumJcts, 0);
  const std::string before = GLOBAL::JctList[1]->Name();
  std::vector<std::string> seen;
  p.OpenProperties(1, [&](QWidget* window) {
    auto* name = window->findChild<QComboBox*>(QStringLiteral("CMB_Name"));
    ASSERT_NE(name, nullptr) << window->objectName().toStdString();
    QLineEdit* edit = name->lineEdit();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the whole name, which typing replaces.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "Supply");
    seen.push_back(edit->text().toStdString());
    // Shift+Home selects back to the start; typing replaces it.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, "Feed");
    seen.push_back(edit->text().toStdString());
    // Typing goes where the cursor is: "Feed" becomes "Feeder Tank" from the middle out.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "er Tank");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, "F");
    seen.push_back(edit->text().toStdString());
    Press(window, "BTN_OK");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Supply", "Feed", "Feeder Tank"})) << "the name was \"" << before << "\"";
  EXPECT_EQ(GLOBAL::JctList[1]->Name(), "Feeder Tank");
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

// A menu the user opens as the window updates its tools (as it does when it becomes active again
// after a dialog closed) stays open, showing the new states: the click that opened it counts.
TEST(DesktopUseUnderQt, MenuOpenedWhileTheToolsChangeStaysOpen) {
  Program p("");
  ASSERT_TRUE(p.main);
  p.q.flush();
  auto* bar = p.frame->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* file = nullptr;
  for (QAction* a : bar->actions())
    if (a->menu() && a->text() == QStringLiteral("&File")) file = a;
  ASSERT_NE(file, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 10000));
  QPointer<QWidget> menu = QApplication::activePopupWidget();
  const bool open = p.main->ABR_Main.tool(1002)->enabled;
  p.main->ABR_Main.setEnabled(1002, !open);
  p.q.flush();
  QApplication::processEvents();
  ASSERT_TRUE(menu) << "the open menu was taken away";
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), menu.data());
  QAction* openAction = nullptr;
  for (QAction* a : static_cast<QMenu*>(menu.data())->actions())
    if (a->data().toInt() == 1002) openAction = a;
  ASSERT_NE(openAction, nullptr);
  EXPECT_EQ(openAction->isEnabled(), !open) << "the open menu shows the tool's new state";
  menu->close();
  p.main->ABR_Main.setEnabled(1002, open);
  p.q.flush();
}

// The toolbar styles as the main window shows them: the default shows a tool's picture alone (its
// text where it has no picture), the others the caption below or beside the picture, or the text.
TEST(DesktopUseUnderQt, ToolbarStylesShowPicturesAndCaptionsAsChosen) {
  Program p("");
  ASSERT_TRUE(p.main);
  struct Style {
    std::int16_t style;
    Qt::ToolButtonStyle shown;
  };
  for (const Style& s : {Style{2, Qt::ToolButtonTextBesideIcon}, Style{1, Qt::ToolButtonTextUnderIcon},
                         Style{3, Qt::ToolButtonTextOnly}, Style{0, Qt::ToolButtonIconOnly}}) {
    SCOPED_TRACE(s.style);
    p.main->ToolbarsTextStyle = s.style;
    ToolbarMod::ApplyToolbarTextStyle();
    p.q.flush();
    QApplication::processEvents();
    const QList<QToolBar*> bars = p.frame->findChildren<QToolBar*>();
    ASSERT_FALSE(bars.isEmpty());
    for (QToolBar* bar : bars) EXPECT_EQ(bar->toolButtonStyle(), s.shown) << bar->windowTitle().toStdString();
  }
  // In the default style a tool with a picture is that picture, one without it is its caption.
  for (QToolButton* button : p.frame->findChildren<QToolButton*>()) {
    if (!qobject_cast<QToolBar*>(button->parentWidget()) || !button->isVisible() || button->text().isEmpty()) continue;
    if (button->icon().isNull()) {
      EXPECT_GT(button->sizeHint().width(), button->iconSize().width() + 8) << button->text().toStdString();
    }
  }
}

// File > Open lists the files in columns each wide enough for its texts.
TEST(DesktopUseUnderQt, OpenDialogShowsItsColumnsWhole) {
  Program p("");
  ASSERT_TRUE(p.main);
  std::vector<std::string> clipped;
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || seen) return;
    auto* files = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!files || files->model()->rowCount(files->rootIndex()) < 3) return;
    seen = true;
    poll.stop();
    WaitUntilSettled(d);
    QTest::qWait(100);
    static_cast<void>(d->grab().save(QString::fromStdString(Picture("OpenDialog"))));
    for (int c = 0; c < files->header()->count(); ++c) {
      if (files->header()->isSectionHidden(c)) continue;
      // The column's heading and its widest text (the names with their icons) with a margin.
      int need = files->header()->sectionSizeHint(c);
      for (int r = 0; r < files->model()->rowCount(files->rootIndex()); ++r) {
        const QString text = files->model()->index(r, c, files->rootIndex()).data().toString();
        need = std::max(need, files->fontMetrics().horizontalAdvance(text) + 6 + (c == 0 ? files->iconSize().width() + 4 : 0));
      }
      if (files->header()->sectionSize(c) < need)
        clipped.push_back(files->model()->headerData(c, Qt::Horizontal).toString().toStdString() + " is " +
                          std::to_string(files->header()->sectionSize(c)) + " wide of " + std::to_string(need));
    }
    d->reject();
  });
  poll.start(20);
  p.q.flush();
  QAction* open = EnabledMenuAction(p.frame, 1002);
  ASSERT_NE(open, nullptr);
  open->trigger();
  poll.stop();
  EXPECT_TRUE(seen);
  for (const std::string& c : clipped) ADD_FAILURE() << "the column " << c;
}

// A dialog keeps the size it opened at while the user works in it: System Properties does not grow
// when a fluid is added to the model.
TEST(DesktopUseUnderQt, SystemPropertiesKeepsItsSizeWhenAFluidIsAdded) {
  Program p("");
  ASSERT_TRUE(p.main);
  QSize opened, after;
  std::string fluids;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w->objectName() != QStringLiteral("SystemPropertiesForm") || opened.isValid()) return;
    if (w->windowHandle() && !w->windowHandle()->isExposed()) return;
    poll.stop();
    WaitUntilSettled(w);
    // A new model opens in the water slurry input: the advanced input shows the fluid pages.
    if (auto* advanced = w->findChild<QAbstractButton*>(QStringLiteral("OPT_SlurryType(2)"))) {
      QTest::mouseClick(advanced, Qt::LeftButton);
      p.q.flush();
      WaitUntilSettled(w);
    }
    opened = w->size();
    static_cast<void>(w->grab().save(QString::fromStdString(Picture("SystemProperties-opened"))));
    auto* library = w->findChild<QAbstractButton*>(QStringLiteral("OPT_Database(1)"));
    auto* list = w->findChild<QTreeWidget*>(QStringLiteral("LVW_AvailableFluids"));
    if (!library || !list) {
      ADD_FAILURE() << "no fluid library choice or list";
      Press(w, "BTN_Cancel");
      return;
    }
    QTest::mouseClick(library, Qt::LeftButton);
    if (list->topLevelItemCount() > 0) {
      const QRect first = list->visualItemRect(list->topLevelItem(0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
      Press(w, "BTN_Add");
    }
    p.q.flush();
    QTest::qWait(200);
    WaitUntilSettled(w);
    after = w->size();
    if (auto* model = w->findChild<QTreeWidget*>(QStringLiteral("TVW_ProjectFluids")))
      fluids = std::to_string(model->topLevelItemCount());
    static_cast<void>(w->grab().save(QString::fromStdString(Picture("SystemProperties-added"))));
    Press(w, "BTN_Cancel");
  });
  poll.start(20);
  p.q.flush();
  QAction* command = EnabledMenuAction(p.frame, 1303);
  ASSERT_NE(command, nullptr);
  command->trigger();
  poll.stop();
  ASSERT_TRUE(opened.isValid());
  EXPECT_EQ(fluids, "1") << "no fluid was added";
  EXPECT_EQ(after, opened);
}

// Database > Cost Database, Open Any... on the shipped example: the window grows to show the
// database's pages and no further; the pages take the room down to the legend, leaving no empty
// band, and a page chosen later does not change the window's size.
TEST(DesktopUseUnderQt, CostDatabaseShowsItsPagesWithoutAnEmptyBand) {
  Program p("");
  ASSERT_TRUE(p.main);
  const std::string example = (fs::path(DIALOG::ExampleModelsFolder()).parent_path() / "ExampleCosts.cst").string();
  ASSERT_TRUE(fs::exists(example)) << example;
  QSize opened, paged;
  int band = -1;
  bool asked = false;
  QElapsedTimer waited, seen;
  // The file dialog comes up inside the click on Open Any...: a timer of its own answers it.
  QTimer files, poll;
  QObject::connect(&files, &QTimer::timeout, &files, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
      // The file's whole path typed as its name, as a user may: asked again a moment later
      // while the dialog is still up.
      if (seen.isValid() && seen.elapsed() < 500) return;
      seen.start();
      asked = true;
      waited.start();
      if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(QString::fromStdString(example));
      else d->selectFile(QString::fromStdString(example));
      static_cast<QDialog*>(d)->accept();
    }
  });
  files.start(30);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w->objectName() != QStringLiteral("CostDatabaseForm")) return;
    if (w->windowHandle() && !w->windowHandle()->isExposed()) return;
    auto* tabs = w->findChild<QTabWidget*>();
    if (!asked) {
      Press(w, "BTN_Open(1)");
      return;
    }
    if (opened.isValid()) return;
    if (!tabs || !tabs->isVisible()) {
      // The database did not open: the window is closed as its Close button does.
      if (waited.isValid() && waited.elapsed() > 10000) {
        poll.stop();
        ADD_FAILURE() << "the example database did not open";
        Press(w, "BTN_Close");
      }
      return;
    }
    poll.stop();
    WaitUntilSettled(w);
    QTest::qWait(100);
    opened = w->size();
    static_cast<void>(w->grab().save(QString::fromStdString(Picture("CostDatabase-opened"))));
    if (auto* legend = w->findChild<QWidget*>(QStringLiteral("LBL_DBInternalColor")))
      band = legend->mapTo(w, QPoint(0, 0)).y() - (tabs->mapTo(w, QPoint(0, 0)).y() + tabs->height());
    // Each page, its trees expanded whole.
    for (int i = 1; i < tabs->count(); ++i) {
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
      QApplication::processEvents();
      for (QPushButton* b : tabs->widget(i)->findChildren<QPushButton*>(QStringLiteral("BTN_ExpandTree")))
        if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
      p.q.flush();
      QApplication::processEvents();
    }
    p.q.flush();
    WaitUntilSettled(w);
    paged = w->size();
    Press(w, "BTN_Close");
  });
  poll.start(20);
  // A window left waiting is named and closed, so that the check ends.
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &limit, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "still waiting on " << w->objectName().toStdString() << " (" << w->windowTitle().toStdString() << ")";
      w->close();
    }
  });
  limit.start(20000);
  p.q.flush();
  QAction* command = EnabledMenuAction(p.frame, 1509);
  ASSERT_NE(command, nullptr);
  command->trigger();
  poll.stop();
  files.stop();
  ASSERT_TRUE(opened.isValid()) << "the database's pages never showed";
  EXPECT_GE(band, 0);
  EXPECT_LE(band, 24) << "an empty band of " << band << " pixels under the pages";
  EXPECT_LE(opened.height(), 768);
  EXPECT_EQ(paged, opened);
  // Nothing was changed: closing asks nothing.
  EXPECT_EQ(Program::Boxes().size(), 0u);
}

// The empty primary windows send the user to a command "from the menu or toolbar": with the
// window in front, its command stands on a toolbar the main window shows.
TEST(DesktopUseUnderQt, EmptyWindowsNameToolsTheToolbarsShow) {
  Program p("");
  ASSERT_TRUE(p.main);
  const auto shownTool = [&](int id) {
    for (QToolBar* bar : p.frame->findChildren<QToolBar*>())
      if (bar->isVisible())
        for (QAction* a : bar->actions())
          if (a->data().toInt() == id && a->isVisible()) return true;
    return false;
  };
  // Window > Output, Graph Results and Visual Report, and the command each one's directions name.
  for (const auto& [window, tool] : {std::pair{1803, 1305}, std::pair{1804, 1204}, std::pair{1805, 1202}}) {
    SCOPED_TRACE(window);
    p.q.flush();
    QAction* command = EnabledMenuAction(p.frame, window);
    ASSERT_NE(command, nullptr);
    command->trigger();
    p.q.flush();
    QApplication::processEvents();
    EXPECT_TRUE(shownTool(tool)) << "no toolbar shows tool " << tool;
  }
  static_cast<void>(p.q.grabToFile(*p.main, Picture("VisualReport-toolbar")));
}

// File > New after a run, whose Output window came in front: the new model's Workspace comes in
// front, the window to draw it in.
TEST(DesktopUseUnderQt, NewModelBringsTheWorkspaceInFront) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  p.Run();
  WorkspaceForm* ws = WorkspaceForm::Instance();
  ASSERT_NE(ws, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(p.q.windowOf(*ws)->parentWidget());
  ASSERT_NE(sub, nullptr);
  QMdiArea* area = sub->mdiArea();
  p.q.flush();
  QApplication::processEvents();
  ASSERT_NE(area->activeSubWindow(), sub) << "the run left the Workspace in front";
  GLOBAL::DataSaved = true;
  QAction* command = EnabledMenuAction(p.frame, 1001);
  ASSERT_NE(command, nullptr);
  command->trigger();
  p.q.flush();
  QApplication::processEvents();
  EXPECT_EQ(area->activeSubWindow(), sub);
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), sub);
  static_cast<void>(p.q.grabToFile(*p.main, Picture("NewModel")));
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

// The toolbox's keyboard-shortcut button shows its picture in the picture's own shape: neither
// squeezed flat nor drawn out.
TEST(DesktopUseUnderQt, ToolboxKeyButtonKeepsItsPicturesShape) {
  Program p("");
  ASSERT_TRUE(p.main);
  WorkspaceForm* ws = WorkspaceForm::Instance();
  ASSERT_NE(ws, nullptr);
  p.q.flush();
  QWidget* button = p.q.widgetOf(ws->IMG_Shortcuts);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  const ui::PictureInfo* picture = ui::PictureRegistry::instance().find(ws->IMG_Shortcuts.picture);
  ASSERT_NE(picture, nullptr) << ws->IMG_Shortcuts.picture;
  ASSERT_GT(picture->height, 0);
  ASSERT_GT(button->height(), 0);
  const double drawn = static_cast<double>(button->width()) / button->height();
  const double own = picture->width / picture->height;
  EXPECT_NEAR(drawn / own, 1.0, 0.3) << "the button is " << button->width() << " by " << button->height()
                                      << " pixels, its picture " << picture->width << " by " << picture->height << " twips";
  static_cast<void>(button->grab().save(QString::fromStdString(Picture("ToolboxKey"))));
}

class NumberGridForm : public ui::Form {
 public:
  ui::FlexGrid GRD_Values{*this, "GRD_Values"};
  explicit NumberGridForm(ui::Backend& b) : Form(b, "NumberGridForm", "Values") {
    GRD_Values.setRows(4);
    GRD_Values.setCols(3);
    GRD_Values.setFixedCols(0);
    const char* cells[4][3] = {{"Pipe", "Vol. Flow", "Velocity"},
                               {"Suction", "1,250.0", "5.0127"},
                               {"Return", "12,345,678", "-0.25 "},
                               {"Bypass", "N/A", "1,2x"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) GRD_Values.setTextMatrix(r, c, cells[r][c]);
  }
};

// A table of results shows each number at the right of its cell, whether it is written with
// grouping commas ("1,250.0", as the output tables write flows of a thousand and more) or
// without, and texts at the left.
TEST(DesktopUseUnderQt, TableNumbersStandAtTheRightOfTheirCells) {
  ui::qt::QtBackend q;
  NumberGridForm f(q);
  f.show();
  auto* grid = qobject_cast<QTableView*>(q.widgetOf(f.GRD_Values));
  ASSERT_NE(grid, nullptr);
  const auto right = [&](int r, int c) {
    const auto align = static_cast<Qt::Alignment>(grid->model()->index(r, c).data(Qt::TextAlignmentRole).toInt());
    return (align & Qt::AlignRight) != 0;
  };
  EXPECT_TRUE(right(1, 1));
  EXPECT_TRUE(right(2, 1));
  EXPECT_TRUE(right(1, 2));
  EXPECT_TRUE(right(2, 2));
  EXPECT_FALSE(right(1, 0));
  EXPECT_FALSE(right(3, 1));
  EXPECT_FALSE(right(3, 2));
  f.unload();
}

// File > Print Preview/Special, Print Preview of each example's Workspace as it opens: a drawing
// that fits one page previews as one page.
TEST(DesktopUseUnderQt, WorkspaceThatFitsAPagePreviewsAsOnePage) {
  for (const char* example : {"Gravity Fed Network.qrl", "Heat Exchanger Line.qrl", "Pumped Loop With Valves.qrl"}) {
    SCOPED_TRACE(example);
    Program p(example);
    ASSERT_TRUE(p.main);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Print Pre&view...") && b->isVisible()) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
    });
    poll.start(20);
    p.q.flush();
    QAction* command = EnabledMenuAction(p.frame, 1013);
    ASSERT_NE(command, nullptr);
    command->trigger();
    poll.stop();
    PrinterForm* preview = PrinterForm::Current();
    ASSERT_NE(preview, nullptr);
    QWidget* window = p.q.windowOf(*preview);
    static_cast<void>(QTest::qWaitForWindowExposed(window));
    WaitUntilSettled(window);
    static_cast<void>(window->grab().save(QString::fromStdString(Picture(std::string("Preview-") + example))));
    EXPECT_EQ(preview->vsPrinter.document.pageCount(), 1);
    p.q.flush();
    QTest::mouseClick(static_cast<QAbstractButton*>(p.q.widgetOf(preview->BTN_Close)), Qt::LeftButton);
    QApplication::processEvents();
  }
}

// The database windows whose only command is Close close on Escape, as every dialog does.
TEST(DesktopUseUnderQt, DatabaseWindowsCloseOnEscape) {
  Program p("");
  ASSERT_TRUE(p.main);
  for (const auto& [id, name] : {std::pair<int, const char*>{1504, "FluidEditListForm"}, {1514, "EnergyCostForm"}}) {
    SCOPED_TRACE(name);
    bool shown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&, name = name] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible() || w->objectName() != QString::fromLatin1(name)) return;
      if (w->windowHandle() && !w->windowHandle()->isExposed()) return;
      if (shown) {
        ADD_FAILURE() << "Escape left the window open";
        Press(w, "BTN_Close");
        return;
      }
      shown = true;
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus && w->isAncestorOf(focus) ? focus : w, Qt::Key_Escape);
    });
    poll.start(50);
    p.q.flush();
    QAction* command = EnabledMenuAction(p.frame, id);
    ASSERT_NE(command, nullptr);
    command->trigger();
    poll.stop();
    EXPECT_TRUE(shown);
  }
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

class TabRowsForm : public ui::Form {
 public:
  ui::TabStrip TBS_Tables{*this, "TBS_Tables"};
  explicit TabRowsForm(ui::Backend& b) : Form(b, "TabRowsForm", "Tables") {
    TBS_Tables.multiRow = true;
    TBS_Tables.rows = 2;
    for (const char* caption : {"Pipes", "Junctions", "Pumps", "Heat Exch Transient", "Valves", "Cost Report"})
      TBS_Tables.add(caption, caption);
  }
};

// Tabs in rows show each caption whole: a row's tabs share its width by their captions' widths,
// so a long caption beside short ones is not cut off where the row as a whole fits.
TEST(DesktopUseUnderQt, TabRowsShowEachCaptionWhole) {
  ui::qt::QtBackend q;
  TabRowsForm f(q);
  f.show();
  auto* rows = dynamic_cast<ui::qt::TabRowsView*>(q.widgetOf(f.TBS_Tables));
  ASSERT_NE(rows, nullptr);
  // From the narrowest width for two rows up to a wide one.
  const int narrowest = rows->minimumSizeHint().width();
  for (int width = narrowest; width <= narrowest + 400; width += 7) {
    rows->resize(width, rows->heightForWidth(width));
    EXPECT_TRUE(rows->tabsWhole()) << "at " << width << " pixels";
  }
  f.unload();
}

// The windows of the screen from the bottom up, as the window manager stacks them (empty where no
// window manager tells).
std::vector<WId> Stacking() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return {};
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  if (!xprop.waitForFinished(5000)) return {};
  const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  std::vector<WId> ids;
  const qsizetype hash = out.indexOf(QLatin1Char('#'));
  if (hash < 0) return {};
  for (const QString& part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const WId id = part.trimmed().toULongLong(&ok, 16);
    if (ok) ids.push_back(id);
  }
  return ids;
}

int StackPlace(const std::vector<WId>& stack, QWidget* w) {
  for (std::size_t i = 0; i < stack.size(); ++i)
    if (stack[i] == w->window()->winId()) return static_cast<int>(i);
  return -1;
}

TEST(DesktopUseUnderQt, ConfirmationKeepsItsDialogAboveTheMainWindow) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  p.Run();
  // A junction window on a model with results: OK asks whether to clear them. While the question
  // is up, the junction window stays in front of the main window and the question in front of it.
  QPointer<QWidget> dialog;
  bool asked = false;
  p.OpenProperties(1, [&](QWidget* window) {
    if (window->objectName() != QStringLiteral("GeneralOptionsForm")) {
      if (dialog) {
        ADD_FAILURE() << "a second window " << window->objectName().toStdString();
        Press(window, "BTN_Cancel");
        return;
      }
      dialog = window;
      Press(window, "BTN_OK");
      // Declined: the junction window is still there to cancel.
      if (dialog && dialog->isVisible()) Press(dialog, "BTN_Cancel");
      return;
    }
    asked = true;
    ASSERT_TRUE(dialog);
    WaitUntilSettled(window);
    QTest::qWait(200);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), dialog->windowHandle())
        << "the question is owned by another window than the one it asks for";
    EXPECT_TRUE(dialog->isVisible());
    static_cast<void>(p.q.grabToFile(*p.main, Picture("Confirmation-MainWindow")));
    if (const std::vector<WId> stack = Stacking(); !stack.empty()) {
      const int mainAt = StackPlace(stack, p.frame), dialogAt = StackPlace(stack, dialog), boxAt = StackPlace(stack, window);
      EXPECT_GT(dialogAt, mainAt) << "the junction window dropped behind the main window";
      EXPECT_GT(boxAt, dialogAt) << "the question is behind its junction window";
    }
    Press(window, "BTN_Cancel");
  });
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

// A window titled "Calculator" that the program did not start, as one the user opened, is found
// among the window manager's windows by its title and brought to the front; a title no window has
// raises nothing.
TEST(DesktopUseUnderQt, WindowOfAnotherProgramIsRaisedByItsTitle) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "no window manager lists windows here";
  ui::qt::QtBackend q;
  QWidget calculator, front;
  calculator.setWindowTitle(QStringLiteral("Calculator"));
  front.setWindowTitle(QStringLiteral("In Front"));
  for (QWidget* w : {&calculator, &front}) {
    w->resize(240, 120);
    w->show();
  }
  front.activateWindow();
  const auto waitFor = [](const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) QTest::qWait(30);
    return done();
  };
  ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &front; }));
  EXPECT_FALSE(q.raiseWindowTitled("No Such Window"));
  EXPECT_TRUE(q.raiseWindowTitled("Calculator"));
  EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &calculator; }))
      << "the window titled Calculator did not come to the front";
}

// Where each shown control of a window lies in it, by name, with the choices of a list (a list
// offering other choices may take another width).
struct Placed {
  QRect where;
  QStringList choices;
};

std::map<std::string, Placed> Placement(QWidget* window) {
  std::map<std::string, Placed> placed;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || !name.contains(QLatin1Char('_')) || !w->isVisibleTo(window)) continue;
    Placed& p = placed[name.toStdString()];
    p.where = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (auto* box = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) p.choices << box->itemText(i);
  }
  placed["(window)"] = {QRect(QPoint(0, 0), window->size()), {}};
  return placed;
}

// The window a main-window command opens, handled by `act` once it is up (then closed as by its
// title bar when the step left it open).
void OpenByCommand(Program& p, int id, const std::function<void(QWidget*)>& act) {
  bool handled = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (handled || !modal || !modal->isVisible()) return;
    if (modal->windowHandle() && !modal->windowHandle()->isExposed()) return;
    handled = true;
    QPointer<QWidget> window = modal;
    act(modal);
    if (window && window->isVisible()) window->close();
  });
  poll.start(20);
  p.q.flush();
  QAction* command = EnabledMenuAction(p.frame, id);
  ASSERT_NE(command, nullptr) << id;
  command->trigger();
  poll.stop();
  EXPECT_TRUE(handled) << id;
}

// Chooses an entry of a drop-down list as a click on it in the open list does.
void Choose(QWidget* window, const char* list, const QString& entry) {
  auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list));
  ASSERT_NE(box, nullptr) << list;
  const int i = box->findText(entry);
  ASSERT_GE(i, 0) << entry.toStdString() << " in " << list;
  box->setCurrentIndex(i);
  emit box->activated(i);
  QApplication::processEvents();
}

// The pipe window of a pipe whose material is not chosen yet, given steel of 2 inch and OK'd, then
// opened again (twice): it shows its controls where it showed them when OK was pressed, though
// its lists were filled before it opened this time and after it opened the first time.
TEST(DesktopUseUnderQt, PipeWindowOpensTheSecondTimeAsTheFirst) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  ASSERT_GT(GLOBAL::NumPipes, 0);
  std::vector<std::map<std::string, Placed>> openings;
  for (int n = 1; n <= 3; ++n) {
    p.OpenProperties(-1, [&](QWidget* window) {
      WaitUntilSettled(window);
      QTest::qWait(100);
      static_cast<void>(window->grab().save(QString::fromStdString(Picture("PipeForm-" + std::to_string(n)))));
      if (n == 1) {
        Choose(window, "CMB_Material", QStringLiteral("Steel"));
        Choose(window, "CMB_Size", QStringLiteral("2 inch"));
        static_cast<void>(window->grab().save(QString::fromStdString(Picture("PipeForm-1-steel"))));
      }
      openings.push_back(Placement(window));
      Press(window, n == 1 ? "BTN_OK" : "BTN_Cancel");
    });
  }
  ASSERT_EQ(openings.size(), 3u);
  EXPECT_EQ(GLOBAL::PipeList[1]->Material, "Steel");
  for (std::size_t n = 1; n < openings.size(); ++n)
    for (const auto& [name, first] : openings[0]) {
      const auto it = openings[n].find(name);
      if (it == openings[n].end() || it->second.choices != first.choices) continue;
      EXPECT_EQ(it->second.where, first.where) << name << " at opening " << n + 1;
    }
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

// The menu keys and the Delete key act while the Workspace is the active window, as they do over
// the other windows: Ctrl+O brings the Open dialog, Delete takes the selected pipe away and
// Ctrl+S writes the model without it.
TEST(DesktopUseUnderQt, MenuKeysActWhileTheWorkspaceIsActive) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  WorkspaceForm* ws = WorkspaceForm::Instance();
  ASSERT_NE(ws, nullptr);
  p.main->Dispatch(1801);
  p.q.flush();
  QWidget* picture = p.q.widgetOf(ws->PIC_Workspace);
  ASSERT_NE(picture, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(p.q.windowOf(*ws)->parentWidget());
  ASSERT_NE(sub, nullptr);
  picture->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(sub->mdiArea()->activeSubWindow(), sub);
  // The keys go where the keyboard's focus is.
  const auto keyTarget = [&] {
    QWidget* focus = QApplication::focusWidget();
    return focus && sub->isAncestorOf(focus) ? focus : picture;
  };

  bool opened = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    opened = true;
    d->reject();
  });
  poll.start(20);
  QTest::keyClick(keyTarget(), Qt::Key_O, Qt::ControlModifier);
  static_cast<void>(QTest::qWaitFor([&] { return opened; }, 5000));
  poll.stop();
  EXPECT_TRUE(opened) << "Ctrl+O brought no Open dialog";

  const std::string model = GLOBAL::ModelFilePath;
  const auto fileText = [&] {
    std::ifstream in(model, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::string before = fileText();
  const std::int16_t pipes = GLOBAL::NumPipes;
  ASSERT_GT(pipes, 1);
  // A click on the line of pipe 1, away from icons and labels, selects it.
  const CPipe& pipe = *GLOBAL::PipeList[1];
  bool clicked = false;
  for (int step = 3; step <= 7 && !clicked; ++step) {
    const float x = pipe.Xwksp(1) + (pipe.Xwksp(2) - pipe.Xwksp(1)) * static_cast<float>(step) / 10.0f;
    const float y = pipe.Ywksp(1) + (pipe.Ywksp(2) - pipe.Ywksp(1)) * static_cast<float>(step) / 10.0f;
    std::int16_t hits = 0, tag = 0;
    if (ws->FindPipeAtPoint(x, y, hits) != 1 || ws->FindJunctionIconAtPoint(x, y) != 0 || ws->FindLabelAtPoint(x, y, tag))
      continue;
    const ui::Point at = ws->PIC_Workspace.canvas.toTwips(x, y);
    const QPoint pixel(static_cast<int>(at.x / ui::kTwipsPerPixel), static_cast<int>(at.y / ui::kTwipsPerPixel));
    if (!picture->rect().contains(pixel)) continue;
    QTest::mouseClick(picture, Qt::LeftButton, {}, pixel);
    p.q.flush();
    clicked = true;
  }
  ASSERT_TRUE(clicked) << "no free point of pipe 1 in sight";
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  QTest::keyClick(keyTarget(), Qt::Key_Delete);
  p.q.flush();
  EXPECT_EQ(GLOBAL::NumPipes, pipes - 1) << "the Delete key left the selected pipe";
  QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
  p.q.flush();
  EXPECT_TRUE(GLOBAL::DataSaved) << "Ctrl+S saved nothing";
  EXPECT_TRUE(fileText() != before) << "Ctrl+S left the file as it was";
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

// System Properties and Optimization Control opened three times from the Analysis menu and
// closed with Cancel: each opening shows the window at the size and with the controls where the
// first showed them, every text whole the first time as after.
TEST(DesktopUseUnderQt, AnalysisWindowsOpenEveryTimeAsTheFirst) {
  Program p("Pumped Loop With Valves.qrl");
  ASSERT_TRUE(p.main);
  for (const int id : {1303, 1304}) {
    SCOPED_TRACE(id);
    std::vector<std::map<std::string, Placed>> openings;
    for (int n = 1; n <= 3; ++n) {
      OpenByCommand(p, id, [&](QWidget* window) {
        WaitUntilSettled(window);
        QTest::qWait(100);
        static_cast<void>(
            window->grab().save(QString::fromStdString(Picture("Analysis-" + std::to_string(id) + "-" + std::to_string(n)))));
        openings.push_back(Placement(window));
        Press(window, "BTN_Cancel");
      });
    }
    ASSERT_EQ(openings.size(), 3u);
    for (std::size_t n = 1; n < openings.size(); ++n)
      for (const auto& [name, first] : openings[0]) {
        const auto it = openings[n].find(name);
        if (it == openings[n].end()) continue;
        EXPECT_EQ(it->second.where, first.where) << name << " at opening " << n + 1;
      }
  }
  // System Properties: a library fluid chosen in it uncovers the fluid lists, the window keeping
  // its size; the fluid added and OK pressed, the window opens again at that size.
  QSize firstSize;
  OpenByCommand(p, 1303, [&](QWidget* window) {
    WaitUntilSettled(window);
    firstSize = window->size();
    auto* library = window->findChild<QAbstractButton*>(QStringLiteral("OPT_Database(1)"));
    ASSERT_NE(library, nullptr);
    QTest::mouseClick(library, Qt::LeftButton);
    QApplication::processEvents();
    p.q.flush();
    WaitUntilSettled(window);
    EXPECT_EQ(window->size(), firstSize);
    Press(window, "BTN_Add");
    QApplication::processEvents();
    Press(window, "BTN_OK");
  });
  OpenByCommand(p, 1303, [&](QWidget* window) {
    WaitUntilSettled(window);
    QTest::qWait(100);
    static_cast<void>(window->grab().save(QString::fromStdString(Picture("Analysis-1303-library"))));
    EXPECT_EQ(window->size(), firstSize);
    Press(window, "BTN_Cancel");
  });
  // Optimization Control at its first opening, a discrete optimization chosen in it: the search
  // method it fills in reads whole.
  OpenByCommand(p, 1304, [&](QWidget* window) {
    WaitUntilSettled(window);
    auto* discrete = window->findChild<QAbstractButton*>(QStringLiteral("OPT_Optimize(3)"));
    ASSERT_NE(discrete, nullptr);
    QTest::mouseClick(discrete, Qt::LeftButton);
    QApplication::processEvents();
    p.q.flush();
    WaitUntilSettled(window);
    auto* method = window->findChild<QComboBox*>(QStringLiteral("CMB_OptimizationMethod"));
    ASSERT_NE(method, nullptr);
    ASSERT_FALSE(method->currentText().isEmpty());
    const int room = method->width() - method->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, method) - 8;
    EXPECT_GE(room, method->fontMetrics().horizontalAdvance(method->currentText())) << method->currentText().toStdString();
    Press(window, "BTN_Cancel");
  });
  EXPECT_TRUE(Program::Boxes().empty()) << Program::Boxes().front();
}

}  // namespace desktop_use
