#pragma once
// VRKOptControlForm ("VRK Search Control"): the search method of goal seek and control and the
// optimizer iterations, convergence, gradient and debug settings it uses, edited directly in the
// goal-seek search record Optimization::VrkSearchControl. OK stores them when the numbers pass
// their checks; Cancel changes nothing; Defaults shows the program's defaults until OK.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "windows/optimization/OptSearchFields.h"

class VRKOptControlForm : public ui::Form {
 public:
  explicit VRKOptControlForm(ui::Backend& backend);
  ~VRKOptControlForm() override;

  bool Cancelled = false;

  ui::Frame FRM_Method{*this, "FRM_Method", "Search Method"};
  ui::ComboBox CMB_Method{FRM_Method, "CMB_Method"};
  ui::Frame FRM_Fields{*this, "FRM_Fields"};
  OptimizationWindows::SearchFields Search{FRM_Fields, false};
  OptimizationWindows::DebugFields Debug{FRM_Fields};
  ui::Label LBL_Description{*this, "LBL_Description", "Description:"};
  ui::CommandButton BTN_Defaults{*this, "BTN_Defaults", "&Defaults"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens the window modally over `owner`; true when the user pressed OK.
  static bool ShowSearchControl(ui::Backend& backend, ui::Form* owner);

 private:
  void ShowRecord(const Optimization::OptControlData& record);
  void OnOk();
  void OnDefaults();
};
