// The optimization windows in their main states, for the check every window passes
// (WindowCheck.h): the optimization control window as optimization control and as cost settings,
// its advanced window on both pages, the goal seek windows, and the set-up windows of pipes (both
// pages) and junctions.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "model/optimization/CConstraintManager.h"
#include "platform/qt/QtBackend.h"

#include "model/optimization/OptControl.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptSummaryForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/optimization/VRKForm.h"
#include "windows/optimization/VRKOptControlForm.h"

namespace {

// Builds each optimization window in one chosen state and registers it by name, for a check that
// supplies the backend and receives ownership of the loaded form. Control, Advanced and Pipe hold
// the set-up of forms that are pictured in more than one state, and the first two initialise the
// shared Optimization::OptControl before they construct the form. The test at the end works
// differently: it shows a pump window through a real QtBackend, clicks its disabled grid, and
// compares the questions recorded by a substitute message box handler with the one expected.
std::unique_ptr<ui::Form> Control(ui::Backend& b, bool costs) {
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  Optimization::OptControl.OptimizationLevel = 5;
  auto f = std::make_unique<OptimizationControlForm>(b);
  f->ControlMode = costs ? 1 : 0;
  f->load();
  if (costs) {
    f->ShowCostSettings(false);
  } else {
    f->ShowControlData();
  }
  return f;
}

std::unique_ptr<ui::Form> Advanced(ui::Backend& b, std::int16_t method) {
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  auto f = std::make_unique<AdvancedOptControlForm>(b);
  // Both choices go in before load(), so that they are in place for anything load() reads. The
  // registrations pass 1 for the gradient page and 6 for the genetic page; the type is 3 for both.
  f->MethodChosen = method;
  f->TypeChosen = 3;
  f->load();
  return f;
}

std::unique_ptr<ui::Form> Pipe(ui::Backend& b, int page) {
  auto f = std::make_unique<PipeOptimizationForm>(b);
  f->load();
  f->SSTab.setTab(page);
  return f;
}

// Entries hold functions, not windows: no form exists until an entry is called with a backend.
const WindowRegistration kOptimizationWindows{{
    {"OptimizationControlForm", [](ui::Backend& b) { return Control(b, false); }},
    {"OptimizationControlForm-CostSettings", [](ui::Backend& b) { return Control(b, true); }},
    {"AdvancedOptControlForm-Gradient", [](ui::Backend& b) { return Advanced(b, 1); }},
    {"AdvancedOptControlForm-Genetic", [](ui::Backend& b) { return Advanced(b, 6); }},
    {"PipeOptimizationForm-RangeSets", [](ui::Backend& b) { return Pipe(b, 0); }},
    {"PipeOptimizationForm-ConstraintSets", [](ui::Backend& b) { return Pipe(b, 1); }},
    {"OptSummaryForm-Linking",
     [](ui::Backend& b) {
       auto f = std::make_unique<OptSummaryForm>(b);
       f->load();
       f->SSTab.setTab(OptSummaryForm::kLinkTab);
       // The lambda declares no return type, so the conversion is written out; a plain return of f
       // would make it return a pointer to the derived form.
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKForm-Variables",
     [](ui::Backend& b) {
       auto f = std::make_unique<VRKForm>(b);
       f->load();
       f->AddVariableRow();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKForm-NumericalControl",
     [](ui::Backend& b) {
       auto f = std::make_unique<VRKForm>(b);
       f->load();
       f->TAB_Specs.setTab(3);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKOptControlForm",
     [](ui::Backend& b) {
       // The goal seek window has its own control data, VrkSearchControl, so initialising
       // OptControl as the helpers above do would not prepare it.
       Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
       auto f = std::make_unique<VRKOptControlForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PumpOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<PumpOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ControlValveOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ControlValveOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"GeneralJunctionOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<GeneralJunctionOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace

namespace {

// Shared between NoteQuestion, a free function with no state of its own, and the test, which
// empties it before each use.
std::vector<std::string> asked;

// Keeps only the text of the question and declines it, so the offer is recorded but not taken up.
int NoteQuestion(const std::string& text, int, const std::string&, int) {
  asked.push_back(text);
  return 7;  // No
}

}  // namespace

// On screen a disabled control takes no mouse: a click on the constraint grid of a pump window
// whose model has no set reaches the page beneath it, which offers to create one.
TEST(ConstraintSetPageOnScreen, AClickOnTheDisabledGridOffersToCreateASet) {
  Optimization::InitializeConstraintManagers();
  Optimization::ClearConstraintManagers();
  asked.clear();
  // Installed before the window is built: a question asked while it loads is recorded too, and
  // makes the comparison at the end fail.
  COMMON::SetMessageBoxHandler(&NoteQuestion);
  {
    // The inner block destroys the form first and then the backend it uses, both while the
    // recording handler is still installed.
    ui::qt::QtBackend q;
    PumpOptimizationForm f(q);
    f.load();
    f.show();
    // Processes events until the native window is up, for at most 30 seconds. The pointer is
    // tested before isVisible() because windowOf may still give null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return q.windowOf(f) && q.windowOf(f)->isVisible(); }, 30000));
    q.flush();
    QApplication::processEvents();
    auto* grid = qobject_cast<QAbstractItemView*>(q.widgetOf(f.GRD_ConstraintParams));
    ASSERT_NE(grid, nullptr);
    // Precondition of the test: an enabled grid would take the click itself, and the page beneath
    // would not be tried.
    ASSERT_FALSE(grid->isEnabled());
    // An item view receives its mouse events through its viewport, so the click is aimed there and
    // not at the outer widget.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->viewport()->rect().center());
    QApplication::processEvents();
    f.unload();
  }
  COMMON::SetMessageBoxHandler(nullptr);
  // Compares the whole list, so a second offer or some other message fails the test just as a
  // missing one does.
  EXPECT_EQ(asked, std::vector<std::string>{"You must first create a constraint set. Do you want to create one now?"});
}
