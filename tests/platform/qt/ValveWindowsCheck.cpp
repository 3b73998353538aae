// The valve, control valve and three-way valve windows on each of their pages, for the check
// every window passes (WindowCheck.h).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "platform/qt/QtBackend.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/ThreeWayValveForm.h"
#include "windows/junctions/ValveForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Junction 1 of the given type in a model of its own, its window on a page.
template <class W>
std::unique_ptr<ui::Form> ValveWindowOnPage(ui::Backend& b, std::int16_t type, int page) {
  JunctionTypes::RegisterBuiltInTypes();
  Units::InitUnitFamilies();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  auto jct = std::make_unique<CJctCommon>();
  jct->SetLoadFlagForObj(1);
  jct->UpdateTagOnly(1);
  jct->InitializeJctType(type);
  jct->SetName("Line Valve");
  jct->SetLoadFlagForObj(0);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  GLOBAL::JctList[1]->SetJctIndex(1);
  auto f = std::make_unique<W>(b);
  f->CurrentJctIndex = 1;
  f->load();
  f->TAB_Specs.setTab(page);
  return f;
}

const WindowRegistration kValveWindows{{
    {"ValveForm-LossModel", [](ui::Backend& b) { return ValveWindowOnPage<ValveForm>(b, 8, 0); }},
    {"ValveForm-CurveConstants",
     [](ui::Backend& b) {
       auto f = ValveWindowOnPage<ValveForm>(b, 8, 0);
       auto& v = static_cast<ValveForm&>(*f);
       v.OPT_ValveSource[1].setValue(true);
       v.OPT_Loss[2].setValue(true);
       v.TAB_Curve.setTab(2);
       return f;
     }},
    {"ValveForm-Transient", [](ui::Backend& b) { return ValveWindowOnPage<ValveForm>(b, 8, 1); }},
    {"ValveForm-Optional", [](ui::Backend& b) { return ValveWindowOnPage<ValveForm>(b, 8, 2); }},
    {"ValveForm-Optimization", [](ui::Backend& b) { return ValveWindowOnPage<ValveForm>(b, 8, 3); }},
    {"ControlValveForm-Model", [](ui::Backend& b) { return ValveWindowOnPage<ControlValveForm>(b, 9, 0); }},
    {"ControlValveForm-Transient", [](ui::Backend& b) { return ValveWindowOnPage<ControlValveForm>(b, 9, 1); }},
    {"ControlValveForm-Optional", [](ui::Backend& b) { return ValveWindowOnPage<ControlValveForm>(b, 9, 2); }},
    {"ControlValveForm-Optimization", [](ui::Backend& b) { return ValveWindowOnPage<ControlValveForm>(b, 9, 3); }},
    {"ThreeWayForm-LossModel", [](ui::Backend& b) { return ValveWindowOnPage<ThreeWayForm>(b, 27, 0); }},
    {"ThreeWayForm-Transient", [](ui::Backend& b) { return ValveWindowOnPage<ThreeWayForm>(b, 27, 1); }},
    {"ThreeWayForm-Optional", [](ui::Backend& b) { return ValveWindowOnPage<ThreeWayForm>(b, 27, 2); }},
}};

// The valve window opened on a valve of the user's own loss, then switched to the handbook with
// a click: the window keeps the size it opened at, and the handbook valve chosen reads whole.
TEST(ValveWindowUnderQt, HandbookChosenInTheOpenWindowKeepsItsSizeAndShowsTheValveWhole) {
  ui::qt::QtBackend q;
  // The handbook valves come from the shipped database of the build's program folder.
  Units::InitUnitFamilies();
  COMPDATA::ResetDefaultUnits();
  IOFILES::SetupGlobalPaths();
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  std::unique_ptr<ui::Form> form = ValveWindowOnPage<ValveForm>(q, 8, 0);
  auto& f = static_cast<ValveForm&>(*form);
  f.OPT_ValveSource[1].setValue(true);
  f.show();
  q.flush();
  QWidget* window = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  WaitUntilSettled(window);
  // Framed and placed by a window manager a moment after it shows: measured once that is done.
  QTest::qWait(200);
  WaitUntilSettled(window);
  const QSize opened = window->size();
  QTest::mouseClick(static_cast<QAbstractButton*>(q.widgetOf(f.OPT_ValveSource[0])), Qt::LeftButton);
  QApplication::processEvents();
  q.flush();
  WaitUntilSettled(window);
  ASSERT_FALSE(f.CMB_GenericValves.text().empty());
  EXPECT_EQ(window->size(), opened);
  auto* combo = qobject_cast<QComboBox*>(q.widgetOf(f.CMB_GenericValves));
  ASSERT_TRUE(combo);
  const int textRoom = combo->width() - combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo) - 8;
  EXPECT_GE(textRoom, combo->fontMetrics().horizontalAdvance(combo->currentText())) << combo->currentText().toStdString();
  f.unload();
}

}  // namespace
