/*
 * Edits the model's pipe size range sets directly in their shared table, with a copy taken at
 * loading so that Cancel can put the table back. The set list's tag holds the table slot whose
 * values the controls show. Before another set is shown, the page is left, sets are saved or OK is
 * accepted, the controls are written back to that slot. Slots run from 1 and each list item
 * carries its slot as item data, so creating and deleting must keep table, items and tag in step.
 * Pipes refer to a set by name, so renaming and deleting also go through the pipes.
 */
#include "windows/optimization/PipeOptimizationForm.h"

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>
#include <memory>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationLists.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/optimization/OptimizationWindowSupport.h"
#include "windows/pipe/PipeSizeSelectionForm.h"

namespace {

// Both pages share the action menu and the tool numbers, so comparing the tab with this index
// decides whether this class or the base class handles an action.
constexpr int kRangePage = 0;

// The size list box holds nothing but this text, so storing and comparing a set depend on
// SplitEntry getting both names back from it.
std::string SizeEntry(const Optimization::PipeSizeEntry& size) { return size.SizeName + ", " + size.TypeName; }

// Splits at the first comma: "4 inch, STD" gives "4 inch" and "STD". A later comma stays in the
// type name, while text without a comma is taken as a size with an empty type.
void SplitEntry(const std::string& entry, std::string& size, std::string& type) {
  const std::size_t comma = entry.find(',');
  // The size is written before the type is cut out of the entry, so a caller must not pass the
  // same string as entry and size.
  size = comma == std::string::npos ? entry : entry.substr(0, comma);
  type = comma == std::string::npos ? std::string() : CommonStrings::TrimBlanks(entry.substr(comma + 1));
}

// Gives null for 0, for -1 and for slots past the end, so a tag that names no set needs no test of
// its own. The pointer goes into the vector and must not be kept across adding, deleting or
// restoring sets.
Optimization::PipeSizeRangeSet* RangeSet(std::int16_t index) {
  // The count is a variable separate from the vector, so an index has to pass both before it is
  // used.
  if (index < 1 || index > Optimization::NumPipeSizeSets ||
      static_cast<std::size_t>(index) >= Optimization::PipeSizeSets.size())
    return nullptr;
  return &Optimization::PipeSizeSets[static_cast<std::size_t>(index)];
}

// The result is a list of its own, so callers can change the pipes' range names while walking it
// without losing any of the pipes found.
std::vector<CPipe*> PipesUsingRangeSet(const std::string& name) {
  std::vector<CPipe*> pipes;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->PipeSizeRangeName() == name) pipes.push_back(pipe);
  }
  return pipes;
}

// The library type of a size entry of the material; null when the material, size or type is
// not in the library.
const CPipeType* LibraryType(const std::string& material, const std::string& entry) {
  std::string size, type;
  SplitEntry(entry, size, type);
  // The indexes start at 0 and a value below 1 counts as not found. Each level is tested before
  // the next is asked, as a size index means something only within its material.
  std::int16_t mi = 0, si = 0, ti = 0;
  PIPEMod::FindPipeSizeIndexes(material, size, type, mi, si, ti);
  if (mi < 1 || static_cast<std::size_t>(mi) >= COMPDATA::PipeMaterials.size()) return nullptr;
  const CPipeMaterial* m = COMPDATA::PipeMaterials[static_cast<std::size_t>(mi)].get();
  const CPipeSize* s = m && si > 0 ? m->PipeSize(si) : nullptr;
  return s && ti > 0 ? s->PipeType(ti) : nullptr;
}

// Duplicate ducts and missing width and height pairs are both judged with this one closeness
// factor, so the two duct checks agree on which sizes are equal.
bool Close(double a, double b) { return CommonNumbers::AreValuesClose(a, b, 0.99999); }

// The same duct turned on its side: equal inner diameters, each width the other's height.
bool SameDuct(const CPipeType& a, const CPipeType& b) {
  // The numbers are compared without conversion, so the units must match too. With equal diameters
  // and units, 12 by 6 matches 6 by 12, but not a second 12 by 6, because the 12 is held against
  // that one's 6.
  return Close(a.ID, b.ID) && a.IDUnits == b.IDUnits && Close(a.NonCylinder1, b.NonCylinder2) &&
         a.NonCylinder1Units == b.NonCylinder2Units && Close(a.NonCylinder2, b.NonCylinder1) &&
         a.NonCylinder2Units == b.NonCylinder1Units;
}

}  // namespace

// The handlers are attached here, before loading fills the lists, so selections made from code
// during loading already run them.
PipeOptimizationForm::PipeOptimizationForm(ui::Backend& backend)
    : OptimizationSetupForm(backend, "PipeOptimizationForm", "Pipe Optimization Parameters", -1) {
  using namespace ui::lay;
  SSTab.setTabCaption(0, "  Size &Range Sets  ");
  SSTab.setTabCaption(1, "  &Constraint Sets  ");
  // The help topic, section heading and message text are fields of the base class, given their
  // pipe wording here.
  helpTopic_ = 2502;
  sectionHeading_ = "[PIPE CONSTRAINT SETS]";
  notValidText_ = "This is not a valid Pipe Constraint Set file";
  BTN_EditRangeSet.dropDown = true;
  LST_PipeSizeRangeDataSets.horizontalExtent = 900;
  LST_PipeSizes.horizontalExtent = 900;
  FRM_DiscreteDiameter.setLayout(Column({Row({LBL_Material, ui::Layout(CMB_PipeMaterials).grow()}),
                                         OPT_Continuous[0], OPT_Continuous[1], Row({BTN_SelectPipes, Stretch()}),
                                         ui::Layout(LST_PipeSizes).grow(), LBL_CostDBDesc,
                                         ui::Layout(LST_CostsInfo).grow(), Row({BTN_SetPipeCost, Stretch()})}));
  ArrangeWindow(Row({Column({LBL_SizeRanges, ui::Layout(LST_PipeSizeRangeDataSets).minWidth(2800).grow(),
                             Row({BTN_CreatePipeSizeRangeDataSet, BTN_EditRangeSet})}),
                     ui::Layout(FRM_DiscreteDiameter).minWidth(5000).grow()}));
  LST_PipeSizeRangeDataSets.Click = [this] { OnRangeSetClick(); };
  BTN_CreatePipeSizeRangeDataSet.Click = [this] { CreateRangeSet(); };
  BTN_EditRangeSet.Click = [this] { PopUpActions(BTN_EditRangeSet); };
  // The sizes listed belong to one material, so choosing a material drops them. Code that shows a
  // set must therefore choose the material first and add the sizes afterwards.
  CMB_PipeMaterials.Click = [this] { LST_PipeSizes.clear(); };
  BTN_SelectPipes.Click = [this] { OnSelectPipes(); };
  // The cost application window chooses the range set's cost databases.
  BTN_SetPipeCost.setEnabled(false);
  BTN_SetPipeCost.Click = [this] { OnSetRangeSetCosts(); };
}

// The cost window gets the slot of the selected set. Its choices may change the set's databases,
// so the cost list is filled again when it returns.
void PipeOptimizationForm::OnSetRangeSetCosts() {
  const int selected = LST_PipeSizeRangeDataSets.listIndex();
  if (selected < 0) return;
  const auto index = static_cast<std::int16_t>(LST_PipeSizeRangeDataSets.itemData(selected));
  CostApplyMgrForm::ShowCostApplication(backend(), this, CostApplyMgrForm::kRangeSet, index);
  ShowRangeSetCosts(LST_CostsInfo, index);
}

PipeOptimizationForm::~PipeOptimizationForm() = default;

void PipeOptimizationForm::ShowPipeOptimization(ui::Backend& backend, ui::Form* owner, const std::string& rangeSet) {
  auto f = std::make_unique<PipeOptimizationForm>(backend);
  // The set list is filled by loading, so the wanted set can be chosen only after this and before
  // the modal show. A name that is not in the list leaves the selection as loading made it.
  f->load();
  if (!rangeSet.empty()) {
    const int item = f->LST_PipeSizeRangeDataSets.findItem(rangeSet);
    if (item >= 0) f->LST_PipeSizeRangeDataSets.setListIndex(item);
  }
  f->show(ui::Modal, owner);
  // The window may have unloaded itself while it was shown, so the unload is made only if it is
  // still loaded.
  if (f->loaded()) f->unload();
}

// Materials are listed before the sets, because showing a set looks its material up in the combo
// box and reports it as unavailable when it is not there.
void PipeOptimizationForm::LoadListsPage() {
  SSTab.setTab(kRangePage);
  CMB_PipeMaterials.clear();
  for (std::size_t i = 1; i < COMPDATA::PipeMaterials.size(); ++i) {
    const CPipeMaterial* material = COMPDATA::PipeMaterials[i].get();
    // Materials of other geometries are left out, so an item's place differs from its library
    // index, which is kept as item data.
    if (!material || (material->Geometry != 0 && material->Geometry != 3 && material->Geometry != 4)) continue;
    CMB_PipeMaterials.setItemData(CMB_PipeMaterials.addItem(material->Name()), static_cast<std::int32_t>(i));
  }
  // The default material from the preferences is chosen when it is listed, otherwise the first
  // one. With an empty list nothing is chosen.
  const int preferred = CMB_PipeMaterials.findItem(COMPDATA::InputPrefs.DefaultMaterial);
  if (CommonStrings::IsTextSpecified(COMPDATA::InputPrefs.DefaultMaterial) && preferred >= 0)
    CMB_PipeMaterials.setListIndex(preferred);
  else if (CMB_PipeMaterials.listCount() > 0)
    CMB_PipeMaterials.setListIndex(0);
  // A tag of 0 says that the controls belong to no set yet, so the display that follows has
  // nothing to write back.
  SetShownRangeSet(0);
  Optimization::FillPipeSizeRangeList(LST_PipeSizeRangeDataSets);
  // Called directly so that the definition fits the selection even when filling the list selected
  // nothing, in which case the frame is disabled.
  OnRangeSetClick();
  // Count and vector are saved and restored as a pair, since RangeSet checks an index against
  // both.
  savedRangeSetCount_ = Optimization::NumPipeSizeSets;
  savedRangeSets_ = Optimization::PipeSizeSets;
}

// Adding, deleting, renaming and editing are undone together by putting the whole table back. The
// set names held by pipes are not in this copy; the delete and rename code calls TakeBackup before
// it changes those.
void PipeOptimizationForm::RestoreListsPage() {
  Optimization::PipeSizeSets = savedRangeSets_;
  Optimization::NumPipeSizeSets = savedRangeSetCount_;
}

bool PipeOptimizationForm::StoreListsPage() {
  // The set on display is written first, so that the check below counts the sizes now on screen.
  StoreRangeSet();
  // The whole table is checked and not just the set on display, because a newly created set has no
  // sizes yet. The first set with fewer than two stops the check and brings its page forward.
  for (std::int16_t i = 1; i <= Optimization::NumPipeSizeSets; ++i) {
    const Optimization::PipeSizeRangeSet* set = RangeSet(i);
    if (set && set->Sizes.size() < 2) {
      COMMON::ShowMessageBox("Pipe Size Ranges must have at least 2 pipes", COMMON::kMsgExclamation);
      SSTab.setTab(kRangePage);
      return false;
    }
  }
  return true;
}

void PipeOptimizationForm::LeavingPage(int page) {
  OptimizationSetupForm::LeavingPage(page);
  // A set whose material was not found has the tag -1, so leaving the page does not write the
  // controls over it.
  if (page == kRangePage && ShownRangeSet() > 0) StoreRangeSet();
}

// ---- the range set shown ----

std::int16_t PipeOptimizationForm::ShownRangeSet() const {
  // The tag and not the selection tells whose values the controls hold: when a click arrives, the
  // selection is already on the new set while the tag still names the old one.
  return CommonNumbers::ParseIntegerValue(LST_PipeSizeRangeDataSets.tag);
}

// Changes only the marker and not the controls. A positive number is a slot; 0 is used at loading
// and -1 after a delete or when a material is unavailable.
void PipeOptimizationForm::SetShownRangeSet(std::int16_t index) { LST_PipeSizeRangeDataSets.tag = std::to_string(index); }

void PipeOptimizationForm::SetDefinitionEnabled(bool enabled) {
  // The whole frame is switched at once, so controls with a rule of their own, such as the cost
  // list, are set after this call.
  CommonControls::EnableContainerControls(*this, FRM_DiscreteDiameter, enabled);
}

void PipeOptimizationForm::ShowRangeSetCosts(ui::ListControl& list, std::int16_t setIndex) {
  list.clear();
  // Database names are listed only for objective category 10; otherwise the list gets this single
  // line.
  if (Optimization::OptControl.ObjectiveCategory != 10) {
    list.addItem("***** Engineering Parameters Calculated Internally *****");
    return;
  }
  list.addItem("=== COST DATABASES USED ===");
  // Tested before the names are listed, because a set may hold the mark "%ALL%", as a new one
  // does, in place of real database names.
  if (Optimization::RangeSetUsesAllCostDBs(setIndex)) {
    list.addItem("All connected cost databases");
    return;
  }
  if (const Optimization::PipeSizeRangeSet* set = RangeSet(setIndex)) {
    // The databases are stored from 0, unlike the sets, so 1 is added: the first entry shows as
    // "#1".
    for (std::size_t i = 0; i < set->CostDBs.size(); ++i)
      list.addItem("#" + std::to_string(i + 1) + " - " + set->CostDBs[i]);
  }
}

void PipeOptimizationForm::OnRangeSetClick() {
  // Must come before the size list is emptied, because storing reads the old set's sizes from that
  // list.
  if (ShownRangeSet() > 0) StoreRangeSet();
  LST_PipeSizes.clear();
  const int selected = LST_PipeSizeRangeDataSets.listIndex();
  if (selected < 0) {
    SetDefinitionEnabled(false);
    return;
  }
  const std::int16_t index = static_cast<std::int16_t>(LST_PipeSizeRangeDataSets.itemData(selected));
  const Optimization::PipeSizeRangeSet* set = RangeSet(index);
  if (!set) return;
  SetDefinitionEnabled(true);
  BTN_SetPipeCost.setEnabled(true);
  // Kind 0 is the discrete choice and any other value shows as continuous; storing writes back 0
  // or 1.
  OPT_Continuous[set->Kind == 0 ? 0 : 1].setValue(true);
  const int material = CMB_PipeMaterials.findItem(set->MaterialName);
  if (material < 0) {
    COMMON::ShowMessageBox("The pipe size range set '" + set->Name + "' requires the following pipe material:\n\n" +
                               set->MaterialName +
                               "\n\nThis material is not currently available from any connected database. This pipe "
                               "size range data set is thus not valid.",
                           COMMON::kMsgExclamation);
    // The combo box still shows some other material, so the tag is set to -1 to keep a later store
    // from writing that material and an empty size list into this set.
    SetShownRangeSet(-1);
    return;
  }
  CMB_PipeMaterials.setListIndex(material);
  LST_PipeSizes.clear();  // choosing the material empties the list
  for (const Optimization::PipeSizeEntry& size : set->Sizes) LST_PipeSizes.addItem(SizeEntry(size));
  ShowRangeSetCosts(LST_CostsInfo, index);
  const bool monetary = Optimization::OptControl.ObjectiveCategory == 10;
  LBL_CostDBDesc.setEnabled(monetary);
  LST_CostsInfo.setEnabled(monetary);
  // Set last, when the controls show the set completely. From here on a store writes to this slot.
  SetShownRangeSet(index);
}

// Lets StoreRangeSet leave an untouched set alone, so that the duct checks and their messages do
// not come up on each click. A slot that does not exist counts as unchanged.
bool PipeOptimizationForm::ShownRangeSetChanged(std::int16_t setIndex) {
  const Optimization::PipeSizeRangeSet* set = RangeSet(setIndex);
  if (!set) return false;
  if (set->MaterialName != CMB_PipeMaterials.text()) return true;
  if (set->Kind != (OPT_Continuous[1].value() ? 1 : 0)) return true;
  // Equal counts are settled first, so the loop can use the list's index in the set's sizes. The
  // comparison is by position, so the same sizes in another order count as a change.
  if (set->Sizes.size() != static_cast<std::size_t>(LST_PipeSizes.listCount())) return true;
  for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
    std::string size, type;
    SplitEntry(LST_PipeSizes.list(i), size, type);
    if (size != set->Sizes[static_cast<std::size_t>(i)].SizeName || type != set->Sizes[static_cast<std::size_t>(i)].TypeName)
      return true;
  }
  return false;
}

void PipeOptimizationForm::StoreRangeSet() {
  const std::int16_t index = ShownRangeSet();
  Optimization::PipeSizeRangeSet* set = RangeSet(index);
  if (!set || !ShownRangeSetChanged(index)) return;
  set->Kind = OPT_Continuous[1].value() ? 1 : 0;
  set->MaterialName = CMB_PipeMaterials.text();
  const std::int16_t materialIndex = CUSTOM::FindPipeMaterialIndex(set->MaterialName);
  const CPipeMaterial* material =
      materialIndex > 0 && static_cast<std::size_t>(materialIndex) < COMPDATA::PipeMaterials.size()
          ? COMPDATA::PipeMaterials[static_cast<std::size_t>(materialIndex)].get()
          : nullptr;
  // A material that is not in the library gives geometry 0, and the set is then stored without the
  // duct steps.
  set->Geometry = material ? material->Geometry : 0;
  // The duct checks work on the list box, so they run before the sizes are read from it; a
  // duplicate removed here does not reach the set.
  if (set->Geometry == 4) {
    RemoveDuplicateDuctSizes(set->MaterialName);
    CheckDuctSizeCombinations(set->MaterialName, set->Name);
  }
  set->Sizes.clear();
  for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
    Optimization::PipeSizeEntry entry;
    SplitEntry(LST_PipeSizes.list(i), entry.SizeName, entry.TypeName);
    // Only names come from the list. The measures are looked up in the library again and kept in
    // feet, whatever units the library uses.
    entry.IDFeet = static_cast<float>(CUSTOM::GetPipeTypeIDFeet(set->MaterialName, entry.SizeName, entry.TypeName));
    if (set->Geometry == 4) {
      entry.WidthFeet =
          static_cast<float>(CUSTOM::GetPipeTypeNonCylinder1Feet(set->MaterialName, entry.SizeName, entry.TypeName));
      entry.HeightFeet =
          static_cast<float>(CUSTOM::GetPipeTypeNonCylinder2Feet(set->MaterialName, entry.SizeName, entry.TypeName));
    }
    set->Sizes.push_back(entry);
  }
  // Sorting finds the set by name and so has to wait until the new sizes are in it.
  if (set->Geometry == 4) Optimization::SortRangeSetSizes(set->Name);
}

void PipeOptimizationForm::RemoveDuplicateDuctSizes(const std::string& material) {
  if (LST_PipeSizes.listCount() == 0) return;
  ui::HourglassGuard hourglass(backend().services());
  int removed = 0;
  // A removal shifts the items behind it, so each one ends the pass and the search starts again
  // until a pass removes nothing. With 12 wide by 6 high and 6 wide by 12 high, the second goes
  // and the wider duct stays.
  for (bool again = true; again;) {
    again = false;
    for (int i = 0; i < LST_PipeSizes.listCount() && !again; ++i) {
      const CPipeType* first = LibraryType(material, LST_PipeSizes.list(i));
      // An entry that the library does not know has no measures to compare and is passed over,
      // here and for the later entry.
      for (int j = LST_PipeSizes.listCount() - 1; j > i && first && !again; --j) {
        const CPipeType* later = LibraryType(material, LST_PipeSizes.list(j));
        if (!later || !SameDuct(*first, *later)) continue;
        // The taller of the two goes.
        LST_PipeSizes.removeItem(later->NonCylinder2 > first->NonCylinder2 ? j : i);
        ++removed;
        again = true;
      }
    }
  }
  if (removed == 0) return;
  COMMON::ShowMessageBox((removed == 1 ? std::string("There was 1 duplicate duct size.")
                                       : "There were " + std::to_string(removed) + " duplicate duct sizes.") +
                             " All duplicates were removed from the range set.",
                         COMMON::kMsgInformation);
}

// Pairs each distinct width with each distinct height and lists those no duct has; the set itself
// is not changed. Ducts 12 x 6 and 24 x 12 give widths 12 and 24 and heights 6 and 12, so 12 x 12
// and 24 x 6 are listed.
void PipeOptimizationForm::CheckDuctSizeCombinations(const std::string& material, const std::string& setName) {
  if (LST_PipeSizes.listCount() == 0) return;
  ui::HourglassGuard hourglass(backend().services());
  std::vector<std::pair<double, double>> ducts;  // width and height, feet
  std::vector<double> widths, heights;
  const auto addDistinct = [](std::vector<double>& values, double v) {
    for (double known : values)
      if (Close(known, v)) return;
    values.push_back(v);
  };
  for (int i = 0; i < LST_PipeSizes.listCount(); ++i) {
    const CPipeType* type = LibraryType(material, LST_PipeSizes.list(i));
    if (!type) continue;
    // Converted to feet, so ducts entered in different units can be compared with each other.
    const double w = type->NonCylinder1 * Units::LengthToFeetFactor(type->NonCylinder1Units);
    const double h = type->NonCylinder2 * Units::LengthToFeetFactor(type->NonCylinder2Units);
    ducts.emplace_back(w, h);
    addDistinct(widths, w);
    addDistinct(heights, h);
  }
  const std::string unit = COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter];
  // Multiplying by this factor gives feet, so dividing by it turns feet back into the preferred
  // unit. If the factor is not above 0, the number is shown in feet.
  const double toUnit = Units::LengthToFeetFactor(unit);
  std::vector<std::string> lines = {"",
                                    "The duct size combinations shown below do not exist in the current",
                                    "pipe size range set '" + setName + "'.",
                                    "These duct sizes must be added before you can use this range set in",
                                    "an actual optimization run.",
                                    ""};
  // The number of introductory lines; if the list is no longer than this at the end, nothing is
  // missing and no window opens.
  const std::size_t heading = lines.size();
  for (double w : widths) {
    for (double h : heights) {
      // A pair narrower than it is high is the turned form of another duct and is not asked for.
      // Nearly equal sides still count as square and are checked.
      if (w < h && !Close(w, h)) continue;
      bool found = false;
      for (const auto& [dw, dh] : ducts) found = found || (Close(dw, w) && Close(dh, h));
      if (found) continue;
      const auto shown = [toUnit](double feet) {
        return CommonStrings::FormatNumberForDisplay(static_cast<float>(toUnit > 0 ? feet / toUnit : feet), true);
      };
      lines.push_back("Width= " + shown(w) + " x Height= " + shown(h) + " " + unit);
    }
  }
  if (lines.size() == heading) return;
  InfoForm info(backend());
  info.load();
  info.setCaption("Missing Required Duct Sizes");
  info.LBL_Header.setCaption("Missing Duct Size Combinations That Must Be Added");
  if (info.HelpTopic == 0) info.HelpTopic = 2522;
  info.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), true, true);
  info.unload();
}

// ---- range sets ----

void PipeOptimizationForm::CreateRangeSet() {
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("New Size Range Set Name");
  dialog.LBL_Header.setCaption("Pipe Size Range Set Name:");
  dialog.show(ui::Modal, this);
  // The answers are read before the dialog is unloaded. A name of blanks is treated like Cancel.
  const bool cancelled = dialog.Cancelled;
  const std::string name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled || name.empty()) return;
  Optimization::PipeSizeRangeSet set;
  set.Name = name;
  // The new set starts with the material on screen, discrete sizing, no sizes and all cost
  // databases. It needs at least two sizes before StoreListsPage accepts it.
  set.MaterialName = CMB_PipeMaterials.text();
  set.Kind = 0;
  set.CostDBs = {"%ALL%"};
  const std::int16_t index = Optimization::AddPipeSizeSet(set);
  // An index of 0 or less means that no set was added, and the list stays as it was.
  if (index <= 0) return;
  const int item = LST_PipeSizeRangeDataSets.addItem(name);
  // The slot must be on the item before it is selected, because the click handler reads it from
  // there. That handler also stores the set shown before.
  LST_PipeSizeRangeDataSets.setItemData(item, index);
  LST_PipeSizeRangeDataSets.setListIndex(item);
  ShowRangeSetCosts(LST_CostsInfo, index);
}

void PipeOptimizationForm::DeleteRangeSet() {
  const int selected = LST_PipeSizeRangeDataSets.listIndex();
  if (selected < 0) return;
  const std::int16_t index = static_cast<std::int16_t>(LST_PipeSizeRangeDataSets.itemData(selected));
  const std::string name = LST_PipeSizeRangeDataSets.list(selected);
  const std::vector<CPipe*> users = PipesUsingRangeSet(name);
  if (!users.empty()) {
    std::vector<std::string> lines = {
        users.size() == 1 ? std::string("This pipe size range is being used by 1 pipe.")
                          : "This pipe size range is being used by " + std::to_string(users.size()) + " pipes.",
        "If you delete this pipe size range set, the pipes listed below will lose their pipe size range data.", ""};
    for (CPipe* pipe : users) lines.push_back(pipe->NumberAndName(true, 3, false));
    if (!OptimizationWindows::AskToDeleteUsedSet(backend(), "Delete Pipe Size Range Set", "Pipe Size Range Set Info:",
                                                 "Are you sure you want to delete the pipe size range set: " + name + "?",
                                                 lines, 2515))
      return;
    // Taken after the user has agreed and before the first pipe is changed.
    TakeBackup();
    for (CPipe* pipe : users) {
      pipe->SetPipeSizeRangeName("None");
      pipe->IsPipeDefined(false);
    }
  }
  // The last set takes the deleted one's place.
  const std::int16_t last = Optimization::NumPipeSizeSets;
  // The gap is filled so that slots stay without holes. Deleting set 2 of 5 copies set 5 into slot
  // 2, gives its list item the data 2, and leaves slots 1 to 4.
  if (index != last) {
    Optimization::PipeSizeSets[static_cast<std::size_t>(index)] = Optimization::PipeSizeSets[static_cast<std::size_t>(last)];
    const int moved = CommonControls::FindListIndexByItemData(LST_PipeSizeRangeDataSets, last);
    if (moved >= 0) LST_PipeSizeRangeDataSets.setItemData(moved, index);
  }
  // The vector also has slot 0, so cutting it to the old count drops exactly the last set.
  Optimization::PipeSizeSets.resize(static_cast<std::size_t>(last));
  --Optimization::NumPipeSizeSets;
  if (Optimization::NumPipeSizeSets == 0) Optimization::PipeSizeSets.clear();
  // The deleted slot may now hold another set, so the tag is cleared before the list changes;
  // otherwise the next click would store the deleted set's controls over it.
  SetShownRangeSet(-1);
  LST_PipeSizeRangeDataSets.removeItem(selected);
  if (LST_PipeSizeRangeDataSets.listCount() > 0) {
    // The selection is dropped first, so that choosing the first item is a real change even if it
    // was selected before.
    LST_PipeSizeRangeDataSets.setListIndex(-1);
    LST_PipeSizeRangeDataSets.setListIndex(0);
  } else {
    LST_PipeSizes.clear();
    LST_PipeSizeRangeDataSets.setListIndex(-1);
    OnRangeSetClick();
  }
}

void PipeOptimizationForm::RenameRangeSet() {
  const int selected = LST_PipeSizeRangeDataSets.listIndex();
  if (selected < 0) return;
  const std::string oldName = LST_PipeSizeRangeDataSets.list(selected);
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Rename Size Range Set");
  dialog.LBL_Header.setCaption("Pipe Size Range Set Name:");
  dialog.TXT_Name.setText(oldName);
  dialog.TXT_Name.selectAll();
  dialog.show(ui::Modal, this);
  const bool cancelled = dialog.Cancelled;
  const std::string name = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled || name.empty()) return;
  TakeBackup();
  if (Optimization::PipeSizeRangeSet* set =
          RangeSet(static_cast<std::int16_t>(LST_PipeSizeRangeDataSets.itemData(selected))))
    set->Name = name;
  // The pipes still carry the old name although the table already has the new one, so they are
  // looked up by the old.
  for (CPipe* pipe : PipesUsingRangeSet(oldName)) pipe->SetPipeSizeRangeName(name);
  LST_PipeSizeRangeDataSets.setList(selected, name);
}

void PipeOptimizationForm::SaveRangeSetsToFile(bool allSets) {
  // Stores the edits on screen first, so that the file holds them too.
  StoreRangeSet();
  const int selected = LST_PipeSizeRangeDataSets.listIndex();
  if (!allSets && selected < 0) return;
  const ui::FileDialogRequest request = FileDialogRequests::SaveAs(
      "Save Pipe Size Range Set", "Data Files (*.dat)|*.dat|All Files (*.*)|*.*", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  std::string out = GLOBAL::ProductNameVersion + " Pipe Size Range Sets\r\n";
  // A single set is written as a range of one: slot 3 gives 3 to 3, while saving all of 4 sets
  // gives 1 to 4.
  const std::int32_t first = allSets ? 1 : LST_PipeSizeRangeDataSets.itemData(selected);
  const std::int32_t last = allSets ? Optimization::NumPipeSizeSets : first;
  Optimization::WritePipeSizeRangesAndConstraintSets(out, first, last, 0, 0);
  // Binary mode keeps the line ends as they are in the text; text mode on Windows would add a
  // second carriage return to each. An existing file is replaced.
  std::ofstream file(chosen.fileName, std::ios::binary | std::ios::trunc);
  file << out;
}

void PipeOptimizationForm::LoadRangeSetsFromFile() {
  const ui::FileDialogRequest request =
      FileDialogRequests::Open("Load Pipe Size Range Set", "Data Files (*.dat)|*.dat|All Files (*.*)|*.*", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled) return;
  READMOD::KeywordFile file;
  // Starts as a failure, so a file that cannot be opened gets the same message as one without the
  // heading. Only 0 goes on to reading.
  int status = 2;
  if (file.Open(chosen.fileName)) READMOD::FindSectionHeading(file, "[PIPE SIZE RANGES]", status);
  if (status != 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("This is not a valid Size Range Set file", COMMON::kMsgExclamation);
    return;
  }
  Optimization::ReadPipeSizeRanges(file);
  // Refilling the list selects nothing; the definition keeps the set shown so far.
  const std::string tag = LST_PipeSizeRangeDataSets.tag;
  const ui::Event<> click = LST_PipeSizeRangeDataSets.Click;
  // With no handler attached, refilling cannot run OnRangeSetClick, which would empty the sizes on
  // screen. The handler and the tag are both put back afterwards.
  LST_PipeSizeRangeDataSets.Click = ui::Event<>{};
  Optimization::FillPipeSizeRangeList(LST_PipeSizeRangeDataSets);
  LST_PipeSizeRangeDataSets.Click = click;
  LST_PipeSizeRangeDataSets.tag = tag;
}

void PipeOptimizationForm::SetActionToolStates() {
  if (SSTab.tab() != kRangePage) {
    OptimizationSetupForm::SetActionToolStates();
    return;
  }
  const bool chosen = LST_PipeSizeRangeDataSets.listIndex() >= 0;
  // These three tools work on the selected set. Saving all needs only a filled list, and loading
  // needs neither, so it is not touched here.
  for (int id : {1, 2, 3}) ABR_Local.setEnabled(id, chosen);
  ABR_Local.setEnabled(4, LST_PipeSizeRangeDataSets.listCount() > 0);
}

void PipeOptimizationForm::RunAction(int tool) {
  if (SSTab.tab() != kRangePage) {
    OptimizationSetupForm::RunAction(tool);
    return;
  }
  switch (tool) {
    case 1: DeleteRangeSet(); break;
    case 2: RenameRangeSet(); break;
    case 3: SaveRangeSetsToFile(false); break;
    case 4: SaveRangeSetsToFile(true); break;
    case 5: LoadRangeSetsFromFile(); break;
    default: break;
  }
}

void PipeOptimizationForm::OnSelectPipes() {
  if (CommonStrings::TrimBlanks(CMB_PipeMaterials.text()).empty() || CMB_PipeMaterials.listIndex() < 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("You must first choose a pipe material.", COMMON::kMsgExclamation);
    return;
  }
  PipeSizeSelectionForm select(backend());
  select.MaterialName = CMB_PipeMaterials.text();
  const int chosen = LST_PipeSizeRangeDataSets.listIndex();
  select.RangeSetName = chosen >= 0 ? LST_PipeSizeRangeDataSets.list(chosen) : std::string();
  // The selection window is given the list box itself. The table learns of a change there only at
  // the next StoreRangeSet.
  select.CallerSizes = &LST_PipeSizes;
  select.show(ui::Modal, this);
  select.unload();
}
