/*
 * Shows search results in a list and ends by hiding rather than unloading, so that the caller can
 * still read Cancelled and the chosen row.
 */
#include "workspace/SearchResultsForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "platform/ui/Layout.h"

SearchResultsForm::SearchResultsForm(ui::Backend& backend) : Form(backend, "SearchResultsForm", "Search Results") {
  using namespace ui::lay;
  LST_Results.move(0, 0, 4800, 2700);
  setLayout(Column({ui::Layout(LST_Results).minWidth(4800).grow(), Buttons({BTN_Select, BTN_Cancel})}));
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  BTN_Select.Click = [this] { hide(); };
  LST_Results.DblClick = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  // The close box counts as Cancel; its unload is stopped and the form only hidden.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromControlMenu) {
      Cancelled = true;
      hide();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

std::int32_t SearchResultsForm::ChosenData() const {
  const int at = LST_Results.listIndex();
  // No chosen row gives -1.
  return at >= 0 ? LST_Results.itemData(at) : -1;
}
