// The converter's windows, in their main states, for the check every window passes
// (WindowCheck.h).
#include <memory>

#include "convert/ConvertState.h"
#include "convert/MessageForm.h"
#include "convert/PathNameForm.h"
#include "convert/frmVUDConverter.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// Shows either the waiting file list or the finished state. The converted state is only captions
// set by hand; no file is read or converted.
std::unique_ptr<ui::Form> Converter(ui::Backend& b, bool converted) {
  auto f = std::make_unique<cvt::frmVUDConverter>(b);
  f->load();
  if (!converted) {
    f->lstFileList.addItem("/home/engineer/models/Cooling Water Loop.tsd");
    // The index matches the order of adding, which supposes that the list is empty after load().
    f->lstFileList.setItemData(0, 2);
    f->lstFileList.addItem("/home/engineer/models/Fire Water Ring Main.tsd");
    f->lstFileList.setItemData(1, 2);
    // Called after both files are listed, so the buttons are set for a filled list.
    f->UpdateListButtons();
    return f;
  }
  f->lblInputFileInfo.setCaption("File converted.\r\nSaved As: /home/engineer/models/Cooling Water Loop.qrl");
  f->lblNowConverting.setCaption("Now converting: INI file data");
  f->lblNowConverting.setVisible(true);
  return f;
}

std::unique_ptr<ui::Form> Messages(ui::Backend& b) {
  // The messages reach the form through this global list. It is filled before load() and emptied
  // right after, so they do not turn up in a window made later.
  cvt::Messages = {{"Plant Loop.rvt", "12 tee/wyes were converted.", 0},
                   {"Plant Loop.rvt", "Steam Libary fluid converted to Steam (Simplified)", 1}};
  auto f = std::make_unique<cvt::MessageForm>(b);
  f->load();
  cvt::Messages.clear();
  return f;
}

std::unique_ptr<ui::Form> Folder(ui::Backend& b) {
  auto f = std::make_unique<cvt::PathNameForm>(b);
  // The folder is given before load(), while the captions are set after it so that loading cannot
  // overwrite them.
  f->SetFolder(RUREVUV_SOURCE_DIR);
  f->load();
  f->setCaption("Backup Directory");
  f->LBL_Heading.setCaption("Directory to Store Backup Files");
  return f;
}

const WindowRegistration kConverterWindows{{
    {"frmVUDConverter", [](ui::Backend& b) { return Converter(b, false); }},
    {"frmVUDConverter-Converted", [](ui::Backend& b) { return Converter(b, true); }},
    {"MessageForm", Messages},
    {"PathNameForm", Folder},
}};

}  // namespace
