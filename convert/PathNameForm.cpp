/*
 * Lets the user walk through the folders and hands the chosen one back in LocalPathName. SetFolder
 * alone changes folder_ and keeps the caption and the list in step with it; a double click reaches
 * it through OpenSelected, and OK copies folder_ to the result. The handlers that end the dialog
 * only hide the form, so its results stay readable.
 */
#include "convert/PathNameForm.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ui/Layout.h"

namespace cvt {

namespace fs = std::filesystem;

PathNameForm::PathNameForm(ui::Backend& backend) : ui::Form(backend, "PathNameForm", "Superfile Path") {
  setLayout(ui::lay::Column({LBL_Heading, lblFolder, ui::Layout(dirList).minWidth(5400).grow(),
                             ui::lay::Buttons({BTN_OK, BTN_Cancel})}));
  Load = [this] {
    LocalPathName.clear();
    Cancelled = false;
    if (folder_.empty()) {
      std::error_code ec;
      SetFolder(fs::current_path(ec).string());
    }
  };
  dirList.DblClick = [this] { OpenSelected(); };
  BTN_OK.Click = [this] {
    Cancelled = false;
    LocalPathName = folder_;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  // Closing the window counts as Cancel: the unload is refused and the form hidden, so the caller
  // can still read Cancelled. An unload from code goes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    Cancelled = true;
    hide();
  };
}

void PathNameForm::SetFolder(const std::string& folder) {
  std::error_code ec;
  const fs::path path = fs::weakly_canonical(fs::path(folder), ec);
  if (ec || !fs::is_directory(path, ec)) return;  // a folder that cannot be opened keeps the list as it was
  std::vector<std::string> names;
  for (fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
       it.increment(ec)) {
    // A separate error code, so an entry whose type cannot be read is skipped without ending the
    // loop, which stops on ec.
    std::error_code typeError;
    if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  folder_ = path.string();
  lblFolder.setCaption(folder_);
  dirList.clear();
  if (path.has_parent_path() && path.parent_path() != path) dirList.addItem("..");
  for (const auto& n : names) dirList.addItem(n);
}

void PathNameForm::OpenSelected() {
  const int i = dirList.listIndex();
  if (i < 0) return;
  const std::string name = dirList.list(i);
  const fs::path path = fs::path(folder_);
  SetFolder(name == ".." ? path.parent_path().string() : (path / name).string());
}

}  // namespace cvt
