// The database windows in their main states, for the check every window passes (WindowCheck.h).
#include <memory>

#include "common/GLOBAL.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DataAddForm.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/DatabaseVerificationForm.h"
#include "model/database/windows/EditComponentForm.h"
#include "model/database/windows/ShowDBForm.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "tests/platform/qt/WindowCheck.h"

namespace {

// Called first by the builders whose windows need the database list, so that none depends on a
// window built before it.
void DatabasesReady() {
  CUSTOM::ReadDatabaseList();
  CUSTOM::ReadUserDataFile();
}

std::unique_ptr<ui::Form> Manager(ui::Backend& b, int tab) {
  DatabasesReady();
  auto f = std::make_unique<DatabaseManagerForm>(b);
  f->load();
  f->TAB_Databases.setTab(tab);
  // An empty tree has no front node, hence the test. The explicit NodeClick after the selection
  // stands for the user's click on the entry.
  if (tab == 0 && !f->TVW_ConnectedDB.roots().empty()) {
    ui::TreeView::Node* internal = f->TVW_ConnectedDB.roots().front();
    f->TVW_ConnectedDB.select(internal);
    f->TVW_ConnectedDB.NodeClick(*internal);
  }
  if (tab == 3) f->OPT_SourceDBType[2].setValue(true);
  return f;
}

// Three elbows tied to library components, one with other data and two to a missing name; the
// junctions are released again once the window has filled its grid.
std::unique_ptr<ui::Form> Verification(ui::Backend& b) {
  JunctionTypes::RegisterBuiltInTypes();
  // Junctions left in the global list by an earlier window would otherwise be listed too.
  COMPDATA::ClearJctTypeArrays();
  const char* names[] = {"Pump Suction Bend", "Return Bend", "Header Elbow"};
  const char* tied[] = {"Long Radius 90", "Short Radius 45 (Plant B)", "Short Radius 45 (Plant B)"};
  for (std::int16_t i = 1; i <= 3; ++i) {
    // The count is raised before the junction is created at that index. The list is used from 1,
    // the name arrays from 0, hence the i - 1 below.
    GLOBAL::NumJcts = i;
    std::int16_t type = 6, status = 0;
    COMPDATA::CreateJctFromDataString("", i, type, 0, status);
    CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(i)];
    // The load flag is on only while the number is set, and off again before the name. The numbers
    // become 11, 12 and 13, distinct from the indices 1 to 3.
    j.SetLoadFlagForObj(true);
    j.SetNumber(static_cast<std::int16_t>(10 + i));
    j.SetLoadFlagForObj(false);
    j.SetName(names[i - 1]);
    j.CustomName = tied[i - 1];
    j.CustomJctStatusFlag = i == 1 ? 1 : 2;
  }
  auto f = std::make_unique<DatabaseVerificationForm>(b);
  f->load();
  // Clearing has to wait until load has read the junctions. From here on the window must do
  // without them, as the global list no longer holds them.
  COMPDATA::ClearJctTypeArrays();
  return f;
}

// The add-component window on a bend of the model (released again once the window has loaded).
std::unique_ptr<ui::Form> AddComponent(ui::Backend& b) {
  DatabasesReady();
  JunctionTypes::RegisterBuiltInTypes();
  COMPDATA::ClearJctTypeArrays();
  GLOBAL::NumJcts = 1;
  std::int16_t type = 6, status = 0;
  COMPDATA::CreateJctFromDataString("", 1, type, 0, status);
  CJctCommon& j = *GLOBAL::JctList[1];
  j.SetLoadFlagForObj(true);
  j.SetNumber(14);
  j.SetLoadFlagForObj(false);
  j.SetName("Pump Suction Bend");
  auto f = std::make_unique<DataAddForm>(b);
  // The index of the junction created above, set before load so that the window has its junction
  // when it loads.
  f->ReferenceJct = 1;
  f->load();
  // Added by hand after load, so the list shows entries whatever the databases contain.
  f->LST_ExistingComponents.addItem("Long Radius 90");
  f->LST_ExistingComponents.addItem("Short Radius 45 (Plant B)");
  COMPDATA::ClearJctTypeArrays();
  return f;
}

const WindowRegistration kDatabaseWindows{{
    {"DataAddForm", AddComponent},
    {"EditComponentForm",
     [](ui::Backend& b) {
       DatabasesReady();
       auto f = std::make_unique<EditComponentForm>(b);
       f->load();
       // The parent comes first because the children name its key. Its caption counts 2, matching
       // the two children, and it is expanded so that they show.
       f->TVW_JunctionTypes.add("", ui::NodeRelation::Last, "XBend", "Bend (2)");
       f->TVW_JunctionTypes.add("XBend", ui::NodeRelation::Child, "J#1", "Long Radius 90");
       f->TVW_JunctionTypes.add("XBend", ui::NodeRelation::Child, "J#2", "Short Radius 45 (Plant B)");
       f->TVW_JunctionTypes.setExpanded(*f->TVW_JunctionTypes.node("XBend"), true);
       // No component is selected here, so the buttons are enabled directly to show the window as
       // it looks in use.
       for (ui::CommandButton* button : {&f->BTN_EditData, &f->BTN_ChangeName, &f->BTN_DeleteSelected})
         button->setEnabled(true);
       // The lambda's return type is deduced from this line, so the conversion makes it the base
       // form pointer, as in the other builders.
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"DatabaseVerificationForm", Verification},
    {"DatabaseManagerForm-Connect", [](ui::Backend& b) { return Manager(b, 0); }},
    {"DatabaseManagerForm-Cost", [](ui::Backend& b) { return Manager(b, 1); }},
    {"DatabaseManagerForm-Edit", [](ui::Backend& b) { return Manager(b, 3); }},
    {"DatabaseSelectionForm",
     [](ui::Backend& b) {
       DatabasesReady();
       auto f = std::make_unique<DatabaseSelectionForm>(b);
       f->load();
       // The load type is set before the list is filled, so that LoadDBList works with it.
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
       // The first connection is dereferenced, so it has to exist by now; the databases are read
       // at the top for that.
       f->LBL_DBName.setCaption(COMPDATA::Connection(1)->Description);
       f->LBL_DBFileName.setCaption(COMPDATA::Connection(1)->FileName);
       f->LST_DBSections.addItem("Fluids");
       f->LST_DBSections.addItem("Pipe Materials");
       // Lines as a section of a database file holds them: a heading, the count, then as many
       // names as the count says, here 2.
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
       // Caption and texts are set after load, so loading cannot overwrite them. This window needs
       // no databases.
       f->setCaption("Database Description");
       f->LBL_Header.setCaption("Description:");
       f->TXT_Name.setText("Plant Extension Database");
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
