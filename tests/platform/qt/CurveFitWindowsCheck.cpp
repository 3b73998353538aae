// The curve-fit window in each of its modes joins the window check, and its printed graph page
// goes to a PDF file.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "WindowCheck.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/curves/PumpGraphForm.h"
#include "model/database/CInsulation.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "platform/qt/QtBackend.h"

namespace {

// A junction of the type with a curve of three points and its fitted quadratic.
struct CurveFitSample {
  CJctCommon jct;
  std::shared_ptr<CRawDataSet> set;
  // The owner handed to the window points at the jct and set members of this same object. A copied
  // or moved sample would leave its owner pointing into the old one, so samples stay behind a
  // unique_ptr and are passed on by reference.
  CurveFitOwner owner;
  explicit CurveFitSample(std::int16_t type, std::int16_t lossOption) {
    // Types and unit families are set up before the junction gets its type. Doing it in each
    // sample means that a window can be checked alone or in any order.
    JunctionTypes::RegisterBuiltInTypes();
    Units::InitUnitFamilies();
    jct.InitializeJctType(type);
    set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    // The four points lie on y = 0.0004 * x * x: 100 gives 4, 200 gives 16 and 300 gives 36.
    // Constant 2 below is that same factor, so the fitted curve runs through the points. Change
    // both together.
    const float x[] = {0, 100, 200, 300}, y[] = {0, 4, 16, 36};
    for (int i = 0; i < 4; ++i) set->AddXYData(x[i], y[i], 1, 0);
    // The cast yields null when the type made another kind of junction, so one constructor serves
    // several types and fills only the fields that exist.
    if (auto* v = dynamic_cast<CJctLossValve*>(jct.SpecificJunctionType())) {
      // Loss option 5 gives fit type 2, option 2 gives -2, and another option, such as 3, gives 1.
      v->CurveFitType = lossOption == 5 ? 2 : lossOption == 2 ? -2 : 1;
      v->SetNumCurveFitConsts(3);
      v->SetCurveFitConstant(2, 0.0004f);
      v->FlowUnits = "gal/min";
      v->PressureUnits = "feet";
    }
    if (auto* hex = dynamic_cast<CJctHeatExch*>(jct.SpecificJunctionType())) {
      hex->HeatRateCurveFitType = 1;
      hex->NumHeatRateCurveFitConsts = 3;
      hex->SetHeatRateCurveFitConstant(2, 0.0004f);
    }
    owner.FormJctObj = &jct;
    // The owner receives the address of the shared pointer, not of the data set. Both raw data
    // slots share one set, so the loss modes and the heat rate mode start from the same points.
    owner.TempRawDataObj = &set;
    owner.TempHeatRawDataObj = &set;
    owner.LossOption = lossOption;
    owner.PressureControlType = 0;
    owner.PressureUnitsText = "feet";
  }
};

// The static map keeps a sample alive after the call, since the window works through pointers into
// it. A second call with the same pair builds a fresh sample and destroys the former one, so no
// window may still be using that one. Samples of other pairs are untouched.
CurveFitSample& Sample(std::int16_t type, std::int16_t lossOption) {
  static std::map<std::pair<int, int>, std::unique_ptr<CurveFitSample>> samples;
  auto& s = samples[{type, lossOption}];
  s = std::make_unique<CurveFitSample>(type, lossOption);
  return *s;
}

// Builds and loads the window without choosing a mode. The second function of each registration
// entry does that by calling one of the Show methods.
std::unique_ptr<ui::Form> NewCurveFit(ui::Backend& b) {
  auto f = std::make_unique<CurveFitConfigurationForm>(b);
  f->load();
  return f;
}

// Shows the window's graph tab once the modal loop runs.
void OnGraphTab(ui::Form& f, int tab) {
  // The zero timer fires only when an event loop runs, so this has to be called before the Show
  // call, which does not return until the window is hidden. The form is captured by reference and
  // must live until then.
  QTimer::singleShot(0, [&f, tab] { static_cast<CurveFitConfigurationForm&>(f).TAB_Data.setTab(tab); });
}

// One static object, refilled with the same values at each call. The two constants describe a
// falling line, 26 - 0.01 * T, which reaches 22 at the maximum of 400.
CPipeMaterial& SampleMaterial() {
  static CPipeMaterial material;
  material.Properties.TemperatureUnits = "deg. F";
  material.Properties.MaxTemp = 400;
  material.Properties.SetNumCurveFitConsts(1, 2);
  material.Properties.SetCurveFitConstant(1, 0, 26.0f);
  material.Properties.SetCurveFitConstant(1, 1, -0.01f);
  return material;
}

// Here the line rises: 0.02 + 0.0001 * T, which gives 0.08 at the maximum of 600.
CInsulation& SampleInsulation() {
  static CInsulation insulation;
  insulation.Name = "Mineral Wool";
  insulation.Properties.TemperatureUnits = "deg. F";
  insulation.Properties.MaxTemp = 600;
  insulation.Properties.SetNumCurveFitConsts(1, 2);
  insulation.Properties.SetCurveFitConstant(1, 0, 0.02f);
  insulation.Properties.SetCurveFitConstant(1, 1, 0.0001f);
  return insulation;
}

// A pump with one configuration: head, NPSHR and efficiency curves with their points.
struct CurveFitPumpSample {
  CJctCommon jct;
  std::vector<std::shared_ptr<CRawDataSet>> sets;
  CurveFitOwner owner;
  CurveFitPumpSample() {
    JunctionTypes::RegisterBuiltInTypes();
    Units::InitUnitFamilies();
    jct.InitializeJctType(17);
    // The result of the cast is used unchecked, so the type given above has to be one that creates
    // a CJctPump.
    auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
    pump->FlowUnits = "gal/min";
    pump->PressureUnits = "feet";
    pump->PowerUnits = "Percent";
    pump->AddPumpConfig();
    CPumpConfiguration& c = *pump->PumpConfig(1);
    c.NumCurveFitConsts = c.NumNPSHCurveFitConsts = c.NumEffCurveFitConsts = 3;
    // Constant k multiplies the flow to the power k. At 400 the head is 120 + 8 - 48 = 80, the
    // NPSHR 4 + 2 + 6.4 = 12.4 and the efficiency 220 - 176 = 44.
    const float head[] = {120, 0.02f, -0.0003f}, npsh[] = {4, 0.005f, 0.00004f}, eff[] = {0, 0.55f, -0.0011f};
    for (std::int16_t k = 0; k < 3; ++k) {
      c.SetCurveFitConstant(k, head[k]);
      c.SetNPSHCurveFitConstant(k, npsh[k]);
      c.SetEffCurveFitConstant(k, eff[k]);
    }
    pump->CurrentConfig = 1;
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(3);
    for (float q : {0.0f, 100.0f, 200.0f, 300.0f, 400.0f}) {
      // The index returned for the head value is passed on with the other two, which ties all
      // three y groups to the same flow. The formulas repeat the constants above.
      const std::int16_t p = set->AddXYData(q, 120 + 0.02f * q - 0.0003f * q * q, 1, 0);
      set->AddXYData(q, 4 + 0.005f * q + 0.00004f * q * q, 2, p);
      set->AddXYData(q, 0.55f * q - 0.0011f * q * q, 3, p);
    }
    // Configurations are numbered from 1, so slot 0 is left null and the set stands at index 1.
    sets = {nullptr, set};
    owner.FormJctObj = &jct;
    owner.ConfigDataSets = &sets;
  }
};

// Only one sample exists at a time: a call discards the former one, and with it the owner returned
// earlier. Each window thus starts from unedited data.
CurveFitOwner& PumpSample() {
  static std::unique_ptr<CurveFitPumpSample> sample;
  sample = std::make_unique<CurveFitPumpSample>();
  return sample->owner;
}

// A candidate pump with head, NPSHR and efficiency curves and an operating point.
std::unique_ptr<ui::Form> PumpGraph(ui::Backend& b) {
  // Both objects are static because the returned form keeps their addresses. This sample is
  // separate from the one in PumpSample, so a call there does not free it.
  static std::unique_ptr<CurveFitPumpSample> sample;
  static CCustomJct custom;
  sample = std::make_unique<CurveFitPumpSample>();
  auto* pump = dynamic_cast<CJctPump*>(sample->jct.SpecificJunctionType());
  CPumpConfiguration& c = *pump->PumpConfig(1);
  c.MaxGraphX = 700;
  c.UpdateCheckForDataExist();
  custom.CustomName = "Model 4x3-10";
  auto f = std::make_unique<PumpGraphForm>(b);
  f->load();
  f->FormJctObj = &sample->jct;
  f->LocalCustomJctObj = &custom;
  // The operating point lies on the sample's head curve, which gives 80 at a flow of 400.
  f->OperatingFlow = 400;
  f->OperatingHead = 80;
  return f;
}

// The same pump with a second configuration at 1750 RPM: the configuration panel is shown.
CurveFitOwner& MultiplePumpSample() {
  // Works on the sample PumpSample has just rebuilt, so the additions do not pile up over calls.
  // The first configuration gets 1750 RPM, the second 1450.
  CurveFitOwner& owner = PumpSample();
  auto* pump = dynamic_cast<CJctPump*>(owner.FormJctObj->SpecificJunctionType());
  pump->PumpConfig(1)->RPM = 1750;
  pump->PumpConfig(1)->ImpellerDia = 10;
  pump->PumpConfig(1)->ImpellerDiaUnits = "inches";
  pump->AddPumpConfig();
  pump->PumpConfig(2)->RPM = 1450;
  return owner;
}

// Where a tab is chosen, OnGraphTab comes before the Show call. Tab numbers depend on the mode:
// the graph is tab 3 for loss data but tab 2 for a pipe material.
const WindowRegistration kCurveFitWindows{{
    {"CurveFitConfigurationForm-PumpMultiple", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowPumpData(MultiplePumpSample()); }},
    {"PumpGraphForm", PumpGraph, [](ui::Form& f) { static_cast<PumpGraphForm&>(f).ShowForm(); }},
    {"CurveFitConfigurationForm-PumpData", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowPumpData(PumpSample()); }},
    {"CurveFitConfigurationForm-PumpOptionalData", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 1);
       static_cast<CurveFitConfigurationForm&>(f).ShowPumpData(PumpSample());
     }},
    {"CurveFitConfigurationForm-PumpCombinedGraph", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 2);
       static_cast<CurveFitConfigurationForm&>(f).ShowPumpData(PumpSample());
     }},
    {"CurveFitConfigurationForm-PumpEfficiencyGraph", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 5);
       static_cast<CurveFitConfigurationForm&>(f).ShowPumpData(PumpSample());
     }},
    {"CurveFitConfigurationForm-LossData", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowJctData(Sample(8, 3).owner); }},
    {"CurveFitConfigurationForm-LossGraph", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 3);
       static_cast<CurveFitConfigurationForm&>(f).ShowJctData(Sample(8, 3).owner);
     }},
    {"CurveFitConfigurationForm-VariableK", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowJctData(Sample(8, 2).owner); }},
    {"CurveFitConfigurationForm-CvTable", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowReliefValveData(Sample(21, 5).owner); }},
    {"CurveFitConfigurationForm-HeatRate", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowHexHeatRateData(Sample(15, 3).owner); }},
    {"CurveFitConfigurationForm-PipeMaterial", NewCurveFit,
     [](ui::Form& f) { static_cast<CurveFitConfigurationForm&>(f).ShowPipeMaterialData(nullptr, SampleMaterial()); }},
    {"CurveFitConfigurationForm-PipeMaterialGraph", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 2);
       static_cast<CurveFitConfigurationForm&>(f).ShowPipeMaterialData(nullptr, SampleMaterial());
     }},
    {"CurveFitConfigurationForm-Insulation", NewCurveFit,
     [](ui::Form& f) {
       static_cast<CurveFitConfigurationForm&>(f).ShowInsulationPropertyData(nullptr, SampleInsulation(), true);
     }},
    {"CurveFitConfigurationForm-InsulationDensity", NewCurveFit,
     [](ui::Form& f) {
       OnGraphTab(f, 1);
       static_cast<CurveFitConfigurationForm&>(f).ShowInsulationPropertyData(nullptr, SampleInsulation(), true);
     }},
}};

}  // namespace

TEST(CurveFitPrint, PrintedLossGraphGoesToAPdf) {
  ui::qt::QtBackend q;
  CurveFitConfigurationForm f(q);
  f.load();
  CurveFitSample& sample = Sample(8, 3);
  const std::filesystem::path pdf = std::filesystem::path(RUREVUV_TEST_OUTPUT_DIR) / "curve-fit-loss-graph.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  // A PDF left by an earlier run would otherwise satisfy the check at the end.
  std::filesystem::remove(pdf);
  int pages = 0;
  // This runs inside the loop that ShowJctData starts, so the locals it captures are still alive.
  // Hiding the form ends that loop; without it the test would hang. If the step never ran, pages
  // would stay 0 and the check below would fail.
  QTimer::singleShot(0, [&] {
    f.TAB_Data.setTab(3);
    const ui::PrintDocument doc = f.BuildGraphPrintout(1);
    pages = doc.pageCount();
    EXPECT_TRUE(q.exportPdf(doc, pdf.string()));
    f.hide();
  });
  f.ShowJctData(sample.owner);
  EXPECT_EQ(pages, 1);
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream data;
  data << in.rdbuf();
  // Searching backwards from position 0 matches only at the very start. A missing file gives empty
  // text, which fails here too.
  EXPECT_EQ(data.str().rfind("%PDF", 0), 0u);
  f.unload();
}
