// The first run of a new user, played through the real windows: the program starts without a
// model, each example model is opened from the File menu, run from the Analysis menu, and its
// output viewed from the progress window. The Output window must then be in plain sight, filling
// the main window's client area, its tables scrolled to their first column, the junction table
// naming the model's junctions, and the status bar counting the model's pipes and junctions.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "output/graphs/GraphForm.h"
#include "output/windows/OutputForm.h"
#include "platform/qt/QtBackend.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/TestOutput.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

QString CellText(QTableView* t, int row, int col) { return t->model()->index(row, col).data().toString(); }

std::string Picture(const std::string& name) {
  const fs::path out = test_support::TestOutputFolder() / "windows";
  fs::create_directories(out);
  return (out / (name + ".png")).string();
}

// The first column a table shows at its left edge.
int FirstVisibleColumn(QTableView* t) { return t->columnAt(0); }

// Answers what comes up while a command runs, as the user would: the open dialog picks the model
// (noting the folder it started in), the progress window's View Output is pressed once the run
// ends, and the question to save the previous model is answered No. Any other box is a fault.
struct User {
  ui::qt::QtBackend& q;
  std::string fileToOpen;
  std::vector<std::string> dialogFolders;
  std::vector<std::string> boxes;
  std::vector<std::string> unexpected;
  QTimer poll;
  QPointer<QFileDialog> answered;  // cleared when the dialog goes
  std::string answeredFile;
  int pollsSinceAnswer = 0;

  explicit User(ui::qt::QtBackend& backend) : q(backend) {
    QObject::connect(&poll, &QTimer::timeout, &poll, [this] { act(); });
    poll.start(20);
  }

  void act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
      if (dialog == answered) {
        // Its Open is on its way. The dialog lists its folder on a thread of its own: an Open
        // pressed before the listing caught up with the chosen file is pressed again.
        if (++pollsSinceAnswer < 10) return;
      } else {
        dialogFolders.push_back(fs::weakly_canonical(dialog->directory().absolutePath().toStdString()).string());
        if (fileToOpen.empty()) {
          dialog->reject();
          return;
        }
        answeredFile = fileToOpen;
        fileToOpen.clear();
        answered = dialog;
      }
      pollsSinceAnswer = 0;
      dialog->selectFile(QString::fromStdString(answeredFile));
      // The dialog's own Open, queued: a box it raises is then answered by this poll, which does
      // not fire again while one of its calls is still running.
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible() && answered &&
                                                       box->parentWidget() == answered.data()) {
      box->reject();  // the dialog's own complaint while its listing lags: Open is pressed again
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      const std::string text = box->text().toStdString();
      boxes.push_back(text);
      if (text.rfind("Save changes to '", 0) == 0) {
        box->button(QMessageBox::No)->click();
      } else {
        unexpected.push_back(text);
        box->escapeButton() ? box->escapeButton()->click() : box->reject();
      }
      return;
    }
    IterateForm* progress = SOLVMOD::ProgressForm;
    if (progress && progress->visible() && progress->BTN_ViewOutput.enabled() && progress->BTN_ViewOutput.visible()) {
      QWidget* button = q.widgetOf(progress->BTN_ViewOutput);
      if (button && button->isVisible() && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
    }
  }
};

// Closes the main window as a user would after looking only (nothing to save) and stops routing
// message boxes to it.
void CloseUnchanged(std::unique_ptr<MDI_Form>& main) {
  GLOBAL::DataSaved = true;
  main->Dispatch(1025);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
}

TEST(FirstRunUnderQt, EachExampleOpensFromTheMenuRunsAndShowsItsOutputInPlainSight) {
  const fs::path examples = DIALOG::ExampleModelsFolder();
  std::vector<fs::path> models;
  for (const auto& entry : fs::directory_iterator(examples))
    if (entry.path().extension() == ".qrl") models.push_back(entry.path());
  std::sort(models.begin(), models.end());
  ASSERT_EQ(models.size(), 3u) << examples;
  // A run keeps its output files beside its model: the user works on copies of the examples.
  const fs::path work = fs::path(std::getenv("RUREVUV_HOME")) / "My Models";
  fs::create_directories(work);

  ui::qt::QtBackend q;
  StartForm::RouteMessagesTo(q);
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, "");
  ASSERT_TRUE(main);
  for (std::string& recent : GLOBAL::RecentFiles) recent.clear();
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  auto* mdi = frame->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  // The main window's frame lies on the screen: nothing of it above or left of the free area.
  const QRect free = frame->screen()->availableGeometry();
  EXPECT_GE(frame->geometry().top(), free.top() + 20);
  EXPECT_GE(frame->geometry().left(), free.left());

  User user(q);
  for (std::size_t n = 0; n < models.size(); ++n) {
    const fs::path model = work / models[n].filename();
    SCOPED_TRACE(model.filename().string());
    fs::copy_file(models[n], model, fs::copy_options::overwrite_existing);

    // File > Open starts in the examples folder, then in the folder of the model opened last.
    user.fileToOpen = model.string();
    q.flush();
    QAction* open = EnabledMenuAction(frame, 1002);
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_EQ(user.dialogFolders.size(), n + 1);
    EXPECT_EQ(user.dialogFolders.back(), fs::weakly_canonical(n == 0 ? examples : work).string());
    ASSERT_EQ(GLOBAL::ModelFileName, model.filename().string());
    ASSERT_GT(GLOBAL::NumPipes, 0);
    ASSERT_GT(GLOBAL::NumJcts, 0);

    // The Model Data window as the user first sees it inside the main window.
    q.flush();
    QAction* modelData = EnabledMenuAction(frame, 1802);
    ASSERT_NE(modelData, nullptr);
    modelData->trigger();
    for (const std::string& fault : CheckShownWindow(q, *main, Picture("MDI_Form-ModelData-" + model.stem().string())))
      ADD_FAILURE() << fault;

    q.flush();
    QAction* run = EnabledMenuAction(frame, 1305);
    ASSERT_NE(run, nullptr);
    run->trigger();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    q.flush();
    QApplication::processEvents();

    // The Output window: shown, in the normal state, filling the main window's client area.
    OutputForm* output = main->OutputWindow();
    ASSERT_NE(output, nullptr);
    QWidget* content = q.windowOf(*output);
    ASSERT_NE(content, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(content->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMinimized());
    // On top of the main window's children: nothing covers it.
    EXPECT_EQ(mdi->subWindowList(QMdiArea::StackingOrder).back(), sub);
    const QSize area = mdi->viewport()->size();
    EXPECT_GE(sub->width(), area.width() - 2) << "the area is " << area.width() << " wide";
    EXPECT_GE(sub->height(), area.height() - 2) << "the area is " << area.height() << " high";
    EXPECT_LE(sub->geometry().right(), area.width());
    EXPECT_LE(sub->geometry().bottom(), area.height());

    // The pipe and junction tables open at their first column.
    auto* pipes = qobject_cast<QTableView*>(q.widgetOf(output->GRD_PipeOutput));
    auto* jcts = qobject_cast<QTableView*>(q.widgetOf(output->GRD_JunctionOutput[0]));
    ASSERT_NE(pipes, nullptr);
    ASSERT_NE(jcts, nullptr);
    EXPECT_TRUE(pipes->isVisible());
    EXPECT_TRUE(jcts->isVisible());
    EXPECT_EQ(FirstVisibleColumn(pipes), 0);
    EXPECT_EQ(FirstVisibleColumn(jcts), 0);
    EXPECT_GT(jcts->height(), 3 * jcts->verticalHeader()->defaultSectionSize()) << "the junction table is too low to read";

    // The junction table's Name column holds the names the model file gives its junctions.
    std::set<std::string> names;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) names.insert(GLOBAL::JctList[static_cast<std::size_t>(j)]->Name());
    int nameCol = -1;
    for (int c = 0; c < jcts->model()->columnCount(); ++c)
      if (CellText(jcts, 0, c).split(QLatin1Char('\n')).front().trimmed() == QStringLiteral("Name")) nameCol = c;
    ASSERT_GE(nameCol, 0) << "no Name column in the junction table";
    ASSERT_EQ(jcts->model()->rowCount(), GLOBAL::NumJcts + 1);
    for (int r = 1; r < jcts->model()->rowCount(); ++r) {
      const std::string name = CellText(jcts, r, nameCol).trimmed().toStdString();
      EXPECT_FALSE(name.empty()) << "row " << r;
      EXPECT_TRUE(names.count(name)) << "row " << r << " names \"" << name << "\"";
    }

    // The status bar counts the opened model's pipes and junctions, each count beside its picture.
    auto* status = frame->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    auto* pipeCount = status->findChild<QLabel*>(QStringLiteral("panel11"));
    auto* jctCount = status->findChild<QLabel*>(QStringLiteral("panel12"));
    ASSERT_NE(pipeCount, nullptr);
    ASSERT_NE(jctCount, nullptr);
    EXPECT_EQ(pipeCount->text().trimmed(), QString::number(GLOBAL::NumPipes)) << pipeCount->text().toStdString();
    EXPECT_EQ(jctCount->text().trimmed(), QString::number(GLOBAL::NumJcts)) << jctCount->text().toStdString();

    // The Output window's band is the one shown beside the standard tools, and every band shown
    // holds a tool the user sees (no empty row under the toolbar).
    for (const ui::Band& band : main->ABR_Main.bands()) {
      if (band.type != ui::BandType::Normal) continue;
      const bool output = band.name == "Output";
      EXPECT_EQ(band.visible, output || band.name == "Common") << "the band " << band.name;
      if (!band.visible) continue;
      EXPECT_TRUE(std::any_of(band.tools.begin(), band.tools.end(), [&](int id) {
        const ui::Tool* t = id == 0 ? nullptr : main->ABR_Main.tool(id);
        return t && t->visible;
      })) << "the band " << band.name << " shows no tool";
    }

    // The main window with the Output window as the user first sees it after the run.
    for (const std::string& fault : CheckShownWindow(q, *main, Picture("MDI_Form-Output-" + model.stem().string())))
      ADD_FAILURE() << fault;
  }
  // The size the user gives the Output window is the one it keeps: Window > Output brings it back
  // at that size, not filling the main window again.
  {
    OutputForm* output = main->OutputWindow();
    auto* sub = qobject_cast<QMdiSubWindow*>(q.windowOf(*output)->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect given(20, 10, mdi->viewport()->width() / 2, mdi->viewport()->height() / 2);
    sub->setGeometry(given);
    QApplication::processEvents();
    EXPECT_EQ(output->width(), given.width() * ui::kTwipsPerPixel);
    EXPECT_EQ(output->left(), given.left() * ui::kTwipsPerPixel);
    q.flush();
    QAction* window = EnabledMenuAction(frame, 1803);
    ASSERT_NE(window, nullptr);
    window->trigger();
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), given);
  }
  for (const std::string& text : user.unexpected) ADD_FAILURE() << "unexpected message: " << text;
  user.poll.stop();
  CloseUnchanged(main);
}

// The child windows that lay themselves out by code, opened by their commands inside the main
// window: each window's controls lie within it, whatever the ratio of the screen's font to the
// design font, so nothing is cut off at the right or the bottom.
TEST(FirstRunUnderQt, ChildWindowsLaidOutByCodeKeepTheirControlsInside) {
  ui::qt::QtBackend q;
  StartForm::RouteMessagesTo(q);
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, "");
  ASSERT_TRUE(main);
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  // Window > Graph Results, Window > Output.
  for (int id : {1804, 1803}) {
    SCOPED_TRACE(id);
    q.flush();
    QAction* action = EnabledMenuAction(frame, id);
    ASSERT_NE(action, nullptr);
    action->trigger();
    QApplication::processEvents();
    ui::Form* form = id == 1804 ? static_cast<ui::Form*>(main->GraphWindow()) : main->OutputWindow();
    ASSERT_NE(form, nullptr);
    QWidget* win = q.windowOf(*form);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->isVisible());
    // The window's areas (its content under its bars) and the controls on each.
    for (QWidget* area : win->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      for (QWidget* w : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        const QRect g = w->geometry();
        EXPECT_LE(g.right(), area->width()) << w->objectName().toStdString() << " ends at " << g.right() << " in "
                                            << area->width() << " (design scale " << q.designScale(*form).x << ")";
        EXPECT_LE(g.bottom(), area->height()) << w->objectName().toStdString() << " ends at " << g.bottom() << " in "
                                              << area->height();
      }
  }
  CloseUnchanged(main);
}

// The windows a new user opens from the menus on a 1280 x 1024 screen, with an example model
// open: each lies wholly on the screen's free area with its buttons inside it, centred over the
// main window, and keeps its layout when maximized and restored; the Workspace fills the main
// window's client area, also maximized; and the main window keeps its layout when maximized and
// restored.
TEST(FirstRunUnderQt, WindowsOpenedByTheirCommandsLieOnTheScreenAndTheMainWindowKeepsItsLayout) {
  const fs::path work = fs::path(std::getenv("RUREVUV_HOME")) / "Opened By Commands";
  fs::create_directories(work);
  const fs::path model = work / "Gravity Fed Network.qrl";
  fs::copy_file(fs::path(DIALOG::ExampleModelsFolder()) / model.filename(), model, fs::copy_options::overwrite_existing);
  ui::qt::QtBackend q;
  StartForm::RouteMessagesTo(q);
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, "\"" + model.string() + "\"");
  ASSERT_TRUE(main);
  ASSERT_EQ(GLOBAL::ModelFileName, model.filename().string());
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  auto* mdi = frame->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  const QRect free = frame->screen()->availableGeometry();
  ASSERT_GE(free.width(), 1200) << "the tests' screen is 1280 x 1024";

  // The Workspace fills the client area at start.
  auto workspaceFrame = [&] {
    return qobject_cast<QMdiSubWindow*>(q.windowOf(*main->WorkspaceWindow())->parentWidget());
  };
  ASSERT_NE(workspaceFrame(), nullptr);
  EXPECT_GE(workspaceFrame()->width(), mdi->viewport()->width() - 2);
  EXPECT_GE(workspaceFrame()->height(), mdi->viewport()->height() - 2);

  struct Seen {
    int command;
    QString title;
    QRect frame;
    std::vector<std::string> faults;
  };
  std::vector<Seen> seen;
  std::vector<std::string> boxes;
  int command = 0;
  QTimer poll;
  // The buttons of a window that are not wholly inside it.
  auto buttonsCut = [](QWidget* win, const std::string& when, std::vector<std::string>& faults) {
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>())
      if (b->isVisibleTo(win) && !b->text().isEmpty() && !win->rect().contains(QRect(b->mapTo(win, QPoint(0, 0)), b->size())))
        faults.push_back("the button " + b->text().toStdString() + " is cut off " + when);
  };
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      boxes.push_back(box->text().toStdString());
      box->escapeButton() ? box->escapeButton()->click() : box->reject();
      return;
    }
    if (!modal || !modal->isVisible() || qobject_cast<QFileDialog*>(modal)) return;
    if (!seen.empty() && seen.back().command == command) return;
    // Checked as the user first sees it, once the window manager has put it on the screen.
    if (modal->windowHandle() && !modal->windowHandle()->isExposed()) return;
    QApplication::processEvents();
    Seen s{command, modal->windowTitle(), modal->frameGeometry(), {}};
    buttonsCut(modal, "as it opens", s.faults);
    const std::string picture = "Command" + std::to_string(command) + "-";
    modal->grab().save(QString::fromStdString(Picture(picture + "opened")));
    // Maximized and restored, it keeps its layout: its buttons inside, its size as before. First
    // a maximize taken back at once, as the window manager still frames the window.
    const QSize opened = modal->size();
    modal->showMaximized();
    modal->showNormal();
    // (A window manager takes a moment for each.)
    modal->showMaximized();
    static_cast<void>(QTest::qWaitFor([&] { return modal->isMaximized() && modal->size() != opened; }, 1000));
    WaitUntilSettled(modal);
    buttonsCut(modal, "maximized", s.faults);
    modal->grab().save(QString::fromStdString(Picture(picture + "maximized")));
    modal->showNormal();
    static_cast<void>(QTest::qWaitFor([&] { return !modal->isMaximized() && modal->size() == opened; }, 1000));
    // It stays so once the window manager's last word on the sizes is in.
    WaitUntilSettled(modal);
    buttonsCut(modal, "restored", s.faults);
    modal->grab().save(QString::fromStdString(Picture(picture + "restored")));
    if (modal->size() != opened)
      s.faults.push_back("restored at " + std::to_string(modal->width()) + "x" + std::to_string(modal->height()) +
                         ", opened at " + std::to_string(opened.width()) + "x" + std::to_string(opened.height()));
    seen.push_back(s);
    modal->close();
  });
  poll.start(20);
  // Solution Control, Output Control, System Properties, Optimization Control, Cost Database, the
  // preferences of the Options menu; Visual Report Control and Model Data Control, from their
  // windows (Window > Visual Report, Window > Model Data).
  const std::pair<int, int> commands[] = {{0, 1301},    {0, 1302},    {0, 1303}, {0, 1304}, {0, 1509},
                                          {0, 1701},    {0, 1702},    {0, 1703}, {0, 1704}, {1805, 1202},
                                          {1802, 1203}};
  for (const auto& [window, id] : commands) {
    SCOPED_TRACE(id);
    if (window != 0) {
      q.flush();
      QAction* show = EnabledMenuAction(frame, window);
      ASSERT_NE(show, nullptr);
      show->trigger();
      QApplication::processEvents();
    }
    command = id;
    q.flush();
    QAction* action = EnabledMenuAction(frame, id);
    ASSERT_NE(action, nullptr);
    action->trigger();
    static_cast<void>(QTest::qWaitFor([&] { return !seen.empty() && seen.back().command == id; }, 10000));
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(seen.back().command, id) << "no window came up";
    const Seen& s = seen.back();
    EXPECT_TRUE(free.contains(s.frame)) << s.title.toStdString() << " lies at " << s.frame.x() << "," << s.frame.y()
                                        << " " << s.frame.width() << "x" << s.frame.height();
    for (const std::string& fault : s.faults) ADD_FAILURE() << s.title.toStdString() << ": " << fault;
    // Centred over the main window, as far as the screen allows.
    const QPoint centre = frame->frameGeometry().center();
    if (s.frame.width() < free.width() - 40 && s.frame.height() < free.height() - 40) {
      EXPECT_LE(std::abs(s.frame.center().x() - centre.x()), 24) << s.title.toStdString();
      EXPECT_LE(std::abs(s.frame.center().y() - centre.y()), 24) << s.title.toStdString();
    }
  }
  poll.stop();
  for (const std::string& box : boxes) ADD_FAILURE() << "unexpected message: " << box;

  // Maximized, the main window fills the free area and its form knows it; the Workspace grows to
  // fill the larger client area, its drawing with it. Restored, the main window comes back to its
  // place and size, the Workspace still filling the client area it had.
  q.flush();
  QAction* showWorkspace = EnabledMenuAction(frame, 1801);
  ASSERT_NE(showWorkspace, nullptr);
  showWorkspace->trigger();
  QApplication::processEvents();
  QWidget* drawing = q.widgetOf(main->WorkspaceWindow()->PIC_Workspace);
  ASSERT_NE(drawing, nullptr);
  const QSize drawingNormal = drawing->size();
  const QRect normal = frame->geometry();
  frame->showMaximized();
  static_cast<void>(QTest::qWaitFor([&] { return frame->isMaximized() && frame->size() != normal.size(); }, 2000));
  WaitUntilSettled(frame);
  WaitUntilSettled(workspaceFrame());
  EXPECT_EQ(main->windowState(), ui::WindowState::Maximized);
  EXPECT_TRUE(free.contains(frame->frameGeometry()));
  EXPECT_GE(frame->width(), normal.width());
  EXPECT_GT(frame->height(), normal.height());
  EXPECT_GE(workspaceFrame()->width(), mdi->viewport()->width() - 2);
  EXPECT_GE(workspaceFrame()->height(), mdi->viewport()->height() - 2);
  EXPECT_GT(drawing->height(), drawingNormal.height()) << "the Workspace's drawing did not grow with it";
  auto* status = frame->findChild<QStatusBar*>();
  ASSERT_NE(status, nullptr);
  EXPECT_LE(status->mapTo(frame, QPoint(0, status->height())).y(), frame->height()) << "the status bar is cut off";
  frame->showNormal();
  static_cast<void>(QTest::qWaitFor([&] { return !frame->isMaximized() && frame->size() == normal.size(); }, 2000));
  WaitUntilSettled(frame);
  WaitUntilSettled(workspaceFrame());
  EXPECT_EQ(main->windowState(), ui::WindowState::Normal);
  EXPECT_EQ(frame->geometry().size(), normal.size());
  EXPECT_TRUE(free.contains(frame->frameGeometry()));
  EXPECT_GE(workspaceFrame()->width(), mdi->viewport()->width() - 2);
  EXPECT_GE(workspaceFrame()->height(), mdi->viewport()->height() - 2);
  EXPECT_EQ(drawing->size(), drawingNormal);

  CloseUnchanged(main);
}

}  // namespace
