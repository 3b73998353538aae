#pragma once
// IconForm ("Change Icon"): the icon variants of one junction type, ten to a row, with a preview
// of the one chosen. The caller sets JunctionType and IconChoice, calls LoadIcons, shows the window
// modally and, unless Cancelled, reads IconChoice. The type's user default (its tool icon) and the
// program's default can be recalled, and the chosen variant made the type's user default.
#include <cstdint>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CJctCommon;

class IconForm : public ui::Form {
 public:
  explicit IconForm(ui::Backend& backend);

  // The junction type whose icons are offered; setting it shows the type's name.
  std::int16_t JunctionType() const { return jctType_; }
  void SetJunctionType(std::int16_t jctType);
  // The chosen icon's number (type, variant and rotation 0 digits, Junction::GetJctIconKey).
  std::int32_t IconChoice = 0;
  bool Cancelled = false;
  // Fills the grid with the type's variants and selects the one in IconChoice (the first when it
  // names none); call after setting JunctionType and IconChoice.
  void LoadIcons();
  // The number of variants in the grid.
  int IconCount() const { return count_; }

  ui::Label LBL_JctType{*this, "LBL_JctType", "Junction Type:"};
  ui::Label LBL_JunctionType{*this, "LBL_JunctionType"};
  ui::Image IMG_Icon{*this, "IMG_Icon"};
  ui::FlexGrid GRD_Icon{*this, "GRD_Icon"};
  ui::CommandButton BTN_AppDefaults{*this, "BTN_AppDefaults"};
  ui::CommandButton BTN_UserDefault{*this, "BTN_UserDefault", "&User Default"};
  ui::CommandButton BTN_SaveAsDefaults{*this, "BTN_SaveAsDefaults", "&Set As Default"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

 private:
  // A click on the grid's current cell: the variant there becomes the choice (a cell past the
  // last variant only beeps).
  void OnCellClick();
  // Selects the cell of a variant and treats it as clicked.
  void SelectVariant(int variant);
  void OnCancel();

  std::int16_t jctType_ = 0;
  // The icon numbers of the variants, variant v at position v.
  std::vector<std::int32_t> keys_;
  int count_ = 0;
};

namespace Junction {

// The icon button of a junction window: the icon chooser opens over the window with the
// junction's current picture and variant; unless cancelled, the window's icon image takes the
// chosen picture and, as its tag, the chosen icon number, and the junction takes the chosen
// variant (its rotation stays). True when a choice was made.
bool ChooseJctIcon(ui::Form& window, ui::Image& windowIcon, CJctCommon& jct);

}  // namespace Junction
