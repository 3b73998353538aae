// The pipe window in its main states, for the check every window passes (WindowCheck.h): each
// page it offers, with a library pipe and with a pipe whose dimensions are typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <memory>

#include "model/COMPDATA.h"
#include "platform/qt/QtBackend.h"
#include "model/database/CUSTOM.h"
#include "tests/platform/qt/WindowCheck.h"
#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "windows/pipe/DiameterForm.h"
#include "windows/pipe/DuctSizeForm.h"
#include "windows/pipe/GlobalPipeForm.h"
#include "windows/pipe/PipeForm.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "windows/pipe/PipeSegmentForm.h"
#include "windows/pipe/PipeSizeSelectionForm.h"

namespace {

// The window on a new pipe, optionally of a library material, showing one page.
std::unique_ptr<ui::Form> PipeWindow(ui::Backend& b, int tab, bool library, std::int16_t propertyVariation = 0) {
  // The databases are read on each call, before the form exists, so the lookups of "Steel" and "2
  // inch" below work on lists loaded from them.
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  // This setting is global to the program, so it holds the requested value just while the form is
  // constructed and loaded, then goes back to 0 for the windows made after this one.
  COMPDATA::SysProps.PropertyVariation = propertyVariation;
  auto f = std::make_unique<PipeForm>(b);
  f->load();
  COMPDATA::SysProps.PropertyVariation = 0;
  if (library) {
    // The size is looked up after the material is selected, so findItem searches the size list as
    // that selection leaves it.
    f->CMB_Material.setListIndex(f->CMB_Material.findItem("Steel"));
    f->CMB_Size.setListIndex(f->CMB_Size.findItem("2 inch"));
  } else {
    // Without a library material, the first list entry is taken and the inner diameter is typed
    // in.
    f->CMB_Material.setListIndex(0);
    f->TXT_InnerDiameter.setText("6");
  }
  f->TXT_Length.setText("250");
  f->TAB_Specs.setTab(tab);
  // The optional page gets an elevation switched on and an entry chosen in its list, so that these
  // inputs are pictured in use.
  if (tab == PipeForm::kTabOptional) {
    f->CHK_UsePipeElev.setValue(1);
    f->CMB_NumIntermediateElevations.setListIndex(1);
  }
  return f;
}

// A library pipe in slot 0 (and, for the Same As window, in slot 1) of an otherwise empty model.
void TemplatePipes(std::size_t count) {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  // The list grows when needed but never shrinks: with 5 pipes and a count of 2 it stays at 5, and
  // slots 0 and 1 are replaced. A count of 0 changes no pipe and just reads the databases.
  GLOBAL::PipeList.resize(std::max(GLOBAL::PipeList.size(), count));
  for (std::size_t i = 0; i < count; ++i) {
    auto pipe = std::make_unique<CPipe>();
    pipe->ThisIsATempObj = true;
    pipe->Material = "Steel";
    pipe->Size = "2 inch";
    pipe->MaterialType = "40";
    // Each unit is set ahead of its number, so the diameter is entered as 2.067 inches and the
    // length as 250 feet.
    pipe->SetIDUnits("inches");
    pipe->SetID(2.067f);
    pipe->SetLengthUnits("feet");
    pipe->AddLengthSegment(250.0f, 0.0f);
    GLOBAL::PipeList[i] = std::move(pipe);
  }
}

// Makes the template pipe before the form, since the form works from the model's pipe list. The
// grid is filled after load and only on request, which gives the window its two pictured states.
std::unique_ptr<ui::Form> GlobalEdit(ui::Backend& b, bool withGrid) {
  TemplatePipes(1);
  auto f = std::make_unique<GlobalPipeForm>(b);
  f->load();
  if (withGrid) f->FillGridFromTemplate();
  return f;
}

// Both pipes are built with the same values. OtherObjIndex names the pipe in slot 1 and is set
// before PrepareGrid, so the grid is prepared with the other pipe already known.
std::unique_ptr<ui::Form> SameAs(ui::Backend& b) {
  TemplatePipes(2);
  auto f = std::make_unique<PipeSameAsForm>(b);
  f->load();
  f->OtherObjIndex = 1;
  f->PrepareGrid();
  return f;
}

// Each entry pairs a window's name with a function that takes the backend and hands over a loaded
// window in the state to be checked. SameAs already has that shape and is entered directly.
const WindowRegistration kPipeWindows{{
    {"PipeForm-Model", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabModel, false); }},
    {"PipeForm-ModelLibrary", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabModel, true); }},
    {"PipeForm-Fittings", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabFittings, true); }},
    {"PipeForm-HeatTransfer", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabHeat, true, 2); }},
    {"PipeForm-HeatTransferLayers",
     [](ui::Backend& b) {
       // Unlike the property variation, which PipeWindow resets itself, this global has to stay at
       // 2 during the selections below as well, and is put back to 0 only after them.
       COMPDATA::SysProps.FluidDataKind = 2;
       auto f = PipeWindow(b, PipeForm::kTabHeat, true, 2);
       // PipeWindow returns the base type but makes a PipeForm, so the unchecked cast holds; it
       // would stop holding if PipeWindow made another kind of form.
       auto& pipe = static_cast<PipeForm&>(*f);
       pipe.CMB_HeatTransferModel.setListIndex(pipe.CMB_HeatTransferModel.findItem("Convective Heat Transfer"));
       pipe.CMB_NumInsulations.setListIndex(pipe.CMB_NumInsulations.findItem("1 Internal / 2 External"));
       COMPDATA::SysProps.FluidDataKind = 0;
       return f;
     }},
    {"PipeForm-Insulation",
     [](ui::Backend& b) {
       // The property variation is left at its default of 0 here, where the two heat transfer
       // entries above pass 2 for the same page.
       auto f = PipeWindow(b, PipeForm::kTabHeat, true);
       auto& pipe = static_cast<PipeForm&>(*f);
       pipe.CMB_InsulationType.setListIndex(1);
       return f;
     }},
    {"PipeForm-Optimization",
     [](ui::Backend& b) {
       auto f = PipeWindow(b, PipeForm::kTabOptimization, true);
       static_cast<PipeForm&>(*f).OPT_Optimize[1].setValue(true);
       return f;
     }},
    {"PipeForm-Fluid", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabFluid, true, 1); }},
    {"PipeForm-DesignAlerts",
     [](ui::Backend& b) {
       auto f = PipeWindow(b, PipeForm::kTabAlerts, true);
       auto& pipe = static_cast<PipeForm&>(*f);
       pipe.CMB_AvailableDL.setListIndex(pipe.CMB_AvailableDL.findItem("Velocity"));
       pipe.TXT_DLValue.setText("10");
       // Calling Click runs the button's handler directly, without a mouse event, so the choice
       // and the value have to be in place first.
       pipe.BTN_AddDL.Click();
       return f;
     }},
    {"PipeForm-Optional", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabOptional, true); }},
    {"PipeForm-Notes", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabNotes, true); }},
    {"PipeForm-Status", [](ui::Backend& b) { return PipeWindow(b, PipeForm::kTabStatus, true); }},
    {"GlobalPipeForm", [](ui::Backend& b) { return GlobalEdit(b, false); }},
    {"GlobalPipeForm-Parameters", [](ui::Backend& b) { return GlobalEdit(b, true); }},
    {"PipeSameAsForm", SameAs},
    {"PipeSizeSelectionForm",
     [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       // No pipe is needed, only the databases that the call reads.
       TemplatePipes(0);
       auto f = std::make_unique<PipeSizeSelectionForm>(b);
       f->MaterialName = "Steel";
       f->RangeSetName = "Steel Candidates";
       f->load();
       // An empty tree has no first root to index, so the window is then checked with nothing
       // added.
       if (!f->TVW_MaterialSizes.roots().empty()) {
         f->TVW_MaterialSizes.select(f->TVW_MaterialSizes.roots()[0]);
         f->AddSelected();
       }
       return f;
     }},
    {"DuctSizeForm",
     [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       auto f = std::make_unique<DuctSizeForm>(b);
       f->load();
       // The schedule is added by hand after load; index 0 then selects whichever entry stands
       // first.
       f->CMB_Schedule.addItem("Galvanized");
       f->CMB_Schedule.setListIndex(0);
       return f;
     }},
    {"PipeSegmentForm",
     [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       TemplatePipes(2);
       // The count comes before the coordinates, and vertices are numbered from 1. The pipe in
       // slot 1 runs from (960, 960) to (4800, 2880), and StartWith below gets the same index 1.
       GLOBAL::PipeList[1]->SetNumVerticies(2);
       GLOBAL::PipeList[1]->SetXwksp(1, 960);
       GLOBAL::PipeList[1]->SetYwksp(1, 960);
       GLOBAL::PipeList[1]->SetXwksp(2, 4800);
       GLOBAL::PipeList[1]->SetYwksp(2, 2880);
       auto f = std::make_unique<PipeSegmentForm>(b);
       f->load();
       f->StartWith(1);
       return f;
     }},
    {"DiameterForm",
     [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       TemplatePipes(0);
       auto f = std::make_unique<DiameterForm>(b);
       f->load();
       f->CMB_Material.setListIndex(f->CMB_Material.findItem("Steel"));
       // The label and its box are hidden together, so neither is left alone on the window.
       f->LBL_FlangeName.setVisible(false);
       f->TXT_FlangeName.setVisible(false);
       return f;
     }},
}};

}  // namespace

// The sample line of the pipe line size follows the thickness chosen, on screen.
TEST(PipeWindowOnScreen, LineSizeSampleTakesTheChosenThickness) {
  // The backend is declared before the form, so it is destroyed after it and the form never
  // outlives the backend it refers to.
  ui::qt::QtBackend q;
  std::unique_ptr<ui::Form> form = PipeWindow(q, PipeForm::kTabOptional, false);
  auto& f = static_cast<PipeForm&>(*form);
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return q.windowOf(f) && q.windowOf(f)->isVisible(); }, 30000));
  // A grabbed image is measured in device pixels, so the expected rows are multiplied by this
  // ratio: at 2, thickness 6 needs 12 rows. The cast drops a fraction, so 1.5 counts as 1.
  const int ratio = static_cast<int>(q.windowOf(f)->devicePixelRatio());
  // Brings the widget up to date with its model, then counts the dark pixels down the middle
  // column of its picture, which for a horizontal line is its thickness. Without a widget it gives
  // -1, which fails the lower bounds below.
  const auto drawnRows = [&] {
    q.flush();
    QApplication::processEvents();
    QWidget* w = q.widgetOf(f.LIN_Sample);
    if (!w) return -1;
    const QImage image = w->grab().toImage();
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(image.width() / 2, y)) < 64) ++rows;
    return rows;
  };
  f.OPT_SizeDefaults[1].setValue(true);
  // List indexes start at 0 and thicknesses at 1, so index 5 stands for thickness 6 and index 2
  // for thickness 3.
  f.CMB_PipeThickness.setListIndex(5);
  EXPECT_GE(drawnRows(), 6 * ratio) << "thickness 6";
  f.CMB_PipeThickness.setListIndex(2);
  const int three = drawnRows();
  EXPECT_GE(three, 3 * ratio) << "thickness 3";
  // The upper bound shows that the line became thinner again; a sample stuck at thickness 6 would
  // pass the lower bound alone.
  EXPECT_LT(three, 6 * ratio) << "thickness 3";
  f.hide();
  f.unload();
}
