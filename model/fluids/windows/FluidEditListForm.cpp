/*
 * Lets the user browse the fluids of the databases, read a text listing of one fluid's properties,
 * plot a property, and rename or delete a fluid. The fluid list comes from
 * COMPDATA::CustomFluidNames, and each row carries its slot number there. Selecting a row loads
 * that fluid through CUSTOM into working_, which feeds both the listing and the graph. Graphing
 * and renaming run the same load again first. Renaming and deleting go through CUSTOM and then
 * rebuild the list, so slot numbers must be taken from the current selection each time.
 */
#include "model/fluids/windows/FluidEditListForm.h"

#include <algorithm>
#include <cstddef>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/NameForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/JunctionWindows.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kFluidDatabaseHelp = 517;
const std::string kListingSeparator(32, '=');

// Texts of one property for the listing and the graph. symbol, formula and axis end in an open
// bracket: the code using them adds the units or the variable and closes it, so "Rho (" and "Rho("
// become "Rho (units)" and "Rho(T)".
struct ListingSection {
  const char* heading;
  const char* symbol;   // header line
  const char* formula;  // formula line
  const char* noData;
  const char* axis;     // left axis of the graph
};
// Indexed directly by the property code, so the order of the rows must match the CFluid property
// constants.
const ListingSection kListingSections[8] = {
    {"Density:", "Rho (", "Rho(", "No Density Data Defined", "Rho ("},
    {"Dynamic Viscosity:", "Mu (", "Mu(", "No Viscosity Data Defined", "Mu ("},
    {"Specific Heat:", "Cp (", "Cp(", "No Specific Heat Data Defined", "Cp ("},
    {"Thermal Conductivity:", "kt (", "kt(", "No Thermal Conductivity Data Defined", "kt ("},
    {"Vapor Pressure:", "Pv (", "Pv(", "No Vapor Pressure Data Defined", "Pv ("},
    {"Bulk Modulus:", "K (", "K(", "No Bulk Modulus Data Defined", "K ("},
    {"Rigidity Coefficient:", "Rc (", "Rc(", "No Rigidity Data Defined", "Rig. Coef. ("},
    {"Yield Stress:", "YS (", "YS(", "No Yield Stress Data Defined", "Yld Stress ("},
};

std::string ListingNumber(float value) { return CommonNumbers::NumberToText(value); }

// The axis text of the independent variable and its symbol.
std::string ListingAxisText(const CFluid& f) {
  // Type 0 is temperature and shows the fluid's own unit; the other types are shown as a
  // percentage.
  if (f.IndependentVariableType == 0) return "Temperature (" + f.TemperatureUnits + ")";
  return FLUID::GetIndependentVariableName(f.IndependentVariableType, -1, 0) + " (%)";
}
std::string ListingSymbol(const CFluid& f) { return FLUID::GetIndependentVariableName(f.IndependentVariableType, -1, 1); }

// For density with x = "T" this gives "Rho(T) = a + bT + cT^2 + dT^3 + eT^4".
std::string ListingPolynomialLine(const ListingSection& s, const std::string& x) {
  return std::string(s.formula) + x + ") = a + b" + x + " + c" + x + "^2 + d" + x + "^3 + e" + x + "^4";
}

// Appends the lines of one property to out. The fit type picks the form: 2 lists data points, 1
// the equation text, 0 the polynomial with its constants. The first section leaves out the
// separator because the caller has already written one.
void ListPropertySection(CFluid& f, int p, std::vector<std::string>& out, bool first) {
  const ListingSection& s = kListingSections[p];
  const bool solidsProperty = p == CFluid::kRigidityCoef || p == CFluid::kYieldStress;
  const std::int16_t fit = f.CurveFitType(p);
  const std::string header = std::string(s.symbol) + f.PropertyUnits(p) + ") vs. " + ListingAxisText(f);
  auto lead = [&] {
    if (!first) {
      out.push_back(" ");
      out.push_back(kListingSeparator);
    }
    out.push_back(s.heading);
  };
  if (!solidsProperty || fit == 0) lead();
  if (fit == 2) {
    out.push_back("X-Y Interpolated Data");
    out.push_back(header);
    out.push_back("Num\tX Data\tY Data");
    const CRawDataSet* data = f.RawDataSet();
    // A column of 0 or less means that the data set holds no values for this property; then just
    // the header lines appear.
    const std::int16_t column = f.InterpolatedColumn(p);
    if (data && column > 0) {
      int n = 0;
      for (std::int16_t i = 1; i <= data->NumDataPoints(); ++i) {
        const float y = data->YValue(i, column);
        // Points without a value in this column are skipped, and n counts the listed ones. If the
        // second of three points has no value, the rows are numbered 1 and 2, not 1 and 3.
        if (!COMMON::IsValuePresent(y)) continue;
        out.push_back(std::to_string(++n) + "\t" + ListingNumber(data->XValue(i)) + "\t" + ListingNumber(y));
      }
    }
  } else if (fit == 1 && !solidsProperty) {
    out.push_back("General Equation");
    out.push_back(header);
    const std::string* equation = f.PropertyEquation(p);
    // PropertyEquation can return null, which is listed as an empty right-hand side.
    out.push_back(std::string(s.formula) + ListingSymbol(f) + ") = " + (equation ? *equation : std::string()));
  } else if (fit == 0) {
    if (!solidsProperty) out.push_back("Polynomial");
    out.push_back(header);
    out.push_back(ListingPolynomialLine(s, ListingSymbol(f)));
    const int count = f.NumCurveFitConstants(p);
    if (count <= 0) out.push_back(s.noData);
    for (int i = 0; i < count; ++i) {
      // The letters follow the polynomial line above: i = 0 gives "a", i = 2 gives "c", the factor
      // of x^2.
      out.push_back(std::string(1, static_cast<char>('a' + i)) + "= \t" + ListingNumber(f.CurveFitConstant(p, i)));
    }
  }
}

}  // namespace

// Builds the layout and connects the handlers; the lists are filled later, in OnLoad. working_
// starts as an empty fluid, so the code that fills the property choice has an object to ask before
// a fluid is selected.
FluidEditListForm::FluidEditListForm(ui::Backend& backend)
    : Form(backend, "FluidEditListForm", "Fluid Database"), working_(std::make_unique<CFluid>()) {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  keyPreview = true;
  // Set before the Click handler is assigned below, so this start value cannot trigger a fill of
  // the list.
  CHK_Include.setValue(1);
  LBL_ReadOnly.setForeColor(0x000000FF);
  LBL_ReadOnly.setVisible(false);
  using namespace ui::lay;
  FRA_Graph.setLayout(Row({ui::Layout(CMB_GraphPropertyTypes).minWidth(2800).grow(), BTN_Graph}));
  setLayout(Column(
      {Row({Column({LBL_Fluid, ui::Layout(LST_Fluid).minWidth(4200).grow(), CHK_Include}).grow(),
            Column({LBL_Properties, ui::Layout(LST_Properties).minWidth(6000).grow(), FRA_Graph}).grow(2)})
           .grow(),
       Row({BTN_ChangeFluidName, BTN_DeleteFluid, LBL_ReadOnly, Stretch()}), Buttons({BTN_Close, BTN_Help})}));
  Load = [this] { OnLoad(); };
  CHK_Include.Click = [this] {
    ui::HourglassGuard hourglass(this->backend().services());
    FillFluidList();
  };
  LST_Fluid.Click = [this] { OnFluidClick(); };
  BTN_ChangeFluidName.Click = [this] { OnRename(); };
  BTN_DeleteFluid.Click = [this] { OnDelete(); };
  BTN_Graph.Click = [this] { OnGraph(); };
  BTN_Help.Click = [this] { OnHelp(); };
  BTN_Close.Click = [this] { unload(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      OnHelp();
      key = 0;
    }
  };
}

// Defined here, where CFluid is a complete type, because destroying working_ deletes a CFluid.
FluidEditListForm::~FluidEditListForm() = default;

void FluidEditListForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  CHK_Include.setCaption("Show Fluids Provided by " + CommonStrings::TrimBlanks(GLOBAL::AppTitle));
  FillGraphPropertyList();
  FillFluidList();
  LST_Fluid.tabStops = {80};
  backend().services().setMousePointer(ui::MousePointer::Default);
}

// Rebuilds the rows from the database list. Slots start at 1, which leaves 0 free as the "nothing
// selected" answer of SelectedEntry. Null slots are passed over. The selection is not restored
// here; a caller that needs it must select a row again.
void FluidEditListForm::FillFluidList() {
  const bool include = CHK_Include.value() == 1;
  LST_Fluid.clear();
  for (std::size_t i = 1; i < COMPDATA::CustomFluidNames.size(); ++i) {
    const CFluid* fluid = COMPDATA::CustomFluidNames[i].get();
    if (fluid == nullptr) continue;
    // With the box cleared, fluids whose source is of type 1 are left out.
    if (!include && COMPDATA::ConnectionSourceType(fluid->DBSourceNum) == 1) continue;
    const int n = LST_Fluid.addItem(fluid->FluidName);
    // Row and slot numbers drift apart as soon as a slot is skipped, so the slot is stored with
    // the row. With slots 1 and 3 filled and 2 null, the two rows carry 1 and 3.
    LST_Fluid.setItemData(n, static_cast<std::int32_t>(i));
  }
}

// Offers the properties that working_ uses and that can be plotted. The choice is kept by its
// text, since the same property may stand in another row for another fluid; if it is no longer
// offered, the first row stays selected.
void FluidEditListForm::FillGraphPropertyList() {
  if (!working_) return;
  const std::string remembered = CMB_GraphPropertyTypes.text();
  CMB_GraphPropertyTypes.clear();
  for (int p = 0; p <= 7; ++p) {
    if (CFluid::PhysicalPropertyIsPolynomial(p) && working_->PhysicalPropertyIsUsed(p)) {
      const int n = CMB_GraphPropertyTypes.addItem(FLUID::GetFluidPropertyLabel(p, 0));
      // The property code is stored with the row because unused properties leave gaps; OnGraph
      // reads it back as the index into kListingSections.
      CMB_GraphPropertyTypes.setItemData(n, p);
    }
  }
  if (CMB_GraphPropertyTypes.listCount() > 0) CMB_GraphPropertyTypes.setListIndex(0);
  const int again = remembered.empty() ? -1 : CMB_GraphPropertyTypes.findItem(remembered);
  if (again >= 0) CMB_GraphPropertyTypes.setListIndex(again);
}

// Returns the slot in COMPDATA::CustomFluidNames, or 0 when no row is selected. Callers must test
// for 0 before they use it as an index.
std::int16_t FluidEditListForm::SelectedEntry() const {
  const int index = LST_Fluid.listIndex();
  return index < 0 ? 0 : static_cast<std::int16_t>(LST_Fluid.itemData(index));
}

// Builds the whole listing as text lines without touching the window. A fluid whose type is not 1
// gets just its six concentrations. For the others the independent variable decides which sections
// follow: types 0 and 1 add the thermal properties, type 2 the rigidity coefficient and yield
// stress, and density and viscosity are listed in each case.
std::vector<std::string> FluidEditListForm::ListingLines(CFluid& f) {
  std::vector<std::string> out;
  if (f.FluidType != 1) {
    const std::pair<const char*, float> items[] = {{"TA = ", f.BayerTA}, {"TC = ", f.BayerTC},   {"A = ", f.BayerA},
                                                   {"Cl = ", f.BayerCl}, {"SO4 = ", f.BayerSO4}, {"TOC = ", f.BayerTOC}};
    for (const auto& [label, value] : items) out.push_back(label + ListingNumber(value) + " grams / liter liquor");
    return out;
  }
  const std::int16_t type = f.IndependentVariableType;
  if (type == 0) {
    out.push_back("Max Temperature= " + ListingNumber(f.MaxTemp) + " (" + f.TemperatureUnits + ")");
    out.push_back("Min Temperature= " + ListingNumber(f.MinTemp) + " (" + f.TemperatureUnits + ")");
  }
  if (type == 0 || type == 1) {
    // A reference temperature of -99999 or below stands for "not given", so neither it nor the
    // enthalpy is printed as a number.
    if (f.RefTemp > -99999.0f) {
      out.push_back("Ref. Temperature= " + ListingNumber(f.RefTemp) + " (" + f.TemperatureUnits + ")");
      out.push_back("Ref. Enthalpy= " + ListingNumber(f.RefEnthalpy) + " (" + f.RefEnthalpyUnits + ")");
    } else {
      out.push_back("No Reference Temperature/Enthalpy Information");
    }
    out.push_back(" ");
  }
  out.push_back(kListingSeparator);
  ListPropertySection(f, CFluid::kDensity, out, true);
  ListPropertySection(f, CFluid::kViscosity, out, false);
  if (type == 0 || type == 1) {
    ListPropertySection(f, CFluid::kSpecificHeat, out, false);
    ListPropertySection(f, CFluid::kThermalConductivity, out, false);
    ListPropertySection(f, CFluid::kVaporPressure, out, false);
  }
  if (type == 2) {
    ListPropertySection(f, CFluid::kRigidityCoef, out, false);
    ListPropertySection(f, CFluid::kYieldStress, out, false);
  }
  return out;
}

// Loads the selected fluid and refreshes everything that depends on it: the property choice, the
// listing, the graph frame and the edit buttons. OnRename and OnGraph call it too, so that
// working_ matches the selected row.
void FluidEditListForm::OnFluidClick() {
  // A fresh object for each load keeps values of the previously shown fluid from surviving in
  // fields that the new one does not set. With no row selected, working_ stays empty.
  working_ = std::make_unique<CFluid>();
  const int index = LST_Fluid.listIndex();
  if (index < 0) return;
  const std::string name = LST_Fluid.list(index);
  if (CommonStrings::IsTextUnspecified(name)) return;
  std::int16_t error = 0;
  CUSTOM::LoadCustomFluid(name, *working_, 0, error);
  // Cleared before the error test, so a failed load does not leave the previous fluid's listing
  // next to the new selection.
  LST_Properties.clear();
  if (error != 0) {
    backend().services().setMousePointer(ui::MousePointer::Default);
    COMMON::ShowMessageBox("Could not find fluid in database.", COMMON::kMsgExclamation);
    return;
  }
  // Must follow the load, because the choice is built from the properties working_ uses.
  FillGraphPropertyList();
  for (const std::string& line : ListingLines(*working_)) LST_Properties.addItem(line);
  if (working_->FluidType == 1) {
    // The flag governs enabling alone; a fluid of another type disables the frame whatever the
    // flag says.
    if (WORKMOD::EnableZavuzFeatures) CommonControls::EnableContainerControls(*this, FRA_Graph, true);
  } else {
    CommonControls::EnableContainerControls(*this, FRA_Graph, false);
  }
  const bool readOnly = working_->ReadOnly;
  // The buttons follow the loaded fluid, while OnRename and OnDelete test the list entry's own
  // ReadOnly again before they change anything.
  LBL_ReadOnly.setVisible(readOnly);
  BTN_DeleteFluid.setEnabled(!readOnly);
  BTN_ChangeFluidName.setEnabled(!readOnly);
}

// Asks for a new name and renames the fluid in the database it came from. A name that equals the
// old one after trimming ends the action without a message, and one already in use is refused.
void FluidEditListForm::OnRename() {
  const std::int16_t entry = SelectedEntry();
  if (entry == 0) {
    COMMON::ShowMessageBox("No Fluid is currently selected.", COMMON::kMsgInformation);
    return;
  }
  const CFluid& listed = *COMPDATA::CustomFluidNames[static_cast<std::size_t>(entry)];
  if (listed.ReadOnly) {
    COMMON::ShowMessageBox("Data for this fluid cannot be changed because it is in a read-only file.",
                           COMMON::kMsgInformation);
    return;
  }
  OnFluidClick();
  // A copy, not a reference: the rename needs the old name, and listed refers to an entry of the
  // shared list.
  const std::string oldName = listed.FluidName;
  const std::int16_t database = listed.DBSourceNum;
  NameForm ask(backend());
  ask.load();
  ask.setCaption("Custom Fluid Name");
  ask.TXT_Name.setText(oldName);
  ask.show(ui::Modal, this);
  ui::HourglassGuard hourglass(backend().services());
  // The text and the Cancelled flag are taken before unload, while the dialog still holds them.
  const std::string newName = CommonStrings::TrimBlanks(ask.TXT_Name.text());
  const bool cancelled = ask.Cancelled;
  ask.unload();
  if (newName == oldName) return;
  if (CUSTOM::FindFluidIndex(newName) != 0) {
    COMMON::ShowMessageBox("That name is already being used for a fluid.", COMMON::kMsgExclamation);
    return;
  }
  if (newName.empty() || cancelled) return;
  std::int16_t error = 0;
  CUSTOM::RenameCustomFluidInDatabase(database, oldName, newName, error);
  working_->FluidName = newName;
  FillFluidList();
  // The rebuilt list has lost its selection, so the fluid is looked up by its new name and
  // selected again.
  const int found = CommonControls::FindListItem(LST_Fluid, newName);
  if (found >= 0) LST_Fluid.setListIndex(found);
}

// Deletes the selected fluid from its database after a confirmation. The read-only test comes
// first, so the user is not asked about a fluid that cannot be deleted.
void FluidEditListForm::OnDelete() {
  const std::int16_t entry = SelectedEntry();
  if (entry == 0) {
    COMMON::ShowMessageBox("No Fluid is currently selected.", COMMON::kMsgInformation);
    return;
  }
  const CFluid& listed = *COMPDATA::CustomFluidNames[static_cast<std::size_t>(entry)];
  if (listed.ReadOnly) {
    COMMON::ShowMessageBox("This fluid cannot be deleted because it is in a read-only file.", COMMON::kMsgInformation);
    return;
  }
  // Copied so that the name does not depend on the list entry, which the deletion may remove;
  // listed must not be used after that call.
  const std::string name = listed.FluidName;
  if (COMMON::ShowMessageBox("Deleting Fluid '" + name + "' will remove from the user data file" +
                                 " all data on this fluid. Are sure you want to delete this fluid?",
                             1 + COMMON::kMsgQuestion) == 2) {
    // An answer of 2 keeps the fluid. Focus moves to Close only if that button can take it at the
    // moment.
    if (BTN_Close.effectivelyEnabled() && BTN_Close.effectivelyVisible()) BTN_Close.setFocus();
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  CUSTOM::DeleteCustomFluidFromDatabase(listed.DBSourceNum, name);
  // An empty working fluid and a cleared listing leave no data of the deleted fluid behind.
  working_ = std::make_unique<CFluid>();
  FillFluidList();
  LST_Properties.clear();
}

// Fills the captions, axes and curve of the graph window for property p of the fluid. Returns
// false if a point has no usable value; the caller then does not show the window. The window must
// already be loaded.
bool FluidEditListForm::FillGraph(CFluid& f, int p, QuickGraphForm& graph) {
  const ListingSection& s = kListingSections[p];
  graph.LBL_Text[0].setCaption(f.FluidName);
  ui::Graph& g = graph.GRA_Curve;
  Junction::SetupCurveGraph(g);
  // Leaves exactly one empty series, whatever the graph held before; the reference to
  // series[0].points below relies on it.
  g.model.series.assign(1, ui::GraphSeries{});
  const std::string axis = ListingAxisText(f);
  const std::string units = f.PropertyUnits(p);
  const std::int16_t fit = f.CurveFitType(p);
  float constants[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i < 5; ++i) constants[i] = f.CurveFitConstant(p, i);
  const std::string* equation = f.PropertyEquation(p);
  if (fit == 2) {
    graph.LBL_Text[1].setCaption("X-Y Interpolated Data, " + std::string(s.symbol) + units + ") vs. " + axis);
  } else if (fit == 1 && p <= CFluid::kVaporPressure) {
    graph.LBL_Text[1].setCaption("General Equation, " + std::string(s.symbol) + units + ") vs. " + axis);
    const std::string x = p == CFluid::kThermalConductivity ? ListingSymbol(f) : "T";
    graph.LBL_Text[2].setCaption(std::string(s.formula) + x + ") = " + (equation ? *equation : std::string()));
  } else {
    graph.LBL_Text[1].setCaption("Polynomial, " + std::string(s.symbol) + units + ") vs. " + axis);
    graph.LBL_Text[2].setCaption(ListingPolynomialLine(s, ListingSymbol(f)));
    const char* letters[5] = {"a: ", "b: ", "c: ", "d: ", "e: "};
    for (int i = 0; i < 5; ++i) graph.LBL_Text[3 + i].setCaption(letters[i] + ListingNumber(constants[i]));
  }
  g.model.leftTitle = std::string(s.axis) + units + ")";
  g.model.bottomTitle = axis;
  // The x axis spans the fluid's range of its independent variable.
  g.model.xAutomatic = false;
  // Taking min and max keeps the axis ascending even if the two limits are stored the other way
  // round.
  g.model.xMin = std::min(f.MinTemp, f.MaxTemp);
  g.model.xMax = std::max(f.MinTemp, f.MaxTemp);
  g.model.xTicks = 4;
  // A preference of 0 or less falls back to 100 steps, which also keeps the division below from
  // dividing by zero.
  const int n = COMPDATA::GeneralPrefs.MaxDataPointsInTables > 0 ? COMPDATA::GeneralPrefs.MaxDataPointsInTables : 100;
  // The points stand at min + i step, i = 0 ... n, with the step a hair short of the range. Each x
  // is computed from its index (not summed up), so the n + 1 points all fall within the range and
  // every point's value belongs to its own x.
  const double step = (static_cast<double>(f.MaxTemp) - f.MinTemp - 0.000001) / static_cast<double>(n);
  std::vector<ui::GraphPoint>& points = g.model.series[0].points;
  float y = 0.0f;
  bool bad = false;
  const std::int16_t column = f.InterpolatedColumn(p);
  for (int i = 0; i <= n; ++i) {
    const float x = static_cast<float>(f.MinTemp + step * i);
    if (fit == 2) {
      // Without a data set or column, -100000 is used as the value, which the test below treats as
      // a failure.
      y = f.RawDataSet() && column > 0 ? f.RawDataSet()->GetInterpolatedValue(x, column, true) : -100000.0f;
    } else {
      y = CUSTOM::EvaluateDatabaseEquation(fit == 1, x, constants, equation ? *equation : std::string());
    }
    // Values below -9999 count as "no result". One such point gives up the whole curve, even if
    // earlier points were good, so no partial graph is shown.
    if (y < -9999.0f) {
      bad = true;
      break;
    }
    points.push_back(ui::GraphPoint{x, y, false});
  }
  if (bad || points.empty()) return false;
  g.drawGraph();
  return true;
}

// Plots the chosen property of the selected fluid in a modal window. The graph window is unloaded
// in either case, whether FillGraph succeeded and it was shown or not.
void FluidEditListForm::OnGraph() {
  if (SelectedEntry() == 0) {
    COMMON::ShowMessageBox("No Fluid is currently selected.", COMMON::kMsgInformation);
    return;
  }
  // Read before OnFluidClick, which clears and refills this choice. Without a chosen row, property
  // 0 is plotted.
  const int p = CMB_GraphPropertyTypes.listIndex() < 0
                    ? 0
                    : CMB_GraphPropertyTypes.itemData(CMB_GraphPropertyTypes.listIndex());
  QuickGraphForm graph(backend());
  graph.load();
  OnFluidClick();
  if (FillGraph(*working_, p, graph)) graph.show(ui::Modal, this);
  graph.unload();
}

void FluidEditListForm::OnHelp() {
  DIALOG::ShowHelpContext(kFluidDatabaseHelp);
  // Focus returns to Close after the help call, provided the button is enabled and visible.
  if (BTN_Close.effectivelyEnabled() && BTN_Close.effectivelyVisible()) BTN_Close.setFocus();
}
