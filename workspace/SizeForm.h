#pragma once
// SizeForm: the "Workspace Size" window. Its chart shows every page the Workspace can have; the
// user clicks the cell of the last page wanted across and down, and OK gives the Workspace those
// page counts.
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class WorkspaceForm;

class SizeForm : public ui::Form {
 public:
  SizeForm(ui::Backend& backend, WorkspaceForm& workspace);

  ui::PictureBox PIC_Size{*this, "PIC_Size"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The page counts chosen so far (they start at the Workspace's).
  float ChosenHPages = 1.0f, ChosenVPages = 1.0f;
  // A release over the chart at (x, y), twips of the chart: the cell there becomes the last one.
  void ChooseAt(ui::Twips x, ui::Twips y);
  // Draws the chart: the chosen pages filled, the page grid over them.
  void DrawChart();

  // The View menu's Workspace Size command: the window, modal; true when a page count changed
  // (the Workspace then has the new counts, laid out and redrawn).
  static bool ShowWorkspaceSize(ui::Backend& backend, ui::Form* owner);

 private:
  WorkspaceForm& workspace_;
  double cellWidth() const;
  double cellHeight() const;
};
