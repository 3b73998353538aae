#pragma once
// VolumeBalanceForm ("Volume Balance Specifications"): the property window of a volume balance
// junction, which balances volume rather than mass between its two pipes. It has only the common
// pages: the optional data (initial guess, display, icon), the notes and the status list.
#include <cstdint>

#include "windows/junctions/JctWindow.h"

class VolumeBalanceForm : public JctWindow {
 public:
  explicit VolumeBalanceForm(ui::Backend& backend);
  // A volume balance has no database components: the window is only shown over the parent.
  void ShowCustomJctEdit(ui::Form* parent, std::int16_t index) override;

  ui::Label LBL_Note{*this, "LBL_Note",
                     "CAUTION: This junction is designed to balance volume at the junction, not mass. It is therefore "
                     "appropriate only for moving boundary systems such as multiple fluid batches in a line."};

 protected:
  void ShowDataOnForm() override;
  void XferDataFromForm() override { TransferCommonJctWindowData(); }
  bool CheckFormData() override;
  void ApplyHighlight(bool on) override;
};
