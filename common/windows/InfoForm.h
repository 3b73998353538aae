#pragma once
// InfoForm: the reusable window that shows a list of text lines ("Information") and may ask a
// question about it (OK/Cancel or Yes/No/Cancel). Always modal; each use starts from a freshly
// loaded window: load, set the caption, LBL_Header (and LBL_Question), fill LST_Info, call one
// Show method, read the results, unload.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class InfoForm : public ui::Form {
 public:
  explicit InfoForm(ui::Backend& backend);

  // True after Cancel, or after the user closed a question window by its title bar.
  std::int16_t Cancelled = 0;
  // 6 after Yes, 7 after No, 0 otherwise.
  std::int16_t ResponseYesorNo = 0;
  // Help context id of the window; 0 means none.
  std::int32_t HelpTopic = 0;
  // Extra list height: 0 none, 1 and 2 larger steps.
  std::int16_t SizeInfo = 0;

  ui::Frame FRM_QuestionControls{*this, "FRM_QuestionControls"};
  ui::Image IMG_Msgbox{FRM_QuestionControls, "IMG_Msgbox"};
  ui::Label LBL_Question{FRM_QuestionControls, "LBL_Question", "Question"};
  ui::CommandButton BTN_Yes{FRM_QuestionControls, "BTN_Yes", "&Yes"};
  ui::CommandButton BTN_OK{FRM_QuestionControls, "BTN_OK", "&OK"};
  ui::CommandButton BTN_No{FRM_QuestionControls, "BTN_No", "&No", ui::IsDefault};
  ui::CommandButton BTN_Cancel{FRM_QuestionControls, "BTN_Cancel", "Cancel"};
  ui::ControlArray<ui::LineControl> Line1{FRM_QuestionControls, "Line1", 2};
  ui::Frame FRM_InfoControls{*this, "FRM_InfoControls"};
  ui::Label LBL_Header{FRM_InfoControls, "LBL_Header", "Information:"};
  ui::ListBox LST_Info{FRM_InfoControls, "LST_Info"};
  ui::CommandButton BTN_Copy{FRM_InfoControls, "BTN_Copy", "Copy &All"};
  ui::CommandButton BTN_File{FRM_InfoControls, "BTN_File", "&Send To File..."};
  ui::CommandButton BTN_Help{FRM_InfoControls, "BTN_Help", "&Help"};
  ui::CommandButton BTN_Close{FRM_InfoControls, "BTN_Close", "&Close"};

  void ShowData();
  void ShowOKCancel();
  void ShowYesNoCancel();
  // Empties the list when clearList, appends lines 1 to numLines (1-based array), then shows.
  void ShowDataWithArray(const std::vector<std::string>& lines, std::int16_t numLines,
                         bool clearList, bool showFormNow);
  void ShowOKCancelWithArray(const std::vector<std::string>& lines, std::int16_t numLines,
                             bool clearList);
  void ShowYesNoCancelWithArray(const std::vector<std::string>& lines, std::int16_t numLines,
                                bool clearList);
  void HideHelp();
  void ShowFormCenterScreen();

 private:
  void AddLines(const std::vector<std::string>& lines, std::int16_t numLines, bool clearList);
  // Batch runs: header and lines go to the batch message list; true when that happened.
  bool SentToBatchLog();
  void LayoutQuestion(bool yesNo);
  void ShowModalKeepingPointer(bool setNormalPointer);
  void OnCopy();
  void OnFile();
  void OnHelp();
  void Close();

  int mode_ = 0;  // 1 information, 2 question
};
