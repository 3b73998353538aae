#include "model/database/windows/EditComponentForm.h"

#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "model/junctions/CCustomJct.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kComponentHelp = 513;

const CCustomJct* EditedComponent(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= COMPDATA::CustomJcts.size()) return nullptr;
  return COMPDATA::CustomJcts[static_cast<std::size_t>(index)].get();
}
}  // namespace

EditComponentForm::EditComponentForm(ui::Backend& backend)
    : ui::Form(backend, "EditComponentForm", "Component Database") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  setLayout(Column({Row({LBL_DataBaseHdr, ui::Layout(CMB_Database).minWidth(4200).grow()}), LBL_Components,
                    Row({ui::Layout(TVW_JunctionTypes).minWidth(4800).grow(),
                         Column({ui::Layout(IMG_Junction).minWidth(960), BTN_EditData, BTN_ChangeName, BTN_DeleteSelected,
                                 Stretch()})})
                        .grow(),
                    Row({BTN_ExpandTree, BTN_ExpandNode, BTN_CollapseTree, Stretch()}),
                    Buttons({BTN_Help, BTN_Close})}));
  DatabaseWindowKeys::Install(*this, kComponentHelp);
  Initialize = [this] { loading_ = false; };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    loading_ = true;
    for (const auto& entry : CUSTOM::FillDatabaseCombo(2, true)) {
      CMB_Database.addItem(entry.Text);
      CMB_Database.setItemData(CMB_Database.listCount() - 1, entry.ItemData);
    }
    loading_ = false;
    if (CMB_Database.listCount() > 0) CMB_Database.setListIndex(0);
    else FillComponentTree();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  CMB_Database.Click = [this] {
    if (!loading_) FillComponentTree();
  };
  TVW_JunctionTypes.NodeClick = [this](ui::TreeView::Node& n) { OnNodeClick(n); };
  BTN_ExpandTree.Click = [this] {
    for (int i = 1; i <= TVW_JunctionTypes.count(); ++i) TVW_JunctionTypes.setExpanded(*TVW_JunctionTypes.node(i), true);
  };
  BTN_CollapseTree.Click = [this] {
    for (int i = 1; i <= TVW_JunctionTypes.count(); ++i) TVW_JunctionTypes.setExpanded(*TVW_JunctionTypes.node(i), false);
  };
  BTN_ExpandNode.Click = [this] {
    if (ui::TreeView::Node* n = TVW_JunctionTypes.selected()) TVW_JunctionTypes.setExpanded(*n, true);
  };
  BTN_DeleteSelected.Click = [this] { OnDelete(); };
  BTN_ChangeName.Click = [this] { OnChangeName(); };
  // Editing a component's data needs the junction property windows, which open it on a scratch
  // junction; they are not built, so the command says so for a chosen component and ends.
  BTN_EditData.Click = [this] {
    if (SelectedComponent() > 0) COMMON::ShowMessageBox("This command is not built yet.", COMMON::kMsgInformation);
  };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kComponentHelp); };
  BTN_Close.Click = [this] { unload(); };
}

std::int16_t EditComponentForm::SelectedDatabaseIndex() const {
  const int row = CMB_Database.listIndex();
  return row < 0 ? 0 : static_cast<std::int16_t>(CMB_Database.itemData(row));
}

void EditComponentForm::FillComponentTree() {
  const std::int16_t connection = SelectedDatabaseIndex();
  TVW_JunctionTypes.clear();
  if (connection > 0) {
    for (const CUSTOM::ComponentTypeNode& type : CUSTOM::BuildComponentTree(connection)) {
      const std::string typeKey = "X" + COMPDATA::GetJctTypeName(type.JctType);
      TVW_JunctionTypes.add("", ui::NodeRelation::Last, typeKey, type.Text);
      for (std::int32_t index : type.Components)
        if (const CCustomJct* c = EditedComponent(index))
          TVW_JunctionTypes.add(typeKey, ui::NodeRelation::Child, "J#" + std::to_string(index), c->CustomName);
    }
  }
  const bool any = TVW_JunctionTypes.count() > 0;
  BTN_EditData.setEnabled(any);
  BTN_ChangeName.setEnabled(any);
  BTN_DeleteSelected.setEnabled(any);
}

std::int32_t EditComponentForm::SelectedComponent() const {
  const ui::TreeView::Node* n = TVW_JunctionTypes.selected();
  if (!n || n->key.rfind("J#", 0) != 0) return 0;
  return static_cast<std::int32_t>(std::atoi(n->key.c_str() + 2));
}

void EditComponentForm::OnNodeClick(ui::TreeView::Node& node) {
  BTN_ExpandTree.setEnabled(true);
  BTN_CollapseTree.setEnabled(true);
  BTN_ExpandNode.setEnabled(!node.children.empty());
  std::int16_t type = 0;
  if (node.key.rfind("J#", 0) == 0) {
    if (const CCustomJct* c = EditedComponent(std::atoi(node.key.c_str() + 2))) type = c->JctType;
  } else if (!node.key.empty()) {
    type = COMPDATA::GetJctTypeFromName(node.key.substr(1));
  }
  if (type > 0) IMG_Junction.picture = "toolbox-" + std::to_string(type);
}

void EditComponentForm::OnDelete() {
  if (!TVW_JunctionTypes.selected()) {
    COMMON::ShowMessageBox("First select a component to delete.", COMMON::kMsgInformation);
    return;
  }
  const CCustomJct* c = EditedComponent(SelectedComponent());
  if (!c) return;
  const std::string name = TVW_JunctionTypes.selected()->text;
  const std::int16_t type = c->JctType;
  if (COMMON::ShowMessageBox("Do you want to permanently delete the following component from the database?\n\n" + name,
                             COMMON::kMsgQuestion + 4 + ui::MbDefaultButton2) != ui::MsgYes)
    return;
  std::int16_t err = 0;
  CUSTOM::DeleteCustomComponentFromDatabase(SelectedDatabaseIndex(), name, type, err, true);
  FillComponentTree();
}

void EditComponentForm::OnChangeName() {
  if (!TVW_JunctionTypes.selected()) {
    COMMON::ShowMessageBox("First select a component to rename.", COMMON::kMsgInformation);
    return;
  }
  const CCustomJct* c = EditedComponent(SelectedComponent());
  if (!c) return;
  ui::TreeView::Node* node = TVW_JunctionTypes.selected();
  const std::string typeName = COMPDATA::GetJctTypeName(c->JctType);
  const std::int16_t type = c->JctType;
  NameForm name(backend());
  name.load();
  name.setCaption("Custom " + typeName + " Name");
  name.LBL_Header.setCaption(typeName + " Name:");
  name.TXT_Name.setText(node->text);
  name.show(ui::Modal, this);
  ui::HourglassGuard hourglass(backend().services());
  const std::string newName = name.TXT_Name.text();
  if (!newName.empty() && !name.Cancelled) {
    std::int16_t err = 0;
    CUSTOM::RenameCustomComponentInDatabase(SelectedDatabaseIndex(), node->text, newName, type, err);
    if (err == 0) node->text = newName;
  }
  name.unload();
}
