#pragma once
// Turns user gestures into the classic event sequence. Every backend calls it (the headless
// harness for scripted users, the real backend from its widget signals), so the order of events
// is decided here alone.
//
// Rules kept:
// - LostFocus / GotFocus fire only for focus moves within a form. A click on a focusable control
//   first moves the focus; when the LostFocus handler shows a box or a form, or moves the focus
//   itself, the click is swallowed.
// - Enter clicks the default button and Escape the cancel button without moving the focus; a
//   focused button takes Enter and Space itself.
// - With KeyPreview the form sees keys first; a handler discards a key by setting it to 0.
// - Alt+letter selects the tab of a tabbed dialog whose caption has that accelerator.
// - F1 opens the help topic of the control or form; Ctrl+K starts the calculator.
// - Closing a form from its title bar unloads it with FromControlMenu; a permanent MDI child is
//   minimized instead.
#include <string>

#include "platform/ui/Values.h"

namespace ui {

class Backend;
class Control;
class Form;
class ListControl;
class FlexGrid;
class TabbedDialog;
class TabStrip;
class TreeView;
class ListView;
class Slider;
class ToolBar;
class StatusBar;

// The program started by Ctrl+K.
extern std::string CalculatorProgram;
// What Ctrl+K runs when the program installs it (a calculator it keeps track of); without it
// Ctrl+K starts CalculatorProgram.
extern void (*StartCalculator)();

class InputRouter {
 public:
  explicit InputRouter(Backend& backend) : backend_(backend) {}

  // Moves the focus to a control of its form; false when the move was swallowed.
  bool focus(Control& c);
  // A left click: focus first (for focusable controls), then MouseDown, MouseUp, the control's own
  // reaction (check box toggles, option button selects) and Click. False when swallowed.
  bool click(Control& c, Twips x = 0, Twips y = 0);
  bool dblClick(Control& c, Twips x = 0, Twips y = 0);
  void mouse(Control& c, int what /*0 down, 1 move, 2 up*/, int button, int shift, Twips x, Twips y);
  // The mouse on the form itself, outside its controls (form twips): MouseDown, MouseMove,
  // MouseUp of the form while it is loaded and enabled.
  void mouse(Form& f, int what /*0 down, 1 move, 2 up*/, int button, int shift, Twips x, Twips y);

  // One key stroke to the focused control of the form (KeyDown, KeyPress, KeyUp).
  void pressKey(Form& f, int key, int shift = 0);
  // Types text into a text box or editable combo: focus, then per character KeyDown, KeyPress,
  // the insertion (Change) and KeyUp. With replace, the old text is selected first.
  bool typeText(Control& c, const std::string& text, bool replace = true);

  // Picks a list item with the mouse (Click when the index changes). In a list of extended
  // selection a click with Shift held also selects every item from the one clicked last.
  bool selectItem(ListControl& list, int index, int shift = 0);
  // The user clicks a tab (Click(previous) when it changes).
  bool selectTab(TabbedDialog& tabs, int tab);
  bool selectTab(TabStrip& strip, int index);
  bool clickNode(TreeView& tree, const std::string& key);
  // Clicks item `index` (1-based) of a list view: it becomes the selected item, then ItemClick;
  // with doubleClick DblClick follows.
  bool clickListItem(ListView& list, int index, bool doubleClick = false);
  // Clicks the heading of column `column` (from 1) of a list view: ColumnClick.
  bool clickColumnHeading(ListView& list, int column);
  // Drags a slider or scroll bar: Scroll, then Change.
  bool slide(Slider& s, int value);
  bool clickTool(ToolBar& bar, int id);
  // The pointer comes onto a bar from elsewhere: its MouseEnter.
  void enterBar(ToolBar& bar);
  // The pointer leaves the bar (backends that report it).
  void leaveBar(ToolBar& bar);
  bool clickPanel(StatusBar& bar, int panel);

  // Grid gestures.
  bool clickCell(FlexGrid& g, int r, int c);
  // A double click on a cell: the click, then DblClick.
  bool dblClickCell(FlexGrid& g, int r, int c);
  // Edits a cell: click, open the editor, set the text, then the commit key (Return by default)
  // through KeyDownEdit. False when the edit did not commit (editor refused or kept open).
  bool editCell(FlexGrid& g, int r, int c, const std::string& text, int commitKey = Key::Return);
  // Picks item `index` of the cell's drop-down list: ComboCloseUp, then ValidateEdit / AfterEdit.
  bool pickCell(FlexGrid& g, int r, int c, int index);
  bool toggleCell(FlexGrid& g, int r, int c);
  // Drags row `from` to the place of row `to` (scrolling rows of a grid that allows it): the row
  // moves, then AfterMoveRow. False when the grid does not let the row go there.
  bool dragRow(FlexGrid& g, int from, int to);

  // Manual drag and drop: the target's DragDrop receives the source and the drop point (in the
  // target's container units).
  bool dragDrop(Control& source, Control& target, Twips x, Twips y);

  // The close box of the title bar.
  void closeForm(Form& f);

  // Counts boxes and modal forms shown (a LostFocus that shows one swallows the click).
  void noteInterruption() { ++interruptions_; }

 private:
  Backend& backend_;
  long interruptions_ = 0;
  long focusRequests_ = 0;
  // The bar the pointer moved over last, or nullptr when it moved over anything else (compared,
  // never used).
  const Control* pointerBar_ = nullptr;
};

}  // namespace ui
