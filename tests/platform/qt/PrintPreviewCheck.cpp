// Print Preview as a user meets it, through the real windows: the model opened at start, File >
// Print Preview/Special, its Print Preview button, the page looked at whole and at 100 %, Close.
// The preview stands in for the main window, at its place and size; closed, it gives the main
// window back its place, size, state and layout, with nothing of the closed windows on screen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "output/windows/PrinterForm.h"
#include "platform/qt/QtBackend.h"
#include "platform/ui/Values.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/TestOutput.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

// File > Print Preview/Special, then its Print Preview button; the preview window once it is up.
QWidget* OpenPreview(ui::qt::QtBackend& q, QWidget* frame) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "Print Pre&view..." && b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
  });
  poll.start(20);
  q.flush();
  QAction* command = EnabledMenuAction(frame, 1013);
  if (!command) {
    ADD_FAILURE() << "no Print Preview/Special command";
    return nullptr;
  }
  command->trigger();
  poll.stop();
  PrinterForm* preview = PrinterForm::Current();
  if (!preview) {
    ADD_FAILURE() << "no preview came up";
    return nullptr;
  }
  QWidget* window = q.windowOf(*preview);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  return window;
}

void PressButton(ui::qt::QtBackend& q, ui::CommandButton& button) {
  q.flush();
  QTest::mouseClick(static_cast<QAbstractButton*>(q.widgetOf(button)), Qt::LeftButton);
  QApplication::processEvents();
}

// A picture of a window as it is on the screen, to look at.
void Picture(QWidget* w, const std::string& name) {
  const fs::path out = test_support::TestOutputFolder() / "windows";
  fs::create_directories(out);
  w->grab().save(QString::fromStdString((out / (name + ".png")).string()));
}


// The top-level windows on screen besides the main window (menus and tips aside).
std::string OtherWindowsShown(QWidget* frame) {
  std::string shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != frame && w->isVisible() && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip)
      shown += " '" + w->windowTitle().toStdString() + "'";
  return shown;
}

TEST(PrintPreviewUnderQt, PreviewStandsInForTheMainWindowAndGivesItsPlaceBackOnClose) {
  const fs::path model = fs::path(std::getenv("RUREVUV_HOME")) / "pumped.qrl";
  fs::copy_file(fs::path(DIALOG::ExampleModelsFolder()) / "Pumped Loop With Valves.qrl", model, fs::copy_options::overwrite_existing);
  ui::qt::QtBackend q;
  StartForm::RouteMessagesTo(q);
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, model.string());
  ASSERT_TRUE(main);
  ASSERT_GT(GLOBAL::NumPipes, 0);
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  auto* mdi = frame->findChild<QMdiArea*>();
  ASSERT_NE(mdi, nullptr);
  auto workspaceFrame = [&] { return qobject_cast<QMdiSubWindow*>(q.windowOf(*main->WorkspaceWindow())->parentWidget()); };
  ASSERT_NE(workspaceFrame(), nullptr);

  for (const bool maximized : {false, true}) {
    SCOPED_TRACE(maximized ? "maximized" : "normal");
    if (maximized) {
      const QSize normal = frame->size();
      frame->showMaximized();
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return frame->isMaximized() && frame->size() != normal && main->windowState() == ui::WindowState::Maximized; },
          2000));
    }
    // The bars that come up after start-up take their room first.
    q.flush();
    WaitUntilSettled(frame);
    WaitUntilSettled(mdi->viewport());
    const QRect place = frame->geometry();
    const QSize area = mdi->viewport()->size();
    const QRect workspace = workspaceFrame()->geometry();

    QWidget* preview = OpenPreview(q, frame);
    ASSERT_NE(preview, nullptr);
    PrinterForm& form = *PrinterForm::Current();
    static_cast<void>(QTest::qWaitFor([&] { return preview->geometry() == place && preview->isMaximized() == maximized; }, 2000));
    const std::string state = maximized ? "maximized" : "normal";
    EXPECT_FALSE(frame->isVisible()) << "the preview stands in for the main window";
    EXPECT_EQ(preview->isMaximized(), maximized);
    EXPECT_EQ(preview->geometry(), place) << "the preview takes the main window's place and size";
    // "Fit to Screen" shows the whole page without scrolling; at 100 % it is the page's real size.
    auto* scroll = static_cast<QScrollArea*>(q.widgetOf(form.vsPrinter));
    const ui::PrintDocument& doc = form.vsPrinter.document;
    EXPECT_EQ(form.CMB_Zoom.listIndex(), 0);
    // (Laid out again once the window manager's last size is in.)
    static_cast<void>(QTest::qWaitFor(
        [&] { return !scroll->verticalScrollBar()->isVisible() && !scroll->horizontalScrollBar()->isVisible(); }, 2000));
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    Picture(preview, "PrintPreview-" + state);
    EXPECT_GE(doc.pageHeight() * doc.zoom / 100.0 / ui::kTwipsPerPixel, scroll->viewport()->height() * 0.6)
        << "the fitted page uses the height it has";
    PressButton(q, form.BTN_100);
    EXPECT_EQ(doc.zoom, 100);
    static_cast<void>(QTest::qWaitFor([&] { return scroll->widget()->width() >= static_cast<int>(doc.pageWidth() / ui::kTwipsPerPixel); }, 2000));
    Picture(preview, "PrintPreview-" + state + "-100");
    EXPECT_GE(scroll->widget()->width(), static_cast<int>(doc.pageWidth() / ui::kTwipsPerPixel));

    PressButton(q, form.BTN_Close);
    EXPECT_EQ(PrinterForm::Current(), nullptr);
    static_cast<void>(QTest::qWaitFor(
        [&] { return frame->isVisible() && frame->isMaximized() == maximized && frame->geometry() == place; }, 2000));
    WaitUntilSettled(frame);
    ASSERT_TRUE(frame->isVisible());
    Picture(frame, "PrintPreview-" + state + "-closed");
    EXPECT_EQ(frame->isMaximized(), maximized);
    EXPECT_EQ(main->windowState(), maximized ? ui::WindowState::Maximized : ui::WindowState::Normal);
    EXPECT_EQ(frame->geometry(), place) << "the main window is back at its place and size";
    EXPECT_EQ(mdi->viewport()->size(), area);
    EXPECT_EQ(workspaceFrame()->geometry(), workspace) << "the Workspace keeps its place in the main window";
    EXPECT_EQ(OtherWindowsShown(frame), "") << "windows left on screen";
  }

  GLOBAL::DataSaved = true;
  main->Dispatch(1025);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
}

// The bill of materials' Print, pressed in its modal window, brings up the preview in the main
// window's place; closed, the preview gives the main window back, and no other window is left.
TEST(PrintPreviewUnderQt, BillOfMaterialsPrintsThroughThePreview) {
  const fs::path model = fs::path(std::getenv("RUREVUV_HOME")) / "bill.qrl";
  fs::copy_file(fs::path(DIALOG::ExampleModelsFolder()) / "Pumped Loop With Valves.qrl", model, fs::copy_options::overwrite_existing);
  ui::qt::QtBackend q;
  StartForm::RouteMessagesTo(q);
  test_support::WriteSettingsWithoutStartupTip();
  std::unique_ptr<MDI_Form> main = StartForm::Run(q, model.string());
  ASSERT_TRUE(main);
  QWidget* frame = q.windowOf(*main);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  q.flush();
  WaitUntilSettled(frame);
  const QRect place = frame->geometry();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->windowTitle() != "Bill of Materials") return;
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
      if (b->text() == "&Print" && b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
  });
  poll.start(20);
  QAction* command = EnabledMenuAction(frame, 1016);
  ASSERT_NE(command, nullptr) << "no Bill of Materials command";
  command->trigger();
  poll.stop();
  PrinterForm* form = PrinterForm::Current();
  ASSERT_NE(form, nullptr) << "no preview came up";
  QWidget* preview = q.windowOf(*form);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
  static_cast<void>(QTest::qWaitFor([&] { return preview->geometry() == place; }, 2000));
  EXPECT_EQ(form->vsPrinter.document.title, "Bill of Materials");
  EXPECT_FALSE(frame->isVisible()) << "the preview stands in for the main window";
  EXPECT_EQ(OtherWindowsShown(preview), "") << "windows left on screen beside the preview";
  Picture(preview, "PrintPreview-bill");
  PressButton(q, form->BTN_Close);
  EXPECT_EQ(PrinterForm::Current(), nullptr);
  static_cast<void>(QTest::qWaitFor([&] { return frame->isVisible() && frame->geometry() == place; }, 2000));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(OtherWindowsShown(frame), "") << "windows left on screen";

  GLOBAL::DataSaved = true;
  main->Dispatch(1025);
  main.reset();
  COMMON::SetMessageBoxHandler(nullptr);
}

}  // namespace
