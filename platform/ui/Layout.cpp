/*
 * Turns a tree of Layout items into control positions in two passes. The builders in lay make the
 * tree; natural() works from the leaves up to find the size each item wants, and place() works
 * from the top down, giving each item a rectangle and moving the controls. Both passes share
 * Shown, Spaced, GridTracks and LineUp, so they agree on what takes room and where spacing goes.
 * ArrangeForm runs them for a form, sizing the window first when asked. No measurement is kept:
 * place() measures again at each level, so a changed caption or visibility counts at the next run.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace ui {

// Keeps a copy that can't change afterwards. The copy still points at the controls themselves, so
// they must outlive it.
void Container::setLayout(const Layout& arrangement) { arrangement_ = std::make_shared<const Layout>(arrangement); }

// ---- The description ---------------------------------------------------------------------------

Layout::Layout(Control& c) : kind(Kind::Control), control(&c) {}

// Depth first, in the order of the description. Hidden controls are included, but the arrangement
// a frame or tab page holds for itself is not entered.
void Layout::collect(std::vector<Control*>& out) const {
  if (control) out.push_back(control);
  for (const Layout& i : items) i.collect(out);
}

namespace lay {

namespace {
Layout Box(Layout::Kind kind, std::initializer_list<Layout> items) {
  Layout l(kind);
  l.items.assign(items.begin(), items.end());
  return l;
}
}  // namespace

Layout Row(std::initializer_list<Layout> items) { return Box(Layout::Kind::Row, items); }
Layout Column(std::initializer_list<Layout> items) { return Box(Layout::Kind::Column, items); }

// The column counter moves on by each cell's span: after a cell spanning 2 at column 0, the next
// one lands in column 2. A row span does not push cells of later rows aside, so a Skip item has to
// hold the place below it.
Layout Grid(std::initializer_list<std::initializer_list<Layout>> rows) {
  Layout g(Layout::Kind::Grid);
  int r = 0;
  for (const auto& row : rows) {
    int c = 0;
    for (const Layout& cell : row) {
      Layout placed = cell;
      placed.row = r;
      placed.column = c;
      c += placed.columnSpan;
      g.items.push_back(std::move(placed));
    }
    ++r;
  }
  return g;
}

// Buttons with a rank are put in the fixed order of CommandRank whatever order the caller gives.
// Anything else has rank 0 and comes first: Help, Print, OK becomes Print, OK, Help.
Layout Buttons(std::initializer_list<Layout> buttons, Layout::Align where) {
  Layout l = Box(Layout::Kind::Buttons, buttons);
  l.align = where;
  auto rank = [](const Layout& item) {
    if (item.kind != Layout::Kind::Control) return 0;
    const auto* button = dynamic_cast<const CommandButton*>(item.control);
    return button ? CommandRank(button->caption()) : 0;
  };
  // The sort must be stable so that buttons of equal rank keep the caller's order.
  std::stable_sort(l.items.begin(), l.items.end(),
                   [&](const Layout& a, const Layout& b) { return rank(a) < rank(b); });
  // One ranked button is enough to move the group to the end; the caller's alignment then no
  // longer counts.
  if (std::any_of(l.items.begin(), l.items.end(), [&](const Layout& i) { return rank(i) > 0; }))
    l.align = Layout::Align::End;
  return l;
}

Layout Stretch(int factor) {
  Layout l(Layout::Kind::Stretch);
  // A weight of 0 would get no share of the spare room in place(), so 1 is the least.
  l.stretch = factor < 1 ? 1 : factor;
  return l;
}

Layout Space(Twips size) {
  Layout l(Layout::Kind::Space);
  l.size = size < 0 ? 0 : size;
  return l;
}

Layout Skip() { return Layout(Layout::Kind::Skip); }

}  // namespace lay

// Compares the caption without accelerator marks, outer spaces and trailing dots, so "&Help..." is
// read as "Help" and gives 5. Case matters, and 0 means no known command.
int CommandRank(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') shown += caption[++i];
      continue;
    }
    shown += caption[i];
  }
  while (!shown.empty() && (shown.back() == '.' || shown.back() == ' ')) shown.pop_back();
  while (!shown.empty() && shown.front() == ' ') shown.erase(shown.begin());
  // The position in this list is the rank, less one. The loop below counts to 5, so a longer list
  // needs a new bound as well.
  static const char* const kOrder[] = {"OK", "Cancel", "Apply", "Close", "Help"};
  for (int i = 0; i < 5; ++i)
    if (shown == kOrder[i]) return i + 1;
  return 0;
}

// ---- Measuring ---------------------------------------------------------------------------------

namespace {

// A caption as shown: "&&" is an ampersand, a single '&' marks the accelerator and takes no room.
std::string ShownCaption(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

// Whether an item takes the whole height of a row (lists, frames, nested arrangements).
bool FillsHeight(const Layout& l) {
  switch (l.kind) {
    case Layout::Kind::Row:
    case Layout::Kind::Column:
    case Layout::Kind::Grid: return true;
    case Layout::Kind::Control: break;
    // Button groups end up here too: in a row they keep their natural height and are centred.
    default: return false;
  }
  switch (l.control->kind()) {
    case ControlKind::ListBox:
    case ControlKind::FlexGrid:
    case ControlKind::TreeView:
    case ControlKind::ListView:
    case ControlKind::PictureBox:
    case ControlKind::Graph:
    case ControlKind::PrintPreview:
    case ControlKind::Frame:
    case ControlKind::TabbedDialog: return true;
    // A one-line text box keeps its height in a tall row; a multi-line one grows with it.
    case ControlKind::TextBox: return static_cast<const TextBox*>(l.control)->multiLine;
    default: return false;
  }
}

// Whether an item shows at all: hidden controls and arrangements of hidden controls take no room.
bool Shown(const Layout& l) {
  switch (l.kind) {
    case Layout::Kind::Control: return l.control->visible();
    case Layout::Kind::Skip: return false;
    case Layout::Kind::Stretch:
    case Layout::Kind::Space: return true;
    default:
      // Stretch and Space don't count here, so a row of a hidden label and a Space is hidden as a
      // whole and costs its parent no spacing.
      return std::any_of(l.items.begin(), l.items.end(), [](const Layout& i) {
        return i.kind != Layout::Kind::Stretch && i.kind != Layout::Kind::Space && Shown(i);
      });
  }
}

// Spacing goes between shown items; stretch and space items bring their own room.
bool Spaced(const Layout& l) { return l.kind != Layout::Kind::Stretch && l.kind != Layout::Kind::Space; }

// How a button group breaks into lines. The buttons share one size, the largest width and the
// largest height found among them; lines stays 0 when no button is shown.
struct ButtonLines {
  int perLine = 1, lines = 0;
  Twips buttonWidth = 0, buttonHeight = 0;
};

}  // namespace

// True for a frame whose children keep the coordinates the program gave them. An arrangement, once
// set, outweighs the Absolute policy.
bool PlacedByCode(const Control& c) {
  auto* f = dynamic_cast<const Frame*>(&c);
  return f && f->layoutPolicy == LayoutPolicy::Absolute && !f->arrangement();
}

// Starts from the frame's present size, so the result can grow but not shrink: a frame 2000 wide
// with a child at 1800 that is 600 wide gives 2400. Hidden children count as well, unlike in
// inner().
Size CodePlacedSize(const Frame& f) {
  Size s{f.width(), f.height()};
  for (const Control* k : f.children()) {
    s.width = std::max(s.width, k->left() + k->width());
    s.height = std::max(s.height, k->top() + k->height());
  }
  return s;
}

Twips LayoutMetrics::textWidth(const Control& c, const std::string& s) const {
  return form_.backend().services().textWidth(c.font(), ShownCaption(s));
}

// The sample has a capital and a descender, so the height doesn't depend on the control's own text
// and holds for an empty caption too.
Twips LayoutMetrics::lineHeight(const Control& c) const {
  return form_.backend().services().textHeight(c.font(), "Ag");
}

Size LayoutMetrics::inner(Container& c) const {
  if (const Layout* l = c.arrangement()) return natural(*l);
  // Placed by code: the box around the children.
  Size s;
  // Measured from the container's origin, so the gap before the first child is part of the size: a
  // child at 300 that is 500 wide gives 800.
  for (Control* k : c.children()) {
    if (!k->visible()) continue;
    s.width = std::max(s.width, k->left() + k->width());
    s.height = std::max(s.height, k->top() + k->height());
  }
  return s;
}

// The size a control wants, before it is known how much room there is. Kinds with text are
// measured from their font and contents; kinds without a rule of their own keep their present
// size.
Size LayoutMetrics::natural(Control& c) const {
  const Twips lh = lineHeight(c);
  const Twips field = std::max<Twips>(lh + 120, 315);  // a one-line input box
  switch (c.kind()) {
    case ControlKind::Label: {
      auto& l = static_cast<Label&>(c);
      Twips w = textWidth(c, l.caption());
      // An empty caption still gets one line of height, and leaving here keeps the division below
      // from having a zero divisor.
      if (!l.wordWrap || w <= 0) return {w, lh};
      // A wrapped text keeps a readable width and takes the lines it needs.
      Twips wrapWidth = std::min<Twips>(w, 6000);
      // A text 15000 wide is held to 6000, and 15000 / 6000 = 2.5 is rounded up to 3 lines.
      return {wrapWidth, std::ceil(w / wrapWidth) * lh};
    }
    case ControlKind::CommandButton: {
      auto& b = static_cast<CommandButton&>(c);
      // A caption 600 wide without a picture gives 840, which the minimum below raises to 1125, so
      // short captions get buttons of equal width.
      Twips w = textWidth(c, b.caption()) + 240 + (b.picture.empty() ? 0 : 360);
      return {std::max<Twips>(w, 1125), std::max<Twips>(lh + 120, 345)};
    }
    case ControlKind::CheckBox:
      return {textWidth(c, static_cast<CheckBox&>(c).caption()) + 300, std::max<Twips>(lh, 255)};
    case ControlKind::OptionButton:
      return {textWidth(c, static_cast<OptionButton&>(c).caption()) + 300, std::max<Twips>(lh, 255)};
    case ControlKind::TextBox:
      if (static_cast<TextBox&>(c).multiLine) return {3000, 4 * lh + 120};
      return {1500, field};
    case ControlKind::ComboBox: {
      auto& cb = static_cast<ComboBox&>(c);
      Twips w = 1800;
      // The widest entry decides, within 1800 and 6000, so one very long entry can't push the
      // other controls out of the window.
      for (int i = 0; i < cb.listCount(); ++i) w = std::max(w, textWidth(c, cb.list(i)) + 450);
      return {std::min<Twips>(w, 6000), field};
    }
    case ControlKind::ListBox: {
      auto& lb = static_cast<ListBox&>(c);
      Twips w = 2400;
      for (int i = 0; i < lb.listCount(); ++i) w = std::max(w, textWidth(c, lb.list(i)) + 300);
      // Eight lines high however many entries there are, so filling the list doesn't change the
      // height it asks for.
      return {std::min<Twips>(w, 6000), 8 * lh + 90};
    }
    case ControlKind::Frame: {
      auto& f = static_cast<Frame&>(c);
      if (PlacedByCode(f)) return CodePlacedSize(f);
      Size in = inner(f);
      Twips top = f.caption().empty() ? kLayoutFramePad : lh + 90;
      Twips pad = f.border ? kLayoutFramePad : 0;
      // These edges must match what place() takes off for a frame, or the contents won't fit the
      // size asked for here. Without border and caption nothing is added to the height.
      return {std::max(in.width + 2 * pad, textWidth(c, f.caption()) + 2 * kLayoutFramePad),
              in.height + (f.border || !f.caption().empty() ? top : 0) + pad};
    }
    case ControlKind::TabbedDialog: {
      auto& t = static_cast<TabbedDialog&>(c);
      Size in;
      Twips bar = 0;
      // Pages of hidden tabs count towards the size too, so showing a tab later needs no more
      // room; hidden tabs are left out of the bar's width alone.
      for (int i = 0; i < t.tabs(); ++i) {
        Size p = inner(t.page(i));
        in.width = std::max(in.width, p.width);
        in.height = std::max(in.height, p.height);
        if (t.tabVisible(i)) bar += textWidth(c, t.tabCaption(i)) + 300;
      }
      return {std::max(in.width + 2 * kLayoutFramePad, bar), in.height + lh + 150 + 2 * kLayoutFramePad};
    }
    // A separator asks for no width, so it doesn't widen its column; place() stretches it across
    // whatever it gets.
    case ControlKind::Line: return {0, 30};
    case ControlKind::Image: {
      auto& im = static_cast<Image&>(c);
      // An unstretched image takes its picture's own size. When the picture isn't registered, the
      // present size is used.
      if (!im.stretch)
        if (const PictureInfo* p = PictureRegistry::instance().find(im.picture)) return {p->width, p->height};
      return {c.width(), c.height()};
    }
    case ControlKind::Slider:
    case ControlKind::ScrollBar:
    case ControlKind::ProgressBar: return {1500, 300};
    case ControlKind::FlexGrid:
    case ControlKind::TreeView:
    case ControlKind::ListView:
    case ControlKind::Graph:
    case ControlKind::PictureBox:
    // The contents don't set a size here, so the present size is kept, with a minimum that stays
    // usable.
    case ControlKind::PrintPreview: return {std::max<Twips>(c.width(), 3000), std::max<Twips>(c.height(), 1800)};
    default: return {c.width(), c.height()};
  }
}

namespace {

// Widths of the columns (or heights of the rows) of a grid: the widest single cell, then room for
// the cells that span. `used` marks the tracks holding a shown cell.
void GridTracks(const Layout& g, const LayoutMetrics& m, bool columns, std::vector<Twips>& size,
                std::vector<bool>& used) {
  int count = 0;
  // Hidden cells and Skip items count here, so each cell's row and column is a valid index
  // whatever is shown.
  for (const Layout& c : g.items) count = std::max(count, columns ? c.column + c.columnSpan : c.row + c.rowSpan);
  size.assign(static_cast<std::size_t>(count), 0);
  used.assign(static_cast<std::size_t>(count), false);
  // The spanning cells need a pass of their own: what they lack can be told only once the single
  // cells have set the track sizes.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Layout& c : g.items) {
      if (!Shown(c)) continue;
      int at = columns ? c.column : c.row, span = columns ? c.columnSpan : c.rowSpan;
      Size n = m.natural(c);
      Twips need = columns ? n.width : n.height;
      if (pass == 0) {
        // A spanning cell marks all its tracks, even those without a single cell, so the spacing
        // between them is counted.
        for (int i = at; i < at + span; ++i) used[static_cast<std::size_t>(i)] = true;
        if (span == 1) size[static_cast<std::size_t>(at)] = std::max(size[static_cast<std::size_t>(at)], need);
        continue;
      }
      if (span == 1) continue;
      Twips have = 0;
      int shown = 0;
      for (int i = at; i < at + span; ++i) {
        have += size[static_cast<std::size_t>(i)];
        shown += used[static_cast<std::size_t>(i)] ? 1 : 0;
      }
      have += std::max(0, shown - 1) * kLayoutSpacing;
      // The last track of the span takes the whole shortage. With tracks of 1000 and 500 and a
      // cell needing 1700 plus one spacing, the second track grows to 700.
      if (need > have) size[static_cast<std::size_t>(at + span - 1)] += need - have;
    }
  }
}

// Unused tracks add neither size nor spacing, the same rule by which place() finds the track
// starts.
Twips TrackTotal(const std::vector<Twips>& size, const std::vector<bool>& used) {
  Twips t = 0;
  int n = 0;
  for (std::size_t i = 0; i < size.size(); ++i)
    if (used[i]) {
      t += size[i];
      ++n;
    }
  return t + std::max(0, n - 1) * kLayoutSpacing;
}

// Finds the common button size and how many fit on a line of the given width. natural() and
// place() both call it, but with different widths, so the number of lines may differ between them.
ButtonLines LineUp(const Layout& l, const LayoutMetrics& m, Twips available) {
  ButtonLines b;
  int n = 0;
  for (const Layout& i : l.items) {
    if (!Shown(i)) continue;
    Size s = m.natural(i);
    b.buttonWidth = std::max(b.buttonWidth, s.width);
    b.buttonHeight = std::max(b.buttonHeight, s.height);
    ++n;
  }
  // Leaving here also keeps the clamp below valid, which needs an upper bound of at least 1.
  if (n == 0) return b;
  // A line of k buttons has k - 1 spacings, so one more is added to the room before dividing. Were
  // the spacing 100, three buttons of 1000 would need 3200, and (3200 + 100) / 1100 = 3.
  int fit = static_cast<int>((available + kLayoutSpacing) / (b.buttonWidth + kLayoutSpacing));
  // One button goes on a line even when the room is narrower than the button.
  b.perLine = std::clamp(fit, 1, n);
  // Rounds up: 5 buttons with 2 on a line take (5 + 1) / 2 = 3 lines.
  b.lines = (n + b.perLine - 1) / b.perLine;
  return b;
}

// The room a window's contents may take.
constexpr Twips kMaxContentWidth = kMaxWindowWidth - 2 * 60 - 2 * kLayoutMargin;

}  // namespace

Size LayoutMetrics::natural(const Layout& l) const {
  switch (l.kind) {
    case Layout::Kind::Control: {
      if (!l.control->visible()) return {};
      Size s = natural(*l.control);
      // For a control, the item's size is a minimum width; it can't make the control narrower than
      // it wants to be.
      s.width = std::max(s.width, l.size);
      return s;
    }
    // The item doesn't know which way its parent runs, so it asks for its size in both directions.
    // In a row it therefore sets a minimum height as well.
    case Layout::Kind::Space: return {l.size, l.size};
    case Layout::Kind::Stretch:
    case Layout::Kind::Skip: return {};
    case Layout::Kind::Row:
    case Layout::Kind::Column: {
      // Sizes add up along the direction of the arrangement; across it the largest item decides.
      const bool row = l.kind == Layout::Kind::Row;
      Size s;
      int spaced = 0;
      for (const Layout& i : l.items) {
        if (!Shown(i)) continue;
        Size n = natural(i);
        if (row) {
          s.width += n.width;
          s.height = std::max(s.height, n.height);
        } else {
          s.height += n.height;
          s.width = std::max(s.width, n.width);
        }
        spaced += Spaced(i) ? 1 : 0;
      }
      (row ? s.width : s.height) += std::max(0, spaced - 1) * kLayoutSpacing;
      return s;
    }
    case Layout::Kind::Grid: {
      std::vector<Twips> cols, rows;
      std::vector<bool> colUsed, rowUsed;
      GridTracks(l, *this, true, cols, colUsed);
      GridTracks(l, *this, false, rows, rowUsed);
      return {TrackTotal(cols, colUsed), TrackTotal(rows, rowUsed)};
    }
    case Layout::Kind::Buttons: {
      // The room isn't known yet, so lines break at the widest contents a window may have.
      ButtonLines b = LineUp(l, *this, kMaxContentWidth);
      if (b.lines == 0) return {};
      return {b.perLine * b.buttonWidth + (b.perLine - 1) * kLayoutSpacing,
              b.lines * b.buttonHeight + (b.lines - 1) * kLayoutSpacing};
    }
  }
  return {};
}

// ---- Placing -----------------------------------------------------------------------------------

void LayoutMetrics::place(const Layout& l, Rect r) const {
  // Gives the item the rectangle r, in the coordinates of the container that holds it. Hidden
  // items are skipped and keep their old position.
  switch (l.kind) {
    case Layout::Kind::Control: {
      Control& c = *l.control;
      if (!c.visible()) return;
      if (auto* line = dynamic_cast<LineControl*>(&c)) {
        // A separator across its cell, in the middle of its height.
        line->x1 = r.left;
        line->x2 = r.left + r.width;
        line->y1 = line->y2 = r.top + r.height / 2;
      }
      // Must come before the general move: stretching such a frame would not move its children
      // along with it.
      if (PlacedByCode(c)) {
        // Its own size, in the middle of the room it is given.
        const Size s = CodePlacedSize(static_cast<Frame&>(c));
        // In a room 5000 wide a frame of 3000 starts 1000 in. One that is larger than its room
        // starts at the room's corner and runs past the far edge.
        c.move(r.left + std::max<Twips>(0, r.width - s.width) / 2, r.top + std::max<Twips>(0, r.height - s.height) / 2,
               s.width, s.height);
        return;
      }
      c.move(r.left, r.top, r.width, r.height);
      if (auto* f = dynamic_cast<Frame*>(&c); f && f->arrangement()) {
        const Twips lh = lineHeight(c);
        const Twips pad = f->border ? kLayoutFramePad : 0;
        const Twips top = f->caption().empty() ? pad : lh + 90;
        // The children's coordinates start at the frame's own corner, so r.left and r.top play no
        // part here.
        place(*f->arrangement(), {pad, top, std::max<Twips>(0, r.width - 2 * pad),
                                  std::max<Twips>(0, r.height - top - pad)});
      } else if (auto* t = dynamic_cast<TabbedDialog*>(&c)) {
        const Twips bar = lineHeight(c) + 150;
        // All pages are arranged, not just the one on view. Pages without an arrangement keep the
        // positions they have.
        for (int i = 0; i < t->tabs(); ++i)
          if (const Layout* pl = t->page(i).arrangement())
            place(*pl, {kLayoutFramePad, bar + kLayoutFramePad, std::max<Twips>(0, r.width - 2 * kLayoutFramePad),
                        std::max<Twips>(0, r.height - bar - 2 * kLayoutFramePad)});
      }
      return;
    }
    case Layout::Kind::Space:
    case Layout::Kind::Stretch:
    case Layout::Kind::Skip: return;
    case Layout::Kind::Row:
    case Layout::Kind::Column: {
      const bool row = l.kind == Layout::Kind::Row;
      // The shown items are measured first, because the spare room can be shared out only when the
      // total is known.
      std::vector<const Layout*> shown;
      std::vector<Size> sizes;
      Twips total = 0;
      int weights = 0, spaced = 0;
      for (const Layout& i : l.items) {
        if (!Shown(i)) continue;
        shown.push_back(&i);
        sizes.push_back(natural(i));
        total += row ? sizes.back().width : sizes.back().height;
        weights += i.stretch;
        spaced += Spaced(i) ? 1 : 0;
      }
      total += std::max(0, spaced - 1) * kLayoutSpacing;
      // Spare room stops at 0: when there is too little, items keep their natural size along the
      // line and the last ones run past the edge.
      const Twips spare = std::max<Twips>(0, (row ? r.width : r.height) - total);
      Twips at = row ? r.left : r.top;
      bool first = true;
      for (std::size_t k = 0; k < shown.size(); ++k) {
        const Layout& i = *shown[k];
        // Spacing is put before each spaced item but the first, which matches the count in the
        // total above. For a control, a Space and a control, that is one spacing plus the size of
        // the Space.
        if (Spaced(i)) {
          if (!first) at += kLayoutSpacing;
          first = false;
        }
        // With 900 to spare and stretch factors 1 and 2, the items gain 300 and 600. Without
        // weights the spare room stays empty at the end.
        Twips along = (row ? sizes[k].width : sizes[k].height) + (weights > 0 ? spare * i.stretch / weights : 0);
        if (row) {
          bool fill = FillsHeight(i);
          Twips h = fill ? r.height : std::min(sizes[k].height, r.height);
          place(i, {at, fill ? r.top : r.top + (r.height - h) / 2, along, h});
        } else {
          Twips w = r.width;
          Twips x = r.left;
          // In a column an item gets the full width, except a control with an alignment of its
          // own, which keeps its natural width and is set to the middle or the end.
          if (i.kind == Layout::Kind::Control && i.align != Layout::Align::Start) {
            w = std::min(sizes[k].width, r.width);
            x = i.align == Layout::Align::End ? r.left + r.width - w : r.left + (r.width - w) / 2;
          }
          place(i, {x, at, w, along});
        }
        at += along;
      }
      return;
    }
    case Layout::Kind::Grid: {
      std::vector<Twips> cols, rows;
      std::vector<bool> colUsed, rowUsed;
      GridTracks(l, *this, true, cols, colUsed);
      GridTracks(l, *this, false, rows, rowUsed);
      // Spare width goes to the columns of stretching cells, else to the last column; spare
      // height to the rows of stretching cells that fill their height.
      std::vector<int> colWeight(cols.size(), 0), rowWeight(rows.size(), 0);
      for (const Layout& c : l.items) {
        if (!Shown(c) || c.stretch == 0) continue;
        // The weight goes to the last track of the span, the same one GridTracks enlarges for a
        // spanning cell.
        colWeight[static_cast<std::size_t>(c.column + c.columnSpan - 1)] += c.stretch;
        // A stretching one-line field widens its column but leaves the row alone, since it would
        // just be centred in the extra height.
        if (FillsHeight(c)) rowWeight[static_cast<std::size_t>(c.row + c.rowSpan - 1)] += c.stretch;
      }
      // Shares spare room among the tracks by weight. The weights are taken by value because the
      // default weight is written into them.
      auto spread = [](std::vector<Twips>& size, const std::vector<bool>& used, std::vector<int> weight,
                       Twips spare, bool lastByDefault) {
        int sum = 0;
        for (int w : weight) sum += w;
        if (sum == 0 && lastByDefault) {
          for (std::size_t i = size.size(); i-- > 0;)
            if (used[i]) {
              weight[i] = 1;
              sum = 1;
              break;
            }
        }
        // When the room is too small the tracks keep their natural sizes; nothing is shrunk.
        if (sum == 0 || spare <= 0) return;
        for (std::size_t i = 0; i < size.size(); ++i) size[i] += spare * weight[i] / sum;
      };
      // Columns use up the full width even without a stretching cell; rows don't, so spare height
      // is then left below the grid.
      spread(cols, colUsed, colWeight, r.width - TrackTotal(cols, colUsed), true);
      spread(rows, rowUsed, rowWeight, r.height - TrackTotal(rows, rowUsed), false);
      // Track starts; unused tracks take no room and no spacing.
      auto starts = [](const std::vector<Twips>& size, const std::vector<bool>& used, Twips origin) {
        std::vector<Twips> at(size.size() + 1, origin);
        Twips x = origin;
        bool first = true;
        for (std::size_t i = 0; i < size.size(); ++i) {
          if (used[i] && !first) x += kLayoutSpacing;
          // An unused track gets a start as well, so the indices stay in step with the tracks.
          at[i] = x;
          if (used[i]) {
            x += size[i];
            first = false;
          }
        }
        at[size.size()] = x;
        return at;
      };
      std::vector<Twips> cx = starts(cols, colUsed, r.left), ry = starts(rows, rowUsed, r.top);
      for (const Layout& c : l.items) {
        if (!Shown(c)) continue;
        auto c0 = static_cast<std::size_t>(c.column), c1 = static_cast<std::size_t>(c.column + c.columnSpan - 1);
        auto r0 = static_cast<std::size_t>(c.row), r1 = static_cast<std::size_t>(c.row + c.rowSpan - 1);
        // Runs from the start of the first track to the end of the last, so a spanning cell also
        // covers the spacing in between.
        Rect cell{cx[c0], ry[r0], cx[c1] + cols[c1] - cx[c0], ry[r1] + rows[r1] - ry[r0]};
        // Has to come before the flag below, whose name hides the method for the rest of the loop
        // body.
        Size n = natural(c);
        // Command buttons keep their natural width even without an alignment; other controls fill
        // the cell unless they have one.
        bool natural = c.kind == Layout::Kind::Control &&
                       (c.control->kind() == ControlKind::CommandButton || c.align != Layout::Align::Start);
        if (natural) {
          Twips w = std::min(n.width, cell.width);
          cell.left += c.align == Layout::Align::End ? cell.width - w : c.align == Layout::Align::Center ? (cell.width - w) / 2 : 0;
          cell.width = w;
        }
        // Items that don't grow in height are centred, which lines up a label with a taller field
        // in the same row.
        if (!FillsHeight(c)) {
          Twips h = std::min(n.height, cell.height);
          cell.top += (cell.height - h) / 2;
          cell.height = h;
        }
        place(c, cell);
      }
      return;
    }
    case Layout::Kind::Buttons: {
      // Breaks the lines anew for the real width, so a narrower window may get more of them than
      // natural() counted.
      ButtonLines b = LineUp(l, *this, r.width);
      if (b.lines == 0) return;
      int index = 0;
      int n = 0;
      for (const Layout& i : l.items) n += Shown(i) ? 1 : 0;
      for (const Layout& i : l.items) {
        if (!Shown(i)) continue;
        int line = index / b.perLine, pos = index % b.perLine;
        int inLine = std::min(b.perLine, n - line * b.perLine);
        Twips lineWidth = inLine * b.buttonWidth + (inLine - 1) * kLayoutSpacing;
        Twips x0 = l.align == Layout::Align::Start  ? r.left
                   : l.align == Layout::Align::End  ? r.left + r.width - lineWidth
                                                     : r.left + (r.width - lineWidth) / 2;
        place(i, {x0 + pos * (b.buttonWidth + kLayoutSpacing), r.top + line * (b.buttonHeight + kLayoutSpacing),
                  b.buttonWidth, b.buttonHeight});
        ++index;
      }
      return;
    }
  }
}

// Arranges the form's controls and, with sizeWindow, first fits the window to them within the
// largest allowed size. Without an arrangement it changes nothing and returns false.
bool ArrangeForm(Form& f, bool sizeWindow) {
  const Layout* l = f.arrangement();
  if (!l) return false;
  LayoutMetrics m(f);
  if (sizeWindow) {
    Size s = m.natural(*l);
    Services& sv = f.backend().services();
    // The window is larger than its contents by a border of 60 on each side and the title bar.
    const Twips chromeW = 2 * 60, chromeH = 2 * 60 + sv.captionHeight();
    Twips w = std::min(s.width + 2 * kLayoutMargin + chromeW, kMaxWindowWidth);
    Twips h = std::min(s.height + 2 * kLayoutMargin + chromeH, kMaxWindowHeight);
    // Must come before placing, which reads the form's inner size and would otherwise work with
    // the old one.
    f.setLayoutSize(w, h);
  }
  m.place(*l, {kLayoutMargin, kLayoutMargin, std::max<Twips>(0, f.scaleWidth() - 2 * kLayoutMargin),
               std::max<Twips>(0, f.scaleHeight() - 2 * kLayoutMargin)});
  return true;
}

}  // namespace ui
