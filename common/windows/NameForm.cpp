/*
 * Lets the user enter one name and hands control back by hiding itself, so the caller can still
 * read the fields. OnOK hides the form only when the text passes its checks, and a failed check
 * leaves it open for correction. OnCancel and QueryUnload lead to the same hidden state with
 * Cancelled set.
 */
#include "common/windows/NameForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "platform/ui/Layout.h"
#include "common/WORKMOD_Common.h"

NameForm::NameForm(ui::Backend& backend) : ui::Form(backend, "NameForm", "New Fluid Name") {
  setLayout(ui::lay::Column({ui::lay::Row({LBL_Header, ui::Layout(TXT_Name).minWidth(4200).grow()}),
                             ui::lay::Buttons({BTN_OK, BTN_Cancel})}));
  keyPreview = true;
  Load = [this] {
    // A caller that wants the numeric check must set this flag after loading, since a value set
    // earlier is lost here.
    DontAllowOnlyNumeric = false;
    CommonControls::CenterFormInMainWindow(*this);
  };
  Activate = [this] {
    if (TXT_Name.enabled() && TXT_Name.visible()) TXT_Name.setFocus();
    TXT_Name.selectAll();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    // Stopping the unload keeps the controls and Cancelled readable after the user closes the
    // window; only an unload from code goes through.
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

void NameForm::OnOK() {
  const std::string name = TXT_Name.text();
  // The raw text is searched, outer blanks included; an empty CharsNotAllowed forbids nothing.
  for (char c : CharsNotAllowed)
    if (name.find(c) != std::string::npos) {
      COMMON::ShowMessageBox("The name cannot contain any of the following characters: " + CharsNotAllowed,
                             COMMON::kMsgExclamation);
      return;
    }
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string::npos) {
    COMMON::ShowMessageBox("No name was entered.", COMMON::kMsgExclamation);
    return;
  }
  // For "  Oil " first is 2 and the last non-blank is 4, so 3 characters are kept.
  const std::string trimmed = name.substr(first, name.find_last_not_of(" \t") - first + 1);
  if (DontAllowOnlyNumeric && CommonNumbers::IsNumericRegional(trimmed)) {
    COMMON::ShowMessageBox("The name cannot be only numeric.", COMMON::kMsgExclamation);
    return;
  }
  Cancelled = false;
  hide();
}

void NameForm::OnCancel() {
  Cancelled = true;
  hide();
}
