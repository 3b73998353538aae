/*
 * Turns user gestures such as clicks, key strokes, typed text and drags into handler calls and
 * state changes on forms and controls. A gesture on a control typically checks Usable, takes the
 * focus through focus() and raises mouse events around the state change; a false result means it
 * did not take effect as asked. pressKey is a chain in which the first taker ends the stroke,
 * while typeText feeds characters straight to the key handlers. Handlers may change or zero a key,
 * or move the focus themselves, so the order of calls and the checks after them matter.
 * focusRequests_, interruptions_ and pointerBar_ carry state between calls.
 */
#include "platform/ui/InputRouter.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/BarModel.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace ui {

// Started by Ctrl+K in pressKey, unless StartCalculator is set, which then runs in its place.
std::string CalculatorProgram = "gnome-calculator";
void (*StartCalculator)() = nullptr;

namespace {

bool Usable(Control& c) { return c.effectivelyVisible() && c.effectivelyEnabled(); }

// The key code of a typed character.
int KeyCodeFor(char ch) {
  // The character functions need an unsigned value: a negative char would be undefined behaviour.
  // Letters give the upper-case code, so 'a' and 'A' both yield 65 and only the shift state tells
  // them apart.
  unsigned char u = static_cast<unsigned char>(ch);
  if (std::isalpha(u)) return std::toupper(u);
  if (std::isdigit(u) || ch == ' ') return u;
  if (ch == '\r' || ch == '\n') return Key::Return;
  if (ch == '.') return 190;
  if (ch == '-') return 189;
  if (ch == ',') return 188;
  return u;
}

// The character a key stroke types, or 0.
int AsciiFor(int key, int shift) {
  // Ctrl and Alt combinations type nothing, so pressKey raises no KeyPress for them. Key 'A' gives
  // 97 alone and 65 with Shift. Punctuation keys give 0 here; typeText passes such characters on
  // directly.
  if (shift & (CtrlMask | AltMask)) return 0;
  if (key >= 'A' && key <= 'Z') return (shift & ShiftMask) ? key : std::tolower(key);
  if ((key >= '0' && key <= '9') || key == Key::Space) return key;
  if (key == Key::Return || key == Key::Back || key == Key::Escape) return key;
  return 0;
}

bool IsMultiLine(Control* c) {
  // The cast of a null pointer yields null, so a form without an active control counts as not
  // multi-line.
  auto* t = dynamic_cast<TextBox*>(c);
  return t && t->multiLine;
}

// Inserts a typed character into a control that takes text.
void Insert(Control* c, int ascii) {
  if (auto* t = dynamic_cast<TextBox*>(c)) {
    // With no selection, Backspace first selects the character before the cursor and then deletes
    // it: in "abc" with the cursor at 3, the selection becomes start 2, length 1, leaving "ab".
    if (ascii == Key::Back) {
      if (t->selLength == 0 && t->selStart > 0) {
        --t->selStart;
        t->selLength = 1;
      }
      // Other control characters such as Escape fall through both branches and insert nothing.
      // Enter goes in as the two characters of a line break, and only in a multi-line box.
      t->replaceSelection("");
    } else if (ascii >= 32 || (ascii == Key::Return && t->multiLine)) {
      t->replaceSelection(ascii == Key::Return ? std::string("\r\n") : std::string(1, static_cast<char>(ascii)));
    }
  } else if (auto* cb = dynamic_cast<ComboBox*>(c); cb && cb->style != ComboStyle::DropDownList) {
    if (ascii == Key::Back) {
      const int end = static_cast<int>(cb->text().size());
      // Without a noted selection the cursor is taken to be at the end of the text, so Backspace
      // removes the last character.
      ComboSelection sel = NotedComboSelection(*cb).value_or(ComboSelection{end, 0});
      if (sel.length == 0 && sel.start > 0) NoteComboSelection(*cb, sel.start - 1, 1);
      else if (sel.length == 0) return;
      ReplaceComboSelection(*cb, "");
    } else if (ascii >= 32) {
      ReplaceComboSelection(*cb, std::string(1, static_cast<char>(ascii)));
    }
  }
}

std::vector<Control*> TabOrder(Form& f) {
  std::vector<Control*> list;
  for (Control* c : f.allControls())
    if (c->canFocus() && c->tabStop && Usable(*c)) list.push_back(c);
  // The sort is stable so that controls sharing a tabIndex keep their order from allControls().
  std::stable_sort(list.begin(), list.end(), [](Control* a, Control* b) { return a->tabIndex < b->tabIndex; });
  return list;
}

// Finds the next visible row in the direction of step, skipping hidden ones, and stays put when
// there is none. With one fixed row and row 3 hidden, going down from 2 gives 4; going up from 1
// gives 1, as fixed rows are out of reach.
int NextShownRow(FlexGrid& g, int from, int step) {
  for (int r = from + step; r >= g.fixedRows() && r < g.rows(); r += step)
    if (g.rowShown(r)) return r;
  return from;
}

}  // namespace

bool InputRouter::focus(Control& c) {
  // Counted before any check, so even a request that is refused shows up to an outer focus()
  // waiting on its LostFocus handler.
  ++focusRequests_;
  Form& f = c.form();
  if (!c.canFocus() || !Usable(c)) return false;
  Control* old = f.activeControl();
  if (old == &c) return true;
  if (old) {
    // LostFocus can run arbitrary code. If it caused an interruption, asked for the focus anywhere
    // or changed the active control, this move is dropped, so the handler's choice stands and
    // GotFocus is not raised.
    long boxes = interruptions_, requests = focusRequests_;
    old->LostFocus();
    if (interruptions_ != boxes || focusRequests_ != requests || f.activeControl() != old) return false;
  }
  // Set before GotFocus so that the handler already sees the new active control.
  f.setActiveControl(&c);
  c.GotFocus();
  return true;
}

bool InputRouter::click(Control& c, Twips x, Twips y) {
  if (!Usable(c)) return false;
  if (backend_.activeForm() != &c.form()) c.form().setFocus();
  // A control that takes the focus but is refused it gets no mouse events and no Click. One that
  // cannot take it is clicked without moving the focus.
  if (c.canFocus() && !focus(c)) return false;
  c.MouseDown(LeftButton, 0, x, y);
  c.MouseUp(LeftButton, 0, x, y);
  if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
    // A value other than 1 becomes 1, so a third state goes to checked rather than unchecked.
    cb->setValue(cb->value() == 1 ? 0 : 1);  // raises Click
  } else if (auto* ob = dynamic_cast<OptionButton*>(&c)) {
    ob->setValue(true);  // raises Click only on a change
  } else if (auto* g = dynamic_cast<Graph*>(&c)) {
    g->Click();
    g->clickAt({x, y});
  } else {
    c.Click();
  }
  return true;
}

// The whole single click comes first, with its Click event and its change of value; DblClick
// follows only if that click went through.
bool InputRouter::dblClick(Control& c, Twips x, Twips y) {
  if (!click(c, x, y)) return false;
  c.DblClick();
  return true;
}

// what is 0 for a press, 1 for a move and anything else for a release. Only a press asks for the
// focus, and a refusal drops it before MouseDown.
void InputRouter::mouse(Control& c, int what, int button, int shift, Twips x, Twips y) {
  if (!Usable(c)) return;
  if (what == 0) {
    if (c.canFocus() && !focus(c)) return;
    c.MouseDown(button, shift, x, y);
  } else if (what == 1) {
    if (c.kind() == ControlKind::ToolBar) {
      enterBar(static_cast<ToolBar&>(c));
    } else {
      // Moving over any other control forgets the bar, so coming back to it counts as a new entry.
      pointerBar_ = nullptr;
    }
    c.MouseMove(button, shift, x, y);
  } else {
    c.MouseUp(button, shift, x, y);
    // A right click on a bar is the user's way to customize it.
    if (c.kind() == ControlKind::ToolBar && button == RightButton) static_cast<ToolBar&>(c).customize();
  }
}

void InputRouter::leaveBar(ToolBar& bar) {
  // Only the bar being left may clear the pointer; a late call for another bar must not undo a
  // newer entry.
  if (pointerBar_ == &bar) pointerBar_ = nullptr;
}

void InputRouter::enterBar(ToolBar& bar) {
  if (pointerBar_ == &bar || !Usable(bar)) return;
  // Recorded before the call, so a nested enterBar for the same bar returns at once; moves within
  // the bar do not enter it again.
  pointerBar_ = &bar;
  bar.enterBar();
}

void InputRouter::mouse(Form& f, int what, int button, int shift, Twips x, Twips y) {
  if (!f.loaded() || !f.enabled()) return;
  if (what == 0) f.MouseDown(button, shift, x, y);
  else if (what == 1) f.MouseMove(button, shift, x, y);
  else f.MouseUp(button, shift, x, y);
}

// Sends one key stroke through, in order: default and cancel buttons, Ctrl+A, the form's preview,
// a focused button or check box, tool bar shortcuts, tab accelerators, F1, Ctrl+K, the grid editor
// and the focused control. Moving a step changes who gets the key first.
void InputRouter::pressKey(Form& f, int key, int shift) {
  Control* t = f.activeControl();
  auto* grid = dynamic_cast<FlexGrid*>(t);
  bool gridEditing = grid && grid->editing();
  // Enter and Escape go to the default and cancel buttons without moving the focus.
  if (key == Key::Return && shift == 0 && !IsMultiLine(t) && !gridEditing &&
      dynamic_cast<CommandButton*>(t) == nullptr) {
    // Click is called directly, so the control being left gets no LostFocus and work done in that
    // handler does not run first. An open grid editor, a multi-line box and a focused button keep
    // Enter for themselves.
    if (CommandButton* b = f.defaultButton()) {
      b->Click();
      return;
    }
  }
  if (key == Key::Escape && shift == 0 && !gridEditing) {
    if (CommandButton* b = f.cancelButton()) {
      b->Click();
      return;
    }
  }
  // A text box (or the edit field of a combo box) selects all its text on Ctrl+A before the window
  // or a menu sees the key.
  if (key == 'A' && shift == CtrlMask) {
    if (auto* tb = dynamic_cast<TextBox*>(t)) {
      tb->selectAll();
      return;
    }
    if (auto* cb = dynamic_cast<ComboBox*>(t); cb && cb->style != ComboStyle::DropDownList) {
      NoteComboSelection(*cb, 0, static_cast<int>(cb->text().size()));
      return;
    }
  }
  // Handlers work on this copy; setting it to 0 swallows the stroke, including its KeyPress and
  // KeyUp. The original key is kept for KeyUp at the end.
  int k = key;
  if (f.keyPreview) {
    f.KeyDown(k, shift);
    if (k == 0) return;
  }
  // A focused button takes Enter and Space itself; a focused check box toggles on Space.
  if (shift == 0 && (k == Key::Return || k == Key::Space)) {
    if (auto* b = dynamic_cast<CommandButton*>(t)) {
      b->Click();
      return;
    }
  }
  if (shift == 0 && k == Key::Space) {
    if (auto* cb = dynamic_cast<CheckBox*>(t)) {
      cb->setValue(cb->value() == 1 ? 0 : 1);
      return;
    }
  }
  for (Control* c : f.allControls())
    if (auto* bar = dynamic_cast<ToolBar*>(c); bar && bar->forwardShortcut(k, shift)) return;
  if (shift == AltMask && k >= 'A' && k <= 'Z') {
    for (Control* c : f.allControls()) {
      auto* tabs = dynamic_cast<TabbedDialog*>(c);
      // Hidden or disabled tab controls are passed over, so another one on the form can still
      // answer the same letter.
      if (!tabs || !Usable(*tabs)) continue;
      int tab = tabs->tabForAccelerator(static_cast<char>(k));
      if (tab >= 0) {
        tabs->setTab(tab);
        return;
      }
    }
  }
  if (k == Key::F1 && shift == 0) {
    // The focused control's own topic wins, and 0 means it has none. F1 ends here even when the
    // form has no topic either.
    int topic = (t && t->helpContextId != 0) ? t->helpContextId : f.helpContextId;
    if (topic != 0) f.backend().services().showHelp(topic);
    return;
  }
  if (k == 'K' && shift == CtrlMask) {
    if (StartCalculator != nullptr) {
      StartCalculator();
    } else {
      f.backend().services().startProgram(CalculatorProgram, {});
    }
    return;
  }
  if (gridEditing) {
    // The grid may substitute another key, and its answer decides what happens. The cell is left
    // only after commitEdit accepts the text, so a refused edit keeps its place; Enter commits
    // without moving, and Tab stops at the last column.
    int edited = grid->editKeyDown(k, shift);
    if (edited == Key::Escape) {
      grid->cancelEdit();
    } else if (edited == Key::Return || edited == Key::Tab || edited == Key::Down || edited == Key::Up) {
      if (grid->commitEdit()) {
        if (edited == Key::Down || edited == Key::Up)
          grid->select(NextShownRow(*grid, grid->row(), edited == Key::Down ? 1 : -1), grid->col());
        else if (edited == Key::Tab)
          grid->select(grid->row(), std::min(grid->col() + 1, grid->cols() - 1));
      }
    }
    return;
  }
  if (t) {
    t->KeyDown(k, shift);
    if (k == 0) return;
  }
  if (k == Key::Tab && !(shift & (CtrlMask | AltMask))) {
    auto order = TabOrder(f);
    if (!order.empty()) {
      auto it = std::find(order.begin(), order.end(), t);
      int n = static_cast<int>(order.size());
      int at = it == order.end() ? 0 : static_cast<int>(it - order.begin());
      // Wraps at both ends. Adding n keeps the remainder from going negative: with three controls,
      // Shift+Tab from 0 gives (-1 + 3) % 3 = 2. An active control outside the order leads to the
      // first one.
      int next = it == order.end() ? 0 : ((at + ((shift & ShiftMask) ? -1 : 1)) % n + n) % n;
      focus(*order[next]);
    }
    return;
  }
  // Navigation keys move list and grid selections.
  if (auto* list = dynamic_cast<ListControl*>(t); list && (k == Key::Down || k == Key::Up)) {
    int i = list->listIndex() + (k == Key::Down ? 1 : -1);
    // The bounds check stops at both ends without wrapping; with nothing selected (-1), Down picks
    // item 0 and Up does nothing.
    if (i >= 0 && i < list->listCount()) list->setListIndex(i);
  } else if (grid && (k == Key::Down || k == Key::Up)) {
    grid->select(NextShownRow(*grid, grid->row(), k == Key::Down ? 1 : -1), grid->col());
  } else if (grid && k == Key::F2) {
    grid->editCell();
  } else if (auto* tb = dynamic_cast<TextBox*>(t); tb && k == Key::Delete) {
    if (tb->selLength == 0) tb->selLength = 1;
    tb->replaceSelection("");
  } else if (auto* cb = dynamic_cast<ComboBox*>(t); cb && cb->style != ComboStyle::DropDownList && k == Key::Delete) {
    // Delete takes the selection, else the character after the cursor (none at the end).
    if (std::optional<ComboSelection> sel = NotedComboSelection(*cb)) {
      if (sel->length == 0) NoteComboSelection(*cb, sel->start, 1);
      if (sel->start < static_cast<int>(cb->text().size())) ReplaceComboSelection(*cb, "");
    }
  }
  int ascii = AsciiFor(k, shift);
  if (ascii != 0) {
    // The form sees the character before the control, and either may replace it or set it to 0.
    // Insert therefore uses the value left by both, and a zero keeps the text unchanged.
    if (f.keyPreview) f.KeyPress(ascii);
    if (ascii != 0 && t) t->KeyPress(ascii);
    if (ascii != 0) Insert(t, ascii);
  }
  int up = key;
  if (t) t->KeyUp(up, shift);
  if (f.keyPreview) f.KeyUp(up, shift);
}

// Types characters without going through pressKey, so default buttons, shortcuts and Tab movement
// play no part. With replace the old content gives way to the text; otherwise the text goes in at
// the current selection, or at the end of a grid editor's text.
bool InputRouter::typeText(Control& c, const std::string& text, bool replace) {
  if (!Usable(c)) return false;
  if (!focus(c)) return false;
  Form& f = c.form();
  if (auto* g = dynamic_cast<FlexGrid*>(&c)) {
    if (!g->editing() && !g->editCell()) return false;
    // A grid editor receives the text in one piece, without key events for each character, and
    // stays open; committing it is left to the caller.
    g->setEditText((replace ? std::string() : g->editText()) + text);
    return true;
  }
  if (replace) {
    if (auto* tb = dynamic_cast<TextBox*>(&c)) tb->selectAll();
    if (auto* cb = dynamic_cast<ComboBox*>(&c); cb && cb->style != ComboStyle::DropDownList) cb->setText("");
  }
  for (char ch : text) {
    int k = KeyCodeFor(ch);
    int shift = std::isupper(static_cast<unsigned char>(ch)) ? ShiftMask : 0;
    if (f.keyPreview) {
      f.KeyDown(k, shift);
      // A swallowed key skips just this character, with no KeyPress or KeyUp, and typing goes on
      // with the next.
      if (k == 0) continue;
    }
    c.KeyDown(k, shift);
    if (k == 0) continue;
    int ascii = static_cast<unsigned char>(ch);
    if (f.keyPreview) f.KeyPress(ascii);
    if (ascii != 0) c.KeyPress(ascii);
    if (ascii != 0) Insert(&c, ascii);
    int up = KeyCodeFor(ch);
    c.KeyUp(up, shift);
  }
  return true;
}

bool InputRouter::selectItem(ListControl& list, int index, int shift) {
  if (!Usable(list) || index < 0 || index >= list.listCount()) return false;
  if (!focus(list)) return false;
  list.MouseDown(LeftButton, shift, 0, 0);
  auto* lb = dynamic_cast<ListBox*>(&list);
  // Read before the selection changes, because it is the starting point of a Shift run.
  const int anchor = lb ? lb->listIndex() : -1;
  if (lb && lb->multiSelect == MultiSelect::Extended && (shift & ShiftMask) && anchor >= 0 && anchor < lb->listCount() &&
      lb->style == ListStyle::Standard) {
    // The run from the item clicked last to this one, this one last (it keeps the focus).
    const int step = index >= anchor ? 1 : -1;
    // Runs in either direction and includes both ends: anchor 5 and index 2 visit 5, 4, 3, 2.
    // Items already selected are left alone, as toggling them would break the run.
    for (int i = anchor;; i += step) {
      if (!lb->selected(i)) lb->setSelected(i, true);
      if (i == index) break;
    }
  } else if (lb && (lb->multiSelect != MultiSelect::None || lb->style == ListStyle::CheckBoxes)) {
    lb->setSelected(index, !lb->selected(index));  // ItemCheck, Click
  } else {
    list.setListIndex(index);
  }
  list.MouseUp(LeftButton, shift, 0, 0);
  return true;
}

bool InputRouter::selectTab(TabbedDialog& tabs, int tab) {
  // Tabs here count from 0, whereas the TabStrip overload below counts from 1.
  if (!Usable(tabs) || tab < 0 || tab >= tabs.tabs() || !tabs.tabVisible(tab)) return false;
  if (!focus(tabs)) return false;
  tabs.setTab(tab);
  return true;
}

bool InputRouter::selectTab(TabStrip& strip, int index) {
  if (!Usable(strip) || index < 1 || index > strip.count()) return false;
  if (!focus(strip)) return false;
  strip.select(index);
  return true;
}

bool InputRouter::clickNode(TreeView& tree, const std::string& key) {
  TreeView::Node* n = tree.node(key);
  if (!n || !Usable(tree) || !focus(tree)) return false;
  tree.MouseDown(LeftButton, 0, 0, 0);
  // The node is selected before NodeClick so that the handler finds the new selection in place.
  tree.select(n);
  tree.NodeClick(*n);
  tree.MouseUp(LeftButton, 0, 0, 0);
  tree.Click();
  return true;
}

bool InputRouter::clickListItem(ListView& list, int index, bool doubleClick) {
  // List items count from 1, so 0 is refused rather than meaning the first one.
  if (index < 1 || index > list.count() || !Usable(list) || !focus(list)) return false;
  list.MouseDown(LeftButton, 0, 0, 0);
  list.select(index);
  list.ItemClick(list.item(index));
  list.MouseUp(LeftButton, 0, 0, 0);
  list.Click();
  if (doubleClick) list.DblClick();
  return true;
}

bool InputRouter::clickColumnHeading(ListView& list, int column) {
  if (column < 1 || column > static_cast<int>(list.columns.size()) || !Usable(list)) return false;
  // A heading click leaves the focus and the selected item as they are.
  list.ColumnClick(column);
  return true;
}

bool InputRouter::slide(Slider& s, int value) {
  if (!Usable(s) || !focus(s)) return false;
  s.Scroll();
  s.setValue(value);
  return true;
}

bool InputRouter::clickTool(ToolBar& bar, int id) {
  if (!Usable(bar)) return false;
  // The focus is not moved to the bar, so a control being edited gets no LostFocus before the tool
  // runs.
  return bar.clickTool(id);
}

bool InputRouter::clickPanel(StatusBar& bar, int panel) {
  if (!Usable(bar) || panel < 1 || panel > bar.panelCount()) return false;
  bar.PanelClick(panel);
  return true;
}

bool InputRouter::clickCell(FlexGrid& g, int r, int c) {
  if (!Usable(g) || r < 0 || r >= g.rows() || c < 0 || c >= g.cols()) return false;
  if (!focus(g)) return false;
  // Set before MouseDown so that mouse handlers can ask which cell is under the pointer.
  g.mouseRow = r;
  g.mouseCol = c;
  g.MouseDown(LeftButton, 0, 0, 0);
  g.select(r, c);
  g.MouseUp(LeftButton, 0, 0, 0);
  g.Click();
  // The grid or a handler may have put the selection elsewhere; the click then reports false
  // although its events were raised.
  return g.row() == r && g.col() == c;
}

bool InputRouter::dblClickCell(FlexGrid& g, int r, int c) {
  if (!clickCell(g, r, c)) return false;
  g.DblClick();
  return true;
}

bool InputRouter::editCell(FlexGrid& g, int r, int c, const std::string& text, int commitKey) {
  if (!clickCell(g, r, c)) return false;
  if (!g.editCell()) return false;
  g.setEditText(text);
  // Noted before the key is sent, so an editor already closed by setting the text does not pass
  // for a commit. Afterwards, an editor still open on the same cell means the text was refused.
  bool before = g.editing();
  pressKey(g.form(), commitKey, 0);
  // Committed: the editor closed, or moved on to the cell the key went to (a table whose cells
  // open their editor on arrival).
  return before && (!g.editing() || g.row() != r || g.col() != c);
}

bool InputRouter::pickCell(FlexGrid& g, int r, int c, int index) {
  if (!clickCell(g, r, c)) return false;
  // The list is consulted only after the editor opens. An index outside it returns false without
  // committing or cancelling the edit.
  if (!g.editCell() || index < 0 || index >= g.comboCount()) return false;
  g.setComboIndex(index);
  if (!g.comboCloseUp()) return false;
  return g.commitEdit();
}

bool InputRouter::toggleCell(FlexGrid& g, int r, int c) {
  if (!Usable(g) || !focus(g)) return false;
  g.mouseRow = r;
  g.mouseCol = c;
  g.MouseDown(LeftButton, 0, 0, 0);
  g.select(r, c);
  // The answer is kept until the end so that MouseUp and Click follow even when the grid refuses
  // the toggle.
  bool toggled = g.toggleCheck(r, c);
  g.MouseUp(LeftButton, 0, 0, 0);
  g.Click();
  return toggled;
}

bool InputRouter::dragRow(FlexGrid& g, int from, int to) {
  if (!Usable(g) || !g.dragRows || from == to) return false;
  const int first = g.fixedRows();
  // Fixed rows can be neither dragged nor used as a destination: with one fixed row, row 0 is
  // refused at both ends.
  if (from < first || to < first || from >= g.rows() || to >= g.rows()) return false;
  if (!focus(g)) return false;
  g.moveRow(from, to);
  g.AfterMoveRow(from, to);
  return true;
}

bool InputRouter::dragDrop(Control& source, Control& target, Twips x, Twips y) {
  if (!Usable(source) || !Usable(target)) return false;
  // Only the target's handler is called; the source gets no mouse events and the focus stays put.
  target.DragDrop(source, x, y);
  return true;
}

void InputRouter::closeForm(Form& f) {
  // A permanent child is minimized instead of unloaded, so it stays loaded after its close box is
  // used. Other forms are told that the close came from the control menu.
  if (f.permanentChild) {
    f.setWindowState(WindowState::Minimized);
    return;
  }
  f.unload(FromControlMenu);
}

}  // namespace ui
