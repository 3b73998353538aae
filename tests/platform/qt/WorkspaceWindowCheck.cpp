// The Workspace with each example model drawn, at the size it opens with inside the main window,
// for the check every window passes (WindowCheck.h).
#include <memory>

#include "app/MDI_Form.h"
#include "common/CBookmark.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/platform/qt/WindowCheck.h"
#include "workspace/DupSpecialForm.h"
#include "workspace/FindForm.h"
#include "workspace/LinkPipesForm.h"
#include "workspace/RenumberForm.h"
#include "workspace/ScaleWSForm.h"
#include "workspace/SizeForm.h"
#include "workspace/WORKMOD_Renumber.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/ZoomForm.h"

namespace {

// The Workspace with a main window of its own, sized so that the Workspace it holds still fits a
// 1024 x 768 screen once its geometry grows with the real font.
struct WorkspaceMain {
  explicit WorkspaceMain(ui::Backend& b) : main(b) { main.move(0, 0, 13800, 10200); }
  MDI_Form main;
};
class PicturedWorkspace : private WorkspaceMain, public WorkspaceForm {
 public:
  explicit PicturedWorkspace(ui::Backend& b) : WorkspaceMain(b), WorkspaceForm(b, &main) {}
  ~PicturedWorkspace() override {
    if (WorkspaceMode == 9) {
      PRIMARY::SetToolCheck(1191, false);
      WORKMOD::StartRenumberWizard(false);
    }
    WORKMOD::ClearModel();
  }
};

// The Find window over the pumped loop with two bookmarks.
class FindOverModel : public FindForm {
 public:
  explicit FindOverModel(ui::Backend& b) : FindForm(b) {}
  ~FindOverModel() override {
    COMPDATA::Bookmarks.ClearAllBookmarks();
    WORKMOD::ClearModel();
  }
};

std::unique_ptr<ui::Form> FindWindow(ui::Backend& b) {
  example_models::PrepareTemplates();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  COMPDATA::Bookmarks.AddBookmark(2, CBookmark::kPipe);
  COMPDATA::Bookmarks.AddBookmark(1, CBookmark::kJunction);
  auto f = std::make_unique<FindOverModel>(b);
  f->load();
  return f;
}

// The Link Pipes window over the pumped loop with its pipes selected, the first a link basis.
class LinkOverModel : public LinkPipesForm {
 public:
  explicit LinkOverModel(ui::Backend& b) : LinkPipesForm(b) {}
  ~LinkOverModel() override { WORKMOD::ClearModel(); }
};

std::unique_ptr<ui::Form> LinkWindow(ui::Backend& b) {
  example_models::PrepareTemplates();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  example_models::BuildPumpedLoop();
  GLOBAL::SelectedPipes.assign(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    GLOBAL::PipeList[static_cast<std::size_t>(i)]->OptimizeFlag = 5;
    GLOBAL::SelectedPipes.push_back(i);
  }
  GLOBAL::NumSelectedPipes = GLOBAL::NumPipes;
  GLOBAL::PipeList[1]->SetLinkData(-1);
  auto f = std::make_unique<LinkOverModel>(b);
  f->load();
  return f;
}

std::unique_ptr<ui::Form> WorkspaceWith(ui::Backend& b, void (*build)()) {
  example_models::PrepareTemplates();
  COMPDATA::LoadToolboxPrefDefaults();
  WORKMOD::ClearModel();
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  build();
  auto f = std::make_unique<PicturedWorkspace>(b);
  f->load();
  WORKMOD::ArrangeWorkspace();
  WORKMOD::RedrawWorkspace();
  return f;
}

// The Workspace with the renumber wizard on: its panel in place of the toolbox's tools.
std::unique_ptr<ui::Form> WorkspaceWithRenumberWizard(ui::Backend& b) {
  auto f = WorkspaceWith(b, example_models::BuildPumpedLoop);
  // Switched on as the command does, without its question about results earlier windows left.
  PRIMARY::SetToolCheck(1191, true);
  WORKMOD::StartRenumberWizard(true);
  static_cast<WorkspaceForm&>(*f).WorkspaceMode = 9;
  return f;
}

// The Workspace Size window over an empty Workspace of two pages across and one down.
struct SizedWorkspace : WorkspaceMain {
  explicit SizedWorkspace(ui::Backend& b) : WorkspaceMain(b), workspace(b, &main) {
    workspace.load();
    workspace.HPages = 2;
  }
  WorkspaceForm workspace;
};
class SizeOverWorkspace : private SizedWorkspace, public SizeForm {
 public:
  explicit SizeOverWorkspace(ui::Backend& b) : SizedWorkspace(b), SizeForm(b, workspace) {}
};

const WindowRegistration kWorkspaceWindows{{
    {"WorkspaceForm-GravityFedNetwork", [](ui::Backend& b) { return WorkspaceWith(b, example_models::BuildGravityFed); }},
    {"WorkspaceForm-PumpedLoopWithValves", [](ui::Backend& b) { return WorkspaceWith(b, example_models::BuildPumpedLoop); }},
    {"WorkspaceForm-HeatExchangerLine", [](ui::Backend& b) { return WorkspaceWith(b, example_models::BuildHeatExchangerLine); }},
    {"WorkspaceForm-RenumberWizard", WorkspaceWithRenumberWizard},
    {"FindForm", FindWindow},
    {"LinkPipesForm", LinkWindow},
    {"DupSpecialForm", [](ui::Backend& b) { return std::unique_ptr<ui::Form>(std::make_unique<DupSpecialForm>(b)); },
     [](ui::Form& f) { static_cast<DupSpecialForm&>(f).ShowDupSpecial(nullptr); }},
    {"DupSpecialForm-Increment",
     [](ui::Backend& b) { return std::unique_ptr<ui::Form>(std::make_unique<DupSpecialForm>(b)); },
     [](ui::Form& f) { static_cast<DupSpecialForm&>(f).ShowIncrPipeJct(nullptr); }},
    {"RenumberForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<RenumberForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ScaleWSForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ScaleWSForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"SizeForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<SizeOverWorkspace>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ZoomForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ZoomForm>(b);
       f->Zoom = 1.5f;
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
