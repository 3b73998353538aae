#pragma once
// GeneralOptionsForm: the reusable choice box ("Options"): an explanation, up to five mutually
// exclusive options, an optional "don't show again" check box, OK, Cancel and Help. The caller
// sets the texts and what is shown, calls ArrangeForm, optionally SetTimer (OK presses itself
// after 30 seconds unless the user acts first), shows it modally and reads CancelProp,
// OptChosen and RememberChecked.
#include <cstdint>

#include "platform/ui/Form.h"

class GeneralOptionsForm : public ui::Form {
 public:
  explicit GeneralOptionsForm(ui::Backend& backend);

  std::int16_t NumOptions = 0;       // options shown, 0 to 5
  std::int16_t CancelProp = 0;       // True (-1) after Cancel or a close from the title bar
  std::int16_t OptChosen = -1;       // 0-based option selected when OK was pressed
  std::int16_t RememberChecked = 0;  // True when the check box was ticked at OK

  ui::Label LBL_GeneralOptions{*this, "LBL_GeneralOptions", "LBL_GeneralOptions"};
  ui::ControlArray<ui::LineControl> LIN_Separator{*this, "LIN_Separator", 2};
  ui::ControlArray<ui::OptionButton> OPT_GeneralOptions{
      *this, "OPT_GeneralOptions", {"Option 1", "Option 2", "Option 3", "Option 4", "Option 5"}};
  ui::CheckBox CHK_RememberSelection{*this, "CHK_RememberSelection",
                                     "Remember My Selection and Don't Show This Again"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::Label LBL_TestWidth{*this, "LBL_TestWidth", "TestWidth"};
  ui::Timer TIM_Timer{*this, "TIM_Timer"};

  // Properties: each stores the value and shows or hides its part.
  void SetShowHelp(std::int16_t showState);
  void SetShowCancel(std::int16_t showState);
  void SetShowRemember(std::int16_t showState);
  // As SetShowRemember, with the check box captioned "Don't Show This Again".
  void SetShowOnlyDontShowAgain(std::int16_t showState);
  std::int16_t ShowHelp() const { return showHelp_; }
  std::int16_t ShowCancel() const { return showCancel_; }
  std::int16_t ShowRemember() const { return showRemember_; }
  // Any value other than True hides the explanation label or the separator lines.
  std::int16_t ShowExplanationLabel() const { return showExplanation_; }
  void SetShowExplanationLabel(std::int16_t showState);
  std::int16_t ShowSeparator() const { return showSeparator_; }
  void SetShowSeparator(std::int16_t showState);
  void SetHelpID(std::int32_t helpId) { helpContextId = helpId; }

  // Sizes and places everything around the texts and the parts shown.
  void ArrangeForm(bool makeFormOnTop);
  // Starts the 30-second countdown after which OK presses itself.
  void SetTimer();
  void ShowFormCenterScreen();

 private:
  void StopTimer();
  void OnOk();
  void OnCancel();
  void OnHelp();

  std::int16_t showHelp_ = -1, showCancel_ = -1, showRemember_ = -1, showExplanation_ = -1,
               showSeparator_ = -1;
};
