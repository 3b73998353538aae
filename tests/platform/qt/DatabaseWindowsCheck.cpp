// The database windows in their main states, for the check every window passes (WindowCheck.h).
#include <memory>

#include "app/NameForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/ShowDBForm.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

void DatabasesReady() {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
}

std::unique_ptr<ui::Form> Manager(ui::Backend& b, int tab) {
  DatabasesReady();
  auto f = std::make_unique<DatabaseManagerForm>(b);
  f->load();
  f->TAB_Databases.setTab(tab);
  if (tab == 0 && !f->TVW_ConnectedDB.roots().empty()) {
    ui::TreeView::Node* internal = f->TVW_ConnectedDB.roots().front();
    f->TVW_ConnectedDB.select(internal);
    f->TVW_ConnectedDB.NodeClick(*internal);
  }
  if (tab == 3) f->OPT_SourceDBType[2].setValue(true);
  return f;
}

const WindowRegistration kDatabaseWindows{{
    {"DatabaseManagerForm-Connect", [](ui::Backend& b) { return Manager(b, 0); }},
    {"DatabaseManagerForm-Cost", [](ui::Backend& b) { return Manager(b, 1); }},
    {"DatabaseManagerForm-Edit", [](ui::Backend& b) { return Manager(b, 3); }},
    {"DatabaseSelectionForm",
     [](ui::Backend& b) {
       DatabasesReady();
       auto f = std::make_unique<DatabaseSelectionForm>(b);
       f->load();
       f->DBLoadType = 1;
       f->LoadDBList();
       f->SetInformation("Select the engineering database that this cost database is linked to.");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ShowDBForm",
     [](ui::Backend& b) {
       DatabasesReady();
       auto f = std::make_unique<ShowDBForm>(b);
       f->load();
       f->LBL_DBName.setCaption(COMPDATA::Connection(1)->Description);
       f->LBL_DBFileName.setCaption(COMPDATA::Connection(1)->FileName);
       f->LST_DBSections.addItem("Fluids");
       f->LST_DBSections.addItem("Pipe Materials");
       f->LST_DBItems.addItem("[Fluid List]");
       f->LST_DBItems.addItem("Number=2");
       f->LST_DBItems.addItem("Brine");
       f->LST_DBItems.addItem("Light Oil");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"NameForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<NameForm>(b);
       f->load();
       f->setCaption("Database Description");
       f->LBL_Header.setCaption("Description:");
       f->TXT_Name.setText("Plant Extension Database");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
