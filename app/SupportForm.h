#pragma once
// SupportForm ("Contact Information"): the maker's contact lines and, when the installation
// carries a support file, the local support text of a distributor.
#include <string>

#include "platform/ui/Form.h"

class SupportForm : public ui::Form {
 public:
  explicit SupportForm(ui::Backend& backend);

  ui::Label LBL_1{*this, "LBL_1", "Support in the United States"};
  ui::Label LBL_VUD{*this, "LBL_VUD"};
  ui::Label LBL_2{*this, "LBL_2", "Local Support for International Users"};
  ui::Label LBL_Dist{*this, "LBL_Dist"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsDefault};

  // The maker's contact lines.
  static std::string ContactLines();
  // The local support text shown from the support file's text: a text that begins with a web
  // address gives up its first three lines (the main window's data); a text with fewer than three
  // line breaks is shown whole.
  static std::string LocalSupportText(const std::string& supportInfo);

 private:
  void OnLoad();
};

namespace VERSION {
// The support information window ("Contact Information"), modal over the main window.
void ShowSupportForm();
}  // namespace VERSION
