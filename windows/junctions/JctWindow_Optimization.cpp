// The optimization page's links out of the junction windows: the optimization parameter windows
// that edit the model's constraint sets and candidate lists, and the optimization summary.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "model/optimization/CConstraintManager.h"
#include "windows/junctions/JctWindow.h"
#include "windows/optimization/OptSummaryForm.h"
#include "windows/optimization/OptimizationSetupForm.h"

namespace {

template <class W>
void ShowParameterWindow(ui::Backend& backend, ui::Form& owner, const std::string& current) {
  W window(backend);
  window.load();
  if (!current.empty()) {
    const int at = window.LST_ConstraintDataSets.findItem(current);
    if (at >= 0) window.LST_ConstraintDataSets.setListIndex(at);
  }
  window.show(ui::Modal, &owner);
  if (window.loaded()) window.unload();
}

}  // namespace

void JctWindow::ShowOptimizationParameters(std::int16_t family, const std::string& current) {
  if (family == 17) ShowParameterWindow<PumpOptimizationForm>(backend(), *this, current);
  else if (family == 9) ShowParameterWindow<ControlValveOptimizationForm>(backend(), *this, current);
  else ShowParameterWindow<GeneralJunctionOptimizationForm>(backend(), *this, current);
}

void JctWindow::ShowOptimizationSummary() { OptSummaryForm::ShowSummary(backend(), this); }

void JctWindow::ReloadConstraintList(ui::ListBox& list, ui::ControlArray<ui::CommandButton>& select, const CConstraintManager& manager,
                                     std::int16_t kind) {
  std::vector<std::string> chosen;
  for (int k = 0; k < list.listCount(); ++k)
    if (list.selected(k)) chosen.push_back(list.list(k));
  list.clear();
  manager.LoadConstraintList(list, kind);
  for (int i = 0; i < select.count(); ++i) select[i].setEnabled(list.listCount() > 0);
  for (const std::string& name : chosen) {
    const int at = list.findItem(name);
    if (at >= 0) list.setSelected(at, true);
  }
}

bool JctWindow::FillOptimizationLists(ui::ListBox& list, const std::vector<std::string>& names, const std::string& selected) {
  list.clear();
  for (std::size_t i = 1; i < names.size(); ++i) list.setItemData(list.addItem(names[i]), static_cast<std::int32_t>(i));
  if (!CommonStrings::IsTextSpecified(selected)) return true;
  const int at = list.findItem(selected);
  if (at >= 0) list.setListIndex(at);
  return at >= 0;
}
