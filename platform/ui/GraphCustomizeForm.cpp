/*
 * Fills the dialog from the graph's model on load, collects curve edits in a private copy while
 * the user moves between curves, and writes them to the model only after the typed values pass
 * their checks. ShowSeries and KeepSeries carry one curve at a time between edited_ and the colour
 * and thickness boxes, and shownSeries_ tells which curve those boxes stand for. Apply validates
 * before its first write, so a rejected entry leaves the model as it was. CustomizeGraph runs the
 * cycle of load, modal show and unload, and takes its answer from Cancelled.
 */
#include "platform/ui/GraphCustomizeForm.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace ui {

namespace {

// A number typed into the dialog; false unless the whole text is a finite number.
bool CustomizeParseNumber(const std::string& text, double& value) {
  // A decimal comma is accepted: "2,5" is parsed as 2.5. A comma is not a thousands separator, so
  // "1,000" gives 1.
  std::string t = text;
  for (char& c : t)
    if (c == ',') c = '.';
  const char* begin = t.c_str();
  while (*begin == ' ') ++begin;
  if (*begin == '\0') return false;
  char* end = nullptr;
  // strtod leaves errno alone on success, so an older error would otherwise reject a good number.
  errno = 0;
  value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  // Text left after the number, as in "5 cm", fails here; isfinite turns down "inf" and "nan",
  // which strtod accepts.
  return end && *end == '\0' && errno == 0 && std::isfinite(value);
}

std::string CustomizeNumberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

constexpr int kPaletteChoices = 16;
constexpr int kMaxThickness = 6;

}  // namespace

const std::vector<std::string>& GraphCustomizeForm::ColorNames() {
  static const std::vector<std::string> names = {"Black", "Navy", "Green", "Teal", "Maroon", "Purple",
                                                 "Olive", "Silver", "Grey",  "Blue", "Lime",   "Aqua",
                                                 "Red",   "Fuchsia", "Yellow", "White"};
  return names;
}

GraphCustomizeForm::GraphCustomizeForm(Backend& backend, Graph& graph)
    : Form(backend, "GraphCustomizeForm", "Customize Graph"), graph_(graph) {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  for (const std::string& name : ColorNames()) CMB_Color.addItem(name);
  for (int t = 1; t <= kMaxThickness; ++t) CMB_Thickness.addItem(std::to_string(t));
  FRM_Titles.setLayout(Grid({{LBL_Title, Layout(TXT_Title).minWidth(4200).grow()},
                             {LBL_BottomTitle, Layout(TXT_BottomTitle).minWidth(4200).grow()},
                             {LBL_LeftTitle, Layout(TXT_LeftTitle).minWidth(4200).grow()}}));
  FRM_YAxis.setLayout(Column({CHK_YAutomatic, Grid({{LBL_YMin, Layout(TXT_YMin).minWidth(1400)},
                                                    {LBL_YMax, Layout(TXT_YMax).minWidth(1400)},
                                                    {LBL_YTicks, Layout(TXT_YTicks).minWidth(1400)}})}));
  FRM_Lines.setLayout(Column({Grid({{LBL_Series, Layout(CMB_Series).minWidth(2600)},
                                    {LBL_Color, Layout(CMB_Color).minWidth(2600)},
                                    {LBL_Thickness, Layout(CMB_Thickness).minWidth(2600)}}),
                              CHK_Symbols}));
  setLayout(Column({FRM_Titles, Row({FRM_YAxis, FRM_Lines}), Buttons({BTN_OK, BTN_Cancel})}));

  Load = [this] { Fill(); };
  CHK_YAutomatic.Click = [this] { EnableScale(); };
  CMB_Series.Click = [this] {
    // The old curve must be kept first, because ShowSeries overwrites the boxes that KeepSeries
    // reads.
    KeepSeries(shownSeries_);
    ShowSeries(CMB_Series.listIndex());
  };
  BTN_OK.Click = [this] {
    if (!Apply()) return;
    Cancelled = false;
    hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  QueryUnload = [this](int, bool&) { Cancelled = true; };
}

void GraphCustomizeForm::Fill() {
  const GraphModel& m = graph_.model;
  TXT_Title.setText(m.title);
  TXT_BottomTitle.setText(m.bottomTitle);
  TXT_LeftTitle.setText(m.leftTitle);
  const auto range = m.yRange();
  CHK_YAutomatic.setValue(m.yAutomatic ? 1 : 0);
  TXT_YMin.setText(CustomizeNumberText(range.first));
  TXT_YMax.setText(CustomizeNumberText(range.second));
  TXT_YTicks.setText(std::to_string(m.yTicks));
  CHK_Symbols.setValue(m.style == 1 ? 1 : 0);
  edited_ = m.series;
  // Reset before the lists change, so that choices left in the boxes are not stored into the fresh
  // copy.
  shownSeries_ = -1;
  CMB_Series.clear();
  for (std::size_t i = 0; i < edited_.size(); ++i)
    CMB_Series.addItem(edited_[i].legend.empty() ? "Curve " + std::to_string(i + 1) : edited_[i].legend);
  const bool any = !edited_.empty();
  for (Control* c : std::initializer_list<Control*>{&CMB_Series, &CMB_Color, &CMB_Thickness, &LBL_Series,
                                                    &LBL_Color, &LBL_Thickness})
    c->setEnabled(any);
  if (any) CMB_Series.setListIndex(0);
  EnableScale();
}

void GraphCustomizeForm::ShowSeries(int index) {
  if (index < 0 || index >= static_cast<int>(edited_.size())) return;
  shownSeries_ = index;
  const GraphSeries& s = edited_[static_cast<std::size_t>(index)];
  // Brings the index into 0..127, negatives included: 130 gives 2, and -1 gives -1 + 128 = 127.
  // Results of 16 or more select nothing in the list.
  const int color = ((s.colorIndex % 128) + 128) % 128;
  CMB_Color.setListIndex(color < kPaletteChoices ? color : -1);
  CMB_Thickness.setListIndex(std::clamp(s.thickness, 1, kMaxThickness) - 1);
}

void GraphCustomizeForm::KeepSeries(int index) {
  if (index < 0 || index >= static_cast<int>(edited_.size())) return;
  GraphSeries& s = edited_[static_cast<std::size_t>(index)];
  // A list index of -1 means nothing is chosen; the curve then keeps its colour, such as one
  // outside the 16 offered.
  if (CMB_Color.listIndex() >= 0) s.colorIndex = CMB_Color.listIndex();
  if (CMB_Thickness.listIndex() >= 0) s.thickness = CMB_Thickness.listIndex() + 1;
}

// The divisions box stays enabled, since Apply reads it in both modes.
void GraphCustomizeForm::EnableScale() {
  const bool fixed = CHK_YAutomatic.value() != 1;
  for (Control* c : std::initializer_list<Control*>{&LBL_YMin, &TXT_YMin, &LBL_YMax, &TXT_YMax})
    c->setEnabled(fixed);
}

bool GraphCustomizeForm::Apply() {
  Services& s = backend().services();
  const bool automatic = CHK_YAutomatic.value() == 1;
  double yMin = 0, yMax = 0, ticks = 0;
  // The parse comes first because the range tests need its result; 12.5 is in range but fails the
  // floor comparison.
  if (!CustomizeParseNumber(TXT_YTicks.text(), ticks) || ticks < 1 || ticks > 50 || ticks != std::floor(ticks)) {
    s.messageBox("The number of divisions must be a whole number from 1 to 50.", MbExclamation);
    return false;
  }
  if (!automatic) {
    if (!CustomizeParseNumber(TXT_YMin.text(), yMin) || !CustomizeParseNumber(TXT_YMax.text(), yMax)) {
      s.messageBox("Only real numbers are allowed for the scale.", MbExclamation);
      return false;
    }
    if (yMax <= yMin) {
      s.messageBox("The maximum must be greater than the minimum.", MbExclamation);
      return false;
    }
  }
  // The curve on screen has not been stored yet, as that otherwise happens only when another curve
  // is picked.
  KeepSeries(shownSeries_);
  GraphModel& m = graph_.model;
  m.title = TXT_Title.text();
  m.bottomTitle = TXT_BottomTitle.text();
  m.leftTitle = TXT_LeftTitle.text();
  m.yAutomatic = automatic;
  if (!automatic) {
    m.yMin = yMin;
    m.yMax = yMax;
  }
  m.yTicks = static_cast<int>(ticks);
  m.style = CHK_Symbols.value() == 1 ? 1 : 0;
  // Only colour and thickness are copied back, leaving the rest of the model's series untouched.
  for (std::size_t i = 0; i < m.series.size() && i < edited_.size(); ++i) {
    m.series[i].colorIndex = edited_[i].colorIndex;
    m.series[i].thickness = edited_[i].thickness;
  }
  graph_.drawGraph();
  return true;
}

bool CustomizeGraph(Backend& backend, Graph& graph, Form* owner) {
  auto form = std::make_unique<GraphCustomizeForm>(backend, graph);
  form->load();
  form->show(Modal, owner);
  // Read before unload, because the QueryUnload handler sets Cancelled and could turn an OK into a
  // cancel.
  const bool chosen = !form->Cancelled;
  form->unload();
  return chosen;
}

}  // namespace ui
