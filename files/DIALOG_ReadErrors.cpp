// What the readers of model, settings and database files tell the user when a step fails.
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"

namespace DIALOG {

std::string ReadStepText;

void ReportFileReadError(const std::string& stepText) {
  COMMON::Beep();
  COMMON::ShowMessage("An error occurred reading file into " + GLOBAL::AppTitle + ".\n" + stepText + ".\nUsing " +
                          GLOBAL::ProductName + " defaults.",
                      COMMON::kMsgExclamation);
}

}  // namespace DIALOG
