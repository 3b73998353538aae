// The same gestures on the same form give the same events with real widgets (driven by QTest input)
// as with the headless harness's scripted user.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/qt/QtBackend.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"

namespace {

using Log = std::vector<std::string>;

// A form with several kinds of control whose handlers append one line each to ev, in the order
// they run, so comparing two logs compares both the events and their order. It takes its backend
// as a reference, so the same form runs on real widgets or on the harness.
class ProbeForm : public ui::Form {
 public:
  Log ev;
  // Read when TXT_Name loses the focus, not in the constructor, so a test may set it once the form
  // is built.
  bool requireName = false;
  ui::ToolBar BAR{*this, "BAR"};
  ui::Label LBL_Name{*this, "LBL_Name", "&Name:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::CheckBox CHK_Flag{*this, "CHK_Flag", "&Flag"};
  ui::ControlArray<ui::OptionButton> OPT_Mode{*this, "OPT_Mode", {"F&irst", "&Second"}};
  ui::ComboBox CBO_Kind{*this, "CBO_Kind"};
  ui::ListBox LST_Items{*this, "LST_Items"};
  ui::FlexGrid GRD{*this, "GRD"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};

  explicit ProbeForm(ui::Backend& b) : Form(b, "ProbeForm", "Probe") {
    BAR.addTool(101, "&Open");
    BAR.addTool(102, "&Save");
    // The tool finds its menu by name: subBand must equal the name given to addBand on the next
    // line.
    BAR.addTool(100, "&File", ui::ToolStyle::SubMenu).subBand = "FileMenu";
    BAR.addBand("FileMenu", ui::BandType::Popup).tools = {101, 0, 102};
    BAR.addBand("Main", ui::BandType::Menu).tools = {100};
    BAR.Click = [this](ui::Tool& t) { ev.push_back("BAR.Click " + std::to_string(t.id)); };
    CBO_Kind.addItem("Water");
    CBO_Kind.addItem("Oil");
    LST_Items.addItem("alpha");
    LST_Items.addItem("beta");
    GRD.setRows(3);
    GRD.setCols(3);
    GRD.editable = ui::EditKeyMouse;

    // Each handler keeps its own copy of the name, since n is gone once watch returns, and refers
    // to the form through this.
    auto watch = [this](ui::Control& c) {
      std::string n = c.displayName();
      c.GotFocus = [this, n] { ev.push_back(n + ".GotFocus"); };
      c.LostFocus = [this, n] { ev.push_back(n + ".LostFocus"); };
      c.MouseDown = [this, n](int b, int, ui::Twips, ui::Twips) { ev.push_back(n + ".MouseDown " + std::to_string(b)); };
      c.MouseUp = [this, n](int b, int, ui::Twips, ui::Twips) { ev.push_back(n + ".MouseUp " + std::to_string(b)); };
      c.KeyDown = [this, n](int& k, int s) { ev.push_back(n + ".KeyDown " + std::to_string(k) + "/" + std::to_string(s)); };
      c.KeyPress = [this, n](int& a) { ev.push_back(n + ".KeyPress " + std::to_string(a)); };
      c.KeyUp = [this, n](int& k, int) { ev.push_back(n + ".KeyUp " + std::to_string(k)); };
      c.Click = [this, n] { ev.push_back(n + ".Click"); };
    };
    // This must run before the handlers below: TXT_Name.LostFocus and TXT_Name.KeyPress are
    // assigned again there, and running watch later would put the plain logging versions back.
    // OPT_Mode is not in the list because its handlers take an index.
    for (ui::Control* c : std::vector<ui::Control*>{&TXT_Name, &CHK_Flag, &CBO_Kind, &LST_Items, &GRD, &BTN_OK, &BTN_Cancel})
      watch(*c);
    OPT_Mode.Click = [this](int i) { ev.push_back("OPT_Mode.Click(" + std::to_string(i) + ")"); };
    OPT_Mode.GotFocus = [this](int i) { ev.push_back("OPT_Mode.GotFocus(" + std::to_string(i) + ")"); };
    TXT_Name.Change = [this] { ev.push_back("TXT_Name.Change \"" + TXT_Name.text() + "\""); };
    TXT_Name.LostFocus = [this] {
      ev.push_back("TXT_Name.LostFocus");
      if (requireName && TXT_Name.text().empty()) TXT_Name.setFocus();  // keeps the focus: the click is lost
    };
    TXT_Name.KeyPress = [this](int& a) {
      // Logged before the refusal, so a typed '#' leaves "TXT_Name.KeyPress 35" in the log even
      // though the code is then set to 0.
      ev.push_back("TXT_Name.KeyPress " + std::to_string(a));
      if (a == '#') a = 0;  // refused
    };
    GRD.BeforeEdit = [this](int r, int c, bool&) { ev.push_back("GRD.BeforeEdit " + std::to_string(r) + "," + std::to_string(c)); };
    GRD.StartEdit = [this](int r, int c, bool&) { ev.push_back("GRD.StartEdit " + std::to_string(r) + "," + std::to_string(c)); };
    // Logs the text still in the editor, while AfterEdit logs what the cell holds, so the two
    // lines together show whether the typed text was stored. The bool& is left as it came.
    GRD.ValidateEdit = [this](int r, int c, bool&) {
      ev.push_back("GRD.ValidateEdit " + std::to_string(r) + "," + std::to_string(c) + " \"" + GRD.editText() + "\"");
    };
    GRD.AfterEdit = [this](int r, int c) { ev.push_back("GRD.AfterEdit \"" + GRD.textMatrix(r, c) + "\""); };
    GRD.KeyDownEdit = [this](int, int, int& k, int) { ev.push_back("GRD.KeyDownEdit " + std::to_string(k)); };
    GRD.dragRows = true;
    // Adds the column 1 text of the target row, so the log shows that the contents moved and not
    // just the row numbers. Dragging row 2 to row 1 with "moved" in it should give:
    // GRD.AfterMoveRow 2,1 "moved".
    GRD.AfterMoveRow = [this](int from, int to) {
      ev.push_back("GRD.AfterMoveRow " + std::to_string(from) + "," + std::to_string(to) + " \"" +
                   GRD.textMatrix(to, 1) + "\"");
    };
    BTN_OK.Click = [this] { ev.push_back("BTN_OK.Click"); };
    BTN_Cancel.Click = [this] { ev.push_back("BTN_Cancel.Click"); };
  }
};

// The gestures a test makes, on either backend.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual ui::Backend& backend() = 0;
  virtual void show(ui::Form& f) { f.show(); }
  virtual void click(ui::Control& c) = 0;
  virtual void focus(ui::Control& c) = 0;  // a press that only moves the focus
  virtual void type(ui::TextBox& t, const std::string& text) = 0;  // click into it, then type
  virtual void key(ui::Form& f, int vk) = 0;
  virtual void selectItem(ui::ListBox& l, int i) = 0;
  virtual void clickCell(ui::FlexGrid& g, int r, int c) = 0;
  // The text needs at least one character: the Qt version uses the first one to open the editor
  // and substr(1) for the rest.
  virtual void editCell(ui::FlexGrid& g, int r, int c, const std::string& text) = 0;
  virtual void dragRow(ui::FlexGrid& g, int from, int to) = 0;
  virtual void menu(ui::ToolBar& bar, int id) = 0;
};

class HeadlessDriver : public Driver {
 public:
  ui::test::Harness h;
  // Bound to h during construction, so h has to stay declared above it.
  ui::test::User& u = h.user();
  ui::Backend& backend() override { return h; }
  void click(ui::Control& c) override { u.click(c); }
  void focus(ui::Control& c) override { u.focus(c); }
  void type(ui::TextBox& t, const std::string& text) override {
    u.click(t);
    u.append(t, text);
  }
  void key(ui::Form& f, int vk) override { u.pressKey(f, vk); }
  void selectItem(ui::ListBox& l, int i) override { u.select(l, i); }
  void clickCell(ui::FlexGrid& g, int r, int c) override { u.clickCell(g, r, c); }
  void editCell(ui::FlexGrid& g, int r, int c, const std::string& text) override { u.editCell(g, r, c, text); }
  void dragRow(ui::FlexGrid& g, int from, int to) override { u.dragRow(g, from, to); }
  void menu(ui::ToolBar& bar, int id) override { u.clickTool(bar, id); }
};

// Sends Qt input straight to the widgets the backend made for the controls. The static_casts below
// rely on the backend using QListWidget for a ListBox and QTableView for a FlexGrid.
class QtDriver : public Driver {
 public:
  ui::qt::QtBackend q;
  ui::Backend& backend() override { return q; }
  void show(ui::Form& f) override {
    f.show();
    QWidget* win = q.windowOf(f);
    win->activateWindow();
    // Clicks and cell positions need a window that is really on screen, so this waits for it. An
    // ASSERT ends only this method, which must therefore return void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
  }
  QWidget* w(ui::Control& c) { return q.widgetOf(c); }
  void click(ui::Control& c) override {
    // The point is in widget coordinates, near the top left corner. Qt check boxes and radio
    // buttons react only over their indicator and text, so the centre of a wide one could miss.
    QTest::mouseClick(w(c), Qt::LeftButton, {}, QPoint(5, 5));
  }
  void focus(ui::Control& c) override {
    QTest::mousePress(w(c), Qt::LeftButton, {}, QPoint(5, 5));
    // A press on a combo box opens its popup, which would then take the keys that follow. Closing
    // it leaves the combo focused but shut.
    if (auto* cb = qobject_cast<QComboBox*>(w(c))) cb->hidePopup();
  }
  void type(ui::TextBox& t, const std::string& text) override {
    click(t);
    // Each byte becomes one character, so the text has to be Latin-1.
    QTest::keyClicks(w(t), QString::fromLatin1(text.c_str()));
  }
  void key(ui::Form& f, int vk) override {
    // Keys go to the control the form calls active, or to the window itself when there is none.
    QWidget* target = f.activeControl() ? w(*f.activeControl()) : q.windowOf(f);
    // The chain ends in Up without testing for it, so any further key needs a branch of its own
    // before that.
    Qt::Key k = vk == ui::Key::Tab ? Qt::Key_Tab : vk == ui::Key::Return ? Qt::Key_Return
              : vk == ui::Key::Escape ? Qt::Key_Escape : vk == ui::Key::Down ? Qt::Key_Down : Qt::Key_Up;
    QTest::keyClick(target, k);
  }
  void selectItem(ui::ListBox& l, int i) override {
    auto* view = static_cast<QListWidget*>(w(l));
    // Item views take mouse input on their viewport, and visualItemRect is in viewport coordinates
    // too. Sent to the view itself, the same point would be off by the frame.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(i)).center());
  }
  QPoint cellPoint(ui::FlexGrid& g, int r, int c) {
    auto* t = static_cast<QTableView*>(w(g));
    // Grid rows and columns are used as model indexes unchanged, with no offset for headings.
    return t->visualRect(t->model()->index(r, c)).center();
  }
  void clickCell(ui::FlexGrid& g, int r, int c) override {
    auto* t = static_cast<QTableView*>(w(g));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cellPoint(g, r, c));
  }
  void editCell(ui::FlexGrid& g, int r, int c, const std::string& text) override {
    clickCell(g, r, c);
    auto* t = static_cast<QTableView*>(w(g));
    // The key goes to the table because no editor exists yet. For "12", '1' opens the editor, "2"
    // is typed into it and Return ends the edit.
    QTest::keyClick(t, text[0]);  // the first character opens the editor
    auto* editor = t->findChild<QLineEdit*>("cellEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString::fromLatin1(text.substr(1).c_str()));
    QTest::keyClick(editor, Qt::Key_Return);
  }
  void dragRow(ui::FlexGrid& g, int from, int to) override {
    auto* t = static_cast<QTableView*>(w(g));
    // The drag is just a press in the first row and a release in the second, both in column 0,
    // with no mouse moves between.
    QTest::mousePress(t->viewport(), Qt::LeftButton, {}, cellPoint(g, from, 0));
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, cellPoint(g, to, 0));
  }
  void menu(ui::ToolBar& bar, int id) override {
    // Finds the action by the tool id kept in its data and triggers it without opening the menu.
    // An action with no data reads as 0, so 0 is no use as an id here.
    for (QAction* a : w(bar)->findChildren<QAction*>())
      if (a->data().toInt() == id) {
        a->trigger();
        return;
      }
    FAIL() << "no menu action " << id;
  }
};

using Scenario = std::function<void(Driver&, ProbeForm&)>;

// Runs a scenario on both backends and returns both logs.
std::pair<Log, Log> RunBoth(const Scenario& s, bool requireName = false) {
  std::pair<Log, Log> out;
  {
    // The driver owns the backend the form refers to, so it is declared first and destroyed last.
    // Each block has its own pair, so nothing carries over from one backend to the other.
    HeadlessDriver d;
    ProbeForm f(d.backend());
    f.requireName = requireName;
    d.show(f);
    // Drops whatever building and showing the form logged, leaving only the scenario's events.
    f.ev.clear();
    s(d, f);
    // Copied before unload, so events raised by closing the form are not compared.
    out.first = f.ev;
    f.unload();
  }
  {
    QtDriver d;
    ProbeForm f(d.backend());
    f.requireName = requireName;
    d.show(f);
    f.ev.clear();
    s(d, f);
    out.second = f.ev;
    f.unload();
  }
  return out;
}

struct Case {
  const char* name;
  Scenario run;
  // The default lets a case leave this out.
  bool requireName = false;
};

// No expected events are written down: the harness log is the reference for the Qt log. A new case
// needs only a name and gestures that both drivers support.
TEST(QtEventOrder, SameEventsAsTheHarness) {
  const Case cases[] = {
      {"typing then OK",
       [](Driver& d, ProbeForm& f) {
         d.type(f.TXT_Name, "Ab#.1");
         d.click(f.BTN_OK);
       }},
      {"focus kept by LostFocus swallows the click",
       [](Driver& d, ProbeForm& f) {
         d.click(f.TXT_Name);
         d.click(f.BTN_OK);
       },
       true},
      {"check, option and list",
       [](Driver& d, ProbeForm& f) {
         d.click(f.CHK_Flag);
         d.click(f.OPT_Mode[1]);
         // The same option again, to compare what a click on an already chosen option raises.
         d.click(f.OPT_Mode[1]);
         d.selectItem(f.LST_Items, 1);
       }},
      {"keys: tab, down in a combo, enter and escape",
       [](Driver& d, ProbeForm& f) {
         d.click(f.TXT_Name);
         d.key(f, ui::Key::Tab);
         // focus rather than click, so that Down acts on the closed combo and not on its popup.
         d.focus(f.CBO_Kind);
         d.key(f, ui::Key::Down);
         // The combo has the focus, but BTN_OK is the default button and BTN_Cancel the cancel
         // button, so Return and Escape can reach them from here.
         d.key(f, ui::Key::Return);
         d.key(f, ui::Key::Escape);
       }},
      {"grid edit",
       [](Driver& d, ProbeForm& f) {
         d.clickCell(f.GRD, 1, 1);
         d.editCell(f.GRD, 2, 1, "12");
       }},
      {"row drag",
       [](Driver& d, ProbeForm& f) {
         // Column 1 is the one the AfterMoveRow handler logs.
         f.GRD.setTextMatrix(2, 1, "moved");
         d.dragRow(f.GRD, 2, 1);
         EXPECT_EQ(f.GRD.textMatrix(1, 1), "moved");
       }},
      {"menu command", [](Driver& d, ProbeForm& f) { d.menu(f.BAR, 102); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto [headless, qt] = RunBoth(c.run, c.requireName);
    // Two empty logs would be equal, so this stops a scenario that raises nothing from passing.
    EXPECT_FALSE(headless.empty());
    EXPECT_EQ(qt, headless);
  }
}

TEST(QtEventOrder, WidgetsMirrorTheModelsAfterGestures) {
  QtDriver d;
  ProbeForm f(d.backend());
  d.show(f);
  d.type(f.TXT_Name, "xy");
  d.editCell(f.GRD, 1, 2, "7.5");
  d.click(f.CHK_Flag);
  EXPECT_EQ(f.TXT_Name.text(), "xy");
  EXPECT_EQ(static_cast<QLineEdit*>(d.w(f.TXT_Name))->text(), "xy");
  EXPECT_EQ(f.GRD.textMatrix(1, 2), "7.5");
  auto* t = static_cast<QTableView*>(d.w(f.GRD));
  EXPECT_EQ(t->model()->index(1, 2).data().toString(), "7.5");
  // Qt deletes objects passed to deleteLater only when this event is delivered, so without the
  // call findChild could still return an editor that has already closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(t->findChild<QLineEdit*>("cellEditor"), nullptr);  // the editor closed
  EXPECT_EQ(f.CHK_Flag.value(), 1);
  // Arrow keys move the grid's current cell, and the widget follows.
  d.clickCell(f.GRD, 1, 1);
  // From cell 1,1 Right goes to 1,2 and Down to 2,2, the last cell of the 3 by 3 grid.
  QTest::keyClick(d.w(f.GRD), Qt::Key_Right);
  QTest::keyClick(d.w(f.GRD), Qt::Key_Down);
  EXPECT_EQ(f.GRD.row(), 2);
  EXPECT_EQ(f.GRD.col(), 2);
  EXPECT_EQ(t->currentIndex().row(), 2);
  EXPECT_EQ(t->currentIndex().column(), 2);
  // Changes made in code reach the widgets without raising events.
  f.ev.clear();
  f.TXT_Name.setText("set in code");
  f.CBO_Kind.setListIndex(1);
  // Brings the widgets up to date with the model before they are read.
  d.q.flush();
  EXPECT_EQ(static_cast<QLineEdit*>(d.w(f.TXT_Name))->text(), "set in code");
  EXPECT_EQ(static_cast<QComboBox*>(d.w(f.CBO_Kind))->currentIndex(), 1);
  // One line per setter, raised by the controls themselves. A widget that reported the change back
  // as user input would add more lines.
  EXPECT_EQ(f.ev, (Log{"TXT_Name.Change \"set in code\"", "CBO_Kind.Click"}));
  // The inactive look of a field: button-face background, and back.
  QColor normal = d.w(f.TXT_Name)->palette().color(QPalette::Base);
  f.TXT_Name.setBackColor(ui::kButtonFace);
  d.q.flush();
  EXPECT_NE(d.w(f.TXT_Name)->palette().color(QPalette::Base), normal);
  f.TXT_Name.setBackColor(ui::kWindowBackground);
  d.q.flush();
  EXPECT_EQ(d.w(f.TXT_Name)->palette().color(QPalette::Base), normal);
  // The form knows the size its layout gave the window, so code can centre it.
  QWidget* win = d.q.windowOf(f);
  // The form counts 15 units to a pixel, so a window 400 pixels wide gives 6000.
  EXPECT_EQ(f.scaleWidth(), win->width() * 15.0);
  EXPECT_EQ(f.scaleHeight(), win->height() * 15.0);
  // Widening by 1500 units is 100 pixels. The window is checked next without a flush, so move has
  // to reach it directly.
  f.move(1500, 1500, f.width() + 1500, f.height());
  EXPECT_EQ(win->width() * 15.0, f.scaleWidth());
  f.unload();
}

// A list cell whose edit asks for its list dropped open shows the list editor's popup; a list
// edit that does not ask leaves the popup closed.
TEST(QtEventOrder, ListAskedToDropOpensThePopup) {
  QtDriver d;
  ProbeForm f(d.backend());
  bool ask = true;
  f.GRD.BeforeEdit = [&f](int, int, bool&) { f.GRD.comboList = "m|ft|in"; };
  // Captures ask by reference, so each round of the loop below changes what the handler does.
  f.GRD.StartEdit = [&](int, int, bool&) {
    if (ask) f.GRD.dropDownList();
  };
  d.show(f);
  auto* t = static_cast<QTableView*>(d.w(f.GRD));
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked);
    ask = asked;
    d.clickCell(f.GRD, 1, 2);
    ASSERT_TRUE(f.GRD.editCell());
    d.q.flush();
    // Runs the event loop briefly so that a popup has time to appear before its visibility is
    // checked.
    QTest::qWait(20);
    auto* editor = t->findChild<QComboBox*>("cellEditor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->view()->isVisible(), asked);
    editor->hidePopup();
    f.GRD.cancelEdit();
    d.q.flush();
    // Really deletes this round's editor. Otherwise findChild in the second round could return the
    // old one, as both have the same name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  f.unload();
}

}  // namespace
