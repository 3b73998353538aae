// INPUTMOD: the curve data list of the Model Data window: for each listed junction whose loss or
// pump curve comes from a curve-data set, the curve fit and the data points.
#include <string>
#include <vector>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctVenturi.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"

namespace {

// Turns the curve fits and data points of listed junctions into text lines in one list box.
// ListCurveData walks the junctions in number order and sends each to a loss branch or a pump
// branch. The loss branch first copies its fields into an MDCurveLoss, so that one piece of code
// serves seven junction classes; the pump branch reads its configurations directly. Both look up
// the data set by its key, print the fit through CurvePolynomialText and then append the points.
// BuildModelDataListing must call ListCurveData before it rebuilds the junction tabs, because the
// tab of the previous listing decides whether the list is filled.
constexpr std::int16_t kCurveTabSeparator = 2;

// What a loss junction's curve block needs of its type object.
struct MDCurveLoss {
  // The zero defaults matter: a loss type of 0 is neither 2 nor 3, so ListCurveData passes over a
  // junction left at them.
  std::int16_t lossType = 0, flowType = 0, pressureType = 0, numConstants = 0;
  std::string flowUnits, pressureUnits;
  std::vector<float> constants;
};

// Some junction classes expose LossType and NumCurveFitConsts as methods and others as plain
// fields. The requires tests choose the right form at compile time, so a class that offers neither
// does not compile here.
template <class T>
MDCurveLoss MDCurveLossOf(const T& t) {
  MDCurveLoss c;
  if constexpr (requires { t.LossType(); }) c.lossType = t.LossType();
  else c.lossType = t.LossType;
  if constexpr (requires { t.NumCurveFitConsts(); }) c.numConstants = t.NumCurveFitConsts();
  else c.numConstants = t.NumCurveFitConsts;
  c.flowType = t.FlowType;
  c.flowUnits = t.FlowUnits;
  c.pressureType = t.PressureType;
  c.pressureUnits = t.PressureUnits;
  // At most 100 constants are copied, whatever count the junction reports. A count of zero leaves
  // the vector empty, which later gives an empty polynomial.
  for (std::int16_t k = 0; k < c.numConstants && k < 100; ++k) c.constants.push_back(t.CurveFitConstant(k));
  return c;
}

// The loss curve of a junction of the types that take their loss from a curve; false for others.
bool MDCurveLossFor(const CJctType* type, MDCurveLoss& out) {
  // A null type fails every cast, so the result is false and out keeps its values.
  if (const auto* v = dynamic_cast<const CJctLossValve*>(type)) out = MDCurveLossOf(*v);
  else if (const auto* o = dynamic_cast<const CJctOrifice*>(type)) out = MDCurveLossOf(*o);
  else if (const auto* ve = dynamic_cast<const CJctVenturi*>(type)) out = MDCurveLossOf(*ve);
  else if (const auto* s = dynamic_cast<const CJctScreen*>(type)) out = MDCurveLossOf(*s);
  else if (const auto* h = dynamic_cast<const CJctHeatExch*>(type)) out = MDCurveLossOf(*h);
  else if (const auto* sp = dynamic_cast<const CJctSpray*>(type)) out = MDCurveLossOf(*sp);
  else if (const auto* g = dynamic_cast<const CJctGenComp*>(type)) out = MDCurveLossOf(*g);
  else return false;
  return true;
}

bool MDCurveLossJctType(std::int16_t code) {
  // This code test comes before the class casts. A loss class whose code is not listed here never
  // reaches MDCurveLossFor; its junction goes to the pump test instead and writes nothing.
  switch (code) {
    case 8: case 10: case 12: case 13: case 14: case 15: case 16: case 20: case 21: return true;
    default: return false;
  }
}

// The data set of a curve-data key; null when the register has none of that name.
const CRawDataSet* MDCurveDataSet(const std::string& key) {
  CRawDataManager& manager = COMPDATA::RawDataManager();
  // Only an index above 0 counts as a match; anything else becomes null, which both callers test
  // before they use the set.
  const std::int16_t index = manager.GetDataSetIndex(key);
  return index > 0 ? manager.RawDataSet(index) : nullptr;
}

void MDCurvePoints(ui::ListBox& list, const CRawDataSet& data, std::int16_t group) {
  CommonControls::FillListWithLines(list, data.DataList(group, false, kCurveTabSeparator, true, false, true), true);
}

}  // namespace

namespace INPUTMOD {

std::string CurvePolynomialText(const std::vector<float>& constants, const std::string& x) {
  std::string text;
  for (std::size_t k = 0; k < constants.size(); ++k) {
    // A zero constant drops its term, but the power comes from the position k, so the terms after
    // it keep theirs. With x as Q, the constants 2, 0, 5 give a constant term of 2 and then 5 *
    // Q^2, with no term for Q.
    if (constants[k] == 0.0f) continue;
    const std::string c = CommonNumbers::NumberToText(constants[k]);
    if (k == 0) text += c;
    else if (k == 1) text += " + " + c + " * " + x;
    else text += " + " + c + " * " + x + "^" + std::to_string(k);
  }
  return text;
}

void ListCurveData() {
  InputForm* f = InputForm::Instance();
  if (!f) return;
  ui::ListBox& list = f->LST_JctRawData;
  // The list is hidden while it is filled. The early return below leaves it hidden and empty; only
  // the end of the method shows it again.
  list.setVisible(false);
  list.clear();
  // The list leaves with its tab; without a tab it is filled all the same, for the printed
  // report.
  const bool tabShown = f->TBS_MDJunctions.indexOf("Curve Data") > 0;
  // The tab found here is the one from the previous listing, since the strip is rebuilt after this
  // call.
  if (tabShown && (COMPDATA::ModelDataPrefs.ShowJctCurveData == 0 || GLOBAL::NumJcts == 0)) return;
  for (const CJctCommon* j : SortedModelDataJcts(0)) {
    const std::string title = COMPDATA::GetJctTypeName(j->JctType) + " -- " + j->NumberAndName(true, 1, true);
    if (MDCurveLossJctType(j->JctType)) {
      MDCurveLoss curve;
      // Only loss types 2 and 3 have a curve block: 2 is labelled K, and 3 is labelled dH or dP by
      // its pressure type.
      if (!MDCurveLossFor(j->SpecificJunctionType(), curve) || (curve.lossType != 2 && curve.lossType != 3)) continue;
      const CRawDataSet* data = MDCurveDataSet(j->RawDataFileName);
      if (!data) continue;
      const std::string x = curve.flowType == 0 ? "Q" : "mdot";
      const bool kCurve = curve.lossType == 2;
      const std::string y = kCurve ? "K" : curve.pressureType == 0 ? "dH" : "dP";
      list.addItem(title + " -- Loss Data --");
      list.addItem("Curve Fit: " + y + " = " + CurvePolynomialText(curve.constants, x));
      list.addItem("");
      list.addItem("\t" + x + "\t" + y);
      // K has no unit, so its cell under the heading stays blank while the flow unit keeps its
      // column.
      list.addItem("\t(" + curve.flowUnits + ")\t" + (kCurve ? std::string() : "(" + curve.pressureUnits + ")"));
      MDCurvePoints(list, *data, 1);
      list.addItem("");
    } else if (const auto* pump = dynamic_cast<const CJctPump*>(j->SpecificJunctionType())) {
      const std::string x = pump->FlowType != 0 ? "mdot" : "Q";
      const std::string y = pump->PressureType != 0 ? "dP" : "dH";
      const std::string npsh = pump->PressureType != 0 ? "NPSPR" : "NPSHR";
      const std::string power = pump->PowerType != 0 ? "Power" : "Eff";
      for (std::int16_t i = 1; i <= pump->NumConfigs(); ++i) {
        const CPumpConfiguration* config = pump->PumpConfig(i);
        const CRawDataSet* data = config ? MDCurveDataSet(config->RawDataFileName) : nullptr;
        // The first configuration without a data set ends this pump's listing, and later ones are
        // not tried. The title can therefore be written at i == 1 alone: if configuration 1 has no
        // set, no block follows that would need it.
        if (!data) break;
        // Collects constants under the same limit of 100 as MDCurveLossOf. The accessor is a
        // parameter so that the main, NPSH and efficiency or power fits can share the loop.
        auto fit = [](std::int16_t n, auto constant) {
          std::vector<float> c;
          for (std::int16_t k = 0; k < n && k < 100; ++k) c.push_back(constant(k));
          return c;
        };
        if (i == 1) list.addItem(title + " -- Pump Curve Data --");
        if (pump->NumConfigs() > 1)
          list.addItem("Pump Configuration: " + config->ConfigName + ", RPM = " + CommonNumbers::NumberToText(config->RPM) +
                       ", Impeller = " + CommonNumbers::NumberToText(config->ImpellerDia) + " " + config->ImpellerDiaUnits);
        list.addItem("  " + y + " = " +
                     CurvePolynomialText(fit(config->NumCurveFitConsts, [&](std::int16_t k) { return config->CurveFitConstant(k); }), x));
        // The NPSH and the efficiency or power fits are optional, and each line is left out when
        // its count is below 1. The column headings further down name all four columns regardless.
        if (config->NumNPSHCurveFitConsts >= 1)
          list.addItem("  " + npsh + " = " +
                       CurvePolynomialText(fit(config->NumNPSHCurveFitConsts,
                                               [&](std::int16_t k) { return config->NPSHCurveFitConstant(k); }),
                                           x));
        if (config->NumEffCurveFitConsts >= 1)
          list.addItem("  " + power + " = " +
                       CurvePolynomialText(fit(config->NumEffCurveFitConsts,
                                               [&](std::int16_t k) { return config->EffCurveFitConstant(k); }),
                                           x));
        list.addItem("");
        list.addItem("\t" + x + "\t" + y + "\t" + npsh + "\t" + power);
        // The pressure unit appears twice because the NPSH column is headed with the same unit as
        // the dP or dH column.
        list.addItem("\t(" + pump->FlowUnits + ")\t(" + pump->PressureUnits + ")\t(" + pump->PressureUnits + ")\t(" +
                     pump->PowerUnits + ")");
        MDCurvePoints(list, *data, 0);
        list.addItem("");
      }
    }
  }
  // An empty list here means that no junction produced a block, so the placeholder never appears
  // next to real data.
  if (list.listCount() == 0) list.addItem("No curve data");
  list.setVisible(true);
}

}  // namespace INPUTMOD
