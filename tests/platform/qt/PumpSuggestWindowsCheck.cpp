// The suggested pumps window, its apply window and the pump catalogue windows join the window check.
#include <memory>

#include "WindowCheck.h"
#include "model/curves/ApplySuggestedPumpDataForm.h"
#include "model/curves/PumpCatalogueSearchForm.h"
#include "model/curves/PumpSuggestForm.h"

namespace {

// The suggestion window the apply and catalogue windows read, made before them and released after.
struct SuggestCheckHolder {
  explicit SuggestCheckHolder(ui::Backend& b) : suggestions(b) {}
  PumpSuggestForm suggestions;
};

struct ApplyCheckForm : SuggestCheckHolder, ApplySuggestedPumpDataForm {
  explicit ApplyCheckForm(ui::Backend& b) : SuggestCheckHolder(b), ApplySuggestedPumpDataForm(b, suggestions) {}
};

struct CatalogueCheckForm : SuggestCheckHolder, PumpCatalogueSearchForm {
  explicit CatalogueCheckForm(ui::Backend& b) : SuggestCheckHolder(b), PumpCatalogueSearchForm(b, suggestions) {}
};

std::unique_ptr<ui::Form> SuggestWithList(ui::Backend& b) {
  auto f = std::make_unique<PumpSuggestForm>(b);
  f->load();
  // One listed pump, as a search leaves it.
  const char* const row[] = {"1", "Example Pump 200 gpm 100 ft 1750 rpm", "1750", "10 inches", "100", "8",
                             "12", "200", "100"};
  f->GRD_Pumps.setRows(2);
  for (int c = 0; c < 9; ++c) f->GRD_Pumps.setTextMatrix(1, c, row[c]);
  f->GRD_Pumps.autoSize(0, 8);
  f->LBL_Database.setCaption("Database: Standard Database");
  f->LBL_DatabaseFile.setCaption("Database Filename: Rurevuv7.dat");
  return f;
}

std::unique_ptr<ui::Form> ApplyWindow(ui::Backend& b) {
  auto f = std::make_unique<ApplyCheckForm>(b);
  f->load();
  return f;
}

std::unique_ptr<ui::Form> CatalogueWindow(ui::Backend& b) {
  auto f = std::make_unique<CatalogueCheckForm>(b);
  f->load();
  return f;
}

std::unique_ptr<ui::Form> LogonWindow(ui::Backend& b) {
  auto f = std::make_unique<PumpCatalogueLogonForm>(b);
  f->load();
  f->TXT_LoginHostname.setText(PumpCatalogueSearchForm::DefaultIQHostname);
  return f;
}

const WindowRegistration kPumpSuggestWindows{{
    {"PumpSuggestForm", SuggestWithList},
    {"ApplySuggestedPumpDataForm", ApplyWindow},
    {"PumpCatalogueSearchForm", CatalogueWindow},
    {"PumpCatalogueLogonForm", LogonWindow},
}};

}  // namespace
