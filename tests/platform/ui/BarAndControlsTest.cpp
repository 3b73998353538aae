// The menu and tool bar, and the list-like controls: lists, tree view, tab strip, status bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;

class MainForm : public ui::Form {
 public:
  std::vector<int> clicked;
  ui::ToolBar ABR_Main{*this, "ABR_Main"};
  ui::TextBox TXT_Find{*this, "TXT_Find"};
  explicit MainForm(ui::Backend& b) : Form(b, "MainForm", "Main") {
    ABR_Main.addBand("mnuFile", ui::BandType::Menu).tools = {100, 0, 101};
    ABR_Main.addBand("popWorkspace", ui::BandType::Popup).tools = {200, 201};
    ABR_Main.addTool(100, "&Open...").shortcutKey = 'O';
    ABR_Main.tool(100)->shortcutShift = ui::CtrlMask;
    ABR_Main.addTool(101, "E&xit").description = "Leave | quit; now";
    ABR_Main.addTool(200, "Add Pipe");
    ABR_Main.addTool(201, "Add Junction");
    auto& units = ABR_Main.addTool(300, "Units", ui::ToolStyle::Combo);
    units.list = {"SI", "US"};
    ABR_Main.Click = [this](ui::Tool& t) { clicked.push_back(t.id); };
  }
};

TEST(ToolBar, ShortcutsPopupsAndDisabledTools) {
  Harness h;
  MainForm f(h);
  f.show();
  h.user().focus(f.TXT_Find);
  h.user().pressKey('O', ui::CtrlMask);
  EXPECT_EQ(f.clicked, std::vector<int>{100});
  EXPECT_EQ(f.TXT_Find.text(), "") << "a shortcut types nothing";
  f.ABR_Main.setEnabled(100, false);
  h.user().pressKey('O', ui::CtrlMask);
  EXPECT_EQ(f.clicked.size(), 1u);
  h.onPopup("popWorkspace").choose(201);
  std::string opened;
  f.ABR_Main.BandOpen = [&](ui::Band& b) { opened = b.name; };
  EXPECT_EQ(f.ABR_Main.popupMenu("POPWORKSPACE", 3000, 2000), 201);
  EXPECT_EQ(opened, "popWorkspace");
  EXPECT_EQ(f.clicked.back(), 201);
  int combo = 0;
  f.ABR_Main.ComboSelChange = [&](ui::Tool& t) { combo = t.listIndex; };
  f.ABR_Main.setListIndex(300, 1);
  EXPECT_EQ(combo, 1);
  h.verifyAllConsumed();
}

// Tool bars below one that goes or comes move, and say so; a bar just shown has not moved. The
// pointer coming onto the bar says so once, and a right click on it asks before the customize
// dialog, which a handler may cancel.
TEST(ToolBar, MovedBandsPointerEntryAndCustomizing) {
  Harness h;
  MainForm f(h);
  for (const char* name : {"Standard", "Workspace", "Output"}) f.ABR_Main.addBand(name).tools = {200};
  f.ABR_Main.band("Output")->visible = false;
  f.show();
  f.ABR_Main.recalcLayout();
  std::vector<std::string> moved;
  f.ABR_Main.BandMove = [&](ui::Band& b) { moved.push_back(b.name); };
  f.ABR_Main.band("Standard")->visible = false;
  f.ABR_Main.band("Output")->visible = true;
  f.ABR_Main.recalcLayout();
  EXPECT_EQ(moved, std::vector<std::string>{"Workspace"});
  f.ABR_Main.recalcLayout();
  EXPECT_EQ(moved.size(), 1u) << "nothing moved since";

  int entered = 0;
  f.ABR_Main.MouseEnter = [&](ui::Tool*) { ++entered; };
  h.user().mouseMove(f.ABR_Main, 0, 100, 100);
  h.user().mouseMove(f.ABR_Main, 0, 200, 100);
  EXPECT_EQ(entered, 1);
  h.user().mouseMove(f.TXT_Find, 0, 10, 10);
  h.user().mouseMove(f.ABR_Main, 0, 100, 100);
  EXPECT_EQ(entered, 2);

  int asked = 0;
  f.ABR_Main.PreCustomizeMenu = [&](bool& cancel) {
    ++asked;
    cancel = true;
  };
  h.user().mouseUp(f.ABR_Main, ui::RightButton, 100, 100);
  EXPECT_EQ(asked, 1);
  h.verifyAllConsumed();  // cancelled: no dialog
}

TEST(ToolBar, LayoutFileRoundTripsAndADamagedFileChangesNothing) {
  Harness h;
  MainForm f(h);
  f.ABR_Main.setChecked(101, true);
  f.ABR_Main.setToolVisible(200, false);
  auto path = std::filesystem::temp_directory_path() / ("bar-layout-" + std::to_string(::getpid()) + ".txt");
  std::string err;
  ASSERT_TRUE(f.ABR_Main.saveLayout(path.string(), &err)) << err;
  {
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.back(), '\r') << "lines end with CR LF";
  }
  MainForm g(h);
  g.ABR_Main.clear();
  ASSERT_TRUE(g.ABR_Main.loadLayout(path.string(), &err)) << err;
  ASSERT_NE(g.ABR_Main.tool(101), nullptr);
  EXPECT_EQ(g.ABR_Main.tool(101)->description, "Leave | quit; now");
  EXPECT_TRUE(g.ABR_Main.tool(101)->checked);
  EXPECT_FALSE(g.ABR_Main.tool(200)->visible);
  EXPECT_EQ(g.ABR_Main.tool(300)->list, (std::vector<std::string>{"SI", "US"}));
  EXPECT_EQ(g.ABR_Main.band("mnuFile")->tools, (std::vector<int>{100, 0, 101}));
  EXPECT_EQ(g.ABR_Main.tool(100)->shortcutShift, ui::CtrlMask);
  {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << "TOOL|abc|0\r\n";
  }
  EXPECT_FALSE(g.ABR_Main.loadLayout(path.string(), &err));
  EXPECT_NE(err.find("damaged"), std::string::npos) << err;
  EXPECT_EQ(g.ABR_Main.tools().size(), 5u) << "the loaded layout stays";
  EXPECT_FALSE(g.ABR_Main.loadLayout((path.string() + ".missing"), &err));
  std::filesystem::remove(path);
}

class ListForm : public ui::Form {
 public:
  std::vector<std::string> ev;
  ui::ListBox LST_Pipes{*this, "LST_Pipes"};
  ui::ComboBox CBO_Edit{*this, "CBO_Edit", ui::ComboStyle::DropDown};
  ui::TreeView TVW_Sizes{*this, "TVW_Sizes"};
  ui::TabStrip TBS_View{*this, "TBS_View"};
  ui::StatusBar SBR_Status{*this, "SBR_Status"};
  explicit ListForm(ui::Backend& b) : Form(b, "ListForm", "Lists") {
    LST_Pipes.Click = [this] { ev.push_back("LST.Click"); };
    LST_Pipes.ItemCheck = [this](int i) { ev.push_back("LST.ItemCheck(" + std::to_string(i) + ")"); };
    CBO_Edit.Change = [this] { ev.push_back("CBO.Change=" + CBO_Edit.text()); };
    TVW_Sizes.NodeClick = [this](ui::TreeView::Node& n) { ev.push_back("NodeClick " + n.key); };
    TBS_View.Click = [this] { ev.push_back("TBS.Click " + TBS_View.tab(TBS_View.selectedIndex()).key); };
  }
};

TEST(Lists, SortedListsItemDataRemovalAndCheckStyle) {
  Harness h;
  ListForm f(h);
  f.LST_Pipes.sorted = true;
  for (auto s : {"P3", "p1", "P2"}) f.LST_Pipes.setItemData(f.LST_Pipes.addItem(s), s[1] - '0');
  EXPECT_EQ(f.LST_Pipes.list(0), "p1");
  EXPECT_EQ(f.LST_Pipes.itemData(2), 3);
  f.LST_Pipes.setListIndex(2);
  f.LST_Pipes.removeItem(0);
  EXPECT_EQ(f.LST_Pipes.listIndex(), 1) << "the selection follows its item";
  f.LST_Pipes.removeItem(1);
  EXPECT_EQ(f.LST_Pipes.listIndex(), -1);
  f.LST_Pipes.style = ui::ListStyle::CheckBoxes;
  f.ev.clear();
  f.show();
  h.user().select(f.LST_Pipes, "P2");
  EXPECT_TRUE(f.LST_Pipes.selected(0));
  EXPECT_EQ(f.LST_Pipes.selCount(), 1);
  EXPECT_EQ(f.LST_Pipes.listIndex(), 0);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"LST.ItemCheck(0)", "LST.Click"}));
  h.user().type(f.CBO_Edit, "ab");
  EXPECT_EQ(f.ev.back(), "CBO.Change=ab");
}

// The edit field of a combo box takes typing at its end, Ctrl+A selects its whole text for the
// next key to replace, and Backspace and Delete act on the selection (or the character before the
// end); a text box selects all on Ctrl+A before its window's key preview sees the key.
TEST(Lists, ComboEditFieldTypesOverItsSelection) {
  Harness h;
  ListForm f(h);
  int previewed = 0;
  f.keyPreview = true;
  f.KeyDown = [&](int& key, int shift) {
    if (key == 'A' && shift == ui::CtrlMask) ++previewed;
  };
  f.show();
  h.user().type(f.CBO_Edit, "Reservoir");
  h.user().append(f.CBO_Edit, " Supply");
  EXPECT_EQ(f.CBO_Edit.text(), "Reservoir Supply");
  h.user().pressKey(ui::Key::Back);
  EXPECT_EQ(f.CBO_Edit.text(), "Reservoir Suppl");
  h.user().pressKey('A', ui::CtrlMask);
  h.user().append(f.CBO_Edit, "Tank");
  EXPECT_EQ(f.CBO_Edit.text(), "Tank");
  h.user().pressKey('A', ui::CtrlMask);
  h.user().pressKey(ui::Key::Delete);
  EXPECT_EQ(f.CBO_Edit.text(), "");
  EXPECT_EQ(previewed, 0) << "the edit field takes Ctrl+A before the window";
}

TEST(Lists, TreeViewRelationsPathsAndRemoval) {
  Harness h;
  ListForm f(h);
  auto& t = f.TVW_Sizes;
  ASSERT_NE(t.add("", ui::NodeRelation::Last, "steel", "Steel"), nullptr);
  t.add("", ui::NodeRelation::Last, "pvc", "PVC");
  t.add("steel", ui::NodeRelation::Child, "s40", "Sch 40");
  t.add("s40", ui::NodeRelation::Child, "s40-2", "2 inch");
  t.add("s40", ui::NodeRelation::Previous, "s10", "Sch 10");
  t.add("steel", ui::NodeRelation::First, "cu", "Copper");
  EXPECT_EQ(t.add("", ui::NodeRelation::Last, "pvc", "again"), nullptr) << "keys are unique";
  EXPECT_EQ(t.add("nothing", ui::NodeRelation::Child, "x", "x"), nullptr);
  EXPECT_EQ(t.roots().front()->key, "cu");
  EXPECT_EQ(t.node("steel")->child()->key, "s10");
  EXPECT_EQ(t.node("s10")->next()->key, "s40");
  EXPECT_EQ(t.node("steel")->next()->key, "pvc");
  EXPECT_EQ(t.node("pvc")->firstSibling()->key, "cu");
  EXPECT_EQ(t.fullPath(*t.node("s40-2")), "Steel\\Sch 40\\2 inch");
  f.show();
  h.user().clickNode(t, "s40-2");
  EXPECT_EQ(t.selected()->key, "s40-2");
  t.labelEdit = true;
  t.AfterLabelEdit = [](bool& cancel, std::string& text) {
    cancel = text.empty();
    text += " (edited)";
  };
  EXPECT_FALSE(t.editLabel(*t.node("pvc"), ""));
  EXPECT_TRUE(t.editLabel(*t.node("pvc"), "Plastic"));
  EXPECT_EQ(t.node("pvc")->text, "Plastic (edited)");
  t.remove("s40");
  EXPECT_EQ(t.node("s40-2"), nullptr);
  EXPECT_EQ(t.selected(), nullptr);
  EXPECT_EQ(t.count(), 4);
  EXPECT_EQ(f.ev, std::vector<std::string>{"NodeClick s40-2"});
}

TEST(Lists, TabStripAndStatusBarAreOneBased) {
  Harness h;
  ListForm f(h);
  f.TBS_View.add("pipes", "Pipes");
  f.TBS_View.add("jcts", "Junctions");
  EXPECT_EQ(f.TBS_View.selectedIndex(), 1);
  f.show();
  h.user().selectTab(f.TBS_View, 2);
  h.user().selectTab(f.TBS_View, 2);
  EXPECT_EQ(f.ev, std::vector<std::string>{"TBS.Click jcts"});
  f.TBS_View.remove(1);
  EXPECT_EQ(f.TBS_View.selectedIndex(), 1);
  EXPECT_EQ(f.TBS_View.tab(1).key, "jcts");
  f.SBR_Status.addPanel("Ready");
  f.SBR_Status.addPanel();
  f.SBR_Status.setPanelText(2, "Steady");
  EXPECT_EQ(f.SBR_Status.panel(2).text, "Steady");
  int clicked = 0;
  f.SBR_Status.PanelClick = [&](int p) { clicked = p; };
  h.user().clickPanel(f.SBR_Status, 2);
  EXPECT_EQ(clicked, 2);
}

}  // namespace
