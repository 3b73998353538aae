/*
 * Supplies the keys, unit texts, file dialogs and closing steps that cost windows share. The
 * functions keep no state: a window passes in its form, services or CostDatabaseFiles and gets
 * back a path, a text or an answer. An empty path means that the user chose nothing, so callers
 * test for it before reading or writing. ReleaseCostDatabase belongs at the end, once the question
 * about unsaved changes is settled.
 */
#include "model/optimization/windows/CostWindowCommon.h"

#include <cstddef>
#include <cstdint>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/WORKMOD_Common.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "model/GRAPHICS_Clear.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseSelectionForm.h"

void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help) {
  form.keyPreview = true;
  // The handler holds the Help button by reference, so the button must live as long as the form
  // can receive keys. Setting key to 0 marks the key as used.
  form.KeyDown = [&help](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      help.Click();
      key = 0;
    }
  };
}

ui::FileDialogResult AskTextFileToSave(ui::Services& services, const std::string& title) {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = title;
  request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
  request.defaultExt = "txt";
  request.fileName = "*.txt";
  request.overwritePrompt = true;
  return services.fileDialog(request);
}

std::string CostPreferredUnit(int family) {
  // The family is an index into the preferences, so one out of range gives an empty text instead
  // of a read past the array.
  if (family < 0 || family >= Units::kNumFamilies) return std::string();
  const std::string& unit = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
  return unit.empty() ? Units::GetDefaultUnit(family, 0) : unit;
}

std::string CostUnitList(int family) {
  if (family < 0 || static_cast<std::size_t>(family) >= Units::UnitFamilies.size()) return std::string();
  const CUnitFamily& units = Units::UnitFamilies[static_cast<std::size_t>(family)];
  std::string joined;
  for (int i = 1; i <= units.NumUnits(); ++i) {
    const CUnitType* unit = units.UnitType(i);
    // Only units with Status 1 are offered: of a, b and c with b at another status, the result is
    // "a|c".
    if (unit == nullptr || unit->Status != 1) continue;
    joined += (joined.empty() ? "" : "|") + unit->Name;
  }
  return joined;
}

std::string AskCostDatabaseToOpen(ui::Form& owner, const CostDatabaseFiles& files, int index) {
  if (index == 0) {
    DatabaseSelectionForm choose(owner.backend());
    // The category and list level are set before LoadDBList, which fills the list the user chooses
    // from.
    choose.DBLoadType = static_cast<std::int16_t>(files.category);
    choose.ShowStaticDBLevel = files.listLevel;
    choose.load();
    choose.LoadDBList();
    choose.show(ui::Modal, &owner);
    // The answer is copied out before the form is unloaded.
    const bool cancelled = choose.Cancelled;
    const std::string path = choose.SelectedDBFilename;
    choose.unload();
    // The list can also yield "None", which is treated like a cancel.
    if (cancelled || path.empty() || path == "None") return std::string();
    return path;
  }
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Open;
  request.title = files.openTitle;
  request.filter = files.openFilter;
  request.defaultExt = files.extension;
  request.fileName = "*." + files.extension;
  request.fileMustExist = true;
  const ui::FileDialogResult chosen = owner.backend().services().fileDialog(request);
  return chosen.cancelled ? std::string() : chosen.fileName;
}

std::string AskCostDatabaseToSave(ui::Services& services, const CostDatabaseFiles& files) {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = files.saveTitle;
  request.filter = files.saveFilter;
  request.defaultExt = files.extension;
  request.fileName = "*." + files.extension;
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = services.fileDialog(request);
  return chosen.cancelled ? std::string() : chosen.fileName;
}

int AskSaveModifiedCostDatabase() {
  constexpr int kYesNoCancel = 3;
  return COMMON::ShowMessageBox("The Cost database has been modified. Do you want to save it?",
                                kYesNoCancel + COMMON::kMsgQuestion);
}

void ReleaseCostDatabase(bool resultsAffected) {
  // The indexes are rebuilt in either case; only the clearing of results depends on the flag.
  CUSTOM::RebuildIndexes();
  if (resultsAffected) {
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
  }
}
