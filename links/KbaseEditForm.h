#pragma once
// KbaseEditForm ("Aspen Kbase Edit"): changes fields of the cost-estimating program's components
// that exist for model objects. The user picks a kind of object and a component model, the
// objects of that kind and model, types field values into a two-column table ("#" clears a
// field) and chooses which cost categories the components include; "Apply Edits to Kbase" sends
// the values to the project. Nothing in the model changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace CostEstimator {
struct Item;
}

class KbaseEditForm : public ui::Form {
 public:
  explicit KbaseEditForm(ui::Backend& backend);

  // Shows the window modally over the main window.
  static void ShowKbaseEdit(ui::Backend& backend, ui::Form* owner);

  static constexpr const char* kDeleteSymbol = "#";

  ui::Label LBL_Object{*this, "LBL_Object", "VUD Object Type:"};
  ui::ComboBox CMB_Object{*this, "CMB_Object"};
  ui::Label LBL_ComponentType{*this, "LBL_ComponentType", "Kbase Component Type:"};
  ui::ComboBox CMB_ComponentType{*this, "CMB_ComponentType"};
  ui::Label LBL_VUDObects{*this, "LBL_VUDObects", "VUD Objects:"};
  ui::ListBox LST_Objects{*this, "LST_Objects"};
  ui::ControlArray<ui::CommandButton> BTN_SelectObjects{*this, "BTN_SelectObjects", {"All", "None", "Invert", "Workspace"}};
  ui::Label LBL_KbaseData{*this, "LBL_KbaseData", "Kbase Data:"};
  ui::FlexGrid GRD_Kbase{*this, "GRD_Kbase"};
  ui::Frame FRM_CostCategoryOptions{*this, "FRM_CostCategoryOptions", "Kbase Cost Categories"};
  ui::ControlArray<ui::OptionButton> OPT_CostCategories{
      FRM_CostCategoryOptions, "OPT_CostCategories", {"Do Not Change Categories", "Use Following Categories"}};
  ui::Frame FRM_CostCategories{FRM_CostCategoryOptions, "FRM_CostCategories"};
  ui::ControlArray<ui::CommandButton> BTN_SelectCategories{FRM_CostCategories, "BTN_SelectCategories",
                                                           {"All", "None", "VUD Default"}};
  ui::ListBox LST_CostCategories{FRM_CostCategories, "LST_CostCategories"};
  ui::Label LBL_DeleteCharNote{*this, "LBL_DeleteCharNote", ""};
  ui::CommandButton BTN_Apply{*this, "BTN_Apply", "&Apply Edits to Kbase"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void FillObjectTypeList();
  void OnObjectKind();
  void OnComponentType();
  void SelectDefaultCategories();
  // -1 all, 0 none, 1 invert, 2 the pipes selected on the workspace, 3 the junctions.
  void ListSelect(ui::ListBox& list, int setting, bool objectIndexes);
  void Apply();
  // The area of an object and its components to edit; an error line when the area is missing.
  std::string ApplyObjectEdits(std::int16_t index);
  void ApplyFields(const CostEstimator::Item& component);
  void ApplyCostCategories(const CostEstimator::Item& component);
  std::int32_t Kind() const;   // 0 pipes, else the junction type code; -1 none chosen
  std::int16_t Model() const;  // the component model chosen; -1 none
  std::string FieldName(std::int16_t field, std::int16_t dropPrefix) const;
};
