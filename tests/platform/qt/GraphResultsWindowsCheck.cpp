// The Graph Results window with a graph of each kind the Select Graph Data window draws, and the
// Select Graph Data window on each of its tabs, join the window check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>

#include "WindowCheck.h"
#include "platform/qt/QtBackend.h"
#include "common/units/Units.h"
#include "output/graphs/GraphDataForm.h"
#include "output/graphs/GraphForm.h"
#include "output/graphs/GraphFormattingForm.h"

namespace {

// Samples f at n + 1 evenly spaced points with both ends included, so n counts the steps, not the
// points: 0 to 1200 with the default 30 gives 31 points, 40 apart. n must be above zero, since it
// is the divisor. f is a plain function pointer, so a lambda passed here can't capture anything.
// The false in each point is its notDrawn flag.
ui::GraphSeries Curve(const char* legend, int color, double (*f)(double), double from, double to, int n = 30) {
  ui::GraphSeries s;
  s.legend = legend;
  s.colorIndex = color;
  for (int k = 0; k <= n; ++k) {
    const double x = from + (to - from) * k / n;
    s.points.push_back({x, f(x), false});
  }
  return s;
}

// Shared by the sample graphs below. The titles and series go into the model after load() and
// before ShowGraph(). The result is a GraphForm handed back as its base, so a caller that needs
// the graph again casts it down.
std::unique_ptr<ui::Form> GraphOf(ui::Backend& b, const char* title, const char* x, const char* y,
                                  std::vector<ui::GraphSeries> series) {
  auto f = std::make_unique<GraphForm>(b);
  f->load();
  ui::GraphModel& g = f->GRA_Data.model;
  g.title = title;
  g.bottomTitle = x;
  g.leftTitle = y;
  g.series = std::move(series);
  f->ShowGraph();
  return f;
}

std::unique_ptr<ui::Form> NewPumpSystemGraph(ui::Backend& b) {
  auto f = GraphOf(b, "Pump Curve vs. System Curve for Pump 2", "Volumetric Flow Rate (gal/min)", "Head (feet)",
                   {Curve("Pump Curve", 1, [](double q) { return 230.0 - 0.00012 * q * q; }, 0, 1200),
                    Curve("System Curve", 12, [](double q) { return 46.0 + 0.00009 * q * q; }, 0, 1200)});
  auto& g = static_cast<GraphForm&>(*f).GRA_Data;
  // The flow where the two curves meet: 230 - 0.00012 q² = 46 + 0.00009 q² gives q² = 184 /
  // 0.00021, so q is about 936 and the head there about 124.9. A change to either curve's numbers
  // must be carried into this line and the next.
  const double q = std::sqrt(184.0 / 0.00021);
  // Two points with the same x make a vertical line from the axis up to the crossing. GraphOf has
  // already shown the graph by now, so the added series needs the drawGraph() that follows.
  g.model.series.push_back({{{q, 0.0, false}, {q, 46.0 + 0.00009 * q * q, false}}, "Operating Point", 10, 1});
  g.drawGraph();
  return f;
}

std::unique_ptr<ui::Form> NewSystemCurveGraph(ui::Backend& b) {
  return GraphOf(b, "System Curve for Junction 3", "Volumetric Flow Rate (gal/min)", "Head (feet)",
                 {Curve("System Curve", 1, [](double q) { return 20.0 + 0.0002 * q * q; }, 50, 900)});
}

std::unique_ptr<ui::Form> NewGradelineGraph(ui::Backend& b) {
  // Each curve takes only as many steps as its shape needs. Elevation has two, at 0, 500 and 1000,
  // so its bend at 500 falls exactly on a point (10, 10, 30). The two gradelines are straight and
  // stay 4 feet apart.
  return GraphOf(b, "Energy Gradeline vs. Flow Length", "Flow Length (feet)", "Energy Gradeline (feet)",
                 {Curve("Elevation", 1, [](double x) { return x < 500 ? 10.0 : 10.0 + (x - 500) * 0.04; }, 0, 1000, 2),
                  Curve("Energy Gradeline", 12, [](double x) { return 120.0 - 0.05 * x; }, 0, 1000, 4),
                  Curve("Hydraulic Gradeline", 10, [](double x) { return 116.0 - 0.05 * x; }, 0, 1000, 4)});
}

std::unique_ptr<ui::Form> NewProfileGraph(ui::Backend& b) {
  return GraphOf(b, "Pressure Static vs. Flow Length", "Flow Length (feet)", "Pressure Static (psia)",
                 {Curve("Pipe 1 - 4", 1, [](double x) { return 60.0 - 0.02 * x; }, 0, 1500, 6)});
}

std::unique_ptr<ui::Form> NewMaxMinProfileGraph(ui::Backend& b) {
  ui::GraphSeries limit = Curve("Max Allowed Pressure Static", 3, [](double) { return 55.0; }, 0, 1500, 6);
  // Six steps over 1500 put a point every 250, so the points at 0, 250 and 500 are marked as not
  // drawn and the limit covers only the later part of the pipe.
  for (std::size_t i = 0; i < 3; ++i) limit.points[i].notDrawn = true;
  return GraphOf(b, "Pressure Static vs. Flow Length", "Flow Length (feet)", "Pressure Static (psia)",
                 {limit, Curve("Maximum Pressure Static", 1, [](double x) { return 64.0 - 0.02 * x; }, 0, 1500, 6),
                  Curve("Minimum Pressure Static", 12, [](double x) { return 48.0 - 0.015 * x; }, 0, 1500, 6)});
}

std::unique_ptr<ui::Form> NewTimeGraph(ui::Backend& b) {
  // Both curves ramp up and then hold level from 10 seconds on. The two branches agree there, 10 +
  // 10 = 20 and 5 + 0.5 * 10 = 10, so neither curve jumps.
  return GraphOf(b, "Mass Flow Rate vs. Time", "Time (seconds)", "Mass Flow Rate (lbm/sec)",
                 {Curve("Pipe 1", 1, [](double t) { return t < 10 ? 10.0 + t : 20.0; }, 0, 30, 31),
                  Curve("Pipe 2", 12, [](double t) { return t < 10 ? 5.0 + 0.5 * t : 10.0; }, 0, 30, 31)});
}

// A profile being animated over a run: the panel under the graph at the run's start.
std::unique_ptr<ui::Form> NewAnimatedProfileGraph(ui::Backend& b) {
  auto f = GraphOf(b, "Pressure Static vs. Flow Length", "Flow Length (feet)", "Pressure Static (psia)",
                   {Curve("Pipe 1 - 4", 1, [](double x) { return 60.0 - 0.02 * x; }, 0, 1500, 6)});
  auto& g = static_cast<GraphForm&>(*f);
  g.AnimationTitle = g.GRA_Data.model.title;
  g.ShowTitle = true;
  // The step callback is set but does nothing: the sample needs the panel's look, not a run that
  // moves the profile.
  g.AnimationStep = [](std::int32_t) {};
  // The title, the title flag and the callback are in place before the first mode change, and
  // setup is entered before pause.
  g.SetAnimationMode(GraphForm::kAnimSetup);
  g.SetAnimationMode(GraphForm::kAnimPause);
  return f;
}

std::unique_ptr<ui::Form> NewSlurryCurveGraph(ui::Backend& b) {
  // Pump and system curve cross where 180 - 1.2 v² = 40 + 0.9 v², at v of about 8.16 and a head of
  // 100, well inside the 2 to 12 range. The water curve lies below the system curve over the whole
  // range.
  return GraphOf(b, "Pump vs. System Curve", "Velocity (feet/sec)", "Head Total (feet)",
                 {Curve("Pump Curve", 1, [](double v) { return 180.0 - 1.2 * v * v; }, 2, 12),
                  Curve("System Curve", 12, [](double v) { return 40.0 + 0.9 * v * v; }, 2, 12),
                  Curve("Water System Curve", 10, [](double v) { return 38.0 + 0.7 * v * v; }, 2, 12)});
}

// No series are added and ShowGraph() isn't called, so this is the window just as load() leaves
// it.
std::unique_ptr<ui::Form> NewEmptyGraphWindow(ui::Backend& b) {
  auto f = std::make_unique<GraphForm>(b);
  f->load();
  return f;
}

// The Select Graph Data window with the Graph Results window it draws in, that window going last.
struct GraphWindowHolder {
  std::unique_ptr<GraphForm> graph;
};
// The order of the bases matters. The holder comes first, so the graph window exists before
// GraphDataForm is given a reference to it, and it is destroyed only after GraphDataForm is gone.
// With the bases swapped, *graph would be read before the pointer was constructed.
class GraphDataSample : private GraphWindowHolder, public GraphDataForm {
 public:
  explicit GraphDataSample(ui::Backend& b)
      : GraphWindowHolder{std::make_unique<GraphForm>(b)}, GraphDataForm(b, *graph) {}
};

// Gives back a function that builds the window, not the window itself, with the tab captured by
// value so that it can be called long after this one returns. The same number picks the tab to
// make visible and the graph types to show on it.
std::function<std::unique_ptr<ui::Form>(ui::Backend&)> GraphDataOnTab(std::int16_t kind) {
  return [kind](ui::Backend& b) -> std::unique_ptr<ui::Form> {
    Units::InitUnitFamilies();
    auto f = std::make_unique<GraphDataSample>(b);
    f->load();
    f->TAB_Specs.setTabVisible(kind, true);
    f->ShowGraphTypes(kind);
    return f;
  };
}

// The slurry tab as a run of one slurry path fills it.
std::unique_ptr<ui::Form> GraphDataOnSlurryTab(ui::Backend& b) {
  // Builds the function for the slurry tab and calls it at once, then fills in the window it
  // returns.
  auto f = GraphDataOnTab(GraphDataForm::kSlurry)(b);
  auto& d = static_cast<GraphDataForm&>(*f);
  for (const std::string& item : GRAPHS::SlurryFlowParameters()) d.CMB_SlurryFlowParameter.addItem(item);
  for (const std::string& item : GRAPHS::SlurryPressureParameters()) d.CMB_SlurryPressureParameter.addItem(item);
  // Offers 5, 10 and so on up to 40; the 20 set next is one of these.
  for (int n = 5; n <= 40; n += 5) d.CMB_DataPointsSlurrySystem.addItem(std::to_string(n));
  d.CMB_DataPointsSlurrySystem.setText("20");
  // The values agree with each other: 120 / 74.9 is about 1.6 for the volume flow, and 1.6 over
  // the area of a 0.5 bore (0.196) is about 8.15 for the velocity. Change them together.
  d.SlurryPoint.MassFlow = 120.0f;
  d.SlurryPoint.VolumeFlow = 1.6f;
  d.SlurryPoint.Velocity = 8.15f;
  d.SlurryPoint.PipeID = 0.5f;
  d.SlurryPoint.Vsm = 6.2f;
  d.SlurryPoint.Density = 74.9f;
  // Chosen by text, so the order of the lists doesn't matter, but the lists must already be filled
  // and must hold these exact words.
  d.CMB_SlurryFlowParameter.setListIndex(d.CMB_SlurryFlowParameter.findItem("Velocity"));
  d.CMB_SlurryPressureParameter.setListIndex(d.CMB_SlurryPressureParameter.findItem("Head Total"));
  return f;
}

// The formatting window over a gradeline graph of three curves; the graph window goes last.
class GraphFormattingSample : private GraphWindowHolder, public GraphFormattingForm {
 public:
  explicit GraphFormattingSample(ui::Backend& b)
      : GraphWindowHolder{std::make_unique<GraphForm>(b)}, GraphFormattingForm(b, *graph) {}
  // The holder is a private base, so this is the way for code outside the class to reach the
  // graph.
  GraphForm& Graph() { return *graph; }
};

std::unique_ptr<ui::Form> NewGraphFormatting(ui::Backend& b) {
  auto f = std::make_unique<GraphFormattingSample>(b);
  GraphForm& graph = f->Graph();
  graph.load();
  // The curves are put in the graph before the formatting window loads, so they are already there
  // when its load() runs.
  graph.GRA_Data.model.series = {
      Curve("Elevation", 1, [](double x) { return 10.0 + 0.01 * x; }, 0, 1000, 2),
      Curve("Energy Gradeline", 12, [](double x) { return 120.0 - 0.05 * x; }, 0, 1000, 4),
      Curve("Hydraulic Gradeline", 10, [](double x) { return 116.0 - 0.05 * x; }, 0, 1000, 4)};
  f->load();
  return f;
}

// GraphDataOnTab runs while this table is being built, but it only yields a function. No window is
// made until an entry is called with a backend.
const WindowRegistration kGraphResultsWindows{{
    {"GraphForm", NewEmptyGraphWindow},
    {"GraphForm-PumpVsSystem", NewPumpSystemGraph},
    {"GraphForm-SystemCurve", NewSystemCurveGraph},
    {"GraphForm-Profile", NewProfileGraph},
    {"GraphForm-Gradeline", NewGradelineGraph},
    {"GraphForm-MaxMinProfile", NewMaxMinProfileGraph},
    {"GraphForm-Time", NewTimeGraph},
    {"GraphForm-AnimatedProfile", NewAnimatedProfileGraph},
    {"GraphForm-SlurryCurve", NewSlurryCurveGraph},
    {"GraphDataForm-PumpVsSystem", GraphDataOnTab(GraphDataForm::kPumpSystem)},
    {"GraphDataForm-SystemCurve", GraphDataOnTab(GraphDataForm::kSystemCurve)},
    {"GraphDataForm-Profile", GraphDataOnTab(GraphDataForm::kProfile)},
    {"GraphDataForm-Gradeline", GraphDataOnTab(GraphDataForm::kGradeline)},
    {"GraphDataForm-SelectedSolutions", GraphDataOnTab(GraphDataForm::kSelectedSolutions)},
    {"GraphDataForm-Time", GraphDataOnTab(GraphDataForm::kTime)},
    {"GraphDataForm-Slurry", GraphDataOnSlurryTab},
    {"GraphFormattingForm", NewGraphFormatting},
}};

}  // namespace

// The thickness pictures beside the thickness buttons show their widths on screen: each wider
// than the one before, the widest (5) whole.
TEST(GraphFormattingOnScreen, ThicknessPicturesShowTheirWidths) {
  // Declared before the form, so the backend is destroyed after it.
  ui::qt::QtBackend q;
  std::unique_ptr<ui::Form> form = NewGraphFormatting(q);
  auto& f = static_cast<GraphFormattingSample&>(*form);
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return q.windowOf(f) && q.windowOf(f)->isVisible(); }, 30000));
  q.flush();
  QApplication::processEvents();
  ui::LineControl* lines[] = {&f.IMG_LineThickness0, &f.IMG_LineThickness1, &f.IMG_LineThickness2, &f.IMG_LineThickness3,
                              &f.IMG_LineThickness4};
  // The grabbed image is measured in device pixels, so the expected width is scaled by this ratio.
  // A fractional ratio is cut down: 1.5 counts as 1.
  const int ratio = static_cast<int>(q.windowOf(f)->devicePixelRatio());
  int previous = 0;
  // Starts at the second picture; the first one in the array isn't measured. With previous at 0,
  // the second must show at least one dark row.
  for (int i = 1; i < 5; ++i) {
    QWidget* w = q.widgetOf(*lines[i]);
    ASSERT_NE(w, nullptr);
    const QImage image = w->grab().toImage();
    // The rows of the line down the picture's middle: those in the line's colour.
    const int x = image.width() / 2;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 64) ++drawn;
    EXPECT_GT(drawn, previous) << "thickness " << i + 1 << " is drawn no wider than thickness " << i;
    previous = drawn;
  }
  // previous now holds the rows of the last picture. At a ratio of 1 it must be at least 5, at a
  // ratio of 2 at least 10.
  EXPECT_GE(previous, 5 * ratio) << "the widest line is cut";
  f.hide();
  f.unload();
}
