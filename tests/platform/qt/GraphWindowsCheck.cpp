// The graph customisation dialog, the quick graph window and the unit weight/density conversion
// window join the window check.
#include <memory>

#include "WindowCheck.h"
#include "common/units/Units.h"
#include "common/windows/WeightDensityConversionForm.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/GraphCustomizeForm.h"

namespace {

// A graph of two curves for the dialog to customise; it outlives the dialogs opened on it.
class GraphSampleHost : public ui::Form {
 public:
  explicit GraphSampleHost(ui::Backend& b) : Form(b, "GraphSampleHost", "Graph") {
    GRA_Curve.move(0, 0, 6000, 4000);
    GRA_Curve.model.title = "Pump Curve";
    GRA_Curve.model.series.push_back({{{0, 120}, {100, 110}, {200, 90}}, "Head", 9, 2});
    GRA_Curve.model.series.push_back({{{0, 4}, {100, 6}, {200, 9}}, "NPSHR", 12, 1});
  }
  ui::Graph GRA_Curve{*this, "GRA_Curve"};
};

// The dialog together with the graph it customises, the graph going last.
struct GraphSampleHolder {
  std::unique_ptr<GraphSampleHost> host;
};
class CustomizeGraphSample : private GraphSampleHolder, public ui::GraphCustomizeForm {
 public:
  explicit CustomizeGraphSample(ui::Backend& b)
      : GraphSampleHolder{std::make_unique<GraphSampleHost>(b)}, GraphCustomizeForm(b, host->GRA_Curve) {}
};

std::unique_ptr<ui::Form> NewCustomizeGraph(ui::Backend& b) {
  auto f = std::make_unique<CustomizeGraphSample>(b);
  f->load();
  return f;
}

std::unique_ptr<ui::Form> NewQuickGraph(ui::Backend& b) {
  auto f = std::make_unique<QuickGraphForm>(b);
  f->load();
  f->LBL_Text[0].setCaption("Steel - ANSI");
  f->LBL_Text[1].setCaption("Polynomial, k (W/m-K) vs. Temperature (deg. C)");
  f->LBL_Text[2].setCaption("k(T) = a + bT + cT^2 + dT^3 + eT^4");
  f->LBL_Text[3].setCaption("a: 54");
  f->LBL_Text[4].setCaption("b: -0.033");
  ui::GraphModel& g = f->GRA_Curve.model;
  g.bottomTitle = "Temperature (deg. C)";
  g.series.push_back({{}, "", 9, 2});
  for (int t = 0; t <= 300; t += 30) g.series[0].points.push_back({double(t), 54 - 0.033 * t, false});
  f->GRA_Curve.drawGraph();
  return f;
}

std::unique_ptr<ui::Form> NewDensityConversion(ui::Backend& b) {
  Units::InitUnitFamilies();
  auto f = std::make_unique<WeightDensityConversionForm>(b);
  f->load();
  f->TXT_ID.setText("0.5");
  f->TXT_OD.setText("0.6");
  f->TXT_UnitWeight.setText("10");
  f->Calculate();
  return f;
}

const WindowRegistration kGraphWindows{{
    {"GraphCustomizeForm", NewCustomizeGraph},
    {"QuickGraphForm", NewQuickGraph},
    {"WeightDensityConversionForm", NewDensityConversion},
}};

}  // namespace
