#pragma once
// GlobalPipeForm ("Global Pipe Edit"): changes chosen data of many pipes at once. The user picks
// the pipes, describes the wanted data once in the pipe window opened on a template pipe (pipe
// slot 0), checks in the parameter grid which of the template's parameters to apply, and applies
// them to every chosen pipe. Pipes that cannot take a parameter are listed afterwards. Cancel puts
// back every pipe as it was before the first apply; OK keeps the changes.
#include <memory>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CMainWindow;

class GlobalPipeForm : public ui::Form {
 public:
  explicit GlobalPipeForm(ui::Backend& backend);
  ~GlobalPipeForm() override;

  // The Edit menu's command: refuses without pipes, else shows the window modally.
  static void ShowGlobalPipeEdit(ui::Backend& backend, ui::Form* owner);

  ui::Label LBL_Pipes{*this, "LBL_Pipes", "P&ipe List:"};
  ui::ListBox LST_Pipes{*this, "LST_Pipes"};
  ui::ControlArray<ui::OptionButton> OPT_DisplayPipes{*this, "OPT_DisplayPipes", {"Show All Pipes", "Only Show Selected"}};
  ui::ControlArray<ui::CommandButton> BTN_Select{*this, "BTN_Select", {"All", "&None", "Invert", "Wor&kspace", "Spe&cial..."}};
  ui::Label LBL_PipeCount{*this, "LBL_PipeCount", "Selected:"};
  ui::CommandButton BTN_OpenSpecWindow{*this, "BTN_OpenSpecWindow", "Select &Pipe Data..."};
  ui::Label LBL_GridHidden{*this, "LBL_GridHidden", "Click 'Select Pipe Data...' to Specify Parameters"};
  ui::Label LBL_Parameters{*this, "LBL_Parameters", "Para&meters to Change (Select in List):"};
  ui::FlexGrid GRD_SpecificPipeChanges{*this, "GRD_SpecificPipeChanges"};
  ui::ControlArray<ui::OptionButton> OPT_ShowGEParams{
      *this, "OPT_ShowGEParams", {"All Parameters", "Selected Parameters", "Collapse All"}};
  ui::ControlArray<ui::CommandButton> BTN_SelectData{*this, "BTN_SelectData", {"A&ll", "Non&e", "Invert"}};
  ui::CommandButton BTN_ApplyChanges{*this, "BTN_ApplyChanges", "&Apply Selections"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens the pipe window on a fresh template and fills the grid from it.
  void ChoosePipeData();
  void ApplyChanges();
  // Shows the parameter grid filled from the template in pipe slot 0.
  void FillGridFromTemplate();

 private:
  void OnLoad();
  void OnOk();
  void OnCancel();
  void UpdateCount();
  void ShowGrid(bool shown);
  bool applied_ = false;
};
