#pragma once
// FindForm: the "Find" window, in which the user picks one pipe or junction by its number, typed
// or chosen from sorted lists that can be filtered, and keeps the model's bookmarks. As "Find"
// (View menu) the chosen object becomes the only selection and the Workspace is centred on it;
// as "Jump" (a property window's Jump button) the chosen object is handed back to the caller,
// which reads Cancelled, JumpToPipeIndex and JumpToJctIndex and unloads the window.
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class FindForm : public ui::Form {
 public:
  explicit FindForm(ui::Backend& backend);

  // The View menu's Find: loads a new window and shows it over the owner.
  static void ShowFindWindow(ui::Backend& backend, ui::Form* owner);

  // The window's two uses; each shows the window modally over the owner.
  void ShowFind(ui::Form* owner);
  void ShowJump(ui::Form* owner);
  // Refills the pipe and junction lists by the current filter (0 all, 1 undefined objects,
  // 2 objects with a special condition); no line stays selected.
  void FillLists();
  std::int16_t Filter() const { return filter_; }

  // Results of the Jump use: the chosen pipe or junction index (the other is 0).
  std::int16_t JumpToPipeIndex = 0;
  std::int16_t JumpToJctIndex = 0;
  bool Cancelled = false;

  ui::Label LBL_Number{*this, "LBL_Number", "&Number:"};
  ui::TextBox TXT_Number{*this, "TXT_Number"};
  // 0 pipe, 1 junction.
  ui::ControlArray<ui::OptionButton> OPT_Type{*this, "OPT_Type", {"P&ipe", "Jun&ction"}};
  ui::Frame FRM_Search{*this, "FRM_Search", "Sea&rch"};
  ui::Label LBL_Pipe{FRM_Search, "LBL_Pipe", "&Pipes:"};
  ui::ListBox LST_Pipes{FRM_Search, "LST_Pipes"};
  ui::Label LBL_Junction{FRM_Search, "LBL_Junction", "&Junctions:"};
  ui::ComboBox CMB_JunctionTypes{FRM_Search, "CMB_JunctionTypes"};
  ui::ListBox LST_Junctions{FRM_Search, "LST_Junctions"};
  ui::ControlArray<ui::OptionButton> OPT_Filter{
      FRM_Search, "OPT_Filter", {"Show &All", "Show &Undefined", "Show &Special Conditions"}};
  ui::Frame FRM_Bookmarks{*this, "FRM_Bookmarks", "&Bookmarks"};
  ui::ListBox LST_Bookmarks{FRM_Bookmarks, "LST_Bookmarks"};
  ui::CommandButton BTN_AddBookmark{FRM_Bookmarks, "BTN_AddBookmark", "A&dd"};
  ui::CommandButton BTN_DelBookmark{FRM_Bookmarks, "BTN_DelBookmark", "D&elete"};
  ui::CommandButton BTN_ClearBookmarks{FRM_Bookmarks, "BTN_ClearBookmarks", "C&lear All"};
  ui::CommandButton BTN_Find{*this, "BTN_Find", "&Find", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnLoad();
  void OnFilter(int index);
  void OnJunctionType();
  void OnObjectLineClick(bool pipes);
  void OnBookmarkLineClick();
  void OnNumberLostFocus();
  void OnFind();
  void OnCancel();
  void OnAddBookmark();
  void OnDeleteBookmark();
  void OnClearBookmarks();
  // The bookmark buttons: Add on and the other two off (an object chosen or a number typed), or
  // the reverse (a bookmark chosen).
  void SetBookmarkButtons(bool objectChosen);
  // The junction's list line: number, tab, name, and its type's name in parentheses when the
  // name differs from it.
  static std::string JunctionLine(std::int16_t index);

  std::int16_t variant_ = 1;  // 1 Find, 2 Jump
  std::int16_t filter_ = 0;
  bool filling_ = false;
};
