#pragma once
// The file dialogs the forms ask for: one filter index, a default extension and a starting
// name of "*.<ext>".
#include <string>
#include <utility>

#include "platform/ui/Services.h"

namespace FileDialogRequests {

// A save dialog that asks before overwriting.
inline ui::FileDialogRequest SaveAs(std::string title, std::string filter, const std::string& ext) {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = std::move(title);
  request.filter = std::move(filter);
  request.filterIndex = 1;
  request.defaultExt = ext;
  request.fileName = "*." + ext;
  request.overwritePrompt = true;
  return request;
}

// An open dialog for a file that must exist.
inline ui::FileDialogRequest Open(std::string title, std::string filter, const std::string& ext) {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = std::move(title);
  request.filter = std::move(filter);
  request.filterIndex = 1;
  request.defaultExt = ext;
  request.fileName = "*." + ext;
  request.fileMustExist = true;
  return request;
}

}  // namespace FileDialogRequests
