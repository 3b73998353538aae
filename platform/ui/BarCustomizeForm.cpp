/*
 * Lets the user tick which tools each normal bar shows, working on a copy until OK writes it back.
 * Fill copies the bars into edited_, ShowBand puts one copy into the list, and KeepBand reads the
 * ticks back. The list holds one bar at a time, so its ticks must be kept before another bar is
 * shown. CustomizeBar runs the dialog and takes its result from Cancelled.
 */
#include "platform/ui/BarCustomizeForm.h"

#include <memory>

#include "platform/ui/Layout.h"

namespace ui {

namespace {

// A tool's caption as a list shows it: without its access-key marks.
std::string PlainCaption(const Tool& tool) {
  std::string text;
  const std::string& caption = tool.caption.empty() ? tool.description : tool.caption;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A single mark is dropped and a doubled one gives one character: "&Save && Close" becomes
    // "Save & Close".
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    if (caption[i] == '&') ++i;
    text += caption[i];
  }
  return text.empty() ? std::to_string(tool.id) : text;
}

}  // namespace

BarCustomizeForm::BarCustomizeForm(Backend& backend, ToolBar& bar)
    : Form(backend, "BarCustomizeForm", "Customize Toolbars"), bar_(bar) {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  LST_Tools.style = ListStyle::CheckBoxes;
  setLayout(Column({Row({LBL_Bands, Layout(CMB_Bands).minWidth(3000)}), LBL_Tools,
                    Layout(LST_Tools).minWidth(4200).grow(), Buttons({BTN_Reset, BTN_OK, BTN_Cancel})}));
  Load = [this] { Fill(); };
  CMB_Bands.Click = [this] {
    KeepBand(shownBand_);
    ShowBand(CMB_Bands.listIndex());
  };
  BTN_Reset.Click = [this] {
    if (shownBand_ < 0 || static_cast<std::size_t>(shownBand_) >= edited_.size()) return;
    // The program reloads the bar from its own layout; the edits of the other bars stay.
    const std::string name = edited_[static_cast<std::size_t>(shownBand_)].name;
    bar_.Reset(name);
    if (const Band* band = bar_.band(name)) {
      // The copy still holds the entries from before the reset; unless it is rebuilt here, OK
      // would write them back over the reset bar.
      EditedBand& e = edited_[static_cast<std::size_t>(shownBand_)];
      e.tools.clear();
      for (int id : band->tools) e.tools.emplace_back(id, true);
    }
    ShowBand(shownBand_);
  };
  BTN_OK.Click = [this] {
    KeepBand(shownBand_);
    bool changed = false;
    for (const EditedBand& e : edited_) {
      Band* band = bar_.band(e.name);
      if (band == nullptr) continue;
      std::vector<int> kept;
      for (const auto& [id, stays] : e.tools)
        if (stays) kept.push_back(id);
      // An equal list leaves the bar alone, so OK without edits causes no new layout and counts as
      // no change.
      if (kept == band->tools) continue;
      band->tools = kept;
      changed = true;
    }
    if (changed) bar_.recalcLayout();
    Cancelled = !changed;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  QueryUnload = [this](int, bool&) { Cancelled = true; };
}

void BarCustomizeForm::Fill() {
  edited_.clear();
  CMB_Bands.clear();
  for (const Band& band : bar_.bands()) {
    if (band.type != BandType::Normal) continue;
    EditedBand e{band.name, {}};
    for (int id : band.tools) e.tools.emplace_back(id, true);
    edited_.push_back(std::move(e));
    CMB_Bands.addItem(band.caption.empty() ? band.name : band.caption);
  }
  // With no band shown yet, a KeepBand call made while the first one is being chosen does nothing.
  shownBand_ = -1;
  if (!edited_.empty()) CMB_Bands.setListIndex(0);
  BTN_Reset.setEnabled(!edited_.empty());
}

void BarCustomizeForm::ShowBand(int index) {
  LST_Tools.clear();
  items_.clear();
  // shownBand_ keeps its old value here, but items_ is already empty, so a later KeepBand changes
  // no entry.
  if (index < 0 || static_cast<std::size_t>(index) >= edited_.size()) return;
  shownBand_ = index;
  const EditedBand& e = edited_[static_cast<std::size_t>(index)];
  for (std::size_t k = 0; k < e.tools.size(); ++k) {
    const Tool* tool = e.tools[k].first == 0 ? nullptr : bar_.tool(e.tools[k].first);
    // Separators and ids without a tool get no list item, so their mark stays true and OK leaves
    // them on the bar.
    if (tool == nullptr || tool->style == ToolStyle::Separator) continue;
    const int at = LST_Tools.addItem(PlainCaption(*tool));
    LST_Tools.setSelected(at, e.tools[k].second);
    // For entries 5, 0, 7 items_ becomes 0, 2, so the tick of the second list item goes back to
    // entry 2 and not to the separator.
    items_.push_back(k);
  }
  LST_Tools.setListIndex(-1);
}

void BarCustomizeForm::KeepBand(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= edited_.size()) return;
  EditedBand& e = edited_[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] < e.tools.size()) e.tools[items_[i]].second = LST_Tools.selected(static_cast<int>(i));
}

bool CustomizeBar(Backend& backend, ToolBar& bar, Form* owner) {
  auto form = std::make_unique<BarCustomizeForm>(backend, bar);
  form->load();
  form->show(Modal, owner);
  // Must be read before unload(), because the QueryUnload handler sets Cancelled to true.
  const bool changed = !form->Cancelled;
  form->unload();
  return changed;
}

}  // namespace ui
