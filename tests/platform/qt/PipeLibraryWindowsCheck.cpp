// The pipe material, insulation and fittings windows over the shipped standard database, for the
// check every window passes (WindowCheck.h).
#include <memory>

#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/ImportMaterialForm.h"
#include "model/database/windows/InsulationEditListForm.h"
#include "model/database/windows/MatNameForm.h"
#include "model/database/windows/MaterialEditForm.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "model/pipes/windows/AddLossPipeForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The program folder of the build holds the shipped database; the user folder is the test run's.
void PipeLibraryReady() {
  // The order counts: unit families come before the default units, and the global paths before the
  // two reads, which have to find their files.
  Units::InitUnitFamilies();
  COMPDATA::ResetDefaultUnits();
  IOFILES::SetupGlobalPaths();
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
}

std::unique_ptr<ui::Form> FittingsEditor(ui::Backend& b, bool showItem) {
  PipeLibraryReady();
  auto f = std::make_unique<AddLossEditForm>(b);
  f->load();
  if (showItem) {
    // Tree nodes carry the index of a fitting in their tag, not its id, so the id is first turned
    // into an index and then compared as text.
    const std::int32_t elbow = COMPDATA::AddLossMgr->GetAddLossIndex(100001);
    for (int i = 1; i <= f->TVW_AddLosses.count(); ++i) {
      ui::TreeView::Node* n = f->TVW_AddLosses.node(i);
      if (n->tag != std::to_string(elbow)) continue;
      // Opens every ancestor up to the root, since a node under a closed branch would be selected
      // but not visible.
      for (ui::TreeView::Node* p = n->parent; p != nullptr; p = p->parent) f->TVW_AddLosses.setExpanded(*p, true);
      f->TVW_AddLosses.select(n);
      // The click handler is called directly, as if the user had clicked the node, so that the
      // form responds to the selection.
      f->TVW_AddLosses.NodeClick(*n);
    }
  }
  return f;
}

std::unique_ptr<ui::Form> MaterialEditor(ui::Backend& b, int tab) {
  PipeLibraryReady();
  auto f = std::make_unique<MaterialEditForm>(b);
  f->load();
  ui::TreeView::Node* material = f->TVW_Materials.node("m1");
  // A negative tab asks for the window as it loads, with no material chosen. The same happens if
  // the tree has no node "m1".
  if (material != nullptr && tab >= 0) {
    f->TVW_Materials.select(material);
    f->RefreshSelectedNode();
    f->TAB_Specs.setTab(tab);
  }
  return f;
}

std::unique_ptr<ui::Form> MaterialName(ui::Backend& b, std::int16_t geometry) {
  PipeLibraryReady();
  auto f = std::make_unique<MatNameForm>(b);
  f->load();
  f->SelectGeometry(geometry);
  return f;
}

std::unique_ptr<ui::Form> PipeFittings(ui::Backend& b, int tab) {
  PipeLibraryReady();
  auto f = std::make_unique<AddLossPipeForm>(b);
  f->load();
  // Two inches expressed in feet, about 0.1667.
  f->PipeDiameter = 2.0f / 12.0f;
  f->LBL_PipeNumber.setCaption("12");
  f->LBL_PipeName.setCaption("Pump Suction");
  f->LBL_PipeSpec.setCaption("Steel - ANSI, 2 inch, STD (schedule 40)");
  f->LBL_PipeDiameter.setCaption("2.067 inches");
  f->LBL_BaseArea.setCaption("3.356 in2");
  // Entries are separated by spaces and their fields by colons, so this holds four entries, of two
  // or four fields. The first refers to the same id, 100001, that FittingsEditor looks up.
  f->LossDataString = "100001:2 100003:1 2:1:30:0.5 800:1:1.5:-1";
  // Comes after the diameter, captions and loss string, so that all of them are in place when it
  // runs.
  f->SetInitialInfo();
  f->TAB_Losses.setTab(tab);
  return f;
}

const WindowRegistration kPipeLibraryWindows{{
    {"AddLossPipeForm", [](ui::Backend& b) { return PipeFittings(b, 0); }},
    {"AddLossPipeForm-Bends", [](ui::Backend& b) { return PipeFittings(b, 1); }},
    {"AddLossPipeForm-Valves", [](ui::Backend& b) { return PipeFittings(b, 2); }},
    {"AddLossPipeForm-AreaChanges", [](ui::Backend& b) { return PipeFittings(b, 5); }},
    {"AddLossPipeForm-BendPicture", [](ui::Backend& b) {
       auto f = PipeFittings(b, 1);
       // The first item row chosen, as a click on its quantity chooses it.
       ui::FlexGrid& g = static_cast<AddLossPipeForm&>(*f).GRD_AddLoss(1);
       // Row 0 is skipped as the header. If no item row is found, the window is returned with
       // nothing chosen.
       for (int r = 1; r < g.rows(); ++r) {
         // With a start position of 0, rfind looks only at the first character: "i5" gives 0 and
         // is accepted, while "x5i" is passed over.
         if (ui::ToText(g.rowData(r)).rfind('i', 0) != 0) continue;
         bool cancel = false;
         // Called by hand in place of a real edit of column 1; the cancel result is not used.
         g.BeforeEdit(r, 1, cancel);
         break;
       }
       return f;
     }},
    {"MaterialEditForm", [](ui::Backend& b) { return MaterialEditor(b, -1); }},
    {"MaterialEditForm-Friction", [](ui::Backend& b) { return MaterialEditor(b, 0); }},
    {"MaterialEditForm-Properties", [](ui::Backend& b) { return MaterialEditor(b, 2); }},
    {"ImportMaterialForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       PipeLibraryReady();
       auto f = std::make_unique<ImportMaterialForm>(b);
       f->load();
       // The declared return type of the lambda lets f convert to the base pointer here without a
       // cast.
       return f;
     }},
    {"InsulationEditListForm", [](ui::Backend& b) -> std::unique_ptr<ui::Form> {
       PipeLibraryReady();
       auto f = std::make_unique<InsulationEditListForm>(b);
       f->load();
       // Chooses the first insulation, so the window is pictured with an entry selected.
       f->LST_Insulation.setListIndex(0);
       return f;
     }},
    {"MatNameForm", [](ui::Backend& b) { return MaterialName(b, 0); }},
    {"MatNameForm-Duct", [](ui::Backend& b) { return MaterialName(b, 4); }},
    {"AddLossEditForm", [](ui::Backend& b) { return FittingsEditor(b, false); }},
    {"AddLossEditForm-Item", [](ui::Backend& b) { return FittingsEditor(b, true); }},
}};

}  // namespace
