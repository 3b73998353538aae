#pragma once
// SelectSpecialForm ("Select Special"): builds a set of pipes and junctions by criteria. Two
// check-box lists hold every pipe and every junction of the model (item data the object index);
// a selection type, with a property, a range or a value where it needs one, marks the matching
// items selected (Select) or unselected (Deselect). The window changes nothing in the model.
//
// Callers: load it, set AllowOnlyObjType (this fills the lists), preselect list items, show it
// modally, and unless Cancelled read each item's selected state with its item data; then unload.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class SelectSpecialForm : public ui::Form {
 public:
  explicit SelectSpecialForm(ui::Backend& backend);

  // Selection types (the item data of CMB_SelectionType).
  enum SelectionType : std::int32_t {
    kSelectedOnWorkspace = 0, kClosedInModel = 2, kSpecialConditions = 3, kNumberRange = 4, kJunctionType = 5,
    kBookmarks = 6, kPipeInput = 7, kGroups = 9, kPipeOutput = 10, kJunctionOutput = 11, kOptimization = 12
  };
  // Properties of the pipe input and optimization types (item data of CMB_SubSelectionType).
  enum Property : std::int32_t {
    kPipeDiameter = 701, kPipeLength = 702, kPipeLinking = 703, kPipeMaterial = 704,
    kOptimizeLevel = 1201, kLinkGroups = 1202, kLinkGroupsNoDependent = 1203, kPipeConstraintSets = 1204,
    kPumpConstraintSets = 1205, kControlValveConstraintSets = 1206, kGeneralJctConstraintSets = 1207,
    kPipeRangeSets = 1208
  };

  // Set by Cancel and by closing from the title bar.
  bool Cancelled = false;

  // 0 pipes and junctions, 1 junctions only, 2 pipes only. Setting it fills the lists of the
  // allowed kinds and disables the other kind's buttons and frame; other values change nothing.
  std::int16_t AllowOnlyObjType() const { return allowOnly_; }
  void SetAllowOnlyObjType(std::int16_t objType);

  ui::Label LBL_SelectionType{*this, "LBL_SelectionType", "Selection T&ype:"};
  ui::ComboBox CMB_SelectionType{*this, "CMB_SelectionType"};
  ui::Label LBL_SubSelectionType{*this, "LBL_SubSelectionType", "Pipe Property:"};
  ui::ComboBox CMB_SubSelectionType{*this, "CMB_SubSelectionType"};
  ui::Label LBL_Range{*this, "LBL_Range", "Range:"};
  ui::Label LBL_From{*this, "LBL_From", "&From:"};
  ui::TextBox TXT_From{*this, "TXT_From"};
  ui::Label LBL_To{*this, "LBL_To", "To:"};
  ui::TextBox TXT_To{*this, "TXT_To"};
  // The units of a range, or the value list of a value criterion.
  ui::ComboBox CMB_Units{*this, "CMB_Units"};
  ui::Label LBL_Comment{*this, "LBL_Comment"};
  // Index 1 junctions, 2 pipes.
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"", "v  &Select Junctions  v", "v  Select &Pipes  v"}};
  ui::ControlArray<ui::CommandButton> BTN_Deselect{*this, "BTN_Deselect", {"", "Deselect &Junctions", "&Deselect Pipes"}};

  ui::Frame FRA_ShowPipes{*this, "FRA_ShowPipes", "Pipe Se&lections"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayPipes{FRA_ShowPipes, "OPT_DisplayPipes",
                                                      {"Show All Pipes", "Only Show Pipes Currently Selected"}};
  ui::ListBox LST_ShowPipes{FRA_ShowPipes, "LST_ShowPipes"};
  ui::Label LBL_PipeCount{FRA_ShowPipes, "LBL_PipeCount", "Selected:"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{FRA_ShowPipes, "BTN_SelectPipes", {"&All", "&None", "&Invert"}};

  ui::Frame FRA_ShowJcts{*this, "FRA_ShowJcts", "J&unction Selections"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayJcts{FRA_ShowJcts, "OPT_DisplayJcts",
                                                     {"Show All Junctions", "Only Show Junctions Currently Selected"}};
  ui::ListBox LST_ShowJcts{FRA_ShowJcts, "LST_ShowJcts"};
  ui::Label LBL_JctCount{FRA_ShowJcts, "LBL_JctCount", "Selected:"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{FRA_ShowJcts, "BTN_SelectJcts", {"A&ll", "Non&e", "In&vert"}};

  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsCancel};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Select (select true) or deselect the matching items of the pipe list (objType 2) or the
  // junction list (1), as the buttons do.
  void ApplyCriterion(std::int16_t objType, bool select);
  // The whole use by a window with its own pipe (objType 2) or junction (1) list whose item data
  // are object indices: the window opens limited to that kind with its list preset from the
  // caller's, owned by owner; unless cancelled, each of its items gives its selection to the
  // caller's item of the same item data. True when the caller's list was updated.
  static bool ChooseInList(ui::Form& owner, std::int16_t objType, ui::ListBox& list);
  // Selects the items of a list whose item data are in indices; the others are cleared.
  static void PresetList(ui::ListBox& list, const std::vector<std::int32_t>& indices);
  // The item data of the selected items of a list.
  static std::vector<std::int32_t> SelectedItemData(const ui::ListBox& list);

 private:
  void OnLoad();
  void OnSelectionTypeClick();
  void OnPropertyClick();
  void ShowRange(bool withUnits);
  void ShowValueList(const std::string& label);
  void EnableSelectButtons(bool pipes, bool junctions);
  void FillObjectList(bool pipes);
  void UpdateCount(bool pipes);
  void OnListCommand(bool pipes, int command);
  void OnDisplayOption(bool pipes, int option);
  bool PipeMatches(std::int32_t type, std::int32_t pipeIndex, const std::vector<double>& values);
  bool JctMatches(std::int32_t type, std::int32_t jctIndex, const std::vector<double>& values);
  std::int32_t ChosenType() const;
  std::int32_t ChosenProperty() const;
  std::int32_t ChosenValue() const;

  std::int16_t allowOnly_ = 0;
  bool busy_ = false;       // the program itself refills the property list
  bool updating_ = false;   // a command changes many list items at once
  std::int16_t numLinkBases_ = -1;
  std::vector<std::int16_t> linkBases_;
  float from_ = 0.0f, to_ = 0.0f;
  std::int16_t fromNumber_ = 0, toNumber_ = 0;
};
