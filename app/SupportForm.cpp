/*
 * Fills the contact window when it loads and fits it to what there is to show. The constructor
 * wires the events, and Load leads to OnLoad, which sets the captions or hides the local part.
 * Arranging and centring come last because they depend on the final texts and visibility.
 */
#include "app/SupportForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "files/IOFILES.h"
#include "platform/ui/Layout.h"
#include "workspace/WORKMOD.h"

SupportForm::SupportForm(ui::Backend& backend) : ui::Form(backend, "SupportForm", "Contact Information") {
  setLayout(ui::lay::Column({LBL_1, LBL_VUD, LBL_2, LBL_Dist, ui::lay::Buttons({BTN_Close}, ui::Layout::Align::Center)}));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  BTN_Close.Click = [this] { unload(); };
  KeyDown = [](int& key, int shift) {
    // The shift state must equal Ctrl alone, so Ctrl+Shift+K does not start the calculator.
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
}

std::string SupportForm::ContactLines() {
  return "VUD Technical Support\n"
         "Telephone: +1 555 0100\n"
         "E-mail: support@vud.example.com\n"
         "Web: https://vud.example.com/support";
}

std::string SupportForm::LocalSupportText(const std::string& supportInfo) {
  if (supportInfo.compare(0, 7, "http://") != 0) return supportInfo;
  std::size_t at = 0;
  for (int breaks = 0; breaks < 3; ++breaks) {
    const std::size_t next = supportInfo.find('\n', at);
    if (next == std::string::npos) return supportInfo;
    at = next + 1;
  }
  return supportInfo.substr(at);
}

void SupportForm::OnLoad() {
  LBL_VUD.setCaption(ContactLines());
  const std::string info = IOFILES::ReadSupportInfo();
  if (!info.empty()) {
    std::string text = LocalSupportText(info);
    // The lines end in CR LF in the file's text; the label shows one break per line.
    std::string shown;
    for (char c : text)
      if (c != '\r') shown += c;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    LBL_Dist.setCaption(shown);
  } else {
    // No local support: the window keeps only the maker's lines and is shorter.
    LBL_2.setVisible(false);
    LBL_Dist.setVisible(false);
  }
  ui::ArrangeForm(*this, true);
  CommonControls::CenterFormInMainWindow(*this);
}
