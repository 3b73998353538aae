// The Visual Report window with each example model run and reported (its results beside the
// pipes and junctions, the pipes coloured by velocity with the legend), and the Visual Report
// Control window on each of its tabs, for the check every window passes (WindowCheck.h).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CAnnotateMgr.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/VisualReportSettings.h"
#include "model/windows/GroupManagerForm.h"
#include "output/windows/VisualForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "solver/SOLVMOD.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/AnnotationForm.h"
#include "workspace/AnnotationManagerForm.h"
#include "workspace/GroupSelectForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WorkspaceForm.h"

namespace {

// Holds the main window in a base class because VisualForm's constructor is handed a pointer to
// it. Bases are built before members, so a main window kept as a plain member of PicturedVisual
// would not exist yet at that point.
struct VisualMain {
  explicit VisualMain(ui::Backend& b) : main(b) { main.move(0, 0, 13800, 10200); }
  MDI_Form main;
};
// The order of the bases matters: VisualMain comes first, so the main window is built before the
// report and destroyed after it.
class PicturedVisual : private VisualMain, public VisualForm {
 public:
  explicit PicturedVisual(ui::Backend& b) : VisualMain(b), VisualForm(b, &main) {}
  // Resets the preferences and the model that the windows share, so the next one does not inherit
  // this report. The body runs before the members and bases go, so the model is cleared while the
  // report and its main window still exist.
  ~PicturedVisual() override {
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
    WORKMOD::ClearModel();
  }
  MDI_Form& Main() { return main; }
  // Empty except in HalfZoomOverPicture. Being a member, it is destroyed before the report and the
  // main window.
  std::unique_ptr<WorkspaceForm> workspace;
};

// Selects the list items whose text starts with one of the names.
void SelectReportItems(ui::ListBox& list, std::initializer_list<const char*> names) {
  // rfind with position 0 can match only at the start of the text, so "Velocity" also selects an
  // item that goes on with a unit after that word. Items that match no name keep the selection
  // they had.
  for (int i = 0; i < list.listCount(); ++i)
    for (const char* name : names)
      if (list.list(i).rfind(name, 0) == 0) list.setSelected(i, true);
}

// The example built and run, then reported as the user asks for it in the control window.
std::unique_ptr<ui::Form> ReportOf(ui::Backend& b, void (*build)(), bool colourMap) {
  example_models::PrepareTemplates();
  OUTPUT::InitOutputParams();
  // The preferred units are the unit families' defaults, as at the program's start.
  Units::InitUnitFamilies();
  COMPDATA::ResetDefaultUnits();
  COMPDATA::SetOutputPrefDefaults(COMPDATA::OutputControl, 0, true);
  COMPDATA::LoadToolboxPrefDefaults();
  WORKMOD::ClearModel();
  // Slot 0 is a placeholder: pipes and junctions are read from index 1, so both lists need it
  // before the example is built.
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
  GRAPHICS::InitVisualReportSettings(GRAPHICS::VisualReportPrefs);
  build();
  // The report window is made before the run because Finish() needs its main window, but it is
  // loaded only after the results are in and ResultsLoaded is set.
  auto f = std::make_unique<PicturedVisual>(b);
  example_models::Finish(f->Main());
  std::int16_t error = 0;
  std::string text;
  SOLVMOD::RunSolver(1, error, text);
  // What the progress window's View Output does once the run has converged.
  COMPDATA::OutputControl.ResultsLoaded = SOLVMOD::RunStatus == 0;
  COMPDATA::OutputControl.AnalysisTitle = "Example run";
  f->load();
  f->move(0, 0, 12000, 8000);
  // This control window is never shown. It is filled in by code, applied with its Show button and
  // gone before the report is returned.
  VisualOptionsForm control(b);
  control.load();
  SelectReportItems(control.LST_PipeResults, {"Volumetric Flow Rate", "Velocity"});
  SelectReportItems(control.LST_JctResults, {"Pressure Static In"});
  // Adds two entries to the colour map, each from the value and colour set just before the click:
  // 5 feet/sec in red (220, 0, 0), then 0 in blue (0, 120, 220).
  if (colourMap) {
    for (int i = 0; i < control.CMB_Parameter.listCount(); ++i)
      if (control.CMB_Parameter.list(i) == "Velocity") control.CMB_Parameter.setListIndex(i);
    control.CMB_Units.setListIndex(control.CMB_Units.findItem("feet/sec"));
    control.TXT_Value.setText("5");
    control.SetCurrentColor(ui::Rgb(220, 0, 0));
    control.BTN_AddColor.Click();
    control.TXT_Value.setText("0");
    control.SetCurrentColor(ui::Rgb(0, 120, 220));
    control.BTN_AddColor.Click();
  }
  control.BTN_Show.Click();
  control.unload();
  return f;
}

// A 360 x 240 pixel bitmap of pale bands, the kind of site plan put under a network.
std::string SitePlanBitmap() {
  const std::filesystem::path path = std::filesystem::path(RUREVUV_TEST_OUTPUT_DIR) / "site-plan.bmp";
  // Rows of a bitmap file are padded to a multiple of four bytes. 360 pixels of 3 bytes make 1080,
  // which needs no padding; a width of 361 would make 1083 and need one byte more per row. The
  // pixels take 1080 x 240 = 259200 bytes.
  const std::uint32_t width = 360, height = 240, row = width * 3, data = row * height;
  std::vector<unsigned char> b(54 + data, 0);
  // Writes the lowest byte first, as the format wants on any machine: the file size 259254
  // (0x3F4B6) becomes B6 F4 03 00.
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54 + data);
  // The pixels start at 54, after a file header of 14 bytes and an info header of 40. Header
  // fields not written here stay zero from the vector's fill.
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  b[26] = 1;
  b[28] = 24;
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      unsigned char* px = &b[54 + y * row + x * 3];
      // Whole-number division makes squares of 40 pixels in a checkerboard: (0, 0) gives 0 and is
      // tinted, (40, 0) gives 1 and is paler, (40, 40) gives 2 and is tinted again.
      const bool band = (x / 40 + y / 40) % 2 == 0;
      px[0] = band ? 200 : 235;  // blue
      px[1] = band ? 235 : 245;  // green
      px[2] = band ? 210 : 235;  // red
    }
  // The stream is a temporary, so the file is closed at the end of this statement, before its path
  // is handed on.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  return path.string();
}

// The pumped loop's report at 50 % over the Workspace's background picture: the window shows
// grey around the smaller picture.
std::unique_ptr<ui::Form> HalfZoomOverPicture(ui::Backend& b) {
  std::unique_ptr<ui::Form> f = ReportOf(b, example_models::BuildPumpedLoop, false);
  // The cast holds because ReportOf always returns a PicturedVisual.
  auto& report = static_cast<PicturedVisual&>(*f);
  // The picture belongs to the Workspace, which the main window has not made here.
  report.workspace = std::make_unique<WorkspaceForm>(b);
  report.workspace->SetBackgroundPicturePath(SitePlanBitmap());
  // Has to follow ReportOf, which resets these preferences.
  GRAPHICS::VisualReportPrefs.ShowBackground = -1;
  WORKMOD::SetVisualReportZoom(100, 50);
  return f;
}

// Needs no run: the pumped loop is only built, so that the window has a model behind it. The tabs
// count from 0.
std::unique_ptr<ui::Form> ControlOn(ui::Backend& b, int tab) {
  example_models::PrepareTemplates();
  OUTPUT::InitOutputParams();
  COMPDATA::SetOutputPrefDefaults(COMPDATA::OutputControl, 0, true);
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  auto f = std::make_unique<VisualOptionsForm>(b);
  f->load();
  f->TAB_Output.setTab(tab);
  // The parameters page shows the description of a clicked parameter.
  if (tab == 0 && f->LST_PipeResults.listCount() > 0) {
    // Choosing the item is followed by an explicit Click(), which stands for the user's click. The
    // test above keeps index 0 from being chosen in an empty list.
    f->LST_PipeResults.setListIndex(0);
    f->LST_PipeResults.Click();
  }
  return f;
}

// The pumped loop with two groups, the second holding the first, and two annotations.
void LoopWithGroupsAndNotes() {
  example_models::PrepareTemplates();
  OUTPUT::InitOutputParams();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  CGroupManager& groups = COMPDATA::GroupManager;
  groups.Clear();
  CGroup& pumps = groups.AddGroup("Pump suction");
  // Groups take the object's own number, not its place in the list. `pumps` is not used again
  // after the next AddGroup(), so it does not matter whether that call moves the groups.
  pumps.AddPipe(GLOBAL::PipeList[1]->Number());
  pumps.AddJct(GLOBAL::JctList[1]->Number());
  CGroup& loop = groups.AddGroup("Whole loop");
  loop.AddPipe(GLOBAL::PipeList[2]->Number());
  // 1 means the first group added, which relies on the Clear() above.
  loop.AddSubGroup(1);
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
  for (const char* text : {"Check the suction head", "Replace valve in 2027"}) {
    CAnnotation& a = COMPDATA::AnnotateMgr.CreateNew();
    a.ShowText = true;
    a.ShowTextBox = true;
    a.Text = text;
    // Both annotations get the same box, so they differ only in their text and in the owner set
    // below.
    a.X1 = 600;
    a.Y1 = 600;
    a.X2 = 3000;
    a.Y2 = 1200;
  }
  COMPDATA::AnnotateMgr.Annotation(2)->OwnerForm = 2;
}

// Builds the model anew for each window, so none depends on the one before. It returns the base
// type, which is why the annotation states cast back to AnnotationForm.
template <class F>
std::unique_ptr<ui::Form> Loaded(ui::Backend& b) {
  LoopWithGroupsAndNotes();
  auto f = std::make_unique<F>(b);
  f->load();
  return f;
}

// An instance of Loaded fits the builder's signature and is registered directly; states that need
// a certain page or annotation wrap it in a lambda.
const WindowRegistration kVisualReportWindows{{
    {"GroupManagerForm", Loaded<GroupManagerForm>},
    {"GroupSelectForm", Loaded<GroupSelectForm>},
    {"AnnotationManagerForm", Loaded<AnnotationManagerForm>},
    {"AnnotationForm-Text", [](ui::Backend& b) {
       auto f = Loaded<AnnotationForm>(b);
       static_cast<AnnotationForm&>(*f).ObjIndex = 1;
       static_cast<AnnotationForm&>(*f).Prepare(1);
       return f;
     }},
    {"AnnotationForm-Outline", [](ui::Backend& b) {
       auto f = Loaded<AnnotationForm>(b);
       static_cast<AnnotationForm&>(*f).ObjIndex = 1;
       static_cast<AnnotationForm&>(*f).Prepare(1);
       // The page is chosen last, so that neither load() nor Prepare() can turn it back.
       static_cast<AnnotationForm&>(*f).TAB_Specs.setTab(1);
       return f;
     }},
    {"AnnotationForm-Lines", [](ui::Backend& b) {
       auto f = Loaded<AnnotationForm>(b);
       static_cast<AnnotationForm&>(*f).Prepare(2);
       static_cast<AnnotationForm&>(*f).TAB_Specs.setTab(2);
       return f;
     }},
    {"AnnotationForm-Anchors", [](ui::Backend& b) {
       auto f = Loaded<AnnotationForm>(b);
       static_cast<AnnotationForm&>(*f).Prepare(1);
       static_cast<AnnotationForm&>(*f).TAB_Specs.setTab(3);
       return f;
     }},
    {"AnnotationForm-Scenarios", [](ui::Backend& b) {
       auto f = Loaded<AnnotationForm>(b);
       static_cast<AnnotationForm&>(*f).Prepare(1);
       static_cast<AnnotationForm&>(*f).TAB_Specs.setTab(4);
       return f;
     }},
    {"PipeSameAsForm-Annotation", [](ui::Backend& b) {
       LoopWithGroupsAndNotes();
       auto f = std::make_unique<PipeSameAsForm>(b);
       f->load();
       // The reference points into the shared annotation manager, so the notes have to be made
       // before this call.
       f->PrepareAnnotationGrid(*COMPDATA::AnnotateMgr.Annotation(1));
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VisualForm-GravityFedNetwork", [](ui::Backend& b) { return ReportOf(b, example_models::BuildGravityFed, false); }},
    {"VisualForm-PumpedLoopWithValves", [](ui::Backend& b) { return ReportOf(b, example_models::BuildPumpedLoop, true); }},
    {"VisualForm-HeatExchangerLine", [](ui::Backend& b) { return ReportOf(b, example_models::BuildHeatExchangerLine, true); }},
    {"VisualForm-HalfZoomOverPicture", HalfZoomOverPicture},
    {"VisualOptionsForm-Parameters", [](ui::Backend& b) { return ControlOn(b, 0); }},
    {"VisualOptionsForm-General", [](ui::Backend& b) { return ControlOn(b, 1); }},
    {"VisualOptionsForm-ShowObjects", [](ui::Backend& b) { return ControlOn(b, 2); }},
    {"VisualOptionsForm-ColorMap", [](ui::Backend& b) { return ControlOn(b, 3); }},
}};

}  // namespace
