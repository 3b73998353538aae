/*
 * Runs a long operation inside a modal window and puts the question about an existing component.
 * ShowInMode stores the mode and shows the window, whose first activation calls Work; Cancel only
 * raises a flag that Work has to look at. The question uses a separate options window.
 */
#include "common/windows/CancelForm.h"

#include "common/COMMON.h"
#include "common/windows/GeneralOptionsForm.h"
#include "platform/ui/Layout.h"

CancelForm::CancelForm(ui::Backend& backend) : ui::Form(backend, "CancelForm", "Sorting...") {
  LBL_Info.wordWrap = true;
  setLayout(ui::lay::Column({ui::Layout(LBL_Info).minWidth(4200).grow(),
                             ui::lay::Buttons({BTN_Cancel}, ui::Layout::Align::Center)}));
  BTN_Cancel.Click = [this] { Cancelled = true; };
  Activate = [this] {
    // Only the first activation counts; later ones do nothing.
    if (activations_ != 0) return;
    // Set before Work starts, so that an activation arriving while it runs cannot start it again.
    activations_ = 1;
    if (Work) Work(*this);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

void CancelForm::ShowInMode(std::int16_t mode) {
  // The mode must be stored first, because Work runs inside the modal show.
  mode_ = mode;
  show(ui::Modal);
}

void CancelForm::ShowInitiateBuildKbase() { ShowInMode(1); }
void CancelForm::ShowInitiateReadKbase() { ShowInMode(2); }
void CancelForm::ShowKbaseValidate() { ShowInMode(3); }

void CancelForm::GetUserPreferenceForExistingAreas(ui::Backend& backend, const std::string& componentName,
                                                   std::int16_t& choice) {
  GeneralOptionsForm box(backend);
  box.load();
  box.setCaption("Kbase Component Already Exists");
  box.SetShowCancel(0);
  box.SetShowRemember(0);
  box.SetHelpID(3001);
  box.LBL_GeneralOptions.setCaption("The component " + componentName +
                                    " already exists in Kbase. Should a new component be created (this will delete "
                                    "the existing one)?");
  box.NumOptions = 4;
  const char* options[] = {"Always", "Yes", "No", "Never"};
  for (int i = 0; i < 4; ++i) box.OPT_GeneralOptions[i].setCaption(options[i]);
  // A choice outside 0 to 3 leaves no option preset.
  if (choice >= 0 && choice <= 3) box.OPT_GeneralOptions[choice].setValue(true);
  box.ArrangeForm(true);
  COMMON::Beep();
  box.show(ui::Modal);
  choice = box.CancelProp != 0 ? -1 : box.OptChosen;
  box.unload();
}
