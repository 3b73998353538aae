// The classic event order: programmatic changes, option and check rules, focus and clicks, keys,
// control arrays, modal nesting and timers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"

namespace {

using ui::test::Harness;
using ui::test::User;

// A small entry form: one checked field, a few choices, OK and Cancel.
class EntryForm : public ui::Form {
 public:
  // Every handler of the form appends to this log. Tests clear it just before the action under
  // test, so the expected list holds that action's events and nothing from the set-up.
  std::vector<std::string> ev;
  // Starts true and is cleared in BTN_OK.Click alone, so a form that goes away by any other route,
  // such as an unload, reads as cancelled.
  bool Cancelled = true;
  // Switches on the check in TXT_Points.LostFocus; left false, losing focus is just logged.
  bool complainOnLostFocus = false;
  // Declaration order sets the Tab order. The Tab test relies on TXT_Points, TXT_Name and CHK_Save
  // following each other, so a control inserted between them changes its result.
  ui::TextBox TXT_Points{*this, "TXT_Points"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::CheckBox CHK_Save{*this, "CHK_Save", "Save"};
  ui::Frame FRM_Units{*this, "FRM_Units", "Units"};
  // The parent is the frame, not the form: options exclude each other within their parent, which
  // is why OPT_Units and OPT_Mode can each keep a selected button.
  ui::ControlArray<ui::OptionButton> OPT_Units{FRM_Units, "OPT_Units", {"SI", "US"}};
  ui::Frame FRM_Mode{*this, "FRM_Mode", "Mode"};
  ui::ControlArray<ui::OptionButton> OPT_Mode{FRM_Mode, "OPT_Mode", {"Steady", "Transient"}};
  ui::ComboBox CBO_Fluid{*this, "CBO_Fluid"};
  ui::ListBox LST_Items{*this, "LST_Items"};
  ui::Slider SLD_Level{*this, "SLD_Level"};
  // The ampersand marks the accelerator letter: Alt+A picks "&Advanced", tab 1.
  ui::TabbedDialog TAB_Main{*this, "TAB_Main", {"&General", "&Advanced"}};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  explicit EntryForm(ui::Backend& b) : Form(b, "EntryForm", "Entry") {
    TXT_Points.Change = [this] { ev.push_back("TXT_Points.Change"); };
    TXT_Points.GotFocus = [this] { ev.push_back("TXT_Points.GotFocus"); };
    // The event is logged before the check, so a failed check still leaves "TXT_Points.LostFocus"
    // in the log. With "7" in the field the box appears, focus returns here, and the button that
    // was clicked gets neither GotFocus nor Click.
    TXT_Points.LostFocus = [this] {
      ev.push_back("TXT_Points.LostFocus");
      if (complainOnLostFocus && TXT_Points.text() != "20") {
        ui::CurrentBackend()->services().messageBox("Points must be 20", ui::MbExclamation);
        TXT_Points.setFocus();
      }
    };
    // The character arrives by reference, and setting it to 0 discards the key before the text
    // changes. Typing "1x2" therefore gives "12" and two Change events, not three.
    TXT_Points.KeyPress = [this](int& ascii) {
      if (ascii == 'x') ascii = 0;  // not allowed in a number
    };
    // The value is read inside the handler, so the log shows the state after the change: 1 when
    // checked, 0 when cleared.
    CHK_Save.Click = [this] { ev.push_back("CHK_Save.Click=" + std::to_string(CHK_Save.value())); };
    OPT_Units.Click = [this](int i) { ev.push_back("OPT_Units.Click(" + std::to_string(i) + ")"); };
    OPT_Mode.Click = [this](int i) { ev.push_back("OPT_Mode.Click(" + std::to_string(i) + ")"); };
    CBO_Fluid.Click = [this] { ev.push_back("CBO_Fluid.Click"); };
    LST_Items.Click = [this] { ev.push_back("LST_Items.Click"); };
    SLD_Level.Change = [this] { ev.push_back("SLD_Level.Change"); };
    // The argument is the tab being left, not the one selected: going from tab 0 to tab 1 logs
    // "TAB_Main.Click(0)".
    TAB_Main.Click = [this](int prev) { ev.push_back("TAB_Main.Click(" + std::to_string(prev) + ")"); };
    BTN_OK.GotFocus = [this] { ev.push_back("BTN_OK.GotFocus"); };
    // Hides the form instead of unloading it, so that code which showed it modally can still read
    // Cancelled and the fields once show returns.
    BTN_OK.Click = [this] {
      ev.push_back("BTN_OK.Click");
      Cancelled = false;
      hide();
    };
    BTN_Cancel.Click = [this] {
      ev.push_back("BTN_Cancel.Click");
      hide();
    };
    // The cancel argument is left untouched, so by default the form agrees to close. Tests that
    // refuse replace this handler.
    QueryUnload = [this](int mode, bool&) { ev.push_back("QueryUnload(" + std::to_string(mode) + ")"); };
    Unload = [this](bool&) { ev.push_back("Unload"); };
    for (auto s : {"Water", "Oil", "Air"}) CBO_Fluid.addItem(s);
    for (auto s : {"a", "b"}) LST_Items.addItem(s);
  }
};

// Each test gets a new fixture and with it its own harness, clock and logs.
class EventOrder : public ::testing::Test {
 protected:
  Harness h;
  // Bound to a member of h, so h has to be declared first.
  User& u = h.user();
};

// The cases run in order on one form and build on each other: "same text" expects nothing because
// the case before it already stored "5". Reordering or removing a row changes what later rows
// should expect. The form is loaded but not shown, so these events do not depend on visibility.
TEST_F(EventOrder, ProgrammaticChangesRaiseEventsOnlyWhenTheValueChanges) {
  EntryForm f(h);
  f.load();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"text", [&] { f.TXT_Points.setText("5"); }, {"TXT_Points.Change"}},
      {"same text", [&] { f.TXT_Points.setText("5"); }, {}},
      {"check box", [&] { f.CHK_Save.setValue(1); }, {"CHK_Save.Click=1"}},
      {"same check", [&] { f.CHK_Save.setValue(1); }, {}},
      {"check cleared", [&] { f.CHK_Save.setValue(0); }, {"CHK_Save.Click=0"}},
      {"list index", [&] { f.CBO_Fluid.setListIndex(1); }, {"CBO_Fluid.Click"}},
      {"same list index", [&] { f.CBO_Fluid.setListIndex(1); }, {}},
      {"clear then set", [&] { f.CBO_Fluid.setListIndex(-1); f.CBO_Fluid.setListIndex(1); },
       {"CBO_Fluid.Click", "CBO_Fluid.Click"}},
      {"slider", [&] { f.SLD_Level.setValue(4); }, {"SLD_Level.Change"}},
      {"slider clamped to the same", [&] { f.SLD_Level.setValue(4); }, {}},
      {"tab", [&] { f.TAB_Main.setTab(1); }, {"TAB_Main.Click(0)"}},
      {"same tab", [&] { f.TAB_Main.setTab(1); }, {}},
  };
  for (auto& c : cases) {
    // Drops the events of the previous case; the control values stay as they were.
    f.ev.clear();
    c.change();
    EXPECT_EQ(f.ev, c.expected) << c.what;
  }
  // List indices count from 0, so index 1 of Water, Oil, Air is "Oil".
  EXPECT_EQ(f.CBO_Fluid.text(), "Oil");
}

TEST_F(EventOrder, OptionButtonsClickOnlyWhenTurnedOnAndExcludeWithinTheirFrame) {
  EntryForm f(h);
  f.show();
  // One option is preselected in each frame, then the log is cleared. OPT_Mode[1] is the witness
  // that changes in FRM_Units stay inside that frame.
  f.OPT_Units[0].setValue(true);
  f.OPT_Mode[1].setValue(true);
  f.ev.clear();
  f.OPT_Units[1].setValue(true);   // turns unit 0 off silently
  f.OPT_Units[1].setValue(true);   // already on: nothing
  f.OPT_Units[1].setValue(false);  // turning off raises nothing
  // The option was just turned off, so this is a real change and gives the second
  // "OPT_Units.Click(1)"; the first came from turning unit 1 on.
  f.OPT_Units[1].setValue(true);
  u.click(f.OPT_Units[1]);         // the user's click on a selected option: nothing
  EXPECT_EQ(f.ev, (std::vector<std::string>{"OPT_Units.Click(1)", "OPT_Units.Click(1)"}));
  EXPECT_FALSE(f.OPT_Units[0].value());
  EXPECT_TRUE(f.OPT_Mode[1].value()) << "another frame's options are untouched";
}

TEST_F(EventOrder, ClickOnButtonRunsTheFieldCheckFirst) {
  EntryForm f(h);
  f.show();
  // Typing also moves focus to the field. Without that the click on OK would have no LostFocus to
  // raise.
  u.type(f.TXT_Points, "20");
  f.ev.clear();
  u.click(f.BTN_OK);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"TXT_Points.LostFocus", "BTN_OK.GotFocus", "BTN_OK.Click"}));
}

TEST_F(EventOrder, FieldCheckThatShowsABoxSwallowsTheClick) {
  EntryForm f(h);
  f.complainOnLostFocus = true;
  f.show();
  u.type(f.TXT_Points, "7");
  // Has to be queued before the click, because the box opens and is answered while the click is
  // still being processed.
  h.expectMessage("Points must be 20", ui::MsgOK);
  f.ev.clear();
  u.click(f.BTN_OK);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"TXT_Points.LostFocus"}));
  EXPECT_EQ(f.activeControl(), &f.TXT_Points);
  // The OK handler hides the form, so a form still visible confirms that the handler did not run.
  EXPECT_TRUE(f.visible());
}

TEST_F(EventOrder, EnterAndEscapeClickDefaultAndCancelWithoutMovingFocus) {
  EntryForm f(h);
  f.show();
  u.type(f.TXT_Points, "20");
  f.ev.clear();
  u.pressKey(ui::Key::Return);
  // No LostFocus is logged, because Return clicks the default button while focus stays in the
  // field. A check placed in LostFocus is therefore not run on this route.
  EXPECT_EQ(f.ev, (std::vector<std::string>{"BTN_OK.Click"}));
  EXPECT_EQ(f.activeControl(), &f.TXT_Points);
  // The OK handler hid the form, so it is shown again before Escape is tried.
  f.show();
  f.ev.clear();
  u.pressKey(ui::Key::Escape);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"BTN_Cancel.Click"}));
}

TEST_F(EventOrder, FocusedButtonsAndCheckBoxesTakeTheirOwnKeys) {
  EntryForm f(h);
  f.show();
  u.focus(f.BTN_Cancel);
  f.ev.clear();
  u.pressKey(ui::Key::Return);
  EXPECT_EQ(f.ev, std::vector<std::string>{"BTN_Cancel.Click"}) << "not the default button";
  f.show();
  u.focus(f.CHK_Save);
  f.ev.clear();
  u.pressKey(ui::Key::Space);
  EXPECT_EQ(f.ev, std::vector<std::string>{"CHK_Save.Click=1"});
}

TEST_F(EventOrder, TypingIntoAReadOnlyFieldIsAFailure) {
  EntryForm f(h);
  f.TXT_Name.readOnly = true;
  f.show();
  // With no onFailure handler set, a failed user action arrives as a HarnessFailure exception.
  EXPECT_THROW(u.type(f.TXT_Name, "x"), ui::test::HarnessFailure);
  EXPECT_EQ(f.TXT_Name.text(), "");
}

TEST_F(EventOrder, TypingRaisesChangePerCharacterAndAKeyCanBeDiscarded) {
  EntryForm f(h);
  f.show();
  f.TXT_Points.setText("99");
  f.ev.clear();
  // type replaces what the field holds: "99" is gone after the first character, and that
  // replacement counts as one Change.
  u.type(f.TXT_Points, "1x2");
  EXPECT_EQ(f.TXT_Points.text(), "12");
  EXPECT_EQ(f.ev, (std::vector<std::string>{"TXT_Points.GotFocus", "TXT_Points.Change", "TXT_Points.Change"}));
  f.TXT_Points.maxLength = 3;
  // append keeps the present text. "12" has room for one more character under maxLength 3, so "3"
  // is taken while "4" and "5" are dropped.
  u.append(f.TXT_Points, "345");
  EXPECT_EQ(f.TXT_Points.text(), "123");
}

TEST_F(EventOrder, KeyPreviewLetsTheFormSeeAndDiscardKeysFirst) {
  EntryForm f(h);
  f.keyPreview = true;
  // The key is passed by reference, and zeroing it stops it from reaching the focused control. F5
  // ends here, while Left goes on to TXT_Name, hence two form entries and one field entry.
  f.KeyDown = [&](int& key, int) {
    f.ev.push_back("Form.KeyDown");
    if (key == ui::Key::F5) key = 0;
  };
  f.TXT_Name.KeyDown = [&](int&, int) { f.ev.push_back("TXT_Name.KeyDown"); };
  f.show();
  u.focus(f.TXT_Name);
  f.ev.clear();
  u.pressKey(ui::Key::F5);
  u.pressKey(ui::Key::Left);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"Form.KeyDown", "Form.KeyDown", "TXT_Name.KeyDown"}));
}

TEST_F(EventOrder, TabMovesFocusInDeclarationOrderSkippingDisabledControls) {
  EntryForm f(h);
  f.show();
  // Takes the control between TXT_Points and CHK_Save out of the Tab order, so both directions
  // have to step over it.
  f.TXT_Name.setEnabled(false);
  u.focus(f.TXT_Points);
  u.pressKey(ui::Key::Tab);
  EXPECT_EQ(f.activeControl(), &f.CHK_Save);
  u.pressKey(ui::Key::Tab, ui::ShiftMask);
  EXPECT_EQ(f.activeControl(), &f.TXT_Points);
}

TEST_F(EventOrder, AltWithATabAcceleratorSelectsTheTab) {
  EntryForm f(h);
  f.show();
  u.focus(f.TXT_Name);
  f.ev.clear();
  u.pressKey('A', ui::AltMask);
  // No tab caption has the accelerator Z, so the tab stays at 1 and no event is raised. The empty
  // TXT_Name shows that Alt combinations are not typed as text.
  u.pressKey('Z', ui::AltMask);
  EXPECT_EQ(f.TAB_Main.tab(), 1);
  EXPECT_EQ(f.ev, std::vector<std::string>{"TAB_Main.Click(0)"});
  EXPECT_EQ(f.TXT_Name.text(), "");
}

TEST_F(EventOrder, ManualDragDropsTheSourceOnTheTarget) {
  EntryForm f(h);
  // Both labels are declared after the form and so are destroyed before it, while their parent
  // still exists.
  ui::Label swatch{f, "LBL_Swatch", "colour"};
  ui::Label target{f, "LBL_Target"};
  std::string dropped;
  target.DragDrop = [&](ui::Control& source, ui::Twips x, ui::Twips y) {
    // The casts drop the fraction, so the text reads "30,45" without decimals.
    dropped = source.name() + "@" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
  };
  f.show();
  u.drag(swatch, target, 30, 45);
  EXPECT_EQ(dropped, "LBL_Swatch@30,45");
}

TEST_F(EventOrder, HelpKeyAndCalculatorKey) {
  EntryForm f(h);
  // The form's id answers F1 for controls without one of their own: TXT_Points gives 1701, while
  // TXT_Name uses its own 1702.
  f.helpContextId = 1701;
  f.TXT_Name.helpContextId = 1702;
  f.show();
  u.focus(f.TXT_Points);
  u.pressKey(ui::Key::F1);
  u.focus(f.TXT_Name);
  u.pressKey(ui::Key::F1);
  u.pressKey('K', ui::CtrlMask);
  EXPECT_EQ(h.logOf("help"), (std::vector<std::string>{"1701", "1702"}));
  EXPECT_EQ(h.logOf("program"), std::vector<std::string>{ui::CalculatorProgram});
}

TEST_F(EventOrder, ControlArrayElementsLoadedAtRunTimeAreHiddenCopiesOfTheLowest) {
  EntryForm f(h);
  f.OPT_Units[0].move(100, 200, 900, 250);
  f.OPT_Units[0].tag = "unit";
  // The new element takes caption, tag and size from element 0, the lowest index. Indices may have
  // gaps: after this the array holds 0, 1 and 5.
  ui::OptionButton& added = f.OPT_Units.load(5);
  EXPECT_FALSE(added.visible());
  EXPECT_EQ(added.caption(), "SI");
  EXPECT_EQ(added.tag, "unit");
  EXPECT_EQ(added.width(), 900);
  EXPECT_EQ(added.index(), 5);
  EXPECT_EQ(&f.OPT_Units.load(5), &added) << "loading twice gives the same element";
  EXPECT_EQ(f.OPT_Units.indices(), (std::vector<int>{0, 1, 5}));
  f.show();
  // Loaded elements start hidden and have to be shown before the user can click them.
  added.setVisible(true);
  f.ev.clear();
  u.click(added);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"OPT_Units.Click(5)"}));
  f.OPT_Units.unload(5);
  // Unloading an index that is already gone does nothing. The element has also left the frame,
  // whose two children are the original options.
  f.OPT_Units.unload(5);
  EXPECT_FALSE(f.OPT_Units.exists(5));
  EXPECT_EQ(f.FRM_Units.children().size(), 2u);
}

// A window wraps the handler a shared page gave its button, keeps handlers aside and puts them
// back: a handler holding more than a pointer, copied or moved, must run with its own captures,
// and an empty function or a null pointer assigned must leave no handler at all.
TEST_F(EventOrder, HandlersWrappedSetAsideAndRestoredRunWithTheirOwnState) {
  EntryForm f(h);
  f.show();
  const std::string note = std::string(40, '-') + " first";  // too big to be kept inline
  // The captures are initialised before the assignment takes place, so page holds the handler set
  // in the constructor and not this new one. Calling it logs "BTN_OK.Click" and hides the form.
  f.BTN_OK.Click = [&f, note, page = f.BTN_OK.Click.fn] {
    f.ev.push_back(note);
    page();
  };
  int raised = 0;
  // The count lives inside the handler, which is why the lambda is mutable, while raised is shared
  // by reference and shows which copy ran last.
  f.CBO_Fluid.Click = [&f, &raised, count = 0]() mutable {
    raised = ++count;
    f.ev.push_back("count " + std::to_string(count));
  };
  const ui::Event<> wrapped = f.BTN_OK.Click;
  // Copied while count is still 0. The two calls on the original bring its own count to 2, yet
  // calling the copy sets raised to 1.
  ui::Event<> counter = f.CBO_Fluid.Click;
  f.CBO_Fluid.Click();
  f.CBO_Fluid.Click();
  counter();  // a copy carries its own count
  EXPECT_EQ(raised, 1);
  f.BTN_OK.Click = std::function<void()>();
  EXPECT_FALSE(f.BTN_OK.Click);
  f.CBO_Fluid.Click = static_cast<void (*)()>(nullptr);
  EXPECT_FALSE(f.CBO_Fluid.Click);
  // Raising an event without a handler does nothing, whereas calling an empty std::function
  // throws.
  f.CBO_Fluid.Click();
  f.BTN_OK.Click = wrapped;
  f.ev.clear();
  u.click(f.BTN_OK);
  EXPECT_EQ(f.ev, (std::vector<std::string>{"BTN_OK.GotFocus", note, "BTN_OK.Click"}));
  // Hidden by the constructor's handler, reached through the restored wrapper, so the whole chain
  // survived being copied and put back.
  EXPECT_FALSE(f.visible());
}

TEST_F(EventOrder, ArraysOfEveryCommonKindServeAsPagesFieldsAndButtons) {
  EntryForm f(h);
  ui::ControlArray<ui::Frame> pages{f, "FRM_Page", {"General", "Advanced"}};
  // The arrays below take pages[0] and pages[1] as parents, so this one has to be declared before
  // them.
  ui::ControlArray<ui::TextBox> fields{pages[0], "TXT_Field", 3};
  ui::ControlArray<ui::Label> labels{pages[1], "LBL_Field", {"Flow", "Head"}};
  ui::ControlArray<ui::CommandButton> buttons{f, "BTN_Step", {"<", ">"}};
  std::vector<int> changed;
  fields.Change = [&](int i) { changed.push_back(i); };
  f.show();
  // The labels' own visible setting is not touched; effectivelyVisible also takes the parents into
  // account.
  pages[1].setVisible(false);
  EXPECT_FALSE(labels[0].effectivelyVisible());
  u.type(fields[2], "7");
  fields[0].setText("x");
  // Typed and programmatic changes both reach the one handler of the array, each with the index of
  // its element.
  EXPECT_EQ(changed, (std::vector<int>{2, 0}));
  EXPECT_EQ(labels[1].caption(), "Head");
  EXPECT_EQ(buttons[1].caption(), ">");
}

TEST_F(EventOrder, ControlsOnHiddenPagesOrDisabledFramesCannotBeUsed) {
  EntryForm f(h);
  // Placed on tab 1 while tab 0 is current, so it cannot be seen until that tab is selected.
  ui::TextBox onPage{f.TAB_Main.page(1), "TXT_Advanced"};
  f.show();
  EXPECT_FALSE(onPage.effectivelyVisible());
  u.selectTab(f.TAB_Main, 1);
  EXPECT_TRUE(onPage.effectivelyVisible());
  f.FRM_Mode.setEnabled(false);
  EXPECT_FALSE(f.OPT_Mode[0].effectivelyEnabled());
  std::vector<std::string> failures;
  // With this handler set, failures are collected as messages and the click returns, so the test
  // can check the text. An array element is named with its index, as in "OPT_Mode(0)".
  h.onFailure = [&](const std::string& m) { failures.push_back(m); };
  u.click(f.OPT_Mode[0]);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("OPT_Mode(0)"), std::string::npos);
  EXPECT_NE(failures[0].find("disabled"), std::string::npos);
}

// ---- Forms, modal loops, timers ------------------------------------------------------------

class Owner : public ui::Form {
 public:
  std::vector<std::string> ev;
  int longWorkRuns = 0;
  // Tests that do not want the nested form set this to true before showing the owner.
  bool activated = false;
  ui::Timer TMR_Poll{*this, "TMR_Poll"};
  explicit Owner(ui::Backend& b) : Form(b, "Owner", "Owner") {
    Load = [this] { ev.push_back("Load"); };
    // Runs again inside itself: closing the modal child reactivates the owner while show has not
    // yet returned here. That gives Activate, Deactivate, Activate and only then "child ok".
    Activate = [this] {
      ev.push_back("Activate");
      if (activated) return;  // the long work runs once, not again after nested forms close
      // Set before the child is shown. If it were set afterwards, the nested Activate would open
      // another child, and so on without end.
      activated = true;
      ++longWorkRuns;
      EntryForm child(backend());
      child.load();
      child.show(ui::Modal, this);
      // The child has been hidden but not destroyed, so its result can still be read.
      ev.push_back(child.Cancelled ? "child cancelled" : "child ok");
      child.unload();
    };
    Deactivate = [this] { ev.push_back("Deactivate"); };
  }
};

TEST_F(EventOrder, NestedModalFormsReactivateTheOwnerWhichGuardsItsFirstActivation) {
  // Registered ahead of owner.show(), because the whole modal exchange takes place inside that
  // call.
  h.onModal<EntryForm>([&](EntryForm& f, User& user) {
    user.type(f.TXT_Points, "20");
    user.click(f.BTN_OK);
  });
  Owner owner(h);
  owner.show();
  EXPECT_EQ(owner.ev, (std::vector<std::string>{"Load", "Activate", "Deactivate", "Activate", "child ok"}));
  EXPECT_EQ(owner.longWorkRuns, 1);
  EXPECT_EQ(h.activeForm(), &owner);
  h.verifyAllConsumed();
}

TEST_F(EventOrder, UnloadAsksQueryUnloadThenUnloadAndCanBeCancelled) {
  EntryForm f(h);
  f.show();
  bool refuse = true;
  // Replaces the constructor's QueryUnload but keeps its log format; the constructor's Unload
  // handler stays in place.
  f.QueryUnload = [&](int mode, bool& cancel) {
    f.ev.push_back("QueryUnload(" + std::to_string(mode) + ")");
    cancel = refuse;
  };
  f.ev.clear();
  // An unload called from code reports mode 1, while the user's close further down reports 0. The
  // refusal stops the sequence before Unload is raised.
  EXPECT_FALSE(f.unload());
  EXPECT_TRUE(f.loaded());
  refuse = false;
  u.close(f);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(f.unload()) << "unloading an unloaded form does nothing";
  EXPECT_EQ(f.ev, (std::vector<std::string>{"QueryUnload(1)", "QueryUnload(0)", "Unload"}));
}

TEST_F(EventOrder, UnloadingInsideAClickHandlerKeepsTheFormObjectUsable) {
  EntryForm f(h);
  // The form is unloaded while its own click is still being handled and its modal loop is running.
  // show still has to return, and the object's members have to stay readable afterwards.
  f.BTN_Cancel.Click = [&] { f.unload(); };
  h.onModal<EntryForm>([&](EntryForm& form, User& user) { user.click(form.BTN_Cancel); });
  f.show(ui::Modal);
  EXPECT_FALSE(f.loaded());
  EXPECT_TRUE(f.Cancelled);
  EXPECT_EQ(f.TXT_Points.text(), "");
}

TEST_F(EventOrder, ShowingRaisesLoadResizeActivateAndTheFrameAsksItsChildrenBeforeClosing) {
  ui::MdiFrame frame(h, "MainForm", "Main");
  EntryForm child(h);
  // The flag tells whether the child is permanent. With false it can be closed; the next test
  // passes true and closing minimizes it.
  frame.addChild(child, false);
  std::vector<std::string> ev;
  frame.Load = [&] { ev.push_back("Main.Load"); };
  frame.Resize = [&] { ev.push_back("Main.Resize"); };
  frame.Activate = [&] { ev.push_back("Main.Activate"); };
  frame.QueryUnload = [&](int mode, bool&) { ev.push_back("Main.QueryUnload(" + std::to_string(mode) + ")"); };
  frame.Unload = [&](bool&) { ev.push_back("Main.Unload"); };
  bool keepChild = true;
  child.QueryUnload = [&](int mode, bool& cancel) {
    ev.push_back("Child.QueryUnload(" + std::to_string(mode) + ")");
    cancel = keepChild;
  };
  child.Unload = [&](bool&) { ev.push_back("Child.Unload"); };
  frame.show();
  child.show();
  // Hiding and showing a loaded form raises Activate again, but neither Load nor Resize.
  frame.hide();
  frame.show();
  // The frame is asked first with mode 0, then the child with mode 4. The child's refusal makes
  // the frame's unload fail, and neither form gets an Unload.
  EXPECT_FALSE(frame.unload(ui::FromControlMenu));
  EXPECT_TRUE(child.loaded());
  keepChild = false;
  // Both are asked before either is unloaded. Then the child goes first and the frame last.
  EXPECT_TRUE(frame.unload(ui::FromControlMenu));
  EXPECT_FALSE(child.loaded());
  EXPECT_EQ(ev, (std::vector<std::string>{"Main.Load", "Main.Resize", "Main.Activate", "Main.Activate",
                                          "Main.QueryUnload(0)", "Child.QueryUnload(4)",
                                          "Main.QueryUnload(0)", "Child.QueryUnload(4)", "Child.Unload", "Main.Unload"}));
}

TEST_F(EventOrder, PermanentMdiChildMinimizesWhenClosedFromItsBox) {
  ui::MdiFrame frame(h, "MainForm", "Main");
  EntryForm child(h);
  frame.addChild(child, true);
  frame.show();
  child.show();
  u.close(child);
  EXPECT_TRUE(child.loaded());
  EXPECT_EQ(child.windowState(), ui::WindowState::Minimized);
  // Restored first, so that the child takes part in the tiling. As the single child it gets the
  // frame's full inner width.
  child.setWindowState(ui::WindowState::Normal);
  frame.move(0, 0, 9000, 6000);
  frame.arrange(ui::MdiFrame::TileVertical);
  EXPECT_EQ(child.width(), frame.scaleWidth());
  frame.minimizeAll();
  EXPECT_EQ(child.windowState(), ui::WindowState::Minimized);
}

TEST_F(EventOrder, TimersFireOnlyAsTheClockAdvancesAndNeverReenter) {
  Owner owner(h);
  // Keeps Activate from opening the nested form, for which this test has no script.
  owner.activated = true;
  int ticks = 0, nested = 0;
  owner.TMR_Poll.Tick = [&] {
    // Five seconds pass here, enough for five more ticks of a one-second timer, yet ticks stays at
    // 1.
    ++ticks;
    // A yield inside the handler lets other work run, but not this handler again.
    h.advance(std::chrono::milliseconds(5000));
    ++nested;
  };
  owner.TMR_Poll.setInterval(1000);
  // The clock moves on by 5 seconds even though the unloaded form's timer does not run; the total
  // checked further down includes them.
  h.advance(std::chrono::milliseconds(5000));
  EXPECT_EQ(ticks, 0) << "timers of an unloaded form do not run";
  owner.show();
  // Starts the count at the present time, so the tick falls after exactly 1000 ms: not at 999, but
  // with the next one.
  owner.TMR_Poll.restart();
  h.advance(std::chrono::milliseconds(999));
  EXPECT_EQ(ticks, 0);
  h.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(nested, 1);
  // The harness clock starts at 9:00, or 32400 s. Added are 5 s before the form was shown, 1 s up
  // to the tick and 5 s inside the handler, which makes 32411.
  EXPECT_DOUBLE_EQ(h.timer(), 9 * 3600 + 5 + 1 + 5) << "the clock never runs back after a nested wait";
  owner.TMR_Poll.setEnabled(false);
  h.advance(std::chrono::milliseconds(10000));
  EXPECT_EQ(ticks, 1);
}

TEST_F(EventOrder, ClockGivesSecondsSinceMidnightAndWraps) {
  h.setTimeOfDay(86399.5);
  EXPECT_DOUBLE_EQ(h.timer(), 86399.5);
  h.wait(1.0);
  // 86399.5 + 1 is 86400.5, and a day has 86400 seconds, which leaves 0.5.
  EXPECT_NEAR(h.timer(), 0.5, 1e-9);
}

TEST_F(EventOrder, EnablingATimerRestartsItsCount) {
  Owner owner(h);
  owner.activated = true;
  int ticks = 0;
  owner.TMR_Poll.Tick = [&] { ++ticks; };
  owner.TMR_Poll.setInterval(1000);
  owner.show();
  h.advance(std::chrono::milliseconds(600));
  owner.TMR_Poll.setEnabled(false);
  // Discards the 600 ms already counted. After the next 600 ms, 1200 ms have passed in all but
  // only 600 since this point, so nothing fires until another 400 complete the interval.
  owner.TMR_Poll.setEnabled(true);
  h.advance(std::chrono::milliseconds(600));
  EXPECT_EQ(ticks, 0);
  h.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(ticks, 1);
}

}  // namespace
