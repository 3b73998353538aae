#pragma once
// UndefinedObjectsForm ("Undefined Objects"): the pipes and junctions whose input is not
// complete and, for the one chosen, the properties still undefined; the whole list can be copied
// to the clipboard or saved to a text file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "solver/PressureNotDefinedForm.h"

class UndefinedObjectsForm : public ui::Form {
 public:
  explicit UndefinedObjectsForm(ui::Backend& backend);

  ui::Label LBL_Pipes{*this, "LBL_Pipes", "Undefined &Pipes:"};
  ui::ListBox LST_UndefinedPipes{*this, "LST_UndefinedPipes"};
  ui::Label LBL_Junctions{*this, "LBL_Junctions", "Undefined J&unctions:"};
  ui::ListBox LST_UndefinedJunctions{*this, "LST_UndefinedJunctions"};
  ui::Label LBL_UndefinedProperties{*this, "LBL_UndefinedProperties", "&Undefined Properties:"};
  ui::ListBox LST_UndefinedProperties{*this, "LST_UndefinedProperties"};
  ui::CommandButton BTN_Find{*this, "BTN_Find", "&Find"};
  ui::CommandButton BTN_Copy{*this, "BTN_Copy", "Copy &All Data"};
  ui::CommandButton BTN_Save{*this, "BTN_Save", "&Save All Data..."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The undefined property names of a pipe (kind 2) or junction (kind 1) by list index, trimmed,
  // at most 100.
  static std::vector<std::string> UndefinedProperties(int kind, std::int16_t index);
  // The text of one object for Copy and Save: its number-and-name text, then each undefined
  // property on its own line after a tab.
  static std::string ObjectText(int kind, std::int16_t index, const std::string& lineBreak);
  // The whole list as Copy puts it on the clipboard.
  std::string AllDataText() const;

 private:
  void FillObjectLists();
  void OnChoose(bool pipes);
  void ShowProperties(int kind, std::int16_t index);
  void OnCopy();
  void OnSave();
  void OnFind();
};
