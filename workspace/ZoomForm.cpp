/*
 * Fills the percentage list on each activation, then turns the entry into a factor on OK or marks
 * the window cancelled. Both ways only hide the form, so Zoom and Cancelled remain readable
 * afterwards.
 */
#include "workspace/ZoomForm.h"

#include <algorithm>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/WORKMOD_Common.h"
#include "platform/ui/Layout.h"

namespace {

// The percentage as the list shows it: whole numbers without decimals.
std::string PercentText(float zoom) {
  // to_string writes six decimals: 0.5 gives "50.000000", trimmed to "50." and then "50". The
  // point stops the trim, so 100 keeps its own zeros.
  std::string text = std::to_string(zoom * 100.0f);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

ZoomForm::ZoomForm(ui::Backend& backend) : ui::Form(backend, "ZoomForm", "Custom Zoom") {
  setLayout(ui::lay::Column({ui::Layout(CMB_Zoom).minWidth(1800).grow(), ui::lay::Buttons({BTN_OK, BTN_Cancel})}));
  keyPreview = true;
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Activate = [this] {
    CMB_Zoom.clear();
    // Offers 200 down to 120 in twenties, then 100 down to 5 in fives.
    for (int percent = 200; percent > 100; percent -= 20) CMB_Zoom.addItem(std::to_string(percent));
    for (int percent = 100; percent > 4; percent -= 5) CMB_Zoom.addItem(std::to_string(percent));
    CMB_Zoom.setText(PercentText(Zoom));
    CMB_Zoom.setFocus();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closing by other means than code counts as Cancel: the unload is stopped and the form hidden.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
}

// Out-of-range entries are clamped, so 250 becomes 2.
void ZoomForm::OnOK() {
  // A text that is no number reads as 0 and gives the smallest zoom.
  Zoom = std::clamp(CommonNumbers::ParseSingleValue(CMB_Zoom.text()) / 100.0f, 0.05f, 2.0f);
  Cancelled = false;
  hide();
}

void ZoomForm::OnCancel() {
  Cancelled = true;
  hide();
}
