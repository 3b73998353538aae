// The cost database windows in their main states, for the check every window passes
// (WindowCheck.h): the window before a database is loaded, and the shipped example database on
// each of its pages.
#include <filesystem>
#include <memory>

#include "common/AppFolders.h"
#include "model/database/CUSTOM.h"
#include "model/optimization/windows/CostDatabaseForm.h"
#include "model/optimization/windows/EnergyCostForm.h"
#include "model/optimization/windows/ScaleTableForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

std::unique_ptr<ui::Form> CostDatabase(ui::Backend& b, int tab) {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  auto f = std::make_unique<CostDatabaseForm>(b);
  f->load();
  if (tab < 0) return f;
  const auto example = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleCosts.cst";
  f->OpenFile(example.string());
  f->TAB_Specs.setTab(tab);
  if (tab == CostDatabaseForm::kTablesTab || tab == CostDatabaseForm::kSummaryTab) f->TAB_Specs.Click(0);
  if (tab == CostDatabaseForm::kSummaryTab) f->BTN_ExpandTree.Click();
  return f;
}

std::unique_ptr<ui::Form> EnergyCosts(ui::Backend& b, int tab) {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
  auto f = std::make_unique<EnergyCostForm>(b);
  f->load();
  if (tab < 0) return f;
  const auto example =
      std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "ExampleEnergyCosts.ecd";
  f->OpenFile(example.string());
  f->TAB_Specs.setTab(tab);
  return f;
}

const WindowRegistration kCostWindows{{
    {"EnergyCostForm-Empty", [](ui::Backend& b) { return EnergyCosts(b, -1); }},
    {"EnergyCostForm-General", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kGeneralTab); }},
    {"EnergyCostForm-Costs", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kCostsTab); }},
    {"EnergyCostForm-Tables", [](ui::Backend& b) { return EnergyCosts(b, EnergyCostForm::kTablesTab); }},
    {"CostDatabaseForm-Empty", [](ui::Backend& b) { return CostDatabase(b, -1); }},
    {"CostDatabaseForm-General", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kGeneralTab); }},
    {"CostDatabaseForm-Pipes", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kPipeTab); }},
    {"CostDatabaseForm-Junctions", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kJunctionTab); }},
    {"CostDatabaseForm-Tables", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kTablesTab); }},
    {"CostDatabaseForm-Summary", [](ui::Backend& b) { return CostDatabase(b, CostDatabaseForm::kSummaryTab); }},
    {"ScaleTableForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ScaleTableForm>(b);
       f->load();
       f->TXT_Name.setText("Valve body sizes");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
