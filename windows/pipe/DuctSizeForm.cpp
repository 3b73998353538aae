/*
 * Builds the duct size dialog and decides whether its entries may be handed back. Load centres the
 * window and fills the unit list, then the user edits the six numbers. OK runs CheckEntries and
 * hides the form only if it returns true, while Cancel and the window's own close button set
 * Cancelled first. The form is hidden rather than unloaded in these paths, so its controls and
 * Cancelled can still be read after the dialog closes.
 */
#include "windows/pipe/DuctSizeForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/units/Units.h"
#include "platform/ui/Layout.h"

DuctSizeForm::DuctSizeForm(ui::Backend& backend) : Form(backend, "DuctSizeForm", "Duct Sizes") {
  using namespace ui::lay;
  const auto box = [](ui::Control& c) { return ui::Layout(c).minWidth(1300); };
  FRM_Width.setLayout(Grid({{LBL_MaxWidth, box(TXT_MaxWidth)}, {LBL_MinWidth, box(TXT_MinWidth)}, {LBL_IncrWidth, box(TXT_IncrWidth)}}));
  FRM_Height.setLayout(
      Grid({{LBL_MaxHeight, box(TXT_MaxHeight)}, {LBL_MinHeight, box(TXT_MinHeight)}, {LBL_IncrHeight, box(TXT_IncrHeight)}}));
  setLayout(Column({Row({LBL_Schedule, ui::Layout(CMB_Schedule).minWidth(2400).grow()}), Row({FRM_Width, FRM_Height}),
                    Row({LBL_Units, ui::Layout(CMB_Units).minWidth(1500), Stretch()}), Buttons({BTN_Close, BTN_Cancel, BTN_Help})}));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Units::FillUnitsList(CMB_Units, Units::kDiameter);
  };
  Activate = [this] {
    if (TXT_MaxWidth.effectivelyVisible() && TXT_MaxWidth.effectivelyEnabled()) TXT_MaxWidth.setFocus();
  };
  // A failed check leaves the dialog open with the entries as typed. Cancelled is not touched
  // here, so it keeps the value it had before.
  BTN_Close.Click = [this] {
    if (CheckEntries()) hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(2525); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing by the user is turned into Cancel: the unload is stopped and the form only hidden.
    // An unload from code, or of a form already hidden, passes through.
    if (mode != ui::FromCode && visible()) {
      Cancelled = true;
      hide();
      cancel = true;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

DuctSizeForm::~DuctSizeForm() = default;

bool DuctSizeForm::CheckEntries() {
  using CommonControls::kLimitAllowed;
  using CommonControls::kLimitExcluded;
  using CommonControls::kNoMaximum;
  const auto value = [](const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(box.text()); };
  bool error = false;
  CommonControls::ValidateNumericEntry(TXT_MaxWidth, "Maximum Width", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  CommonControls::ValidateNumericEntry(TXT_MinWidth, "Minimum Width", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  // The increment may be zero and may equal the maximum, so a maximum width of 30 allows 0 to 30.
  // The maxima and minima themselves must be above zero.
  CommonControls::ValidateNumericEntry(TXT_IncrWidth, "Width Increment", 0, kLimitAllowed, value(TXT_MaxWidth), kLimitAllowed,
                                       error, false);
  CommonControls::ValidateNumericEntry(TXT_MaxHeight, "Maximum Height", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  CommonControls::ValidateNumericEntry(TXT_MinHeight, "Minimum Height", 0, kLimitExcluded, 0, kNoMaximum, error, false);
  CommonControls::ValidateNumericEntry(TXT_IncrHeight, "Height Increment", 0, kLimitAllowed, value(TXT_MaxHeight),
                                       kLimitAllowed, error, false);
  // The comparisons below need six usable numbers, so they run only after the single-box checks.
  if (error) return false;
  // Returns false in every case, so a failed comparison can report, move the focus and leave
  // CheckEntries in one statement.
  const auto refuse = [](const std::string& message, ui::TextBox& box) {
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    if (box.effectivelyVisible() && box.effectivelyEnabled()) box.setFocus();
    return false;
  };
  const std::string minW = CommonStrings::TrimBlanks(TXT_MinWidth.text()), maxW = CommonStrings::TrimBlanks(TXT_MaxWidth.text());
  const std::string minH = CommonStrings::TrimBlanks(TXT_MinHeight.text()), maxH = CommonStrings::TrimBlanks(TXT_MaxHeight.text());
  if (value(TXT_MinWidth) > value(TXT_MaxWidth))
    return refuse("Maximum width must be greater than or equal to the minimum width.", TXT_MaxWidth);
  if (value(TXT_MinHeight) > value(TXT_MaxHeight))
    return refuse("Maximum height must be greater than or equal to the minimum height.", TXT_MaxHeight);
  if (minW != maxW && CommonStrings::TrimBlanks(TXT_IncrWidth.text()) == "0")
    return refuse("Width increment must be greater than zero if maximum and minimum duct width are different.", TXT_IncrWidth);
  if (minH != maxH && CommonStrings::TrimBlanks(TXT_IncrHeight.text()) == "0")
    return refuse("Height increment must be greater than zero if maximum and minimum duct height are different.", TXT_IncrHeight);
  // With one fixed height, the smallest width must reach it. Height 12 with minimum width 10 is
  // refused because 12 > 10.0001, while 12 with 12 passes because 12 is below 12.00012. The factor
  // keeps float rounding from refusing equal sizes.
  if (minH == maxH && value(TXT_MinHeight) > 1.00001f * value(TXT_MinWidth))
    return refuse("If the maximum and minimum height are the same, the minimum width must be greater than or equal to the "
                  "minimum height.\n\nSuggest using " + minH + " for the minimum width.",
                  TXT_MinWidth);
  // The same rule with the roles exchanged: a fixed width of 12 with a minimum height of 10 is
  // refused, and 12 is suggested.
  if (minW == maxW && value(TXT_MinWidth) > 1.00001f * value(TXT_MinHeight))
    return refuse("If maximum and minimum width are the same, the minimum height must be greater than or equal to the "
                  "minimum width.\n\nSuggest using " + minW + " for the minimum height.",
                  TXT_MinHeight);
  return true;
}
