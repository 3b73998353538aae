/*
 * Runs a modal window over the goal-seek search record, with the shared search and debug field
 * groups doing most of the reading and writing. ShowSearchControl builds the form; loading copies
 * Optimization::VrkSearchControl into the fields, and OK checks the fields and copies them back.
 * The Cancelled flag tells the caller whether values were stored.
 */
#include "windows/optimization/VRKOptControlForm.h"

#include <cstddef>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "model/optimization/OptimizationNames.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "windows/optimization/OptimizationWindowSupport.h"

namespace {

// The record's parameter tables are rebuilt when they are shorter than the window's entries
// (a record never filled, or one from an older file).
constexpr std::size_t kGradientEntries = 25;

}  // namespace

VRKOptControlForm::VRKOptControlForm(ui::Backend& backend) : Form(backend, "VRKOptControlForm", "VRK Search Control") {
  keyPreview = true;
  using namespace ui::lay;
  FRM_Fields.border = false;
  LBL_Description.wordWrap = true;
  FRM_Method.setLayout(Row({ui::Layout(CMB_Method).grow()}));
  FRM_Fields.setLayout(Row({Column({Search.FRM_Iterations, Search.FRM_HardConvergence}),
                            Column({Search.FRM_Gradient, Debug.FRM_Print, Stretch()})}));
  setLayout(Column({FRM_Method, FRM_Fields, ui::Layout(LBL_Description).minWidth(6000),
                    Buttons({BTN_Defaults, BTN_OK, BTN_Cancel, BTN_Help})}));

  // Goal seek's methods by number; number 2 has no name and shows as an empty item.
  for (std::int16_t method = 1; method <= 3; ++method)
    CMB_Method.setItemData(CMB_Method.addItem(Optimization::GetVRKMethodName(method, 1)), method);

  const auto describe = [this](std::int16_t line) {
    LBL_Description.setCaption(OptimizationWindows::EntryDescription(Optimization::VrkSearchControl, line, false));
  };
  Search.DescribeWith(describe);
  Debug.DescribeWith(describe);

  Load = [this] {
    ui::HourglassGuard hourglass(this->backend().services());
    CommonControls::CenterFormInMainWindow(*this);
    // A record with 25 gradient entries is kept as it is; one with 24 is initialised again. This
    // writes to the shared record itself, before OK is pressed.
    if (Optimization::VrkSearchControl.GradientInfo.size() < kGradientEntries)
      Optimization::InitOptimizationControl(Optimization::VrkSearchControl, true, true);
    ShowRecord(Optimization::VrkSearchControl);
  };
  Activate = [this] {
    if (BTN_OK.enabled() && BTN_OK.visible()) BTN_OK.setFocus();
  };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Defaults.Click = [this] { OnDefaults(); };
  // The window has no help topic: Help and F1 do nothing; Ctrl+K starts the calculator.
  KeyDown = [](int& key, int shift) { OptimizationWindows::HandleWindowKeys(key, shift, 0); };
  // Closing the window by hand counts as Cancel, while the unload in ShowSearchControl arrives as
  // FromCode and leaves the flag alone.
  QueryUnload = [this](int mode, bool&) {
    if (mode != ui::FromCode) Cancelled = true;
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

VRKOptControlForm::~VRKOptControlForm() = default;

bool VRKOptControlForm::ShowSearchControl(ui::Backend& backend, ui::Form* owner) {
  auto f = std::make_unique<VRKOptControlForm>(backend);
  f->show(ui::Modal, owner);
  // The flag is read while the form still exists, before the unload.
  const bool stored = !f->Cancelled;
  if (f->loaded()) f->unload();
  return stored;
}

void VRKOptControlForm::ShowRecord(const Optimization::OptControlData& record) {
  CMB_Method.setListIndex(CommonControls::FindComboIndexByItemData(CMB_Method, record.Method));
  Search.Show(record);
  Debug.Show(record, true);
}

// The number checks run before the first write, so a rejected entry leaves the whole record
// unchanged and the window open.
void VRKOptControlForm::OnOk() {
  if (!Search.Validate(OptimizationWindows::SearchFields::LabelName, true)) return;
  Optimization::OptControlData& r = Optimization::VrkSearchControl;
  const int method = CMB_Method.listIndex();
  // The number comes from the item data, not the list position: the first method added stores 1.
  // With nothing selected, 0 is stored.
  r.Method = method >= 0 ? static_cast<std::int16_t>(CMB_Method.itemData(method)) : 0;
  Search.Store(r);
  Debug.Store(r, true);
  hide();
}

// Initialises a copy, so the shared record keeps its values until OK.
void VRKOptControlForm::OnDefaults() {
  Optimization::OptControlData defaults = Optimization::VrkSearchControl;
  Optimization::InitOptimizationControl(defaults, true, true);
  ShowRecord(defaults);
}
