/*
 * Runs the window that browses the fittings library as a tree and creates, changes or deletes its
 * items. A click on a tree node turns the node's tag into a library list index, kept in
 * itemIndex_, and ShowItem fills the fields for viewing or editing. New and Edit start editing,
 * which the enabled state of Accept marks and which blocks tree clicks until Accept or Cancel
 * Edit. Accept writes the fields to the library and the database, rebuilds the tree and selects
 * the item again. While loading_ is set, the combo handlers ignore changes made by code.
 */
#include "model/pipes/windows/AddLossEditForm.h"

#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/WindowKeys.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/Layout.h"

namespace {

constexpr int kHelpTopic = 602;
constexpr ui::Twips kFieldWidth = 3600;

// Can be null. The manager stays owned by COMPDATA; the pointer is only borrowed.
CAddLossMgr* Library() { return COMPDATA::AddLossMgr.get(); }

CAddLoss* LibraryItem(std::int32_t listIndex) {
  return Library() != nullptr ? Library()->AddLossItem(listIndex) : nullptr;
}

// Models 1 and -3 are the two that the Loss Model combo offers for editing. ShowItem fills the
// loss field, and OnAccept stores the typed loss, only where this is true.
bool ModelHasValue(std::int32_t model) { return model == 1 || model == -3; }

// One entry, selected; the combo is shown in its inactive look.
void ShowSingleEntry(ui::ComboBox& combo, const std::string& text, std::int32_t data) {
  // A DropDownList combo can show only what is in its list, so the text is added and then
  // selected. The other style takes the text directly through setText as well. An empty text
  // leaves the combo without entries in both cases.
  combo.clear();
  if (combo.style == ui::ComboStyle::DropDownList) {
    if (!text.empty()) {
      combo.setItemData(combo.addItem(text), data);
      combo.setListIndex(0);
    }
  } else {
    if (!text.empty()) combo.setItemData(combo.addItem(text), data);
    combo.setText(text);
  }
  CommonControls::SetComboEnabled(combo, false);
}

// Selects the entry of a text; false (selection kept) when the list lacks it.
bool SelectEntryByText(ui::ComboBox& combo, const std::string& text) {
  for (int i = 0; i < combo.listCount(); ++i) {
    if (combo.list(i) == text) {
      combo.setListIndex(i);
      return true;
    }
  }
  return false;
}

}  // namespace

AddLossEditForm::AddLossEditForm(ui::Backend& backend) : Form(backend, "AddLossEditForm", "Fittings & Losses Edit") {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  keyPreview = true;
  helpContextId = kHelpTopic;
  BTN_ExpandTree.toolTip = "Expand Entire Tree";
  BTN_CollapseTree.toolTip = "Collapse Tree and All Branches";
  BTN_ExpandNode.toolTip = "Expand Entire Branch";
  Arrange();

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    FillTree();
    ClearItemFields();
  };
  TVW_AddLosses.NodeClick = [this](ui::TreeView::Node& node) { OnNodeClick(node); };
  BTN_ExpandTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(true, TVW_AddLosses); };
  BTN_CollapseTree.Click = [this] { CommonControls::SetAllTreeNodesExpanded(false, TVW_AddLosses); };
  BTN_ExpandNode.Click = [this] { CommonControls::SetSelectedTreeNodeExpanded(true, TVW_AddLosses); };
  BTN_New.Click = [this] { OnNew(); };
  BTN_Edit.Click = [this] { OnEdit(); };
  BTN_CancelEdit.Click = [this] { OnCancelEdit(); };
  BTN_Accept.Click = [this] { OnAccept(); };
  BTN_Delete.Click = [this] { OnDelete(); };
  // Selections made by code can arrive here too. Without the loading_ test they would undo what
  // ShowItem has just filled in; OnGeometryChosen, for one, blanks the geometry value.
  CMB_Category.Click = [this] {
    if (!loading_) OnCategoryChosen();
  };
  CMB_Type.Click = [this] {
    if (!loading_) OnTypeChosen();
  };
  CMB_Geometry.Click = [this] {
    if (!loading_) OnGeometryChosen();
  };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kHelpTopic); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = WindowKeys::CalculatorAndHelp(kHelpTopic);
}

// Gives the six combos one common width, then nests the layouts: a grid of captions and fields
// inside the item frame, and the tree to its left in the column that takes up extra space.
void AddLossEditForm::Arrange() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType,
                                                            &CMB_Geometry, &CMB_LossModel}) {
    c->move(0, 0, kFieldWidth, -1);
  }
  FRM_ItemInfo.setLayout(ui::lay::Column({
      ui::lay::Grid({
          {LBL_Source, ui::Layout(CMB_Source).minWidth(kFieldWidth)},
          {LBL_Category, ui::Layout(CMB_Category).minWidth(kFieldWidth)},
          {LBL_Type, ui::Layout(CMB_Type).minWidth(kFieldWidth)},
          {LBL_SubType, ui::Layout(CMB_SubType).minWidth(kFieldWidth)},
          {LBL_Geometry, ui::Layout(CMB_Geometry).minWidth(kFieldWidth)},
          {LBL_GeometryValue, ui::Layout(TXT_GeometryValue).minWidth(1500)},
          {LBL_LossModel, ui::Layout(CMB_LossModel).minWidth(kFieldWidth)},
          {LBL_LossValue, ui::Layout(TXT_LossValue).minWidth(1500)},
          {LBL_Reference, ui::Layout(TXT_Reference).minWidth(kFieldWidth)},
          {LBL_DBDescriptionHeader, ui::Layout(LBL_DBDescription).minWidth(kFieldWidth)},
          {LBL_DBFileNameHeader, ui::Layout(LBL_DBFileName).minWidth(kFieldWidth)},
      }),
      LBL_ReadOnly,
      ui::lay::Buttons({BTN_Edit, BTN_Accept, BTN_CancelEdit, BTN_Delete}),
  }));
  setLayout(ui::lay::Column({
      ui::lay::Row({
          ui::lay::Column({
              LBL_Defined,
              ui::Layout(TVW_AddLosses).minWidth(4800).grow(),
              ui::lay::Row({BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode}),
              BTN_New,
          }).grow(),
          FRM_ItemInfo,
      }).grow(),
      ui::lay::Buttons({BTN_Close, BTN_Help}),
  }));
}

// Each category adds its own branch. Nodes that stand for an item carry its library list index as
// their tag, which OnNodeClick and AfterAccept read. Old node pointers must not be used after this
// call, since the tree is emptied first.
void AddLossEditForm::FillTree() {
  TVW_AddLosses.clear();
  CAddLossMgr* library = Library();
  if (library == nullptr) return;
  for (std::int32_t c = 1; c <= 7; ++c) {
    if (CAddLossCategory* category = library->AddLossCategory(c)) category->FillLossTree(TVW_AddLosses);
  }
}

// Brings the frame to the state where no item is shown: fields empty and disabled, all four item
// buttons off. It does not touch itemIndex_, so callers set that themselves.
void AddLossEditForm::ClearItemFields() {
  loading_ = true;
  for (ui::ComboBox* combo : {&CMB_Source, &CMB_Category, &CMB_Type, &CMB_SubType, &CMB_Geometry, &CMB_LossModel}) {
    combo->clear();
    if (combo->style != ui::ComboStyle::DropDownList) combo->setText("");
    CommonControls::SetComboEnabled(*combo, false);
  }
  for (ui::TextBox* box : {&TXT_GeometryValue, &TXT_LossValue, &TXT_Reference}) {
    CommonControls::SetTextBoxEnabled(*box, false, false, true);
  }
  LBL_DBDescription.setCaption("");
  LBL_DBFileName.setCaption("");
  // A flange shown earlier may have left the loss fields hidden.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue,
                                                            &TXT_LossValue}) {
    c->setVisible(true);
  }
  LBL_ReadOnly.setVisible(false);
  SetItemFrameEnabled(false);
  loading_ = false;
}

// Labels keep their look, and buttons are left out because their state depends on editing and on
// ReadOnly. Disabling the frame turns the four buttons off; enabling it does not turn them on,
// which is left to SetEditButtons and OnNodeClick.
void AddLossEditForm::SetItemFrameEnabled(bool enabled) {
  for (ui::Control* c : FRM_ItemInfo.children()) {
    if (c->kind() == ui::ControlKind::Label || c->kind() == ui::ControlKind::CommandButton) continue;
    c->setEnabled(enabled);
  }
  if (!enabled) {
    for (ui::CommandButton* b : {&BTN_Edit, &BTN_Accept, &BTN_CancelEdit, &BTN_Delete}) b->setEnabled(false);
  }
}

// Switches between viewing and editing. The enabled state of Accept is also the mark that
// OnNodeClick tests. On leaving the editing state, Edit and Delete stay as they are, because only
// the caller knows whether the item shown is read-only.
void AddLossEditForm::SetEditButtons(bool editing) {
  BTN_New.setEnabled(!editing);
  BTN_Close.setEnabled(!editing);
  BTN_Accept.setEnabled(editing);
  BTN_CancelEdit.setEnabled(editing);
  if (editing) {
    BTN_Edit.setEnabled(false);
    BTN_Delete.setEnabled(false);
  }
}

// Connections count from 1; a lower number, or one without a database object, blanks both
// captions.
void AddLossEditForm::ShowDatabase(std::int16_t connection) {
  const CDatabaseObject* db = connection >= 1 ? COMPDATA::Connection(connection) : nullptr;
  LBL_DBDescription.setCaption(db != nullptr ? db->Description : std::string());
  LBL_DBFileName.setCaption(db != nullptr ? db->FileName : std::string());
}

std::int32_t AddLossEditForm::ChosenCategory() const {
  return CMB_Category.listIndex() >= 0 ? CMB_Category.itemData(CMB_Category.listIndex()) : 0;
}
std::int32_t AddLossEditForm::ChosenGeometry() const {
  return CMB_Geometry.listIndex() >= 0 ? CMB_Geometry.itemData(CMB_Geometry.listIndex()) : 0;
}
// Falls back to model 1, K (constant), when nothing is selected, whereas the category and geometry
// forms return 0.
std::int32_t AddLossEditForm::ChosenModel() const {
  return CMB_LossModel.listIndex() >= 0 ? CMB_LossModel.itemData(CMB_LossModel.listIndex()) : 1;
}

// Has two separate paths. The read-only path puts the item's own value into each combo as a single
// disabled entry and returns. The editable path fills real lists, in the order type, sub type,
// geometry, because the later steps read earlier selections. The edit buttons are not set here;
// callers do that with SetEditButtons afterwards.
void AddLossEditForm::ShowItem(std::int32_t listIndex, bool readOnly) {
  loading_ = true;
  CAddLoss* item = listIndex >= 1 ? LibraryItem(listIndex) : nullptr;
  // Category 7 holds flanges, which carry no loss of their own, so their loss fields are hidden.
  const bool flangeShown = item != nullptr && item->Category == 7;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue,
                                                            &TXT_LossValue}) {
    c->setVisible(true);
  }
  if (readOnly && item != nullptr) {
    ShowDatabase(item->DBSourceNum);
    ShowSingleEntry(CMB_Source, CAddLossMgr::GetSourceTextFromNumber(item->Source), item->Source);
    ShowSingleEntry(CMB_Category, CAddLossMgr::GetAddLossCatText(item->Category, 0), item->Category);
    ShowSingleEntry(CMB_Type, item->AddLossType, 0);
    ShowSingleEntry(CMB_SubType, CommonStrings::IsTextSpecified(item->AddLossSubType) ? item->AddLossSubType : "", 0);
    ShowSingleEntry(CMB_Geometry, CAddLossMgr::GetGeometryTextFromNumber(item->AddLossGeometry),
                    item->AddLossGeometry);
    // Geometry 0 means that there is no geometry, so its value is shown as blank and not as a
    // number.
    TXT_GeometryValue.setText(item->AddLossGeometry == 0 ? std::string()
                                                         : CommonNumbers::NumberToText(item->AddLossGeometryValue));
    CommonControls::SetTextBoxEnabled(TXT_GeometryValue, false);
    if (flangeShown) {
      ShowSingleEntry(CMB_LossModel, "K (constant)", 1);
      TXT_LossValue.setText("0");
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue,
                                                                &TXT_LossValue}) {
        c->setVisible(false);
      }
    } else {
      ShowSingleEntry(CMB_LossModel, CAddLossMgr::GetLossModelTextFromNumber(item->LossModelType),
                      item->LossModelType);
      TXT_LossValue.setText(ModelHasValue(item->LossModelType) ? CommonNumbers::NumberToText(item->LossValue)
                                                               : std::string());
    }
    CommonControls::SetTextBoxEnabled(TXT_LossValue, false);
    TXT_Reference.setText(item->Reference);
    CommonControls::SetTextBoxEnabled(TXT_Reference, false);
    loading_ = false;
    return;
  }

  // Editable: a new item, or an existing one of an editable database.
  ShowDatabase(item != nullptr ? item->DBSourceNum : static_cast<std::int16_t>(2));
  // A new item starts in category 1, which is also the first entry of the category list filled
  // below, so the type, sub type and geometry lists match what is selected.
  const std::int32_t category = item != nullptr ? item->Category : 1;
  ShowSingleEntry(CMB_Source, CAddLossMgr::GetSourceTextFromNumber(item != nullptr ? item->Source : 0),
                  item != nullptr ? item->Source : 0);
  // The category of an existing item is fixed and shown as one disabled entry. Only a new item
  // gets the full list, so OnCategoryChosen matters for new items alone.
  if (item != nullptr) {
    ShowSingleEntry(CMB_Category, CAddLossMgr::GetAddLossCatText(category, 0), category);
  } else {
    CMB_Category.clear();
    for (std::int32_t c = 1; c <= 7; ++c) CMB_Category.setItemData(CMB_Category.addItem(CAddLossMgr::GetAddLossCatText(c, 0)), c);
    CMB_Category.setListIndex(0);
    CommonControls::SetComboEnabled(CMB_Category, true);
  }
  CAddLossCategory* owner = Library() != nullptr ? Library()->AddLossCategory(category) : nullptr;
  if (owner != nullptr) owner->FillLossTypeCombo(CMB_Type, false);
  if (item != nullptr) {
    SelectEntryByText(CMB_Type, item->AddLossType);
  }
  CommonControls::SetComboEnabled(CMB_Type, true);
  // The sub type list depends on the chosen type's item data, so the type has to be selected
  // before this point.
  const std::int32_t type = CMB_Type.listIndex() >= 0 ? CMB_Type.itemData(CMB_Type.listIndex()) : 0;
  if (owner != nullptr) owner->FillLossSubTypeCombo(CMB_SubType, type, true);
  if (item != nullptr && CommonStrings::IsTextSpecified(item->AddLossSubType)) {
    SelectEntryByText(CMB_SubType, item->AddLossSubType);
  }
  CommonControls::SetComboEnabled(CMB_SubType, true);
  if (owner != nullptr) owner->FillGeometryComboForCategory(CMB_Geometry, false);
  if (item != nullptr) {
    const int at = CommonControls::FindComboIndexByItemData(CMB_Geometry, item->AddLossGeometry);
    if (at >= 0) CMB_Geometry.setListIndex(at);
  }
  CommonControls::SetComboEnabled(CMB_Geometry, true);
  // Read only after the item's geometry has been selected, since it decides whether the value
  // field is filled and enabled.
  const bool hasGeometry = ChosenGeometry() != 0;
  TXT_GeometryValue.setText(item != nullptr && hasGeometry ? CommonNumbers::NumberToText(item->AddLossGeometryValue)
                                                           : std::string());
  CommonControls::SetTextBoxEnabled(TXT_GeometryValue, hasGeometry);
  CMB_LossModel.clear();
  CMB_LossModel.setItemData(CMB_LossModel.addItem("K (constant)"), 1);
  CMB_LossModel.setItemData(CMB_LossModel.addItem("K / fT (Crane)"), -3);
  CMB_LossModel.setListIndex(0);
  if (item != nullptr) {
    const int at = CommonControls::FindComboIndexByItemData(CMB_LossModel, item->LossModelType);
    if (at >= 0) CMB_LossModel.setListIndex(at);
  }
  CommonControls::SetComboEnabled(CMB_LossModel, true);
  TXT_LossValue.setText(item != nullptr && ModelHasValue(item->LossModelType)
                            ? CommonNumbers::NumberToText(item->LossValue)
                            : std::string());
  TXT_Reference.setText(item != nullptr ? item->Reference : std::string());
  CommonControls::SetTextBoxEnabled(TXT_LossValue, true);
  CommonControls::SetTextBoxEnabled(TXT_Reference, true);
  if (flangeShown) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue,
                                                              &TXT_LossValue}) {
      c->setVisible(false);
    }
  }
  loading_ = false;
}

// While Accept is enabled an edit is in progress, and the click is ignored so that the fields and
// itemIndex_ keep belonging to the item being edited.
void AddLossEditForm::OnNodeClick(ui::TreeView::Node& node) {
  if (BTN_Accept.enabled()) return;
  // A tag of "12" gives list index 12; a tag that yields less than 1 gives 0, which clears the
  // fields when no item is found.
  const std::int32_t listIndex = CommonNumbers::ParseSingleValue(node.tag) >= 1
                                     ? static_cast<std::int32_t>(CommonNumbers::ParseSingleValue(node.tag))
                                     : 0;
  CAddLoss* item = LibraryItem(listIndex);
  if (item == nullptr) {
    ClearItemFields();
    itemIndex_ = 0;
    return;
  }
  itemIndex_ = listIndex;
  SetItemFrameEnabled(true);
  ShowItem(listIndex, true);
  // Comes before the next lines on purpose: it sets the viewing state, after which Edit and Delete
  // follow the item's ReadOnly flag.
  SetEditButtons(false);
  LBL_ReadOnly.setVisible(item->ReadOnly);
  BTN_Edit.setEnabled(!item->ReadOnly);
  BTN_Delete.setEnabled(!item->ReadOnly);
}

// Refills the lists that depend on the category. loading_ keeps the type and geometry handlers
// quiet meanwhile, so OnGeometryChosen is called by hand afterwards to blank the value field and
// set its state for the new selection.
void AddLossEditForm::OnCategoryChosen() {
  const std::int32_t category = ChosenCategory();
  CAddLossCategory* owner = Library() != nullptr ? Library()->AddLossCategory(category) : nullptr;
  if (owner == nullptr) return;
  loading_ = true;
  owner->FillLossTypeCombo(CMB_Type, false);
  const std::int32_t type = CMB_Type.listIndex() >= 0 ? CMB_Type.itemData(CMB_Type.listIndex()) : 0;
  owner->FillLossSubTypeCombo(CMB_SubType, type, true);
  owner->FillGeometryComboForCategory(CMB_Geometry, false);
  loading_ = false;
  OnGeometryChosen();
  const bool flange = category == 7;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_LossModel, &CMB_LossModel, &LBL_LossValue,
                                                            &TXT_LossValue}) {
    c->setVisible(!flange);
  }
  // A flange gets model entry 0 and a loss of 0 behind the hidden fields, the same values that
  // OnAccept stores for category 7.
  if (flange) {
    CMB_LossModel.setListIndex(0);
    TXT_LossValue.setText("0");
  } else {
    TXT_LossValue.setText("");
  }
}

// Only the sub type list depends on the type; geometry depends on the category and keeps its
// selection.
void AddLossEditForm::OnTypeChosen() {
  CAddLossCategory* owner = Library() != nullptr ? Library()->AddLossCategory(ChosenCategory()) : nullptr;
  if (owner == nullptr) return;
  const std::int32_t type = CMB_Type.listIndex() >= 0 ? CMB_Type.itemData(CMB_Type.listIndex()) : 0;
  loading_ = true;
  owner->FillLossSubTypeCombo(CMB_SubType, type, true);
  loading_ = false;
}

// Values typed for another geometry do not carry over. With geometry 0 the field is disabled.
void AddLossEditForm::OnGeometryChosen() {
  TXT_GeometryValue.setText("");
  CommonControls::SetTextBoxEnabled(TXT_GeometryValue, ChosenGeometry() != 0);
}

// An itemIndex_ of -1 sends OnAccept down the path that creates an item, and makes OnCancelEdit
// clear the fields instead of showing an old item again.
void AddLossEditForm::OnNew() {
  itemIndex_ = -1;
  SetItemFrameEnabled(true);
  ShowItem(-1, false);
  LBL_ReadOnly.setVisible(false);
  TVW_AddLosses.select(nullptr);
  SetEditButtons(true);
}

void AddLossEditForm::OnEdit() {
  if (itemIndex_ < 1 || LibraryItem(itemIndex_) == nullptr) return;
  ShowItem(itemIndex_, false);
  SetEditButtons(true);
}

// Nothing has been written to the library before Accept, so showing the stored item again is
// enough to drop the changes. A cancelled new item has nothing to go back to.
void AddLossEditForm::OnCancelEdit() {
  if (itemIndex_ < 1) {
    ClearItemFields();
    itemIndex_ = 0;
  } else {
    ShowItem(itemIndex_, true);
  }
  SetEditButtons(false);
  const CAddLoss* item = LibraryItem(itemIndex_);
  BTN_Edit.setEnabled(item != nullptr && !item->ReadOnly);
  BTN_Delete.setEnabled(item != nullptr && !item->ReadOnly);
}

// Handles both an edited item (itemIndex_ of 1 or more) and a new one. Type and sub type are taken
// from the combo text, not from the selection, so names that are not in the lists can be typed in.
void AddLossEditForm::OnAccept() {
  CAddLossMgr* library = Library();
  if (library == nullptr) return;
  const std::int32_t model = ChosenModel();
  const float value = CommonNumbers::ParseSingleValue(TXT_LossValue.text());
  const std::int32_t geometry = ChosenGeometry();
  const float geometryValue = geometry == 0 ? 0.0f : CommonNumbers::ParseSingleValue(TXT_GeometryValue.text());
  auto refuseNegative = [this] {
    COMMON::Beep();
    COMMON::ShowMessage("The loss cannot be less than zero. Please enter a new loss value.", COMMON::kMsgExclamation);
    TXT_LossValue.setFocus();
  };

  if (itemIndex_ >= 1) {
    CAddLoss* item = library->AddLossItem(itemIndex_);
    if (item == nullptr) return;
    // The checks come before the first assignment to the library item, so a refused value leaves
    // it unchanged and the form still in editing.
    const bool flange = item->Category == 7;
    if (!flange && ModelHasValue(model) && value < 0.0f) {
      refuseNegative();
      return;
    }
    item->AddLossType = CommonStrings::TrimBlanks(CMB_Type.text());
    item->AddLossSubType = CommonStrings::TrimBlanks(CMB_SubType.text());
    item->AddLossGeometry = geometry;
    item->AddLossGeometryValue = geometryValue;
    if (!flange) {
      item->LossModelType = model;
      if (ModelHasValue(model)) item->LossValue = value;
    }
    item->Reference = CommonStrings::TrimBlanks(TXT_Reference.text());
    const std::int16_t connection = item->DBSourceNum;
    std::int16_t err = 0;
    // The database record is replaced by a delete followed by an add. The add gets only the list
    // index, so the library item must already hold the new values; the ID stays the same.
    CUSTOM::DeleteFittingLossFromDatabase(connection, item->ID);
    CUSTOM::AddCustomFittingLossToDatabase(connection, itemIndex_, err);
    AfterAccept(itemIndex_, item->Category);
    return;
  }

  const std::int32_t category = ChosenCategory();
  const std::int32_t id = library->GetNewID(category);
  // Without a usable ID nothing is created, and the form stays in editing.
  if (id < 1) return;
  CAddLoss item;
  item.ID = id;
  item.Source = 0;
  item.Category = category;
  item.AddLossType = CommonStrings::TrimBlanks(CMB_Type.text());
  item.AddLossSubType = CommonStrings::TrimBlanks(CMB_SubType.text());
  item.AddLossGeometry = geometry;
  item.AddLossGeometryValue = geometryValue;
  if (category == 7) {
    item.LossModelType = 1;
    item.LossValue = 0.0f;
  } else {
    item.LossModelType = model;
    if (ModelHasValue(model)) item.LossValue = value;
  }
  item.Reference = CommonStrings::TrimBlanks(TXT_Reference.text());
  if (item.LossValue < 0.0f) {
    refuseNegative();
    return;
  }
  // The new item goes into the library as a database line, built by BuildData and parsed again,
  // and comes back as a list index. A result below 1 means that it was not added, so no database
  // record is written.
  const std::int32_t listIndex = library->ParseDatabaseLineAndAdd(item.BuildData(), 1);
  if (listIndex < 1) return;
  std::int16_t err = 0;
  // Connection 2 is also the one ShowItem names in the database captions for a new item.
  CUSTOM::AddCustomFittingLossToDatabase(2, listIndex, err);
  AfterAccept(listIndex, category);
}

// Leaves the editing state and shows the accepted item as a tree click would.
void AddLossEditForm::AfterAccept(std::int32_t listIndex, std::int32_t category) {
  BTN_New.setEnabled(true);
  BTN_Close.setEnabled(true);
  // Accept must be off before OnNodeClick is called below, or that call would return at once and
  // the item would not be shown.
  for (ui::CommandButton* b : {&BTN_Accept, &BTN_Edit, &BTN_CancelEdit, &BTN_Delete}) b->setEnabled(false);
  itemIndex_ = 0;
  // The category's type information is renewed before the tree is filled from it, as the accepted
  // item may have brought a new type.
  if (CAddLossCategory* owner = Library()->AddLossCategory(category)) owner->SetTypeInfo();
  FillTree();
  const std::string tag = std::to_string(listIndex);
  // Tree nodes count from 1. With list index 12 the search stops at the node tagged "12"; if there
  // is none, nothing is selected and itemIndex_ stays 0.
  for (int i = 1; i <= TVW_AddLosses.count(); ++i) {
    ui::TreeView::Node* node = TVW_AddLosses.node(i);
    if (node != nullptr && node->tag == tag) {
      TVW_AddLosses.select(node);
      OnNodeClick(*node);
      break;
    }
  }
}

void AddLossEditForm::OnDelete() {
  CAddLoss* item = LibraryItem(itemIndex_);
  if (itemIndex_ < 1 || item == nullptr) return;
  const std::string text = "Are you sure you want to delete this fitting/loss?\r\n\r\n" + item->GetDisplayName(1, true);
  // Yes/No with No as the default button.
  if (COMMON::ShowMessageBoxTitled(text, 4 + COMMON::kMsgQuestion + 256, "Delete Fitting/Loss") != 6) return;
  // Kept in a local because the item is gone from the library after DeleteAddLossItem, while its
  // category is still needed. The database record goes first for the same reason: its connection
  // and ID are read from the item.
  const std::int32_t category = item->Category;
  CUSTOM::DeleteFittingLossFromDatabase(item->DBSourceNum, item->ID);
  Library()->DeleteAddLossItem(itemIndex_);
  BTN_New.setEnabled(true);
  BTN_Close.setEnabled(true);
  for (ui::CommandButton* b : {&BTN_Accept, &BTN_Edit, &BTN_CancelEdit, &BTN_Delete}) b->setEnabled(false);
  itemIndex_ = 0;
  if (CAddLossCategory* owner = Library()->AddLossCategory(category)) owner->SetTypeInfo();
  ClearItemFields();
  FillTree();
}
