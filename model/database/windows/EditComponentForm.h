#pragma once
// EditComponentForm ("Component Database"): the library components of one editable database by
// junction type; a component can be renamed, deleted or have its data edited.
#include <cstdint>
#include <functional>

#include "platform/ui/Form.h"

class EditComponentForm : public ui::Form {
 public:
  explicit EditComponentForm(ui::Backend& backend);

  ui::Label LBL_DataBaseHdr{*this, "LBL_DataBaseHdr", "Database to Edit:"};
  ui::ComboBox CMB_Database{*this, "CMB_Database"};
  ui::Label LBL_Components{*this, "LBL_Components", "Components in &Local Database"};
  ui::TreeView TVW_JunctionTypes{*this, "TVW_JunctionTypes"};
  ui::Image IMG_Junction{*this, "IMG_Junction"};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Node"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_EditData{*this, "BTN_EditData", "Edi&t Data..."};
  ui::CommandButton BTN_ChangeName{*this, "BTN_ChangeName", "Change &Name..."};
  ui::CommandButton BTN_DeleteSelected{*this, "BTN_DeleteSelected", "&Delete"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // The connection number of the database chosen, 0 for none.
  std::int16_t SelectedDatabaseIndex() const;
  // Rebuilds the tree for the chosen database.
  void FillComponentTree();

  // Opens the junction window of the component's type on the scratch junction (slot 0) to edit
  // component componentIndex, owned by this window; true when the user cancelled. Installed by
  // the main window; without it editing the data is not offered.
  static std::function<bool(EditComponentForm& owner, std::int16_t componentIndex)> OpenJunctionWindow;

 private:
  // The component (index in COMPDATA::CustomJcts) of the chosen node; 0 for none or a type node.
  std::int32_t SelectedComponent() const;
  void OnNodeClick(ui::TreeView::Node& node);
  void OnDelete();
  void OnChangeName();
  void OnEditData();

  bool loading_ = false;
};
