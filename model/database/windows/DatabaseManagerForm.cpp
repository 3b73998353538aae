/*
 * Builds the database manager window and applies its edits to the shared COMPDATA connection list.
 * Three lists of available databases feed one tree, the connections feed another, and a
 * connection's number, kept in node tags and list item data, ties the controls to COMPDATA.
 * Section choices are held as temporary fields in each connection and cost multipliers in a grid
 * until a later step stores them. OnClose commits what is pending, writes the available lists if
 * edited, reloads changed preference sections, and clears the results when the model has changed.
 */
#include "model/database/windows/DatabaseManagerForm.h"

#include <algorithm>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_OutputPrefs.h"
#include "model/CScenarioHost.h"
#include "model/CSettingsFileHost.h"
#include "model/GRAPHICS_Clear.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "model/database/windows/ShowDBForm.h"
#include "model/optimization/CostKinds.h"
#include "platform/ui/Layout.h"

namespace {

// The help topic number, shared by the Help button and the window's key handling.
constexpr int kManagerHelp = 511;
// The Kbase entry has no file path of its own to serve as a tree key, so both trees use this fixed
// key. OnAvailableNodeClick recognises the entry by it.
constexpr const char* kKBaseKey = "KBaseKey";
constexpr const char* kKBaseText = "Kbase Cost Information";
constexpr const char* kAvailableBand = "ABR_AddDB";
constexpr const char* kParentBand = "ABR_Local";

// Grid cell (row 1..3, column 1..3) to cost multiplier: 1-3 pipe materials, 4-6 junctions,
// 8-10 fittings and losses (multiplier 7 has no cell).
std::int16_t ManagerMultiplierIndex(int row, int col) {
  // Row 2, column 1 gives (2 - 1) * 3 + 1 = 4, while row 3, column 1 gives 7 + 1 = 8, which steps
  // over 7. ShowMultipliers and StoreMultipliers both go through this mapping, so a cell is read
  // from and written to the same multiplier.
  return static_cast<std::int16_t>(row == 3 ? 7 + col : (row - 1) * 3 + col);
}

// Packs the fields in the order handed to ParseDBInfo: a leading 0, description, category, level,
// parent description. An engineering database "Steel" of level 2 becomes "0,Steel,1,2,None".
std::string ManagerConnectionString(const std::string& description, std::int16_t category, std::int16_t level,
                                    const std::string& parent) {
  return "0," + description + "," + std::to_string(category) + "," + std::to_string(level) + "," + parent;
}

// The current scenario's cost-link output file with its full path, "None" when it names none.
std::string KBaseFile() {
  // The result is shown as the Kbase caption and also becomes the file name of a new Kbase
  // connection, so "None" can end up stored there.
  const std::string file = COMPDATA::ScenarioHost().CurrentKBaseOutputFileNameFullPath();
  return file.empty() ? "None" : file;
}

// These sections have a single supplier: when a choice for one of them takes effect,
// OnSectionClick switches the section off in the other connections. TransferDB later reloads just
// 4 to 10 of them, so 17, 18 and 21 are exclusive but not read again there.
bool ManagerIsPreferenceSection(std::int16_t section) {
  return (section >= 4 && section <= 10) || section == 17 || section == 18 || section == 21;
}

}  // namespace

// Sets up captions, popup menus and layout, then connects the events. The lists and trees are
// filled in the Load handler, not here, so the form can be constructed before the data is read.
DatabaseManagerForm::DatabaseManagerForm(ui::Backend& backend)
    : ui::Form(backend, "DatabaseManagerForm", "Database Manager") {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  // The legend: each level's icon, and its caption in the level's colour.
  const std::pair<ui::Image*, ui::Label*> legend[] = {
      {&IMG_LegendInternal, &LBL_LegendInternal}, {&IMG_LegendExternal, &LBL_LegendExternal}, {&IMG_LegendLocal, &LBL_LegendLocal}};
  // Same order as the legend above: internal, external, local user. Level 4 stands for external,
  // because each level other than 1 and 2 is drawn that way.
  const std::int16_t legendLevel[] = {1, 4, 2};
  for (int i = 0; i < 3; ++i) {
    legend[i].first->picture = DatabaseIcons::DatabaseIcon(1, legendLevel[i]);
    legend[i].second->setForeColor(DatabaseIcons::LevelColor(legendLevel[i]));
  }
  // Boxes 1 and 2 stand for scale table types 3 and 4, an offset of two that ShowMultipliers and
  // StoreScaleTableFlags rely on. Element 0 of the control array has no table type and is hidden.
  CHK_ScaleTableFlags.load(1).setCaption("Pump Power Scale Tables");
  CHK_ScaleTableFlags.load(2).setCaption("Control Valve CV Scale Tables");
  CHK_ScaleTableFlags[1].setVisible(true);
  CHK_ScaleTableFlags[2].setVisible(true);
  CHK_ScaleTableFlags[0].setVisible(false);
  LBL_ScaleTables.wordWrap = true;
  LBL_SourceDBFileName.elideMiddle = true;
  LBL_TargetDBFileName.elideMiddle = true;
  LBL_ScaleTables.setCaption(
      "If the box is checked then all tables of that type in this cost database will use the next higher cost in "
      "the table, if an exact match is not found. This will only be done for non-recurring items while in the "
      "discrete optimization phase of the analysis.");
  LST_ConnectedDB.multiSelect = ui::MultiSelect::Extended;
  LST_SourceDBItems.multiSelect = ui::MultiSelect::Extended;
  LST_TargetDBItems.multiSelect = ui::MultiSelect::Extended;
  FRM_Connect.border = FRM_Cost.border = FRM_Associations.border = FRM_Edit.border = false;

  ABR_AddDB.addTool(1, "Add Engineering Database...");
  ABR_AddDB.addTool(2, "Add Cost Database...");
  ABR_AddDB.addTool(3, "Add Energy Cost Database...");
  ABR_AddDB.addTool(4, "Remove Selected Database");
  ABR_AddDB.addBand(kAvailableBand, ui::BandType::Popup).tools = {1, 2, 3, 0, 4};
  // The bar itself stays hidden; its band is opened as a popup menu below BTN_AddRemove. ABR_Local
  // works the same way for BTN_SameAsParent.
  ABR_AddDB.setVisible(false);
  ABR_Local.addTool(1, "Same As Parent");
  ABR_Local.addBand(kParentBand, ui::BandType::Popup).tools = {1};
  ABR_Local.setVisible(false);

  FRM_Connect.setLayout(Column({
      Row({Column({LBL_AvailableDB, ui::Layout(TVW_AvailableDB).minWidth(4200).grow(),
                   Row({BTN_ExpandTree[0], BTN_ExpandNode[0], BTN_CollapseTree[0]}), LBL_FileName})
               .grow(),
           Column({Row({IMG_LegendInternal, LBL_LegendInternal, Stretch()}),
                   Row({IMG_LegendExternal, LBL_LegendExternal, Stretch()}),
                   Row({IMG_LegendLocal, LBL_LegendLocal, Stretch()}), Stretch(), BTN_AddRemove})})
          .grow(),
      Row({BTN_AddConnection, Stretch()}),
      Row({Column({LBL_ConnectedDB, ui::Layout(TVW_ConnectedDB).minWidth(4200).grow(),
                   Row({BTN_ExpandTree[1], BTN_ExpandNode[1], BTN_CollapseTree[1]})})
               .grow(),
           Column({LBL_Sections, ui::Layout(LST_ConnectedDB).minWidth(4200).grow()}).grow()})
          .grow(),
      Buttons({BTN_DisconnectDB, BTN_Content, BTN_SetDefaults, BTN_UserDefaults, BTN_SameAsParent},
              ui::Layout::Align::Start),
  }));
  FRM_ScaleTables.setLayout(
      Column({CHK_ScaleTableFlags[1], CHK_ScaleTableFlags[2], ui::Layout(LBL_ScaleTables).minWidth(6000)}));
  FRM_Cost.setLayout(Column({LBL_CostDatabases, ui::Layout(LST_CostDatabases).minWidth(6000), LBL_GlobalMultipliers,
                             ui::Layout(GRD_GlobalMultipliers).minWidth(7200).grow(), Row({BTN_UserCostUnity, Stretch()}),
                             FRM_ScaleTables}));
  FRM_Source.setLayout(Column({OPT_SourceDBType[0], OPT_SourceDBType[1], OPT_SourceDBType[2], OPT_SourceDBType[3],
                               Row({BTN_SelectSourceDB, Stretch()}), ui::Layout(LBL_SourceDBTitle).minWidth(4200),
                               ui::Layout(LBL_SourceDBFileName).minWidth(4200), CMB_SourceSection, LBL_SourceItems,
                               ui::Layout(LST_SourceDBItems).grow(),
                               Row({BTN_SelSource[0], BTN_SelSource[1], BTN_SelSource[2]})}));
  FRM_Target.setLayout(Column({Row({BTN_SelectTargetDB, Stretch()}), Row({BTN_AddNewDB, Stretch()}),
                               Row({BTN_DeleteDB, Stretch()}), ui::Layout(LBL_TargetDBTitle).minWidth(4200),
                               ui::Layout(LBL_TargetDBFileName).minWidth(4200), CMB_TargetSection,
                               Row({BTN_DeleteSection, Stretch()}), ui::Layout(LST_TargetDBItems).grow(),
                               Row({BTN_SelTarget[0], BTN_SelTarget[1], BTN_SelTarget[2]}),
                               Row({BTN_DeleteTargetItem, BTN_TargetContent, Stretch()})}));
  FRM_Edit.setLayout(Row({ui::Layout(FRM_Source).grow(),
                          Column({Stretch(), BTN_TransferItems[0], BTN_TransferItems[1], Stretch()}),
                          ui::Layout(FRM_Target).grow()}));
  TAB_Databases.page(0).setLayout(Column({ui::Layout(FRM_Connect).grow()}));
  TAB_Databases.page(1).setLayout(Column({ui::Layout(FRM_Cost).grow()}));
  TAB_Databases.page(2).setLayout(Column({ui::Layout(FRM_Associations).grow()}));
  TAB_Databases.page(3).setLayout(Column({ui::Layout(FRM_Edit).grow()}));
  setLayout(Column({ui::Layout(TAB_Databases).grow(), Buttons({BTN_Close, BTN_Help})}));

  DatabaseWindowKeys::Install(*this, kManagerHelp);
  // Closing by the window's close box is given the same handler as BTN_Close, since the pending
  // edits are committed in OnClose and not in Unload.
  DatabaseWindowKeys::CloseBoxRuns(*this, [this] { OnClose(); });
  Load = [this] {
    busy_ = true;
    EnableMultiplierControls(false);
    // The associations page is hidden, but it keeps its place in the page numbering, so the edit
    // page is still tab 3 in the frame arrays.
    TAB_Databases.setTabVisible(2, false);
    CommonControls::CenterFormInMainWindow(*this);
    LoadAvailableLists();
    SetupMultiplierGrid();
    FillConnectedTree();
    EnableConnectionButtons(0);
    // One flag for each section number. The extra element lets a section number be used directly
    // as the index, leaving element 0 without a meaning.
    changedSections_.assign(static_cast<std::size_t>(CDatabaseObject::NumberOfFields) + 1, false);
    TAB_Databases.setTab(0);
    // Just the frame of the page in view is enabled. OnTabClick keeps this up from here on, so the
    // starting state must match tab 0.
    for (int t = 0; t < 4; ++t) {
      ui::Frame* frames[] = {&FRM_Connect, &FRM_Cost, &FRM_Associations, &FRM_Edit};
      frames[t]->setEnabled(t == 0);
    }
    OPT_SourceDBType[0].setValue(true);
    busy_ = false;
    ClearSourceDB();
    ClearTargetDB();
    // In the base scenario there is no parent to take connections from.
    if (!COMPDATA::ScenarioHost().HasScenarioManager() || COMPDATA::ScenarioHost().CurrentNumber() <= 1) {
      BTN_SameAsParent.setEnabled(false);
    }
    // Set after all the filling, so that nothing done while loading counts as a change by the user
    // and clears the results on closing.
    modelChanged_ = false;
    // The notice appears only when there are results to lose and the user has asked to be warned
    // about clearing them.
    if (COMPDATA::OutputControl.ResultsLoaded && COMPDATA::GeneralPrefs.ConfirmClear != 0)
      COMMON::ShowMessageBox("If you make any changes to the Database Manager then the Output window results will be cleared.",
                             COMMON::kMsgInformation);
  };
  // Drops the databases held for the edit page. Commits belong in OnClose; by this point the
  // connections have already been brought up to date.
  Unload = [this](bool&) {
    source_.reset();
    target_.reset();
    COMMON::BringMainWindowToFront();
  };
  TAB_Databases.Click = [this](int previous) { OnTabClick(previous); };

  TVW_AvailableDB.NodeClick = [this](ui::TreeView::Node& n) { OnAvailableNodeClick(n); };
  TVW_AvailableDB.DblClick = [this] { OnAddConnection(); };
  TVW_ConnectedDB.NodeClick = [this](ui::TreeView::Node& n) { OnConnectedNodeClick(n); };
  // In the button arrays index 0 belongs to the available tree and index 1 to the connected tree,
  // the same numbers that UpdateExpandButtons takes.
  BTN_ExpandTree.Click = [this](int i) { ExpandAll(Tree(i), true); };
  BTN_CollapseTree.Click = [this](int i) { ExpandAll(Tree(i), false); };
  BTN_ExpandNode.Click = [this](int i) {
    if (ui::TreeView::Node* n = Tree(i).selected()) {
      Tree(i).setExpanded(*n, true);
      Tree(i).setFocus();
    }
  };
  BTN_AddConnection.Click = [this] { OnAddConnection(); };
  BTN_DisconnectDB.Click = [this] { OnDisconnect(); };
  BTN_Content.Click = [this] { OnReviewContent(); };
  BTN_AddRemove.Click = [this] {
    // The point (0, height) is the button's lower left corner in its own coordinates. The popup
    // needs screen coordinates, hence the conversion.
    const ui::Point below = this->backend().services().clientToScreen(BTN_AddRemove, {0, BTN_AddRemove.height()});
    ABR_AddDB.popupMenu(kAvailableBand, below.x, below.y);
  };
  ABR_AddDB.Click = [this](ui::Tool& tool) {
    switch (tool.id) {
      case 1: AddEngineeringDB(); break;
      case 2: AddCostDB(); break;
      case 3: AddEnergyCostDB(); break;
      case 4: RemoveAvailableDB(); break;
      default: break;
    }
  };
  BTN_SameAsParent.Click = [this] {
    const ui::Point below = this->backend().services().clientToScreen(BTN_SameAsParent, {0, BTN_SameAsParent.height()});
    ABR_Local.popupMenu(kParentBand, below.x, below.y);
  };
  ABR_Local.Click = [this](ui::Tool& tool) {
    if (tool.id == 1) OnSameAsParent();
  };
  LST_ConnectedDB.Click = [this] { OnSectionClick(); };
  BTN_SetDefaults.Click = [this] { OnSetDefaults(); };
  BTN_UserDefaults.Click = [this] { OnUserDefaults(); };

  LST_CostDatabases.Click = [this] { OnCostListClick(); };
  BTN_UserCostUnity.Click = [this] { SetAllMultipliersToOne(); };
  GRD_GlobalMultipliers.editable = ui::EditKeyMouse;
  GRD_GlobalMultipliers.Click = [this] {
    // A single click opens the editor. Row 0 and column 0 hold the headings and are left out.
    if (GRD_GlobalMultipliers.row() >= 1 && GRD_GlobalMultipliers.col() >= 1) GRD_GlobalMultipliers.editCell();
  };
  // Checks the text before the grid takes it. An empty text passes, because StoreMultipliers skips
  // empty cells and keeps the old multiplier.
  GRD_GlobalMultipliers.ValidateEdit = [this](int r, int c, bool&) {
    const std::string text = DBText::Trim(GRD_GlobalMultipliers.editText());
    if (text.empty()) return;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    std::string warning;
    // strtod stops at the first character it can't use, so the whole text counts as a number only
    // if it ended at the terminator: "1.5x" stops at the x and is refused. The negated comparison
    // below refuses 0 and negative values, and also "nan", which strtod accepts but which is not
    // greater than zero.
    if (end == text.c_str() || *end != '\0') warning = "Only real numbers allowed in this field.";
    else if (!(value > 0.0)) warning = "Value must be greater than zero.";
    if (warning.empty()) return;
    COMMON::Beep();
    COMMON::ShowMessageBox(warning, COMMON::kMsgExclamation);
    // The editor gets the cell's old text back instead of the edit being cancelled. The edit
    // therefore still finishes, and refusedEdit_ tells AfterEdit that nothing was changed.
    GRD_GlobalMultipliers.setEditText(GRD_GlobalMultipliers.textMatrix(r, c));
    refusedEdit_ = true;
  };
  GRD_GlobalMultipliers.AfterEdit = [this](int, int) {
    // The flag is cleared after each edit, so one refused entry doesn't hide the next valid one.
    if (!refusedEdit_) modelChanged_ = true;
    refusedEdit_ = false;
  };
  CHK_ScaleTableFlags.Click = [this](int) {
    // Without a shown cost database there is nothing to store into, and busy_ marks the times when
    // ShowMultipliers sets the boxes itself.
    if (shownCost_ > 0 && !busy_) StoreScaleTableFlags(shownCost_);
  };

  OPT_SourceDBType.Click = [this](int i) { OnSourceKind(i); };
  BTN_SelectSourceDB.Click = [this] { OnSelectSourceDB(); };
  CMB_SourceSection.Click = [this] { OnSourceSection(); };
  LST_SourceDBItems.Click = [this] { EnableTransferButtons(); };
  BTN_SelSource.Click = [this](int i) {
    CommonControls::SetListSelection(i == 0 ? -1 : i == 1 ? 0 : 1, LST_SourceDBItems, true);
    EnableTransferButtons();
  };
  BTN_TransferItems.Click = [this](int i) { OnTransfer(i == 1); };
  BTN_SelectTargetDB.Click = [this] { OnSelectTargetDB(); };
  BTN_AddNewDB.Click = [this] { OnCreateNewDB(); };
  BTN_DeleteDB.Click = [this] { OnDeleteDB(); };
  CMB_TargetSection.Click = [this] { OnTargetSection(); };
  BTN_DeleteSection.Click = [this] { OnDeleteSection(); };
  LST_TargetDBItems.Click = [this] {
    if (!busy_) EnableTransferButtons();
  };
  BTN_DeleteTargetItem.Click = [this] { OnDeleteItems(); };
  BTN_SelTarget.Click = [this](int i) {
    CommonControls::SetListSelection(i == 0 ? -1 : i == 1 ? 0 : 1, LST_TargetDBItems, true);
    EnableTransferButtons();
  };

  BTN_Close.Click = [this] { OnClose(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kManagerHelp); };
}

DatabaseManagerForm::~DatabaseManagerForm() = default;

// Moves the enabled state from the old page's frame to the new one. The old one is disabled first,
// so if both are the same page it still ends up enabled. An index outside 0 to 3 is passed over.
void DatabaseManagerForm::OnTabClick(int previousTab) {
  ui::Frame* frames[] = {&FRM_Connect, &FRM_Cost, &FRM_Associations, &FRM_Edit};
  if (previousTab >= 0 && previousTab < 4) frames[previousTab]->setEnabled(false);
  const int now = TAB_Databases.tab();
  if (now >= 0 && now < 4) frames[now]->setEnabled(true);
}

// ---- available and connected databases ------------------------------------------------------

void DatabaseManagerForm::LoadAvailableLists() {
  // Rereads the three lists of databases that can be connected. The entries' titles are what the
  // rest of the form searches by, and their file names become the tree keys.
  engineering_.clear();
  cost_.clear();
  energy_.clear();
  std::int16_t count = 0;
  std::vector<std::string> paths, titles, parentPaths, parentDescriptions;
  std::vector<std::int16_t> levels, kinds;
  CUSTOM::ListDatabaseFiles(1, count, paths, titles, levels);
  // The count is raised to at least 0 before the cast, because a negative value such as -1 would
  // turn into a huge unsigned bound.
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) && i < paths.size(); ++i)
    engineering_.push_back({paths[i], titles[i], levels[i], 1, "None", "None"});
  // The same vectors serve the next listing, so they are emptied first to keep engineering entries
  // out of the cost list.
  count = 0;
  paths.clear();
  titles.clear();
  levels.clear();
  // Cost databases carry their own category from the listing, plus the path and description of
  // their engineering database. The other two lists use a fixed category and "None" for the
  // parent.
  CUSTOM::ListCostDatabases(count, paths, kinds, titles, parentPaths, parentDescriptions, levels);
  for (std::size_t i = 0; i < paths.size() && i < kinds.size() && i < titles.size() && i < levels.size(); ++i)
    cost_.push_back({paths[i], titles[i], levels[i], kinds[i], parentPaths[i], DBText::Trim(parentDescriptions[i])});
  count = 0;
  paths.clear();
  titles.clear();
  levels.clear();
  CUSTOM::ListEnergyCostDatabases(1, count, paths, titles, levels);
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) && i < paths.size(); ++i)
    energy_.push_back({paths[i], titles[i], levels[i], 5, "None", "None"});
  FillAvailableTrees();
  // The lists have just been read, so OnClose has no need to write them. A parent path filled in
  // by title in FillAvailableTrees doesn't count as an edit either.
  availableListsEdited_ = false;
}

std::string DatabaseManagerForm::IconFor(std::int16_t category, std::int16_t level) const {
  return DatabaseIcons::DatabaseIcon(category, level);
}

// Engineering databases go in first because the cost databases are added as their children and
// look up the parent's node by its file name.
void DatabaseManagerForm::FillAvailableTrees() {
  TVW_AvailableDB.clear();
  LBL_FileName.setCaption("");
  for (const auto& e : engineering_)
    TVW_AvailableDB.add("", ui::NodeRelation::Last, e.FileName, e.Title, IconFor(1, e.Level));
  for (auto& e : cost_) {
    const AvailableEntry* parent = nullptr;
    for (const auto& eng : engineering_)
      if (eng.FileName == e.ParentFileName) {
        parent = &eng;
        break;
      }
    // If no engineering file name matches the stored parent path, the parent's title is tried. A
    // match also corrects the entry's ParentFileName, which OnClose writes out if the lists were
    // edited.
    if (!parent) {
      for (const auto& eng : engineering_)
        if (eng.Title == e.ParentDesc) {
          parent = &eng;
          e.ParentFileName = eng.FileName;
          break;
        }
    }
    ui::TreeView::Node* parentNode = parent ? TVW_AvailableDB.node(parent->FileName) : nullptr;
    // A cost database without a parent node is not shown and so can't be picked, but it stays in
    // cost_ and is still part of the list that OnClose writes.
    if (!parentNode) continue;
    TVW_AvailableDB.add(parent->FileName, ui::NodeRelation::Child, e.FileName, e.Title, IconFor(2, e.Level));
    // The cost databases stand open to view under their engineering database.
    TVW_AvailableDB.setExpanded(*parentNode, true);
  }
  // Energy cost databases show just two looks here: local user for level 2, external for any other
  // level, including 1.
  for (const auto& e : energy_)
    TVW_AvailableDB.add("", ui::NodeRelation::Last, e.FileName, e.Title, IconFor(5, e.Level == 2 ? 2 : 4));
  TVW_AvailableDB.add("", ui::NodeRelation::Last, kKBaseKey, kKBaseText, IconFor(4, 6));
}

// Rebuilds the connected tree and the cost list from COMPDATA. It must run again whenever the
// connections are replaced as a whole, because the tags and item data hold connection numbers.
void DatabaseManagerForm::FillConnectedTree() {
  TVW_ConnectedDB.clear();
  LST_ConnectedDB.clear();
  LST_CostDatabases.clear();
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    CDatabaseObject* c = COMPDATA::Connection(i);
    if (!c) continue;
    ui::TreeView::Node* node = nullptr;
    switch (c->DBCategory) {
      case 1:
      case 5:
        node = TVW_ConnectedDB.add("", ui::NodeRelation::Last, c->FileName, c->Description, IconFor(c->DBCategory, c->DBSourceType));
        break;
      case 2:
      case 3:
        // The node hangs under the one keyed by the parent's file name. Categories 2 and 3 share
        // the icon of category 2, and only these two go into the cost list, with the connection
        // number as item data.
        node = TVW_ConnectedDB.add(c->DBParentFileName, ui::NodeRelation::Child, c->FileName, c->Description,
                                   IconFor(2, c->DBSourceType));
        LST_CostDatabases.addItem(c->Description);
        LST_CostDatabases.setItemData(LST_CostDatabases.listCount() - 1, i);
        break;
      case 4:
        node = TVW_ConnectedDB.add("", ui::NodeRelation::Last, kKBaseKey, kKBaseText, IconFor(4, 6));
        break;
      default:
        break;
    }
    // The tag is the way back from a node to its connection: the click handlers turn it into a
    // number and pass it to COMPDATA::Connection.
    if (node) node->tag = std::to_string(i);
    c->InitTempFields();
  }
}

// State 0 means nothing is picked, 1 a node in the available tree, 2 a node in the connected tree.
// The section list belongs to a connected database, so the other states empty it. OnReviewContent
// reads the enabled state of BTN_AddConnection to learn which tree was used last.
void DatabaseManagerForm::EnableConnectionButtons(int state) {
  BTN_AddConnection.setEnabled(state == 1);
  BTN_DisconnectDB.setEnabled(state == 2);
  BTN_Content.setEnabled(state == 1 || state == 2);
  if (state != 2) LST_ConnectedDB.clear();
}

void DatabaseManagerForm::UpdateExpandButtons(int treeIndex) {
  ui::TreeView::Node* n = Tree(treeIndex).selected();
  BTN_ExpandTree[treeIndex].setEnabled(true);
  BTN_CollapseTree[treeIndex].setEnabled(true);
  // Expanding a single node is offered only if the selected node has children; the two whole-tree
  // buttons don't depend on the selection.
  BTN_ExpandNode[treeIndex].setEnabled(n && !n->children.empty());
}

void DatabaseManagerForm::ExpandAll(ui::TreeView& tree, bool expand) {
  // Tree nodes are numbered from 1, so the loop includes count() itself.
  for (int i = 1; i <= tree.count(); ++i)
    if (ui::TreeView::Node* n = tree.node(i)) tree.setExpanded(*n, expand);
  tree.setFocus();
}

// For ordinary entries the node key is the file path, shown shortened to 80. The Kbase key is no
// path, so its caption comes from the current scenario.
void DatabaseManagerForm::OnAvailableNodeClick(ui::TreeView::Node& node) {
  if (node.key == kKBaseKey) {
    LBL_FileName.setCaption(KBaseFile());
  } else {
    LBL_FileName.setCaption(CommonFiles::ShortenPathForDisplay(node.key, 80));
  }
  EnableConnectionButtons(1);
  UpdateExpandButtons(0);
}

void DatabaseManagerForm::OnConnectedNodeClick(ui::TreeView::Node& node) {
  const std::int16_t index = static_cast<std::int16_t>(std::atoi(node.tag.c_str()));
  // Selecting rows from code could run OnSectionClick as if the user had chosen them. busy_ makes
  // that handler return while the list is being filled.
  busy_ = true;
  LST_ConnectedDB.clear();
  if (CDatabaseObject* c = COMPDATA::Connection(index)) {
    for (const auto& [text, section] : c->FillDBSections(-2, c->FileName, false)) {
      LST_ConnectedDB.addItem(text);
      LST_ConnectedDB.setItemData(LST_ConnectedDB.listCount() - 1, section);
    }
    // A row is selected when its temporary field is 1 or more, so choices made earlier in this
    // window reappear when the user returns to the database.
    for (int r = 0; r < LST_ConnectedDB.listCount(); ++r)
      if (c->GetTempField(static_cast<std::int16_t>(LST_ConnectedDB.itemData(r))) >= 1) LST_ConnectedDB.setSelected(r, true);
  }
  busy_ = false;
  EnableConnectionButtons(2);
  UpdateExpandButtons(1);
}

// Finds the selected entry by its title, trying engineering, cost, energy cost and then Kbase.
// Connections are compared by description, so a database whose title equals that of an existing
// connection is refused as already connected.
void DatabaseManagerForm::OnAddConnection() {
  ui::TreeView::Node* node = TVW_AvailableDB.selected();
  if (!node) return;
  const std::string name = node->text;
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
    if (const CDatabaseObject* c = COMPDATA::Connection(i); c && c->Description == name) {
      COMMON::ShowMessageBox("That database is already connected.", COMMON::kMsgInformation);
      return;
    }
  for (const auto& e : engineering_)
    if (e.Title == name) {
      ConnectDatabase(ManagerConnectionString(e.Title, 1, e.Level, "None"), e.FileName);
      return;
    }
  for (const auto& e : cost_)
    if (e.Title == name) {
      const std::string parent = DBText::Trim(e.ParentDesc);
      bool parentConnected = false;
      for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
        if (const CDatabaseObject* c = COMPDATA::Connection(i); c && c->Description == parent) parentConnected = true;
      // A cost database needs its engineering database connected first: ConnectDatabase puts its
      // node under the parent's, and OnSectionClick switches sections on in the parent.
      if (!parentConnected) {
        COMMON::ShowMessageBox("This cost data bases is linked to the following engineering database which is not yet "
                               "loaded:\n\n" + parent + "\n\nPlease load the engineering database first.",
                               COMMON::kMsgInformation);
        return;
      }
      ConnectDatabase(ManagerConnectionString(e.Title, e.Category, e.Level, parent), e.FileName);
      return;
    }
  for (const auto& e : energy_)
    if (e.Title == name) {
      ConnectDatabase(ManagerConnectionString(e.Title, 5, e.Level, "None"), e.FileName);
      return;
    }
  if (name == kKBaseText) {
    ConnectDatabase(ManagerConnectionString(kKBaseText, 4, 6, "None"), KBaseFile());
  }
}

// Creates the connection, adds its node and initial section choices, then selects it as if it had
// been clicked. The callers have already ruled out duplicates and missing parents; this method
// doesn't check again.
void DatabaseManagerForm::ConnectDatabase(const std::string& dbInfo, const std::string& fileName) {
  auto object = std::make_unique<CDatabaseObject>();
  object->ParseDBInfo(dbInfo, fileName);
  // Taken before the pointer is handed over. Moving a unique_ptr leaves the object where it is, so
  // the reference stays usable while the list owns the object.
  CDatabaseObject& c = *object;
  const std::int16_t index = COMPDATA::AddDatabaseConnection(std::move(object));
  ui::TreeView::Node* node = nullptr;
  std::vector<std::int16_t> sections;
  switch (c.DBCategory) {
    case 1:
      node = TVW_ConnectedDB.add("", ui::NodeRelation::Last, c.FileName, c.Description, IconFor(1, c.DBSourceType));
      // The sections switched on by default for this category. None of the lists in this switch
      // contains a preference section, so connecting a database never takes a preference away from
      // the one that supplies it.
      sections = {1, 2, 3, 16, 19, 20};
      break;
    case 2:
    case 3:
      node = TVW_ConnectedDB.add(c.DBParentFileName, ui::NodeRelation::Child, c.FileName, c.Description,
                                 IconFor(2, c.DBSourceType));
      if (node && node->parent) TVW_ConnectedDB.setExpanded(*node->parent, true);
      sections = {11, 12, 13, 14};
      LST_CostDatabases.addItem(c.Description);
      LST_CostDatabases.setItemData(LST_CostDatabases.listCount() - 1, index);
      break;
    case 4:
      node = TVW_ConnectedDB.add("", ui::NodeRelation::Last, kKBaseKey, c.Description, IconFor(4, 6));
      sections = {11, 12, 13, 14};
      break;
    case 5:
      node = TVW_ConnectedDB.add("", ui::NodeRelation::Last, c.FileName, c.Description, IconFor(5, c.DBSourceType));
      sections = {15};
      break;
    default:
      break;
  }
  // The temporary fields are initialised before the defaults are set, and a section is switched on
  // only if its DBField value is not negative.
  c.InitTempFields();
  for (std::int16_t s : sections)
    if (c.DBField(s) >= 0) c.SetTempField(s, 1);
  modelChanged_ = true;
  // Without a node the connection still exists and the model is still marked as changed; only the
  // display steps are skipped.
  if (!node) return;
  node->tag = std::to_string(index);
  TVW_ConnectedDB.select(node);
  TVW_ConnectedDB.setFocus();
  // Called directly to fill the section list and set the buttons for the new node, without
  // depending on the selection made from code to raise a click.
  OnConnectedNodeClick(*node);
}

// Stores the clicked row's state in the connection's temporary field. Nothing is final until
// TransferTempFields runs, in OnClose or OnSetDefaults.
void DatabaseManagerForm::OnSectionClick() {
  if (busy_) return;
  ui::TreeView::Node* node = TVW_ConnectedDB.selected();
  const int row = LST_ConnectedDB.listIndex();
  if (!node || row < 0) return;
  const std::int16_t index = static_cast<std::int16_t>(std::atoi(node->tag.c_str()));
  CDatabaseObject* c = COMPDATA::Connection(index);
  if (!c) return;
  const auto section = static_cast<std::int16_t>(LST_ConnectedDB.itemData(row));
  const bool on = LST_ConnectedDB.selected(row);
  // When SetTempField reports true for a preference section, the section is noted for TransferDB
  // and switched off in each other connection, so two databases can't both supply it.
  if (c->SetTempField(section, on ? 1 : 0) && ManagerIsPreferenceSection(section)) {
    if (section < static_cast<std::int16_t>(changedSections_.size())) changedSections_[static_cast<std::size_t>(section)] = true;
    for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
      if (CDatabaseObject* other = COMPDATA::Connection(i); other && i != index) other->SetTempField(section, 0);
  }
  // A cost section is of use together with its engineering counterpart, so switching one on also
  // switches on the matching section of the parent. Switching it off leaves the parent's section
  // alone, and a result of 0 or less means there is nothing to match.
  if (on && (c->DBCategory == 2 || c->DBCategory == 3)) {
    const std::int16_t engineering = CDatabaseObject::GetEngFieldFromCost(section);
    if (CDatabaseObject* parent = COMPDATA::Connection(CUSTOM::FindCostDBIndex(c->DBParentDesc)); parent && engineering > 0)
      parent->SetTempField(engineering, 1);
  }
}

// Looks up each connection number again by description. Removing connection 2 of 4 turns 3 into 2
// and 4 into 3, so the old tags and item data would point at the wrong databases.
void DatabaseManagerForm::RetagConnectedTree() {
  for (int n = 1; n <= TVW_ConnectedDB.count(); ++n) {
    ui::TreeView::Node* node = TVW_ConnectedDB.node(n);
    if (node) node->tag = std::to_string(CUSTOM::FindDatabaseIndex(node->text));
  }
  for (int r = 0; r < LST_CostDatabases.listCount(); ++r)
    LST_CostDatabases.setItemData(r, CUSTOM::FindDatabaseIndex(LST_CostDatabases.list(r)));
}

// Matches on the stored connection number, so it has to run before a removal shifts the numbers.
void DatabaseManagerForm::RemoveCostDBListEntry(std::int16_t connection) {
  for (int r = 0; r < LST_CostDatabases.listCount(); ++r)
    if (LST_CostDatabases.itemData(r) == connection) {
      LST_CostDatabases.removeItem(r);
      return;
    }
}

// Removes one connection from the cost list, COMPDATA and the tree. The order matters: the list
// entry is found by the tag while that number is still valid, and the numbers are renewed last. A
// key that isn't in the tree does nothing.
void DatabaseManagerForm::DisconnectNode(const std::string& key) {
  ui::TreeView::Node* node = TVW_ConnectedDB.node(key);
  if (!node) return;
  const std::string text = node->text;
  RemoveCostDBListEntry(static_cast<std::int16_t>(std::atoi(node->tag.c_str())));
  RemoveDatabaseObject(text);
  TVW_ConnectedDB.remove(key);
  RetagConnectedTree();
}

void DatabaseManagerForm::OnDisconnect() {
  ui::TreeView::Node* node = TVW_ConnectedDB.selected();
  if (!node) return;
  const CDatabaseObject* c = COMPDATA::Connection(static_cast<std::int16_t>(std::atoi(node->tag.c_str())));
  if (!c) return;
  // The keys are copied up front because DisconnectNode removes nodes, which would change the list
  // of children during the loop and leave node unusable afterwards.
  std::vector<std::string> children;
  for (const ui::TreeView::Node* child : node->children) children.push_back(child->key);
  const std::string key = node->key;
  // Databases of source type 1 or 2 stay connected themselves; the user can only agree to drop the
  // cost databases below them.
  if (c->DBSourceType == 1 || c->DBSourceType == 2) {
    if (children.empty()) {
      COMMON::ShowMessageBox("You cannot disconnect from an internal database.", COMMON::kMsgExclamation);
      return;
    }
    if (COMMON::ShowMessageBox("You cannot disconnect from an internal database. However, there are cost databases "
                               "associated with the database. Do you want to disconnect from all the cost databases?",
                               COMMON::kMsgQuestion + 4) != ui::MsgYes)
      return;
    for (const auto& child : children) DisconnectNode(child);
  } else {
    // The children go first, so no cost database is left connected without its engineering
    // database.
    for (const auto& child : children) DisconnectNode(child);
    DisconnectNode(key);
  }
  RetagConnectedTree();
  // This also sets shownCost_ back to 0. After a removal the old number may belong to another
  // connection, and a later store would put the grid's multipliers there.
  EnableMultiplierControls(false);
  LST_ConnectedDB.clear();
  modelChanged_ = true;
}

void DatabaseManagerForm::RemoveDatabaseObject(const std::string& description) {
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    const CDatabaseObject* c = COMPDATA::Connection(i);
    if (!c || !DBText::EqualNoCase(c->Description, description)) continue;
    // Connection i sits at element i of the list, so element 0 is not a connection and no 1 is
    // subtracted. The count is kept in step by hand, and the method returns at once because the
    // erase has shifted the elements after it.
    COMPDATA::DatabaseConnections.erase(COMPDATA::DatabaseConnections.begin() + i);
    --COMPDATA::NumDatabaseConnections;
    return;
  }
}

// The sign tells which list the entry is in: 1 and up for engineering, -1 and down for cost, 0 for
// not found. The second cost database gives -2, which OnReviewContent turns back into element
// -(-2) - 1 = 1.
std::int32_t DatabaseManagerForm::GetAvailableIndex(const std::string& description) const {
  for (std::size_t i = 0; i < engineering_.size(); ++i)
    if (engineering_[i].Title == description) return static_cast<std::int32_t>(i + 1);
  for (std::size_t i = 0; i < cost_.size(); ++i)
    if (cost_[i].Title == description) return -static_cast<std::int32_t>(i + 1);
  return 0;
}

void DatabaseManagerForm::OnReviewContent() {
  ui::TreeView::Node* node = nullptr;
  // BTN_AddConnection is enabled only after a click in the available tree, so it shows which of
  // the two selections the user means.
  if (BTN_AddConnection.enabled() && TVW_AvailableDB.selected()) node = TVW_AvailableDB.selected();
  else node = TVW_ConnectedDB.selected();
  if (!node) {
    COMMON::ShowMessageBox("No database selected.", COMMON::kMsgInformation);
    return;
  }
  const std::int32_t index = GetAvailableIndex(node->text);
  // Energy cost databases and the Kbase entry are not searched by GetAvailableIndex, so for them
  // the button does nothing.
  if (index == 0) return;
  const std::string file = index > 0 ? engineering_[static_cast<std::size_t>(index - 1)].FileName
                                     : cost_[static_cast<std::size_t>(-index - 1)].FileName;
  ShowDBForm browse(backend());
  browse.load();
  browse.ShowPredefinedFile(this, file, node->text);
  browse.unload();
}

void DatabaseManagerForm::OnSameAsParent() {
  {
    // The inner block ends the guard's life, and with it the hourglass, before the tree is
    // refilled.
    ui::HourglassGuard hourglass(backend().services());
    COMPDATA::ScenarioHost().SetDBConnectsSameAsParent(1);
  }
  FillConnectedTree();
}

void DatabaseManagerForm::OnSetDefaults() {
  if (COMMON::ShowMessageBox("Setting current connected database selections as the default will erase all previous "
                             "user default settings. Are you sure you want to change the user defaults?",
                             COMMON::kMsgQuestion + 4) != ui::MsgYes)
    return;
  // The temporary choices are moved into the connections first, so that the defaults written below
  // are the ones the user sees.
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
    if (CDatabaseObject* c = COMPDATA::Connection(i)) c->TransferTempFields();
  SettingsFile::Host().WriteDatabaseConnections();
}

void DatabaseManagerForm::OnUserDefaults() {
  SettingsFile::Host().Read_INI_Database();
  // The settings just read can change the connections, so the tree and its stored numbers are
  // rebuilt.
  FillConnectedTree();
}

// ---- cost tab ---------------------------------------------------------------------------------

void DatabaseManagerForm::SetupMultiplierGrid() {
  ui::FlexGrid& g = GRD_GlobalMultipliers;
  g.setRows(4);
  g.setCols(4);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setTextMatrix(0, 0, "Cost Items");
  // The order must agree with ManagerMultiplierIndex: row 1 is multipliers 1 to 3, row 2 is 4 to
  // 6, row 3 is 8 to 10.
  const char* rows[] = {"Pipe Materials", "Junctions", "Fittings/Losses"};
  for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 0, rows[r - 1]);
  for (int c = 1; c <= 3; ++c) g.setTextMatrix(0, c, CostKinds::GetCostKindName(c) + "\r\nMultiplier");
  // The column headings contain a line break, so the heading row is made two lines high.
  g.setRowHeight(0, 2 * 285);
  g.autoSize(0, 3);
  shownCost_ = 0;
}

void DatabaseManagerForm::ShowMultipliers(std::int16_t connection) {
  const CDatabaseObject* c = COMPDATA::Connection(connection);
  if (!c) return;
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 3; ++col)
      GRD_GlobalMultipliers.setTextMatrix(r, col, CommonNumbers::NumberToText(c->UserCostMultiplier(ManagerMultiplierIndex(r, col))));
  // busy_ keeps the Click handler of the boxes from storing values back while they are being set.
  // A flag of any value other than 0 shows as checked.
  busy_ = true;
  CHK_ScaleTableFlags[1].setValue(c->ScaleTableFlag(3) != 0 ? 1 : 0);
  CHK_ScaleTableFlags[2].setValue(c->ScaleTableFlag(4) != 0 ? 1 : 0);
  busy_ = false;
}

// Copies the grid into the connection. It doesn't set modelChanged_; AfterEdit and
// SetAllMultipliersToOne do that when the cells change.
void DatabaseManagerForm::StoreMultipliers(std::int16_t connection) {
  CDatabaseObject* c = COMPDATA::Connection(connection);
  if (!c) return;
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 3; ++col) {
      // An emptied cell keeps the multiplier it had.
      const std::string text = DBText::Trim(GRD_GlobalMultipliers.textMatrix(r, col));
      char* end = nullptr;
      const double value = std::strtod(text.c_str(), &end);
      // The same test as in ValidateEdit, repeated because empty cells get past that check. A cell
      // that fails is skipped on its own and the others are still stored.
      if (text.empty() || end == text.c_str() || *end != '\0' || !(value > 0.0)) continue;
      c->SetUserCostMultiplier(ManagerMultiplierIndex(r, col), static_cast<float>(value));
    }
}

void DatabaseManagerForm::StoreScaleTableFlags(std::int16_t connection) {
  CDatabaseObject* c = COMPDATA::Connection(connection);
  if (!c) return;
  for (int box = 1; box <= 2; ++box) {
    const std::int16_t type = static_cast<std::int16_t>(box + 2);
    const std::int16_t value = CHK_ScaleTableFlags[box].value() == 1 ? 1 : 0;
    // Both sides are reduced to 0 or 1 before comparing, so a stored flag of another nonzero value
    // counts as already checked. Only a real difference marks the model as changed, since this
    // also runs when the user just moves to another row.
    if ((c->ScaleTableFlag(type) != 0 ? 1 : 0) == value) continue;
    c->SetScaleTableFlag(type, value);
    modelChanged_ = true;
  }
}

void DatabaseManagerForm::EnableMultiplierControls(bool on) {
  LBL_GlobalMultipliers.setEnabled(on);
  CommonControls::SetGridEnabled(GRD_GlobalMultipliers, on);
  BTN_UserCostUnity.setEnabled(on);
  FRM_ScaleTables.setEnabled(on);
  CHK_ScaleTableFlags[1].setEnabled(on);
  CHK_ScaleTableFlags[2].setEnabled(on);
  LBL_ScaleTables.setEnabled(on);
  // Switching the controls off also means that no cost database is shown any more, so the number
  // and the list selection are cleared. busy_ keeps OnCostListClick from reacting to the latter.
  if (on) return;
  shownCost_ = 0;
  busy_ = true;
  LST_CostDatabases.setListIndex(-1);
  busy_ = false;
}

void DatabaseManagerForm::OnCostListClick() {
  if (busy_) return;
  const int row = LST_CostDatabases.listIndex();
  if (row < 0) return;
  // The grid still holds the values of the database shown before. They must be stored before
  // shownCost_ and the cells are overwritten below.
  if (shownCost_ > 0) {
    StoreMultipliers(shownCost_);
    StoreScaleTableFlags(shownCost_);
  }
  EnableMultiplierControls(true);
  shownCost_ = static_cast<std::int16_t>(LST_CostDatabases.itemData(row));
  ShowMultipliers(shownCost_);
}

// Changes only the cells. The values reach the connection through StoreMultipliers, when another
// cost database is picked or the window closes.
void DatabaseManagerForm::SetAllMultipliersToOne() {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) GRD_GlobalMultipliers.setTextMatrix(r, c, "1");
  modelChanged_ = true;
}

// ---- closing ----------------------------------------------------------------------------------

void DatabaseManagerForm::OnClose() {
  // Later calls return at once, so the commit below runs a single time even if closing is
  // requested again on the way out.
  if (closing_) return;
  closing_ = true;
  // TransferTempFields has to run for each connection, whatever modelChanged_ already holds.
  // Joining the two in a short-circuit test would leave the later connections without their new
  // choices.
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
    if (CDatabaseObject* c = COMPDATA::Connection(i); c && c->TransferTempFields()) modelChanged_ = true;
  // The last shown cost database has not been stored by a row change. This comes before the test
  // of modelChanged_ because a changed scale table flag sets it.
  if (shownCost_ > 0) {
    StoreMultipliers(shownCost_);
    StoreScaleTableFlags(shownCost_);
  }
  if (availableListsEdited_) {
    // The three lists are written together and in full, each as parallel vectors in which one
    // position describes one database.
    CUSTOM::DatabaseListEntries eng, cst, ecd;
    for (const auto& e : engineering_) {
      eng.Paths.push_back(e.FileName);
      eng.Levels.push_back(e.Level);
    }
    for (const auto& e : cost_) {
      cst.Paths.push_back(e.FileName);
      cst.Levels.push_back(e.Level);
      cst.ParentPaths.push_back(e.ParentFileName);
      cst.ParentDescriptions.push_back(e.ParentDesc);
    }
    for (const auto& e : energy_) {
      ecd.Paths.push_back(e.FileName);
      ecd.Levels.push_back(e.Level);
    }
    CUSTOM::WriteUserDatabaseList(eng, cst, ecd);
  }
  // Runs after the temporary choices have been transferred, since it asks which database now
  // supplies each changed section.
  TransferDB();
  CUSTOM::RebuildIndexes();
  // Results no longer fit a changed model. If nothing was changed they are kept.
  if (modelChanged_) {
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
  }
  GLOBAL::DataSaved = false;
  unload();
}

// An optional hook, empty until it is set from elsewhere, so TransferDB tests it before the call.
// It receives the workspace preferences as they were before the reload.
std::function<void(const WorkspacePrefsData&)> DatabaseManagerForm::AlignToWorkspacePreferences;

// Reloads the preference sections whose supplier was changed in this window. A section whose
// database, file or content can't be found is skipped, and the current preferences stay as they
// are.
void DatabaseManagerForm::TransferDB() {
  ui::HourglassGuard busy(backend().services());
  for (std::int16_t section = 4; section < static_cast<std::int16_t>(changedSections_.size()); ++section) {
    // Only sections 4 to 10 are reloaded. The flags of 17, 18 and 21 can also be set, but they are
    // passed over here.
    if (!changedSections_[static_cast<std::size_t>(section)] || section > 10) continue;
    std::int16_t value = 0, index = 0;
    OUTPUT::FindDatabaseForField(section, value, index);
    const CDatabaseObject* c = COMPDATA::Connection(index);
    if (!c || !DBText::FileExists(c->FileName)) continue;
    READMOD::KeywordFile file;
    file.Open(c->FileName);
    if (!file.IsOpen()) continue;
    // The file is opened to see whether the section holds anything. A count of 0 or less skips the
    // read below.
    if (READMOD::LoadSection(file, CDatabaseObject::GetDBSectionHeader(section)) <= 0) continue;
    // A copy and not a reference, because the read below may replace the shared preferences and
    // the hook needs the earlier values.
    const WorkspacePrefsData before = COMPDATA::WorkspacePrefs;
    SettingsFile::Host().ReadDatabasePreferenceSection(section);
    if (section == 5 && AlignToWorkspacePreferences) AlignToWorkspacePreferences(before);
  }
}
