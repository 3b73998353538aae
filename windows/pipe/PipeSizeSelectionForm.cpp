/*
 * Lets the user assemble a list of size and type pairs of one pipe material, from a tree or by a
 * range of duct dimensions. OnLoad reads the material, the names and CallerSizes, so these must be
 * set before the window is loaded. Entries are kept as "size, type" text with a diameter key as
 * item data, and additions and deletions end in SortAndClean, which orders by that key and drops
 * repeats. The caller's list is changed only on Close.
 */
#include "windows/pipe/PipeSizeSelectionForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/pipe/DuctSizeForm.h"

namespace {

// Materials count from 1, so index 0, the starting value for a name not resolved, gives null just
// like an index past the end.
const CPipeMaterial* RangeMaterial(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= COMPDATA::PipeMaterials.size()) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(index)].get();
}

// Turns the diameter in feet into a whole number that fits the list's item data, in steps of
// 0.0001 feet: 0.5054 becomes 5054.
std::int32_t DiameterKey(const std::string& material, const std::string& size, const std::string& type) {
  const double key = CUSTOM::GetPipeTypeIDFeet(material, size, type) * 1.0e4;
  // Written as a negated comparison so that a NaN fails it too. Such values, and those too large
  // for 32 bits, get key 0.
  if (!(std::fabs(key) < 2.0e9)) return 0;
  return static_cast<std::int32_t>(std::nearbyint(key));
}

// Sets the node itself and then its descendants, so a branch that is collapsed and opened later
// shows its children collapsed as well.
void ExpandBelow(ui::TreeView& tree, ui::TreeView::Node& node, bool expanded) {
  tree.setExpanded(node, expanded);
  for (ui::TreeView::Node* child : node.children) ExpandBelow(tree, *child, expanded);
}

// True when a value lies on the grid from first to last in steps (either direction).
bool OnGrid(double value, double first, double last, double step) {
  if (step == 0) step = 1;
  // The small addition guards against rounding: 0.3 / 0.1 comes out just below 3 in floating point
  // and would lose the last step.
  const double count = std::floor((last - first) / step + 1e-9);
  // A negative count means the step leads away from last. In that case, and for grids too fine to
  // walk through, the value is compared with first alone.
  if (count < 0 || count > 100000) return CommonNumbers::AreValuesClose(value, first, 0.99999);
  for (double i = 0; i <= count; ++i)
    if (CommonNumbers::AreValuesClose(value, first + i * step, 0.99999)) return true;
  return false;
}

}  // namespace

PipeSizeSelectionForm::PipeSizeSelectionForm(ui::Backend& backend)
    : Form(backend, "PipeSizeSelectionForm", "Select Pipe Sizes") {
  keyPreview = true;
  using namespace ui::lay;
  LST_PipeDataSet.multiSelect = ui::MultiSelect::Extended;
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  FRM_Sort.setLayout(Row({OPT_Sort[0], OPT_Sort[1]}));
  setLayout(Column({Grid({{LBL_ConstraintHeader, LBL_ConstraintName}, {LBL_Material, LBL_MaterialName}}),
                    Row({Column({LBL_AvailableHeader, ui::Layout(TVW_MaterialSizes).minWidth(3600).grow(), FRM_Sort,
                                 Row({BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode})})
                             .grow(),
                         Column({Stretch(), BTN_Add, BTN_AddDuct, Stretch()}),
                         Column({LBL_ConstraintListHeader, ui::Layout(LST_PipeDataSet).minWidth(3600).grow(),
                                 Row({BTN_Delete, Stretch(), BTN_Select[0], BTN_Select[1], BTN_Select[2]})})
                             .grow()})
                        .grow(),
                    Buttons({BTN_Close, BTN_Cancel, BTN_Help})}));
  Load = [this] { OnLoad(); };
  OPT_Sort.Click = [this](int i) { BuildTree(i); };
  BTN_ExpandTree.Click = [this] {
    for (ui::TreeView::Node* root : TVW_MaterialSizes.roots()) ExpandBelow(TVW_MaterialSizes, *root, true);
  };
  BTN_CollapseTree.Click = [this] {
    for (ui::TreeView::Node* root : TVW_MaterialSizes.roots()) ExpandBelow(TVW_MaterialSizes, *root, false);
  };
  BTN_ExpandNode.Click = [this] {
    if (ui::TreeView::Node* node = TVW_MaterialSizes.selected()) ExpandBelow(TVW_MaterialSizes, *node, true);
  };
  BTN_Add.Click = [this] { AddSelected(); };
  TVW_MaterialSizes.DblClick = [this] {
    // A double click on a top node does not add its whole branch; that takes the Add button.
    if (TVW_MaterialSizes.selected() && TVW_MaterialSizes.selected()->parent) AddSelected();
  };
  BTN_AddDuct.Click = [this] { OnAddDuct(); };
  BTN_Delete.Click = [this] { DeleteSelected(); };
  // The double click has selected the entry under it, so it takes the same path as the Delete
  // button.
  LST_PipeDataSet.DblClick = [this] { DeleteSelected(); };
  BTN_Select.Click = [this](int i) {
    static const int modes[] = {-1, 0, 1};
    CommonControls::SetListSelection(modes[i], LST_PipeDataSet, true);
  };
  // Replaces the caller's entries with the texts from this window. The diameter keys are not
  // handed over, and OnLoad computes them again the next time.
  BTN_Close.Click = [this] {
    if (CallerSizes) {
      CallerSizes->clear();
      for (int i = 0; i < LST_PipeDataSet.listCount(); ++i) CallerSizes->addItem(LST_PipeDataSet.list(i));
    }
    hide();
  };
  BTN_Cancel.Click = [this] { hide(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(2502); };
  KeyDown = [](int& key, int shift) {
    if (key == 112) {
      DIALOG::ShowHelpContext(2502);
      key = 0;
    } else if (key == 'K' && shift == 2) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    }
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

PipeSizeSelectionForm::~PipeSizeSelectionForm() = default;

void PipeSizeSelectionForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  // Kept for the tree and the duct search, which both look the material up by this index.
  materialIndex_ = CUSTOM::FindPipeMaterialIndex(MaterialName);
  LBL_MaterialName.setCaption(MaterialName);
  LBL_ConstraintName.setCaption(RangeSetName);
  OPT_Sort[0].setValue(true);
  BuildTree(0);
  LST_PipeDataSet.clear();
  if (CallerSizes) {
    for (int i = 0; i < CallerSizes->listCount(); ++i) {
      const std::string text = CallerSizes->list(i);
      // Splits at the first comma: "4 inch, schedule 40" gives size "4 inch" and type "schedule
      // 40". Text without a comma is taken as a size with an empty type.
      const std::size_t comma = text.find(',');
      const std::string size = comma == std::string::npos ? text : text.substr(0, comma);
      const std::string type = comma == std::string::npos ? std::string() : CommonStrings::TrimBlanks(text.substr(comma + 1));
      LST_PipeDataSet.setItemData(LST_PipeDataSet.addItem(size + ", " + type), DiameterKey(MaterialName, size, type));
    }
  }
  const CPipeMaterial* material = RangeMaterial(materialIndex_);
  BTN_AddDuct.setVisible(material && material->Geometry == 4);
}

// Order 0 puts sizes at the top with their types below; any other order puts type names at the top
// with the sizes that have them below. An unknown material leaves the tree empty.
void PipeSizeSelectionForm::BuildTree(int order) {
  ui::HourglassGuard hourglass(backend().services());
  TVW_MaterialSizes.clear();
  const CPipeMaterial* material = RangeMaterial(materialIndex_);
  if (!material) return;
  const std::string m = std::to_string(materialIndex_);
  if (order == 0) {
    for (std::int16_t i = 1; i <= material->NumSizes(); ++i) {
      const CPipeSize* size = material->PipeSize(i);
      if (!size) continue;
      // Node keys join the material, size and type indexes with hyphens behind a letter, so size 2
      // of material 3 is "S3-2" and its first type "T3-2-1". The hyphens keep 1 and 12 distinct
      // from 11 and 2.
      const std::string root = "S" + m + "-" + std::to_string(i);
      TVW_MaterialSizes.add("", ui::NodeRelation::Last, root, size->Name);
      for (std::int16_t j = 1; j <= size->NumTypes(); ++j)
        if (const CPipeType* type = size->PipeType(j))
          TVW_MaterialSizes.add(root, ui::NodeRelation::Child, "T" + m + "-" + std::to_string(i) + "-" + std::to_string(j), type->Name);
    }
    return;
  }
  const std::vector<std::string> names = PIPEMod::GetMaterialTypeNames(material->Name(), true);
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string root = "O" + m + "-" + std::to_string(k + 1);
    TVW_MaterialSizes.add("", ui::NodeRelation::Last, root, names[k]);
    for (std::int16_t i = 1; i <= material->NumSizes(); ++i) {
      const CPipeSize* size = material->PipeSize(i);
      // An empty slot is skipped without renumbering, so the keys keep the library's own indexes.
      if (!size) continue;
      for (std::int16_t j = 1; j <= size->NumTypes(); ++j) {
        const CPipeType* type = size->PipeType(j);
        if (!type || !PIPEMod::IsSameScheduleName(names[k], type->Name)) continue;
        TVW_MaterialSizes.add(root, ui::NodeRelation::Child, "R" + m + "-" + std::to_string(i) + "-" + std::to_string(j), size->Name);
        // One matching type is enough to list the size, so it appears once under this type name.
        break;
      }
    }
  }
}

// In type order the type text comes from the top node, which was matched by IsSameScheduleName and
// not by equality. The pair is therefore looked up and replaced by the library's own names, which
// keeps one pair from being stored under two spellings. If the lookup fails the given texts are
// used.
void PipeSizeSelectionForm::AddEntry(const std::string& size, const std::string& type) {
  std::string s = size, t = type;
  if (OPT_Sort[1].value()) {
    std::int16_t mi = 0, si = 0, ti = 0;
    PIPEMod::FindPipeSizeIndexes(MaterialName, size, type, mi, si, ti);
    const CPipeMaterial* material = RangeMaterial(mi);
    const CPipeSize* librarySize = material ? material->PipeSize(si) : nullptr;
    const CPipeType* libraryType = librarySize ? librarySize->PipeType(ti) : nullptr;
    if (mi > 0 && si > 0 && ti > 0 && libraryType) {
      s = librarySize->Name;
      t = libraryType->Name;
    }
  }
  LST_PipeDataSet.setItemData(LST_PipeDataSet.addItem(s + ", " + t), DiameterKey(MaterialName, s, t));
}

// A child node adds its one pair, while a top node adds a pair for every child. Sorting once at
// the end covers both.
void PipeSizeSelectionForm::AddSelected() {
  ui::TreeView::Node* node = TVW_MaterialSizes.selected();
  if (!node) {
    COMMON::ShowMessageBox("Please select a size/type from the list on the left.", COMMON::kMsgCritical);
    return;
  }
  const bool byType = OPT_Sort[1].value();
  const auto add = [&](const ui::TreeView::Node& child) {
    const std::string& parent = child.parent ? child.parent->text : std::string();
    // In type order the child is the size and its parent the type; in size order it is the other
    // way round.
    if (byType) AddEntry(child.text, parent);
    else AddEntry(parent, child.text);
  };
  if (node->parent) add(*node);
  else
    for (const ui::TreeView::Node* child : node->children) add(*child);
  SortAndClean();
}

void PipeSizeSelectionForm::DeleteSelected() {
  // Runs from the end because removing an entry shifts those behind it, which have already been
  // visited.
  for (int i = LST_PipeDataSet.listCount() - 1; i >= 0; --i)
    if (LST_PipeDataSet.selected(i)) LST_PipeDataSet.removeItem(i);
  SortAndClean();
}

// Copies the entries out before the list is cleared and fills it again in order. Equal texts carry
// equal keys, since the key is computed from the same names, so comparing with the previous text
// finds every repeat.
void PipeSizeSelectionForm::SortAndClean() {
  std::vector<std::pair<std::int32_t, std::string>> entries;
  for (int i = 0; i < LST_PipeDataSet.listCount(); ++i) entries.emplace_back(LST_PipeDataSet.itemData(i), LST_PipeDataSet.list(i));
  // By inner diameter; equal diameters by text, so that a repeated entry always stands next to
  // its twin and is dropped.
  std::stable_sort(entries.begin(), entries.end());
  LST_PipeDataSet.clear();
  std::string last;
  // Without this flag a first entry with empty text would be taken for a repeat of the initial
  // value of last.
  bool any = false;
  for (const auto& [key, text] : entries) {
    if (any && text == last) continue;
    LST_PipeDataSet.setItemData(LST_PipeDataSet.addItem(text), key);
    last = text;
    any = true;
  }
}

// All limits and steps are in feet. Adds each duct of the given type whose two sides lie on the
// width and height grids; entries already listed are dropped by SortAndClean.
void PipeSizeSelectionForm::AddDuctGrid(const std::string& type, double minWidth, double maxWidth, double widthStep,
                                        double minHeight, double maxHeight, double heightStep) {
  const CPipeMaterial* material = RangeMaterial(materialIndex_);
  if (!material) return;
  if (widthStep == 0) widthStep = 1;
  if (heightStep == 0) heightStep = 1;
  for (std::int16_t i = 1; i <= material->NumSizes(); ++i) {
    const CPipeSize* size = material->PipeSize(i);
    if (!size) continue;
    for (std::int16_t j = 1; j <= size->NumTypes(); ++j) {
      const CPipeType* t = size->PipeType(j);
      if (!t || t->Name != type) continue;
      // The library can hold each side in its own unit, so both are brought to feet before they
      // are compared. With widths 1 to 2 in steps of 0.5 and height 1, a duct 1.5 by 1 matches,
      // and so does one stored as 1 by 1.5.
      const double w = t->NonCylinder1 * Units::LengthToFeetFactor(t->NonCylinder1Units);
      const double h = t->NonCylinder2 * Units::LengthToFeetFactor(t->NonCylinder2Units);
      // The duct matches standing up or turned on its side.
      const bool match = (OnGrid(h, minHeight, maxHeight, heightStep) && OnGrid(w, minWidth, maxWidth, widthStep)) ||
                         (OnGrid(w, minHeight, maxHeight, heightStep) && OnGrid(h, minWidth, maxWidth, widthStep));
      if (match) LST_PipeDataSet.setItemData(LST_PipeDataSet.addItem(size->Name + ", " + t->Name),
                                             DiameterKey(MaterialName, size->Name, t->Name));
    }
  }
  SortAndClean();
}

void PipeSizeSelectionForm::OnAddDuct() {
  // The extra scope below ends the hourglass before the modal window opens, so the user does not
  // work under a wait cursor.
  DuctSizeForm window(backend());
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
    for (const std::string& name : PIPEMod::GetMaterialTypeNames(MaterialName, false)) window.CMB_Schedule.addItem(name);
    std::string chosen;
    // In type order the schedule is taken from the selected tree node, or from its parent when a
    // size is selected. Otherwise, or if the name is not in the combo, the first entry is chosen.
    if (OPT_Sort[1].value())
      if (const ui::TreeView::Node* node = TVW_MaterialSizes.selected()) chosen = node->parent ? node->parent->text : node->text;
    if (chosen.empty() || !CommonControls::SelectComboItemByText(window.CMB_Schedule, chosen))
      if (window.CMB_Schedule.listCount() > 0) window.CMB_Schedule.setListIndex(0);
  }
  window.show(ui::Modal, this);
  if (!window.Cancelled) {
    ui::HourglassGuard hourglass(backend().services());
    // One unit applies to all six boxes: with inches the factor is 1/12, and 24 becomes 2 feet.
    // The boxes are read before the window is unloaded below.
    const double f = Units::LengthToFeetFactor(window.CMB_Units.text());
    const auto feet = [&](const ui::TextBox& box) { return CommonNumbers::ParseSingleValue(box.text()) * f; };
    AddDuctGrid(window.CMB_Schedule.text(), feet(window.TXT_MinWidth), feet(window.TXT_MaxWidth), feet(window.TXT_IncrWidth),
                feet(window.TXT_MinHeight), feet(window.TXT_MaxHeight), feet(window.TXT_IncrHeight));
  }
  window.unload();
  window.release();
}
