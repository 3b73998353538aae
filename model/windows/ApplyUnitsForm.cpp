/*
 * Offers the active unit families as a checked list and reports which ones the user left checked.
 * LoadPreferredUnits stores each family index as item data, and SelectedFamilies reads it back, so
 * sorting the names does not lose the link. The buttons only hide the form, which keeps the list
 * readable afterwards.
 */
#include "model/windows/ApplyUnitsForm.h"

#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonSort.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "platform/ui/Layout.h"

ApplyUnitsForm::ApplyUnitsForm(ui::Backend& backend)
    : Form(backend, "ApplyUnitsForm", "Use Preferred Units") {
  keyPreview = true;
  {
    using namespace ui::lay;
    setLayout(Column({LBL_Header,
                      Row({ui::Layout(LST_Units).minWidth(4200).grow(),
                           Column({BTN_Select[0], BTN_Select[1], BTN_Select[2], Stretch()})})
                          .grow(),
                      Buttons({BTN_OK, BTN_Cancel})}));
  }
  LST_Units.style = ui::ListStyle::CheckBoxes;
  LST_Units.multiSelect = ui::MultiSelect::Simple;
  BTN_Select.Click = [this](int index) {
    static const int kModes[] = {-1, 0, 1};  // all, none, invert
    if (index >= 0 && index <= 2) CommonControls::SetListSelection(kModes[index], LST_Units, true);
  };
  BTN_OK.Click = [this] { hide(); };
  BTN_Cancel.Click = [this] {
    Cancelled = -1;
    hide();
  };
  // Closing the window by its own controls counts as Cancel; an unload from code must not set
  // Cancelled.
  QueryUnload = [this](int unloadMode, bool&) {
    if (unloadMode != ui::FromCode) BTN_Cancel.Click();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
}

void ApplyUnitsForm::LoadPreferredUnits() {
  // The sort works on slots 1 to kNumFamilies, so slot 0 stays unused. Family 3 starts in slot 4,
  // and its index moves along with its name.
  std::vector<std::string> names(Units::kNumFamilies + 1);
  std::vector<std::int32_t> families(Units::kNumFamilies + 1);
  for (int f = 0; f < Units::kNumFamilies; ++f) {
    names[static_cast<std::size_t>(f + 1)] = Units::GetUnitFamilyName(f);
    families[static_cast<std::size_t>(f + 1)] = f;
  }
  CommonSort::SortStringsWithCompanion(names, families, Units::kNumFamilies);

  LST_Units.clear();
  for (int i = 1; i <= Units::kNumFamilies; ++i) {
    const int f = families[static_cast<std::size_t>(i)];
    // Inactive families are dropped after sorting, so list positions differ from slot numbers.
    if (Units::GetFamilyStatus(f) != 1) continue;
    const std::string text =
        names[static_cast<std::size_t>(i)] +
        CommonStrings::Parenthesize(COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(f)], true);
    const int item = LST_Units.addItem(text);
    LST_Units.setItemData(item, f);
    LST_Units.setSelected(item, true);
  }
  // No row is current at first, although all are checked.
  LST_Units.setListIndex(-1);
  if (LST_Units.listCount() > 0) LST_Units.topIndex = 0;
}

std::vector<int> ApplyUnitsForm::SelectedFamilies() const {
  std::vector<int> result;
  for (int i = 0; i < LST_Units.listCount(); ++i) {
    if (LST_Units.selected(i)) result.push_back(LST_Units.itemData(i));
  }
  return result;
}
