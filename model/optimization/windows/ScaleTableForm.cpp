/*
 * Builds a small dialog that turns option button choices into the numeric codes of a scale table.
 * The buttons sit in control arrays whose index is the code itself, so TableType and TableFormat
 * return the selected index. OK and Cancel only set Cancelled and hide the form, so the caller can
 * still read the controls afterwards.
 */
#include "model/optimization/windows/ScaleTableForm.h"

#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kScaleTableHelp = 2509;
}

ScaleTableForm::ScaleTableForm(ui::Backend& backend) : ui::Form(backend, "ScaleTableForm", "New Scale Table") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  helpContextId = kScaleTableHelp;
  // Index 0 of both arrays is an uncaptioned filler that keeps index and code equal, so it is
  // hidden and left out of the layouts.
  OPT_TableType[0].setVisible(false);
  OPT_TableFormat[0].setVisible(false);
  OPT_TableType[1].setValue(true);
  OPT_TableFormat[1].setValue(true);
  FRM_TableType.setLayout(Column({OPT_TableType[1], OPT_TableType[2], OPT_TableType[3], OPT_TableType[4]}));
  FRM_TableFormat.setLayout(Column({OPT_TableFormat[1], OPT_TableFormat[2], Stretch()}));
  setLayout(Column({LBL_Header, ui::Layout(TXT_Name).minWidth(3600),
                    Row({ui::Layout(FRM_TableType).grow(), ui::Layout(FRM_TableFormat).grow()}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  Load = [this] { CommonControls::CenterFormInMainWindow(*this); };
  Activate = [this] {
    if (TXT_Name.effectivelyVisible() && TXT_Name.effectivelyEnabled()) TXT_Name.setFocus();
  };
  OPT_TableType.Click = [this](int index) {
    const bool time = index == 2;
    // Cost gives way to multiplier before its button is disabled; otherwise it would stay selected
    // and TableFormat would return 2 for a time table.
    if (time && OPT_TableFormat[2].value()) OPT_TableFormat[1].setValue(true);
    OPT_TableFormat[2].setEnabled(!time);
  };
  BTN_OK.Click = [this] {
    Cancelled = false;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kScaleTableHelp); };
  InstallCostWindowKeys(*this, BTN_Help);
}

std::int32_t ScaleTableForm::TableType() {
  for (int i = 1; i <= 4; ++i)
    if (OPT_TableType[i].value()) return i;
  return 1;
}

std::int32_t ScaleTableForm::TableFormat() { return OPT_TableFormat[2].value() ? 2 : 1; }
