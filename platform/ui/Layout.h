#pragma once
// The arrangement of a window, stated once by the form next to its controls: rows (controls side
// by side), columns, grids with spans, frames and tab pages with their own arrangement, button
// rows, stretch and spacing. A label is tied to its own input by standing beside it in a row or a
// grid row, never paired by position.
//
//   setLayout(lay::Column({
//       lay::Grid({{LBL_Name, TXT_Name}, {LBL_Description, TXT_Description}}),
//       lay::Row({LST_Families, LST_Units}).grow(),
//       lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
//   }));
//
// The headless backend places the controls from their texts with its deterministic font metrics
// (ArrangeForm); the Qt backend builds Qt layouts from the same description and sizes every
// control from its text in the real font. Sizes come from texts: no control is narrower than its
// caption, and a button row too wide for the screen wraps.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/Values.h"

namespace ui {

class Control;
class Container;
class Form;
class Frame;

class Layout {
 public:
  enum class Kind { Control, Row, Column, Grid, Buttons, Stretch, Space, Skip };
  enum class Align { Start, Center, End };

  // A control: a leaf of the arrangement (a frame or tabbed dialog brings its own arrangement).
  Layout(Control& c);  // NOLINT: implicit, so controls stand in lists as they are
  explicit Layout(Kind k) : kind(k) {}

  Kind kind = Kind::Column;
  Control* control = nullptr;
  std::vector<Layout> items;
  // Grid rows: items of one row share the same `row`; `column` counts spans.
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  // Share of the spare room this item takes along its parent's direction (0: its natural size).
  int stretch = 0;
  // Space: its size; a control: the least width (0: the control's own).
  Twips size = 0;
  // Buttons: where the row stands; a control: its place inside a wider cell.
  Align align = Align::Start;

  // Builder helpers: the item takes the spare room; a grid cell spans columns (and rows); a
  // control is at least this wide (input boxes: the width of the values they take).
  Layout& grow(int factor = 1) & {
    stretch = factor;
    return *this;
  }
  Layout&& grow(int factor = 1) && { return std::move(grow(factor)); }
  Layout&& span(int columns, int rows = 1) && {
    columnSpan = columns < 1 ? 1 : columns;
    rowSpan = rows < 1 ? 1 : rows;
    return std::move(*this);
  }
  Layout&& minWidth(Twips w) && {
    size = w;
    return std::move(*this);
  }
  Layout&& aligned(Align a) && {
    align = a;
    return std::move(*this);
  }

  // Every control named by the arrangement, depth first.
  void collect(std::vector<Control*>& out) const;
};

namespace lay {
// Controls side by side, and below each other.
Layout Row(std::initializer_list<Layout> items);
Layout Column(std::initializer_list<Layout> items);
// Rows of cells; `Skip()` leaves a cell empty; `.span(n)` widens a cell over n columns.
Layout Grid(std::initializer_list<std::initializer_list<Layout>> rows);
// Command buttons of one width in a row at the end (or the centre) of their line; wraps when the
// row would be wider than the screen allows. The window's own commands (CommandRank) stand last,
// in their one order, and a row holding them stands at the end of its line whatever `where` says.
Layout Buttons(std::initializer_list<Layout> buttons, Layout::Align where = Layout::Align::End);
Layout Stretch(int factor = 1);
Layout Space(Twips size);
Layout Skip();
}  // namespace lay

// Window conventions, which every window follows (and new windows copy):
// - The window's commands OK, Cancel, Apply, Close and Help stand in one row along the bottom,
//   right-aligned, in that order (lay::Buttons puts them so; a window laid out by code places
//   them so itself). Other buttons of the row stand before them.
// - Equal margins on every side (kLayoutMargin); a grid or list takes the spare room of its frame
//   (.grow()); a window holding one field is sized to its content (the arrangement does this).
// - Real controls for what they show: check boxes, option buttons, separators (a Line in an
//   arrangement), grid headers, arrow buttons; never "[X]", "=====" or ">>" drawn as text.
// - A control is about as wide as its text needs: labels stand next to their fields, and only
//   lists, grids and text boxes take spare width (the every-window check holds windows to this).
// - A child window of the main window opens filling its client area (MdiFrame::fillChildArea) or
//   at the size the user last gave it.
//
// The rank of a window command's caption in the one order (OK 1, Cancel 2, Apply 3, Close 4,
// Help 5; accelerators and a trailing "..." do not count); 0 for any other caption.
int CommandRank(const std::string& caption);

// Spacing of arranged windows (twips).
constexpr Twips kLayoutMargin = 165;   // around a window's contents
constexpr Twips kLayoutSpacing = 120;  // between neighbours
constexpr Twips kLayoutFramePad = 120; // inside a frame, beside its contents
// The largest window the arrangement may produce: a 1024 x 768 screen.
constexpr Twips kMaxWindowWidth = 1024 * kTwipsPerPixel, kMaxWindowHeight = 768 * kTwipsPerPixel;

struct Size {
  Twips width = 0, height = 0;
};

// Sizes of arranged controls from their texts, measured by the form's services (the deterministic
// metrics headless, the real font otherwise).
class LayoutMetrics {
 public:
  explicit LayoutMetrics(Form& form) : form_(form) {}
  // The least size a control needs to show its text (or, for lists and pictures, a useful size).
  Size natural(Control& c) const;
  // The least size of an arrangement (hidden controls take no room).
  Size natural(const Layout& l) const;
  // Places the arrangement into a rectangle of its container (twips of the container).
  void place(const Layout& l, Rect r) const;
  Twips textWidth(const Control& c, const std::string& s) const;
  Twips lineHeight(const Control& c) const;

 private:
  Size inner(Container& c) const;
  Form& form_;
};

// A frame whose code places its controls (LayoutPolicy::Absolute, no arrangement of its own) in
// an arranged window: the arrangement places it but never resizes it. It takes the size its code
// gave it, and at least the box around all its controls, shown or not (the code shows, hides and
// moves them inside it); on screen that size grows by the font's ratio as its controls do.
bool PlacedByCode(const Control& c);
Size CodePlacedSize(const Frame& f);

// Places every arranged container of a form (the form, its frames, the pages of its tabbed
// dialogs) and, when `sizeWindow`, gives the form the size its contents need (at most the screen).
// Returns false when the form has no arrangement.
bool ArrangeForm(Form& f, bool sizeWindow);

}  // namespace ui
