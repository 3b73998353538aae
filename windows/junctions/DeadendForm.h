#pragma once
// DeadendForm ("Dead End Specifications"): the property window of a dead end, the closed end of
// one pipe. It has only the frame's pages: the optional data (initial guesses, display, icon),
// the cost choice, the notes and the status list.
#include "windows/junctions/JctFormFields.h"
#include "windows/junctions/JctWindow.h"

class DeadendForm : public JctWindow {
 public:
  explicit DeadendForm(ui::Backend& backend);

  JctForm::CostPage Cost{TAB_Specs, 1};

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override;
  bool CheckFormData() override;
  void ApplyHighlight(bool on) override;
};
