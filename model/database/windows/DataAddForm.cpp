#include "model/database/windows/DataAddForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "platform/ui/Layout.h"

namespace {
constexpr int kAddComponentHelp = 510;

CJctCommon* DataAddJunction(std::int16_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}
}  // namespace

DataAddForm::DataAddForm(ui::Backend& backend) : ui::Form(backend, "DataAddForm", "Add Component to Database") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  FRM_Reference.setLayout(Column({ui::Layout(LBL_JctType).minWidth(3600), LBL_JctNumber, LBL_JctName}));
  setLayout(Column({Row({LBL_DataBase, ui::Layout(CMB_DataBase).minWidth(4200).grow()}),
                    Row({LBL_Name, ui::Layout(TXT_Name).minWidth(3600).grow()}),
                    Row({Column({LBL_Existing, ui::Layout(LST_ExistingComponents).minWidth(3600).grow()}).grow(),
                         Column({FRM_Reference, Stretch()})})
                        .grow(),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  DatabaseWindowKeys::Install(*this, kAddComponentHelp);
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    busy_ = true;
    for (const auto& entry : CUSTOM::FillDatabaseCombo(2, false)) {
      CMB_DataBase.addItem(entry.Text);
      CMB_DataBase.setItemData(CMB_DataBase.listCount() - 1, entry.ItemData);
    }
    busy_ = false;
    if (const CJctCommon* j = DataAddJunction(ReferenceJct)) {
      LBL_JctType.setCaption(COMPDATA::GetJctTypeName(j->JctType));
      LBL_JctNumber.setCaption("J" + std::to_string(j->Number()));
      LBL_JctName.setCaption(j->Name());
      TXT_Name.setText(j->Name());
      TXT_Name.selectAll();
    }
    if (CMB_DataBase.listCount() > 0) CMB_DataBase.setListIndex(0);
  };
  Activate = [this] {
    if (TXT_Name.enabled() && TXT_Name.visible()) TXT_Name.setFocus();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  CMB_DataBase.Click = [this] {
    if (!busy_) OnDatabase();
  };
  LST_ExistingComponents.Click = [this] {
    const int i = LST_ExistingComponents.listIndex();
    if (i >= 0) TXT_Name.setText(LST_ExistingComponents.list(i));
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kAddComponentHelp); };
}

void DataAddForm::OnDatabase() {
  LST_ExistingComponents.clear();
  const int row = CMB_DataBase.listIndex();
  const CJctCommon* j = DataAddJunction(ReferenceJct);
  if (row < 0 || !j) return;
  for (const auto& entry :
       CUSTOM::FillComponentListBox(static_cast<std::int16_t>(CMB_DataBase.itemData(row)), j->JctType, false))
    LST_ExistingComponents.addItem(entry.Text);
}

void DataAddForm::OnOK() {
  CJctCommon* j = DataAddJunction(ReferenceJct);
  const int row = CMB_DataBase.listIndex();
  if (!j || row < 0) return;
  if (DBText::Trim(TXT_Name.text()).empty()) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Name not entered.", COMMON::kMsgInformation);
    TXT_Name.setFocus();
    return;
  }
  std::string name = DBText::Trim(CommonStrings::RemoveLineBreaks(TXT_Name.text()));
  if (CUSTOM::FindCustomComponentIndex(name) > 0) {
    COMMON::ShowMessageBox("That custom name is already in use. Please choose another name.", COMMON::kMsgExclamation);
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  if (j->JctType == 8) {
    if (auto* valve = dynamic_cast<CJctValve*>(j->SpecificJunctionType())) {
      valve->ValveSource = 1;
      valve->AddLossID = 0;
      valve->AddLossIndex = 0;
    }
  }
  std::int16_t err = 0;
  CUSTOM::AddCustomComponentToDatabase(static_cast<std::int16_t>(CMB_DataBase.itemData(row)), j->JctType, name,
                                       CUSTOM::BuildComponentData(*j), false, err);
  if (err != 0) return;  // reported where the write failed; the window stays
  j->CustomName = name;
  unload();
}

void DataAddForm::ShowForJunction(ui::Backend& backend, ui::Form* owner, std::int16_t jctIndex) {
  CJctCommon* j = DataAddJunction(jctIndex);
  if (!j || jctIndex < 1) return;
  if (!j->Defined && j->IsJctDefined(false, false) == 0) {
    COMMON::ShowMessageBox("This junction cannot be the reference for a database component because it is lacking "
                           "required data.",
                           COMMON::kMsgInformation);
    return;
  }
  DataAddForm f(backend);
  f.ReferenceJct = jctIndex;
  f.load();
  f.show(ui::Modal, owner);
  f.unload();
}
