// The main window's commands for the model's fluids: the System Properties, Fluid Database and
// Fluid Groups windows.
#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "platform/ui/Services.h"
#include "windows/FluidGroupForm.h"
#include "windows/SystemPropertiesForm.h"

void MDI_Form::MNU_AnalysisSystem() {
  SystemPropertiesForm window(backend());
  {
    // The inner block ends the guard once loading is done, so it no longer applies while
    // ShowSystemData runs.
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.ShowSystemData();
  window.unload();
}

void MDI_Form::MNU_DatabaseFluids() {
  backend().services().setMousePointer(ui::MousePointer::Hourglass);
  FluidEditListForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
}

void MDI_Form::MNU_GroupFluids() {
  // Without groups the window is not even created; the user is told to define one first.
  if (COMPDATA::GroupManager.NumGroups() == 0) {
    COMMON::ShowMessageBox("There are no groups defined yet. Please create one or more groups first.",
                           COMMON::kMsgExclamation);
    return;
  }
  FluidGroupForm window(backend());
  window.load();
  // Modal, so the call returns only after the user has closed the window, and the unload that
  // follows cannot pull it away early.
  window.show(ui::Modal, this);
  window.unload();
}
