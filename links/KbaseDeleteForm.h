#pragma once
// KbaseDeleteForm ("Aspen Kbase Delete Components"): the pipes, pumps, heat exchangers and tanks
// linked to the cost-estimating program's project, one list per tab; the selected ones are either
// disconnected in the model only, or deleted from the project and disconnected.
#include <cstdint>
#include <vector>

#include "platform/ui/Form.h"

class KbaseDeleteForm : public ui::Form {
 public:
  explicit KbaseDeleteForm(ui::Backend& backend);

  // Shows the window modally over the main window.
  static void ShowKbaseDelete(ui::Backend& backend, ui::Form* owner);

  ui::TabbedDialog TAB_Components{
      *this, "TAB_Components", {"  &Pipes  ", "  Pu&mps  ", "  Heat E&xchangers  ", "  Tanks and &Vessels  "}};
  ui::ListBox LST_Pipes{TAB_Components.page(0), "LST_Pipes"};
  ui::ListBox LST_Pumps{TAB_Components.page(1), "LST_Pumps"};
  ui::ListBox LST_HeatExchangers{TAB_Components.page(2), "LST_HeatExchangers"};
  ui::ListBox LST_Tanks{TAB_Components.page(3), "LST_Tanks"};
  ui::ControlArray<ui::CommandButton> BTN_SelectApply{*this, "BTN_SelectApply", {"All", "None"}};
  ui::CommandButton BTN_Disconnect{*this, "BTN_Disconnect", "Disconnect Selected Items From Kbase"};
  ui::CommandButton BTN_Delete{*this, "BTN_Delete", "Delete Selected Items From Kbase"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The list of a tab (0 pipes, 1 pumps, 2 heat exchangers, 3 tanks).
  ui::ListBox& List(int tab);

 private:
  void FillKbaseLists();
  // The selected objects of every list.
  void ChosenObjects(std::vector<std::int16_t>& pipes, std::vector<std::int16_t>& jcts);
};
