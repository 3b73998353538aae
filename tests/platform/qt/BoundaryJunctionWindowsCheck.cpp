// The boundary and branch junction windows on each of their pages, for the check every window
// passes (WindowCheck.h).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "platform/qt/QtBackend.h"
#include "tests/platform/qt/WindowCheck.h"
#include "tests/support/TestOutput.h"
#include "windows/junctions/AreaChangeForm.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/DeadendForm.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/junctions/JetPumpForm.h"
#include "windows/junctions/PressureJctForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/junctions/SprayForm.h"
#include "windows/junctions/TeeWyeForm.h"
#include "windows/junctions/VolumeBalanceForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Junction 1 of a model of its own, of the window's type; `prepare` gives it its data.
template <class W>
std::unique_ptr<ui::Form> OnPage(ui::Backend& b, std::int16_t type, int page, void (*prepare)(CJctCommon&) = nullptr) {
  // The global tables are set up again on each call, so a window does not depend on what an
  // earlier one left there. It also means that a second call empties the model under a window
  // still open from the first. W must have a public CurrentJctIndex and a TAB_Specs.
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  WORKMOD::ClearModel();
  // Entry 0 of the list stays as a filler, so the push_back below puts the junction at index 1,
  // the number used for its tag, NumJcts and CurrentJctIndex.
  GLOBAL::JctList.resize(1);
  auto jct = std::make_unique<CJctCommon>();
  // The load flag is up only while the tag and the type are set. It is down again before `prepare`
  // runs, so the sample data is entered with the flag off.
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(1);
  jct->InitializeJctType(type);
  jct->SetLoadFlagForObj(0);
  // The junction is not yet in JctList here, so `prepare` has to work through its reference;
  // GLOBAL::JctList[1] does not exist until the next line.
  if (prepare) prepare(*jct);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  // `jct` is empty after the move, so the junction is reached through the list from here on.
  GLOBAL::JctList[1]->SetJctIndex(1);
  auto f = std::make_unique<W>(b);
  // The index goes in before load(), which takes no argument telling it which junction to show.
  // The page is chosen after load(), and counts from 0.
  f->CurrentJctIndex = 1;
  f->load();
  f->TAB_Specs.setTab(page);
  return f;
}

// Slot 2 is the same number the registrations pass as the type for ReservoirForm. The result is
// dereferenced unchecked, so this function belongs only with that type. The volume table gets two
// rows, (0, 0) and (10, 100), and TankAreaUnits holds a volume unit to go with them.
void ClosedTankWithTable(CJctCommon& jct) {
  CJctReservoir& tank = *jct.TypedSlot<CJctReservoir>(2);
  tank.ReservoirType = 2;
  tank.UseTankVolumeData = 1;
  tank.TankAreaUnits = "feet3";
  tank.AddTankVolumeData(0.0f, 0.0f);
  tank.AddTankVolumeData(10.0f, 100.0f);
  tank.PressureMaxUnits = "psia";
  tank.PressureMax = 50.0f;
}

// For type 16 only, like the SprayForm entries. Three constants are announced but just the one at
// index 2 is given a value; the others keep what the junction's initialization left.
void SprayCurve(CJctCommon& jct) {
  CJctSpray& spray = *jct.TypedSlot<CJctSpray>(16);
  spray.LossType = 3;
  spray.CurveFitType = 1;
  spray.NumCurveFitConsts = 3;
  spray.SetCurveFitConstant(2, 0.01f);
}

// A 4 in pipe 1 ending at the junction and a 2 in pipe 2 leaving it: a contraction.
void ContractingPipes(CJctCommon& jct) {
  // Cutting the list to its filler entry drops the pipes of an earlier window and makes pipe n
  // land at index n.
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n : {1, 2}) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = n;
    pipe.UpdateTagOnly(n);
    // With diameters of 4 and 2 inches the area ratio is (2/4)^2 = 0.25 in the direction of flow
    // from pipe 1 to pipe 2.
    pipe.SetID(n == 1 ? 4.0f : 2.0f);
    pipe.SetIDUnits("inches");
  }
  GLOBAL::NumPipes = 2;
  // The sign carries the direction: a positive number is a pipe ending at the junction, a negative
  // one a pipe leaving it.
  jct.AddPipe(1, false, true);
  jct.AddPipe(-2, false, true);
  jct.TypedSlot<CJctAreaChange>(5)->ACType = 0;
}

// The area change window over those pipes. The window's own copy of the junction keeps only one
// pipe in this bare model, whose junction types carry no pipe limits: the leaving pipe is added
// to the copy as well.
std::unique_ptr<ui::Form> ContractionWindow(ui::Backend& b) {
  // OnPage hands back a ui::Form, and the cast below holds because it was asked for an
  // AreaChangeForm.
  auto f = OnPage<AreaChangeForm>(b, 5, 0, ContractingPipes);
  auto& window = static_cast<AreaChangeForm&>(*f);
  // A pipe number of 0 marks an empty second place. The test keeps pipe 2 from being added twice
  // should the copy already hold it.
  if (window.FormJctObj->PipeNumber(2) == 0) window.FormJctObj->AddPipe(-2, false, true);
  // load() ran while the copy could still lack the second pipe, so the ratio has to be shown again
  // now that both are there.
  window.ShowAreaRatio();
  return f;
}

// A tee joining pipes 1 to 3, each a leg of the arrangement.
void TeeOfThreePipes(CJctCommon& jct) {
  // The pipes get only their index and tag, as the legs need no sizes here. The tee's own data is
  // left as initialized, and the on-screen test relies on that when it expects a rotation of 0
  // before the first click.
  GLOBAL::PipeList.resize(1);
  for (std::int16_t n : {1, 2, 3}) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = n;
    pipe.UpdateTagOnly(n);
  }
  GLOBAL::NumPipes = 3;
  // Pipe 1 ends at the tee, pipes 2 and 3 leave it. The on-screen test counts on all three being
  // offered in the third leg's list.
  jct.AddPipe(1, false, true);
  jct.AddPipe(-2, false, true);
  jct.AddPipe(-3, false, true);
}

// Pipe 1 leaving the junction.
void OneLeavingPipe(CJctCommon& jct) {
  // The pipe is added as -1 for its direction, yet the reservoir test expects the table to show it
  // as plain "1".
  GLOBAL::PipeList.resize(1);
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::PipeList.back()->PipeIndex = 1;
  GLOBAL::PipeList.back()->UpdateTagOnly(1);
  GLOBAL::NumPipes = 1;
  jct.AddPipe(-1, false, true);
}

// A symmetrical wye whose arrangement is turned a quarter turn.
void TurnedWye(CJctCommon& jct) {
  // Rotation counts quarter turns, as in the on-screen test, where it runs from 0 to 3 and wraps.
  // No pipes are added, so this picture shows the arrangement alone.
  CJctTeeWye& wye = *jct.TypedSlot<CJctTeeWye>(7);
  wye.TYType = 3;
  wye.Rotation = 1;
}

// The two numbers in each OnPage call are the junction type and the page. The type has to suit
// both the window class and the slot its `prepare` function opens: 2 for ClosedTankWithTable, 16
// for SprayCurve, 5 for ContractingPipes, 7 for TurnedWye.
const WindowRegistration kBoundaryJunctionWindows{{
    {"ReservoirForm-Model", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 0); }},
    {"ReservoirForm-ClosedTank", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 0, ClosedTankWithTable); }},
    {"ReservoirForm-Pipes", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 1); }},
    {"ReservoirForm-Transient", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 2); }},
    {"ReservoirForm-Optional", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 3); }},
    {"ReservoirForm-Optimization", [](ui::Backend& b) { return OnPage<ReservoirForm>(b, 2, 4); }},
    {"PressureJctForm-Model", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 0); }},
    {"PressureJctForm-Losses", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 1); }},
    {"PressureJctForm-Transient", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 2); }},
    {"PressureJctForm-Optional", [](ui::Backend& b) { return OnPage<PressureJctForm>(b, 4, 3); }},
    {"FlowJctForm-Model", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 0); }},
    {"FlowJctForm-Transient", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 1); }},
    {"FlowJctForm-Optional", [](ui::Backend& b) { return OnPage<FlowJctForm>(b, 3, 2); }},
    {"BranchForm-Losses", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 0); }},
    {"BranchForm-Transient", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 1); }},
    {"BranchForm-Optional", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 2); }},
    {"BranchForm-Optimization", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 3); }},
    {"BranchForm-Notes", [](ui::Backend& b) { return OnPage<BranchForm>(b, 1, 4); }},
    {"SprayForm-Cd", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 0); }},
    {"SprayForm-Curve", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 0, SprayCurve); }},
    {"SprayForm-PipeLosses", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 1); }},
    {"SprayForm-Transient", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 2); }},
    {"SprayForm-Optional", [](ui::Backend& b) { return OnPage<SprayForm>(b, 16, 3); }},
    {"AreaChangeForm-Model", [](ui::Backend& b) { return OnPage<AreaChangeForm>(b, 5, 0); }},
    {"AreaChangeForm-Contraction", ContractionWindow},
    {"AreaChangeForm-Optional", [](ui::Backend& b) { return OnPage<AreaChangeForm>(b, 5, 1); }},
    {"TeeWyeForm-Model", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 0); }},
    {"TeeWyeForm-Wye", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 0, TurnedWye); }},
    {"TeeWyeForm-Legs", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 0, TeeOfThreePipes); }},
    {"TeeWyeForm-Optimization", [](ui::Backend& b) { return OnPage<TeeWyeForm>(b, 7, 2); }},
    {"VolumeBalanceForm", [](ui::Backend& b) { return OnPage<VolumeBalanceForm>(b, 19, 0); }},
    {"DeadendForm-Optional", [](ui::Backend& b) { return OnPage<DeadendForm>(b, 11, 0); }},
    {"DeadendForm-Optimization", [](ui::Backend& b) { return OnPage<DeadendForm>(b, 11, 1); }},
    {"JetPumpForm-Model", [](ui::Backend& b) { return OnPage<JetPumpForm>(b, 18, 0); }},
    {"JetPumpForm-Optional", [](ui::Backend& b) { return OnPage<JetPumpForm>(b, 18, 1); }},
}};

// Whether a widget stands at a place around the picture's widget (both in one container): 0
// above, 1 right, 2 below, 3 left; clear of the picture on that side and alongside it.
::testing::AssertionResult StandsAt(const QWidget* w, const QWidget* picture, int place) {
  // Both rectangles are relative to the parent widget, so comparing them means something only for
  // widgets of one container, which is checked below. QRect's right() and bottom() are the last
  // pixel inside: a widget at y 0 with height 10 has bottom 9 and counts as above a picture
  // starting at y 10.
  const QRect c = w->geometry(), p = picture->geometry();
  const bool across = c.right() > p.left() && c.left() < p.right(), along = c.bottom() > p.top() && c.top() < p.bottom();
  // Being clear on one side is not enough; the widget must also overlap the picture's extent in
  // the other direction, so one standing off a corner fails. Any place other than 0, 1 or 2 is
  // taken as left.
  const bool at = place == 0 ? c.bottom() < p.top() && across
                  : place == 1 ? c.left() > p.right() && along
                  : place == 2 ? c.top() > p.bottom() && across
                               : c.right() < p.left() && along;
  // isVisible() is true only when the parents are shown too, so the window has to be on screen
  // before this is called.
  if (at && w->parentWidget() == picture->parentWidget() && w->isVisible()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << w->objectName().toStdString() << " (" << c.x() << "," << c.y() << " "
                                       << c.width() << "x" << c.height() << (w->isVisible() ? "" : ", hidden")
                                       << ") does not stand at place " << place << " of the picture (" << p.x() << ","
                                       << p.y() << " " << p.width() << "x" << p.height() << ")";
}

// Takes the place of the message box: the failure is recorded with its text, and the returned
// answer lets the calling code go on instead of waiting for a user.
int UnexpectedMessage(const std::string& text, int, const std::string& title, int) {
  ADD_FAILURE() << "unexpected message \"" << title << "\": " << text;
  return 1;
}

}  // namespace

// On screen the legs move with the picture: after each press of Rotate Right every leg's label
// and list stand at their new place around the picture, the label just before its list. The
// window is pictured unturned and after the first turn (TeeWyeForm-Turn0.png, -Turn1.png).
TEST(TeeWyeWindowOnScreen, LegsMoveAroundThePictureOnEachTurn) {
  // One row for each rotation, one column for each leg, with the place codes of StandsAt. Each row
  // is the one before plus 1, modulo 4: leg 0 goes left (3), above (0), right (1), below (2),
  // which is clockwise.
  const int places[4][3] = {{3, 1, 2}, {0, 2, 3}, {1, 3, 0}, {2, 0, 1}};
  // Set before the window is built, so a message raised during load() fails the test as well.
  COMMON::SetMessageBoxHandler(&UnexpectedMessage);
  {
    // The backend is declared before the form and therefore outlives it. The inner block ends both
    // before the message handler is taken away.
    ui::qt::QtBackend q;
    std::unique_ptr<ui::Form> form = OnPage<TeeWyeForm>(q, 7, 0, TeeOfThreePipes);
    auto& f = static_cast<TeeWyeForm&>(*form);
    ASSERT_EQ(f.CMB_Pipes[2].listCount(), 3);
    f.show();
    // Waits up to 30 seconds while events are processed; the window pointer is tested first
    // because there may be none yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.windowOf(f) && q.windowOf(f)->isVisible(); }, 30000));
    const std::filesystem::path out = test_support::TestOutputFolder() / "windows";
    std::filesystem::create_directories(out);
    auto* right = qobject_cast<QPushButton*>(q.widgetOf(f.BTN_Right));
    ASSERT_NE(right, nullptr);
    // The checks come before the click, so pass `turn` sees the result of `turn` clicks. The fifth
    // pass, after four clicks, must find the first arrangement again: 4 % 4 = 0.
    for (int turn = 0; turn < 5; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      // Pending changes have to reach the widgets, and Qt has to handle the events they cause,
      // before the picture is grabbed and positions are read.
      q.flush();
      QApplication::processEvents();
      if (turn < 2) {
        EXPECT_TRUE(q.grabToFile(f, (out / ("TeeWyeForm-Turn" + std::to_string(turn) + ".png")).string()));
      }
      EXPECT_EQ(f.Rotation(), turn % 4);
      QWidget* picture = q.widgetOf(f.IMG_Arrangement);
      ASSERT_NE(picture, nullptr);
      for (int leg = 0; leg < 3; ++leg) {
        QWidget* label = q.widgetOf(f.LBL_Pipes[leg]);
        QWidget* list = q.widgetOf(f.CMB_Pipes[leg]);
        ASSERT_TRUE(label && list);
        EXPECT_TRUE(StandsAt(label, picture, places[turn % 4][leg]));
        EXPECT_TRUE(StandsAt(list, picture, places[turn % 4][leg]));
        // Since right() is the label's last pixel, a label touching its list gives a gap of 1.
        // Gaps of 1 to 23 pass, with the vertical centres at most 8 pixels apart.
        const int gap = list->geometry().left() - label->geometry().right();
        EXPECT_TRUE(gap > 0 && gap < 24 && std::abs(label->geometry().center().y() - list->geometry().center().y()) <= 8)
            << "label " << leg << " stands " << gap << " pixels before its list";
      }
      QTest::mouseClick(right, Qt::LeftButton);
    }
    // The window is taken down while its backend still exists.
    f.hide();
    f.unload();
    f.release();
  }
  COMMON::SetMessageBoxHandler(nullptr);
}

// The entrance type cell of the reservoir's pipe table shows its drop-down button on screen.
TEST(ReservoirWindowOnScreen, PipeTypeCellShowsItsDropDownButton) {
  COMMON::SetMessageBoxHandler(&UnexpectedMessage);
  {
    ui::qt::QtBackend q;
    // Page 1 is the one registered above as ReservoirForm-Pipes; the leaving pipe gives its table
    // a row to look at.
    std::unique_ptr<ui::Form> form = OnPage<ReservoirForm>(q, 2, 1, OneLeavingPipe);
    auto& f = static_cast<ReservoirForm&>(*form);
    // Row 0 holds the headings, so the pipe is expected in row 1. Without that row the cell checks
    // below would say nothing.
    ASSERT_EQ(f.GRD_PipeData.textMatrix(1, 0), "1");
    f.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.windowOf(f) && q.windowOf(f)->isVisible(); }, 30000));
    q.flush();
    QApplication::processEvents();
    auto* view = qobject_cast<QTableView*>(q.widgetOf(f.GRD_PipeData));
    ASSERT_NE(view, nullptr);
    // The button is looked for as the icon the model supplies for the cell, not by comparing
    // pixels.
    const QIcon button = view->model()->data(view->model()->index(1, 2), Qt::DecorationRole).value<QIcon>();
    EXPECT_FALSE(button.isNull()) << "no drop-down button in the type cell";
    // The counter-check: a model that gave every cell an icon would pass the test above but fails
    // here.
    const QIcon none = view->model()->data(view->model()->index(1, 6), Qt::DecorationRole).value<QIcon>();
    EXPECT_TRUE(none.isNull()) << "the depth cell is no list";
    // Every line of every heading shows whole in its column, the depth unit included.
    const QFontMetrics metrics(view->font());
    for (int c = 0; c < f.GRD_PipeData.cols(); ++c)
      for (const QString& line : QString::fromStdString(f.GRD_PipeData.textMatrix(0, c)).split(QStringLiteral("\r\n")))
        EXPECT_LE(metrics.horizontalAdvance(line) + 8, view->columnWidth(c)) << "heading line \"" << line.toStdString()
                                                                              << "\" of column " << c << " is cut";
    f.hide();
    f.unload();
    f.release();
  }
  COMMON::SetMessageBoxHandler(nullptr);
}
