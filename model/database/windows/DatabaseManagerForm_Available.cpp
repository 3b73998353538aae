// The database manager's Edit Available List commands: adding engineering, cost and energy cost
// databases to the user's list of available databases, and removing them.
#include "common/COMMON.h"
#include "common/READMOD_KeywordFile.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseManagerForm.h"
#include "model/database/windows/DatabaseSelectionForm.h"

namespace {

// Takes a picked file through a series of gates: it must exist, be neither connected by title nor
// listed by file name, and pass a probe object's check for sections. After that it joins the list,
// the available tree and the connections. A cost database also needs a parent engineering
// database, which is matched, added or asked for first. Tree nodes are keyed by file name, so a
// cost database reaches its parent's node through the parent's path. Removal starts from the
// selected node's title and takes the child databases along. Successful changes set
// availableListsEdited_.
std::string AvailableConnectionString(const std::string& description, std::int16_t category, std::int16_t level,
                                      const std::string& parent) {
  return "0," + description + "," + std::to_string(category) + "," + std::to_string(level) + "," + parent;
}

// Titles are compared without regard to case. Connection positions are 1-based, and a position
// that yields null is passed over.
bool AvailableDescriptionConnected(const std::string& description) {
  for (std::int16_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i)
    if (const CDatabaseObject* c = COMPDATA::Connection(i); c && DBText::EqualNoCase(c->Description, description))
      return true;
  return false;
}

void AvailableWarn(const std::string& text) { COMMON::ShowMessageBox(text, COMMON::kMsgExclamation); }

}  // namespace

void DatabaseManagerForm::AddEngineeringDB() { AddAvailableDB(1, engineering_, "engineering"); }

void DatabaseManagerForm::AddEnergyCostDB() { AddAvailableDB(5, energy_, "energy cost"); }

// Nothing changes until the file has passed the checks, so a cancelled or refused pick leaves
// list, tree and connections as they were. The kind doubles as the category: kind 5 with the title
// "Rates" gives the connection string "0,Rates,5,4,None".
void DatabaseManagerForm::AddAvailableDB(std::int16_t kind, std::vector<AvailableEntry>& list, const std::string& kindText) {
  const std::string file = CUSTOM::SelectDatabaseFile(kind);
  if (file == "None") return;
  if (!DBText::FileExists(file)) {
    COMMON::Beep();
    AvailableWarn("The file you requested does not exist.");
    return;
  }
  const std::string title = CUSTOM::GetDatabaseTitle(file, false);
  // The title is tested against the connections and the file name against the list. A file that is
  // not listed is therefore still refused when a connection already bears its title.
  bool listed = AvailableDescriptionConnected(title);
  for (const auto& e : list) listed = listed || DBText::EqualNoCase(e.FileName, file);
  if (listed) {
    AvailableWarn("This " + kindText + " database is already listed as available.");
    return;
  }
  CDatabaseObject probe;
  probe.ParseDBInfo(AvailableConnectionString(title, kind, 4, "None"), file);
  if (!probe.IsValidDBFile()) {
    AvailableWarn("This is not a valid " + kindText + " database. It does not contain any database sections.");
    return;
  }
  // Level 4 puts the entry among the user's own, which RemoveAvailableDB agrees to remove; it
  // refuses level 3.
  list.push_back({file, title, 4, kind, "None", "None"});
  // The file name is the node's key. AddCostDB looks nodes up by it and hangs cost databases below
  // it, so a different key here would break both.
  if (ui::TreeView::Node* node = TVW_AvailableDB.add("", ui::NodeRelation::Last, file, title, IconFor(kind, 4))) {
    TVW_AvailableDB.setFocus();
    TVW_AvailableDB.select(node);
    OnAvailableNodeClick(*node);
  }
  ConnectDatabase(AvailableConnectionString(title, kind, 4, "None"), file);
  availableListsEdited_ = true;
}

void DatabaseManagerForm::AddCostDB() {
  const std::string file = CUSTOM::SelectDatabaseFile(2);
  if (file == "None") return;
  if (!DBText::FileExists(file)) {
    COMMON::Beep();
    AvailableWarn("The file you requested does not exist. Cost databases are created using the Cost Database Manager.");
    return;
  }
  // This choice runs through the rest of the method: it sets how the title and the general section
  // are read, which DATABASETYPE is accepted and what the connection string and the list entry
  // carry.
  const std::int16_t category = file.find(".mcd") != std::string::npos ? 3 : 2;
  const std::string title = CUSTOM::GetDatabaseTitle(file, category == 3);
  bool listed = AvailableDescriptionConnected(title);
  for (const auto& e : cost_) listed = listed || DBText::EqualNoCase(e.FileName, file);
  if (listed) {
    AvailableWarn("This cost database is already listed as available.");
    // It is chosen in the available tree, where Add to Connections connects it.
    if (ui::TreeView::Node* node = TVW_AvailableDB.node(file)) {
      if (node->parent) TVW_AvailableDB.setExpanded(*node->parent, true);
      TVW_AvailableDB.setFocus();
      TVW_AvailableDB.select(node);
      OnAvailableNodeClick(*node);
    }
    return;
  }
  READMOD::KeywordFile reader;
  reader.Open(file);
  std::string type, parentFile = "None", parentDesc = "None", message;
  int position = 0;
  // A purchased database (".mcd") is scrambled line by line, its general section too.
  if (!reader.IsOpen() || READMOD::LoadSection(reader, "[GENERAL]", false, category == 3) <= 0) {
    AvailableWarn("This is not a valid cost database.");
    return;
  }
  // A position of 0 after the call is taken to mean that the keyword is missing. That is why it is
  // set back to 0 before each further search; a value left from the keyword before would hide a
  // miss.
  READMOD::GetSectionValue("DATABASETYPE", position, type, message);
  if (position == 0 || DBText::Trim(type) != (category == 3 ? "3" : "2")) {
    AvailableWarn("This is not a valid cost database.");
    return;
  }
  position = 0;
  READMOD::GetSectionValue("ENGDATAFILENAME", position, parentFile, message);
  // A missing or blank parent becomes "None". Unless a listed entry or a file bears that name, the
  // user is then asked to choose the parent below.
  if (position == 0 || DBText::Trim(parentFile).empty()) parentFile = "None";
  position = 0;
  READMOD::GetSectionValue("ENGDATADESCRIPTION", position, parentDesc, message);
  if (position == 0 || DBText::Trim(parentDesc).empty()) parentDesc = "None";
  parentFile = DBText::Trim(parentFile);
  parentDesc = DBText::Trim(parentDesc);
  const std::string dbInfo = AvailableConnectionString(title, category, 4, parentDesc);
  CDatabaseObject probe;
  probe.ParseDBInfo(dbInfo, file);
  if (!probe.IsValidDBFile()) {
    AvailableWarn("This is not a valid cost database. It does not contain any database sections.");
    return;
  }
  // The first entry that agrees in title or file name becomes the parent, and the list overrules
  // what the cost file says. If the file names "old.dat" with the title "Steel" and the list has
  // "Steel" in "new.dat", parentFile becomes "new.dat". After the loop the pointer is only tested
  // for null, so the push_back into engineering_ further down cannot leave it dangling in use.
  const AvailableEntry* parent = nullptr;
  for (const auto& e : engineering_) {
    if (e.FileName == parentFile && e.Title == parentDesc) {
      parent = &e;
    } else if (e.Title == parentDesc) {
      parentFile = e.FileName;
      parent = &e;
    } else if (e.FileName == parentFile) {
      parentDesc = e.Title;
      parent = &e;
    }
    if (parent) break;
  }
  if (!parent) {
    if (!DBText::FileExists(parentFile)) {
      AvailableWarn("The parent engineering database cannot be found.\nFilename: " + parentFile +
                    "\nDescription: " + parentDesc + "\nPlease select the engineering database associated with this cost database.");
      DatabaseSelectionForm select(backend());
      select.load();
      select.DBLoadType = 1;
      select.ShowStaticDBLevel = 1;
      select.LoadDBList();
      select.show(ui::Modal, this);
      // The answers are copied out of the form before it is unloaded.
      const bool cancelled = select.Cancelled;
      const std::string chosen = select.SelectedDBFilename;
      select.unload();
      if (cancelled || chosen == "None" || chosen.empty()) return;
      parentFile = chosen;
      parentDesc = CUSTOM::GetDatabaseTitle(chosen, false);
    } else {
      if (COMMON::ShowMessageBox("The parent engineering database exists but is not listed as available.\nDo you want to "
                                 "add it also?",
                                 COMMON::kMsgQuestion + 4) != ui::MsgYes)
        return;
      parentDesc = CUSTOM::GetDatabaseTitle(parentFile, false);
      engineering_.push_back({parentFile, parentDesc, 4, 1, "None", "None"});
      TVW_AvailableDB.add("", ui::NodeRelation::Last, parentFile, parentDesc, IconFor(1, 4));
    }
    // The parent is connected before the cost database, whose connection string refers to it. The
    // test avoids a second connection with the same description.
    if (!AvailableDescriptionConnected(parentDesc))
      ConnectDatabase(AvailableConnectionString(parentDesc, 1, 4, "None"), parentFile);
  }
  cost_.push_back({file, title, 4, category, parentFile, parentDesc});
  // The parent's file name is the key under which the child is added, so parentFile must hold its
  // final value by now.
  if (ui::TreeView::Node* node = TVW_AvailableDB.add(parentFile, ui::NodeRelation::Child, file, title, IconFor(2, 4))) {
    TVW_AvailableDB.setFocus();
    TVW_AvailableDB.select(node);
    OnAvailableNodeClick(*node);
  }
  // The cost database is connected only if its parent is; otherwise it is just listed. The string
  // is built afresh instead of reusing dbInfo, because the parent's description may have changed
  // since, and the parent's file is now appended.
  if (AvailableDescriptionConnected(parentDesc))
    ConnectDatabase(AvailableConnectionString(title, category, 4, parentDesc) + ",None," + parentFile, file);
  availableListsEdited_ = true;
}

void DatabaseManagerForm::RemoveAvailableDB() {
  ui::TreeView::Node* node = TVW_AvailableDB.selected();
  if (!node) {
    COMMON::ShowMessageBox("No database selected.", COMMON::kMsgInformation);
    return;
  }
  // The first two root nodes are taken to be the built-in ones, so this guard depends on the order
  // in which the tree is filled.
  const auto& roots = TVW_AvailableDB.roots();
  if ((roots.size() > 0 && node == roots[0]) || (roots.size() > 1 && node == roots[1])) {
    AvailableWarn("You cannot remove an internal database.");
    return;
  }
  if (node->text == "Kbase Cost Information") {
    AvailableWarn("You cannot remove the internal Kbase cost database.");
    return;
  }
  const std::string text = node->text;
  std::vector<AvailableEntry>* list = nullptr;
  std::size_t at = 0;
  // The node is matched to its entry by title, in the order engineering, cost, energy; the first
  // match wins.
  for (auto* candidate : {&engineering_, &cost_, &energy_}) {
    for (std::size_t i = 0; i < candidate->size() && !list; ++i)
      if ((*candidate)[i].Title == text) {
        list = candidate;
        at = i;
      }
    if (list) break;
  }
  if (!list) return;
  if ((*list)[at].Level == 3) {
    AvailableWarn("You cannot remove an external database listed in the network shared Database.lib file.");
    return;
  }
  if (COMMON::ShowMessageBox("Are you sure you want to remove the following database?\n\n" + text,
                             COMMON::kMsgQuestion + 4) != ui::MsgYes)
    return;
  // Keys and texts are copied first, because removing nodes from the tree changes the very
  // children collection that would be walked.
  std::vector<std::pair<std::string, std::string>> children;  // key, text
  for (const ui::TreeView::Node* child : node->children) children.emplace_back(child->key, child->text);
  for (const auto& [key, childText] : children) {
    for (std::size_t i = 0; i < cost_.size(); ++i)
      if (cost_[i].Title == childText) {
        cost_.erase(cost_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    RemoveDatabaseObject(childText);
    TVW_AvailableDB.remove(key);
  }
  // The list may have moved when a child left the cost list.
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].Title == text) {
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  RemoveDatabaseObject(text);
  // Both trees are rebuilt, since entries and connections have gone. The node pointer must not be
  // used after this.
  FillAvailableTrees();
  FillConnectedTree();
  availableListsEdited_ = true;
  EnableConnectionButtons(0);
}
