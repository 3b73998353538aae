#pragma once
// AddLossEditForm ("Fittings & Losses Edit"): the whole fittings library as a tree; the user
// inspects any item, creates user items and edits or deletes items that are not read-only.
// Every change goes at once into the item's database file and the library in memory.
#include <cstdint>

#include "platform/ui/Form.h"

class AddLossEditForm : public ui::Form {
 public:
  explicit AddLossEditForm(ui::Backend& backend);

  ui::Label LBL_Defined{*this, "LBL_Defined", "Fittings && Losses Defined:"};
  ui::TreeView TVW_AddLosses{*this, "TVW_AddLosses"};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_New{*this, "BTN_New", "Create New &Loss Item"};

  ui::Frame FRM_ItemInfo{*this, "FRM_ItemInfo", "Fitting/Loss Item Information"};
  ui::Label LBL_Source{FRM_ItemInfo, "LBL_Source", "Source:"};
  ui::ComboBox CMB_Source{FRM_ItemInfo, "CMB_Source"};
  ui::Label LBL_Category{FRM_ItemInfo, "LBL_Category", "Category:"};
  ui::ComboBox CMB_Category{FRM_ItemInfo, "CMB_Category"};
  ui::Label LBL_Type{FRM_ItemInfo, "LBL_Type", "Type:"};
  ui::ComboBox CMB_Type{FRM_ItemInfo, "CMB_Type", ui::ComboStyle::DropDown};
  ui::Label LBL_SubType{FRM_ItemInfo, "LBL_SubType", "Sub Type:"};
  ui::ComboBox CMB_SubType{FRM_ItemInfo, "CMB_SubType", ui::ComboStyle::DropDown};
  ui::Label LBL_Geometry{FRM_ItemInfo, "LBL_Geometry", "Geometry:"};
  ui::ComboBox CMB_Geometry{FRM_ItemInfo, "CMB_Geometry"};
  ui::Label LBL_GeometryValue{FRM_ItemInfo, "LBL_GeometryValue", "Geometry Value:"};
  ui::TextBox TXT_GeometryValue{FRM_ItemInfo, "TXT_GeometryValue"};
  ui::Label LBL_LossModel{FRM_ItemInfo, "LBL_LossModel", "Loss Model:"};
  ui::ComboBox CMB_LossModel{FRM_ItemInfo, "CMB_LossModel"};
  ui::Label LBL_LossValue{FRM_ItemInfo, "LBL_LossValue", "Loss Value:"};
  ui::TextBox TXT_LossValue{FRM_ItemInfo, "TXT_LossValue"};
  ui::Label LBL_Reference{FRM_ItemInfo, "LBL_Reference", "Reference/Notes:"};
  ui::TextBox TXT_Reference{FRM_ItemInfo, "TXT_Reference"};
  ui::Label LBL_DBDescriptionHeader{FRM_ItemInfo, "LBL_DBDescriptionHeader", "DB Description:"};
  ui::Label LBL_DBDescription{FRM_ItemInfo, "LBL_DBDescription"};
  ui::Label LBL_DBFileNameHeader{FRM_ItemInfo, "LBL_DBFileNameHeader", "DB File Name:"};
  ui::Label LBL_DBFileName{FRM_ItemInfo, "LBL_DBFileName"};
  ui::Label LBL_ReadOnly{FRM_ItemInfo, "LBL_ReadOnly", "Read-Only Loss Item"};
  ui::CommandButton BTN_Edit{FRM_ItemInfo, "BTN_Edit", "&Edit"};
  ui::CommandButton BTN_Accept{FRM_ItemInfo, "BTN_Accept", "&Accept"};
  ui::CommandButton BTN_CancelEdit{FRM_ItemInfo, "BTN_CancelEdit", "Ca&ncel Edit"};
  ui::CommandButton BTN_Delete{FRM_ItemInfo, "BTN_Delete", "&Delete"};

  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The library list index of the item shown: -1 while a new one is made, 0 when none.
  std::int32_t ItemIndex() const { return itemIndex_; }
  // Fills the fields from an item (list index below 1: a new item), read-only or editable.
  void ShowItem(std::int32_t listIndex, bool readOnly);

 private:
  void Arrange();
  void FillTree();
  void ClearItemFields();
  void SetItemFrameEnabled(bool enabled);
  void SetEditButtons(bool editing);
  void ShowDatabase(std::int16_t connection);
  void OnNodeClick(ui::TreeView::Node& node);
  void OnCategoryChosen();
  void OnTypeChosen();
  void OnGeometryChosen();
  void OnNew();
  void OnEdit();
  void OnCancelEdit();
  void OnAccept();
  void OnDelete();
  void AfterAccept(std::int32_t listIndex, std::int32_t category);
  std::int32_t ChosenCategory() const;
  std::int32_t ChosenGeometry() const;
  std::int32_t ChosenModel() const;

  std::int32_t itemIndex_ = 0;
  bool loading_ = false;
};
