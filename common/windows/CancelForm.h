#pragma once
// CancelForm: a small window with one text and a Cancel button that long operations show while
// they work, looking at Cancelled between their steps. It also asks what to do with a component
// that already exists in the cost-estimating program.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Form.h"

class CancelForm : public ui::Form {
 public:
  explicit CancelForm(ui::Backend& backend);

  ui::Label LBL_Info{*this, "LBL_Info"};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  // Set when the user pressed Cancel; the caller decides when to stop.
  bool Cancelled = false;
  // A text the caller may keep here, usually its first message.
  std::string PrimeLabel;
  // The work the window is shown for (the cost-estimating link's build, read or validation):
  // it runs once, on the window's first activation, and closes the window when it ends.
  std::function<void(CancelForm&)> Work;
  // 0 none, 1 build a project, 2 read a project, 3 validate the project.
  std::int16_t Mode() const { return mode_; }
  // How many activations counted (only the first does).
  std::int16_t Activations() const { return activations_; }

  void SetLabel(const std::string& text) { LBL_Info.setCaption(text); }
  // Set the mode and show the window modally; the cost-estimating link does the work meanwhile.
  void ShowInitiateBuildKbase();
  void ShowInitiateReadKbase();
  void ShowKbaseValidate();
  // Asks whether a component that already exists in the cost-estimating program is made anew:
  // options 0 "Always", 1 "Yes", 2 "No", 3 "Never", the current choice preset. The chosen
  // option becomes the choice; -1 when the question was closed from its title bar.
  static void GetUserPreferenceForExistingAreas(ui::Backend& backend, const std::string& componentName,
                                                std::int16_t& choice);

 private:
  void ShowInMode(std::int16_t mode);
  std::int16_t mode_ = 0;
  std::int16_t activations_ = 0;
};
