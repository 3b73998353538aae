#pragma once
// AboutForm: the Help menu's About window. It shows the product's title and version, the
// copyright and credits lines and the legal notice, starts the system-information program and
// shows the caution and credits texts.
#include <string>

#include "platform/ui/Form.h"

class AboutForm : public ui::Form {
 public:
  explicit AboutForm(ui::Backend& backend);

  ui::Image picIcon{*this, "picIcon"};
  ui::Label lblTitle{*this, "lblTitle"};
  ui::Label lblDescription{*this, "lblDescription"};
  ui::Label lblDisclaimer{*this, "lblDisclaimer"};
  ui::CommandButton cmdOK{*this, "cmdOK", "OK", ui::IsDefault};
  ui::CommandButton cmdSysInfo{*this, "cmdSysInfo", "&System Info..."};
  ui::CommandButton BTN_Caution{*this, "BTN_Caution", "&Caution..."};
  ui::CommandButton BTN_Credits{*this, "BTN_Credits", "Cre&dits..."};

  // The caution text of the Caution button, with the application title filled in.
  static std::string CautionText();
  // The product's credits text of the Credits button.
  static std::string CreditsText();
  // The legal notice under the copyright lines.
  static std::string LegalNotice();

 private:
  void OnLoad();
};
