/*
 * Passes the folder choice to the current ui backend and turns both a missing backend and a
 * refused dialog into the same error text.
 */
#include "common/windows/Browser.h"

#include "common/AppFolders.h"
#include "common/CommonStrings.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace Browser {

std::string BrowseForFolder(std::int16_t /*mode*/, const std::string& title,
                            const std::string& startFolder) {
  constexpr const char* kCancelled = "*/*Error";
  ui::Backend* backend = ui::CurrentBackend();
  if (backend == nullptr) return kCancelled;
  // One string serves as the dialog's starting folder and its result.
  std::string folder = CommonStrings::TrimBlanks(startFolder);
  if (folder.empty()) folder = AppFolders::ProgramFolder();
  if (!backend->services().browseForFolder(title, folder)) return kCancelled;
  return folder;
}

}  // namespace Browser
