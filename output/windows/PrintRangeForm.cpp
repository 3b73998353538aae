/*
 * Fills and links the two page lists of a print range. FillPages loads them, the Click handlers
 * keep the start from passing the stop, and both buttons hide the form, with Cancelled telling
 * which one was used.
 */
#include "output/windows/PrintRangeForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "output/windows/PrintDialogKeys.h"
#include "platform/ui/Layout.h"

PrintRangeForm::PrintRangeForm(ui::Backend& backend) : Form(backend, "PrintRangeForm", "Print Range") {
  setLayout(ui::lay::Column({ui::lay::Grid({{LBL_StartPage, CMB_StartPage}, {LBL_StopPage, CMB_StopPage}}),
                             ui::lay::Buttons({BTN_OK, BTN_Cancel})}));
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Topic 0 means no help, so F1 is left unhandled.
  PrintDialogs::InstallDialogKeys(*this, Cancelled, [] { return 0; });
  // A page chosen past the other end of the range stops at that end.
  CMB_StartPage.Click = [this] {
    if (CMB_StartPage.listIndex() > CMB_StopPage.listIndex()) CMB_StartPage.setListIndex(CMB_StopPage.listIndex());
  };
  CMB_StopPage.Click = [this] {
    if (CMB_StopPage.listIndex() < CMB_StartPage.listIndex()) CMB_StopPage.setListIndex(CMB_StartPage.listIndex());
  };
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
}

void PrintRangeForm::FillPages(int pageCount) {
  CMB_StartPage.clear();
  CMB_StopPage.clear();
  for (int i = 1; i <= pageCount; ++i) {
    CMB_StartPage.addItem(std::to_string(i));
    CMB_StopPage.addItem(std::to_string(i));
  }
  if (pageCount < 1) return;
  // The stop page is set first: with the stop still at -1, setting the start to 0 could make the
  // start's Click handler pull it back to -1.
  CMB_StopPage.setListIndex(pageCount - 1);
  CMB_StartPage.setListIndex(0);
}
