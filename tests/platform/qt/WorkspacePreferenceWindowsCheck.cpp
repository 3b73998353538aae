// The workspace preference windows on each of their pages, the icon chooser, and the search results chooser, for the check
// every window passes (WindowCheck.h).
#include <cstdint>
#include <memory>
#include <string>

#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "tests/platform/qt/WindowCheck.h"
#include "workspace/IconForm.h"
#include "workspace/SearchResultsForm.h"
#include "workspace/ToolbarForm.h"
#include "workspace/ToolboxPreferenceForm.h"
#include "workspace/WorkspaceDisplayForm.h"
#include "workspace/WorkspacePreferenceForm.h"

namespace {

// Builds the forms for the window check: each entry in the table below pairs a picture name with a
// builder that creates a form on the given backend, loads it, puts it into the wanted state and
// hands over ownership. Settings in COMPDATA are static and outlive a form, so builders that
// depend on them reload the defaults before creating theirs. This helper serves the four
// preference pages; pages 0 and 1 also get an option switched on, while 2 and 3 stay as loaded.
std::unique_ptr<ui::Form> WorkspacePreferences(ui::Backend& b, int tab) {
  COMPDATA::LoadWorkspacePrefDefaults();
  auto f = std::make_unique<WorkspacePreferenceForm>(b);
  f->load();
  f->TAB_ParamPreferences.setTab(tab);
  if (tab == 0) f->OPT_PipeThickness[2].setValue(true);  // the thickness table in use
  if (tab == 1) f->OPT_PipeArrow[1].setValue(true);
  return f;
}

// Constructing this object registers the states; the builders run only when a state is opened. No
// entry gives a `show`, so all these windows are shown modeless.
const WindowRegistration kWorkspacePreferenceWindows{{
    {"WorkspacePreferenceForm-PipesAndJunctions", [](ui::Backend& b) { return WorkspacePreferences(b, 0); }},
    {"WorkspacePreferenceForm-DisplayOptions", [](ui::Backend& b) { return WorkspacePreferences(b, 1); }},
    {"WorkspacePreferenceForm-ColorsAndFonts", [](ui::Backend& b) { return WorkspacePreferences(b, 2); }},
    {"WorkspacePreferenceForm-Sample", [](ui::Backend& b) { return WorkspacePreferences(b, 3); }},
    {"ToolbarForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ToolbarForm>(b);
       f->load();
       f->OPT_IconDisplayType[0].setValue(true);
       // The lambda declares no return type, so the pointer is converted here to the base type
       // that WindowState::open returns; it must be moved, as a unique_ptr cannot be copied.
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ToolboxPreferenceForm",
     [](ui::Backend& b) {
       // Resets positions changed earlier, before the loop makes three of them negative: type 18
       // gets -1, 19 gets -2 and 20 gets -3.
       COMPDATA::LoadToolboxPrefDefaults();
       // Three tools taken off the toolbox.
       for (std::int16_t type : {18, 19, 20}) COMPDATA::JctIconSettings[static_cast<std::size_t>(type)].Position = -(type - 17);
       auto f = std::make_unique<ToolboxPreferenceForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    // The pump's variants, the sixth chosen; the assigned flow's three rows of variants.
    {"IconForm",
     [](ui::Backend& b) {
       COMPDATA::LoadToolboxPrefDefaults();
       auto f = std::make_unique<IconForm>(b);
       f->load();
       f->SetJunctionType(17);
       // The key is built for the same junction type as set above, and the choice is stored before
       // LoadIcons runs.
       f->IconChoice = Junction::GetJctIconKey(17, 6, 0, "s");
       f->LoadIcons();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"IconForm-AssignedFlow",
     [](ui::Backend& b) {
       COMPDATA::LoadToolboxPrefDefaults();
       auto f = std::make_unique<IconForm>(b);
       f->load();
       f->SetJunctionType(3);
       f->IconChoice = Junction::GetJctIconKey(3, 24, 0, "s");
       f->LoadIcons();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"SearchResultsForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<SearchResultsForm>(b);
       f->load();
       for (const char* line : {"Engine Oil (unused)", "Fuel Oil No. 2", "Water (Oil-free)"}) f->LST_Results.addItem(line);
       // Chosen after the rows are added, since index 0 names a row only once the list has one.
       f->LST_Results.setListIndex(0);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"WorkspaceDisplayForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<WorkspaceDisplayForm>(b);
       f->load();
       // Mixes the marks: pipe rows 1, 3 and 5 pass 1 and the others 0, while among the junctions
       // only row 4 passes 0.
       for (int n = 1; n <= 6; ++n) {
         f->LST_ShowPipes.addItem(WorkspaceDisplayForm::MarkedRow(n % 2, std::to_string(n) + "\tPipe"));
         f->LST_ShowJcts.addItem(WorkspaceDisplayForm::MarkedRow(n % 4, std::to_string(n) + "\tStorage Tank (Reservoir)"));
       }
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
