#pragma once
// TipForm ("Tip of the Day"): one tip drawn at random from the tip file of the program's folder;
// the user draws another or switches the window off for later starts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class TipForm : public ui::Form {
 public:
  explicit TipForm(ui::Backend& backend);

  ui::Image IMG_AppIcon{*this, "IMG_AppIcon"};
  ui::Label LBL_DidYouKnow{*this, "LBL_DidYouKnow", "Did you know..."};
  ui::Label lblTipText{*this, "lblTipText"};
  ui::CheckBox chkLoadTipsAtStartup{*this, "chkLoadTipsAtStartup", "&Show Tips at Startup"};
  ui::CommandButton cmdNextTip{*this, "cmdNextTip", "&Next Tip"};
  // OK closes the window with Enter and with Escape alike.
  ui::CommandButton cmdOK{*this, "cmdOK", "OK", ui::IsDefault | ui::IsCancel};

  // The tip file of the program's folder: "TIPOFDAY_Q7_L.TXT" when it exists, else
  // "TIPOFDAY_Q7.TXT"; empty when neither exists.
  static std::string TipFilePath();

  // Start-up: shows the window modally when a tip file exists, else unloads it at once.
  void ShowFromStartup();
  // Reads every line of the tip file as one tip, then draws one.
  void LoadTips();
  // Draws a tip at random (every tip equally likely; the same may come twice) and shows it.
  void DrawRandomTip();
  // Shows the current tip; nothing with no tips.
  void DisplayCurrentTip();

  const std::vector<std::string>& Tips() const { return tips_; }
  std::int32_t CurrentTip() const { return currentTip_; }

 private:
  void OnLoad();
  void OnOK();

  std::string tipFile_;
  std::vector<std::string> tips_;  // in file order; tip n is tips_[n - 1]
  std::int32_t currentTip_ = 0;
  bool shownFromStartup_ = false;
};
