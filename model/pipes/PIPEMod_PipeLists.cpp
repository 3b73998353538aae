// Fillers of the geometry and viscosity model combos and of lists of the model's pipes.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"
#include "platform/ui/Controls.h"

namespace PIPEMod {

void FillPipeGeometryCombo(ui::ComboBox& combo) {
  combo.clear();
  for (std::int16_t code = 0; code <= 4; ++code) {
    const int at = combo.addItem(GetPipeGeometryName(code));
    combo.setItemData(at, code);
  }
  // Row 0 is the cylindrical pipe.
  combo.setListIndex(0);
}

void FillViscosityModelCombo(ui::ComboBox& combo, bool newtonianOnly) {
  combo.clear();
  CViscosityModel names;
  const auto add = [&](std::int16_t code) {
    const int at = combo.addItem(names.GetViscText(code));
    combo.setItemData(at, code);
  };
  // Code 0 is offered in every mode, so there is always a row to select at the end.
  add(0);
  const std::int16_t mode = WORKMOD::GetSlurryModelMode();
  // In mode 2 the list is codes 0 and 5 only, and newtonianOnly has no effect.
  if (mode == 2) {
    add(5);
  } else if (!newtonianOnly) {
    // Code 6 is added only in mode 3, and like codes 1 to 4 only when the list is not limited to
    // Newtonian models.
    for (std::int16_t code = 1; code <= 4; ++code) add(code);
    if (WORKMOD::IsSlurryModelActive()) add(5);
    if (mode == 3) add(6);
  }
  combo.setListIndex(0);
}

// Works for list boxes and combos alike, but only list boxes get marks for the selected pipes.
// Choose itemDataIsNumber to match what the reader of the item data expects, since pipe numbers
// and list indexes differ.
void FillPipeList(ui::ListControl& list, bool markSelected, bool itemDataIsNumber) {
  const bool isListBox = dynamic_cast<ui::ListBox*>(&list) != nullptr;
  list.clear();
  std::vector<std::pair<std::int16_t, std::int16_t>> pipes;  // number, index
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && i < static_cast<std::int16_t>(GLOBAL::PipeList.size()); ++i)
    if (GLOBAL::PipeList[i]) pipes.emplace_back(GLOBAL::PipeList[i]->Number(), i);
  // Pairs sort by number first; pipes that share a number keep the order of their indexes.
  std::sort(pipes.begin(), pipes.end());
  for (const auto& [number, index] : pipes) {
    const CPipe& pipe = *GLOBAL::PipeList[index];
    const int at = list.addItem(isListBox ? std::to_string(number) + "\t" + pipe.Name()
                                          : pipe.NumberAndName(false, 3, false));
    list.setItemData(at, itemDataIsNumber ? number : index);
    // The selection holds indexes, so the index is tested even when the item data is the number.
    if (markSelected && isListBox && IsPipeSelected(index))
      static_cast<ui::ListBox&>(list).setSelected(at, true);
  }
  auto* listBox = dynamic_cast<ui::ListBox*>(&list);
  // Check box lists start without a current row; others start at the first row, or at none when
  // there are no pipes.
  if (listBox && listBox->style == ui::ListStyle::CheckBoxes) {
    list.setListIndex(-1);
  } else {
    list.setListIndex(pipes.empty() ? -1 : 0);
  }
}

// Reads the number after the last tab: "Main\t12" gives 12. A row out of range, a row without a
// tab and a last column that does not start with a number all give 0.
std::int16_t GetListItemTrailingNumber(const ui::ListControl& list, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= list.listCount()) return 0;
  const std::string text = PipeText::Trim(list.list(itemIndex));
  const auto tab = text.rfind('\t');
  if (text.empty() || tab == std::string::npos) return 0;
  return static_cast<std::int16_t>(std::atoi(text.c_str() + tab + 1));
}

}  // namespace PIPEMod
