#include "links/Kbase.h"

#include "common/COMMON.h"
#include "common/windows/CancelForm.h"

namespace Kbase {

bool InitKbaseProject() { return false; }

void ValidateKbase(CancelForm& progress) {
  // Without a project there is nothing to compare: the failure is reported and the progress
  // window closes.
  if (!InitKbaseProject()) COMMON::ShowMessageBox("Error initializing Aspen Kbase project.", COMMON::kMsgCritical);
  progress.hide();
}

}  // namespace Kbase
