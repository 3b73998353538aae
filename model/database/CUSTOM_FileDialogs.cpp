// The open dialogs by which the user picks an engineering, cost or energy cost database file.
#include "model/database/CUSTOM.h"
#include "common/AppFolders.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace CUSTOM {

std::string SelectDatabaseFile(std::int16_t category) {
  const DatabaseFileDialog dialog = GetDatabaseFileDialog(category);
  ui::Backend* backend = ui::CurrentBackend();
  if (dialog.Title.empty() || !backend) return "None";
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = dialog.Title;
  request.filter = dialog.Filter;
  request.filterIndex = 1;
  request.defaultExt = dialog.DefaultExtension.size() > 1 && dialog.DefaultExtension[0] == '.'
                           ? dialog.DefaultExtension.substr(1)
                           : dialog.DefaultExtension;
  request.fileName = dialog.FileName;
  // The dialog opens where the databases shipped with the program lie.
  request.initialDir = AppFolders::ProgramFolder();
  request.overwritePrompt = true;
  request.fileMustExist = true;  // a database is picked, never made, here
  const ui::FileDialogResult chosen = backend->services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return "None";
  return chosen.fileName;
}

}  // namespace CUSTOM
