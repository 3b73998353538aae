// The Workspace in the Qt window: a junction tool dragged from the toolbox and released over the
// picture drops a junction where the pointer is, and presses on the picture draw a pipe, the same
// road as the headless harness takes through the input router.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "platform/qt/QtBackend.h"
#include "tests/app/ExampleModelBuilder.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/SizeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

TEST(WorkspaceQt, ToolDraggedOntoThePictureDropsAJunctionAndThePipeToolDrawsAPipe) {
  example_models::PrepareTemplates();
  COMPDATA::LoadToolboxPrefDefaults();
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  WORKMOD::ClearModel();
  ui::qt::QtBackend q;
  WorkspaceForm w(q);
  w.move(0, 0, 9000, 7000);
  w.load();
  w.show();
  q.flush();
  QWidget* tool = q.widgetOf(w.IMG_Toolbox[2]);
  QWidget* picture = q.widgetOf(w.PIC_Workspace);
  ASSERT_TRUE(tool && picture);
  // The user drags over the window as it is on the screen: the window system knows where it is.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picture->window()));
  // Released over the picture, 200 x 100 pixels into it: the pressed tool gets the release.
  const QPoint target = picture->mapToGlobal(QPoint(200, 100));
  QTest::mousePress(tool, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(tool, Qt::LeftButton, {}, tool->mapFromGlobal(target));
  q.flush();
  ASSERT_EQ(GLOBAL::NumJcts, 1);
  const CJctCommon& jct = *GLOBAL::JctList[1];
  EXPECT_EQ(jct.JctType, 2);
  // Its icon is centred where the pointer was, in workspace coordinates.
  const ui::Point centre = w.PIC_Workspace.canvas.fromTwips(200 * 15.0, 100 * 15.0);
  EXPECT_NEAR(jct.ImageCenterX(), centre.x, 1.0);
  EXPECT_NEAR(jct.ImageCenterY(), centre.y, 1.0);
  // The pipe tool, then a drag on the picture.
  QTest::mouseClick(q.widgetOf(w.IMG_Toolbox_PipeTool[0]), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(w.WorkspaceMode, 1);
  QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 300));
  QMouseEvent move(QEvent::MouseMove, QPointF(500, 300), picture->mapToGlobal(QPointF(500, 300)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &move);
  QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(500, 300));
  q.flush();
  EXPECT_EQ(GLOBAL::NumPipes, 1);
  // A right press on the pipe shows its pop-up in a window of its own until the button is
  // released.
  QTest::mousePress(picture, Qt::RightButton, {}, QPoint(400, 300));
  q.flush();
  PopupDisplayForm* popup = w.PopupWindow();
  ASSERT_NE(popup, nullptr);
  QWidget* text = q.widgetOf(popup->PIC_Text);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->window()->isVisible());
  EXPECT_NE(text->window(), picture->window());
  QTest::mouseRelease(picture, Qt::RightButton, {}, QPoint(400, 300));
  q.flush();
  EXPECT_FALSE(text->window()->isVisible());
  w.unload();
  WORKMOD::ClearModel();
}

// The Workspace Size window shows its page chart in the screen's shape above the buttons, so a
// page count can be chosen in it.
TEST(WorkspaceQt, WorkspaceSizeChartHasTheScreensShape) {
  WORKMOD::ClearModel();
  ui::qt::QtBackend q;
  WorkspaceForm w(q);
  w.load();
  SizeForm size(q, w);
  size.load();
  size.show();
  q.flush();
  QWidget* chart = q.widgetOf(size.PIC_Size);
  QWidget* ok = q.widgetOf(size.BTN_OK);
  ASSERT_TRUE(chart && ok);
  const double shape = static_cast<double>(q.services().screenHeight()) / q.services().screenWidth();
  EXPECT_NEAR(chart->height(), chart->width() * shape, 2.0) << chart->width() << " x " << chart->height();
  EXPECT_LE(chart->geometry().bottom(), ok->geometry().top());
  size.unload();
  w.unload();
}

}  // namespace
