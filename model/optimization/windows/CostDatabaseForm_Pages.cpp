// The three cost pages of the cost database window: the trees of the engineering database's
// pipe materials, junction components and fittings, and the grid of the costs of the item chosen,
// one column per cost, edited in place and stored back into the window's cost manager.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctPump.h"
#include "model/COMMON_Model.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/CostScaleTableGrid.h"
#include "model/optimization/windows/CostTreeIcons.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Services.h"

namespace {

using CostScaleTableGrid::Unspecified;

// Rows of a cost grid: one field of a cost per row, one cost per column.
enum CostRow : int {
  // The numbers are grid row indexes, so the order is fixed by the captions array in
  // SetupCostGrid, which needs one entry per row: kDescription is 1, kCost is 7, kPer is 8 and
  // kCostRows comes out as 14. Row 0 is the "Cost #n" heading and has no name here. A new row has
  // to be added in both places at the same position.
  kDescription = 1, kKind, kMaterial, kSize, kType, kTableUsage, kCost, kPer, kPerUnits, kPerUnits2, kMultiplier,
  kSizeTable, kTimeTable, kCostRows
};
constexpr ui::Color kNotApplicable = 0x010101;  // a solid near-black block: the text cannot be seen
constexpr ui::Twips kCostColumnWidth = 2400;
// These equal the refersToType values the header gives to the three CostPage members, and they are
// also handed to the cost manager when costs are stored, so both ends must change together.
constexpr std::int16_t kPipeItems = 2, kJunctionItems = 1, kFittingItems = 5;
constexpr std::int16_t kReservoir = 2, kAssignedFlow = 3, kAssignedPressure = 4, kControlValve = 9, kSpray = 19,
                       kPump = 17;
// Passed to ListTablesInCombo to choose which scale tables a cell offers.
constexpr std::int32_t kDiameterTable = 1, kTimeScaleTable = 2, kPowerTable = 3, kCvTable = 4;
constexpr int kOkCancel = 1, kAnswerOK = 1;

// Empty text is refused before the regional parse, so a blank cost cell counts as not filled in.
bool IsNumber(const std::string& text) { return !text.empty() && CommonNumbers::IsNumericRegional(text); }

// The unit family of a "Cost Per" basis, -1 for a basis without units.
int BasisFamily(const std::string& basis) {
  // Tests run from the exact names down to a fallback: "Length", an empty text and any unknown
  // basis all end as a length. The "Time per ..." forms give the time family because this function
  // covers only the first unit; "Time per Mass" is time here and mass in SecondBasisFamily.
  if (basis == "Item" || basis == "NA") return -1;
  if (basis == "Time" || basis == "Time per Item" || basis == "Time per Length" || basis == "Time per Mass") {
    return Units::kTimeLong;
  }
  if (basis == "Diameter") return Units::kDiameter;
  if (basis == "Mass") return Units::kMass;
  if (basis == "Power") return Units::kPower;
  if (basis == "Energy") return Units::kEnergy;
  return Units::kLength;
}

// The family of the second "per" unit of a pipe cost's basis, -1 for none.
int SecondBasisFamily(const std::string& basis) {
  // The answer has a meaning only for the "Time per ..." bases. "Length" or "Mass" also yields the
  // length family, which is why AdjustColumn tests for a maintenance cost before it uses the
  // result.
  if (basis == "Time per Item") return -1;
  if (basis == "Time per Mass") return Units::kMass;
  return Units::kLength;
}

// Builds the "|" separated form the grid's comboList expects: {"All Sizes", "4 inch"} becomes "All
// Sizes|4 inch". An empty vector gives "", which BeforeEdit passes on as a free text cell.
std::string Joined(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += (joined.empty() ? "" : "|") + item;
  return joined;
}

// Looks in the model's own material list, not in the window's materials_, which come from the
// engineering database. Slot 0 is never returned, and the result is null when the name is not
// found, the index is past the end or the slot is empty.
const CPipeMaterial* ModelMaterial(const std::string& name) {
  const std::int16_t at = CUSTOM::FindPipeMaterialIndex(name);
  if (at <= 0 || static_cast<std::size_t>(at) >= COMPDATA::PipeMaterials.size()) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(at)].get();
}

std::string FirstModelMaterial() {
  // The loop is bounded by both the count and the vector's size, and empty slots are passed over.
  // An empty string means the model has no material, and OnNewCost then fills the material rows
  // with "NA".
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials && static_cast<std::size_t>(m) < COMPDATA::PipeMaterials.size(); ++m) {
    if (COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]) return COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->Name();
  }
  return std::string();
}

// The descriptions of the speed configurations of a pump component that the model's components
// hold under that name, when it has more than one and is a pump of curves (pump type 0).
std::vector<std::string> PumpConfigurations(std::int16_t jctType, const std::string& name) {
  std::vector<std::string> descriptions;
  if (jctType != kPump) return descriptions;
  for (std::size_t c = 1; c < COMPDATA::CustomJcts.size(); ++c) {
    CCustomJct* component = COMPDATA::CustomJcts[c].get();
    if (!component || component->JctType != kPump || component->CustomName != name) continue;
    // The component's data may have to be loaded just to be read. The earlier state is remembered
    // so that a component that was already loaded stays loaded, and one loaded here is unloaded
    // again below.
    const bool wasLoaded = component->IsLoaded();
    std::int16_t err = 0;
    if (!wasLoaded) component->SetUpCustomData(err);
    // Null when loading failed or when the component's inner object is not a pump; both cases lead
    // to an empty list rather than an early return, so the unload below still runs.
    const auto* pump = err == 0 ? dynamic_cast<const CJctPump*>(component->InternalJctObj()) : nullptr;
    if (pump && pump->NumConfigs() > 1 && pump->PumpType() == 0) {
      for (std::int16_t i = 1; i <= pump->NumConfigs(); ++i)
        if (const CPumpConfiguration* config = pump->PumpConfig(i))
          descriptions.push_back(CommonStrings::GetPumpConfigDescription(*config));
    }
    if (!wasLoaded) component->UnloadCustomData();
    // Only the first pump component with this name counts, even when it turned out to have a
    // single configuration.
    break;
  }
  return descriptions;
}

}  // namespace

// Connects the three pages to one set of handlers, each bound to its own CostPage. An edit runs
// BeforeEdit, StartEdit, then AfterEdit: the first picks the list or refuses, the second notes the
// old text, the third adjusts the dependent cells and marks the page for StoreCostGrid.
void CostDatabaseForm::InstallCostPages() {
  for (CostPage* page : {&pipePage_, &junctionPage_, &fittingPage_}) {
    // The handlers keep a reference to this page. The pages are members of the form, so the
    // reference does not depend on the loop's temporary list of pointers.
    CostPage& p = *page;
    p.tree.NodeClick = [this, &p](ui::TreeView::Node& node) { OnNodeClick(p, node); };
    p.newCost.Click = [this, &p] { OnNewCost(p); };
    p.deleteCost.Click = [this, &p] { OnDeleteCost(p); };
    p.grid.editable = ui::EditKeyMouse;
    // Headings, cells marked "NA" and read-only databases are refused first. After that CellList
    // decides: no value refuses the edit, "" opens the cell for free text, and anything else
    // becomes its drop-down list.
    p.grid.BeforeEdit = [this, &p](int r, int c, bool& cancel) {
      if (readOnly_ || r < 1 || c < 1 || r >= p.grid.rows() || p.grid.textMatrix(r, c) == "NA") {
        cancel = true;
        return;
      }
      // Worked out afresh for each edit, because the list depends on other cells of the same
      // column, such as the cost type and the basis.
      const std::optional<std::string> list = CellList(p, r, c);
      if (!list) {
        cancel = true;
        return;
      }
      p.grid.comboList = *list;
    };
    p.grid.StartEdit = [this, &p](int r, int c, bool&) {
      if (r == kPer) {
        // The column first follows the basis it holds: its units belong to that basis.
        const std::string before = p.grid.textMatrix(kPer, c);
        AdjustColumn(p, kPer, c, before);
      }
      // Taken after the adjustment above, so that AfterEdit compares with the text the user really
      // starts from.
      p.editBefore = p.grid.textMatrix(r, c);
    };
    p.grid.AfterEdit = [this, &p](int r, int c) {
      // A non-empty comboList tells that a list cell was edited. Free text cells (description,
      // cost, multiplier) have no dependent cells, and choosing the same entry again leaves the
      // rest of the column alone.
      if (!p.grid.comboList.empty() && p.grid.textMatrix(r, c) != p.editBefore) AdjustColumn(p, r, c, p.editBefore);
      // The adjustment may have turned other cells to or from "NA", so colours and drop-down
      // markers are redone for the whole grid and not just for the edited cell.
      PaintCostGrid(p);
      p.changed = true;
      databaseSaved_ = false;
    };
    p.grid.MouseUp = [this, &p](int, int, ui::Twips, ui::Twips) { UpdateDeleteCost(p); };
    p.grid.LostFocus = [this, &p] { UpdateDeleteCost(p); };
  }
  // A component's engineering data: its junction window, read-only.
  BTN_JctEngData.setVisible(static_cast<bool>(ShowEngineeringData));
  BTN_JctEngData.setEnabled(false);
  // Works only on a component node, whose tag is a plain position such as "5". Junction type nodes
  // have no tag, and a speed configuration's tag holds a comma ("5,2"), so both return without
  // opening anything. The position counts from 1 while components_ counts from 0, hence the minus
  // one.
  BTN_JctEngData.Click = [this] {
    const ui::TreeView::Node* node = TVW_Junctions.selected();
    if (!node || node->tag.empty() || node->tag.find(',') != std::string::npos || !ShowEngineeringData) return;
    const long at = CommonNumbers::ParseLongValue(node->tag);
    if (at < 1 || static_cast<std::size_t>(at) > components_.size()) return;
    const Component& component = components_[static_cast<std::size_t>(at - 1)];
    ui::HourglassGuard hourglass(backend().services());
    ShowEngineeringData(*this, component.jctType, component.name);
  };
  // The order matters: the grid is stored while page.key still names its item, then the tree is
  // rebuilt, and only then is the key cleared. The new tree has no chosen item, so ShowCostGroup
  // with an empty key leaves an empty grid and a disabled "New Cost".
  OPT_Sort.Click = [this](int) {
    if (!databaseLoaded_) return;
    StoreCostGrid(pipePage_);
    FillMaterialTree();
    pipePage_.key.clear();
    ShowCostGroup(pipePage_);
    UpdateAllTreeButtons();
  };
}

// ---- the engineering database's lists and the trees ---------------------------------------------

void CostDatabaseForm::ReadEngineeringLists() {
  // Rebuilds the three lists the trees are filled from. Tree tags hold positions in these lists,
  // so the trees must be filled again after each call; FillCostPages does both in that order.
  materials_.clear();
  // The empty slot 0 makes positions start at 1, as the tags and the cost manager call in
  // StoreCostGrid expect. Loops over materials_ start at 1 and must not touch this null entry.
  materials_.push_back(nullptr);
  components_.clear();
  fittings_ = std::make_unique<CAddLossMgr>();
  fittings_->SetCategoryParentMrg(fittings_.get());
  const std::int16_t source = CUSTOM::FindCostDBIndex(header_.EngDataDescription);
  std::string file = header_.EngDataFileName;
  // The path in the header is used when it exists on disk. Otherwise the connection found through
  // the database's description supplies the file, and without a connection the name becomes empty.
  if (!std::filesystem::exists(file)) {
    // A file kept by its bare name: the connected engineering database of that description.
    const CDatabaseObject* connection = COMPDATA::Connection(source);
    file = connection ? connection->FileName : std::string();
  }
  // Without a file the lists stay empty except for slot 0 and the fittings manager, so the trees
  // come out empty and nothing fails later.
  if (Unspecified(file)) return;
  std::int16_t count = 0, err = 0;
  std::vector<std::string> lines, names;
  CUSTOM::ListDatabaseSectionItems(file, 3, 0, count, lines, names, err);
  for (const std::string& line : lines) {
    const std::vector<std::string> f = SplitRecordFields(line);
    // SplitRecordFields puts the first field at index 1. A short line gives "" for its missing
    // fields instead of reading past the end, and the checks below rely on that.
    auto field = [&f](std::size_t k) { return k < f.size() ? f[k] : std::string(); };
    if (field(2).empty()) continue;
    CPipeMaterial* material = nullptr;
    // Several lines can carry the same material, one for each size and type, so an existing entry
    // is looked up by name before a new one is made.
    for (std::size_t m = 1; m < materials_.size(); ++m)
      if (materials_[m]->Name() == field(2)) material = materials_[m].get();
    if (material == nullptr) {
      auto created = std::make_unique<CPipeMaterial>();
      created->SetName(field(2));
      created->Geometry = CommonNumbers::ParseIntegerValue(field(1), false);
      created->MSTSourceDBIndex = source;
      // The plain pointer is taken before ownership moves into the vector. It stays valid when the
      // vector grows, since only the owning pointers are moved, not the material itself.
      material = created.get();
      materials_.push_back(std::move(created));
    }
    // A line without a type name still adds its material above, but no size or type.
    if (field(4).empty()) continue;
    CPipeSize* size = material->PipeSize(material->AddNewSize(field(3)));
    if (size == nullptr) continue;
    // The source is filled in only where none is set, so a later line does not replace the one a
    // size already carries.
    if (size->MSTSourceDBIndex <= 0) size->MSTSourceDBIndex = source;
    CPipeType* type = size->PipeType(size->AddNewType(field(4)));
    if (type == nullptr) continue;
    if (type->MSTSourceDBIndex <= 0) type->MSTSourceDBIndex = source;
    const float diameter = CommonNumbers::ParseSingleValue(field(5), true, false);
    // The first usable diameter wins. If the type already holds 4.026 with a real unit, a later
    // line giving 4.03 is ignored; it is taken only when the stored value is zero or less or its
    // unit is "NONE". A zero or negative figure in the line is never stored.
    if (diameter > 0.0f && (type->ID <= 0.0f || CommonStrings::ToUpper(type->IDUnits) == "NONE")) {
      type->ID = diameter;
      type->IDUnits = field(6);
    }
  }
  // Type numbers without a name are skipped. Going through the types in ascending order keeps the
  // components of one type next to each other in components_ and orders the roots of the junction
  // tree.
  for (std::int16_t jctType = 1; jctType <= 27; ++jctType) {
    if (COMPDATA::GetJctTypeName(jctType).empty()) continue;
    CUSTOM::ListDatabaseSectionItems(file, 2, jctType, count, lines, names, err);
    for (const std::string& name : names)
      if (!name.empty()) components_.push_back({jctType, name, PumpConfigurations(jctType, name)});
  }
  CUSTOM::ListDatabaseSectionItems(file, 20, 0, count, lines, names, err);
  // The fittings section is read from the full lines, which the manager parses, whereas the
  // junction sections above need only the names.
  for (const std::string& line : lines) fittings_->ParseDatabaseLineAndAdd(line, 1);
}

void CostDatabaseForm::FillMaterialTree() {
  ui::TreeView& tree = TVW_Materials;
  tree.clear();
  // Two layouts share one rule: a node's tag is the material, size and type positions joined by
  // commas, whatever its place in the tree. NodeKey reads only the tag, so an item has the same
  // cost key in both layouts.
  const bool byType = OPT_Sort[1].value();
  for (std::size_t m = 1; m < materials_.size(); ++m) {
    const CPipeMaterial& material = *materials_[m];
    // Node keys extend the parent's key. The second material is "m2", its third size "m2s3" and
    // that size's first type "m2s3t1", with the tags "2", "2,3" and "2,3,1".
    const std::string mKey = "m" + std::to_string(m);
    if (ui::TreeView::Node* n = tree.add("", ui::NodeRelation::Last, mKey, material.Name(),
                                         DatabaseIcons::MaterialLevelIcon(0, material.MSTSourceDBIndex))) {
      n->tag = std::to_string(m);
    }
    if (!byType) {
      for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
        const CPipeSize& size = *material.PipeSize(s);
        const std::string sKey = mKey + "s" + std::to_string(s);
        if (ui::TreeView::Node* n = tree.add(mKey, ui::NodeRelation::Child, sKey, size.Name,
                                             DatabaseIcons::MaterialLevelIcon(1, size.MSTSourceDBIndex))) {
          n->tag = std::to_string(m) + "," + std::to_string(s);
        }
        for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
          const std::string tag = std::to_string(m) + "," + std::to_string(s) + "," + std::to_string(t);
          if (ui::TreeView::Node* n =
                  tree.add(sKey, ui::NodeRelation::Child, sKey + "t" + std::to_string(t), size.PipeType(t)->Name,
                           DatabaseIcons::MaterialLevelIcon(2, size.PipeType(t)->MSTSourceDBIndex))) {
            n->tag = tag;
          }
        }
      }
      continue;
    }
    // By type: each schedule-folded type name, and under it the sizes that have such a type.
    std::vector<std::string> typeNames;
    for (std::int16_t s = 1; s <= material.NumSizes(); ++s)
      for (std::int16_t t = 1; t <= material.PipeSize(s)->NumTypes(); ++t) {
        // Folding brings different spellings of a schedule together, so that they share one
        // branch. The list keeps the order in which the names are first met.
        const std::string folded = PIPEMod::FoldScheduleName(material.PipeSize(s)->PipeType(t)->Name);
        bool seen = false;
        for (const std::string& name : typeNames) seen = seen || name == folded;
        if (!seen) typeNames.push_back(folded);
      }
    for (std::size_t k = 0; k < typeNames.size(); ++k) {
      // The "n" sets these type nodes apart from the "s" nodes of the other layout: the first type
      // name of material 2 is "m2n1", and size 3 under it is "m2n1s3".
      const std::string nKey = mKey + "n" + std::to_string(k + 1);
      if (ui::TreeView::Node* n =
              tree.add(mKey, ui::NodeRelation::Child, nKey, typeNames[k], DatabaseIcons::MaterialLevelIcon(2, 1))) {
        // With an empty tag NodeKey answers "NA". A type name on its own spans many sizes and has
        // no cost group, so no cost can be entered on it.
        n->tag = "";
      }
      for (std::int16_t s = 1; s <= material.NumSizes(); ++s) {
        const CPipeSize& size = *material.PipeSize(s);
        for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
          if (PIPEMod::FoldScheduleName(size.PipeType(t)->Name) != typeNames[k]) continue;
          if (ui::TreeView::Node* n =
                  tree.add(nKey, ui::NodeRelation::Child, nKey + "s" + std::to_string(s), size.Name,
                           DatabaseIcons::MaterialLevelIcon(1, size.MSTSourceDBIndex))) {
            n->tag = std::to_string(m) + "," + std::to_string(s) + "," + std::to_string(t);
          }
          // One node per size is enough. A second type of the same size with the same folded name
          // would ask for the node key just used, so the first match stands for the size.
          break;
        }
      }
    }
  }
}

void CostDatabaseForm::FillJunctionTree() {
  ui::TreeView& tree = TVW_Junctions;
  tree.clear();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Component& component = components_[i];
    // Node keys are built from the type number and the component's position: a component of type
    // 17 in position 5 is "j17c5" under "j17", and its second configuration is "j17c5cfg2". The
    // tags are "5" and "5,2".
    const std::string root = "j" + std::to_string(component.jctType);
    // The root of a junction type is added with its first component, so types without components
    // do not show up. It gets no tag, which makes NodeKey answer "NA" for it.
    if (!tree.node(root)) {
      tree.add("", ui::NodeRelation::Last, root, COMPDATA::GetJctTypeName(component.jctType),
               CostTreeIcons::Name(CostTreeIcons::Icon::JunctionType));
    }
    const std::string key = root + "c" + std::to_string(i + 1);
    if (ui::TreeView::Node* n = tree.add(root, ui::NodeRelation::Child, key, component.name,
                                         CostTreeIcons::Name(CostTreeIcons::Icon::Component))) {
      n->tag = std::to_string(i + 1);
    }
    // A pump of several speeds: one node per configuration, priced apart.
    for (std::size_t k = 0; k < component.configurations.size(); ++k) {
      if (ui::TreeView::Node* n = tree.add(key, ui::NodeRelation::Child, key + "cfg" + std::to_string(k + 1),
                                           component.configurations[k], CostTreeIcons::Name(CostTreeIcons::Icon::Speed))) {
        n->tag = std::to_string(i + 1) + "," + std::to_string(k + 1);
      }
    }
  }
}

void CostDatabaseForm::FillFittingTree() {
  TVW_AddLoss.clear();
  // The test of fittings_ in the loop condition covers the time before any engineering database
  // has been read; the tree then stays empty and the tab is hidden below.
  for (std::int32_t category = 1; fittings_ && category <= 7; ++category) {
    if (CAddLossCategory* c = fittings_->AddLossCategory(category)) c->FillLossTree(TVW_AddLoss);
  }
  TAB_Specs.setTabVisible(kFittingTab, TVW_AddLoss.count() > 0);
}

void CostDatabaseForm::FillCostPages() {
  // The pages are cleared before the lists are read again, since the old keys and tags point into
  // lists that are about to go.
  ClearCostPages();
  ReadEngineeringLists();
  // The layout is chosen before the tree is filled because FillMaterialTree reads these option
  // buttons.
  OPT_Sort[0].setValue(true);
  FillMaterialTree();
  FillJunctionTree();
  FillFittingTree();
  UpdateAllTreeButtons();
}

// Edits not yet stored are thrown away here, because changed is reset without a call to
// StoreCostGrid. A caller that wants to keep them has to run StorePendingCostGrids first.
void CostDatabaseForm::ClearCostPages() {
  for (CostPage* page : {&pipePage_, &junctionPage_, &fittingPage_}) {
    page->tree.clear();
    page->key.clear();
    page->changed = false;
    SetupCostGrid(*page);
    page->current.setCaption("Current: ");
    page->newCost.setEnabled(false);
    page->deleteCost.setEnabled(false);
  }
  BTN_JctEngData.setEnabled(false);
  LBL_Diameter.setCaption("");
  UpdateAllTreeButtons();
}

// ---- the cost grid -------------------------------------------------------------------------------

void CostDatabaseForm::SetupCostGrid(CostPage& page) {
  ui::FlexGrid& g = page.grid;
  g.clear();
  // The fixed row and column counts go to zero before the grid shrinks to a single column and are
  // set again only once the new size is in place, so they never exceed the size.
  g.setFixedCols(0);
  g.setFixedRows(0);
  g.setCols(1);
  g.setRows(kCostRows);
  g.setFixedRows(1);
  g.setFixedCols(1);
  const char* const captions[] = {"",        "Description",       "Cost Type",         "Material",
                                  "Material Size", "Material Type",   "Use Size Table",    "Cost",
                                  "Cost Per",      "Cost Per Units",  "Cost Per Units #2", "Multiplier",
                                  "Size Scaling Table", "Time Scaling Table"};
  for (int r = 0; r < kCostRows; ++r) g.setTextMatrix(r, 0, captions[r]);
  // Replaces the plain "Cost" caption. The unit chosen on the General page comes first; the
  // header's unit serves when nothing is selected in the list.
  g.setTextMatrix(kCost, 0, "Cost (" + (CMB_MonetaryUnit.listIndex() >= 0 ? CMB_MonetaryUnit.text() : header_.MonetaryUnits) + ")");
  const bool pipe = page.refersToType == kPipeItems, fitting = page.refersToType == kFittingItems;
  // Rows that do not apply to a page are hidden, not removed, so the CostRow numbers mean the same
  // on all three pages. Material, size and type show only for fittings, the size table rows only
  // outside the pipe page, and the second unit only for pipes.
  for (int r : {kMaterial, kSize, kType}) g.setRowHidden(r, !fitting);
  for (int r : {kTableUsage, kMultiplier, kSizeTable}) g.setRowHidden(r, pipe);
  g.setRowHidden(kPerUnits2, !pipe);
  g.setRowHeight(0, 425);
  g.autoSize(0);
}

// Turns a node into the text under which the cost manager groups its costs. The format ties the
// window to the stored database: a change in wording, spacing or case would make existing costs
// impossible to find. "NA" stands for a node that can have no costs.
std::string CostDatabaseForm::NodeKey(const CostPage& page, const ui::TreeView::Node& node) const {
  if (page.refersToType == kFittingItems) {
    const std::int32_t at = static_cast<std::int32_t>(CommonNumbers::ParseLongValue(node.tag));
    const CAddLoss* fitting = (at > 0 && fittings_) ? fittings_->AddLossItem(at) : nullptr;
    // Fittings are keyed by their ID and not by their position, so the key does not depend on the
    // order in which the manager lists them.
    return fitting ? std::to_string(fitting->ID) : "NA";
  }
  if (page.refersToType == kJunctionItems) {
    // The tag holds the component's position, and a configuration's after a comma.
    const std::size_t comma = node.tag.find(',');
    // Without a comma the length is npos and the whole tag is parsed. An empty tag is caught by
    // the test on the following line, together with positions outside the list.
    const long at = CommonNumbers::ParseLongValue(node.tag.substr(0, comma));
    if (node.tag.empty() || at < 1 || static_cast<std::size_t>(at) > components_.size()) return "NA";
    const Component& component = components_[static_cast<std::size_t>(at - 1)];
    std::string key = COMPDATA::GetJctTypeName(component.jctType) + ", " + component.name;
    if (comma != std::string::npos) {
      const long k = CommonNumbers::ParseLongValue(node.tag.substr(comma + 1));
      if (k < 1 || static_cast<std::size_t>(k) > component.configurations.size()) return "NA";
      // The configuration's description is added after a space, not a comma, so that the key still
      // splits into the type name and one further part. Each configuration thereby has a cost
      // group apart from its pump's.
      key += " " + component.configurations[static_cast<std::size_t>(k - 1)];
    }
    return key;
  }
  // Pipe materials: the tag holds the material, size and type positions in the window's list.
  std::vector<long> at;
  // Splits the tag at its commas: "2,3,1" becomes 2, 3, 1 and "2" becomes a single number. After
  // the last part start is set to the tag's length, which ends the loop.
  std::size_t start = 0;
  while (start < node.tag.size()) {
    const std::size_t comma = node.tag.find(',', start);
    at.push_back(CommonNumbers::ParseLongValue(node.tag.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    start = comma == std::string::npos ? node.tag.size() : comma + 1;
  }
  if (at.empty() || at[0] < 1 || static_cast<std::size_t>(at[0]) >= materials_.size()) return "NA";
  const CPipeMaterial& material = *materials_[static_cast<std::size_t>(at[0])];
  const CPipeSize* size = at.size() > 1 ? material.PipeSize(static_cast<std::int16_t>(at[1])) : nullptr;
  const CPipeType* type = (size && at.size() > 2) ? size->PipeType(static_cast<std::int16_t>(at[2])) : nullptr;
  // A node above the type level stands for everything below it: the tag "2" gives the material's
  // name followed by "all sizes, all types". The lower case belongs to the key and differs from
  // the "All Sizes" shown in grid cells; OnNodeClick compares with this exact spelling.
  return material.Name() + ", " + (size ? size->Name : std::string("all sizes")) + ", " +
         (type ? type->Name : std::string("all types"));
}

void CostDatabaseForm::OnNodeClick(CostPage& page, ui::TreeView::Node& node) {
  if (!costs_) return;
  page.grid.redraw = false;
  // Must come before the key changes, because StoreCostGrid files the grid's columns under
  // page.key. With the two lines swapped, the previous item's costs would land on the newly chosen
  // one.
  if (page.changed) StoreCostGrid(page);
  page.key = NodeKey(page, node);
  ShowCostGroup(page);
  page.grid.redraw = true;
  const bool none = page.key == "NA";
  if (page.refersToType == kFittingItems) {
    page.current.setCaption(none || !node.parent ? "Current: " : "Current: " + node.parent->text + " - " + node.text);
  } else {
    page.current.setCaption(none && page.refersToType == kJunctionItems ? "Current: " : "Current: " + page.key);
  }
  if (page.refersToType == kJunctionItems) {
    // A component node (its tag the component's position; a speed's tag holds a comma too).
    BTN_JctEngData.setEnabled(!none && !node.tag.empty() && node.tag.find(',') == std::string::npos);
  }
  if (page.refersToType == kPipeItems) {
    std::string diameter;
    // The key splits from index 1: material, size, type. The diameter is shown only when all three
    // are particular ones, and the empty text otherwise clears what an earlier node left in the
    // label.
    const std::vector<std::string> parts = SplitRecordFields(page.key);
    if (!none && parts.size() > 3 && parts[2] != "all sizes" && parts[3] != "all types") {
      for (std::size_t m = 1; m < materials_.size(); ++m) {
        if (materials_[m]->Name() != parts[1]) continue;
        const CPipeSize* size = materials_[m]->PipeSize(materials_[m]->GetSizeIndex(parts[2]));
        const CPipeType* type = size ? size->PipeType(size->GetTypeIndex(parts[3])) : nullptr;
        if (type) diameter = "Diameter = " + CommonNumbers::NumberToText(type->ID) + " " + type->IDUnits;
      }
    }
    LBL_Diameter.setCaption(diameter);
  }
}

// Fills the grid with the costs of the page's current key.
void CostDatabaseForm::ShowCostGroup(CostPage& page) {
  // The grid is always rebuilt from its empty layout first, so no column of the previous item
  // survives, even when there is no key or no cost manager.
  SetupCostGrid(page);
  if (costs_ && !page.key.empty()) {
    // The fixed row and column are released while the cost manager fills the grid and set again
    // afterwards, the same order as in SetupCostGrid.
    page.grid.setFixedCols(0);
    page.grid.setFixedRows(0);
    costs_->LoadCostGrid(page.grid, page.refersToType, page.key);
    page.grid.setFixedRows(1);
    page.grid.setFixedCols(1);
  }
  PaintCostGrid(page);
  // Filling the grid is not an edit. Without this reset the next node click would store the costs
  // just loaded once more.
  page.changed = false;
  page.deleteCost.setEnabled(false);
  page.newCost.setEnabled(!readOnly_ && !page.key.empty() && page.key != "NA");
  page.grid.select(0, page.grid.cols() > 1 ? 1 : 0);
}

// "NA" cells are a solid block that cannot be edited; cells with a list carry the drop-down marker.
void CostDatabaseForm::PaintCostGrid(CostPage& page) {
  ui::FlexGrid& g = page.grid;
  for (int c = 1; c < g.cols(); ++c) {
    for (int r = 1; r < g.rows(); ++r) {
      const bool na = g.textMatrix(r, c) == "NA";
      // Text and background get the same colour in an "NA" cell, which is what hides the word. The
      // other cells are set back to the window colours because a cell may have stopped being "NA"
      // since the last paint.
      g.setCell(ui::CellProp::BackColor, r, c, static_cast<std::int32_t>(na ? kNotApplicable : ui::kWindowBackground));
      g.setCell(ui::CellProp::ForeColor, r, c, static_cast<std::int32_t>(na ? kNotApplicable : ui::kWindowText));
      const std::optional<std::string> list = na ? std::nullopt : CellList(page, r, c);
      // An empty picture name takes away a marker left from before. A cell gets no marker when it
      // takes free text or cannot be edited at all.
      g.setCell(ui::CellProp::Picture, r, c, std::string(list && !list->empty() ? CommonControls::kComboPicture : ""));
      g.setCell(ui::CellProp::PictureAlignment, r, c, static_cast<std::int32_t>(ui::AlignRightCenter));
    }
  }
}

std::int16_t CostDatabaseForm::PageJctType(const CostPage& page) const {
  if (page.refersToType != kJunctionItems) return 0;
  // The type is recovered from the key, whose first part is the junction type's name. The result
  // is 0 on the other pages and while no key is set, so none of the junction cases below apply.
  const std::vector<std::string> parts = SplitRecordFields(page.key);
  return parts.size() > 1 ? COMPDATA::GetJctTypeFromName(parts[1]) : std::int16_t{0};
}

// The drop-down list of a cell ("" for free text); no value when the cell cannot be edited.
std::optional<std::string> CostDatabaseForm::CellList(const CostPage& page, int row, int col) {
  const ui::FlexGrid& g = page.grid;
  const bool pipe = page.refersToType == kPipeItems, junction = page.refersToType == kJunctionItems;
  const std::int16_t jctType = PageJctType(page);
  const bool maintenance = CostKinds::IsMaintenanceOrEnergyCostKind(g.textMatrix(kKind, col));
  const std::string basis = g.textMatrix(kPer, col);
  // On the pipe page this row is hidden and can be blank, which makes the flag true. It does no
  // harm because the pipe case of kPer returns before the flag is read.
  const bool sizeTable = g.textMatrix(kTableUsage, col) != "(None)";
  switch (row) {
    case kDescription:
    case kCost:
    case kMultiplier:
      return std::string();
    case kKind:
      return std::string("Material (NR)|Installation (NR)|Maintenance (R)");
    case kMaterial: {
      // The list comes from the model's materials, the same source ModelMaterial uses to find the
      // sizes and types for the rows below.
      std::vector<std::string> names;
      for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials && static_cast<std::size_t>(m) < COMPDATA::PipeMaterials.size(); ++m)
        if (COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]) names.push_back(COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->Name());
      return Joined(names);
    }
    case kSize: {
      std::vector<std::string> names{"All Sizes"};
      if (const CPipeMaterial* material = ModelMaterial(g.textMatrix(kMaterial, col)))
        for (std::int16_t s = 1; s <= material->NumSizes(); ++s) names.push_back(material->PipeSize(s)->Name);
      return Joined(names);
    }
    case kType: {
      std::vector<std::string> names{"All Types"};
      const CPipeMaterial* material = ModelMaterial(g.textMatrix(kMaterial, col));
      if (material == nullptr) return Joined(names);
      std::set<std::string> seen;
      // With a particular size only that size's types are listed, under their full names. "All
      // Sizes" is not the name of a size, so the index is not positive, and the folded names of
      // all sizes are gathered instead, each once.
      const std::int16_t sizeAt = material->GetSizeIndex(g.textMatrix(kSize, col));
      for (std::int16_t s = 1; s <= material->NumSizes(); ++s) {
        if (sizeAt > 0 && s != sizeAt) continue;
        const CPipeSize& size = *material->PipeSize(s);
        for (std::int16_t t = 1; t <= size.NumTypes(); ++t) {
          const std::string name = sizeAt > 0 ? size.PipeType(t)->Name : PIPEMod::FoldScheduleName(size.PipeType(t)->Name);
          if (seen.insert(name).second) names.push_back(name);
        }
      }
      return Joined(names);
    }
    case kTableUsage:
      if (junction && (jctType == kReservoir || jctType == kAssignedFlow || jctType == kAssignedPressure)) {
        return std::string("(None)");
      }
      return std::string("(None)|Table of Multipliers|Table of Costs");
    case kPer:
      // A maintenance cost recurs, so each basis offered here involves time; the one-off kinds
      // below get bases without time.
      if (maintenance) return std::string(pipe ? "Time per Item|Time per Length|Time per Mass" : "Time");
      if (pipe) return std::string("Length|Mass");
      // A cost taken from or multiplied by a size table already varies with size, so only "Item"
      // is left and "Diameter" or "Power" are not offered.
      if (sizeTable) return std::string("Item");
      if (junction && (jctType == kReservoir || jctType == kAssignedFlow || jctType == kAssignedPressure || jctType == kSpray)) {
        return std::string("Item");
      }
      if (junction && jctType == kPump) return std::string("Item|Power");
      return std::string("Item|Diameter");
    case kPerUnits: {
      const int family = BasisFamily(basis);
      if (family < 0) return pipe ? std::optional<std::string>("None") : std::nullopt;
      return CostUnitList(family);
    }
    case kPerUnits2: {
      const int family = SecondBasisFamily(basis);
      return family < 0 ? std::string("None") : CostUnitList(family);
    }
    case kSizeTable: {
      // The size table follows what measures the junction: power for pumps, the valve coefficient
      // table for control valves, diameter for the rest. Fittings always use diameter tables, as
      // the junction test two lines below ensures.
      const std::int32_t type = jctType == kPump ? kPowerTable : jctType == kControlValve ? kCvTable : kDiameterTable;
      // Format 2 selects tables that hold costs and format 1 tables that hold multipliers, so the
      // list agrees with the choice in the "Use Size Table" row.
      const std::int32_t format = g.textMatrix(kTableUsage, col) == "Table of Costs" ? 2 : 1;
      return costs_ ? costs_->ListTablesInCombo(junction ? type : kDiameterTable, format) : std::string("(None)");
    }
    case kTimeTable:
      // Only recurring costs can be scaled over time, so for the other kinds the cell is closed to
      // editing.
      if (!maintenance) return std::nullopt;
      return costs_ ? costs_->ListTablesInCombo(kTimeScaleTable, 1) : std::string("(None)");
    default:
      return std::nullopt;
  }
}

// Brings the rest of a column in line with the choice just made in one of its cells.
void CostDatabaseForm::AdjustColumn(CostPage& page, int row, int col, const std::string& before) {
  ui::FlexGrid& g = page.grid;
  auto text = [&g, col](int r) { return g.textMatrix(r, col); };
  auto set = [&g, col](int r, const std::string& t) { g.setTextMatrix(r, col, t); };
  // Opens a cell that did not apply until now and gives it a starting value, but leaves alone a
  // choice the user has already made.
  auto setIfNA = [&](int r, const std::string& t) {
    if (text(r) == "NA") set(r, t);
  };
  // The preferred unit of a family unless the cell already holds one of its units.
  auto unitOf = [&](int r, int family) {
    // Keeps a unit that still fits. Going from "Time per Item" to "Time per Length" leaves the
    // chosen time unit in place, while going from "Length" to "Mass" replaces a length unit with
    // the preferred mass unit.
    if (!Units::IsUnitInFamily(family, text(r))) set(r, CostPreferredUnit(family));
  };
  const bool pipe = page.refersToType == kPipeItems, junction = page.refersToType == kJunctionItems;
  const std::int16_t jctType = PageJctType(page);
  const std::int32_t kind = CostKinds::GetCostKindIndex(text(kKind), true);
  const bool maintenance = CostKinds::IsMaintenanceOrEnergyCostKind(text(kKind));
  // Tested once, before any cell is changed: the row just edited has its new value and the others
  // their old ones. The cases below use it to tell whether the old basis can stay with the new
  // choice.
  const bool valid = CostKinds::IsValidCostUnitBasis(page.refersToType, CostKinds::GetCostUnitBasisIndex(text(kPer)),
                                                     kind, jctType);
  // The units of the basis now in row 8 (and, on the pipe page, of its second family).
  auto basisUnits = [&] {
    const int family = BasisFamily(text(kPer));
    if (family < 0) set(kPerUnits, "NA");
    else unitOf(kPerUnits, family);
    if (!pipe) return;
    const int second = SecondBasisFamily(text(kPer));
    // The second unit exists only for a pipe's maintenance cost with a length or mass basis. "Time
    // per Item" has a negative second family and so gets "NA", like any one-off pipe cost.
    if (maintenance && second >= 0) unitOf(kPerUnits2, second);
    else set(kPerUnits2, "NA");
  };
  switch (row) {
    case kKind:
      // A one-off cost loses its time table, and its basis is replaced only if it does not suit
      // the new kind. On the pipe page a "Time per Length" that is not valid for the new kind
      // falls back to "Length" with no second unit.
      if (!maintenance) {
        if (!valid && pipe) {
          set(kPer, "Length");
          unitOf(kPerUnits, Units::kLength);
          set(kPerUnits2, "NA");
        } else if (!valid) {
          set(kPer, "Item");
          set(kPerUnits, "NA");
          if (!pipe) setIfNA(kSizeTable, "(None)");
        }
        set(kTimeTable, "NA");
      } else {
        if (!valid && pipe) {
          set(kPer, "Time per Length");
          unitOf(kPerUnits, Units::kTimeLong);
          unitOf(kPerUnits2, Units::kLength);
        } else if (!valid) {
          if (junction) set(kSizeTable, "NA");
          set(kPer, "Time");
          set(kPerUnits, CostPreferredUnit(Units::kTimeLong));
        }
        // The time table row becomes available to a recurring cost; a table already chosen is
        // kept.
        setIfNA(kTimeTable, "(None)");
      }
      if (pipe) set(kSizeTable, "NA");
      break;
    case kTableUsage: {
      const std::string usage = text(kTableUsage);
      // The table itself gives the cost, so the cost cell is closed and the multiplier opened,
      // starting at 1. StoreCostGrid follows the same rule and reads the multiplier as the value
      // for this usage.
      if (usage == "Table of Costs") {
        setIfNA(kMultiplier, "1");
        setIfNA(kSizeTable, "(None)");
        set(kCost, "NA");
        // Pumps and control valves keep a time basis here, since a recurring cost from a table
        // still needs to say per what time. The other cases have both basis and unit set to "NA".
        if (maintenance && junction && (jctType == kPump || jctType == kControlValve)) {
          set(kPer, "Time per Item");
          if (!Units::IsUnitInFamily(Units::kTimeLong, text(kPerUnits))) set(kPerUnits, CostPreferredUnit(Units::kTimeLong));
        } else {
          set(kPer, "NA");
          set(kPerUnits, "NA");
        }
        break;
      }
      set(kMultiplier, "NA");
      // Coming back from a table of costs, the cost cell is emptied and not set to zero, so the
      // column counts as incomplete in StoreCostGrid until the user enters a number.
      if (text(kCost) == "NA") set(kCost, "");
      if (usage == "(None)") {
        set(kSizeTable, "NA");
        if (!valid) {
          set(kPer, maintenance ? "Time" : "Item");
          set(kPerUnits, maintenance ? CostPreferredUnit(Units::kTimeLong) : "NA");
        }
      } else {
        set(kPer, maintenance ? "Time" : "Item");
        // For a recurring cost the unit is replaced only when the old basis was not valid;
        // otherwise the user's time unit stays.
        if (!maintenance) set(kPerUnits, "NA");
        else if (!valid) set(kPerUnits, CostPreferredUnit(Units::kTimeLong));
        setIfNA(kSizeTable, "(None)");
      }
      break;
    }
    case kPer:
      basisUnits();
      break;
    case kMaterial:
      // Sizes and types belong to a material, so a real change resets both to the whole range.
      // When the text is the same as before, the narrower choices are kept.
      if (text(kMaterial) != before) {
        set(kSize, "All Sizes");
        set(kType, "All Types");
      }
      break;
    case kSize:
      if (text(kSize) != before) set(kType, "All Types");
      break;
    default:
      break;
  }
}

void CostDatabaseForm::OnNewCost(CostPage& page) {
  if (!costs_ || readOnly_ || page.key.empty() || page.key == "NA") return;
  ui::FlexGrid& g = page.grid;
  // The column count before the insertion is also the new column's index, and since column 0 holds
  // the captions it is the cost's number too: with two costs present c is 3 and the heading reads
  // "Cost #3".
  const int c = g.cols();
  g.setCols(c + 1);
  // Group 0 marks a column that belongs to no stored group yet. StoreCostGrid reads the number
  // between "g" and "-" and always stores a column whose group is 0.
  g.setColData(c, std::string("g0-id0"));
  g.setColWidth(c, kCostColumnWidth);
  const bool pipe = page.refersToType == kPipeItems, junction = page.refersToType == kJunctionItems;
  const std::string firstMaterial = FirstModelMaterial();
  // Pumps are given no pipe material, and neither is any item when the model has no materials.
  const bool noMaterial = firstMaterial.empty() || (junction && PageJctType(page) == kPump);
  // Cells not set below stay empty, the cost itself among them. A new column therefore cannot be
  // stored until a number has been typed in.
  std::vector<std::string> cells(kCostRows);
  cells[0] = "Cost #" + std::to_string(c);
  cells[kKind] = "Material (NR)";
  if (!pipe) {
    cells[kMaterial] = noMaterial ? "NA" : firstMaterial;
    cells[kSize] = noMaterial ? "NA" : "All Sizes";
    cells[kType] = noMaterial ? "NA" : "All Types";
    cells[kTableUsage] = "(None)";
  }
  cells[kPer] = pipe ? "Length" : "Item";
  cells[kPerUnits] = pipe ? CostPreferredUnit(Units::kLength) : "NA";
  cells[kPerUnits2] = pipe ? "NA" : "";
  cells[kMultiplier] = "NA";
  cells[kSizeTable] = "NA";
  cells[kTimeTable] = "NA";
  for (int r = 0; r < kCostRows; ++r) g.setTextMatrix(r, c, cells[static_cast<std::size_t>(r)]);
  PaintCostGrid(page);
  page.changed = true;
  // The editor opens on the description right away. This also leaves a single cell selected, so
  // the update that follows turns "Delete Cost" off.
  g.select(kDescription, c);
  g.editCell();
  UpdateDeleteCost(page);
}

// "Delete Cost" needs whole cost columns selected.
void CostDatabaseForm::UpdateDeleteCost(CostPage& page) {
  const ui::FlexGrid& g = page.grid;
  // The selection may have been dragged in any direction, so its corners are sorted first. With 14
  // rows, a selection of rows 1 to 13 or 0 to 13 enables the button and one of rows 2 to 13 does
  // not.
  const int top = std::min(g.row(), g.rowSel()), bottom = std::max(g.row(), g.rowSel());
  const int right = std::max(g.col(), g.colSel());
  page.deleteCost.setEnabled(!readOnly_ && top <= 1 && bottom == g.rows() - 1 && right >= 1 && right < g.cols());
}

void CostDatabaseForm::OnDeleteCost(CostPage& page) {
  ui::FlexGrid& g = page.grid;
  // A selection that reaches into the caption column is cut back to column 1, so the captions
  // cannot be deleted. If nothing is left after that, the method returns without asking.
  const int left = std::max(1, std::min(g.col(), g.colSel())), right = std::max(g.col(), g.colSel());
  if (right < left || right >= g.cols()) return;
  std::string question = "Are you sure you want to delete the following costs?";
  for (int c = left; c <= right; ++c) {
    question += "\r\n" + g.textMatrix(0, c);
    const std::string description = g.textMatrix(kDescription, c);
    if (!description.empty()) question += ", " + description;
  }
  if (COMMON::ShowMessageBox(question, kOkCancel + COMMON::kMsgQuestion) == kAnswerOK) {
    // Goes from right to left so that the columns still to be deleted keep their indexes. Each one
    // is moved to the end and cut off: deleting 2 and 3 out of four costs moves 3 and then 2 to
    // the last place and leaves 1 and the old 4.
    for (int c = right; c >= left; --c) {
      g.moveCol(c, g.cols() - 1);
      g.setCols(g.cols() - 1);
    }
    // The headings are numbered again without gaps, as OnNewCost takes the next number from the
    // column count.
    for (int c = 1; c < g.cols(); ++c) g.setTextMatrix(0, c, "Cost #" + std::to_string(c));
    databaseSaved_ = false;  // else closing would drop the deletion without asking
  }
  page.changed = true;
  g.select(0, g.cols() > 1 ? 1 : 0);
  page.deleteCost.setEnabled(false);
}

// For callers that need the cost manager up to date while an item is still on screen. Each page
// keeps its key and its grid, so the user's place is not lost.
void CostDatabaseForm::StorePendingCostGrids() {
  for (CostPage* page : {&pipePage_, &junctionPage_, &fittingPage_})
    if (page->changed) StoreCostGrid(*page);
}

// Stores the grid's columns as the costs of the page's current group; a column that is
// incomplete or refused is dropped with a warning.
void CostDatabaseForm::StoreCostGrid(CostPage& page) {
  // Without a cost manager or a real item there is nowhere to file the columns; the flag is
  // cleared so that the same grid is not offered again.
  if (!costs_ || page.key.empty() || page.key == "NA") {
    page.changed = false;
    return;
  }
  ui::FlexGrid& g = page.grid;
  // The group is emptied and then filled again from the grid. This handles edited and deleted
  // columns alike, and keeps an edited cost from being refused as a duplicate of its own earlier
  // version. An item without costs so far has no group to empty.
  const std::int16_t groupIndex = costs_->FindCostGroupIndex(page.key);
  if (groupIndex > 0) costs_->RemoveAllCostItemsFromGroup(groupIndex);
  const bool pipe = page.refersToType == kPipeItems;
  const std::string monetary = CommonStrings::TrimBlanks(CMB_MonetaryUnit.listIndex() >= 0 ? CMB_MonetaryUnit.text()
                                                                                           : header_.MonetaryUnits);
  const std::string what = pipe ? "material" : page.refersToType == kJunctionItems ? "junction" : "fitting/loss";
  const std::string advice = pipe ? "Please reselect the previous material and reenter the data as needed."
                             : page.refersToType == kJunctionItems
                                 ? "Please reselect the previous junction and reenter the data as needed."
                                 : "Please reselect the previous fitting/loss item and reenter the data as needed.";
  // Grid cells say "NA" or "(None)" where a choice does not apply, while the cost manager is given
  // the single word "None".
  auto orNone = [](const std::string& text) {
    const std::string trimmed = CommonStrings::TrimBlanks(text);
    return Unspecified(trimmed) ? std::string("None") : trimmed;
  };
  for (int c = 1; c < g.cols(); ++c) {
    const std::string data = ui::ToText(g.colData(c));
    const std::size_t dash = data.find('-');
    // Reads the group from the column data: "g5-id12" gives 5 and "g0-id0" gives 0. Data that does
    // not start with "g" also gives 0.
    const long group = data.size() > 1 && data[0] == 'g' ? CommonNumbers::ParseLongValue(data.substr(1, dash - 1)) : 0;
    // The grid can show costs that belong to a different group from the one being stored. They
    // were not removed above, so adding them here would copy them into this group.
    if (group != 0 && group != groupIndex) continue;
    auto text = [&g, c](int r) { return CommonStrings::TrimBlanks(g.textMatrix(r, c)); };
    const std::int32_t kind = CostKinds::GetCostKindIndex(text(kKind), true);
    // Pipe costs have no table usage, and an unknown text counts as no table, so the value is
    // never negative.
    const std::int32_t usage = pipe ? 0 : std::max<std::int32_t>(0, CostKinds::GetCostTableTypeIndex(text(kTableUsage)));
    const std::string valueText = usage == 2 ? text(kMultiplier) : text(kCost);
    const std::int32_t basis = CostKinds::GetCostUnitBasisIndex(text(kPer));
    // Tests only what can be judged from the cells: a known kind and basis, a number, and filled
    // unit cells. "NA" counts as filled, because it is a valid entry where no unit applies.
    const bool complete = kind > 0 && IsNumber(valueText) && basis >= 1 && !text(kPerUnits).empty() &&
                          (!pipe || !text(kPerUnits2).empty());
    // A code of this method's own for a column that never reached the cost manager, kept apart
    // from the manager's codes so that the message can name the right reason.
    std::int16_t code = -999;
    if (complete) {
      const float value = static_cast<float>(CommonNumbers::ParseDoubleValue(valueText));
      const std::string name = text(kDescription);
      const std::string timeTable = orNone(text(kTimeTable));
      if (pipe) {
        // The count passed leaves out the empty slot 0: five entries in materials_ mean four
        // materials. Material, size and type go in as "None" because for pipes the key already
        // names them.
        code = costs_->AddPipeMaterialCost(materials_, static_cast<std::int16_t>(materials_.size() - 1), costFileName_,
                                           kPipeItems, page.key, name, CostKinds::MakeCostID(kind, basis, false, true),
                                           "None", "None", "None", monetary, text(kPerUnits), text(kPerUnits2), 0,
                                           value, "None", timeTable);
      } else if (page.refersToType == kJunctionItems) {
        code = costs_->AddJctCost(costFileName_, kJunctionItems, page.key, name,
                                  CostKinds::MakeCostID(kind, basis, true, false), orNone(text(kMaterial)),
                                  orNone(text(kSize)), orNone(text(kType)), monetary, text(kPerUnits), "None",
                                  static_cast<std::int16_t>(usage), value, orNone(text(kSizeTable)), timeTable);
      } else {
        code = costs_->AddAddLossCost(costFileName_, kFittingItems, page.key, name,
                                      CostKinds::MakeCostID(kind, basis, false, true), orNone(text(kMaterial)),
                                      orNone(text(kSize)), orNone(text(kType)), monetary, text(kPerUnits), "None",
                                      static_cast<std::int16_t>(usage), value, orNone(text(kSizeTable)), timeTable);
      }
    }
    if (code == 0) continue;
    // Zero meant success, so only failures get here. Each refused column brings its own message,
    // and the loop then goes on with the next one.
    const std::string reason = code == -1   ? "it was a duplicate cost item."
                               : code == -2 ? "the material, size or type designation was invalid."
                               : code == -999 ? "the data for the cost item was either invalid or incomplete."
                                              : "of an unknown error adding cost item.";
    COMMON::ShowMessageBox("A cost item for the previous " + what + " was not added because " + reason + "\r\n\r\n" +
                               advice,
                           COMMON::kMsgExclamation);
  }
  databaseSaved_ = false;
  // Cleared even when columns were refused, so a second call does not repeat the warnings. The
  // refused ones are not in the cost manager and have to be entered again, as the message says.
  page.changed = false;
}
