// The main window's commands for the model's fluid: the System Properties and Fluid Database
// windows.
#include "app/MDI_Form.h"
#include "model/fluids/windows/FluidEditListForm.h"
#include "platform/ui/Services.h"
#include "windows/SystemPropertiesForm.h"

void MDI_Form::MNU_AnalysisSystem() {
  SystemPropertiesForm window(backend());
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.ShowSystemData();
  window.unload();
  // The Workspace's undo and redo are not kept yet, so there is nothing to clear there.
}

void MDI_Form::MNU_DatabaseFluids() {
  backend().services().setMousePointer(ui::MousePointer::Hourglass);
  FluidEditListForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
}
