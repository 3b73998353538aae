// The database manager, selection and browse windows driven as a user drives them.
#include <algorithm>
#include <sstream>

#include "common/CommonMessages.h"
#include "common/READMOD_KeywordFile.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "files/CommonFiles.h"
#include "model/VisualReportSettings.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/ShowDBForm.h"
#include "model/pipes/CAddLoss.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/model/DatabaseFixture.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// Test bodies queue their answers in h first and only then show a form: the modal show runs the
// queued handler as the user's session and returns once that handler has closed the window.
// verifyAllConsumed at the end fails a test whose expected window, message, popup or file dialog
// never came up.
class DatabaseWindowsTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    external_ = root_ / "pumps.dat";
    // Oil stands in this file with 1,b and in the plant database with 9,z. The tests on skipped
    // copies and on repeated fluids rest on this overlap, while Brine exists here alone and so can
    // really be copied.
    WriteLines(LocalUserDatabase(), {"RUREVUV LOCAL USER DATABASE", "[Fluid List]", "Number= 2", "Brine,1,a", "Oil,1,b",
                                     "[UNIT PREFERENCES]", "Unit System= 2", "Length= 1", "",
                                     "[OUTPUT PREFERENCES]", "Digits= 4"});
    WriteLines(external_, {"PLANT DATABASE", "[Fluid List]", "Number= 1", "Oil,9,z", "[WORKSPACE PREFERENCES]",
                           "GridSize= 3", "", "[Valve List]", "Number= 1", "Gate,11070008,2,0,x"});
    // The list entry makes the plant database available without connecting it. It has to be on
    // disk before ReadDatabaseList runs, and a test that connects the file does so itself.
    WriteLines(DBText::SearchPathFile(3), {"VUD User Database Directory", "", "[ENGINEERING DATABASES]", "Number= 1",
                                           external_.string()});
    CUSTOM::ReadDatabaseList();
  }
  std::filesystem::path external_;
  Harness h;
};

// Picks the database of this title in the selection window the next time it opens.
void PickDatabase(Harness& h, const std::string& title) {
  // The title is captured by value because the handler runs later, when a click opens the
  // selection window, and by then this function has returned.
  h.onModal<DatabaseSelectionForm>([title](DatabaseSelectionForm& f, User& u) {
    u.select(f.LST_Databases, title);
    u.click(f.BTN_Select);
  });
}

TEST_F(DatabaseWindowsTest, EditTabCopiesMovesAndDeletesItemsAndSections) {
  // This handler runs inside f.show below. Windows and messages that a click opens are queued just
  // before that click, since the click does not return until they are answered.
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.selectTab(f.TAB_Databases, 3);
    u.click(f.OPT_SourceDBType[2]);  // the local user database
    EXPECT_EQ(f.LBL_SourceDBTitle.caption(), "RUREVUV LOCAL USER DATABASE");
    EXPECT_FALSE(f.BTN_TransferItems[0].enabled());  // no target yet
    PickDatabase(h, "PLANT DATABASE");
    u.click(f.BTN_SelectTargetDB);
    EXPECT_EQ(f.TargetFileName(), external_.string());
    ASSERT_EQ(f.CMB_SourceSection.text(), "Fluids");
    ASSERT_EQ(f.LST_SourceDBItems.listCount(), 2);
    // Copy both fluids: Oil is in the target already and is skipped.
    u.click(f.BTN_SelSource[0]);
    u.click(f.BTN_TransferItems[0]);
    // The count goes from 1 to 2 because only Brine is added, after the lines already there. The
    // count line is written anew as "Number = 2" with a space before the sign, while the sections
    // that were not touched keep their "Number= 1" and their place.
    EXPECT_EQ(ReadLines(external_),
              (std::vector<std::string>{"PLANT DATABASE", "[Fluid List]", "Number = 2", "Oil,9,z", "Brine,1,a",
                                        "[WORKSPACE PREFERENCES]", "GridSize= 3", "", "[Valve List]", "Number= 1",
                                        "Gate,11070008,2,0,x"}));
    // A settings section the target lacks is appended with one empty line; one it has keeps
    // its place and the heading after it.
    u.select(f.CMB_SourceSection, "Unit Preferences");
    // A settings section has no separate items, so it is offered as a single row and copied as a
    // whole.
    ASSERT_EQ(f.LST_SourceDBItems.list(0), "All Data");
    u.click(f.BTN_TransferItems[0]);
    EXPECT_EQ(ReadLines(external_).back(), "");
    // The file had 11 lines after the fluid copy. The appended section brings its heading, two
    // settings and the closing empty line, which makes 15.
    EXPECT_EQ(ReadLines(external_).size(), 15u);
    // Move Oil: it leaves the local user database.
    u.select(f.CMB_SourceSection, "Fluids");
    u.select(f.LST_SourceDBItems, "Oil");
    // Oil is already in the target, yet a move still takes it out of the source, so the local
    // count falls from 2 to 1 and Brine is the one item left.
    u.click(f.BTN_TransferItems[1]);
    EXPECT_EQ(ReadLines(LocalUserDatabase())[2], "Number = 1");
    EXPECT_EQ(ReadLines(LocalUserDatabase())[3], "Brine,1,a");
    // Delete every fluid of the target: heading and count line go too.
    u.select(f.CMB_TargetSection, "Fluids");
    u.click(f.BTN_SelTarget[0]);
    // Deleting opens the information window inside the click below, so its answer must be queued
    // first. The handler is found by form name and therefore receives a plain Form, which it casts
    // to reach the button.
    h.onModalNamed("InfoForm", [](ui::Form& info, User& iu) {
      iu.click(static_cast<InfoForm&>(info).BTN_OK);
    });
    u.click(f.BTN_DeleteTargetItem);
    for (const auto& line : ReadLines(external_)) EXPECT_NE(line, "[Fluid List]");
    // The same file on both sides is refused.
    u.click(f.OPT_SourceDBType[0]);
    PickDatabase(h, "PLANT DATABASE");
    u.click(f.BTN_SelectSourceDB);
    u.select(f.LST_SourceDBItems, 0);
    h.expectMessage("The source and target databases are the same.", ui::MsgOK);
    u.click(f.BTN_TransferItems[0]);
    EXPECT_TRUE(f.ModelChanged());
    u.click(f.BTN_Close);
  });
  // The flag is set to true beforehand so that the check after the window has closed proves the
  // edits marked the model as changed.
  GLOBAL::DataSaved = true;
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  EXPECT_FALSE(GLOBAL::DataSaved);
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, ConnectTabConnectsChoosesSectionsAndCommitsOnClose) {
  // This replaces the fixture's plant database. Glycol repeats no fluid of the local user
  // database, so no duplicates window comes up on closing, and Unit System 1 can be told apart
  // from the local file's 2.
  WriteLines(external_, {"PLANT DATABASE", "[Fluid List]", "Number= 1", "Glycol,9,z", "[UNIT PREFERENCES]",
                         "Unit System= 1", ""});
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    ASSERT_EQ(f.TVW_AvailableDB.roots().size(), 4u);  // internal, local user, the listed one, Kbase
    u.clickNode(f.TVW_ConnectedDB, LocalUserDatabase().string());
    u.select(f.LST_ConnectedDB, "Unit Preferences");
    u.clickNode(f.TVW_AvailableDB, external_.string());
    EXPECT_TRUE(f.BTN_AddConnection.enabled());
    u.click(f.BTN_AddConnection);
    // Connections 1 and 2 are the internal and the local user database, which are connected from
    // the start, so the new one becomes number 3. The checks below use these numbers.
    ASSERT_EQ(COMPDATA::NumDatabaseConnections, 3);
    // The new database's item sections are chosen, its preference sections are not.
    EXPECT_TRUE(f.LST_ConnectedDB.selected(f.LST_ConnectedDB.findItem("Fluids")));
    EXPECT_FALSE(f.LST_ConnectedDB.selected(f.LST_ConnectedDB.findItem("Unit Preferences")));
    // A preference section comes from one database at most.
    u.select(f.LST_ConnectedDB, "Unit Preferences");
    // While the window is open a choice is read from the temporary field. Choosing the unit
    // preferences for connection 3 has cleared the choice made for connection 2 above. DBField is
    // checked only after the window has closed, which is when the choices are committed.
    EXPECT_EQ(COMPDATA::Connection(2)->GetTempField(8), 0);
    // Connecting it again is refused.
    u.clickNode(f.TVW_AvailableDB, external_.string());
    h.expectMessage("That database is already connected.", ui::MsgOK);
    u.click(f.BTN_AddConnection);
    EXPECT_EQ(COMPDATA::NumDatabaseConnections, 3);
    // The standard databases cannot be disconnected.
    u.clickNode(f.TVW_ConnectedDB, LocalUserDatabase().string());
    h.expectMessage("You cannot disconnect from an internal database.", ui::MsgOK);
    u.click(f.BTN_DisconnectDB);
    EXPECT_EQ(COMPDATA::NumDatabaseConnections, 3);
    u.close(f);  // the close box closes as Close does
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  ASSERT_EQ(COMPDATA::NumDatabaseConnections, 3);
  // A field of 1 means the section is taken from this database, 0 that it is present but not
  // chosen, and -1 that the file lacks it. Field 8 is the unit preferences and field 1 the fluids.
  EXPECT_EQ(COMPDATA::Connection(3)->DBField(8), 1);
  EXPECT_EQ(COMPDATA::Connection(3)->DBField(1), 1);
  EXPECT_NE(COMPDATA::Connection(2)->DBField(8), 1);
  // The unit preferences of the database now supplying them were loaded.
  EXPECT_EQ(COMPDATA::InputPrefs.UnitSystem, 1);
  // The databases were read again: the new database's fluid is listed.
  EXPECT_GT(CUSTOM::FindFluidIndex("Glycol"), 0);
  h.verifyAllConsumed();
}

// A newly connected database that repeats a fluid of the local user database: its fluid is left
// out and the information window names it with its file.
TEST_F(DatabaseWindowsTest, ConnectingADatabaseWithARepeatedFluidListsTheDuplicate) {
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.clickNode(f.TVW_AvailableDB, external_.string());
    u.click(f.BTN_AddConnection);
    u.click(f.BTN_Close);
  });
  // Declared outside the handler and filled through a reference, so that the listed rows can be
  // compared after both windows have closed.
  std::vector<std::string> shown;
  h.onModalNamed("InfoForm", [&](ui::Form& form, User& u) {
    auto& info = static_cast<InfoForm&>(form);
    EXPECT_EQ(info.caption(), "Duplicate Database Items Found");
    EXPECT_EQ(info.LBL_Header.caption(), "The following duplicates were not included in the data for this model:");
    EXPECT_EQ(info.HelpTopic, 511);
    for (int i = 0; i < info.LST_Info.listCount(); ++i) shown.push_back(info.LST_Info.list(i));
    u.click(info.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  // The list starts with a summary line and an empty line, then has one row for each repeated item
  // with the file it was left out from.
  EXPECT_EQ(shown, (std::vector<std::string>{"Duplicate custom data names were found for 1 item.", "",
                                             "Oil, File: " + external_.string()}));
  // The value is the 1 of the local user database's line "Oil,1,b" and not the 9 of the plant
  // database: the database connected earlier supplies the fluid.
  EXPECT_EQ(COMPDATA::CustomFluidNames[CUSTOM::FindFluidIndex("Oil")]->FluidType, 1);
  h.verifyAllConsumed();
}

// The model data display and visual report preferences of a database chosen to supply them are
// the model's after the window closes.
TEST_F(DatabaseWindowsTest, ModelDataAndVisualReportPreferencesComeFromTheChosenDatabase) {
  // Both preference sets are globals that outlive this test, so they are saved here and put back
  // at the end. The checks in between use EXPECT, which goes on after a failure, so a failed check
  // does not skip the restoring.
  const ModelDataPrefsData savedModelData = COMPDATA::ModelDataPrefs;
  const VisualReportPrefsData savedReport = GRAPHICS::VisualReportPrefs;
  WriteLines(external_, {"PLANT DATABASE", "[Fluid List]", "Number= 1", "Glycol,9,z", "[MODEL DATA PREFERENCES]",
                         "MDDisplayType= 2", "", "[VISUAL PREFERENCES]", "VRNumDigits= 7", ""});
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.clickNode(f.TVW_AvailableDB, external_.string());
    u.click(f.BTN_AddConnection);
    // Preference sections are not chosen when a database is connected, so both must be picked by
    // hand. Without these clicks the values 2 and 7 from the file would not reach the model.
    u.select(f.LST_ConnectedDB, "Model Data Preferences");
    u.select(f.LST_ConnectedDB, "Visual Report Preferences");
    u.click(f.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  EXPECT_EQ(COMPDATA::Connection(3)->DBField(9), 1);
  EXPECT_EQ(COMPDATA::ModelDataPrefs.MDDisplayType, 2);
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 7);
  COMPDATA::ModelDataPrefs = savedModelData;
  GRAPHICS::VisualReportPrefs = savedReport;
  h.verifyAllConsumed();
}

// A model whose user fitting differs from the one of its database asks which data to keep; the
// database can take the model's data.
TEST_F(DatabaseWindowsTest, ModelFittingThatDiffersFromItsDatabaseAsksWhichDataToKeep) {
  const auto file = root_ / "mine.dat";
  WriteLines(file, {"MY DATABASE", "[ADDITIONAL LOSSES]", "Number= 1", "1,212345,0,2,Gate,None,2,50,,a,1,0.5"});
  // The file has to be connected and its fitting read into the library before the model's section
  // is read. Otherwise there would be no database loss of 0.5 to compare with the model's 0.8, and
  // no question would be asked.
  Connect(file, 4);
  CUSTOM::ReadUserDataFile();
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, User& u) {
    EXPECT_EQ(box.caption(), "User Fitting & Loss Data Changed");
    EXPECT_NE(box.LBL_GeneralOptions.caption().find("fitting && loss"), std::string::npos);
    EXPECT_NE(box.LBL_GeneralOptions.caption().find("Model Loss = 0.8"), std::string::npos);
    EXPECT_NE(box.LBL_GeneralOptions.caption().find("Database Loss = 0.5"), std::string::npos);
    // The first option is preselected and Cancel is hidden, so the window always ends with a
    // choice. The third option is the one that also writes the model's data into the database
    // file.
    EXPECT_TRUE(box.OPT_GeneralOptions[0].value());
    EXPECT_FALSE(box.BTN_Cancel.visible());
    u.click(box.OPT_GeneralOptions[2]);
    u.click(box.BTN_OK);
  });
  READMOD::KeywordFile section;
  std::stringstream text;
  // The entry holds the item's identifier, the number of scenarios that use it, their indexes and
  // then the complete item line. Here that is 212345, one scenario, index 1, and from the next
  // "1,212345" on the item with its loss of 0.8.
  text << "[USER ADDITIONAL LOSSES USED]\r\nNumber= 1\r\n212345,1,1,1,212345,0,2,Gate,None,2,50,,a,1,0.8\r\n";
  ASSERT_TRUE(section.Load(text));
  // Index 0 of the scenario list is an empty placeholder, so the index 1 in the entry above means
  // "Base".
  COMPDATA::AddLossMgr->ReadUsedLosses(section, {"", "Base"});
  h.verifyAllConsumed();
  const std::int32_t index = COMPDATA::AddLossMgr->GetAddLossIndex(212345);
  ASSERT_GT(index, 0);
  EXPECT_FLOAT_EQ(COMPDATA::AddLossMgr->AddLossItem(index)->LossValue, 0.8f);
  // Only the loss value in the item's line has changed, from 0.5 to 0.8. The title, the heading
  // and the count line stay exactly as they were.
  EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"MY DATABASE", "[ADDITIONAL LOSSES]", "Number= 1",
                                                       "1,212345,0,2,Gate,None,2,50,,a,1,0.8"}));
}

// Each database shows the icon of its kind in the colour of its level, and the legend beside the
// trees pairs each level's icon with its caption in that colour.
TEST_F(DatabaseWindowsTest, TreeIconsFollowKindAndLevelAndTheLegendShowsThem) {
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    const auto roots = f.TVW_AvailableDB.roots();
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0]->image, "db-eng-internal");
    EXPECT_EQ(roots[1]->image, "db-eng-local");
    EXPECT_EQ(roots[2]->image, "db-eng-external");
    EXPECT_EQ(roots[3]->image, "db-kbase");
    // The right icon name is not enough: it must also be registered and lead to a drawing that has
    // content, or the tree would have nothing to show for it.
    for (const auto* node : roots) {
      const ui::PictureInfo* picture = ui::PictureRegistry::instance().find(node->image);
      ASSERT_NE(picture, nullptr) << node->image;
      ASSERT_NE(picture->drawing, nullptr);
      EXPECT_FALSE(picture->drawing->empty());
    }
    // Cost and energy cost databases get icons of their own.
    EXPECT_EQ(DatabaseIcons::DatabaseIcon(2, 4), "db-cost-external");
    // The first argument is the database category and the second its level. Categories 2 and 3
    // share the cost icons and 5 has the energy icons; levels 1, 2 and 4 are internal, local user
    // and external.
    EXPECT_EQ(DatabaseIcons::DatabaseIcon(3, 2), "db-cost-local");
    EXPECT_EQ(DatabaseIcons::DatabaseIcon(5, 1), "db-energy-internal");
    // The connected tree uses the same icons.
    ASSERT_FALSE(f.TVW_ConnectedDB.roots().empty());
    EXPECT_EQ(f.TVW_ConnectedDB.roots()[0]->image, "db-eng-internal");
    EXPECT_EQ(f.IMG_LegendInternal.picture, "db-eng-internal");
    EXPECT_EQ(f.IMG_LegendExternal.picture, "db-eng-external");
    EXPECT_EQ(f.IMG_LegendLocal.picture, "db-eng-local");
    EXPECT_EQ(f.LBL_LegendInternal.foreColor(), DatabaseIcons::InternalColor());
    EXPECT_EQ(f.LBL_LegendExternal.foreColor(), DatabaseIcons::ExternalColor());
    EXPECT_EQ(f.LBL_LegendLocal.foreColor(), DatabaseIcons::LocalUserColor());
    EXPECT_NE(DatabaseIcons::InternalColor(), DatabaseIcons::ExternalColor());
    EXPECT_NE(DatabaseIcons::ExternalColor(), DatabaseIcons::LocalUserColor());
    u.close(f);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, CostMultipliersAreCheckedAndStored) {
  const auto costFile = root_ / "plant.cst";
  WriteLines(costFile, {"PLANT COSTS", "[PIPE COST DATA]", "Number= 0"});
  // Ownership passes to the connection list with the move below, so afterwards the object may be
  // reached only through Connection and the returned index.
  auto cost = std::make_unique<CDatabaseObject>();
  // The fields in use are the title, the category (2, cost), the level (4, external), the title of
  // the engineering database it belongs to and the file. Its parent here is the local user
  // database, which is already connected.
  cost->ParseDBInfo("0,PLANT COSTS,2,4,RUREVUV LOCAL USER DATABASE,plant.cst,None", costFile.string());
  const std::int16_t index = COMPDATA::AddDatabaseConnection(std::move(cost));
  COMPDATA::Connection(index)->SetUserCostMultiplier(10, 3.0f);
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.selectTab(f.TAB_Databases, 1);
    // The grid stays locked until a cost database is selected, because the multipliers belong to
    // one database at a time.
    EXPECT_FALSE(f.GRD_GlobalMultipliers.enabled());
    u.select(f.LST_CostDatabases, "PLANT COSTS");
    ui::FlexGrid& g = f.GRD_GlobalMultipliers;
    EXPECT_EQ(g.textMatrix(0, 1), "Material\r\nMultiplier");
    // Multiplier 1 is cell (1, 1) and multiplier 10 is cell (3, 3), which no plain count by rows
    // or by columns gives. Take the cell of a multiplier from the form, not from arithmetic.
    EXPECT_EQ(g.textMatrix(3, 3), "3");  // fittings and losses, maintenance: multiplier 10
    struct Case {
      std::string entry, message, kept;
    };
    // The order matters because all entries go into the same cell. The two refused ones leave its
    // starting value of 1, and 2.5 comes last because it stays and is the value checked after
    // closing. An empty message marks an entry that is accepted.
    for (const Case& c : {Case{"abc", "Only real numbers allowed in this field.", "1"},
                          Case{"-2", "Value must be greater than zero.", "1"}, Case{"2.5", "", "2.5"}}) {
      if (!c.message.empty()) h.expectMessage(c.message, ui::MsgOK);
      u.editCell(g, 1, 1, c.entry);
      EXPECT_EQ(g.textMatrix(1, 1), c.kept) << c.entry;
    }
    u.click(f.CHK_ScaleTableFlags[1]);
    u.click(f.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  // The connection is looked up by its title again instead of by the index from before the window,
  // so the checks do not depend on its place in the list.
  const CDatabaseObject* stored = COMPDATA::Connection(CUSTOM::FindDatabaseIndex("PLANT COSTS"));
  ASSERT_NE(stored, nullptr);
  EXPECT_FLOAT_EQ(stored->UserCostMultiplier(1), 2.5f);
  EXPECT_FLOAT_EQ(stored->UserCostMultiplier(10), 3.0f);
  // The check box with index 1 sets flag 3, so box indexes and flag numbers differ. Flag 4 is
  // checked as well to show that no neighbour was changed.
  EXPECT_EQ(stored->ScaleTableFlag(3), 1);
  EXPECT_EQ(stored->ScaleTableFlag(4), 0);
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, SelectionWindowListsByLevelAndBrowseCancelKeepsItOpen) {
  DatabaseSelectionForm f(h);
  // Loading without showing lets the list be filled and checked first. The load type (1
  // engineering, 2 cost) and the lowest level to show must be set before LoadDBList, which reads
  // them.
  f.load();
  f.DBLoadType = 1;
  f.ShowStaticDBLevel = 3;
  f.LoadDBList();
  EXPECT_EQ(f.LBL_Heading.caption(), "Available Engineering Databases");
  ASSERT_EQ(f.LST_Databases.listCount(), 1);  // neither the internal nor the local user database
  EXPECT_EQ(f.LST_Databases.list(0), "PLANT DATABASE");
  h.onModal<DatabaseSelectionForm>([&](DatabaseSelectionForm& form, User& u) {
    EXPECT_FALSE(form.BTN_Select.enabled());
    h.onFileDialog(ui::FileDialogKind::Open).cancel();
    u.click(form.BTN_Browse);
    EXPECT_TRUE(form.visible());
    u.select(form.LST_Databases, 0);
    EXPECT_EQ(form.LBL_Filename.caption(), "Filename: " + CommonFiles::ShortenPathForDisplay(external_.string(), 80));
    // A row is selected at this point, but Select was not clicked. Closing the window therefore
    // counts as cancelling, and the chosen file name is "None".
    u.close(form);
  });
  f.show(ui::Modal);
  EXPECT_TRUE(f.Cancelled);
  EXPECT_EQ(f.SelectedDBFilename, "None");
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, BrowseWindowShowsSectionsAndPrintsEveryLine) {
  // The window is opened by ShowPredefinedFile below, which names the file itself, so there is no
  // database to choose and the Select button is hidden.
  h.onModal<ShowDBForm>([&](ShowDBForm& f, User& u) {
    EXPECT_FALSE(f.BTN_Select.visible());
    u.click(f.BTN_Show);  // nothing chosen
    ASSERT_EQ(f.LST_DBItems.listCount(), 1);
    EXPECT_EQ(f.LST_DBItems.list(0), "Empty");
    u.click(f.BTN_SelectDB[0]);
    u.click(f.BTN_Show);
    std::vector<std::string> shown;
    for (int i = 0; i < f.LST_DBItems.listCount(); ++i) shown.push_back(f.LST_DBItems.list(i));
    // In section order: fluids, the components, the workspace preferences.
    EXPECT_EQ(shown, (std::vector<std::string>{"[Fluid List]", "Number=1", "Oil", "", "[Valve List]", "Number=1", "Gate",
                                               "", "[WORKSPACE PREFERENCES]", "GridSize= 3", ""}));
    // A long list breaks its pages at 85 % of the printable height.
    for (int i = 0; i < 200; ++i) f.LST_DBItems.addItem("line " + std::to_string(i));
    const ui::PrintDocument doc = f.BuildPrintout();
    const double printable = doc.pageHeight() - doc.marginTop - doc.marginBottom;
    // The line that passes the 85 % mark is still printed before the page breaks, hence the cut to
    // a whole number plus 1. If the mark fell at 50.4 lines, a page would hold 51, and the 211
    // lines here (11 shown and 200 added) would need 5 pages.
    const int perPage = static_cast<int>(0.85 * printable / doc.textHeight("A")) + 1;
    const int lines = f.LST_DBItems.listCount();
    EXPECT_EQ(doc.pageCount(), (lines + perPage - 1) / perPage);
    u.click(f.BTN_Close);
  });
  ShowDBForm f(h);
  f.ShowPredefinedFile(nullptr, external_.string(), "PLANT DATABASE");
  EXPECT_EQ(f.LBL_DBName.caption(), "PLANT DATABASE");
  h.verifyAllConsumed();
}

// A section is rewritten by way of a temporary file. When that file cannot be made, the method
// reports it, returns false and leaves the database as it was, line for line.
TEST_F(DatabaseWindowsTest, FailedRewriteKeepsTheDatabaseFile) {
  const std::vector<std::string> before = ReadLines(external_);
  DatabaseManagerForm f(h);
  f.load();
  // The temporary file cannot be made: its place is taken by a folder.
  std::filesystem::create_directories(DBText::GetTempFilePath(1));
  h.expectMessage(ui::test::StartsWith("The database file could not be written"), ui::MsgOK);
  EXPECT_FALSE(f.RewriteDBSection(3, external_.string(), 1));
  EXPECT_EQ(ReadLines(external_), before);
  f.unload();
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, CostDatabaseJoinsItsParentAndLeavesTheListWithIt) {
  const auto costFile = root_ / "plant.cst";
  // The general section ties the cost database to its engineering database: EngDataFileName
  // decides under which tree node it is listed and which database must be connected before it.
  WriteLines(costFile, {"PLANT COSTS", "[GENERAL]", "DatabaseType= 2", "EngDataFileName= " + external_.string(),
                        "EngDataDescription= PLANT DATABASE", "", "[PIPE COST DATA]", "Number= 1", "Steel,1,2"});
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    h.onPopup("ABR_AddDB").choose(2);
    h.onFileDialog(ui::FileDialogKind::Open).returns(costFile.string());
    u.click(f.BTN_AddRemove);
    // Listed under its parent; not connected while the parent is not.
    ASSERT_NE(f.TVW_AvailableDB.node(costFile.string()), nullptr);
    EXPECT_EQ(f.TVW_AvailableDB.node(costFile.string())->parent, f.TVW_AvailableDB.node(external_.string()));
    // Adding a file to the list does not connect it, so there are still just the two standard
    // connections.
    EXPECT_EQ(COMPDATA::NumDatabaseConnections, 2);
    u.clickNode(f.TVW_AvailableDB, costFile.string());
    h.expectMessage(ui::test::StartsWith("This cost data bases is linked to the following engineering database"), ui::MsgOK);
    u.click(f.BTN_AddConnection);
    EXPECT_EQ(COMPDATA::NumDatabaseConnections, 2);
    u.clickNode(f.TVW_AvailableDB, external_.string());
    u.click(f.BTN_AddConnection);
    u.clickNode(f.TVW_AvailableDB, costFile.string());
    u.click(f.BTN_AddConnection);
    // The two standard databases, the engineering database and its cost database make 4. The cost
    // database could be connected only because its parent was connected first.
    ASSERT_EQ(COMPDATA::NumDatabaseConnections, 4);
    EXPECT_EQ(f.LST_CostDatabases.listCount(), 1);
    // Removing the engineering database from the list takes its cost database along.
    u.clickNode(f.TVW_AvailableDB, external_.string());
    h.onPopup("ABR_AddDB").choose(4);
    h.expectMessage(ui::test::StartsWith("Are you sure you want to remove the following database?"), ui::MsgYes);
    u.click(f.BTN_AddRemove);
    // Removing a listed database also disconnects it, and its cost database goes with it, so the
    // number drops from 4 to 2.
    EXPECT_EQ(COMPDATA::NumDatabaseConnections, 2);
    EXPECT_EQ(f.TVW_AvailableDB.node(external_.string()), nullptr);
    EXPECT_TRUE(f.AvailableCost().empty());
    u.click(f.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  // The user's list is written again without them.
  const std::vector<std::string> list = ReadLines(DBText::SearchPathFile(3));
  // An emptied list keeps its count line with a 0 in it.
  EXPECT_NE(std::find(list.begin(), list.end(), "Number= 0"), list.end());
  for (const auto& line : list) EXPECT_EQ(line.find("pumps.dat"), std::string::npos);
  h.verifyAllConsumed();
}

// A purchased cost database is scrambled line by line, its general section and headings too: it
// is listed as one, and the cost sections it holds are offered to connect.
TEST_F(DatabaseWindowsTest, PurchasedCostDatabaseIsListedAndItsSectionsAreOffered) {
  const auto costFile = root_ / "prices.mcd";
  std::vector<std::string> lines = {"PURCHASED COSTS", "[GENERAL]", "DatabaseType=3", "EngDataFileName=" + external_.string(),
                                    "EngDataDescription=PLANT DATABASE", "MonetaryUnits=U.S. Dollars", "", "[PIPE COST DATA]",
                                    "Number= 0", "", "[COMPONENT COST DATA]", "Number= 0"};
  // The title is scrambled as well, so no line can be recognised until it has been deciphered.
  // That includes the heading of the general section, from which the type and the parent are read.
  for (std::string& line : lines) line = READMOD::EncipherLine(line, 1);
  WriteLines(costFile, lines);
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    h.onPopup("ABR_AddDB").choose(2);
    h.onFileDialog(ui::FileDialogKind::Open).returns(costFile.string());
    u.click(f.BTN_AddRemove);
    ASSERT_NE(f.TVW_AvailableDB.node(costFile.string()), nullptr);
    const auto listed = std::find_if(f.AvailableCost().begin(), f.AvailableCost().end(),
                                     [&](const auto& e) { return e.FileName == costFile.string(); });
    ASSERT_NE(listed, f.AvailableCost().end());
    EXPECT_EQ(listed->Category, 3);
    EXPECT_EQ(listed->Title, "PURCHASED COSTS");
    EXPECT_EQ(listed->ParentFileName, external_.string());
    // The sections it holds are the ones a connection of it offers.
    CDatabaseObject connection;
    // Parsing also looks into the named file to see which sections it has. The file has pipe and
    // component cost data, so fields 11 and 12 become 0, while field 13 belongs to a section it
    // lacks and becomes -1.
    connection.ParseDBInfo("0,PURCHASED COSTS,3,4,PLANT DATABASE," + costFile.string() + ",None", costFile.string());
    EXPECT_EQ(connection.DBField(11), 0);  // present: offered
    EXPECT_EQ(connection.DBField(12), 0);
    EXPECT_EQ(connection.DBField(13), -1);  // absent
    u.click(f.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, UntitledModelIsNoSourceAndANewDatabaseHoldsItsTitleOnly) {
  GLOBAL::ModelFilePath = "Untitled";
  GLOBAL::ModelFileName = "Untitled";
  const auto created = root_ / "new.dat";
  h.onModal<DatabaseManagerForm>([&](DatabaseManagerForm& f, User& u) {
    u.selectTab(f.TAB_Databases, 3);
    // Refusing to save and cancelling the save dialog must end alike: the option goes back to the
    // first source type and no source file is set. The file dialog is queued for Yes only, since
    // after No it would never be used up.
    for (int answer : {ui::MsgNo, ui::MsgYes}) {
      h.expectMessage(ui::test::StartsWith("The current model has changes that have not been saved."), answer);
      if (answer == ui::MsgYes) h.onFileDialog(ui::FileDialogKind::Save).cancel();  // the save is cancelled
      u.click(f.OPT_SourceDBType[1]);
      EXPECT_TRUE(f.OPT_SourceDBType[0].value());
      EXPECT_TRUE(f.SourceFileName().empty());
    }
    h.onFileDialog(ui::FileDialogKind::Save).returns(created.string());
    h.onModal<NameForm>([](NameForm& name, User& nu) {
      EXPECT_EQ(name.caption(), "Database Description");
      // The blanks around the typed description are deliberate. The first line of the created file
      // shows that they are trimmed.
      nu.type(name.TXT_Name, " Extension Database ");
      nu.click(name.BTN_OK);
    });
    u.click(f.BTN_AddNewDB);
    EXPECT_EQ(f.TargetFileName(), created.string());
    EXPECT_TRUE(f.BTN_DeleteDB.enabled());
    // A new database holds nothing but its title line, so there is no section to list until the
    // first item is copied.
    EXPECT_EQ(f.CMB_TargetSection.listCount(), 0);
    // Copying a fluid into it makes its first section.
    u.click(f.OPT_SourceDBType[2]);
    u.select(f.LST_SourceDBItems, "Brine");
    u.click(f.BTN_TransferItems[0]);
    u.click(f.BTN_Close);
  });
  DatabaseManagerForm f(h);
  f.show(ui::Modal);
  EXPECT_EQ(ReadLines(created),
            (std::vector<std::string>{"Extension Database", "[Fluid List]", "Number = 1", "Brine,1,a"}));
  h.verifyAllConsumed();
}

TEST_F(DatabaseWindowsTest, CostSelectionAtLevelSixOffersTheScenariosCostLinkFile) {
  const auto model = root_ / "plant.qrl";
  const auto costLink = root_ / "plant_base.kbc";
  WriteLines(costLink, {"PLANT COST LINK"});
  // The scenario stores a bare file name for its cost link, and the file is looked for in the
  // model's folder, so the model path must point there.
  GLOBAL::ModelFilePath = model.string();
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  struct Case {
    std::string name;
    std::int32_t level;
    int listed;
  };
  // Only level 6 with a name that exists beside the model gives an entry. Level 4, a missing file,
  // a name that leads out of the folder and "None" each leave the list empty.
  for (const Case& c : {Case{"plant_base.kbc", 6, 1}, Case{"plant_base.kbc", 4, 0}, Case{"missing.kbc", 6, 0},
                        Case{"../plant_base.kbc", 6, 0}, Case{"None", 6, 0}}) {
    COMPDATA::ScenarioManager->ActiveScenario()->KBaseOutputFileName = c.name;
    // Each case gets a form of its own, so no row from an earlier case can be counted.
    DatabaseSelectionForm f(h);
    f.load();
    f.DBLoadType = 2;
    f.ShowStaticDBLevel = c.level;
    f.LoadDBList();
    ASSERT_EQ(f.LST_Databases.listCount(), c.listed) << c.name << " " << c.level;
    if (c.listed) {
      EXPECT_EQ(f.LST_Databases.list(0), "PLANT COST LINK");
      EXPECT_EQ(f.ListedFiles()[0], costLink.string());
    }
    f.unload();
  }
  // The scenario manager and the model path are global, so they are put back for the tests that
  // run after this one.
  COMPDATA::ScenarioManager.reset();
  GLOBAL::ModelFilePath = "Untitled";
}

}  // namespace
