#pragma once
// GlobalJctForm ("Global Junction Edit"): changes chosen parameters of many junctions at once.
// The user picks common data or the data of one junction type, the junctions in a list, fills a
// template junction (the scratch junction in slot 0) in the common data window or in the type's
// own window, ticks the parameters to change and applies them; OK keeps the changes, Cancel puts
// the model back as it was before the first application.
// GlobalJctCommonForm ("Common Junction Data Edit"): the values all junction types share, for the
// template junction.
#include <cstdint>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class GlobalJctCommonForm : public ui::Form {
 public:
  explicit GlobalJctCommonForm(ui::Backend& backend);
  bool Cancelled = false;

  ui::Label LBL_Elevation{*this, "LBL_Elevation", "Ele&vation:"};
  ui::TextBox TXT_Elevation{*this, "TXT_Elevation"};
  ui::ComboBox CMB_ElevationUnits{*this, "CMB_ElevationUnits"};
  ui::Frame FRM_InitialHead{*this, "FRM_InitialHead", "Initial Guesses"};
  ui::ControlArray<ui::OptionButton> OPT_InitialHead{FRM_InitialHead, "OPT_InitialHead", {"Hea&d (HGL)", "Pressu&re"}};
  ui::TextBox TXT_InitialHead{FRM_InitialHead, "TXT_InitialHead"};
  ui::ComboBox CMB_InitialHeadUnits{FRM_InitialHead, "CMB_InitialHeadUnits"};
  ui::Label LBL_InitialTemperature{FRM_InitialHead, "LBL_InitialTemperature", "Ini&tial Temperature:"};
  ui::TextBox TXT_InitialTemperature{FRM_InitialHead, "TXT_InitialTemperature"};
  ui::ComboBox CMB_InitialTemperatureUnits{FRM_InitialHead, "CMB_InitialTemperatureUnits"};
  ui::Frame FRM_Display{*this, "FRM_Display", "Display On Workspace"};
  ui::CheckBox CHK_DisplayNumber{FRM_Display, "CHK_DisplayNumber", "Junction Num&ber"};
  ui::CheckBox CHK_DisplayName{FRM_Display, "CHK_DisplayName", "J&unction Name"};
  ui::Frame FRM_Icon{*this, "FRM_Icon", "Workspace Icon"};
  ui::CheckBox CHK_DefaultIconSize{FRM_Icon, "CHK_DefaultIconSize", "Use &Workspace Default for Size"};
  ui::Label LBL_IconSize{FRM_Icon, "LBL_IconSize", "Custom Icon Si&ze:"};
  ui::ComboBox CMB_IconSize{FRM_Icon, "CMB_IconSize"};
  ui::Frame FRM_Design{*this, "FRM_Design", "Design Factor"};
  ui::Label LBL_DesignFactor{FRM_Design, "LBL_DesignFactor", "Junction &Friction Loss:"};
  ui::TextBox TXT_DesignFactorJct{FRM_Design, "TXT_DesignFactorJct"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Checks the initial guesses and writes the window into the template junction; false keeps the
  // window open.
  bool DataOK();

 private:
  bool CheckInitialPressure();
  bool CheckInitialTemperature();
};

class GlobalJctForm : public ui::Form {
 public:
  explicit GlobalJctForm(ui::Backend& backend);
  ~GlobalJctForm() override;

  // Prepares the data choice for a junction type (0 common data, -1 the type of the workspace
  // selection) and shows the window modally.
  void ShowForm(std::int16_t jctType);

  ui::Frame FRM_DisplayJcts{*this, "FRM_DisplayJcts", "Junctions Listed"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayJcts{
      FRM_DisplayJcts, "OPT_DisplayJcts", {"Show All Junctions", "Only Show Junctions Currently Selected"}};
  ui::Label LBL_Junctions{*this, "LBL_Junctions", "Junct&ion List:"};
  ui::ListBox LST_Junctions{*this, "LST_Junctions"};
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"All", "&None", "Invert", "Wor&kspace", "Spe&cial..."}};
  ui::Label LBL_JctCount{*this, "LBL_JctCount", "Selected:"};
  ui::Frame FRM_DataApplication{*this, "FRM_DataApplication", "Junction Data Application"};
  ui::ControlArray<ui::OptionButton> OPT_JunctionTypes{FRM_DataApplication, "OPT_JunctionTypes",
                                                       {"Co&mmon Data", "Specific D&ata For..."}};
  ui::ComboBox CMB_JunctionTypes{FRM_DataApplication, "CMB_JunctionTypes"};
  ui::CommandButton BTN_OpenSpecWindow{*this, "BTN_OpenSpecWindow", "&Select Common Junction Data..."};
  ui::Label LBL_Parameters{*this, "LBL_Parameters", "&Parameters to Change (Select in List):"};
  ui::FlexGrid GRD_SpecificJctChanges{*this, "GRD_SpecificJctChanges"};
  ui::Label LBL_GridHidden{*this, "LBL_GridHidden", "Click 'Select Common Junction Data...' to Specify Parameters"};
  ui::ControlArray<ui::CommandButton> BTN_SelectData{*this, "BTN_SelectData", {"A&ll", "Non&e", "Invert"}};
  ui::ControlArray<ui::OptionButton> OPT_ShowGEParams{
      *this, "OPT_ShowGEParams", {"Show All Parameters", "Show Parameters Selected by User", "Collapse All Categories"}};
  ui::CommandButton BTN_ApplyChanges{*this, "BTN_ApplyChanges", "Appl&y Selections"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The template window: opens the common data window or the chosen type's window on the
  // template, then lists the template's parameters.
  void BTN_OpenSpecWindow_Click();
  void BTN_ApplyChanges_Click();
  bool ChangesApplied() const { return changesApplied_; }

 private:
  void OnLoad();
  void SetupForDataApplication();
  void RefillJctList();
  void UpdateCount();
  std::int16_t ChosenType() const;
  void ResetTemplate();
  void OnOk();
  bool OnCancel();
  void ShowParameterArea(bool shown);
  void OnShowParams(int index);
  // The tick column may always change; an action cell offers the actions its field allows.
  void OnParameterBeforeEdit(int r, int c, bool& cancel);
  // The tick column with room to spare and the action, label and value columns fitted.
  void SizeParameterColumns();

  bool changesApplied_ = false;
  std::int16_t mode_ = 0;
  // The action cell whose edit is under way (0 and 0 when none); opening marks the editor being
  // opened from the click.
  int editRow_ = 0, editCol_ = 0;
  bool editOpening_ = false;
};
