#pragma once
// GroupManagerForm: the "Group Manager" window, in which the user creates, renames and deletes
// groups and chooses each group's pipes, junctions and sub-groups. It edits the model's group
// manager directly and keeps a copy taken on opening, which Cancel puts back.
#include <cstdint>
#include <functional>

#include "model/CGroupManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class GroupManagerForm : public ui::Form {
 public:
  explicit GroupManagerForm(ui::Backend& backend);

  // True when the create step started by DoCreateFromMenu made no group.
  bool CancelledFlag = false;
  // Creates a group from the workspace selection (the main window's Create Group command).
  void DoCreateFromMenu();
  // The group shown in the lists (0 none).
  std::int16_t CurrentGroup() const { return current_; }

  ui::Label LBL_DefinedGroups{*this, "LBL_DefinedGroups", "E&xisting Groups:"};
  ui::ListBox LST_DefinedGroups{*this, "LST_DefinedGroups"};
  ui::CommandButton BTN_CreateGroup{*this, "BTN_CreateGroup", "Create &Group..."};
  ui::CommandButton BTN_RenameGroup{*this, "BTN_RenameGroup", "&Rename Group..."};
  ui::CommandButton BTN_DeleteGroup{*this, "BTN_DeleteGroup", "&Delete Group"};
  ui::Frame FRM_Filters{*this, "FRM_Filters", "Filter Options"};
  ui::ControlArray<ui::OptionButton> OPT_Filters{FRM_Filters, "OPT_Filters",
                                                 {"All Filters Change Together", "Filters Work Independently"}};

  ui::Frame FRA_ShowPipes{*this, "FRA_ShowPipes", "&Pipes in Group"};
  ui::ListBox LST_ShowPipes{FRA_ShowPipes, "LST_ShowPipes"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{FRA_ShowPipes, "BTN_SelectPipes", {"All", "N&one", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialPipes{FRA_ShowPipes, "BTN_SelectSpecialPipes", "Spe&cial..."};
  ui::Label LBL_PipeCount{FRA_ShowPipes, "LBL_PipeCount", "Selected:"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayPipes{FRA_ShowPipes, "OPT_DisplayPipes", {"Show &All", "Selected Only"}};

  ui::Frame FRA_ShowJcts{*this, "FRA_ShowJcts", "&Junctions in Group"};
  ui::ListBox LST_ShowJcts{FRA_ShowJcts, "LST_ShowJcts"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{FRA_ShowJcts, "BTN_SelectJcts", {"All", "N&one", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialJcts{FRA_ShowJcts, "BTN_SelectSpecialJcts", "Spec&ial..."};
  ui::Label LBL_JctCount{FRA_ShowJcts, "LBL_JctCount", "Selected:"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayJcts{FRA_ShowJcts, "OPT_DisplayJcts",
                                                     {"Show &All", "Selected Only"}};

  ui::Frame FRM_ShowGroups{*this, "FRM_ShowGroups", "&Subgroups in Group"};
  ui::ListBox LST_ShowGroups{FRM_ShowGroups, "LST_ShowGroups"};
  ui::ControlArray<ui::CommandButton> BTN_SelectGroups{FRM_ShowGroups, "BTN_SelectGroups", {"All", "N&one", "Invert"}};
  ui::Label LBL_SubgroupCount{FRM_ShowGroups, "LBL_SubgroupCount", "Selected:"};
  ui::ControlArray<ui::OptionButton> OPT_DisplaySubgroups{FRM_ShowGroups, "OPT_DisplaySubgroups",
                                                          {"Show &All", "Selected Only"}};

  // The Select Special window's choice over a pipe (objType 2) or junction (1) list whose item
  // data are object indices: true when the user took it and the list's selection changed. The
  // program installs it at start; without it the Special buttons do nothing.
  static std::function<bool(ui::Form& owner, std::int16_t objType, ui::ListBox& list)> SpecialSelection;

  ui::CommandButton BTN_OK{*this, "BTN_OK", "O&K", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnLoad();
  void ShowGroup();
  void FillGroups();
  void SelectGroupNamed(const std::string& name);
  void FillMembers(int list);
  void ApplyMember(int list, int at);
  void SelectSpecial(int list);
  void MemberClicked(int list);
  void SelectionButton(int list, int how);
  void DisplayOption(int list, int index, bool together);
  void RefreshCounts();
  bool CreateGroup();
  void RenameGroup();
  void DeleteGroup();
  ui::ListBox& ListOf(int list);

  CGroupManager saved_;
  std::int16_t current_ = 0;
  bool busy_ = false;
};
