/*
 * Runs the pipe material database window: a tree of materials, sizes and types beside a summary,
 * the friction and insulation lists and a property grid. Tree node keys carry 1-based positions in
 * the shared COMPDATA lists; SelectedPosition decodes them, SelectedHolder turns them into the
 * library object, and RefreshSelectedNode rebuilds the right-hand side from it. The button
 * handlers change those lists in place or through CUSTOM, set dataChanged_, and then refresh the
 * node or rebuild the tree. OK passes changed lists on to the database, while a confirmed cancel
 * reads them again. Since keys hold positions, the tree has to be rebuilt after a change that
 * adds, removes or renumbers its items.
 */
#include "model/database/windows/MaterialEditForm.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/ImportMaterialForm.h"
#include "model/database/windows/MatNameForm.h"
#include "model/database/windows/PropertiesFromCurveFit.h"
#include "model/database/windows/PropertyGraph.h"
#include "model/junctions/JunctionWindows.h"
#include "model/pipes/PIPEMod.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Layout.h"

namespace {

constexpr int kMaterialEditHelpTopic = 529;

// Materials are numbered from 1, so 0 or a negative number gives nullptr. The number is checked
// against both the count and the vector size, because the two are kept separately. The pointer is
// only borrowed from the list and must not be used after its entry is erased.
CPipeMaterial* LibraryMaterial(std::int16_t m) {
  if (m < 1 || m > COMPDATA::NumPipeMaterials || static_cast<std::size_t>(m) >= COMPDATA::PipeMaterials.size()) {
    return nullptr;
  }
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
}

// The number after the leading letter of a key field ("s12" -> 12); 0 when there is none.
std::int16_t MaterialKeyNumber(const std::string& field) {
  // One letter and at most five digits are accepted, so the sum stays at or below 99999 and cannot
  // overflow 32 bits. The root key "PipeMaster" is too long and gives 0.
  if (field.size() < 2 || field.size() > 6) return 0;
  std::int32_t n = 0;
  for (std::size_t i = 1; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    n = n * 10 + (field[i] - '0');
  }
  // Values beyond the 16-bit range count as no number: "s32767" gives 32767 but "s32768" gives 0.
  return n > 32767 ? 0 : static_cast<std::int16_t>(n);
}

// Leaves out the separating blank when no unit is specified, so a value without a unit shows as
// the bare number.
std::string ValueWithUnits(float value, const std::string& units) {
  const std::string text = CommonNumbers::NumberToText(value);
  return CommonStrings::IsTextSpecified(units) ? text + " " + units : text;
}

void ShowMaterialMessage(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessage(text, COMMON::kMsgInformation);
}

}  // namespace

MaterialEditForm::MaterialEditForm(ui::Backend& backend)
    : Form(backend, "MaterialEditForm", "Pipe Material Database") {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  // The form's KeyDown handler below depends on this to see Ctrl+K and F1 while a control has the
  // focus.
  keyPreview = true;
  helpContextId = kMaterialEditHelpTopic;
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  Arrange();
  // The legend: the material icon of each database level and its caption in the level's colour.
  const std::pair<ui::Image*, ui::Label*> legend[] = {{&IMG_DBLocalUserColor, &LBL_DBLocalUserColor},
                                                      {&IMG_DBExternalColor, &LBL_DBExternalColor},
                                                      {&IMG_DBInternalColor, &LBL_DBInternalColor}};
  // Source index for each legend row, in the same order as the pairs above: 2 for the local user
  // database, 3 for external and 1 for internal. The same 2 is passed to CUSTOM and to the Remove
  // calls further down.
  const std::int16_t legendPosition[] = {2, 3, 1};
  for (int i = 0; i < 3; ++i) {
    legend[i].first->picture = DatabaseIcons::MaterialLevelIcon(0, legendPosition[i]);
    legend[i].second->setForeColor(DatabaseIcons::LevelColor(legendPosition[i]));
  }

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FillMaterialTree();
    CMB_GraphPropertyTypes.clear();
    // The item data is the property index in CPhysicalProperties, which OnShowGraph reads back. A
    // further graph entry needs its own index here.
    CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.addItem("Thermal Conductivity"), 1);
    CMB_GraphPropertyTypes.setListIndex(0);
    TAB_Specs.setTab(0);
    FRM_Friction.setEnabled(true);
    FRM_Insulation.setEnabled(false);
    FRM_Properties.setEnabled(false);
  };
  TAB_Specs.Click = [this](int previous) {
    ui::Frame* frames[] = {&FRM_Friction, &FRM_Insulation, &FRM_Properties};
    // The old frame is disabled before the new one is enabled, so a click on the tab that is
    // already open still ends with its frame enabled. The bounds checks cover a tab number outside
    // the three frames.
    if (previous >= 0 && previous < 3) frames[previous]->setEnabled(false);
    if (TAB_Specs.tab() >= 0 && TAB_Specs.tab() < 3) frames[TAB_Specs.tab()]->setEnabled(true);
  };
  TVW_Materials.NodeClick = [this](ui::TreeView::Node&) { RefreshSelectedNode(); };
  BTN_ExpandTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(true, TVW_Materials); };
  BTN_CollapseTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(false, TVW_Materials); };
  BTN_ExpandNode.Click = [this] { CommonControls::SetSelectedTreeNodeExpanded(true, TVW_Materials); };
  BTN_New.Click = [this] { OnNew(); };
  BTN_Edit.Click = [this] { OnEdit(); };
  BTN_Delete.Click = [this] { OnDelete(); };
  LVW_FrictionDataSets.ItemClick = [this](ui::ListView::Item&) { OnFrictionItemClick(); };
  LVW_InsulationDataSets.ItemClick = [this](ui::ListView::Item&) { OnInsulationItemClick(); };
  LVW_FrictionDataSets.ColumnClick = [this](int column) { LVW_FrictionDataSets.sortByColumn(column); };
  LVW_InsulationDataSets.ColumnClick = [this](int column) { LVW_InsulationDataSets.sortByColumn(column); };
  BTN_NewFrictionDataSet.Click = [this] { OnNewDataSet(true); };
  BTN_NewInsulationDataSet.Click = [this] { OnNewDataSet(false); };
  BTN_EditFrictionDataSet.Click = [this] { OnEditDataSet(true); };
  BTN_EditInsulationDataSet.Click = [this] { OnEditDataSet(false); };
  BTN_DeleteFrictionDataSet.Click = [this] { OnDeleteDataSet(true); };
  BTN_DeleteInsulationDataSet.Click = [this] { OnDeleteDataSet(false); };
  BTN_SetAsDefaultFrictionDataSet.Click = [this] { OnSetDefault(true, false); };
  BTN_SetAsDefaultInsulationDataSet.Click = [this] { OnSetDefault(false, false); };
  BTN_SetAsDefaultFrictionAll.Click = [this] { OnSetDefault(true, true); };
  BTN_SetAsDefaultInsulationAll.Click = [this] { OnSetDefault(false, true); };
  // Nothing is read back from the import window about its outcome, so the tree is rebuilt and the
  // data marked as changed each time it closes.
  BTN_ImportFile.Click = [this] {
    ImportMaterialForm f(this->backend());
    f.load();
    f.show(ui::Modal, this);
    f.unload();
    f.release();
    FillMaterialTree();
    dataChanged_ = true;
  };
  BTN_SpecifyPhysicalProperties.Click = [this] {
    CPipeMaterial* material = LibraryMaterial(SelectedPosition().material);
    if (material == nullptr) return;
    CurveFitConfigurationForm window(this->backend());
    window.ShowPipeMaterialData(this, *material);
    if (!window.Cancelled) {
      PropertiesFromCurveFit::Read(window, material->Properties);
      // The grid is filled directly because RefreshSelectedNode skips it while the same material
      // stays selected, and the new constants would not appear.
      FillPhysicalPropertiesGrid(SelectedPosition().material);
      dataChanged_ = true;
    }
    window.unload();
  };
  BTN_Graph.Click = [this] { OnShowGraph(); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] {
    // ConfirmCancel clears dataChanged_ once the user agrees, so the question is not asked a
    // second time if unloading runs it again through QueryUnload.
    if (ConfirmCancel()) unload();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kMaterialEditHelpTopic); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing by a route other than code, such as the window's close box, has to pass the same
    // question as Cancel. An unload from code goes through without it.
    if (mode != ui::FromCode && !ConfirmCancel()) cancel = true;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      // Zeroing the key marks it as handled, so the control with the focus does not act on it as
      // well.
      key = 0;
    } else if (key == ui::Key::F1) {
      DIALOG::ShowHelpContext(kMaterialEditHelpTopic);
      key = 0;
    }
  };
}

MaterialEditForm::~MaterialEditForm() = default;

void MaterialEditForm::Arrange() {
  // The first column shows the item text and the others show subItems in order, so these columns
  // have to stay in step with FillFrictionList and FillInsulationList. OnDeleteDataSet also reads
  // subItems 0 and 1 by position.
  LVW_FrictionDataSets.columns = {{"Description", 2500}, {"Model", 1700}, {"Value", 1250}, {"Default", 600}};
  LVW_InsulationDataSets.columns = {{"Description", 2500}, {"Type", 1700}, {"Thickness", 1250}, {"Default", 600}};
  for (ui::Frame* frame : {&FRM_Friction, &FRM_Insulation, &FRM_Properties}) frame->border = false;
  FRM_Friction.setLayout(ui::lay::Column({
      ui::Layout(LVW_FrictionDataSets).minWidth(6200).grow(),
      ui::lay::Row({BTN_NewFrictionDataSet, BTN_EditFrictionDataSet, BTN_DeleteFrictionDataSet}),
      ui::lay::Row({BTN_SetAsDefaultFrictionDataSet, BTN_SetAsDefaultFrictionAll}),
  }));
  FRM_Insulation.setLayout(ui::lay::Column({
      ui::Layout(LVW_InsulationDataSets).minWidth(6200).grow(),
      ui::lay::Row({BTN_NewInsulationDataSet, BTN_EditInsulationDataSet, BTN_DeleteInsulationDataSet}),
      ui::lay::Row({BTN_SetAsDefaultInsulationDataSet, BTN_SetAsDefaultInsulationAll}),
  }));
  FRM_Graph.setLayout(ui::lay::Column({ui::Layout(CMB_GraphPropertyTypes).minWidth(2600), BTN_Graph}));
  FRM_Properties.setLayout(ui::lay::Row({
      ui::lay::Column({ui::Layout(GRD_PhysicalProperties).minWidth(2600).grow(), BTN_SpecifyPhysicalProperties}),
      ui::lay::Column({FRM_Graph, ui::lay::Stretch()}),
  }));
  setLayout(ui::lay::Column({
      ui::lay::Row({
          ui::lay::Column({
              LBL_MSTHeader,
              ui::Layout(TVW_Materials).minWidth(4200).grow(),
              ui::lay::Row({BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode}),
              ui::lay::Row({IMG_DBLocalUserColor, LBL_DBLocalUserColor, ui::lay::Stretch()}),
              ui::lay::Row({IMG_DBExternalColor, LBL_DBExternalColor, ui::lay::Stretch()}),
              ui::lay::Row({IMG_DBInternalColor, LBL_DBInternalColor, ui::lay::Stretch()}),
          }),
          ui::lay::Column({
              ui::lay::Row({
                  ui::Layout(LST_Summary).minWidth(4000).grow(),
                  ui::lay::Column({BTN_New, BTN_Edit, BTN_Delete, BTN_ImportFile}),
              }),
              ui::Layout(TAB_Specs).grow(),
          }).grow(),
      }).grow(),
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
}

// Rebuilds the whole tree from the library lists and ends with the root selected. Earlier node
// pointers are invalid afterwards and the old selection is gone, so callers that want to return to
// an item call SelectTreeNode next.
void MaterialEditForm::FillMaterialTree() {
  TVW_Materials.clear();
  TVW_Materials.add("", ui::NodeRelation::Last, "PipeMaster", "Pipe Materials", DatabaseIcons::MaterialListIcon(10));
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
    const CPipeMaterial* material = LibraryMaterial(m);
    // A missing entry is skipped but still uses up its number, so the keys of later nodes keep
    // matching their positions in the list.
    if (material == nullptr) continue;
    const std::string mKey = "m" + std::to_string(m);
    TVW_Materials.add("PipeMaster", ui::NodeRelation::Child, mKey, material->Name(),
                      DatabaseIcons::MaterialLevelIcon(0, material->MSTSourceDBIndex));
    for (std::int16_t s = 1; s <= material->NumSizes(); ++s) {
      const CPipeSize* size = material->PipeSize(s);
      if (size == nullptr) continue;
      // A child key is its own field followed by the parent's key, which makes it unique in the
      // tree and lets it hold the full path. Type 1 of size 2 of material 3 gets "t1 s2 m3".
      const std::string sKey = "s" + std::to_string(s) + " " + mKey;
      TVW_Materials.add(mKey, ui::NodeRelation::Child, sKey, size->Name, DatabaseIcons::MaterialLevelIcon(1, size->MSTSourceDBIndex));
      for (std::int16_t t = 1; t <= size->NumTypes(); ++t) {
        const CPipeType* type = size->PipeType(t);
        if (type != nullptr) {
          TVW_Materials.add(sKey, ui::NodeRelation::Child, "t" + std::to_string(t) + " " + sKey, type->Name,
                            DatabaseIcons::MaterialLevelIcon(2, type->MSTSourceDBIndex));
        }
      }
    }
  }
  // Nodes are counted from 1 and the root was added first, so node 1 is the root even when the
  // library is empty.
  ui::TreeView::Node* root = TVW_Materials.node(1);
  TVW_Materials.setExpanded(*root, true);
  TVW_Materials.select(root);
  RefreshSelectedNode();
}

// Splits the selected node's key at blanks and sorts the numbers by their leading letter. "t1 s2
// m3" gives type 1, size 2, material 3. The root key starts with a capital P, matches no letter
// and leaves the position at its defaults, as does having no selection.
MaterialEditForm::Position MaterialEditForm::SelectedPosition() const {
  Position at;
  const ui::TreeView::Node* node = TVW_Materials.selected();
  if (node == nullptr) return at;
  std::string field;
  // The added blank closes the last field; without it the loop would end before storing the
  // material number, which stands last in the key.
  std::string key = node->key + " ";
  for (char c : key) {
    if (c != ' ') {
      field += c;
      continue;
    }
    if (!field.empty()) {
      const std::int16_t n = MaterialKeyNumber(field);
      if (field[0] == 'm') at.material = n;
      else if (field[0] == 's') at.size = n;
      else if (field[0] == 't') at.type = n;
    }
    field.clear();
  }
  return at;
}

// Returns the material, size or type that owns the data sets shown for the selection, through
// their common base CPipeMSTLevel. The result is nullptr for the root and for a key whose item is
// no longer in the library, so callers check it before use.
CPipeMSTLevel* MaterialEditForm::SelectedHolder() const {
  const Position at = SelectedPosition();
  CPipeMaterial* material = LibraryMaterial(at.material);
  if (material == nullptr) return nullptr;
  if (at.size == 0) return material;
  CPipeSize* size = material->PipeSize(at.size);
  // A size that was not found also returns here, as nullptr, so the type lookup below has a valid
  // size.
  if (size == nullptr || at.type == 0) return size;
  return size->PipeType(at.type);
}

// Whether an item may be changed depends on the database it came from: its connection must exist
// and have source type 2. An unknown source counts as read-only.
bool MaterialEditForm::IsEditable(std::int16_t sourceDBIndex) const {
  const CDatabaseObject* db = COMPDATA::Connection(sourceDBIndex);
  return db != nullptr && db->DBSourceType == 2;
}

// Brings the summary, lists, grid and button states in line with the selected node. It runs on
// node clicks, after a tree rebuild and after edits. Both data set lists are emptied and refilled,
// so the row selection is lost and the row buttons stay disabled until an item is clicked again.
void MaterialEditForm::RefreshSelectedNode() {
  LVW_FrictionDataSets.clear();
  LVW_InsulationDataSets.clear();
  const Position at = SelectedPosition();
  // Everything that depends on the selection starts out disabled, so each level below enables only
  // what applies to it and no state is left over from the previous node.
  for (ui::CommandButton* b :
       {&BTN_NewFrictionDataSet, &BTN_EditFrictionDataSet, &BTN_DeleteFrictionDataSet, &BTN_SetAsDefaultFrictionDataSet,
        &BTN_SetAsDefaultFrictionAll, &BTN_NewInsulationDataSet, &BTN_EditInsulationDataSet,
        &BTN_DeleteInsulationDataSet, &BTN_SetAsDefaultInsulationDataSet, &BTN_SetAsDefaultInsulationAll,
        &BTN_SpecifyPhysicalProperties, &BTN_Graph}) {
    b->setEnabled(false);
  }
  GRD_PhysicalProperties.setVisible(false);
  LST_Summary.clear();

  CPipeMaterial* material = LibraryMaterial(at.material);
  CPipeSize* size = material != nullptr && at.size > 0 ? material->PipeSize(at.size) : nullptr;
  CPipeType* type = size != nullptr && at.type > 0 ? size->PipeType(at.type) : nullptr;
  CPipeMSTLevel* holder = SelectedHolder();
  // With no holder this is false, which keeps Edit and Delete disabled for an item that could not
  // be found.
  const bool editable = holder != nullptr && IsEditable(holder->MSTSourceDBIndex);
  switch (at.level()) {
    case -1:
      LST_Summary.addItem("All Sizes");
      LST_Summary.addItem("All Types");
      BTN_New.setCaption("&New Material...");
      BTN_Edit.setCaption("R&ename Material...");
      BTN_Delete.setCaption("&Delete Material...");
      BTN_New.setEnabled(true);
      BTN_Edit.setEnabled(false);
      BTN_Delete.setEnabled(false);
      // The root has no library object behind it, so it stops here: the data set and graph buttons
      // stay disabled and the property grid stays hidden. Only New is available, for adding a
      // material.
      return;
    case 0:
      LST_Summary.addItem("All Sizes");
      LST_Summary.addItem("All Types");
      BTN_New.setCaption("&New Size...");
      BTN_Edit.setCaption("R&ename Material...");
      BTN_Delete.setCaption("&Delete Material...");
      BTN_New.setEnabled(true);
      break;
    case 1:
      LST_Summary.addItem("Size=     " + (size != nullptr ? size->Name : std::string()));
      LST_Summary.addItem("All Types");
      BTN_New.setCaption("&New Type...");
      BTN_Edit.setCaption("R&ename Size...");
      BTN_Delete.setCaption("&Delete Size...");
      BTN_New.setEnabled(true);
      break;
    default:
      if (type != nullptr) {
        LST_Summary.addItem("Diameter= " + CommonNumbers::NumberToText(type->ID) + " " + type->IDUnits);
        // The geometry code decides what the two extra dimensions mean: 1 outer and inner
        // diameter, 2 flow area and perimeter, 3 a coil diameter with the second value unused, 4
        // duct width and height. Other codes above 4 show the geometry name alone.
        if (type->MaterialGeometry > 0) {
          LST_Summary.addItem("Geometry= " + PIPEMod::GetPipeGeometryName(type->MaterialGeometry));
          const std::string d1 = CommonNumbers::NumberToText(type->NonCylinder1) + " " + type->NonCylinder1Units;
          const std::string d2 = CommonNumbers::NumberToText(type->NonCylinder2) + " " + type->NonCylinder2Units;
          switch (type->MaterialGeometry) {
            case 1:
              LST_Summary.addItem("Outer ID= " + d1);
              LST_Summary.addItem("Inner ID= " + d2);
              break;
            case 4:
              LST_Summary.addItem("Duct Width= " + d1);
              LST_Summary.addItem("Duct Height= " + d2);
              break;
            case 2:
              LST_Summary.addItem("Flow Area= " + d1);
              LST_Summary.addItem("Wetter Perimeter= " + d2);
              break;
            case 3:
              LST_Summary.addItem("Coil Diameter= " + d1);
              break;
            default:
              break;
          }
        }
        // Wall thickness is optional, and a specified unit is what marks it as present. A
        // thickness without a unit is not listed.
        if (CommonStrings::IsTextSpecified(type->WallThicknessUnits())) {
          LST_Summary.addItem("Wall Thickness= " + CommonNumbers::NumberToText(type->WallThickness()) + " " +
                              type->WallThicknessUnits());
        }
        LST_Summary.addItem("Material= " + type->MaterialName);
        LST_Summary.addItem("Size=     " + type->SizeName);
        LST_Summary.addItem("Type=     " + type->Name);
      }
      BTN_New.setCaption("&New Type...");
      BTN_Edit.setCaption("&Edit Type...");
      BTN_Delete.setCaption("&Delete Type...");
      // A type is the lowest level of the tree, so nothing can be added beneath it. OnNew also
      // returns at this level.
      BTN_New.setEnabled(false);
      break;
  }
  BTN_Edit.setEnabled(editable);
  BTN_Delete.setEnabled(editable);
  // Physical properties belong to the material, so moving between its sizes and types does not
  // refill the grid. Code that changes the properties or renumbers the materials has to refill the
  // grid or reset shownPropertiesMaterial_.
  if (at.material > 0 && at.material != shownPropertiesMaterial_) {
    shownPropertiesMaterial_ = at.material;
    FillPhysicalPropertiesGrid(at.material);
  }
  if (holder != nullptr) {
    LST_Summary.addItem("Number of Friction Data Sets= " + std::to_string(holder->NumFrictionDataSets()));
    FillFrictionList(*holder);
    LST_Summary.addItem("Number of Insulation Data Sets= " + std::to_string(holder->NumInsulationDataSets()));
    FillInsulationList(*holder);
  }
  BTN_ExpandTree.setEnabled(true);
  BTN_CollapseTree.setEnabled(true);
  const ui::TreeView::Node* node = TVW_Materials.selected();
  BTN_ExpandNode.setEnabled(node != nullptr && !node->children.empty());
  // New data sets are allowed even under a read-only item, since OnNewDataSet adds them with
  // source index 2 and not with the source of the item itself.
  BTN_NewFrictionDataSet.setEnabled(true);
  BTN_NewInsulationDataSet.setEnabled(true);
  BTN_Graph.setEnabled(true);
  GRD_PhysicalProperties.setVisible(true);
  // Properties can be specified only for a material whose source index is 2. Selecting one of its
  // sizes or types still qualifies, because the test looks at the material and not at the holder.
  BTN_SpecifyPhysicalProperties.setEnabled(material != nullptr && material->MSTSourceDBIndex == 2);
}

// Lists the holder's friction data sets, including those that come from another level; the icon
// shows the level and database of each one. The default is recognised by comparing descriptions,
// since the holder stores a name and not a number.
void MaterialEditForm::FillFrictionList(const CPipeMSTLevel& holder) {
  LVW_FrictionDataSets.clear();
  for (std::int16_t i = 1; i <= holder.NumFrictionDataSets(); ++i) {
    // The key keeps the data set number, counted from 1. Sorting by a column changes the row
    // order, so handlers take the number from the key and not from the row.
    const int n = LVW_FrictionDataSets.addItem("a" + std::to_string(i), holder.FrictionDescription(i));
    ui::ListView::Item& item = LVW_FrictionDataSets.item(n);
    item.subItems = {PIPEMod::GetFrictionModelName(holder.FrictionModel(i)),
                     ValueWithUnits(holder.FrictionValue(i), holder.FrictionValueUnits(i)),
                     holder.FrictionDescription(i) == holder.FrictionDataSetDefault() ? "Yes" : ""};
    item.smallIcon = DatabaseIcons::MaterialLevelIcon(holder.FrictionDataStructureOrigin(i), holder.FrictionSourceDBIndex(i));
  }
}

// Works like FillFrictionList with the letter "i" in the keys; MaterialKeyNumber ignores the
// letter, so both lists are decoded the same way.
void MaterialEditForm::FillInsulationList(const CPipeMSTLevel& holder) {
  LVW_InsulationDataSets.clear();
  for (std::int16_t i = 1; i <= holder.NumInsulationDataSets(); ++i) {
    const int n = LVW_InsulationDataSets.addItem("i" + std::to_string(i), holder.InsulationDescription(i));
    ui::ListView::Item& item = LVW_InsulationDataSets.item(n);
    item.subItems = {holder.InsulationDatabase(i),
                     ValueWithUnits(holder.InsulationThickness(i), holder.InsulationThicknessUnits(i)),
                     holder.InsulationDescription(i) == holder.InsulationDataSetDefault() ? "Yes" : ""};
    item.smallIcon =
        DatabaseIcons::MaterialLevelIcon(holder.InsulationDataStructureOrigin(i), holder.InsulationSourceDBIndex(i));
  }
}

// Writes one block per property: a shaded header row, then the unit and the constants, or "None"
// when nothing is specified. An unknown material leaves the cleared grid with its single empty
// row.
void MaterialEditForm::FillPhysicalPropertiesGrid(std::int16_t m) {
  const CPipeMaterial* material = LibraryMaterial(m);
  ui::FlexGrid& grid = GRD_PhysicalProperties;
  grid.clear();
  grid.setCols(2);
  grid.setRows(1);
  if (material == nullptr) return;
  // Property 0 (density, used as one constant) and 1 (thermal conductivity, curve-fitted).
  struct Used {
    int index;
    const char* symbol;
    bool curveFitted;
  };
  const Used used[] = {{0, "RHO", false}, {1, "K", true}};
  bool first = true;
  auto add = [&grid](const std::string& a, const std::string& b) { grid.addItem(a + "\t" + b); };
  for (const Used& u : used) {
    // The grid already has one row after the reset, so the first header is written into row 0 and
    // later ones are appended. With a density unit given, RHO takes rows 0 to 2 and the K header
    // lands in row 3.
    if (first) {
      grid.setTextMatrix(0, 0, "Parameter");
      grid.setTextMatrix(0, 1, u.symbol);
      grid.setCell(ui::CellProp::BackColor, 0, 0, 0, 1, static_cast<std::int32_t>(ui::kButtonFace));
      first = false;
    } else {
      add("Parameter", u.symbol);
      const int r = grid.rows() - 1;
      grid.setCell(ui::CellProp::BackColor, r, 0, r, 1, static_cast<std::int32_t>(ui::kButtonFace));
    }
    const CPhysicalProperties& p = material->Properties;
    const std::string units = p.PropertyUnits(u.index);
    if (u.curveFitted) {
      // A curve-fitted property needs both a unit and at least one constant to count as specified.
      // OnShowGraph applies the same test before drawing.
      if (CommonStrings::IsTextSpecified(units) && p.NumCurveFitConsts(u.index) >= 1) {
        if (p.CurveFitType(u.index) == 1) {
          add("Units", units);
          // Constants are labelled with letters from a, so three constants give a, b and c. The
          // limit of 26 keeps the labels within the alphabet.
          for (int i = 0; i < p.NumCurveFitConsts(u.index) && i < 26; ++i) {
            add(std::string(1, static_cast<char>('a' + i)), CommonNumbers::NumberToText(p.CurveFitConstant(u.index, i)));
          }
        } else if (p.CurveFitType(u.index) == 2) {
          add("Interpolated Data", "N/A");
        }
      } else {
        add("Data", "None");
      }
    } else if (CommonStrings::IsTextSpecified(units)) {
      add("Units", units);
      add("a", CommonNumbers::NumberToText(p.CurveFitConstant(u.index, 0)));
    } else {
      add("Data", "None");
    }
  }
  grid.autoSize(0, 1);
}

// Returns the row of the first selected item, counted from 1, or 0 when none is selected. The cast
// is there because the list's item access is not const; nothing is changed through it.
int MaterialEditForm::SelectedListItem(const ui::ListView& list) const {
  ui::ListView& l = const_cast<ui::ListView&>(list);
  for (int i = 1; i <= l.count(); ++i) {
    if (l.item(i).selected) return i;
  }
  return 0;
}

// Enables the row buttons for the clicked friction data set. It may be edited or deleted only if
// it was defined at the selected level and its database is editable. A set that comes from another
// level has to be changed at the node where it was defined.
void MaterialEditForm::OnFrictionItemClick() {
  const CPipeMSTLevel* holder = SelectedHolder();
  const int n = SelectedListItem(LVW_FrictionDataSets);
  if (holder == nullptr || n == 0) return;
  const auto i = static_cast<std::int16_t>(MaterialKeyNumber(LVW_FrictionDataSets.item(n).key));
  const int level = SelectedPosition().level();
  const bool own = holder->FrictionDataStructureOrigin(i) == level;
  const bool editable = own && IsEditable(holder->FrictionSourceDBIndex(i));
  BTN_EditFrictionDataSet.setEnabled(editable);
  BTN_DeleteFrictionDataSet.setEnabled(editable);
  BTN_SetAsDefaultFrictionDataSet.setEnabled(own);
  // A type has no levels beneath it, so the wider default applies only to a material (0) or a size
  // (1). The caption names the reach, as OnSetDefault treats the two differently.
  BTN_SetAsDefaultFrictionAll.setEnabled(own && level < 2);
  BTN_SetAsDefaultFrictionAll.setCaption(level == 1 ? "Set as Default for This Size and All Types"
                                                    : "Set as Default for &All");
}

void MaterialEditForm::OnInsulationItemClick() {
  const CPipeMSTLevel* holder = SelectedHolder();
  const int n = SelectedListItem(LVW_InsulationDataSets);
  if (holder == nullptr || n == 0) return;
  const auto i = static_cast<std::int16_t>(MaterialKeyNumber(LVW_InsulationDataSets.item(n).key));
  const int level = SelectedPosition().level();
  const bool editable = holder->InsulationDataStructureOrigin(i) == level && IsEditable(holder->InsulationSourceDBIndex(i));
  BTN_EditInsulationDataSet.setEnabled(editable);
  BTN_DeleteInsulationDataSet.setEnabled(editable);
  // Here the default may also be a data set from another level, while the friction list enables
  // this only for sets of the level itself.
  BTN_SetAsDefaultInsulationDataSet.setEnabled(true);
  BTN_SetAsDefaultInsulationAll.setEnabled(level < 2);
  BTN_SetAsDefaultInsulationAll.setCaption(level == 1 ? "Set as Default for This Size and All Types"
                                                      : "Set as Default for &All");
}

// Fills in the names and geometry that the new entry takes from its place in the tree. Callers
// load the form first and show it afterwards. At the root nothing is filled, and at material level
// the size stays blank for the user to enter.
void MaterialEditForm::PrepareNameForm(MatNameForm& f, const Position& at) const {
  const CPipeMaterial* material = LibraryMaterial(at.material);
  const CPipeSize* size = material != nullptr && at.size > 0 ? material->PipeSize(at.size) : nullptr;
  if (material != nullptr) {
    f.TXT_Material.setText(material->Name());
    f.Geometry = material->Geometry;
    f.SelectGeometry(material->Geometry);
  }
  if (size != nullptr) f.TXT_Size.setText(size->Name);
}

void MaterialEditForm::OnNew() {
  const Position at = SelectedPosition();
  if (at.level() >= 2) return;
  auto f = std::make_unique<MatNameForm>(backend());
  f->load();
  // The selected level decides what is created one step below it: the root gives a new material
  // (7), a material a new size (8) and a size a new type (9).
  const std::int16_t mode = at.level() == -1 ? 7 : at.level() == 0 ? 8 : 9;
  PrepareNameForm(*f, at);
  f->ShowMSTEdit(mode);
  if (!f->Cancelled) {
    // A new material needs two item lines: one at material level with its friction data, then the
    // full line with size, type and dimensions. The other modes add only the second line.
    if (mode == 7) CUSTOM::AddCustomPipeMaterial(f->BuildMSTDataString(0, false, true, false), 2);
    CUSTOM::AddCustomPipeMaterial(f->BuildMSTDataString(-1, true, false, false), 2);
    // The names are copied before the tree is rebuilt and are then used to find the new item
    // again, since its position is not known here.
    const std::string material = f->TXT_Material.text(), size = f->TXT_Size.text(), type = f->TXT_Type.text();
    FillMaterialTree();
    SelectTreeNode(material, size, type);
    dataChanged_ = true;
  }
  f->unload();
  // This is the form's own release, not that of unique_ptr, which still owns the form and destroys
  // it when the function ends.
  f->release();
}

// A material or size can only be renamed, through the small name window. A type opens the full
// entry window in mode 2 and its fields are written back into the library object. The root has no
// material and returns at once.
void MaterialEditForm::OnEdit() {
  const Position at = SelectedPosition();
  CPipeMaterial* material = LibraryMaterial(at.material);
  if (material == nullptr) return;
  CPipeSize* size = at.size > 0 ? material->PipeSize(at.size) : nullptr;
  ui::TreeView::Node* node = TVW_Materials.selected();
  if (at.level() <= 1) {
    NameForm f(backend());
    f.load();
    f.setCaption(at.level() == 0 ? "New Material Name" : "New Size Name");
    f.LBL_Header.setCaption("&Name:");
    f.TXT_Name.setText(at.level() == 0 ? material->Name() : (size != nullptr ? size->Name : std::string()));
    f.show(ui::Modal, this);
    if (!f.Cancelled) {
      const std::string name = f.TXT_Name.text();
      if (at.level() == 0) material->Rename(name);
      else if (size != nullptr) size->Rename(name);
      // The node text is changed directly, so the tree keeps its expanded branches and selection.
      // The key holds positions and not names, so it stays valid after a rename.
      if (node != nullptr) node->text = name;
      dataChanged_ = true;
    }
    f.unload();
    f.release();
    return;
  }
  CPipeType* type = size != nullptr ? size->PipeType(at.type) : nullptr;
  if (type == nullptr) return;
  auto f = std::make_unique<MatNameForm>(backend());
  f->load();
  f->TXT_Material.setText(type->MaterialName);
  f->TXT_Size.setText(type->SizeName);
  f->TXT_Type.setText(type->Name);
  f->Geometry = material->Geometry;
  f->SelectGeometry(material->Geometry);
  f->TXT_InnerDiameter.setText(CommonNumbers::NumberToText(type->ID));
  MatNameForm::SelectUnit(f->CMB_InnerDiameterUnits, type->IDUnits);
  // A dimension is carried over only when it has a unit and is above zero, so an unused one leaves
  // the box as the form set it up and does not show 0.
  if (CommonStrings::IsTextSpecified(type->NonCylinder1Units) && type->NonCylinder1 > 0.0f) {
    f->TXT_NonCylinder1.setText(CommonNumbers::NumberToText(type->NonCylinder1));
    MatNameForm::SelectUnit(f->CMB_NonCylinder1Units, type->NonCylinder1Units);
  }
  if (CommonStrings::IsTextSpecified(type->NonCylinder2Units) && type->NonCylinder2 > 0.0f) {
    f->TXT_NonCylinder2.setText(CommonNumbers::NumberToText(type->NonCylinder2));
    MatNameForm::SelectUnit(f->CMB_NonCylinder2Units, type->NonCylinder2Units);
  }
  if (CommonStrings::IsTextSpecified(type->WallThicknessUnits()) && type->WallThickness() > 0.0f) {
    f->TXT_WallThickness.setText(CommonNumbers::NumberToText(type->WallThickness()));
    MatNameForm::SelectUnit(f->CMB_WallThicknessUnits, type->WallThicknessUnits());
  }
  f->ShowMSTEdit(2);
  // The fields are written straight into the library object, so the change is in the shared list
  // at once. Cancelling the whole window later undoes it by reading the lists again.
  if (!f->Cancelled) {
    type->Name = f->TXT_Type.text();
    if (node != nullptr) node->text = type->Name;
    type->ID = CommonNumbers::ParseSingleValue(f->TXT_InnerDiameter.text());
    type->IDUnits = f->CMB_InnerDiameterUnits.text();
    type->NonCylinder1 = CommonNumbers::ParseSingleValue(f->TXT_NonCylinder1.text());
    type->NonCylinder1Units = f->CMB_NonCylinder1Units.text();
    type->NonCylinder2 = CommonNumbers::ParseSingleValue(f->TXT_NonCylinder2.text());
    type->NonCylinder2Units = f->CMB_NonCylinder2Units.text();
    type->SetWallThickness(CommonNumbers::ParseSingleValue(f->TXT_WallThickness.text()));
    type->SetWallThicknessUnits(f->CMB_WallThicknessUnits.text());
    dataChanged_ = true;
    RefreshSelectedNode();
  }
  f->unload();
  f->release();
}

// Deletes the selected type, size or material after a question that spells out what will go.
// Removal is asked for with source index 2, so a material can outlive the deletion if sizes from
// other sources remain. After a failure at type or size level it returns before dataChanged_ is
// set.
void MaterialEditForm::OnDelete() {
  const Position at = SelectedPosition();
  CPipeMaterial* material = LibraryMaterial(at.material);
  ui::TreeView::Node* node = TVW_Materials.selected();
  if (material == nullptr || node == nullptr) return;
  CPipeSize* size = at.size > 0 ? material->PipeSize(at.size) : nullptr;
  const ui::TreeView::Node* sizeNode = at.level() == 2 ? node->parent : at.level() == 1 ? node : nullptr;
  // The names for the question come from the tree: a type's material is two parents up, a size's
  // is one, and a material is the node itself.
  const ui::TreeView::Node* materialNode = at.level() == 2 ? node->parent->parent : at.level() == 1 ? node->parent : node;
  std::string text;
  if (at.level() == 2) {
    text = "Delete the following database item?\r\n\r\nMaterial= " + materialNode->text + "\r\nSize=     " +
           sizeNode->text + "\r\nType=     " + node->text;
  } else if (at.level() == 1) {
    text = "Delete the following database items?\r\n\r\nMaterial= " + materialNode->text + "\r\nSize=     " +
           sizeNode->text + "\r\nType=      All Types that are not read-only";
  } else {
    text = "Delete the following database items?\r\n\r\nMaterial= " + materialNode->text +
           "\r\nSize=     All Sizes that are not read-only\r\nType=     All Types that are not read-only";
  }
  if (COMMON::ShowMessageBox(text, 1 + COMMON::kMsgQuestion) != 1) return;
  // Kept as a copy, because after the rebuild the nodes are found by name and the old node
  // pointers can no longer be used.
  const std::string materialName = material->Name();
  if (at.level() == 2) {
    const std::string sizeName = size != nullptr ? size->Name : std::string();
    CPipeType* type = size != nullptr ? size->PipeType(at.type) : nullptr;
    if (type == nullptr || !size->RemoveType(type->Name, 2)) {
      COMMON::ShowMessage("An unknown error occurred deleting the Type: " + node->text, COMMON::kMsgInformation);
      return;
    }
    FillMaterialTree();
    SelectTreeNode(materialName, sizeName, "");
  } else if (at.level() == 1) {
    if (size == nullptr || !material->RemoveSize(size->Name, 2)) {
      COMMON::ShowMessage("An unknown error occurred deleting the Size: " + node->text, COMMON::kMsgInformation);
      return;
    }
    FillMaterialTree();
    SelectTreeNode(materialName, "", "");
  } else {
    // The names are gathered before anything is removed, since removal changes NumSizes and can
    // renumber the sizes. If size 1 were removed inside a counting loop, the former size 2 could
    // move to 1 and be passed over.
    std::vector<std::string> names;
    for (std::int16_t s = 1; s <= material->NumSizes(); ++s) names.push_back(material->PipeSize(s)->Name);
    for (const std::string& name : names) material->RemoveSize(name, 2);
    // The material itself goes only when no size is left; read-only sizes keep it in the list.
    if (material->NumSizes() == 0) {
      // The list index equals the material number, so no offset is needed. The count has to drop
      // together with the entry for LibraryMaterial to keep its bounds right, and the material
      // pointer must not be used from here on.
      COMPDATA::PipeMaterials.erase(COMPDATA::PipeMaterials.begin() + at.material);
      --COMPDATA::NumPipeMaterials;
      // Later materials move down one place, so the remembered number could now mean another
      // material. Material numbers start at 1, so 0 matches none and forces the grid to be filled
      // on the next selection.
      shownPropertiesMaterial_ = 0;
    }
    FillMaterialTree();
  }
  dataChanged_ = true;
}

// Enters a friction or insulation data set for the selected material, size or type. The item line
// is built for that same level, with only the chosen kind of data in it. The tree structure does
// not change, so refreshing the node is enough.
void MaterialEditForm::OnNewDataSet(bool friction) {
  const Position at = SelectedPosition();
  CPipeMSTLevel* holder = SelectedHolder();
  if (holder == nullptr) return;
  auto f = std::make_unique<MatNameForm>(backend());
  f->load();
  PrepareNameForm(*f, at);
  if (at.level() == 2) {
    const CPipeType* type = LibraryMaterial(at.material)->PipeSize(at.size)->PipeType(at.type);
    f->TXT_Type.setText(type->Name);
    f->TXT_InnerDiameter.setText(CommonNumbers::NumberToText(type->ID));
    MatNameForm::SelectUnit(f->CMB_InnerDiameterUnits, type->IDUnits);
  }
  if (friction) {
    std::string name = "New Friction Data Set";
    // Tries the plain name first and then adds 1, 2 and so on until the holder does not have it.
    // If the plain name and "New Friction Data Set 1" are taken, the result ends in 2. The limit
    // keeps the loop finite.
    for (int n = 1; holder->IsDuplicateFrictionName(name) && n < 10000; ++n) name = "New Friction Data Set " + std::to_string(n);
    f->TXT_FrictionDescription.setText(name);
  } else {
    f->TXT_InsulationDescription.setText("New Insulation Data Set");
  }
  f->ShowMSTEdit(friction ? 4 : 5);
  if (!f->Cancelled) {
    CUSTOM::AddCustomPipeMaterial(
        f->BuildMSTDataString(static_cast<std::int16_t>(at.level()), false, friction, !friction), 2);
    RefreshSelectedNode();
    dataChanged_ = true;
  }
  f->unload();
  f->release();
}

// Loads the selected data set into the entry window and writes the result back through the holder.
// The read-only test is made again here, so the rule does not depend on the button state alone and
// the user is told the reason.
void MaterialEditForm::OnEditDataSet(bool friction) {
  const Position at = SelectedPosition();
  CPipeMSTLevel* holder = SelectedHolder();
  ui::ListView& list = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
  const int n = SelectedListItem(list);
  if (holder == nullptr || n == 0) {
    ShowMaterialMessage(friction ? "First select a friction data set to change."
                                 : "First select a Insulation data set to change.");
    return;
  }
  // The row may have moved through sorting, so the data set number is taken from the key: a row
  // with key "a4" is data set 4 wherever it stands.
  const auto i = static_cast<std::int16_t>(MaterialKeyNumber(list.item(n).key));
  if (!IsEditable(friction ? holder->FrictionSourceDBIndex(i) : holder->InsulationSourceDBIndex(i))) {
    ShowMaterialMessage(friction ? "This friction data set cannot be changed because it is from a read-only file."
                                 : "This Insulation data set cannot be changed because it is from a read-only file.");
    return;
  }
  auto f = std::make_unique<MatNameForm>(backend());
  f->load();
  const ui::TreeView::Node* node = TVW_Materials.selected();
  const ui::TreeView::Node* materialNode = at.level() == 2 ? node->parent->parent : at.level() == 1 ? node->parent : node;
  f->TXT_Material.setText(materialNode->text);
  if (at.level() >= 1) f->TXT_Size.setText(at.level() == 2 ? node->parent->text : node->text);
  if (at.level() == 2) {
    const CPipeType* type = LibraryMaterial(at.material)->PipeSize(at.size)->PipeType(at.type);
    f->TXT_Type.setText(node->text);
    f->TXT_InnerDiameter.setText(CommonNumbers::NumberToText(type->ID));
    MatNameForm::SelectUnit(f->CMB_InnerDiameterUnits, type->IDUnits);
  }
  // The holder finds the data set to modify by its description, so the old one is kept apart from
  // the text the user may change in the window.
  const std::string oldName = list.item(n).text;
  if (friction) {
    // The model is selected first, so that the visibility test for the unit list below sees the
    // state that belongs to this model. A model missing from the list leaves the form's current
    // choice.
    const int model = CommonControls::FindComboIndexByItemData(f->CMB_RoughnessType, holder->FrictionModel(i));
    if (model >= 0) f->CMB_RoughnessType.setListIndex(model);
    f->TXT_Roughness.setText(CommonNumbers::NumberToText(holder->FrictionValue(i)));
    f->TXT_Roughness.selectAll();
    f->TXT_FrictionDescription.setText(oldName);
    if (f->CMB_RoughnessUnits.visible()) MatNameForm::SelectUnit(f->CMB_RoughnessUnits, holder->FrictionValueUnits(i));
  } else {
    const int insulation = CommonControls::FindComboItem(f->CMB_InsulationDatabase, holder->InsulationDatabase(i));
    if (insulation >= 0) f->CMB_InsulationDatabase.setListIndex(insulation);
    f->TXT_InsulationThickness.setText(CommonNumbers::NumberToText(holder->InsulationThickness(i)));
    f->TXT_InsulationThickness.selectAll();
    f->TXT_InsulationDescription.setText(oldName);
    MatNameForm::SelectUnit(f->CMB_InsulationThicknessUnits, holder->InsulationThicknessUnits(i));
  }
  f->ShowMSTEdit(friction ? 4 : 5);
  if (!f->Cancelled) {
    if (friction) {
      // The holder gets the model's code from the item data and not its position in the list; with
      // no model chosen the code is 0.
      const int model = f->CMB_RoughnessType.listIndex();
      // Line breaks and outer blanks are removed from the new description, because it serves as
      // the name by which the set is later found and matched with the default.
      holder->ModifyFrictionDataSet(oldName,
                                    CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(f->TXT_FrictionDescription.text())),
                                    CommonNumbers::ParseSingleValue(f->TXT_Roughness.text()), f->CMB_RoughnessUnits.text(),
                                    static_cast<std::int16_t>(model >= 0 ? f->CMB_RoughnessType.itemData(model) : 0));
    } else {
      holder->ModifyInsulationDataSet(
          oldName, CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(f->TXT_InsulationDescription.text())),
          CommonNumbers::ParseSingleValue(f->TXT_InsulationThickness.text()), f->CMB_InsulationThicknessUnits.text(),
          f->CMB_InsulationDatabase.text());
    }
    RefreshSelectedNode();
    dataChanged_ = true;
  }
  f->unload();
  f->release();
}

// Deletes the selected data set by its description once the user confirms. If the holder reports
// that nothing was removed, a message appears and dataChanged_ keeps its value.
void MaterialEditForm::OnDeleteDataSet(bool friction) {
  CPipeMSTLevel* holder = SelectedHolder();
  ui::ListView& list = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
  const int n = SelectedListItem(list);
  // The description is what the removal goes by, so a row without one is treated as if nothing
  // were selected.
  if (holder == nullptr || n == 0 || list.item(n).text.empty()) {
    ShowMaterialMessage(friction ? "No friction data set is selected. Nothing to delete."
                                 : "No Insulation data set is selected. Nothing to delete.");
    return;
  }
  const ui::ListView::Item& item = list.item(n);
  const std::string description = item.text;
  const std::string text = std::string(friction ? "Delete the following friction data set item?"
                                                : "Delete the following Insulation data set item?") +
                           "\r\n\r\nData Set= " + description + "\r\n" + (friction ? "Model=     " : "Type=     ") +
                           item.subItems.at(0) + "\r\nValue=     " + item.subItems.at(1);
  if (COMMON::ShowMessageBox(text, 1 + COMMON::kMsgQuestion) != 1) return;
  const bool removed = friction ? holder->RemoveFrictionDataSet(description, -1)
                                : holder->RemoveInsulationDataSet(description, -1);
  if (!removed) {
    COMMON::ShowMessage(std::string(friction ? "An unknown error occurred deleting the Friction Data Set: "
                                             : "An unknown error occurred deleting the Insulation Data Set: ") +
                            description,
                        COMMON::kMsgInformation);
    return;
  }
  RefreshSelectedNode();
  dataChanged_ = true;
}

// Makes the selected data set the default of the holder and, with forAll, of the levels beneath
// it. The default is stored as a description, so the same text is given to each object.
void MaterialEditForm::OnSetDefault(bool friction, bool forAll) {
  const Position at = SelectedPosition();
  CPipeMSTLevel* holder = SelectedHolder();
  ui::ListView& list = friction ? LVW_FrictionDataSets : LVW_InsulationDataSets;
  const int n = SelectedListItem(list);
  if (holder == nullptr || n == 0) return;
  const std::string description = list.item(n).text;
  auto set = [friction, &description](CPipeMSTLevel& level) {
    if (friction) level.SetFrictionDataSetDefault(description);
    else level.SetInsulationDataSetDefault(description);
  };
  set(*holder);
  // From a material this reaches all its sizes and their types. From a size it reaches only that
  // size and its types: with size 2 of 3 selected, 1 and 3 are skipped. The selected size is
  // simply set a second time to the same text.
  if (forAll && at.level() < 2) {
    CPipeMaterial* material = LibraryMaterial(at.material);
    for (std::int16_t s = 1; s <= material->NumSizes(); ++s) {
      CPipeSize* size = material->PipeSize(s);
      if (at.level() == 1 && s != at.size) continue;
      set(*size);
      for (std::int16_t t = 1; t <= size->NumTypes(); ++t) set(*size->PipeType(t));
    }
  }
  RefreshSelectedNode();
  dataChanged_ = true;
}

// Selects an item by name after the tree was rebuilt. An empty size stops at the material and an
// empty type at the size, which OnDelete uses to land on the parent. If a name is not found, the
// selection is left as it was, which after FillMaterialTree is the root.
void MaterialEditForm::SelectTreeNode(const std::string& material, const std::string& size, const std::string& type) {
  LVW_FrictionDataSets.clear();
  // A node matches when both its own text and its parent's text agree, and the first match in node
  // order is taken.
  auto findChild = [this](const std::string& text, const std::string& parentText) -> ui::TreeView::Node* {
    for (int i = 1; i <= TVW_Materials.count(); ++i) {
      ui::TreeView::Node* n = TVW_Materials.node(i);
      if (n->text == text && n->parent != nullptr && n->parent->text == parentText) return n;
    }
    return nullptr;
  };
  // This text has to equal the root caption set in FillMaterialTree; if only one of them is
  // changed, no material is found.
  ui::TreeView::Node* found = findChild(material, "Pipe Materials");
  if (found == nullptr) return;
  if (!size.empty()) {
    found = findChild(size, material);
    if (found == nullptr) return;
  }
  if (!type.empty()) {
    found = findChild(type, size);
    if (found == nullptr) return;
  }
  // Opens the branches from the parent up to the root, so that the selected node can be seen.
  for (ui::TreeView::Node* p = found->parent; p != nullptr; p = p->parent) TVW_Materials.setExpanded(*p, true);
  TVW_Materials.select(found);
  TVW_Materials.setExpanded(*found, true);
}

// The lists already hold the edits, so only a changed state has to be passed to the database.
// Unloading with FromCode keeps QueryUnload from asking about discarding them.
void MaterialEditForm::OnOK() {
  if (dataChanged_) CUSTOM::AddCustomPipeMaterialToDatabase();
  unload(ui::FromCode);
}

// Returns true when the window may close. Without changes there is no question. Otherwise answer 6
// discards the edits, and any other answer keeps the window open with the edits intact.
bool MaterialEditForm::ConfirmCancel() {
  if (!dataChanged_) return true;
  const int answer = COMMON::ShowMessageBox(
      "You have made changes to the database that will discarded if you cancel. Do you want to cancel and discard "
      "these changes?",
      4 + COMMON::kMsgQuestion);
  if (answer != 6) return false;
  // The edits were made directly in the shared lists, so closing the window would not undo them;
  // reading the lists again does. The tree still shows the old contents at this point, so the
  // caller is expected to close the window.
  CUSTOM::ReadMaterialList();
  dataChanged_ = false;
  return true;
}

// ---- property graph ----

void MaterialEditForm::OnShowGraph() {
  // Draws the property chosen in the list for the selected material. The entry's item data is the
  // property index, checked against the number of properties before use. With no entry or no
  // material selected, nothing happens.
  const int entry = CMB_GraphPropertyTypes.listIndex();
  if (entry < 0) return;
  const int property = CMB_GraphPropertyTypes.itemData(entry);
  const CPipeMaterial* material = LibraryMaterial(SelectedPosition().material);
  if (material == nullptr || property < 0 || property >= material->Properties.NumProperties()) return;
  const CPhysicalProperties& props = material->Properties;
  const std::string units = props.PropertyUnits(property);
  if (!CommonStrings::IsTextSpecified(units) || props.NumCurveFitConsts(property) < 1) {
    COMMON::ShowMessage(CMB_GraphPropertyTypes.list(entry) + " not specified. Cannot show graph.", COMMON::kMsgInformation);
    return;
  }
  QuickGraphForm graph(backend());
  graph.load();
  // The graph is set up before the curve is filled in and the line formats follow afterwards. The
  // window is shown only if Fill reports success, and it is unloaded in either case.
  Junction::SetupCurveGraph(graph.GRA_Curve);
  const bool drawn = PropertyGraph::Fill(graph, material->Name(), props, property,
                                         PIPEMod::GetMaterialPropertyName(static_cast<std::int16_t>(property), -1));
  Junction::ApplyGraphLineFormats(graph.GRA_Curve, 1);
  if (drawn) {
    graph.GRA_Curve.drawGraph();
    graph.show(ui::Modal, this);
  }
  graph.unload();
}
