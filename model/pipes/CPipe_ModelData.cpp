// The pipe's model-data parameters: which columns the Model Data window's pipe table shows, in
// which order, as the input preferences window chooses them.
#include <algorithm>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/OUTPUT_Model.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"

namespace {

// One offered column: the id as mdParams stores it and the text shown for it. FillMDSelection
// walks the table from top to bottom, so the order of rows is the order offered, and the ids need
// not ascend.
struct PipeMDParamName {
  std::int16_t id;
  const char* name;
};

// Every id in the order it is offered; the names are shown exactly so.
constexpr PipeMDParamName kPipeMDParamNames[] = {
    {1, "Name"}, {10, "Pipe Defined"}, {7, "Length"}, {9, "Hydraulic Diameter"}, {11, "Roughness"},
    {13, "Losses (K)"}, {53, "Design Factor"}, {54, "Design Factor For Losses"},
    {51, "Design Factor Heat Transfer"}, {104, "Scaling Factor"}, {105, "Scaled Hydraulic Diameter"},
    {12, "Number Parallel Pipes"}, {28, "Initial Flow"}, {40, "Connected Junctions"}, {8, "Geometry"},
    {4, "Material"}, {5, "Size"}, {6, "Type"}, {25, "HT Model/Thermal Boundary"},
    {26, "Ambient Temperature"}, {27, "Heat Flux/Rate"}, {70, "Heat Transfer Resistance Data"},
    {60, "Viscosity Model"}, {61, "Stock Type"}, {62, "Viscosity Data"}, {14, "Fluid"}, {15, "Pressure"},
    {16, "Temperature"}, {17, "Density"}, {18, "Viscosity"}, {19, "Vapor Pressure"}, {55, "Outer Pipe ID"},
    {56, "Inner Pipe OD"}, {66, "Duct Width"}, {67, "Duct Height"}, {57, "Flow Area"},
    {58, "Wetted Perimiter"}, {59, "Coil Diameter"}, {3, "Special Condition"},
    {52, "Number of Design Alerts"}, {2, "Show Number/Name"}, {41, "Show On Workspace"},
    {42, "Show In Output"}, {43, "Show On Visual Report"}, {30, "Optimization Level"}, {33, "Pipe Linking"},
    {31, "Pipe Size Range"}, {32, "Constraint List"}, {110, "Zero Cost If Intitial"},
    {34, "Cost Databases Used"}, {35, "Material Multipliers"}, {37, "Installation Multipliers"},
    {38, "Maintenance Multipliers"}, {36, "Fittings & Losses Multipliers"}, {101, "Service Start"},
    {102, "Service End"},
};

// SetMDDefaults copies these as they stand, so their order becomes the chosen order: 1, 10, 7 puts
// Name, Pipe Defined and Length first.
constexpr std::int16_t kPipeMDDefaults[] = {1, 10, 7, 9, 11, 13, 28, 40, 8, 4, 5, 6, 3};

}  // namespace

// Positions count from 1. With the 13 defaults, index 3 gives id 7, while 0 or 14 gives 0, which
// is no parameter's id.
std::int16_t CPipe::MDParam(std::int16_t index) const {
  if (index < 1 || index > NumMDParams()) return 0;
  return Lists().mdParams[static_cast<std::size_t>(index - 1)];
}

// The first match's position counted from 1; 0 means not chosen, and SetMDParam and
// FillMDSelection test for just that.
std::int16_t CPipe::MDParamIndex(std::int16_t param) const {
  const std::vector<std::int16_t>& params = Lists().mdParams;
  const auto it = std::find(params.begin(), params.end(), param);
  return it == params.end() ? 0 : static_cast<std::int16_t>(it - params.begin() + 1);
}

// Selecting an id already chosen, or deselecting one that is not, changes nothing, so no id is
// added twice here.
void CPipe::SetMDParam(std::int16_t param, bool selected) {
  const std::int16_t index = MDParamIndex(param);
  if (index == 0 && selected) {
    // A new id goes to the end, so the order of selection is the order kept.
    EditLists().mdParams.push_back(param);
  } else if (index > 0 && !selected) {
    // The position counts from 1 and the vector from 0, hence the minus one; later ids move up and
    // keep their order.
    lists_->mdParams.erase(lists_->mdParams.begin() + (index - 1));
    DropEmptyLists();
  }
}

void CPipe::SetMDDefaults() { EditLists().mdParams.assign(std::begin(kPipeMDDefaults), std::end(kPipeMDDefaults)); }

// Copies the template pipe's choice, order included. The template itself is skipped, and an empty
// template choice clears this pipe's list.
void CPipe::TransferMDSettings() {
  if (!GLOBAL::TemplatePipe || GLOBAL::TemplatePipe.get() == this) return;
  const std::vector<std::int16_t>& params = GLOBAL::TemplatePipe->Lists().mdParams;
  if (params.empty()) {
    ClearAllMDParams();
  } else {
    EditLists().mdParams = params;
  }
}

// The count comes first, then the ids in their chosen order: 1, 10 and 7 give "3,1,10,7".
std::string CPipe::BuildMDParams() const {
  std::string text = std::to_string(NumMDParams());
  for (std::int16_t id : Lists().mdParams) text += "," + std::to_string(id);
  return text;
}

void CPipe::FillMDSelection(ui::ListBox& list) const {
  list.clear();
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();
  for (const PipeMDParamName& entry : kPipeMDParamNames) {
    // Pressure is offered just for fluid types 2 to 4, the same types for which BuildData writes
    // the pressure fields.
    if (entry.id == 15 && (FluidType < 2 || FluidType > 4)) continue;
    std::string name = entry.name;
    if (entry.id == 70 && !heatTransfer) name = "Insulation Data";
    const int item = list.addItem(name);
    // The id travels with the row, because skipped entries make row numbers differ from table
    // positions.
    list.setItemData(item, entry.id);
    if (MDParamIndex(entry.id) > 0) list.setSelected(item, true);
  }
  list.setListIndex(-1);
}

// Keeps a copy of the current choice beside the live list, for ResetMDToTempSettings to bring
// back. A second call replaces the earlier copy.
void CPipe::MakeTempMDSettings() {
  PipeLists& lists = EditLists();
  lists.tempMDParams = std::make_unique<std::vector<std::int16_t>>(lists.mdParams);
}

// With clearTempOnly the saved copy is dropped and the live choice stays; otherwise the saved ids
// are selected again in their saved order, and the copy remains for another reset.
void CPipe::ResetMDToTempSettings(bool clearTempOnly) {
  if (clearTempOnly) {
    if (lists_) lists_->tempMDParams.reset();
    DropEmptyLists();
    return;
  }
  ClearAllMDParams();
  if (!lists_ || !lists_->tempMDParams) return;
  // The loop runs over its own copy, since SetMDParam edits the same lists_ object that holds the
  // saved one.
  const std::vector<std::int16_t> saved = *lists_->tempMDParams;
  for (std::int16_t id : saved) SetMDParam(id, true);
}
