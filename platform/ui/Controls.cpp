#include "platform/ui/Controls.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "platform/ui/ComboEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/TextCompare.h"

namespace ui {

namespace {
bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

// ---- Control ---------------------------------------------------------------------------------

Control::Control(Container& parent, std::string name, int index)
    : parent_(parent), name_(std::move(name)), index_(index) {
  parent_.children_.push_back(this);
}

namespace {

struct NotedSelection {
  std::string text;
  ComboSelection selection;
};

std::map<const Control*, NotedSelection>& NotedSelections() {
  static std::map<const Control*, NotedSelection> noted;
  return noted;
}

}  // namespace

void NoteComboSelection(const ComboBox& c, int start, int length) {
  const int size = static_cast<int>(c.text().size());
  start = std::clamp(start, 0, size);
  NotedSelections()[&c] = {c.text(), {start, std::clamp(length, 0, size - start)}};
}

std::optional<ComboSelection> NotedComboSelection(const ComboBox& c) {
  const auto it = NotedSelections().find(&c);
  if (it == NotedSelections().end() || it->second.text != c.text()) return std::nullopt;
  return it->second.selection;
}

void ReplaceComboSelection(ComboBox& c, const std::string& s) {
  if (c.style == ComboStyle::DropDownList) return;
  const std::string text = c.text();
  const ComboSelection sel = NotedComboSelection(c).value_or(ComboSelection{static_cast<int>(text.size()), 0});
  const auto start = static_cast<std::size_t>(sel.start), length = static_cast<std::size_t>(sel.length);
  const std::string next = text.substr(0, start) + s + text.substr(start + length);
  // Noted first: a Change handler that reads or resets the text finds the cursor after the typing.
  NotedSelections()[&c] = {next, {static_cast<int>(start + s.size()), 0}};
  c.setText(next);
}

Control::~Control() {
  NotedSelections().erase(this);
  auto& c = parent_.children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  Form& f = parent_.form();
  if (f.activeControl() == this) f.setActiveControl(nullptr);
}

std::string Control::displayName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed(Prop p) {
  Form& f = parent_.form();
  if (f.loaded()) f.backend().controlChanged(*this, p);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Prop::Visible);
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  enabledChanged();
  changed(Prop::Enabled);
}

void Control::setPointer(MousePointer p, const std::string& picture, Point hotSpot) {
  // A picture pointer without a picture is the standard one.
  if (p == MousePointer::Custom && picture.empty()) p = MousePointer::Default;
  std::string name = p == MousePointer::Custom ? picture : std::string();
  if (p != MousePointer::Custom) hotSpot = {};
  if (p == pointer_ && name == pointerPicture_ && hotSpot == pointerHotSpot_) return;
  pointer_ = p;
  pointerPicture_ = std::move(name);
  pointerHotSpot_ = hotSpot;
  changed(Prop::Other);
}

bool Control::effectivelyVisible() const {
  if (!visible_) return false;
  for (Container* c = &parent_; c; c = c->outer())
    if (!c->showsChildren()) return false;
  return parent_.form().visible();
}

bool Control::effectivelyEnabled() const {
  if (!enabled_) return false;
  for (Container* c = &parent_; c; c = c->outer())
    if (!c->enablesChildren()) return false;
  return parent_.form().enabled();
}

void Control::move(Twips l, Twips t, Twips w, Twips h) {
  left_ = l;
  top_ = t;
  if (w >= 0) width_ = w;
  if (h >= 0) height_ = h;
  geometryChanged();
  changed(Prop::Geometry);
}

void Control::setFocus() { parent_.form().backend().router().focus(*this); }

void Control::setBackColor(Color c) {
  if (c == backColor_) return;
  backColor_ = c;
  changed(Prop::Color);
}
void Control::setForeColor(Color c) {
  if (c == foreColor_) return;
  foreColor_ = c;
  changed(Prop::Color);
}
void Control::setFont(const Font& f) {
  font_ = f;
  changed(Prop::Font);
}

void Control::copyFrom(const Control& o) {
  enabled_ = o.enabled_;
  left_ = o.left_;
  top_ = o.top_;
  width_ = o.width_;
  height_ = o.height_;
  backColor_ = o.backColor_;
  foreColor_ = o.foreColor_;
  font_ = o.font_;
  tag = o.tag;
  toolTip = o.toolTip;
  layout = o.layout;
  pointer_ = o.pointer_;
  pointerPicture_ = o.pointerPicture_;
  pointerHotSpot_ = o.pointerHotSpot_;
  tabStop = o.tabStop;
  helpContextId = o.helpContextId;
}

// ---- Text and buttons -----------------------------------------------------------------------

void TextBox::setText(const std::string& t) {
  std::string v = (maxLength > 0 && static_cast<int>(t.size()) > maxLength) ? t.substr(0, maxLength) : t;
  if (v == text_) return;
  text_ = v;
  selStart = std::min(selStart, static_cast<int>(text_.size()));
  selLength = 0;
  changed(Prop::Text);
  Change();
}

void TextBox::replaceSelection(const std::string& s) {
  if (readOnly) return;
  int size = static_cast<int>(text_.size());
  int start = std::clamp(selStart, 0, size);
  int len = std::clamp(selLength, 0, size - start);
  std::string next = text_.substr(0, start) + s + text_.substr(start + len);
  if (maxLength > 0 && static_cast<int>(next.size()) > maxLength) return;
  selStart = start + static_cast<int>(s.size());
  selLength = 0;
  if (next == text_) return;
  text_ = next;
  changed(Prop::Text);
  Change();
}

void TextBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const TextBox*>(&other)) {
    readOnly = o->readOnly;
    multiLine = o->multiLine;
    maxLength = o->maxLength;
    passwordChar = o->passwordChar;
  }
}

void Label::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void Label::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const Label*>(&other)) {
    caption_ = o->caption_;
    autoSize = o->autoSize;
    wordWrap = o->wordWrap;
    elideMiddle = o->elideMiddle;
    alignment = o->alignment;
  }
}

CommandButton::CommandButton(Container& parent, std::string name, std::string caption, int role, int index)
    : Control(parent, std::move(name), index), isDefault((role & IsDefault) != 0),
      isCancel((role & IsCancel) != 0), caption_(std::move(caption)) {}

void CommandButton::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void CommandButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const CommandButton*>(&other)) {
    caption_ = o->caption_;
    graphicalStyle = o->graphicalStyle;
    picture = o->picture;
  }
}

void CheckBox::setValue(int v) {
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  Click();
}
void CheckBox::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void CheckBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const CheckBox*>(&other)) caption_ = o->caption_;
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  if (!v) return;
  for (Control* c : parent().children()) {
    auto* o = dynamic_cast<OptionButton*>(c);
    if (o && o != this && o->value_) {
      o->value_ = false;
      o->changed(Prop::Value);
    }
  }
  Click();
}
void OptionButton::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void OptionButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const OptionButton*>(&other)) caption_ = o->caption_;
}

void Frame::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  changed(Prop::Caption);
}
void Frame::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const Frame*>(&other)) {
    caption_ = o->caption_;
    border = o->border;
  }
}

// ---- Lists ---------------------------------------------------------------------------------

int ListControl::addItem(const std::string& item, int index) {
  int at = static_cast<int>(items_.size());
  if (index >= 0 && index <= at) {
    at = index;
  } else if (sorted) {
    at = 0;
    while (at < static_cast<int>(items_.size()) && !LessNoCase(item, items_[at].text)) ++at;
  }
  items_.insert(items_.begin() + at, Item{item, 0, false});
  if (listIndex_ >= at) ++listIndex_;
  changed(Prop::List);
  return at;
}

void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
    listIndexChanged();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed(Prop::List);
}

void ListControl::clear() {
  items_.clear();
  bool had = listIndex_ != -1;
  listIndex_ = -1;
  if (had) listIndexChanged();
  changed(Prop::List);
}

std::string ListControl::list(int i) const {
  return (i >= 0 && i < listCount()) ? items_[i].text : std::string();
}
void ListControl::setList(int i, const std::string& s) {
  if (i < 0 || i >= listCount()) return;
  items_[i].text = s;
  changed(Prop::List);
}
std::int32_t ListControl::itemData(int i) const {
  return (i >= 0 && i < listCount()) ? items_[i].data : 0;
}
void ListControl::setItemData(int i, std::int32_t d) {
  if (i >= 0 && i < listCount()) items_[i].data = d;
}

void ListControl::setListIndex(int i) {
  if (i < -1 || i >= listCount()) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  listIndexChanged();
  changed(Prop::Selection);
  Click();
}

int ListControl::findItem(const std::string& text) const {
  for (int i = 0; i < listCount(); ++i)
    if (EqualNoCase(items_[i].text, text)) return i;
  return -1;
}

void ListControl::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* o = dynamic_cast<const ListControl*>(&other)) sorted = o->sorted;
}

std::string ComboBox::text() const {
  if (style == ComboStyle::DropDownList) return list(listIndex_);
  return text_;
}

void ComboBox::setText(const std::string& t) {
  if (style == ComboStyle::DropDownList) {
    int i = findItem(t);
    if (i >= 0) setListIndex(i);
    return;
  }
  if (t == text_) return;
  text_ = t;
  changed(Prop::Text);
  Change();
}

void ComboBox::listIndexChanged() {
  // No selection clears the edit text too.
  text_ = listIndex_ >= 0 ? items_[listIndex_].text : std::string();
}

void ComboBox::selectAllText() {
  if (style == ComboStyle::DropDownList) return;
  NoteComboSelection(*this, 0, static_cast<int>(text_.size()));
  selectAllRequested_ = true;
  changed(Prop::Text);
}

bool ComboBox::takeSelectAllRequest() {
  const bool requested = selectAllRequested_;
  selectAllRequested_ = false;
  return requested;
}

void ComboBox::copyFrom(const Control& other) {
  ListControl::copyFrom(other);
  if (auto* o = dynamic_cast<const ComboBox*>(&other)) style = o->style;
}

bool ListBox::selected(int i) const {
  if (i < 0 || i >= listCount()) return false;
  if (multiSelect == MultiSelect::None && style == ListStyle::Standard) return i == listIndex_;
  return items_[i].selected;
}

void ListBox::setSelected(int i, bool s) {
  if (i < 0 || i >= listCount()) return;
  if (multiSelect == MultiSelect::None && style == ListStyle::Standard) {
    if (s) setListIndex(i);
    else if (i == listIndex_) setListIndex(-1);
    return;
  }
  if (items_[i].selected == s) return;
  items_[i].selected = s;
  listIndex_ = i;  // the item with the focus
  changed(Prop::Selection);
  if (style == ListStyle::CheckBoxes) ItemCheck(i);
  Click();
}

int ListBox::selCount() const {
  int n = 0;
  for (int i = 0; i < listCount(); ++i)
    if (selected(i)) ++n;
  return n;
}

void ListBox::listIndexChanged() {}

void ListBox::copyFrom(const Control& other) {
  ListControl::copyFrom(other);
  if (auto* o = dynamic_cast<const ListBox*>(&other)) {
    style = o->style;
    multiSelect = o->multiSelect;
    tabStops = o->tabStops;
    columnHeads = o->columnHeads;
  }
}

// ---- Timer, slider, progress, status bar -------------------------------------------------

Timer::Timer(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index), interval_(0) {
  form().backend().addTimer(*this);
  restart();
}
Timer::~Timer() { form().backend().removeTimer(*this); }

void Timer::setInterval(int ms) {
  interval_ = std::max(0, ms);
  restart();
}
void Timer::restart() { dueAt = form().backend().nowMs() + interval_; }

void Slider::setValue(int v) {
  v = std::clamp(v, std::min(min, max), std::max(min, max));
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  Change();
}

void ProgressBar::setValue(double v) {
  value_ = std::clamp(v, min, max);
  changed(Prop::Value);
}

StatusBar::Panel& StatusBar::addPanel(const std::string& text, Twips width) {
  panels_.push_back(Panel{text, {}, {}, true, width});
  changed(Prop::Items);
  return panels_.back();
}
StatusBar::Panel& StatusBar::panel(int i) {
  if (i < 1 || i > panelCount()) throw std::out_of_range("status bar panel " + std::to_string(i));
  return panels_[i - 1];
}
void StatusBar::setPanelText(int i, const std::string& t) {
  if (i < 1 || i > panelCount()) return;
  panels_[i - 1].text = t;
  changed(Prop::Text);
}

// ---- Tabs -------------------------------------------------------------------------------

class TabbedDialog::Page : public Container {
 public:
  Page(TabbedDialog& owner, int index, std::string caption)
      : owner_(owner), index_(index), caption(std::move(caption)) {}
  Form& form() override { return owner_.form(); }
  bool showsChildren() const override { return owner_.tab() == index_ && visible && owner_.visible(); }
  bool enablesChildren() const override { return owner_.enabled(); }
  Container* outer() override { return &owner_.parent(); }
  TabbedDialog& owner_;
  int index_;
  std::string caption, picture;
  bool visible = true;
};

TabbedDialog::TabbedDialog(Container& parent, std::string name, std::vector<std::string> captions)
    : Control(parent, std::move(name)) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    pages_.push_back(std::make_unique<Page>(*this, static_cast<int>(i), captions[i]));
}
TabbedDialog::~TabbedDialog() = default;

void TabbedDialog::setTab(int t) {
  if (t < 0 || t >= tabs() || t == tab_) return;
  int prev = tab_;
  tab_ = t;
  changed(Prop::Selection);
  Click(prev);
}
Container& TabbedDialog::page(int i) { return *pages_.at(i); }
std::string TabbedDialog::tabCaption(int i) const { return pages_.at(i)->caption; }
void TabbedDialog::setTabCaption(int i, const std::string& c) {
  pages_.at(i)->caption = c;
  changed(Prop::Caption);
}
bool TabbedDialog::tabVisible(int i) const { return pages_.at(i)->visible; }
void TabbedDialog::setTabVisible(int i, bool v) {
  pages_.at(i)->visible = v;
  changed(Prop::Visible);
}
std::string TabbedDialog::tabPicture(int i) const { return pages_.at(i)->picture; }
void TabbedDialog::setTabPicture(int i, const std::string& p) {
  pages_.at(i)->picture = p;
  changed(Prop::Picture);
}
int TabbedDialog::tabForAccelerator(char c) const {
  char want = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < tabs(); ++i) {
    const std::string& cap = pages_[i]->caption;
    auto p = cap.find('&');
    if (p != std::string::npos && p + 1 < cap.size() && pages_[i]->visible &&
        std::tolower(static_cast<unsigned char>(cap[p + 1])) == want)
      return i;
  }
  return -1;
}

int TabStrip::add(const std::string& key, const std::string& caption, int index) {
  int at = (index >= 1 && index <= count() + 1) ? index : count() + 1;
  tabs_.insert(tabs_.begin() + (at - 1), Tab{key, caption, {}});
  if (selected_ == 0) selected_ = 1;
  else if (selected_ >= at) ++selected_;
  changed(Prop::Items);
  return at;
}
void TabStrip::remove(int index) {
  if (index < 1 || index > count()) return;
  tabs_.erase(tabs_.begin() + (index - 1));
  if (selected_ > count() || selected_ > index) selected_ = std::max(count() == 0 ? 0 : 1, selected_ - 1);
  changed(Prop::Items);
}
void TabStrip::clear() {
  tabs_.clear();
  selected_ = 0;
  changed(Prop::Items);
}
TabStrip::Tab& TabStrip::tab(int index) {
  if (index < 1 || index > count()) throw std::out_of_range("tab " + std::to_string(index));
  return tabs_[index - 1];
}
int TabStrip::indexOf(const std::string& key) const {
  for (int i = 0; i < count(); ++i)
    if (tabs_[i].key == key) return i + 1;
  return 0;
}
void TabStrip::select(int index) {
  if (index < 1 || index > count() || index == selected_) return;
  selected_ = index;
  changed(Prop::Selection);
  Click();
}

// ---- Tree view ------------------------------------------------------------------------------

const std::vector<TreeView::Node*>& TreeView::Node::siblings() const {
  return parent ? parent->children : tree->roots_;
}
TreeView::Node* TreeView::Node::next() const {
  const auto& s = siblings();
  auto it = std::find(s.begin(), s.end(), this);
  return (it != s.end() && it + 1 != s.end()) ? *(it + 1) : nullptr;
}
TreeView::Node* TreeView::Node::previous() const {
  const auto& s = siblings();
  auto it = std::find(s.begin(), s.end(), this);
  return (it != s.end() && it != s.begin()) ? *(it - 1) : nullptr;
}
TreeView::Node* TreeView::Node::firstSibling() const {
  const auto& s = siblings();
  return s.empty() ? nullptr : s.front();
}
TreeView::Node* TreeView::Node::lastSibling() const {
  const auto& s = siblings();
  return s.empty() ? nullptr : s.back();
}

TreeView::Node* TreeView::add(const std::string& relative, NodeRelation relation, const std::string& key,
                              const std::string& text, const std::string& image) {
  if (!key.empty() && node(key)) return nullptr;
  Node* rel = nullptr;
  if (!relative.empty()) {
    rel = node(relative);
    if (!rel) return nullptr;
  }
  auto owned = std::make_unique<Node>();
  Node* n = owned.get();
  n->key = key;
  n->text = text;
  n->image = image;
  n->tree = this;
  std::vector<Node*>* list = &roots_;
  std::size_t at = roots_.size();
  if (rel) {
    if (relation == NodeRelation::Child) {
      n->parent = rel;
      list = &rel->children;
      at = list->size();
    } else {
      n->parent = rel->parent;
      list = rel->parent ? &rel->parent->children : &roots_;
      auto pos = static_cast<std::size_t>(std::find(list->begin(), list->end(), rel) - list->begin());
      switch (relation) {
        case NodeRelation::First: at = 0; break;
        case NodeRelation::Last: at = list->size(); break;
        case NodeRelation::Next: at = pos + 1; break;
        case NodeRelation::Previous: at = pos; break;
        default: break;
      }
    }
  } else if (relation == NodeRelation::First) {
    at = 0;
  }
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), n);
  nodes_.push_back(std::move(owned));
  reindex();
  changed(Prop::Items);
  return n;
}

TreeView::Node* TreeView::node(const std::string& key) {
  for (auto& n : nodes_)
    if (n->key == key) return n.get();
  return nullptr;
}
TreeView::Node* TreeView::node(int index) {
  return (index >= 1 && index <= count()) ? nodes_[index - 1].get() : nullptr;
}

void TreeView::remove(const std::string& key) {
  Node* n = node(key);
  if (!n) return;
  std::vector<Node*> doomed{n};
  for (std::size_t i = 0; i < doomed.size(); ++i)
    for (Node* c : doomed[i]->children) doomed.push_back(c);
  auto& list = n->parent ? n->parent->children : roots_;
  list.erase(std::find(list.begin(), list.end(), n));
  for (Node* d : doomed) {
    if (selected_ == d) selected_ = nullptr;
    nodes_.erase(std::find_if(nodes_.begin(), nodes_.end(), [d](auto& u) { return u.get() == d; }));
  }
  reindex();
  changed(Prop::Items);
}

void TreeView::clear() {
  roots_.clear();
  nodes_.clear();
  selected_ = nullptr;
  changed(Prop::Items);
}

std::string TreeView::fullPath(const Node& n) const {
  std::string path = n.text;
  for (Node* p = n.parent; p; p = p->parent) path = p->text + pathSeparator + path;
  return path;
}

void TreeView::select(Node* n) {
  selected_ = n;
  changed(Prop::Selection);
}

void TreeView::setExpanded(Node& n, bool e) {
  if (n.expanded == e) return;
  n.expanded = e;
  changed(Prop::Items);
  if (e) Expand(n);
  else Collapse(n);
}

bool TreeView::editLabel(Node& n, const std::string& text) {
  if (!labelEdit) return false;
  bool cancel = false;
  std::string newText = text;
  AfterLabelEdit(cancel, newText);
  if (cancel) return false;
  n.text = newText;
  changed(Prop::Items);
  return true;
}

void TreeView::reindex() {
  for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->index = static_cast<int>(i) + 1;
}

// ---- List view ---------------------------------------------------------------------------------

int ListView::addItem(const std::string& key, const std::string& text) {
  items_.push_back(Item{key, text, {}, {}, false, {}});
  changed(Prop::Items);
  return count();
}
ListView::Item& ListView::item(int index) {
  if (index < 1 || index > count()) throw std::out_of_range("list item " + std::to_string(index));
  return items_[index - 1];
}
void ListView::clear() {
  items_.clear();
  changed(Prop::Items);
}
void ListView::select(int index) {
  for (int i = 1; i <= count(); ++i) items_[static_cast<std::size_t>(i - 1)].selected = i == index;
  changed(Prop::Items);
}
void ListView::sortByColumn(int column) {
  auto textOf = [column](const Item& item) {
    std::string text = column <= 1 ? item.text
                       : static_cast<std::size_t>(column - 2) < item.subItems.size()
                           ? item.subItems[static_cast<std::size_t>(column - 2)]
                           : std::string();
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  std::stable_sort(items_.begin(), items_.end(),
                   [&textOf](const Item& a, const Item& b) { return textOf(a) < textOf(b); });
  changed(Prop::Items);
}
int ListView::selectedIndex() const {
  for (int i = 1; i <= count(); ++i) {
    if (items_[static_cast<std::size_t>(i - 1)].selected) return i;
  }
  return 0;
}

}  // namespace ui
