/*
 * Shows the linked objects in four lists and passes the selected ones to the Kbase functions that
 * disconnect or delete them. The lists are a view of the model: they are filled from LinkedObjects
 * on loading and filled again after a change, so an object whose link has ended drops out by
 * itself. List items carry list indices as item data, and ChosenObjects turns the selections back
 * into those indices for both buttons.
 */
#include "links/KbaseDeleteForm.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "links/Kbase.h"
#include "links/KbaseDelete.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kHelpTopic = 3004;

// "7 (Name)", or the number alone without a name.
template <class T>
std::string ItemText(const T& object) {
  const std::string name = object.Name();
  return std::to_string(object.Number()) + (name.empty() ? std::string() : " (" + name + ")");
}

}  // namespace

KbaseDeleteForm::KbaseDeleteForm(ui::Backend& backend)
    : Form(backend, "KbaseDeleteForm", "Aspen Kbase Delete Components") {
  using namespace ui::lay;
  helpContextId = kHelpTopic;
  BTN_Disconnect.toolTip = "Disconnects items in Rurevuv model from Kbase - does not delete them in Kbase";
  BTN_Delete.toolTip = "Deletes components from Kbase scenario and disconnects them in Rurevuv model";
  for (int tab = 0; tab < 4; ++tab) {
    List(tab).multiSelect = ui::MultiSelect::Extended;
    List(tab).move(0, 0, 4200, 3600);
    TAB_Components.page(tab).setLayout(Column({ui::Layout(List(tab)).grow()}));
  }
  setLayout(Column({Row({ui::Layout(TAB_Components).grow(),
                         Column({BTN_SelectApply[0], BTN_SelectApply[1], Stretch(), BTN_Disconnect, BTN_Delete})})
                        .grow(),
                    Buttons({BTN_Close, BTN_Help})}));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FillKbaseLists();
  };
  BTN_SelectApply.Click = [this](int index) {
    ui::ListBox& list = List(TAB_Components.tab());
    // Index 0 is All and selects; index 1 is None and clears. The tabs not in front keep their
    // selection.
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, index == 0);
  };
  BTN_Disconnect.Click = [this] {
    ui::HourglassGuard wait(this->backend().services());
    Kbase::LinkedSelection chosen;
    ChosenObjects(chosen.Pipes, chosen.Jcts);
    Kbase::DisconnectKbaseObjects(chosen);
    if (!chosen.Pipes.empty() || !chosen.Jcts.empty()) FillKbaseLists();
  };
  BTN_Delete.Click = [this] {
    Kbase::LinkedSelection chosen;
    ChosenObjects(chosen.Pipes, chosen.Jcts);
    bool done = false;
    {
      // The inner block ends the hourglass before the lists are filled again.
      ui::HourglassGuard wait(this->backend().services());
      done = Kbase::DeleteKbaseObjects(chosen);
      Kbase::CloseKbaseProject();
    }
    // When the project could not be opened nothing has changed, so the lists and their selections
    // stay for another try.
    if (done && (!chosen.Pipes.empty() || !chosen.Jcts.empty())) FillKbaseLists();
  };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  Unload = [](bool&) {
    Kbase::CloseKbaseProject();
    COMMON::BringMainWindowToFront();
  };
}

void KbaseDeleteForm::ShowKbaseDelete(ui::Backend& backend, ui::Form* owner) {
  KbaseDeleteForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

// Tab numbers and lists are tied together here; a number other than 1, 2 or 3 gives the pipe list.
ui::ListBox& KbaseDeleteForm::List(int tab) {
  switch (tab) {
    case 1: return LST_Pumps;
    case 2: return LST_HeatExchangers;
    case 3: return LST_Tanks;
    default: return LST_Pipes;
  }
}

void KbaseDeleteForm::FillKbaseLists() {
  for (int tab = 0; tab < 4; ++tab) List(tab).clear();
  const Kbase::LinkedSelection linked = Kbase::LinkedObjects();
  for (const std::int16_t p : linked.Pipes) {
    // LinkedObjects leaves out empty slots, so the pointer can be used without a check.
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    LST_Pipes.setItemData(LST_Pipes.addItem(ItemText(*pipe)), p);
  }
  for (const std::int16_t j : linked.Jcts) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    // Junctions that are neither pumps (17) nor heat exchangers (15) are of the four tank types,
    // as LinkedObjects returns no others.
    ui::ListBox& list = jct->JctType == 17 ? LST_Pumps : jct->JctType == 15 ? LST_HeatExchangers : LST_Tanks;
    list.setItemData(list.addItem(ItemText(*jct)), j);
  }
  // Tabs without linked objects are hidden; the first tab still shown is chosen.
  int first = -1;
  for (int tab = 0; tab < 4; ++tab) {
    const bool any = List(tab).listCount() > 0;
    TAB_Components.setTabVisible(tab, any);
    if (any && first < 0) first = tab;
  }
  // The front tab is kept while it still has items, so the user stays in place after a partial
  // delete.
  if (first >= 0 && !TAB_Components.tabVisible(TAB_Components.tab())) TAB_Components.setTab(first);
}

// Gathers from all four tabs, not just the one in front, so a selection made earlier on another
// tab is acted on too. Tab 0 fills pipes, the others jcts.
void KbaseDeleteForm::ChosenObjects(std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& jcts) {
  for (int tab = 0; tab < 4; ++tab) {
    ui::ListBox& list = List(tab);
    for (int i = 0; i < list.listCount(); ++i) {
      if (!list.selected(i)) continue;
      (tab == 0 ? pipes : jcts).push_back(static_cast<std::int16_t>(list.itemData(i)));
    }
  }
}
