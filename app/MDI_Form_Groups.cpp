// The Workspace's group commands: the Group Manager, creating a group from the selection and
// selecting a group's objects.
#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/windows/GroupManagerForm.h"
#include "workspace/GroupSelectForm.h"

void MDI_Form::MNU_Groups(int toolId) {
  // The group command selects a group when there is one, else it opens the Group Manager.
  if (toolId == 1111) toolId = COMPDATA::GroupManager.NumGroups() > 0 ? 1140 : 1142;
  if (toolId == 1140) {
    GroupSelectForm window(backend());
    window.load();
    window.show(ui::Modal, this);
    window.unload();
    return;
  }
  if (GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no pipes or junctions for a group.", COMMON::kMsgExclamation);
    return;
  }
  GroupManagerForm window(backend());
  window.load();
  if (toolId == 1141) {
    window.DoCreateFromMenu();
    if (window.CancelledFlag) {
      window.unload();
      return;
    }
  }
  window.show(ui::Modal, this);
  window.unload();
}
