// The flexible grid: its model and its edit event sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;

// Exercises the flexible grid from two sides: calls on its model (rows, data, styles, outline,
// clipboard text, columns) and edits made by a scripted user. The form fills a grid with a heading
// and three rows and logs its edit events in ev, in the order they fire, so a test can compare the
// sequence. Tests that need other behaviour replace a handler, which also stops that event's
// logging unless the new handler does it. The last tests use a bare grid, one of them with a
// source that makes cell texts on request and counts the calls.
class GridForm : public ui::Form {
 public:
  std::vector<std::string> ev;
  ui::FlexGrid GRD_Data{*this, "GRD_Data"};
  explicit GridForm(ui::Backend& b) : Form(b, "GridForm", "Grid") {
    // The handlers take a copy of rc, because they run after this constructor has returned and its
    // locals are gone.
    auto rc = [](int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; };
    GRD_Data.BeforeEdit = [this, rc](int r, int c, bool&) { ev.push_back("BeforeEdit" + rc(r, c)); };
    GRD_Data.StartEdit = [this, rc](int r, int c, bool&) { ev.push_back("StartEdit" + rc(r, c)); };
    GRD_Data.ValidateEdit = [this, rc](int r, int c, bool& cancel) {
      ev.push_back("ValidateEdit" + rc(r, c) + "=" + GRD_Data.editText());
      cancel = GRD_Data.editText() == "bad";
    };
    GRD_Data.AfterEdit = [this, rc](int r, int c) { ev.push_back("AfterEdit" + rc(r, c)); };
    GRD_Data.ComboCloseUp = [this, rc](int r, int c, bool&) { ev.push_back("ComboCloseUp" + rc(r, c)); };
    GRD_Data.Click = [this] { ev.push_back("Click"); };
    GRD_Data.setCols(3);
    GRD_Data.setRows(1);
    // The heading goes in at 0 and pushes the blank row from setRows(1) down to 1, where
    // removeItem takes it out. The three rows added next make four in total.
    GRD_Data.addItem("Name\tValue\tUnit", 0);
    GRD_Data.removeItem(1);
    GRD_Data.addItem("Length\t10\tm");
    GRD_Data.addItem("Diameter\t0.2\tm");
    GRD_Data.addItem("Check\t\t");
    GRD_Data.editable = ui::EditKeyMouse;
  }
};

TEST(GridModel, RowsFromTabbedTextDataStylesAndRemoval) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(0, 2), "Unit");
  EXPECT_EQ(g.textMatrix(2, 1), "0.2");
  EXPECT_DOUBLE_EQ(g.valueMatrix(2, 1), 0.2);
  // Inserted before Diameter, which moves to row 3; the missing third field reads as an empty
  // text.
  g.addItem("Roughness\t0.05", 2);
  EXPECT_EQ(g.textMatrix(2, 0), "Roughness");
  EXPECT_EQ(g.textMatrix(2, 2), "");
  EXPECT_EQ(g.textMatrix(3, 0), "Diameter");
  g.setRowData(3, std::int32_t{42});
  g.setColData(1, std::string("value column"));
  g.setCell(ui::CellProp::Data, 1, 1, std::int32_t{7});
  g.setCell(ui::CellProp::BackColor, 1, 0, 3, 2, static_cast<std::int32_t>(ui::kYellow));
  g.setCell(ui::CellProp::FontBold, 3, 0, std::int32_t{1});
  g.setColAlignment(1, ui::AlignRightBottom);
  // A cell's own alignment wins over its column's, while the cell checked at (2,1) has none of its
  // own and falls back to the column.
  g.setCell(ui::CellProp::Alignment, 1, 1, std::int32_t{ui::AlignCenterTop});
  // Takes Roughness out again, so what was set on row 3 (42, yellow, bold) is now expected at row
  // 2.
  g.removeItem(2);
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 42) << "row data travels with its row";
  EXPECT_EQ(ui::ToText(g.colData(1)), "value column");
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Data, 1, 1)), 7);
  EXPECT_EQ(static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 2))), ui::kYellow);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::FontBold, 2, 0)), 1);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Alignment, 1, 1)), ui::AlignCenterTop);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Alignment, 2, 1)), ui::AlignRightBottom);
  g.clear();
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(1, 0), "");
}

// Row data of every kind reads back as it was set, follows its row when rows move, and a row set
// again takes the new value whatever its kind.
TEST(GridModel, RowDataKeepsItsKindAndTravelsWithItsRow) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  const std::vector<ui::Value> values = {ui::Value{}, std::int32_t{-7}, 2.5, std::string("a pipe's own note")};
  // One row more than the values, since row 0 is the heading: values[i] sits in row i + 1.
  g.setRows(static_cast<int>(values.size()) + 1);
  for (std::size_t i = 0; i < values.size(); ++i) g.setRowData(static_cast<int>(i) + 1, values[i]);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(g.rowData(static_cast<int>(i) + 1), values[i]) << i;
  // Row 4 goes to the top and rows 1 to 3 shift down, so the order becomes values 3, 0, 1, 2.
  g.moveRow(4, 1);
  EXPECT_EQ(g.rowData(1), values[3]);
  EXPECT_EQ(g.rowData(2), values[0]);
  // A text gives way to a number here, and the number -7 in row 3 to a text on the next line.
  g.setRowData(1, std::int32_t{3});
  g.setRowData(3, std::string("now a text"));
  EXPECT_EQ(g.rowData(1), ui::Value(std::int32_t{3}));
  EXPECT_EQ(g.rowData(3), ui::Value(std::string("now a text")));
  EXPECT_EQ(g.rowData(9), ui::Value{}) << "outside the rows";
}

// A row's height, data, outline level and own texts are held apart from one another (whole
// twips and whole numbers in the row, the rest beside it): each reads back as set, whatever the
// others hold, follows its row, and clearing the texts keeps the rest.
TEST(GridModel, RowHeightsLevelsDataAndTextsKeepTheirValuesTogether) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  struct Case {
    ui::Twips height;
    ui::Twips shown;  // what rowHeight gives back
    ui::Value data;
    int level;
    const char* text;
  };
  const ui::Twips standard = g.rowHeight(0);
  // A negative height puts the row back to the default, which gives the value expected for the -1
  // and -0.5 cases below. Zero is a real height and reads back as 0.
  g.setRowHeight(0, -1);
  const ui::Twips fallback = g.rowHeight(0);
  const std::vector<Case> cases = {
      {225, 225, std::int32_t{12}, 0, ""},
      {240.5, 240.5, 2.5, 2, "half a twip"},
      {-1, fallback, std::string("note"), 1, "default"},
      {-0.5, fallback, ui::Value{}, 3, ""},
      {0, 0, std::int32_t{-4}, 0, "zero"},
      {3e9, 3e9, std::string("past 32 bits"), 0, ""},
  };
  EXPECT_EQ(standard, fallback) << "an unset row has the default height";
  g.setRows(static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    g.setRowOutlineLevel(r, cases[i].level);
    g.setTextMatrix(r, 1, cases[i].text);
    g.setRowData(r, cases[i].data);
    g.setRowHeight(r, cases[i].height);
  }
  // rowOfCase[i] is the row where case i now sits, so the same cases can be checked after moves.
  auto check = [&](const std::vector<int>& rowOfCase, bool texts) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const int r = rowOfCase[i];
      EXPECT_EQ(g.rowHeight(r), cases[i].shown) << i;
      EXPECT_EQ(g.rowData(r), cases[i].data) << i;
      EXPECT_EQ(g.rowOutlineLevel(r), cases[i].level) << i;
      EXPECT_EQ(g.textMatrix(r, 1), texts ? cases[i].text : "") << i;
    }
  };
  check({1, 2, 3, 4, 5, 6}, true);
  // Moving row 6 to 1 gives the cases in the order 5, 0, 1, 2, 3, 4. Moving row 2 to 4 then gives
  // 5, 1, 2, 0, 3, 4, so case 0 is in row 4 and case 5 in row 1.
  g.moveRow(6, 1);
  g.moveRow(2, 4);
  check({4, 2, 3, 5, 6, 1}, true);
  g.clear();
  check({4, 2, 3, 5, 6, 1}, false);
  // A row set again takes the new values only.
  g.setRowHeight(4, 225);
  g.setRowData(4, std::int32_t{1});
  g.setRowOutlineLevel(4, 0);
  EXPECT_EQ(g.rowHeight(4), 225);
  EXPECT_EQ(g.rowData(4), ui::Value(std::int32_t{1}));
  EXPECT_EQ(g.rowOutlineLevel(4), 0);
}

TEST(GridModel, OutlineCollapseAndHiddenRowsDecideWhatIsShown) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  // Drops the form's three data rows and leaves the heading, so "A" lands in row 1 and "c" in row
  // 6.
  g.setRows(1);
  // Section A (level 1) holds group A1 (level 2) with two rows; section B one row.
  for (auto t : {"A", "A1", "a", "b", "B", "c"}) g.addItem(t);
  g.setIsSubtotal(1, true);
  g.setRowOutlineLevel(1, 1);
  g.setIsSubtotal(2, true);
  g.setRowOutlineLevel(2, 2);
  g.setIsSubtotal(5, true);
  g.setRowOutlineLevel(5, 1);
  std::vector<std::string> ev;
  // The state is logged as 2 for a collapse and 0 for an expansion. Row 5 is refused, so it has a
  // Before entry but no After.
  g.BeforeCollapse = [&](int r, int state, bool& cancel) {
    ev.push_back("Before" + std::to_string(r) + ":" + std::to_string(state));
    cancel = r == 5;
  };
  g.AfterCollapse = [&](int r, int) { ev.push_back("After" + std::to_string(r)); };
  EXPECT_EQ(g.outlineChildren(1), (std::vector<int>{2, 3, 4}));
  g.setIsCollapsed(2, true);
  auto shown = [&] {
    std::string s;
    for (int r = 1; r < g.rows(); ++r)
      if (g.rowShown(r)) s += g.textMatrix(r, 0);
    return s;
  };
  EXPECT_EQ(shown(), "AA1Bc");
  g.setIsCollapsed(1, true);
  EXPECT_EQ(shown(), "ABc");
  g.setIsCollapsed(2, false);
  EXPECT_EQ(shown(), "ABc") << "a collapsed ancestor still hides the rows";
  g.setIsCollapsed(5, true);
  EXPECT_FALSE(g.isCollapsed(5));
  // A window toggles a node on double click.
  g.DblClick = [&] { g.setIsCollapsed(g.row(), !g.isCollapsed(g.row())); };
  f.show();
  h.user().dblClickCell(g, 1, 0);
  EXPECT_FALSE(g.isCollapsed(1));
  // A1 was expanded while its parent was collapsed, so a and b come back too.
  EXPECT_EQ(shown(), "AA1abBc");
  h.user().dblClickCell(g, 1, 0);
  EXPECT_EQ(shown(), "ABc");
  // Keeps the seven entries made before the double clicks, which logged more of their own.
  ev.resize(7);
  g.setRowHidden(6, true);
  g.setColHidden(2, true);
  EXPECT_EQ(shown(), "AB");
  EXPECT_TRUE(g.colHidden(2));
  EXPECT_EQ(ev, (std::vector<std::string>{"Before2:2", "After2", "Before1:2", "After1", "Before2:0", "After2", "Before5:2"}));
}

TEST(GridModel, ClipTextInAndOut) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  g.selectRange(1, 0, 2, 1);
  EXPECT_EQ(g.clip(), "Length\t10\r\nDiameter\t0.2");
  g.select(2, 1);
  // Filling starts at the current cell (2,1), and a bare line feed ends a row as well as CR LF
  // does. The third line would need row 4, so it is dropped.
  g.setClip("0.3\tmm\nx\ty\r\nbeyond\tthe\tgrid\r\n");
  EXPECT_EQ(g.textMatrix(2, 1), "0.3");
  EXPECT_EQ(g.textMatrix(2, 2), "mm");
  EXPECT_EQ(g.textMatrix(3, 1), "x");
  EXPECT_EQ(g.rows(), 4) << "pasting never grows the grid";
}

TEST(GridModel, AutoSizeUsesTheFontMetrics) {
  Harness h;
  GridForm f(h);
  ui::FlexGrid& g = f.GRD_Data;
  g.autoSize(0);
  // "Diameter": 8 characters of an 8-point font, 80 twips each, plus padding.
  EXPECT_DOUBLE_EQ(g.colWidth(0), 8 * 80 + 120);
  // A hidden row is not measured: "Length" with 6 characters is now the longest, giving 600
  // instead of 760.
  g.setRowHidden(2, true);
  g.autoSize(0);
  EXPECT_DOUBLE_EQ(g.colWidth(0), 6 * 80 + 120);
}

class GridEdit : public ::testing::Test {
 protected:
  // Runs once h, f and u exist; h is declared first because f is built on it and u refers to its
  // user.
  GridEdit() { f.show(); }
  Harness h;
  GridForm f{h};
  ui::test::User& u = h.user();
};

TEST_F(GridEdit, EditSequenceFromClickToAfterEdit) {
  EXPECT_TRUE(u.editCell(f.GRD_Data, 2, 1, "0.25"));
  // The first BeforeEdit comes from the click that selects the cell, the second from opening the
  // editor.
  EXPECT_EQ(f.ev, (std::vector<std::string>{"BeforeEdit(2,1)", "Click", "BeforeEdit(2,1)", "StartEdit(2,1)",
                                            "ValidateEdit(2,1)=0.25", "AfterEdit(2,1)"}));
  EXPECT_EQ(f.GRD_Data.textMatrix(2, 1), "0.25");
}

TEST_F(GridEdit, ValidateEditCancelKeepsTheEditorOpen) {
  EXPECT_FALSE(u.editCell(f.GRD_Data, 1, 1, "bad"));
  EXPECT_TRUE(f.GRD_Data.editing());
  // The cell keeps its old text until a text passes ValidateEdit.
  EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "10");
  f.GRD_Data.setEditText("12");
  u.pressKey(ui::Key::Return);
  EXPECT_FALSE(f.GRD_Data.editing());
  EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "12");
}

TEST_F(GridEdit, EnterRewrittenToDownCommitsAndMovesDown) {
  // The key is passed by reference, so the grid goes on with Down: it commits the edit and moves
  // on from row 1.
  f.GRD_Data.KeyDownEdit = [](int, int, int& key, int) {
    if (key == ui::Key::Return) key = ui::Key::Down;
  };
  f.GRD_Data.setRowHidden(2, true);
  EXPECT_TRUE(u.editCell(f.GRD_Data, 1, 1, "11"));
  EXPECT_EQ(f.GRD_Data.row(), 3) << "the hidden row is skipped";
  EXPECT_EQ(f.ev.back(), "BeforeEdit(3,1)") << "selecting the next editable cell asks BeforeEdit";
}

TEST_F(GridEdit, ComboListPerEditClosesUpBeforeValidation) {
  f.GRD_Data.BeforeEdit = [this](int r, int c, bool&) {
    f.ev.push_back("BeforeEdit");
    f.GRD_Data.comboList = (r == 1 && c == 2) ? "m|ft|in" : "";
  };
  EXPECT_TRUE(u.pickCell(f.GRD_Data, 1, 2, "ft"));
  EXPECT_EQ(f.GRD_Data.textMatrix(1, 2), "ft");
  std::vector<std::string> tail(f.ev.end() - 3, f.ev.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"ComboCloseUp(1,2)", "ValidateEdit(1,2)=ft", "AfterEdit(1,2)"}));
  // Another cell gets a text editor: the list was set for the one edit only.
  ASSERT_TRUE(u.editCell(f.GRD_Data, 2, 2, "cm"));
  EXPECT_EQ(f.GRD_Data.comboCount(), 0);
}

// A list that starts or ends with its separator offers no empty entry.
TEST_F(GridEdit, ComboListSeparatorsAtEitherEndAddNoEmptyEntry) {
  for (const char* list : {"m|ft|", "|m|ft", "m|ft"}) {
    // The handler is asked on the click and again by editCell, so the list is in place when the
    // editor opens.
    f.GRD_Data.BeforeEdit = [this, list](int, int, bool&) { f.GRD_Data.comboList = list; };
    u.clickCell(f.GRD_Data, 1, 2);
    ASSERT_TRUE(f.GRD_Data.editCell()) << list;
    EXPECT_EQ(f.GRD_Data.comboCount(), 2) << list;
    EXPECT_EQ(f.GRD_Data.comboItem(1), "ft") << list;
    f.GRD_Data.cancelEdit();
  }
}

// A list asked to drop open in StartEdit opens dropped for that edit only; a text editor has no
// list to drop, and a refused edit leaves no request behind for the next one.
TEST_F(GridEdit, ListAskedToDropOpensDroppedForThatEditOnly) {
  ui::FlexGrid& g = f.GRD_Data;
  bool ask = true, refuse = false;
  g.BeforeEdit = [&](int, int c, bool&) { g.comboList = c == 2 ? "m|ft|in" : ""; };
  g.StartEdit = [&](int, int, bool& cancel) {
    // The drop is asked for before the edit is refused, the order that could leave a request
    // behind.
    if (ask) g.dropDownList();
    cancel = refuse;
  };
  u.clickCell(g, 1, 2);
  ASSERT_TRUE(g.editCell());
  EXPECT_TRUE(g.listDroppedDown());
  g.setComboIndex(1);
  ASSERT_TRUE(g.commitEdit());
  EXPECT_FALSE(g.listDroppedDown());
  EXPECT_EQ(g.textMatrix(1, 2), "ft");
  u.clickCell(g, 2, 1);
  ASSERT_TRUE(g.editCell());
  EXPECT_FALSE(g.listDroppedDown()) << "a text editor";
  g.cancelEdit();
  refuse = true;
  u.clickCell(g, 2, 2);
  EXPECT_FALSE(g.editCell());
  // Now the edit is allowed and asks for nothing, so an open list could come only from the refused
  // edit.
  refuse = ask = false;
  ASSERT_TRUE(g.editCell());
  EXPECT_FALSE(g.listDroppedDown()) << "the refused edit's request";
  // Asked while the list editor is open (F4 pressed in it).
  g.dropDownList();
  EXPECT_TRUE(g.listDroppedDown());
  g.cancelEdit();
  EXPECT_FALSE(g.listDroppedDown());
}

TEST_F(GridEdit, CheckCellsToggleWithoutAnEditorAndTextMatrixRaisesNothing) {
  // Giving the cell a check state makes it toggle in place instead of opening an editor.
  f.GRD_Data.setCell(ui::CellProp::Checked, 3, 1, std::int32_t{ui::CheckUnchecked});
  f.ev.clear();
  EXPECT_TRUE(u.toggleCell(f.GRD_Data, 3, 1));
  EXPECT_EQ(f.GRD_Data.cellChecked(3, 1), ui::CheckChecked);
  EXPECT_FALSE(f.GRD_Data.editing());
  // No text is being edited, so ValidateEdit logs an empty one; Click comes last, behind
  // AfterEdit.
  EXPECT_EQ(f.ev, (std::vector<std::string>{"BeforeEdit(3,1)", "BeforeEdit(3,1)", "ValidateEdit(3,1)=", "AfterEdit(3,1)", "Click"}));
  f.ev.clear();
  f.GRD_Data.setTextMatrix(1, 1, "99");
  f.GRD_Data.setCell(ui::CellProp::Text, 2, 1, std::string("1"));
  EXPECT_TRUE(f.ev.empty());
}

TEST_F(GridEdit, BeforeEditCancelRefusesTheEditorAndFixedCellsNeverEdit) {
  f.GRD_Data.BeforeEdit = [](int, int c, bool& cancel) { cancel = c == 0; };
  EXPECT_FALSE(u.editCell(f.GRD_Data, 1, 0, "x"));
  f.GRD_Data.setFixedCols(1);
  f.GRD_Data.select(1, 1);
  // Column 1 is not refused by the handler, so this answer comes from row 0 being fixed.
  EXPECT_FALSE(f.GRD_Data.cellEditable(0, 1));
  EXPECT_FALSE(f.GRD_Data.cellEditable(1, 0));
  EXPECT_TRUE(f.GRD_Data.editCell());
  f.GRD_Data.cancelEdit();
  EXPECT_EQ(f.GRD_Data.textMatrix(1, 1), "10");
}

}  // namespace

namespace {

TEST(GridColumnsAndRowSelection, MoveColCarriesCellsStylesAndColumnSettings) {
  ui::test::Harness h;
  ui::Form f(h, "F");
  ui::FlexGrid g(f, "GRD");
  g.setRows(2);
  g.setCols(4);
  for (int c = 0; c < 4; ++c) {
    g.setTextMatrix(1, c, std::string(1, static_cast<char>('a' + c)));
    g.setColData(c, std::int32_t{c});
  }
  g.setCell(ui::CellProp::Checked, 1, 1, ui::CheckChecked);
  g.setColWidth(1, 777);
  // "abcd" becomes "acdb": b goes to column 3 with its check, data and width, and c and d move one
  // to the left.
  g.moveCol(1, 3);
  EXPECT_EQ(g.textMatrix(1, 0) + g.textMatrix(1, 1) + g.textMatrix(1, 2) + g.textMatrix(1, 3), "acdb");
  EXPECT_EQ(g.cellChecked(1, 3), ui::CheckChecked);
  EXPECT_EQ(g.cellChecked(1, 1), ui::CheckNone);
  EXPECT_EQ(ui::ToInt(g.colData(3)), 1);
  EXPECT_EQ(g.colWidth(3), 777);
  g.moveCol(3, 0);
  EXPECT_EQ(g.textMatrix(1, 0) + g.textMatrix(1, 1), "ba");
  g.moveCol(0, 9);  // outside: nothing
  EXPECT_EQ(g.textMatrix(1, 0), "b");
}

TEST(GridColumnsAndRowSelection, ListStyleRowSelection) {
  ui::test::Harness h;
  ui::Form f(h, "F");
  ui::FlexGrid g(f, "GRD");
  g.setRows(5);
  g.setCols(2);
  g.select(1, 1);
  // Adds row 3 to the selection without moving the current row or taking in row 2 between them.
  g.setIsSelected(3, true);
  EXPECT_TRUE(g.isSelected(1));  // the current row
  EXPECT_TRUE(g.isSelected(3));
  EXPECT_FALSE(g.isSelected(2));
  g.setIsSelected(3, false);
  EXPECT_FALSE(g.isSelected(3));
  g.setIsSelected(42, true);  // outside: nothing
}

}  // namespace

namespace {

// Texts "item:column" made when asked, counting how often.
class CountingSource : public ui::GridCellSource {
 public:
  // Mutable because cellText is const yet has to count.
  mutable int asked = 0;
  std::string cellText(int item, int column) const override {
    ++asked;
    return std::to_string(item) + ":" + std::to_string(column);
  }
};

TEST(GridCellSourceRows, ShowTheSourceTextsUntilARowTakesItsOwn) {
  ui::test::Harness h;
  ui::Form f(h, "F");
  ui::FlexGrid g(f, "GRD");
  g.setRows(4);
  g.setCols(3);
  g.setTextMatrix(0, 1, "Head");
  auto source = std::make_shared<CountingSource>();
  g.setCellSource(source);
  for (int r = 1; r <= 3; ++r) g.setRowItem(r, 10 + r);
  EXPECT_EQ(source->asked, 0) << "nothing is made before it is asked for";
  EXPECT_EQ(g.textMatrix(0, 1), "Head") << "an unbound row keeps its own texts";
  EXPECT_EQ(g.textMatrix(2, 1), "12:1");
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Text, 3, 2)), "13:2");

  // Styles are the grid's own; selection, clip and sizes read the made texts.
  g.setCell(ui::CellProp::BackColor, 1, 1, 3, 1, static_cast<std::int32_t>(ui::kYellow));
  EXPECT_EQ(g.textMatrix(1, 1), "11:1");
  EXPECT_EQ(static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 1))), ui::kYellow);
  g.select(1, 1);
  g.selectRange(1, 1, 2, 2);
  EXPECT_EQ(g.clip(), "11:1\t11:2\r\n12:1\t12:2");

  // Moved rows and columns take their texts along; a column added later is blank.
  g.moveRow(3, 1);
  g.moveCol(2, 1);
  g.setCols(4);
  EXPECT_EQ(g.textMatrix(1, 0) + " " + g.textMatrix(1, 1) + " " + g.textMatrix(1, 2), "13:0 13:2 13:1");
  EXPECT_EQ(g.textMatrix(2, 2), "11:1");
  EXPECT_EQ(g.textMatrix(2, 3), "");
  EXPECT_EQ(g.rowItem(1), 13);

  // Setting one text gives the row its own copy of all of them.
  g.setTextMatrix(2, 2, "changed");
  EXPECT_EQ(g.rowItem(2), -1);
  EXPECT_EQ(g.textMatrix(2, 0) + " " + g.textMatrix(2, 1) + " " + g.textMatrix(2, 2), "11:0 11:2 changed");
  // Rows 1 and 3 were still bound, so their texts must survive the loss of the source; (3,1) is
  // item 12 in source column 2.
  g.setCellSource(nullptr);
  EXPECT_EQ(g.textMatrix(1, 0) + " " + g.textMatrix(3, 1), "13:0 12:2") << "a new source leaves the old texts";
  EXPECT_EQ(g.textMatrix(2, 2), "changed");

  g.setCellSource(source);
  // Binds row 1 again so that clear has a binding to drop along with the texts.
  g.setRowItem(1, 5);
  g.clear();
  EXPECT_EQ(g.rowItem(1), -1);
  EXPECT_EQ(g.textMatrix(1, 0), "");
  EXPECT_EQ(static_cast<ui::Color>(ui::ToInt(g.cell(ui::CellProp::BackColor, 2, 1))), g.backColor());
}

}  // namespace
