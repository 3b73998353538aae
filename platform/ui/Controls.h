#pragma once
// Controls of the window layer: the toolkit-neutral models the windows are written against.
// Setting a property in code raises the events the classic controls raised (see each setter);
// mirroring a model into a view never raises events.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Values.h"

namespace ui {

class Form;
class Layout;
class Control;
class Backend;

// Anything that holds controls: a form, a frame, a picture box, a page of a tabbed dialog.
// Children register themselves in declaration order.
class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container() = default;

  virtual Form& form() = 0;
  // The control this container is, or nullptr for a form or a tab page.
  virtual Control* asControl() { return nullptr; }
  // Whether the container shows its children (a hidden frame or an unselected page does not).
  virtual bool showsChildren() const { return true; }
  virtual bool enablesChildren() const { return true; }
  // The container that holds this one, or nullptr for a form.
  virtual Container* outer() { return nullptr; }

  const std::vector<Control*>& children() const { return children_; }
  LayoutPolicy layoutPolicy = LayoutPolicy::Auto;

  // The arrangement the container states for its controls (platform/ui/Layout.h), or nullptr when
  // it has none (automatic flow, or absolute placement).
  void setLayout(const Layout& arrangement);
  const Layout* arrangement() const { return arrangement_.get(); }

 private:
  friend class Control;
  std::vector<Control*> children_;
  std::shared_ptr<const Layout> arrangement_;
};

enum class ControlKind { TextBox, CommandButton, ComboBox, ListBox, Label, OptionButton, CheckBox,
                         Frame, FlexGrid, TabbedDialog, TabStrip, Image, PictureBox, Timer,
                         TreeView, Slider, ScrollBar, StatusBar, ToolBar, ListView, ProgressBar,
                         Line, Shape, Graph, PrintPreview };

class Control {
 public:
  // index -1: not part of a control array.
  Control(Container& parent, std::string name, int index = -1);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  virtual ControlKind kind() const = 0;
  // Whether the control takes the focus when clicked or tabbed to.
  virtual bool canFocus() const { return false; }

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  // "NAME" or "NAME(3)", for messages.
  std::string displayName() const;
  Container& parent() { return parent_; }
  Form& form() { return parent_.form(); }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Visible and enabled together with every container up to the form.
  bool effectivelyVisible() const;
  bool effectivelyEnabled() const;

  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  // A negative width or height keeps the current one.
  void move(Twips l, Twips t, Twips w = -1, Twips h = -1);

  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);

  std::string tag, toolTip;
  // A tip that depends on the point under the pointer (in the units of the control's mouse
  // events: a picture's scale units). When set it is asked instead of toolTip; an empty answer
  // shows no tip.
  std::function<std::string(Twips, Twips)> toolTipAt;
  // The tip shown with the pointer at a point of the control.
  std::string toolTipAtPoint(Twips x, Twips y) const { return toolTipAt ? toolTipAt(x, y) : toolTip; }
  LayoutHint layout;

  // The pointer over the control (its contained controls share it unless they set their own).
  // Custom shows the registered picture `pointerPicture`, whose point is at `pointerHotSpot`
  // (twips from the picture's top-left).
  MousePointer pointer() const { return pointer_; }
  const std::string& pointerPicture() const { return pointerPicture_; }
  Point pointerHotSpot() const { return pointerHotSpot_; }
  void setPointer(MousePointer p, const std::string& picture = {}, Point hotSpot = {});
  int tabIndex = 0;
  bool tabStop = true;
  int helpContextId = 0;

  Event<> Click, DblClick, GotFocus, LostFocus;
  Event<int& /*key*/, int /*shift*/> KeyDown, KeyUp;
  Event<int& /*ascii*/> KeyPress;
  Event<int /*button*/, int /*shift*/, Twips, Twips> MouseDown, MouseMove, MouseUp;
  // Manual drag and drop: the target receives the dragged control and the drop point.
  Event<Control& /*source*/, Twips, Twips> DragDrop;

  // Moves the focus here from code (LostFocus and GotFocus follow, as for the user).
  void setFocus();

  // Copies the common properties of another control (used when a control-array element loads).
  virtual void copyFrom(const Control& other);

 protected:
  // Tells the backend a property changed; never raises events.
  void changed(Prop p);
  // Called after move() changed the geometry, and after Enabled changed.
  virtual void geometryChanged() {}
  virtual void enabledChanged() {}

 private:
  Container& parent_;
  std::string name_;
  int index_;
  bool visible_ = true, enabled_ = true;
  Twips left_ = 0, top_ = 0, width_ = 1200, height_ = 300;
  Color backColor_ = kWindowBackground, foreColor_ = kWindowText;
  Font font_;
  MousePointer pointer_ = MousePointer::Default;
  std::string pointerPicture_;
  Point pointerHotSpot_;
};

// ---- Text and buttons --------------------------------------------------------------------------

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::TextBox; }
  bool canFocus() const override { return true; }

  const std::string& text() const { return text_; }
  // Raises Change when the text differs.
  void setText(const std::string& t);
  bool readOnly = false, multiLine = false;
  int maxLength = 0;  // 0: no limit
  // Shown in place of every character when not 0 (a password box); such text cannot be cut or copied.
  char passwordChar = 0;
  // Selection (0-based start and length).
  int selStart = 0, selLength = 0;
  void selectAll() { selStart = 0; selLength = static_cast<int>(text_.size()); }
  // Replaces the selection with typed text, as a key press does (respects MaxLength and read-only).
  void replaceSelection(const std::string& s);
  Event<> Change;
  void copyFrom(const Control& other) override;

 private:
  std::string text_;
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, std::string caption = {}, int index = -1)
      : Control(parent, std::move(name), index), caption_(std::move(caption)) {}
  Label(Container& parent, std::string name, int index) : Label(parent, std::move(name), {}, index) {}
  ControlKind kind() const override { return ControlKind::Label; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool autoSize = false, wordWrap = false;
  // A path: one line, shortened in the middle with an ellipsis (the whole text in its tip) when
  // the label has not the room for it.
  bool elideMiddle = false;
  int alignment = 0;  // 0 left, 1 right, 2 centre
  void copyFrom(const Control& other) override;

 private:
  std::string caption_;
};

enum ButtonRole { NoRole = 0, IsDefault = 1, IsCancel = 2 };

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, std::string name, std::string caption = {}, int role = NoRole,
                int index = -1);
  CommandButton(Container& parent, std::string name, int index)
      : CommandButton(parent, std::move(name), {}, NoRole, index) {}
  ControlKind kind() const override { return ControlKind::CommandButton; }
  bool canFocus() const override { return true; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool isDefault = false, isCancel = false;
  bool graphicalStyle = false;    // BackColor shows only in graphical style
  std::string picture;            // picture name beside a drop-down button
  bool dropDown = false;
  void copyFrom(const Control& other) override;

 private:
  std::string caption_;
};

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, std::string name, std::string caption = {}, int index = -1)
      : Control(parent, std::move(name), index), caption_(std::move(caption)) {}
  CheckBox(Container& parent, std::string name, int index) : CheckBox(parent, std::move(name), {}, index) {}
  ControlKind kind() const override { return ControlKind::CheckBox; }
  bool canFocus() const override { return true; }
  // 0 unchecked, 1 checked, 2 grayed. Changing it, in code or by the user, raises Click.
  int value() const { return value_; }
  void setValue(int v);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  void copyFrom(const Control& other) override;

 private:
  int value_ = 0;
  std::string caption_;
};

// Option buttons are mutually exclusive within their container. Click fires only on a change from
// False to True, also when made in code; turning the others off raises nothing.
class OptionButton : public Control {
 public:
  OptionButton(Container& parent, std::string name, std::string caption = {}, int index = -1)
      : Control(parent, std::move(name), index), caption_(std::move(caption)) {}
  OptionButton(Container& parent, std::string name, int index)
      : OptionButton(parent, std::move(name), {}, index) {}
  ControlKind kind() const override { return ControlKind::OptionButton; }
  bool canFocus() const override { return true; }
  bool value() const { return value_; }
  void setValue(bool v);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  void copyFrom(const Control& other) override;

 private:
  bool value_ = false;
  std::string caption_;
};

class Frame : public Control, public Container {
 public:
  Frame(Container& parent, std::string name, std::string caption = {}, int index = -1)
      : Control(parent, std::move(name), index), caption_(std::move(caption)) {}
  Frame(Container& parent, std::string name, int index) : Frame(parent, std::move(name), {}, index) {}
  ControlKind kind() const override { return ControlKind::Frame; }
  Form& form() override { return Control::form(); }
  Control* asControl() override { return this; }
  bool showsChildren() const override { return visible(); }
  bool enablesChildren() const override { return enabled(); }
  Container* outer() override { return &parent(); }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool border = true;
  void copyFrom(const Control& other) override;

 private:
  std::string caption_;
};

// ---- Lists ---------------------------------------------------------------------------------------

// The list shared by combo and list boxes.
class ListControl : public Control {
 public:
  using Control::Control;
  bool canFocus() const override { return true; }
  // Adds an item at the end (or sorted, or at index); returns its position.
  int addItem(const std::string& item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  std::string list(int i) const;
  void setList(int i, const std::string& s);
  std::int32_t itemData(int i) const;
  void setItemData(int i, std::int32_t d);
  // -1: nothing selected. Setting a different index raises Click.
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);
  // Index of the first item equal to text (case-insensitive), or -1.
  int findItem(const std::string& text) const;
  bool sorted = false;
  Event<> Change;
  void copyFrom(const Control& other) override;

 protected:
  struct Item {
    std::string text;
    std::int32_t data = 0;
    bool selected = false;
  };
  std::vector<Item> items_;
  int listIndex_ = -1;
  virtual void listIndexChanged() {}
};

enum class ComboStyle { DropDown = 0, Simple = 1, DropDownList = 2 };

class ComboBox : public ListControl {
 public:
  ComboBox(Container& parent, std::string name, ComboStyle style = ComboStyle::DropDownList,
           int index = -1)
      : ListControl(parent, std::move(name), index), style(style) {}
  ComboBox(Container& parent, std::string name, int index)
      : ComboBox(parent, std::move(name), ComboStyle::DropDownList, index) {}
  ControlKind kind() const override { return ControlKind::ComboBox; }
  ComboStyle style;
  // The edit text, or the selected item's text in drop-down-list style.
  std::string text() const;
  // Editable styles: sets the edit text and raises Change. Drop-down list: selects the matching item.
  void setText(const std::string& t);
  // Editable styles: selects the whole edit text, so that typing replaces it.
  void selectAllText();
  // True once after selectAllText, for the window backend to select the text on the screen.
  bool takeSelectAllRequest();
  void copyFrom(const Control& other) override;

 protected:
  void listIndexChanged() override;

 private:
  std::string text_;
  bool selectAllRequested_ = false;
};

enum class ListStyle { Standard = 0, CheckBoxes = 1 };
enum class MultiSelect { None = 0, Simple = 1, Extended = 2 };

class ListBox : public ListControl {
 public:
  ListBox(Container& parent, std::string name, int index = -1) : ListControl(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::ListBox; }
  ListStyle style = ListStyle::Standard;
  MultiSelect multiSelect = MultiSelect::None;
  bool selected(int i) const;
  // Raises ItemCheck (check style) and Click when the state changes; in multi-select and check
  // styles the item also becomes ListIndex (the item with the focus).
  void setSelected(int i, bool s);
  int selCount() const;
  int topIndex = 0;
  std::vector<int> tabStops;  // dialog units
  // Headings of the columns the tab stops begin, shown in a header row over the items (empty:
  // no header).
  std::vector<std::string> columnHeads;
  int horizontalExtent = 0;   // pixels
  std::string text() const { return listIndex_ >= 0 ? list(listIndex_) : std::string(); }
  Event<int /*item*/> ItemCheck;
  void copyFrom(const Control& other) override;

 protected:
  void listIndexChanged() override;
};

// ---- Other controls -----------------------------------------------------------------------------

class Image : public Control {
 public:
  Image(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::Image; }
  std::string picture;  // a name in the picture registry or a file path
  bool stretch = false;
  // Changes the picture of a shown image.
  void setPicture(const std::string& p) {
    picture = p;
    changed(Prop::Picture);
  }
};

class Timer : public Control {
 public:
  // Starts with interval 0 (stopped); set the interval with setInterval().
  Timer(Container& parent, std::string name, int index = -1);
  ~Timer() override;
  ControlKind kind() const override { return ControlKind::Timer; }
  int interval() const { return interval_; }
  // 0 stops the timer; a new interval restarts the count.
  void setInterval(int ms);
  bool running() const { return enabled() && interval_ > 0; }
  // Raised by the event loop, a yield or a modal loop; never re-entered.
  Event<> Tick;
  // For the backend: when the timer is due next (milliseconds of the backend's clock).
  double dueAt = 0;
  bool inHandler = false;
  // Starts the count of the interval again (enabling a timer does this too).
  void restart();

 protected:
  void enabledChanged() override { restart(); }

 private:
  int interval_;
};

// Slider and scroll bars: setting Value (clamped to Min..Max) raises Change when it differs.
class Slider : public Control {
 public:
  Slider(Container& parent, std::string name, int index = -1, ControlKind k = ControlKind::Slider)
      : Control(parent, std::move(name), index), kind_(k) {}
  ControlKind kind() const override { return kind_; }
  bool canFocus() const override { return true; }
  int min = 0, max = 10, tickFrequency = 1, smallChange = 1, largeChange = 5;
  bool vertical = false;
  int value() const { return value_; }
  void setValue(int v);
  Event<> Change, Scroll;

 private:
  ControlKind kind_;
  int value_ = 0;
};
class ScrollBar : public Slider {
 public:
  ScrollBar(Container& parent, std::string name, bool vertical = false, int index = -1)
      : Slider(parent, std::move(name), index, ControlKind::ScrollBar) {
    this->vertical = vertical;
    max = 32767;
  }
};

class ProgressBar : public Control {
 public:
  ProgressBar(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::ProgressBar; }
  double min = 0, max = 100;
  double value() const { return value_; }
  void setValue(double v);

 private:
  double value_ = 0;
};

// Line and Shape: decorations drawn on a container.
class LineControl : public Control {
 public:
  LineControl(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::Line; }
  Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int borderWidth = 1, borderStyle = 1;
};
class Shape : public Control {
 public:
  Shape(Container& parent, std::string name, int index = -1) : Control(parent, std::move(name), index) {}
  ControlKind kind() const override { return ControlKind::Shape; }
  int shape = 0;  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  int fillStyle = 1;
  Color fillColor = kBlack, borderColor = kBlack;
};

class StatusBar : public Control {
 public:
  StatusBar(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::StatusBar; }
  struct Panel {
    std::string text, picture, key;
    bool visible = true;
    Twips width = 1440;
  };
  // Panels are 1-based.
  Panel& addPanel(const std::string& text = {}, Twips width = 1440);
  Panel& panel(int i);
  int panelCount() const { return static_cast<int>(panels_.size()); }
  void setPanelText(int i, const std::string& t);
  Event<int> PanelClick, PanelDblClick;

 private:
  std::vector<Panel> panels_;
};

// ---- Tabs ------------------------------------------------------------------------------------

// A tabbed dialog whose pages are containers. Setting Tab raises Click(previous tab).
class TabbedDialog : public Control {
 public:
  TabbedDialog(Container& parent, std::string name, std::vector<std::string> captions);
  ~TabbedDialog() override;
  ControlKind kind() const override { return ControlKind::TabbedDialog; }
  bool canFocus() const override { return true; }
  int tabs() const { return static_cast<int>(pages_.size()); }
  int tab() const { return tab_; }
  void setTab(int t);
  Container& page(int i);
  std::string tabCaption(int i) const;
  void setTabCaption(int i, const std::string& c);
  bool tabVisible(int i) const;
  void setTabVisible(int i, bool v);
  std::string tabPicture(int i) const;
  void setTabPicture(int i, const std::string& p);
  // The tab whose caption has this accelerator letter (after '&'), or -1.
  int tabForAccelerator(char c) const;
  // Hides Control::Click: the handler receives the previous tab.
  Event<int /*previousTab*/> Click;

 private:
  class Page;
  std::vector<std::unique_ptr<Page>> pages_;
  int tab_ = 0;
};

// A strip of tabs that holds no controls itself. Tabs are 1-based.
class TabStrip : public Control {
 public:
  TabStrip(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::TabStrip; }
  bool canFocus() const override { return true; }
  // A multi-row strip (decided before its window first shows) spreads its tabs over `rows` rows
  // of equal count, all in sight, instead of one row that scrolls.
  bool multiRow = false;
  int rows = 1;
  struct Tab {
    std::string key, caption, tag;
  };
  int add(const std::string& key, const std::string& caption, int index = -1);
  void remove(int index);
  void clear();
  int count() const { return static_cast<int>(tabs_.size()); }
  Tab& tab(int index);
  const Tab& tab(int index) const { return const_cast<TabStrip*>(this)->tab(index); }
  int indexOf(const std::string& key) const;
  // 0 when there are no tabs. Selecting a different tab raises Click.
  int selectedIndex() const { return selected_; }
  void select(int index);

 private:
  std::vector<Tab> tabs_;
  int selected_ = 0;
};

// ---- Tree view -----------------------------------------------------------------------------

enum class NodeRelation { First = 0, Last = 1, Next = 2, Previous = 3, Child = 4 };

class TreeView : public Control {
 public:
  struct Node {
    std::string key, text, tag, image;
    Node* parent = nullptr;
    std::vector<Node*> children;
    bool expanded = false;
    int index = 0;  // 1-based position in the whole collection
    Node* child() const { return children.empty() ? nullptr : children.front(); }
    Node* next() const;
    Node* previous() const;
    Node* firstSibling() const;
    Node* lastSibling() const;
    TreeView* tree = nullptr;

   private:
    const std::vector<Node*>& siblings() const;
  };
  TreeView(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::TreeView; }
  bool canFocus() const override { return true; }
  // Adds a node relative to the node keyed `relative` ("" for the root level). Returns nullptr
  // when the relative does not exist or the key is already taken.
  Node* add(const std::string& relative, NodeRelation relation, const std::string& key,
            const std::string& text, const std::string& image = {});
  Node* node(const std::string& key);
  Node* node(int index);  // 1-based
  int count() const { return static_cast<int>(nodes_.size()); }
  void remove(const std::string& key);
  void clear();
  const std::vector<Node*>& roots() const { return roots_; }
  std::string fullPath(const Node& n) const;
  std::string pathSeparator = "\\";
  Node* selected() const { return selected_; }
  // Selecting in code raises nothing (NodeClick is the user's).
  void select(Node* n);
  void setExpanded(Node& n, bool e);
  bool labelEdit = false;
  // The user renames a node in place: AfterLabelEdit may cancel or change the new text. False when
  // label editing is off or the edit was cancelled.
  bool editLabel(Node& n, const std::string& text);
  Event<Node&> NodeClick, Expand, Collapse;
  Event<bool& /*cancel*/, std::string& /*newText*/> AfterLabelEdit;

 private:
  void reindex();
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
  Node* selected_ = nullptr;
};

// ---- List view (report style only) -------------------------------------------------------

class ListView : public Control {
 public:
  ListView(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ControlKind kind() const override { return ControlKind::ListView; }
  bool canFocus() const override { return true; }
  struct Column {
    std::string text;
    Twips width = 1440;
  };
  struct Item {
    std::string key, text, tag;
    std::vector<std::string> subItems;
    bool selected = false;
    std::string smallIcon;  // a name in the picture registry
  };
  std::vector<Column> columns;
  int addItem(const std::string& key, const std::string& text);  // 1-based index
  Item& item(int index);
  int count() const { return static_cast<int>(items_.size()); }
  void clear();
  // Selects item `index` alone (0: none) and shows it; raises nothing.
  void select(int index);
  // The first selected item, 0 when none.
  int selectedIndex() const;
  // Orders the items ascending by the text of a column (1 the item text, 2 on its sub-items),
  // ignoring case; items of equal text keep their order.
  void sortByColumn(int column);
  Event<Item&> ItemClick;
  // A click on a column heading; the argument is the column's position, from 1.
  Event<int> ColumnClick;

 private:
  std::vector<Item> items_;
};

// ---- Control arrays ------------------------------------------------------------------------

// Controls sharing a name and told apart by Index. Elements may be sparse; one loaded at run time
// is invisible and copies the properties of the lowest element. Handlers of the array receive the
// index; do not assign handlers to the elements themselves.
template <class T>
class ControlArray {
 public:
  ControlArray(Container& parent, std::string name, std::vector<std::string> captions)
      : parent_(parent), name_(std::move(name)) {
    int i = 0;
    for (const auto& c : captions) {
      T& t = create(i++);
      if constexpr (requires { t.setCaption(c); }) t.setCaption(c);
    }
  }
  ControlArray(Container& parent, std::string name, int count) : parent_(parent), name_(std::move(name)) {
    for (int i = 0; i < count; ++i) create(i);
  }

  T& operator[](int i) { return *elements_.at(i); }
  bool exists(int i) const { return elements_.count(i) != 0; }
  int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  int count() const { return static_cast<int>(elements_.size()); }
  std::vector<int> indices() const {
    std::vector<int> r;
    for (const auto& e : elements_) r.push_back(e.first);
    return r;
  }
  // Loads a new element (invisible, properties of the lowest element). Loading an existing index
  // returns the existing element.
  T& load(int i) {
    if (exists(i)) return *elements_.at(i);
    T* lowest = elements_.empty() ? nullptr : elements_.begin()->second.get();
    T& t = create(i);
    if (lowest) t.copyFrom(*lowest);
    t.setVisible(false);
    return t;
  }
  // Unloads a run-time element; unloading a missing one does nothing.
  void unload(int i) { elements_.erase(i); }

  Event<int> Click, DblClick, Change, GotFocus, LostFocus;
  Event<int, int&, int> KeyDown;
  Event<int, int&> KeyPress;
  Event<int, int, int, Twips, Twips> MouseDown, MouseUp, MouseMove;

 private:
  T& create(int i) {
    auto t = std::make_unique<T>(parent_, name_, i);
    T& ref = *t;
    ref.Click = [this, i] { Click(i); };
    ref.DblClick = [this, i] { DblClick(i); };
    ref.GotFocus = [this, i] { GotFocus(i); };
    ref.LostFocus = [this, i] { LostFocus(i); };
    ref.KeyDown = [this, i](int& k, int s) { KeyDown(i, k, s); };
    ref.KeyPress = [this, i](int& k) { KeyPress(i, k); };
    ref.MouseDown = [this, i](int b, int s, Twips x, Twips y) { MouseDown(i, b, s, x, y); };
    ref.MouseUp = [this, i](int b, int s, Twips x, Twips y) { MouseUp(i, b, s, x, y); };
    ref.MouseMove = [this, i](int b, int s, Twips x, Twips y) { MouseMove(i, b, s, x, y); };
    if constexpr (requires { ref.Change; }) ref.Change = [this, i] { Change(i); };
    elements_[i] = std::move(t);
    return ref;
  }
  Container& parent_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace ui
