/*
 * Connects junction type numbers with their property windows, so that the workspace can open a
 * window by number without knowing its class. InstallJunctionWindowOpeners registers one instance
 * of the OpenJctWindow template per type. When called, an opener builds its window on the current
 * backend, gives it the junction index and usage, loads, places and shows it, and then copies the
 * outcome into the result it returns. The window is a local object, so nothing of it outlasts the
 * call except that result.
 */
#include "windows/junctions/JunctionWindowOpeners.h"

#include <cstdint>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "windows/junctions/AreaChangeForm.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/CheckValveForm.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/DeadendForm.h"
#include "windows/junctions/ElbowForm.h"
#include "windows/junctions/FlowJctForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JetPumpForm.h"
#include "windows/junctions/OrificeForm.h"
#include "windows/junctions/PressureJctForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/junctions/ReliefValveForm.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/junctions/ScreenForm.h"
#include "windows/junctions/SprayForm.h"
#include "windows/junctions/TeeWyeForm.h"
#include "windows/junctions/ThreeWayValveForm.h"
#include "windows/junctions/ValveForm.h"
#include "windows/junctions/VenturiForm.h"
#include "windows/junctions/VolumeBalanceForm.h"
#include "workspace/WORKMOD_Workspace.h"

namespace JunctionWindows {

namespace {

// Shows a junction window of type W for the junction at index and hands back its outcome.
template <class W>
WORKMOD::SpecWindowResult OpenJctWindow(std::int16_t index, std::int32_t usage, float left, float top) {
  ui::Backend* backend = ui::CurrentBackend();
  WORKMOD::SpecWindowResult result;
  if (!backend) {
    // With no user interface running, the caller gets the same answer as if the user had
    // cancelled, with no window built.
    result.Cancelled = true;
    return result;
  }
  W window(*backend);
  // Index and usage are set before load() so that they are in place when the window fills itself.
  // The jet pump window, for one, tests CurrentJctIndex before it names the connected pipes.
  window.CurrentJctIndex = index;
  window.SetFormUsage(usage);
  window.load();
  backend->services().setMousePointer(ui::MousePointer::Default);  // the opener's hourglass ends
  window.PositionForm(left, top);
  // A library component is edited over the component editor, with the component applied first.
  if (usage == 2) window.ShowCustomJctEdit(WORKMOD::CurrentCustomEdit().Owner, WORKMOD::CurrentCustomEdit().CustomIndex);
  else window.show(ui::Modal);
  // Read after the modal window has closed but before unload(). The jump targets are copied
  // whether or not the window was cancelled.
  result.Cancelled = window.Cancelled;
  result.JumpToJctIndex = window.JumpToJctIndex;
  result.JumpToPipeIndex = window.JumpToPipeIndex;
  window.unload();
  return result;
}

}  // namespace

void InstallJunctionWindowOpeners() {
  // Each number has to agree with the jctType in the window's own frame, as 18 does for
  // JetPumpForm. A new window type also needs a constructor that takes just the backend.
  WORKMOD::SetSpecWindowOpener(1, OpenJctWindow<BranchForm>);
  WORKMOD::SetSpecWindowOpener(2, OpenJctWindow<ReservoirForm>);
  WORKMOD::SetSpecWindowOpener(3, OpenJctWindow<FlowJctForm>);
  WORKMOD::SetSpecWindowOpener(4, OpenJctWindow<PressureJctForm>);
  WORKMOD::SetSpecWindowOpener(5, OpenJctWindow<AreaChangeForm>);
  WORKMOD::SetSpecWindowOpener(6, OpenJctWindow<ElbowForm>);
  WORKMOD::SetSpecWindowOpener(7, OpenJctWindow<TeeWyeForm>);
  WORKMOD::SetSpecWindowOpener(8, OpenJctWindow<ValveForm>);
  WORKMOD::SetSpecWindowOpener(9, OpenJctWindow<ControlValveForm>);
  WORKMOD::SetSpecWindowOpener(10, OpenJctWindow<CheckValveForm>);
  WORKMOD::SetSpecWindowOpener(11, OpenJctWindow<DeadendForm>);
  WORKMOD::SetSpecWindowOpener(12, OpenJctWindow<OrificeForm>);
  WORKMOD::SetSpecWindowOpener(13, OpenJctWindow<VenturiForm>);
  WORKMOD::SetSpecWindowOpener(14, OpenJctWindow<ScreenForm>);
  WORKMOD::SetSpecWindowOpener(15, OpenJctWindow<HexForm>);
  WORKMOD::SetSpecWindowOpener(16, OpenJctWindow<SprayForm>);
  WORKMOD::SetSpecWindowOpener(17, OpenJctWindow<PumpForm>);
  WORKMOD::SetSpecWindowOpener(18, OpenJctWindow<JetPumpForm>);
  WORKMOD::SetSpecWindowOpener(19, OpenJctWindow<VolumeBalanceForm>);
  WORKMOD::SetSpecWindowOpener(20, OpenJctWindow<GeneralComponentForm>);
  WORKMOD::SetSpecWindowOpener(21, OpenJctWindow<ReliefValveForm>);
  // The numbering is not continuous: nothing is registered here for 22 to 26.
  WORKMOD::SetSpecWindowOpener(27, OpenJctWindow<ThreeWayForm>);
}

}  // namespace JunctionWindows
