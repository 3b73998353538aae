/*
 * Applies one set of typed parameter values to many linked objects of the same kind and component
 * model. The choices cascade: the object kind fills the list of models, and the model fills both
 * the object list and the parameter grid. Apply then opens the project, walks the selected
 * objects, finds their components by item name, writes the filled-in fields and, if asked, the
 * cost adjustments, and closes the project again. Kind and Model read the two combo boxes afresh
 * at each call, so the boxes are the shared state that the other methods depend on.
 */
#include "links/KbaseEditForm.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "links/Kbase.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/OptimizationLists.h"
#include "model/pipes/CPipe.h"
#include "platform/links/CostEstimator.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kHelpTopic = 3002;
constexpr std::int16_t kPump = 17, kExchanger = 15;
// Category numbers as stored in the item data of the cost category list; SelectDefaultCategories
// compares against them.
constexpr std::int16_t kPipingCategory = 2, kPaintCategory = 8;

// "7 (Name)", or the number alone without a name.
template <class T>
std::string NumberAndName(const T& object) {
  const std::string name = object.Name();
  return std::to_string(object.Number()) + (name.empty() ? std::string() : " (" + name + ")");
}

// The kind is 0 for pipes and the junction type code otherwise; a code that is neither 17 nor 15
// is taken as a tank or vessel. ModelCode and FieldName split the kinds in the same way and have
// to stay in step.
std::string ModelDescription(std::int32_t kind, std::int16_t model) {
  if (kind == 0) return Kbase::GetKbasePipeDescription(model);
  if (kind == kPump) return Kbase::GetKbasePumpDescription(model);
  if (kind == kExchanger) return Kbase::GetKbaseExchangerDescription(model);
  return Kbase::GetKbaseVesselDescription(model);
}

std::string ModelCode(std::int32_t kind, std::int16_t model) {
  if (kind == 0) return Kbase::GetKbasePipeModelCode(model);
  if (kind == kPump) return Kbase::GetKbasePumpModelCode(model);
  if (kind == kExchanger) return Kbase::GetKbaseExchangerModelCode(model);
  return Kbase::GetKbaseVesselModelCode(model);
}

}  // namespace

KbaseEditForm::KbaseEditForm(ui::Backend& backend) : Form(backend, "KbaseEditForm", "Aspen Kbase Edit") {
  using namespace ui::lay;  // NOLINT: layout vocabulary
  helpContextId = kHelpTopic;
  LST_Objects.multiSelect = ui::MultiSelect::Extended;
  LST_CostCategories.multiSelect = ui::MultiSelect::Extended;
  FRM_CostCategories.border = false;
  FRM_CostCategories.setLayout(Column({Row({BTN_SelectCategories[0], BTN_SelectCategories[1], BTN_SelectCategories[2]}),
                                       ui::Layout(LST_CostCategories).grow()}));
  FRM_CostCategoryOptions.setLayout(
      Column({OPT_CostCategories[0], OPT_CostCategories[1], ui::Layout(FRM_CostCategories).grow()}));
  setLayout(Column({
      Grid({{LBL_Object, ui::Layout(CMB_Object).minWidth(3600)},
            {LBL_ComponentType, ui::Layout(CMB_ComponentType).minWidth(5400)}}),
      Row({Column({LBL_VUDObects, ui::Layout(LST_Objects).minWidth(2200).grow(),
                   Row({BTN_SelectObjects[0], BTN_SelectObjects[1], BTN_SelectObjects[2], BTN_SelectObjects[3]})}),
           Column({LBL_KbaseData, ui::Layout(GRD_Kbase).minWidth(5000).grow()}).grow(),
           ui::Layout(FRM_CostCategoryOptions)})
          .grow(),
      Row({LBL_DeleteCharNote, Stretch(), BTN_Apply}),
      Buttons({BTN_Close, BTN_Help}),
  }));

  // The categories and the option are set before an object kind is chosen, because that choice
  // leads through OnObjectKind and OnComponentType to SelectDefaultCategories, which works on
  // both.
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    LST_CostCategories.clear();
    for (std::int16_t c = 0; c < Kbase::kNumCostCategories; ++c) {
      LST_CostCategories.setItemData(LST_CostCategories.addItem(Kbase::GetKbaseCostCategoryName(c)), c);
    }
    OPT_CostCategories[0].setValue(true);
    FillObjectTypeList();
    if (CMB_Object.listCount() > 0) CMB_Object.setListIndex(0);
    LBL_DeleteCharNote.setCaption(std::string("To delete a parameter enter the following symbol: ") + kDeleteSymbol);
  };
  Unload = [](bool&) {
    Kbase::CloseKbaseProject();
    COMMON::BringMainWindowToFront();
  };
  CMB_Object.Click = [this] { OnObjectKind(); };
  CMB_ComponentType.Click = [this] { OnComponentType(); };
  BTN_SelectObjects.Click = [this](int index) {
    // Buttons 0, 1 and 2 become the ListSelect settings -1 (all), 0 (none) and 1 (invert). Button
    // 3 takes the workspace selection, with setting 2 for pipes and 3 for junctions.
    if (index < 3) {
      ListSelect(LST_Objects, index == 0 ? -1 : index == 1 ? 0 : 1, true);
    } else if (Kind() >= 0) {
      ListSelect(LST_Objects, Kind() == 0 ? 2 : 3, true);
    }
  };
  OPT_CostCategories.Click = [this](int index) {
    // Option 1 opens the category list for choosing and proposes the defaults; option 0 locks and
    // clears it, and ApplyCostCategories then leaves the adjustments alone.
    const bool use = index == 1;
    LST_CostCategories.setEnabled(use);
    for (int i = 0; i < 3; ++i) BTN_SelectCategories[i].setEnabled(use);
    if (use) SelectDefaultCategories();
    else ListSelect(LST_CostCategories, 0, false);
  };
  BTN_SelectCategories.Click = [this](int index) {
    if (index == 2) SelectDefaultCategories();
    else ListSelect(LST_CostCategories, index == 0 ? -1 : 0, false);
  };
  GRD_Kbase.editable = ui::EditKeyMouse;
  GRD_Kbase.BeforeEdit = [](int r, int c, bool& cancel) {
    // Names and the header are fixed; the Data column of the parameter rows is what can be typed
    // in.
    if (r < 1 || c != 1) cancel = true;
  };
  BTN_Apply.Click = [this] { Apply(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
}

void KbaseEditForm::ShowKbaseEdit(ui::Backend& backend, ui::Form* owner) {
  KbaseEditForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  window.unload();
  window.release();
}

// Gives 0 for pipes, a junction type code otherwise, and -1 while nothing is chosen; callers test
// for the negative value before using it.
std::int32_t KbaseEditForm::Kind() const {
  const int at = CMB_Object.listIndex();
  return at < 0 ? -1 : CMB_Object.itemData(at);
}

std::int16_t KbaseEditForm::Model() const {
  const int at = CMB_ComponentType.listIndex();
  return at < 0 ? std::int16_t{-1} : static_cast<std::int16_t>(CMB_ComponentType.itemData(at));
}

// "Pipe" first, then the tank, pump and heat exchanger types the model holds, by name.
void KbaseEditForm::FillObjectTypeList() {
  CMB_Object.clear();
  CMB_Object.setItemData(CMB_Object.addItem("Pipe"), 0);
  std::vector<std::pair<std::string, std::int16_t>> types;
  for (const std::int16_t type : {2, 17, 15, 3, 4, 16}) {
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] > 0) types.push_back({COMPDATA::GetJctTypeName(type), type});
  }
  // Pairs compare by name first, which gives the alphabetical order; the type code decides between
  // equal names.
  std::sort(types.begin(), types.end());
  for (const auto& [name, type] : types) CMB_Object.setItemData(CMB_Object.addItem(name), type);
}

void KbaseEditForm::OnObjectKind() {
  const std::int32_t kind = Kind();
  if (kind < 0) return;
  const char* caption = kind == 0 ? "&VUD Pipes:" : kind == 2 ? "&VUD Reservoirs:" : kind == 4 ? "&VUD Assigned Pressures:"
                        : kind == 3 ? "&VUD Assigned Flows:" : kind == 16 ? "&VUD Spray Discharges:"
                        : kind == kExchanger ? "&VUD Heat Exchangers:" : "&VUD Pumps:";
  LBL_VUDObects.setCaption(caption);
  CMB_ComponentType.clear();
  // Models are numbered from 0 without gaps, so the first empty description ends the list; 100 is
  // just an upper bound.
  for (std::int16_t model = 0; model < 100; ++model) {
    const std::string description = ModelDescription(kind, model);
    if (description.empty()) break;
    CMB_ComponentType.setItemData(CMB_ComponentType.addItem(description), model);
  }
  // The preferred model is 0 for pipes, 13 for heat exchangers and 7 for the rest. If it is not in
  // the list the first entry is used, and -1 when the list is empty.
  const std::int32_t wanted = kind == 0 ? 0 : kind == kExchanger ? 13 : 7;
  int chosen = CMB_ComponentType.listCount() > 0 ? 0 : -1;
  for (int i = 0; i < CMB_ComponentType.listCount(); ++i)
    if (CMB_ComponentType.itemData(i) == wanted) chosen = i;
  // Clearing the choice first makes the next call a real change of index, so the grid and the
  // object list are rebuilt for the new kind. A pass through OnComponentType at -1 returns early.
  CMB_ComponentType.setListIndex(-1);
  CMB_ComponentType.setListIndex(chosen);
}

void KbaseEditForm::OnComponentType() {
  const std::int32_t kind = Kind();
  const std::int16_t model = Model();
  if (kind < 0 || model < 0) return;
  // The grid is rebuilt from its header, so values typed for the previous model are dropped
  // together with its fields.
  GRD_Kbase.clear();
  GRD_Kbase.setRows(1);
  GRD_Kbase.setCols(2);
  GRD_Kbase.setFixedRows(1);
  GRD_Kbase.setFixedCols(0);
  GRD_Kbase.setTextMatrix(0, 0, "Name");
  GRD_Kbase.setTextMatrix(0, 1, "Data");
  for (int c = 0; c < 2; ++c) GRD_Kbase.setColAlignment(c, ui::AlignLeftCenter);
  LST_Objects.clear();
  std::vector<std::int16_t> objects;
  if (kind == 0) {
    WORKMOD::GetSortedPipeList(3, objects, true, model);
  } else {
    WORKMOD::GetSortedJctList(3, objects, true, model, {}, static_cast<std::int16_t>(kind));
  }
  // Position 0 of the sorted list is not an object, so reading starts at 1.
  for (std::size_t i = 1; i < objects.size(); ++i) {
    const std::int16_t index = objects[i];
    const std::string text = kind == 0 ? "P" + NumberAndName(*GLOBAL::PipeList[static_cast<std::size_t>(index)])
                                       : "J" + NumberAndName(*GLOBAL::JctList[static_cast<std::size_t>(index)]);
    // The item data is the list index, not the number shown; Apply and the workspace selection
    // look the object up by it.
    LST_Objects.setItemData(LST_Objects.addItem(text), index);
  }
  const std::int16_t last = Kbase::GetKbaseFieldCount(static_cast<std::int16_t>(kind), model);
  // The limit is included: a result of 5 visits fields 0 to 5, six in all.
  for (std::int16_t field = 0; field <= last; ++field) {
    const std::string name = FieldName(field, 1);
    if (name.empty()) continue;
    GRD_Kbase.addItem(name + "\t");
    // Fields without a name get no row, so row and field number can drift apart: if field 1 has no
    // name, field 2 stands in row 2. The row data keeps the true field number for ApplyFields.
    GRD_Kbase.setRowData(GRD_Kbase.rows() - 1, static_cast<std::int32_t>(field));
  }
  GRD_Kbase.autoSize(0);
  GRD_Kbase.setColWidth(0, GRD_Kbase.colWidth(0) + 300);
  GRD_Kbase.setColWidth(1, 1000);
  SelectDefaultCategories();
  // Without linked objects of this model there is nothing to write to.
  BTN_Apply.setEnabled(LST_Objects.listCount() > 0);
}

std::string KbaseEditForm::FieldName(std::int16_t field, std::int16_t dropPrefix) const {
  const std::int32_t kind = Kind();
  const std::int16_t model = Model();
  if (kind == 0) return Kbase::GetKbasePipeFieldName(model, field, dropPrefix);
  if (kind == kPump) return Kbase::GetKbasePumpFieldName(model, field, dropPrefix);
  if (kind == kExchanger) return Kbase::GetKbaseExchangerFieldName(model, field, dropPrefix);
  return Kbase::GetKbaseVesselFieldName(model, field, dropPrefix);
}

// Pipes: piping and paint; junctions: every category but piping. Nothing while the categories are
// left unchanged.
void KbaseEditForm::SelectDefaultCategories() {
  ListSelect(LST_CostCategories, 0, false);
  if (!OPT_CostCategories[1].value()) return;
  const bool pipes = Kind() == 0;
  for (int i = 0; i < LST_CostCategories.listCount(); ++i) {
    const std::int32_t category = LST_CostCategories.itemData(i);
    LST_CostCategories.setSelected(i, pipes ? (category == kPipingCategory || category == kPaintCategory)
                                            : category != kPipingCategory);
  }
  LST_CostCategories.setListIndex(-1);
}

// Sets the whole list by one rule: -1 selects all, 0 none, 1 inverts, 2 follows the pipes selected
// on the workspace and 3 the junctions. objectIndexes tells how to read the item data for 2 and 3:
// true means a list index, false an object number to be looked up first.
void KbaseEditForm::ListSelect(ui::ListBox& list, int setting, bool objectIndexes) {
  for (int i = 0; i < list.listCount(); ++i) {
    bool on = false;
    if (setting == -1) on = true;
    else if (setting == 1) on = !list.selected(i);
    else if (setting == 2 || setting == 3) {
      const std::int32_t data = list.itemData(i);
      const std::int16_t index = objectIndexes ? static_cast<std::int16_t>(data)
                                 : setting == 2 ? WORKMOD::GetPipeIndex(static_cast<std::int16_t>(data))
                                                : WORKMOD::GetJctIndex(static_cast<std::int16_t>(data));
      // An index outside the model's range leaves the entry unselected rather than reaching past
      // the list.
      if (setting == 2 && index >= 1 && index <= GLOBAL::NumPipes) on = GLOBAL::PipeList[static_cast<std::size_t>(index)]->Selected;
      if (setting == 3 && index >= 1 && index <= GLOBAL::NumJcts) on = GLOBAL::JctList[static_cast<std::size_t>(index)]->Selected;
    }
    list.setSelected(i, on);
  }
  list.setListIndex(-1);
}

void KbaseEditForm::Apply() {
  std::vector<std::string> errors;
  {
    // The block limits the hourglass to the work on the project, so it is gone before the closing
    // message or report appears.
    ui::HourglassGuard wait(backend().services());
    if (!Kbase::InitKbaseProject()) {
      Kbase::CloseKbaseProject();
      COMMON::ShowMessageBox("Error initializing Aspen Kbase project.", COMMON::kMsgExclamation);
      return;
    }
    if (Kind() < 0) {
      Kbase::CloseKbaseProject();
      return;
    }
    for (int i = 0; i < LST_Objects.listCount(); ++i) {
      if (!LST_Objects.selected(i)) continue;
      const std::string error = ApplyObjectEdits(static_cast<std::int16_t>(LST_Objects.itemData(i)));
      // A missing area does not stop the run; its message is kept and the next object is tried.
      if (!error.empty()) errors.push_back(error);
    }
    Kbase::CloseKbaseProject();
  }
  if (errors.empty()) {
    COMMON::ShowMessageBox("Data successfully applied!", COMMON::kMsgInformation);
    return;
  }
  InfoForm report(backend());
  report.load();
  report.setCaption("Errors and Warnings");
  report.LBL_Header.setCaption("The following errors and warnings occurred reading data from Kbase.");
  report.helpContextId = kHelpTopic;
  // The report takes a 16-bit count, so 40000 messages would be shown as 32767. The count is taken
  // before the blank entry is put in front, which must not be counted.
  const auto shown = static_cast<std::int16_t>(std::min<std::size_t>(errors.size(), 32767));
  errors.insert(errors.begin(), std::string());  // the list is 1-based
  report.ShowDataWithArray(errors, shown, true, true);
  report.unload();
}

// One object's components: its area must exist; a component that does not is passed over.
std::string KbaseEditForm::ApplyObjectEdits(std::int16_t index) {
  CostEstimator::Connection* project = Kbase::KbaseProject();
  if (project == nullptr) return std::string();
  const std::int32_t kind = Kind();
  // The code of the chosen model is part of the component lookup further down.
  const std::string code = ModelCode(kind, Model());
  CostEstimator::Item area;
  area.Kind = CostEstimator::kArea;
  std::vector<std::string> components;
  if (kind == 0) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    area.Name = Kbase::GetKbasePipeItemName(index);
    if (!project->FindItem(area)) return "Pipe " + NumberAndName(pipe) + " - missing Kbase Area " + area.Name;
    // Every component the build made for the pipe: one, or one per size of its range set.
    components = project->Children(area);
  } else {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    area.Name = Kbase::GetKbaseJctItemName(index);
    if (!project->FindItem(area)) return "Junction " + NumberAndName(jct) + " - missing Kbase Area " + area.Name;
    if (kind == kExchanger) {
      components.push_back(Kbase::GetKbaseExchangerItemName(index, 0, ""));
    } else if (kind == kPump) {
      const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType());
      // The flag is 0 without pump data, so pump is not null where the flag is 2 or 3 and its list
      // name is read.
      const std::int32_t flag = pump ? pump->OptimizeFlag() : 0;
      const Optimization::PumpListData* list = nullptr;
      if (flag == 2 || flag == 3) {
        const std::int32_t at = Optimization::GetPumpListIndex(pump->PumpListName());
        // List positions count from 1; an index of 0 or less leaves list null, and no names are
        // made.
        if (at > 0) list = &Optimization::PumpLists[static_cast<std::size_t>(at)];
      }
      // The item name takes the position from 1 while the values are stored from 0: position 1
      // goes with ListItemValues[0].
      for (std::size_t j = 1; list && j <= list->ListItemValues.size(); ++j) {
        components.push_back(Kbase::GetKbaseJctRangeItemName(index, static_cast<std::int16_t>(j), list->ListItemValues[j - 1]));
      }
    } else {
      components.push_back(Kbase::GetKbaseTankItemName(index, 0, ""));
    }
  }
  for (const std::string& name : components) {
    CostEstimator::Item component{name, CostEstimator::kComponent, area.Name, code};
    if (!project->FindItem(component)) continue;
    ApplyFields(component);
    // The fields are saved with the component before the adjustment, which is an item of its own
    // and is saved separately.
    project->Save(component);
    ApplyCostCategories(component);
  }
  return std::string();
}

// Each Data cell: the delete symbol clears the field, any other text sets it, empty leaves it.
void KbaseEditForm::ApplyFields(const CostEstimator::Item& component) {
  for (int r = 1; r < GRD_Kbase.rows(); ++r) {
    const std::string text = CommonStrings::TrimBlanks(GRD_Kbase.textMatrix(r, 1));
    // A cell left empty changes nothing, so one pass can alter a single parameter on many objects
    // and keep their other values.
    if (text.empty()) continue;
    // The grid shows names with the prefix dropped; writing needs the full name, so it is fetched
    // again with 0 by the field number in the row data.
    const std::string field = FieldName(static_cast<std::int16_t>(ui::ToInt(GRD_Kbase.rowData(r))), 0);
    if (field.empty()) continue;
    Kbase::SetKbaseFieldValue(component, field, text == kDeleteSymbol ? std::string() : text);
  }
}

// The component's cost-adjustment record takes out the material and labour of every category
// not chosen.
void KbaseEditForm::ApplyCostCategories(const CostEstimator::Item& component) {
  if (!OPT_CostCategories[1].value()) return;
  CostEstimator::Connection* project = Kbase::KbaseProject();
  CostEstimator::Item adjustment{"", CostEstimator::kCostAdjustment, component.Name, ""};
  // An adjustment record is looked for under the component and created if there is none; if that
  // fails too, the component is left without adjustments.
  if (!project->FindItem(adjustment) && !project->CreateItem(adjustment)) return;
  for (int i = 0; i < LST_CostCategories.listCount(); ++i) {
    const std::int16_t category = static_cast<std::int16_t>(LST_CostCategories.itemData(i));
    // A chosen category gets an empty text, which takes back a 0 written by an earlier run; one
    // not chosen gets 0.
    const std::string text = LST_CostCategories.selected(i) ? std::string() : std::string("0");
    for (const std::string& field : {Kbase::GetKbaseMaterialAdjustKeys(category), Kbase::GetKbaseLaborAdjustKeys(category)}) {
      // A category may lack a material or a labour key; the empty key is skipped and the other one
      // still written.
      if (!field.empty()) project->SetField(adjustment, field, text);
    }
  }
  project->Save(adjustment);
}
