#pragma once
// CheckListForm ("Checklist"): the settings that must be made before a run, each with its mark
// (done or open) and a button that opens the window in which it is made. Items by index: 0
// solution control, 1 output control, 2 system properties, 3 pipes and junctions defined, 4
// optimization control (5 transient control and 6 cost settings are never shown).
#include "platform/ui/Form.h"

class CMainWindow;

class CheckListForm : public ui::Form {
 public:
  CheckListForm(ui::Backend& backend, CMainWindow& main);

  // The marks: a ticked box when the item is done, an empty one while it is open.
  ui::ControlArray<ui::Image> IMG_Check{*this, "IMG_Check", 7};
  ui::ControlArray<ui::Label> LBL_Check{*this, "LBL_Check",
                                        {"&Specify Solution Control", "Specify &Output Control",
                                         "S&pecify System Properties", "&Define All Pipes and Junctions",
                                         "Specify Optimi&zation Control", "Specify &Transient Control",
                                         "Specify Cost Settin&gs"}};
  ui::ControlArray<ui::CommandButton> BTN_Open{*this, "BTN_Open", {"...", "...", "...", "...", "...", "...", "..."}};
  ui::Label LBL_NotDefined{*this, "LBL_NotDefined",
                           "This model cannot be run until the open checklist items shown above are completed. "
                           "See Help for more information."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The taller form of the Run command: the note under the items is shown while the model is
  // not ready.
  void ModelNotReadyHeight();
  // Each mark shows whether its item is done (the main window's check list).
  void ShowChecks();
  // Opens the window of an item (0 to 4) through the main window's command, then shows the
  // marks again.
  void OpenItem(int index);

 private:
  CMainWindow& main_;
  bool notReadyNote_ = false;
};
