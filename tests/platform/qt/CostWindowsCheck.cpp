// The cost database windows in their main states, for the check every window passes
// (WindowCheck.h): the window before a database is loaded, and the shipped example database on
// each of its pages.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/AppFolders.h"
#include "common/GLOBAL.h"
#include "model/database/CUSTOM.h"
#include "model/pipes/CPipe.h"
#include "platform/qt/QtBackend.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/EnergyCostForm.h"
#include "model/optimization/windows/ScaleTableForm.h"
#include "optimization/windows/BillForm.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

std::unique_ptr<ui::Form> CostDatabase(ui::Backend& b, int tab) {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  auto f = std::make_unique<CostDatabaseForm>(b);
  f->load();
  if (tab < 0) return f;
  const auto example = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
  f->OpenFile(example.string());
  f->TAB_Specs.setTab(tab);
  if (tab == CostDatabaseForm::kTablesTab || tab == CostDatabaseForm::kSummaryTab) f->TAB_Specs.Click(0);
  if (tab == CostDatabaseForm::kSummaryTab) f->BTN_ExpandTree.Click();
  return f;
}

std::unique_ptr<ui::Form> EnergyCosts(ui::Backend& b, int tab) {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  auto f = std::make_unique<EnergyCostForm>(b);
  f->load();
  if (tab < 0) return f;
  const auto example =
      std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleEnergyCosts.ecd";
  f->OpenFile(example.string());
  f->TAB_Specs.setTab(tab);
  return f;
}

const WindowRegistration kCostWindows{{
    {"EnergyCostForm-Empty", [](ui::Backend& b) { return EnergyCosts(b, -1); }},
    {"EnergyCostForm-General", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kGeneralTab); }},
    {"EnergyCostForm-Costs", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kCostsTab); }},
    {"EnergyCostForm-Tables", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kTablesTab); }},
    {"CostDatabaseForm-Empty", [](ui::Backend& b) { return CostDatabase(b, -1); }},
    {"CostDatabaseForm-General", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kGeneralTab); }},
    // As the user meets it: the empty window shown first, the shipped example opened in it then.
    {"CostDatabaseForm-OpenedWhileShown", [](ui::Backend& b) { return CostDatabase(b, -1); },
     [](ui::Form& f) {
       f.show();
       const auto example = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
       static_cast<CostDatabaseForm&>(f).OpenFile(example.string());
     }},
    {"CostDatabaseForm-Pipes", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kPipeTab); }},
    {"CostDatabaseForm-Junctions", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kJunctionTab); }},
    {"CostDatabaseForm-Tables", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kTablesTab); }},
    {"CostDatabaseForm-Summary", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kSummaryTab); }},
    {"BillForm",
     [](ui::Backend& b) {
       // A bill as a small model gives it: a pipe group and two sections.
       auto f = std::make_unique<BillForm>(b);
       f->load();
       using Kind = BillForm::LineKind;
       const BillForm::Line lines[] = {{Kind::BlockHeading, "Steel - ANSI 2 inch STD", 0},
                                       {Kind::BlockLine, "Number of Pipe Segments= 3", 0},
                                       {Kind::BlockLine, "Total Length of Pipe= 45 feet", 0},
                                       {Kind::PipeLength, "10 feet", 2}, {Kind::PipeLength, "25 feet", 1},
                                       {Kind::Blank, " ", 0}, {Kind::Blank, " ", 0},
                                       {Kind::Heading, "Elbows", 0}, {Kind::SubHeading, "Standard Elbow", 0},
                                       {Kind::Total, "Total= 6", 0}, {Kind::Entry, "2.067 inches", 6},
                                       {Kind::Blank, " ", 0}, {Kind::Heading, "Pumps", 0},
                                       {Kind::Total, "Total= 3", 0}, {Kind::Entry, "Main", 1}, {Kind::Entry, "P1", 2}};
       for (const BillForm::Line& line : lines) f->LST_Data.addItem(BillForm::ListText(line));
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"CostApplyMgrForm",
     [](ui::Backend& b) {
       // The window as a pipe's property window opens it: its scratch pipe in slot 0.
       GLOBAL::PipeList.resize(std::max<std::size_t>(GLOBAL::PipeList.size(), 1));
       auto pipe = std::make_unique<CPipe>();
       pipe->ThisIsATempObj = true;
       pipe->ServiceUnits = "years";
       GLOBAL::PipeList[0] = std::move(pipe);
       const auto pipes = GLOBAL::NumPipes;
       GLOBAL::NumPipes = std::max<std::int16_t>(pipes, 1);
       auto f = std::make_unique<CostApplyMgrForm>(b);
       f->load();
       f->SetupForm(CostApplyMgrForm::kPipes, 0);
       GLOBAL::NumPipes = pipes;
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ScaleTableForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ScaleTableForm>(b);
       f->load();
       f->TXT_Name.setText("Valve body sizes");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

// The Cost Database window shown before a database is open, then the shipped example opened in
// it: the window keeps the size it opened at, its pages taking the room it had from the start.
TEST(CostDatabaseWindowUnderQt, OpensAtTheSizeItKeepsOnceADatabaseIsOpen) {
  ui::qt::QtBackend q;
  std::unique_ptr<ui::Form> form = CostDatabase(q, -1);
  auto& f = static_cast<CostDatabaseForm&>(*form);
  f.show();
  q.flush();
  QWidget* window = q.windowOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  WaitUntilSettled(window);
  EXPECT_FALSE(f.TAB_Specs.visible());
  EXPECT_TRUE(f.LBL_NoDBMessage.visible());
  // Framed and placed by a window manager a moment after it shows: measured once that is done.
  QTest::qWait(200);
  WaitUntilSettled(window);
  const QSize opened = window->size();
  const auto example = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
  f.OpenFile(example.string());
  ASSERT_TRUE(f.DatabaseLoaded());
  QApplication::processEvents();
  q.flush();
  WaitUntilSettled(window);
  EXPECT_EQ(window->size(), opened);
  f.unload();
}

}  // namespace
