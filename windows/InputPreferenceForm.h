#pragma once
// InputPreferenceForm ("Model Data Control"): what the Model Data listing shows: the pipe and
// junction parameters and their order, the pipes and junctions listed, the marking of values a
// scenario changed, the scenario colours, and whether pipe elevations and junction curve data are
// listed. The caller loads it, shows it modally, rebuilds the listing unless Cancelled, unloads it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class InputPreferenceForm : public ui::Form {
 public:
  explicit InputPreferenceForm(ui::Backend& backend);

  std::int16_t Cancelled = 0;

  ui::TabbedDialog TAB_Input{*this, "TAB_Input",
                             {"  Para&meters  ", "  Sho&w Selected Pipes/Junctions  ", "  Scenario &Format  ", "  O&ther  "}};
  // Parameters
  ui::Label LBL_PipeInputs{TAB_Input.page(0), "LBL_PipeInputs", "&Pipe Input Parameter to Show"};
  ui::ListBox LST_PipeInputs{TAB_Input.page(0), "LST_PipeInputs"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipeParameters{TAB_Input.page(0), "BTN_SelectPipeParameters",
                                                              {"&All", "&None", "Invert"}};
  ui::Label LBL_JctInputs{TAB_Input.page(0), "LBL_JctInputs", "&Junction Input Parameters to Show"};
  ui::ComboBox CMB_JunctionTypes{TAB_Input.page(0), "CMB_JunctionTypes"};
  ui::ListBox LST_JctInputs{TAB_Input.page(0), "LST_JctInputs"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJctParameters{TAB_Input.page(0), "BTN_SelectJctParameters",
                                                             {"All", "Non&e", "Invert"}};
  ui::CommandButton BTN_SetCommon{TAB_Input.page(0), "BTN_SetCommon", "Set &Common"};
  // Pipes and junctions shown
  ui::Frame FRA_ShowPipes{TAB_Input.page(1), "FRA_ShowPipes", "&Pipe Selections"};
  ui::ListBox LST_ShowPipes{FRA_ShowPipes, "LST_ShowPipes"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{FRA_ShowPipes, "BTN_SelectPipes",
                                                     {"All", "N&one", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialPipes{FRA_ShowPipes, "BTN_SelectSpecialPipes", "Spe&cial..."};
  ui::Frame FRA_ShowJcts{TAB_Input.page(1), "FRA_ShowJcts", "&Junction Selections"};
  ui::ListBox LST_ShowJcts{FRA_ShowJcts, "LST_ShowJcts"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{FRA_ShowJcts, "BTN_SelectJcts",
                                                    {"All", "N&one", "Invert", "Workspace"}};
  ui::CommandButton BTN_SelectSpecialJcts{FRA_ShowJcts, "BTN_SelectSpecialJcts", "Spe&cial..."};
  // Scenario format
  ui::Frame FRM_DisplayType{TAB_Input.page(2), "FRM_DisplayType", "Display Type"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayType{
      FRM_DisplayType, "OPT_DisplayType", {"From Current Scenario Only", "All Ancestors of Current Scenario"}};
  ui::Label LBL_AncestorColor{TAB_Input.page(2), "LBL_AncestorColor", "Colors For Ancestors:"};
  ui::FlexGrid GRD_ScenarioColors{TAB_Input.page(2), "GRD_ScenarioColors"};
  ui::CommandButton BTN_AddColor{TAB_Input.page(2), "BTN_AddColor", "Add..."};
  ui::CommandButton BTN_ChangeColor{TAB_Input.page(2), "BTN_ChangeColor", "Change..."};
  ui::ControlArray<ui::CommandButton> BTN_RemoveColor{TAB_Input.page(2), "BTN_RemoveColor", {"Remove", "Clear All"}};
  ui::Frame FRM_DataChange{TAB_Input.page(2), "FRM_DataChange", "Highlight Changes In Data"};
  ui::Label LBL_DataChangeType{FRM_DataChange, "LBL_DataChangeType", "Highlight Type:"};
  ui::ComboBox CMB_DataChangeType{FRM_DataChange, "CMB_DataChangeType"};
  ui::CommandButton BTN_SelectHighlightColor{FRM_DataChange, "BTN_SelectHighlightColor", "Select Highlight Color..."};
  ui::FlexGrid GRD_DataChangeFormat{FRM_DataChange, "GRD_DataChangeFormat"};
  // Other
  ui::CheckBox CHK_ShowJctRawData{TAB_Input.page(3), "CHK_ShowJctRawData", "Show Junction Curve Data"};
  ui::CheckBox CHK_ShowPipeElev{TAB_Input.page(3), "CHK_ShowPipeElev", "Show Pipe Elevation Data"};
  ui::Frame FRM_PipeElevations{TAB_Input.page(3), "FRM_PipeElevations"};
  ui::ControlArray<ui::OptionButton> OPT_ShowPipeElev{
      FRM_PipeElevations, "OPT_ShowPipeElev",
      {"Show Only Pipes with Intermediate Elevations", "Show Only Non-Horizontal Pipes", "Show All Pipes"}};
  // Below the tabs
  ui::CheckBox CHK_DB{*this, "CHK_DB", "&Database"};
  ui::ControlArray<ui::CommandButton> BTN_UserDefault{*this, "BTN_UserDefault", {"&User Default", "Load Cont&rol Format..."}};
  ui::ControlArray<ui::CommandButton> BTN_SaveAsDefaults{*this, "BTN_SaveAsDefaults", {"&Set as Default", "Sa&ve Control Format..."}};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults", "Default"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The colours of the colour grid, top row first (the last is the current scenario's).
  std::vector<std::int32_t> ScenarioColors() const;
  // The junction type whose parameters LST_JctInputs shows (0 none).
  std::int16_t ShownJctType() const { return jctType_; }
  // Adds a colour as Add... does (black is stored as 1): the first becomes "Current", any
  // further one the first row, "Ancestor #" and the number of rows before it.
  void AddScenarioColor(std::int32_t color);
  // Removes the current colour row and labels the rest again from the bottom.
  void RemoveScenarioColor();
  // The control format files: the preferences section of a file, and a file of them.
  // Loading a file without the section warns and changes nothing; false then.
  bool LoadControlFormat(const std::string& path);
  bool SaveControlFormat(const std::string& path);
  // Ctrl+Alt+Up and Down: the current item of each parameter list one place up (-1) or down (1).
  void MoveParameter(int step);

 private:
  void OnLoad();
  void ShowPrefs();
  void FillScenarioColors(const std::vector<std::int32_t>& colors);
  void RelabelScenarioColors();
  bool ColorRowChosen();
  void RefreshPreview();
  void OnJctTypeClick();
  void StorePipeParams();
  void StoreJctParams();
  void OnShowPipeElev();
  void OnChangeColor();
  void OnOK();
  void OnCancel();
  void OnAppDefaults();
  void OnUserDefault();
  void OnSetAsDefault();
  void OnLoadControlFormat();
  void OnSaveControlFormat();
  void RefreshAfterLoad();
  void Untick();

  std::int16_t jctType_ = 0;
  std::int16_t numCommon_ = 0;
  std::int32_t highlightColor_ = 0;
  int lastPressRow_ = -1;  // the grid row of the last press in the colour grid
  bool dbClicked_ = false;
  std::int16_t dbState_ = 0;
  std::int16_t dbIndex_ = 0;
};
