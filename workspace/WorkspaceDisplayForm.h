#pragma once
// WorkspaceDisplayForm ("Display Pipes and Junctions"): how each pipe and junction is shown on the
// Workspace. Every row of the two lists carries its mark in one of four columns (pipes: as a
// line, not shown; junctions: as an icon, a solid box, an outline, not shown); the shift buttons
// move the marks of the selected rows, and OK gives the objects their marks and redraws.
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class WorkspaceDisplayForm : public ui::Form {
 public:
  explicit WorkspaceDisplayForm(ui::Backend& backend);

  // The View menu's Display command.
  static void ShowDisplayOptions(ui::Backend& backend, ui::Form* owner);

  ui::Frame FRM_Pipes{*this, "FRM_Pipes", "Pipe &Display Options"};
  ui::Label LBL_PipeColumns{FRM_Pipes, "LBL_PipeColumns", "As a Line / Don't Show Pipe"};
  ui::ListBox LST_ShowPipes{FRM_Pipes, "LST_ShowPipes"};
  ui::CommandButton BTN_PShiftLeft{FRM_Pipes, "BTN_PShiftLeft", "<< &Shift"};
  ui::CommandButton BTN_PShiftRight{FRM_Pipes, "BTN_PShiftRight", "Shi&ft >>"};
  ui::ControlArray<ui::CommandButton> BTN_SelectPipes{
      FRM_Pipes, "BTN_SelectPipes", {"&All", "&None", "Invert", "Workspace", "Spe&cial..."}};
  ui::Label LBL_Shown1{FRM_Pipes, "LBL_Shown1", "Shown as line:"};
  ui::Label LBL_ShownNum1{FRM_Pipes, "LBL_ShownNum1"};
  ui::Label LBL_Total1{FRM_Pipes, "LBL_Total1", "Total:"};
  ui::Label LBL_TotalNum1{FRM_Pipes, "LBL_TotalNum1"};
  ui::Frame FRM_Jcts{*this, "FRM_Jcts", "Junction Displa&y Options"};
  ui::Label LBL_JctColumns{FRM_Jcts, "LBL_JctColumns", "As an Icon / As a Solid Box / As an Outline / Don't Show Junction"};
  ui::ListBox LST_ShowJcts{FRM_Jcts, "LST_ShowJcts"};
  ui::CommandButton BTN_JShiftLeft{FRM_Jcts, "BTN_JShiftLeft", "&<< Shift"};
  ui::CommandButton BTN_JShiftRight{FRM_Jcts, "BTN_JShiftRight", "Shift >&>"};
  ui::ControlArray<ui::CommandButton> BTN_SelectJcts{
      FRM_Jcts, "BTN_SelectJcts", {"&All", "&None", "Invert", "Workspace", "Spe&cial..."}};
  ui::Label LBL_Shown0{FRM_Jcts, "LBL_Shown0", "Shown as icons:"};
  ui::Label LBL_ShownNum0{FRM_Jcts, "LBL_ShownNum0"};
  ui::Label LBL_Total0{FRM_Jcts, "LBL_Total0", "Total:"};
  ui::Label LBL_TotalNum0{FRM_Jcts, "LBL_TotalNum0"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The mark column (0 to 3) of a row text; -1 without a mark.
  static int MarkOf(const std::string& row);
  // A row text with its mark in a column, then the rest (number, tab, name).
  static std::string MarkedRow(int column, const std::string& rest);

 private:
  void Arrange();
  void MarkPipeRows();
  void MarkJctRows();
  // Moves the marks of the selected rows one column (right false: left); pipes use two columns.
  void Shift(ui::ListBox& list, bool right, int columns, int& shown, ui::Label& counter);
  void SelectRows(ui::ListBox& list, int how, bool pipes);
  void OnOk();

  int shownJcts_ = 0, shownPipes_ = 0;
};
