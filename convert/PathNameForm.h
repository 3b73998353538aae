#pragma once
// PathNameForm: the folder picker of the converter. The caller loads it, sets the caption and
// the heading, shows it modally, reads Cancelled and LocalPathName, and unloads it. The folder
// list shows the folders of the current one; a double click opens a folder, ".." the one above.
#include <string>

#include "platform/ui/Form.h"

namespace cvt {

class PathNameForm : public ui::Form {
 public:
  explicit PathNameForm(ui::Backend& backend);

  bool Cancelled = false;
  std::string LocalPathName;
  // The folder the list shows.
  void SetFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }

  ui::Label LBL_Heading{*this, "LBL_Heading", "Choose the &Path"};
  ui::Label lblFolder{*this, "lblFolder"};
  ui::ListBox dirList{*this, "dirList"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

 private:
  void OpenSelected();
  std::string folder_;
};

}  // namespace cvt
