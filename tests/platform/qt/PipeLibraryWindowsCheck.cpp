// The pipe material, insulation and fittings windows over the shipped standard database, for the
// check every window passes (WindowCheck.h).
#include <memory>

#include "common/Units.h"
#include "files/COMPDATA.h"
#include "files/IOFILES.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// The program folder of the build holds the shipped database; the user folder is the test run's.
void PipeLibraryReady() {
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
    const std::int32_t elbow = COMPDATA::AddLossMgr->GetAddLossIndex(100001);
    for (int i = 1; i <= f->TVW_AddLosses.count(); ++i) {
      ui::TreeView::Node* n = f->TVW_AddLosses.node(i);
      if (n->tag != std::to_string(elbow)) continue;
      for (ui::TreeView::Node* p = n->parent; p != nullptr; p = p->parent) f->TVW_AddLosses.setExpanded(*p, true);
      f->TVW_AddLosses.select(n);
      f->TVW_AddLosses.NodeClick(*n);
    }
  }
  return f;
}

const WindowRegistration kPipeLibraryWindows{{
    {"AddLossEditForm", [](ui::Backend& b) { return FittingsEditor(b, false); }},
    {"AddLossEditForm-Item", [](ui::Backend& b) { return FittingsEditor(b, true); }},
}};

}  // namespace
