// The fluid windows in their main states, for the check every window passes (WindowCheck.h):
// the System Properties window for each fluid source and on each page, the Fluid Database window
// with a fluid listed, and the graph of a fluid property.
#include <memory>

#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/curves/RheologicalDataForm.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "model/windows/QuickGraphForm.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/CreateMixtureForm.h"
#include "windows/FluidGroupForm.h"
#include "windows/SystemPropertiesForm.h"

namespace {

void FluidDatabasesReady() {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
}

// The window on a fresh model's record, with a source chosen and a state entered.
std::unique_ptr<ui::Form> SystemProperties(ui::Backend& b, int source, int tab) {
  FluidDatabasesReady();
  COMPDATA::SysProps = SysPropsData{};
  auto f = std::make_unique<SystemPropertiesForm>(b);
  f->load();
  f->PrepareSystemData();
  f->OPT_Database[source].setValue(true);
  if (source == SystemPropertiesForm::kLibrary) {
    f->BTN_Add.Click();
    f->TXT_Temperature.setText("70");
    f->BTN_Calculate.Click();
  } else if (source == SystemPropertiesForm::kSteam) {
    f->CMB_PressureUnits.setListIndex(f->CMB_PressureUnits.findItem("psia"));
    f->TXT_Pressure.setText("14.696");
    f->TXT_Temperature.setText("70");
    f->BTN_Calculate.Click();
  } else if (source == SystemPropertiesForm::kUnspecified) {
    f->TXT_Density.setText("62.4");
    f->TXT_Viscosity.setText("1");
  }
  if (tab == 2) {
    // A power-law fluid shows its two constants.
    const int index = f->CMB_ViscModel.findItem("Power Law");
    if (index >= 0) f->CMB_ViscModel.setListIndex(index);
  }
  f->SSTab.setTab(tab);
  return f;
}

// The viscosity model page of a non-settling slurry model, which offers the fittings' correction.
std::unique_ptr<ui::Form> NonSettlingViscosity(ui::Backend& b) {
  WORKMOD::SlurryModulesAccess = 3;
  auto f = SystemProperties(b, SystemPropertiesForm::kUnspecified, 2);
  WORKMOD::SlurryModulesAccess = 0;
  return f;
}

// The window with the slurry model on: the basic water slurry with typed sand (source 1) or a
// database solid (source 2) calculated, or the advanced input on its fluid page.
std::unique_ptr<ui::Form> Slurry(ui::Backend& b, bool advanced, int solidsSource) {
  FluidDatabasesReady();
  COMPDATA::SysProps = SysPropsData{};
  const std::int16_t savedAccess = WORKMOD::SlurryModulesAccess;
  WORKMOD::SlurryModulesAccess = 2;
  auto f = std::make_unique<SystemPropertiesForm>(b);
  f->load();
  f->PrepareSystemData();
  f->OPT_SlurryType[advanced ? 2 : 1].setValue(true);
  f->TXT_SimpleTemperature.setText("70");
  f->OPT_SlurryCalcMethod[2].setValue(true);
  f->OPT_SolidSource[solidsSource].setValue(true);
  if (solidsSource == 2 && f->CMB_SolidName.listCount() > 0) f->CMB_SolidName.setListIndex(0);
  f->TXT_SolidAmount.setText("10");
  if (solidsSource == 1) {
    f->CMB_SolidDensityUnits.setListIndex(f->CMB_SolidDensityUnits.findItem("kg/m3"));
    f->TXT_SolidDensity.setText("2650");
    f->CMB_SolidD50Units.setListIndex(f->CMB_SolidD50Units.findItem("mm"));
    f->CMB_SolidD85Units.setListIndex(f->CMB_SolidD85Units.findItem("mm"));
    f->TXT_SolidD50.setText("0.2");
    f->TXT_SolidD85.setText("0.4");
  }
  if (advanced) {
    f->OPT_Database[SystemPropertiesForm::kLibrary].setValue(true);
    f->BTN_Add.Click();
    f->TXT_Temperature.setText("70");
    f->BTN_Calculate.Click();
  } else {
    f->BTN_CalcSlurryProps.Click();
  }
  WORKMOD::SlurryModulesAccess = savedAccess;
  return f;
}

// The advanced input's Slurry Data page, where the slurry model is chosen.
std::unique_ptr<ui::Form> AdvancedSlurryData(ui::Backend& b) {
  std::unique_ptr<ui::Form> f = Slurry(b, true, 1);
  static_cast<SystemPropertiesForm&>(*f).SSTab.setTab(1);
  return f;
}

std::unique_ptr<ui::Form> FluidDatabase(ui::Backend& b) {
  FluidDatabasesReady();
  auto f = std::make_unique<FluidEditListForm>(b);
  f->load();
  const int water = f->LST_Fluid.findItem("Water at 1 atm");
  if (water >= 0) f->LST_Fluid.setListIndex(water);
  return f;
}

// The viscosity of water against temperature, as the Fluid Database window's graph shows it.
std::unique_ptr<ui::Form> PropertyGraph(ui::Backend& b) {
  FluidDatabasesReady();
  CFluid water;
  std::int16_t error = 0;
  CUSTOM::LoadCustomFluid("Water at 1 atm", water, 0, error);
  auto f = std::make_unique<QuickGraphForm>(b);
  f->load();
  FluidEditListForm::FillGraph(water, CFluid::kViscosity, *f);
  return f;
}

// The mixture builder with two components of a mixture, as the builder shows them for editing.
// The System Properties window the builder belongs to, made before the builder.
struct MixtureOwner {
  explicit MixtureOwner(ui::Backend& b) : systemWindow(std::make_unique<SystemPropertiesForm>(b)) {}
  std::unique_ptr<SystemPropertiesForm> systemWindow;
};
class PicturedMixture : private MixtureOwner, public CreateMixtureForm {
 public:
  explicit PicturedMixture(ui::Backend& b) : MixtureOwner(b), CreateMixtureForm(b, *systemWindow) {}
};

std::unique_ptr<ui::Form> MixtureBuilder(ui::Backend& b) {
  COMPDATA::SysProps = SysPropsData{};
  auto f = std::make_unique<PicturedMixture>(b);
  f->load();
  f->setCaption("Create Mixture");
  f->GRD_Data.setTextMatrix(1, 1, "Methanol");
  f->GRD_Data.setTextMatrix(1, 2, "60");
  f->GRD_Data.setTextMatrix(2, 1, "Water");
  f->GRD_Data.setTextMatrix(2, 2, "40");
  f->LBL_TotalFraction.setCaption("100");
  return f;
}

std::unique_ptr<ui::Form> FluidGroups(ui::Backend& b) {
  COMPDATA::GroupManager.Clear();
  CGroup& north = COMPDATA::GroupManager.AddGroup("North Loop");
  north.FluidType = 4;
  north.FluidName = "ASME '97 Water";
  north.Apply = true;
  north.Temperature = 150.0f;
  north.TemperatureUnits = "deg. F";
  north.Pressure = 30.0f;
  north.PressureUnits = "psia";
  COMPDATA::GroupManager.AddGroup("South Loop");
  auto f = std::make_unique<FluidGroupForm>(b);
  f->load();
  COMPDATA::GroupManager.Clear();
  return f;
}

// The rheological data of a power law with its fitted constants.
std::unique_ptr<ui::Form> RheologicalData(ui::Backend& b) {
  Units::InitUnitFamilies();
  auto f = std::make_unique<RheologicalDataForm>(b);
  f->load();
  const int pascals = f->CMB_StressUnits.findItem("Pascals");
  if (pascals >= 0) f->CMB_StressUnits.setListIndex(pascals);
  const char* const points[][2] = {{"1", "2"}, {"4", "4"}, {"16", "8"}, {"100", "20"}};
  for (int r = 0; r < 4; ++r) {
    f->GRD_Data.setTextMatrix(r + 1, 1, points[r][0]);
    f->GRD_Data.setTextMatrix(r + 1, 2, points[r][1]);
  }
  f->FitConstants();
  return f;
}

const WindowRegistration kFluidWindows{{
    {"RheologicalDataForm", RheologicalData},
    {"SystemPropertiesForm-Standard", [](ui::Backend& b) { return SystemProperties(b, 1, 0); }},
    {"SystemPropertiesForm-Unspecified", [](ui::Backend& b) { return SystemProperties(b, 0, 0); }},
    {"SystemPropertiesForm-Steam", [](ui::Backend& b) { return SystemProperties(b, 4, 0); }},
    {"SystemPropertiesForm-ViscosityModel", [](ui::Backend& b) { return SystemProperties(b, 1, 2); }},
    {"SystemPropertiesForm-NonSettlingViscosity", NonSettlingViscosity},
    {"SystemPropertiesForm-SystemData", [](ui::Backend& b) { return SystemProperties(b, 1, 3); }},
    {"SystemPropertiesForm-WaterSlurry", [](ui::Backend& b) { return Slurry(b, false, 1); }},
    {"SystemPropertiesForm-SlurryDatabaseSolid", [](ui::Backend& b) { return Slurry(b, false, 2); }},
    {"SystemPropertiesForm-AdvancedSlurry", [](ui::Backend& b) { return Slurry(b, true, 1); }},
    {"SystemPropertiesForm-AdvancedSlurryData", AdvancedSlurryData},
    {"FluidEditListForm", FluidDatabase},
    {"QuickGraphForm-FluidProperty", PropertyGraph},
    {"CreateMixtureForm", MixtureBuilder},
    {"FluidGroupForm", FluidGroups},
}};

}  // namespace
