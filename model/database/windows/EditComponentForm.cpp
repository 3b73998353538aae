/*
 * Lists the custom components of one database in a tree of junction types and renames, deletes or
 * edits the selected one. The node keys tie the tree to COMPDATA::CustomJcts: a component node
 * carries its index there, a type node its type name. Data are edited through OpenJunctionWindow
 * on a scratch junction in slot 0 of GLOBAL::JctList. The result is written by delete and add,
 * with the old file lines kept for a rollback, and may then be applied to model junctions that
 * carry the component's name.
 */
#include "model/database/windows/EditComponentForm.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kComponentHelp = 513;

// Index 0 stands for no component, so a list of size 5 offers 1 to 4. An empty slot gives null
// too. The pointer is borrowed from the list, so callers copy what they need before they change
// the database.
const CCustomJct* EditedComponent(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= COMPDATA::CustomJcts.size()) return nullptr;
  return COMPDATA::CustomJcts[static_cast<std::size_t>(index)].get();
}
}  // namespace

std::function<bool(EditComponentForm&, std::int16_t)> EditComponentForm::OpenJunctionWindow;

EditComponentForm::EditComponentForm(ui::Backend& backend)
    : ui::Form(backend, "EditComponentForm", "Component Database") {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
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
    // Keeps the Click handler quiet while the rows go in. The flag is cleared before the first row
    // is chosen, so that the choice itself can fill the tree once through Click.
    loading_ = true;
    for (const auto& entry : CUSTOM::FillDatabaseCombo(2, true)) {
      CMB_Database.addItem(entry.Text);
      CMB_Database.setItemData(CMB_Database.listCount() - 1, entry.ItemData);
    }
    loading_ = false;
    // With no database there is no row to choose and no Click, so the tree is filled directly,
    // which empties it and disables the edit buttons.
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
  BTN_EditData.Click = [this] { OnEditData(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kComponentHelp); };
  BTN_Close.Click = [this] { unload(); };
}

std::int16_t EditComponentForm::SelectedDatabaseIndex() const {
  const int row = CMB_Database.listIndex();
  return row < 0 ? 0 : static_cast<std::int16_t>(CMB_Database.itemData(row));
}

// The tree is cleared and built anew because its keys hold list indexes, which may no longer fit
// after a delete. Connection 0 leaves it empty.
void EditComponentForm::FillComponentTree() {
  const std::int16_t connection = SelectedDatabaseIndex();
  TVW_JunctionTypes.clear();
  if (connection > 0) {
    for (const CUSTOM::ComponentTypeNode& type : CUSTOM::BuildComponentTree(connection)) {
      // The prefix keeps type keys apart from component keys: a type named "Valve" gets "XValve",
      // which cannot start with "J#". The type node is added first because its children name this
      // key as their parent.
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
  // Searching from position 0 makes this a prefix test. "J#17" gives 17, read from the third
  // character on; the 0 of a type node becomes null in EditedComponent.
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
  // A type node passes the selection test above but has no component, so the command ends without
  // a message.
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
    // The node's key still holds the same index, so changing the text is enough and keeps the
    // tree's state. On an error the old name stays.
    if (err == 0) node->text = newName;
  }
  name.unload();
}

// The order matters: checks that can refuse come first, then the scratch junction is created and
// edited, then the file is changed, and the model is touched last. Once the scratch junction
// exists, each path drops it before leaving.
void EditComponentForm::OnEditData() {
  const std::int32_t index = SelectedComponent();
  const CCustomJct* c = EditedComponent(index);
  if (!c) return;
  if (!OpenJunctionWindow) {
    COMMON::ShowMessageBox("This command is not built yet.", COMMON::kMsgInformation);
    return;
  }
  const std::string name = c->CustomName;
  const std::int16_t type = c->JctType;
  // A component's line is written back on its own: curve data sets kept with it would be lost.
  if (c->NumRawDataSets() > 0) {
    COMMON::ShowMessageBox("The component " + name +
                               " holds curve data sets, which cannot be written back from here. Its data were left "
                               "as they are.",
                           COMMON::kMsgInformation);
    return;
  }
  const std::int16_t connection = SelectedDatabaseIndex();
  // The component is edited on a fresh scratch junction in slot 0, which is dropped afterwards.
  if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
  auto dropScratch = [] { COMPDATA::RemoveJctFromTypeArrays(0, true); };
  dropScratch();
  // A separate variable, so that type still holds the component's own type for the steps below,
  // whatever the call does with its argument.
  std::int16_t createdType = type, status = 0;
  COMPDATA::CreateJctFromDataString("", 0, createdType, 0, status);
  // Editing a library component leaves the model as it was.
  const bool saved = GLOBAL::DataSaved;
  const bool cancelled = OpenJunctionWindow(*this, static_cast<std::int16_t>(index));
  GLOBAL::DataSaved = saved;
  // Fetched after the window has closed, since the slot may have been emptied or refilled
  // meanwhile. The pointer must not be used once dropScratch has run.
  CJctCommon* scratch = GLOBAL::JctList[0].get();
  if (cancelled || !scratch) {
    dropScratch();
    return;
  }
  // The scratch junction has no pipes: its own data are what must be complete.
  if (scratch->IsJctDefined(true, false) == 0) {
    COMMON::ShowMessageBox("The junction cannot be updated because it is lacking required data.", COMMON::kMsgInformation);
    dropScratch();
    return;
  }
  // The junction window drops the component's name when data of the component change.
  if (scratch->CustomName != "None") {
    dropScratch();
    return;
  }
  if (COMMON::ShowMessageBox("The junction data has been changed. Would you like to update the database file?",
                             COMMON::kMsgQuestion + 4) != ui::MsgYes) {
    dropScratch();
    return;
  }
  {
    std::optional<ui::HourglassGuard> hourglass(std::in_place, backend().services());
    // The component's line is replaced by deleting it and adding the new one at the end of its
    // section; should the add fail, the file is put back as it was before the delete.
    const CDatabaseObject* database = COMPDATA::Connection(connection);
    const std::string file = database ? database->FileName : std::string();
    std::vector<std::string> before;
    const bool kept = !file.empty() && DBText::ReadFileLines(file, before);
    const std::string data = CUSTOM::BuildComponentData(*scratch);
    // Starting at 1 lets a missing snapshot share the failure branch: the delete is not attempted
    // unless the old lines are in hand to restore.
    std::int16_t err = 1;
    if (kept) CUSTOM::DeleteCustomComponentFromDatabase(connection, name, type, err, false);
    if (err != 0) {
      hourglass.reset();
      COMMON::ShowMessageBox("The component " + name + " could not be updated in the database file " + file +
                                 ": the file was left as it was.",
                             COMMON::kMsgExclamation);
      dropScratch();
      return;
    }
    std::string added = name;
    CUSTOM::AddCustomComponentToDatabase(connection, type, added, data, true, err);
    if (err != 0) {
      // The second write is tried only if the replacement fails, and the user is told only if both
      // fail.
      if (!DBText::ReplaceFileLines(file, before) && !DBText::WriteFileLines(file, before))
        COMMON::ShowMessageBox("The database file " + file + " could not be restored after a failed update.",
                               COMMON::kMsgExclamation);
      // Read again after the rollback so that the lists in memory, and the tree built from them,
      // follow the restored file.
      CUSTOM::ReadUserDataFile();
      FillComponentTree();
      dropScratch();
      return;
    }
  }
  dropScratch();
  // Junctions of the model that use the component may take its new data.
  std::vector<std::int16_t> users;
  // Starts at 1 because slot 0 is the scratch slot. Both limits hold: with NumJcts 5 and a list of
  // size 4, junctions 1 to 3 are visited.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct && jct->JctType == type && jct->CustomName == name) users.push_back(j);
  }
  if (users.empty()) return;
  if (COMMON::ShowMessageBox("Do you want to update the junctions in the current scenario with the new data?",
                             COMMON::kMsgQuestion + 4) != ui::MsgYes)
    return;
  // A true result stops here: the library keeps the new data, while the model and its results stay
  // as they are.
  if (GRAPHICS::ConfirmClearResults(false)) return;
  // Looked up by name because the delete and add moved the component to the end of its section, so
  // the earlier index may name another one.
  const std::int16_t current = CUSTOM::FindCustomComponentIndex(name);
  if (current > 0 && CUSTOM::ApplyCustomComponent(current, users)) {
    bool clearCancelled = false;
    GRAPHICS::ClearScenarioResults(0, false, false, clearCancelled, true);
    // Unlike the edit of the library above, this changed the model, so it counts as unsaved.
    GLOBAL::DataSaved = false;
  }
}
