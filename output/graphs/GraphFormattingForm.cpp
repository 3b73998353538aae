/*
 * Lets the user choose line thickness, line colour and background for the graph of a GraphForm.
 * Loading copies the settings into grids, whose cells hold the pending choices as numbers until
 * OnOK writes them to the curves and redraws. Grid rows beyond the graph's curves stand for the
 * preferences in GRAPHICS::GraphFormat, which the default buttons also load or store. The colour
 * lists must be filled before the rows, because a row's colour sample is looked up in
 * PaletteColors.
 */
#include "output/graphs/GraphFormattingForm.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GRAPHICS_Format.h"
#include "files/IOFILES.h"
#include "output/graphs/GraphForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "platform/ui/Sketch.h"

namespace {

// Used both for the Help button and as the form's own help context, so the two open the same
// topic.
constexpr int kFormattingHelpContext = 598;
// Palette indexes, not colours, for rows 1 to 10: row r takes entry r - 1.
constexpr int kDefaultColors[10] = {1, 12, 10, 13, 6, 9, 14, 2, 5, 0};
// The last row kept in the preferences. Their arrays are addressed from 1, so index 50 must exist.
constexpr int kRecordCurves = 50;
// The fewest rows the grid shows, and the number of rows OnAppDefaults sets; it must not exceed
// the size of kDefaultColors.
constexpr int kShownCurves = 10;

int ToCount(const ui::Value& v) { return ui::ToInt(v); }

// The curve grid shows a thickness as a short line of that width, as the pictures beside the
// thickness buttons do.
constexpr ui::Twips kThicknessPictureWidth = 600, kThicknessPictureHeight = 150;

std::string ThicknessPicture(int thickness) {
  const std::string name = "graph-line-thickness-" + std::to_string(thickness);
  // Each thickness is drawn and registered once, then found again by name. Callers pass 1 to 5, so
  // the registry gains at most five pictures from here.
  if (!ui::PictureRegistry::instance().find(name)) {
    ui::Sketch s(kThicknessPictureWidth, kThicknessPictureHeight);
    s.line(30, kThicknessPictureHeight / 2, kThicknessPictureWidth - 30, kThicknessPictureHeight / 2, ui::kBlack, thickness);
    s.registerAs(name);
  }
  return name;
}

}  // namespace

// Only a reference to the graph form is kept, so that form must outlive this one.
GraphFormattingForm::GraphFormattingForm(ui::Backend& backend, GraphForm& graph)
    : ui::Form(backend, "GraphFormattingForm", "Auxiliary Graph Formatting"), graph_(graph) {
  BTN_AppDefaults.setCaption(CommonStrings::TrimBlanks(GLOBAL::ProductName) + " &Default");
  ui::LineControl* lines[] = {&IMG_LineThickness0, &IMG_LineThickness1, &IMG_LineThickness2, &IMG_LineThickness3,
                              &IMG_LineThickness4};
  for (int i = 0; i < 5; ++i) {
    // Sample i is i + 1 wide, matching OnThickness, which turns button index i into thickness i +
    // 1.
    lines[i]->borderWidth = i + 1;
    lines[i]->x2 = 900;
  }
  FRM_LineData.setLayout(ui::lay::Row({
      ui::Layout(GRD_LineData).minWidth(5800).grow(),
      ui::lay::Column({LBL_Thickness,
                       ui::lay::Grid({{OPT_LineThickness0, ui::Layout(IMG_LineThickness0).minWidth(900)},
                                      {OPT_LineThickness1, ui::Layout(IMG_LineThickness1).minWidth(900)},
                                      {OPT_LineThickness2, ui::Layout(IMG_LineThickness2).minWidth(900)},
                                      {OPT_LineThickness3, ui::Layout(IMG_LineThickness3).minWidth(900)},
                                      {OPT_LineThickness4, ui::Layout(IMG_LineThickness4).minWidth(900)}}),
                       ui::lay::Stretch()}),
      ui::lay::Column({LBL_Colors, ui::Layout(GRD_Colors).minWidth(1200).grow()}),
  }));
  setLayout(ui::lay::Column({
      ui::Layout(FRM_LineData).grow(),
      ui::lay::Row({LBL_BackgroundColor, ui::Layout(GRD_BackgroundColor).minWidth(1200), ui::lay::Stretch()}),
      ui::lay::Buttons({BTN_UserDefault, BTN_AppDefaults, BTN_SetDefault, BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    // Must come before FillLineDataGrid, so that rows take their colour samples from the graph's
    // own palette.
    FillColorLists();
    FillLineDataGrid();
    GRD_LineData.select(1, 1);
    ShowRowChoices(1);
    HighlightTitle(1);
  };
  GRD_LineData.Click = [this] {
    // Row 0 holds the headings and has no thickness or colour to show.
    if (GRD_LineData.row() < 1) return;
    ShowRowChoices(GRD_LineData.row());
    HighlightTitle(GRD_LineData.row());
  };
  OPT_LineThickness0.Click = [this] { OnThickness(0); };
  OPT_LineThickness1.Click = [this] { OnThickness(1); };
  OPT_LineThickness2.Click = [this] { OnThickness(2); };
  OPT_LineThickness3.Click = [this] { OnThickness(3); };
  OPT_LineThickness4.Click = [this] { OnThickness(4); };
  GRD_Colors.Click = [this] {
    // The colour list has no heading row, so its row 0 is a real choice and its row number is the
    // palette index. The curve grid starts at 1.
    if (GRD_LineData.row() >= 1 && GRD_Colors.row() >= 0) SetRowColor(GRD_LineData.row(), GRD_Colors.row());
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_SetDefault.Click = [this] { OnSetDefault(); };
  BTN_UserDefault.Click = [this] { OnUserDefault(); };
  BTN_AppDefaults.Click = [this] { OnAppDefaults(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kFormattingHelpContext); };
  helpContextId = kFormattingHelpContext;
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

int GraphFormattingForm::Palette() const {
  const int p = graph_.GRA_Data.model.palette;
  // A negative palette on the graph means it has none of its own, and the preference applies.
  return p >= 0 ? p : GRAPHICS::GraphFormat.Palette;
}

ui::OptionButton& GraphFormattingForm::Thickness(int index) {
  ui::OptionButton* options[] = {&OPT_LineThickness0, &OPT_LineThickness1, &OPT_LineThickness2, &OPT_LineThickness3,
                                 &OPT_LineThickness4};
  return *options[std::clamp(index, 0, 4)];
}

void GraphFormattingForm::FillColorLists() {
  // The loops here and the clamps to 127 elsewhere rely on this list having at least 128 entries.
  PaletteColors = ui::GraphPaletteColors(Palette());
  // Both lists show the same palette, with entry k in row k, so a selected row can be used
  // directly as an index.
  for (ui::FlexGrid* grid : {&GRD_Colors, &GRD_BackgroundColor}) {
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(1);
    grid->setRows(128);
    grid->setColWidth(0, 1200);
    for (int k = 0; k < 128; ++k) {
      // A colour value of 0 would mean the grid's own background: black is written as 1.
      const ui::Color c = PaletteColors[static_cast<std::size_t>(k)];
      grid->setCell(ui::CellProp::BackColor, k, 0, static_cast<std::int32_t>(grid == &GRD_BackgroundColor && c == 0 ? 1 : c));
    }
  }
  // The graph's background index: the first palette entry of its colour, else the preference.
  int background = GRAPHICS::GraphFormat.BackgroundColor;
  const ui::Color shown = graph_.GRA_Data.model.background;
  for (int k = 0; k < 128; ++k) {
    // The model keeps the background as a colour, not an index. If entries 3 and 19 hold the same
    // colour, 3 is selected, and OnOK still writes that same colour back.
    if (PaletteColors[static_cast<std::size_t>(k)] == shown) {
      background = k;
      break;
    }
  }
  SetBackground(background);
}

void GraphFormattingForm::SetBackground(int index) {
  index = std::clamp(index, 0, 127);
  GRD_BackgroundColor.select(index, 0);
  // Scrolls the list so that the selected colour is in view.
  GRD_BackgroundColor.topRow = index;
}

void GraphFormattingForm::HighlightTitle(int row) {
  constexpr ui::Color kHighlight = ui::kSystemColorFlag | 0x0D, kHighlightText = ui::kSystemColorFlag | 0x0E;
  // Goes over all rows so that the former highlight is removed as well. Only the title column is
  // painted, because the background of column 3 is the colour sample.
  for (int r = 1; r < GRD_LineData.rows(); ++r) {
    GRD_LineData.setCell(ui::CellProp::BackColor, r, 1, static_cast<std::int32_t>(r == row ? kHighlight : ui::kWindowBackground));
    GRD_LineData.setCell(ui::CellProp::ForeColor, r, 1, static_cast<std::int32_t>(r == row ? kHighlightText : ui::kWindowText));
  }
}

void GraphFormattingForm::FillLineDataGrid() {
  ui::GraphModel& m = graph_.GRA_Data.model;
  // Remembered for OnOK, which uses it to tell curve rows from preference rows.
  curves_ = static_cast<int>(m.series.size());
  // 3 curves give 10 rows, with 4 to 10 taken from the preferences; 14 curves give 14 rows, all of
  // them curves.
  const int rows = std::max(curves_, kShownCurves);
  GRD_LineData.setCols(4);
  GRD_LineData.setFixedCols(0);
  GRD_LineData.setRows(rows + 1);
  GRD_LineData.setFixedRows(1);
  GRD_LineData.setTextMatrix(0, 0, "Curve");
  GRD_LineData.setTextMatrix(0, 1, "Current Curve Title");
  GRD_LineData.setTextMatrix(0, 2, "Thickness");
  GRD_LineData.setTextMatrix(0, 3, "Color");
  GRD_LineData.setColWidth(0, 600);
  GRD_LineData.setColWidth(1, 3000);
  GRD_LineData.setColWidth(2, kThicknessPictureWidth + 500);
  GRD_LineData.setColWidth(3, 600);
  GRD_LineData.setColAlignment(0, ui::AlignCenterCenter);
  GRD_LineData.setColAlignment(2, ui::AlignCenterCenter);
  for (int r = 1; r <= rows; ++r) {
    GRD_LineData.setTextMatrix(r, 0, std::to_string(r));
    int thickness = 1, color = 0;
    if (r <= curves_) {
      ui::GraphSeries& s = m.series[static_cast<std::size_t>(r - 1)];
      GRD_LineData.setTextMatrix(r, 1, s.legend);
      if (s.thickness < 1) s.thickness = 1;  // a curve without a thickness is drawn at 1
      thickness = s.thickness;
      color = s.colorIndex;
    } else {
      GRD_LineData.setTextMatrix(r, 1, "No title");
      if (r <= kRecordCurves) {
        std::int16_t& stored = GRAPHICS::GraphFormat.LineThickness[static_cast<std::size_t>(r)];
        // The limit is written back into the preference itself, so a stored thickness outside 1 to
        // 5 is replaced as soon as the grid is filled.
        stored = static_cast<std::int16_t>(std::clamp<int>(stored, 1, 5));
        thickness = stored;
        color = GRAPHICS::GraphFormat.LineColor[static_cast<std::size_t>(r)];
      }
    }
    SetRowThickness(r, thickness);
    SetRowColor(r, color);
  }
}

// Reads the number kept in the cell's Data property; the picture in the same cell is only for
// display.
int GraphFormattingForm::RowThickness(int row) const { return ToCount(GRD_LineData.cell(ui::CellProp::Data, row, 2)); }
int GraphFormattingForm::RowColor(int row) const { return ToCount(GRD_LineData.cell(ui::CellProp::Data, row, 3)); }
int GraphFormattingForm::BackgroundIndex() const { return GRD_BackgroundColor.row(); }

void GraphFormattingForm::SetRowThickness(int row, int thickness) {
  // Keeps the value within the five option buttons and the five pictures.
  thickness = std::clamp(thickness, 1, 5);
  GRD_LineData.setCell(ui::CellProp::Picture, row, 2, ThicknessPicture(thickness));
  GRD_LineData.setCell(ui::CellProp::PictureAlignment, row, 2, static_cast<std::int32_t>(ui::AlignCenterCenter));
  GRD_LineData.setCell(ui::CellProp::Data, row, 2, static_cast<std::int32_t>(thickness));
}

void GraphFormattingForm::SetRowColor(int row, int color) {
  color = std::clamp(color, 0, 127);
  // The index is stored, not the colour, so the choice can be looked up again in another palette.
  GRD_LineData.setCell(ui::CellProp::Data, row, 3, static_cast<std::int32_t>(color));
  // Before FillColorLists has run there is no list to index, and the general palette function
  // supplies the colour.
  const ui::Color c = PaletteColors.empty() ? ui::GraphPaletteColor(color) : PaletteColors[static_cast<std::size_t>(color)];
  // Black is shown as 1 for the same reason as in the background list; the stored index does not
  // change.
  GRD_LineData.setCell(ui::CellProp::BackColor, row, 3, static_cast<std::int32_t>(c == 0 ? 1 : c));
}

void GraphFormattingForm::ShowRowChoices(int row) {
  const int thickness = RowThickness(row);
  // Thickness 1 belongs to button 0. The row must already have its values, since the choices are
  // read back from its cells.
  Thickness(thickness - 1).setValue(true);
  const int color = RowColor(row);
  GRD_Colors.select(color, 0);
  // Brings the row's colour into view in the long list.
  GRD_Colors.topRow = color;
}

void GraphFormattingForm::OnThickness(int index) {
  // Changes only the grid; the curve itself waits for OnOK.
  if (GRD_LineData.row() >= 1) SetRowThickness(GRD_LineData.row(), index + 1);
}

void GraphFormattingForm::OnOK() {
  ui::GraphModel& m = graph_.GRA_Data.model;
  const int rows = GRD_LineData.rows() - 1;
  for (int r = 1; r <= rows; ++r) {
    // With 3 curves, rows 1 to 3 go to the curves and rows 4 to 10 to the preferences in memory.
    // The second test keeps the index valid if the graph has fewer curves than when the grid was
    // filled.
    if (r <= curves_ && static_cast<std::size_t>(r) <= m.series.size()) {
      ui::GraphSeries& s = m.series[static_cast<std::size_t>(r - 1)];
      s.thickness = RowThickness(r);
      s.colorIndex = RowColor(r);
    } else if (r <= kRecordCurves) {
      GRAPHICS::GraphFormat.LineThickness[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(RowThickness(r));
      GRAPHICS::GraphFormat.LineColor[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(RowColor(r));
    }
  }
  // A graph that followed the preference now gets that palette number as its own, so later changes
  // of the preference leave it alone.
  m.palette = Palette();
  // The chosen index becomes a colour here, as the model expects.
  m.background = PaletteColors[static_cast<std::size_t>(std::clamp(BackgroundIndex(), 0, 127))];
  if (graph_.HasGraph()) graph_.GRA_Data.drawGraph();
  unload();
}

void GraphFormattingForm::OnSetDefault() {
  // Rows of the graph's own curves count too: the choice in row 1 becomes the default for curve 1.
  // Rows past 50 have no place in the preferences.
  const int rows = std::min(GRD_LineData.rows() - 1, kRecordCurves);
  for (int r = 1; r <= rows; ++r) {
    GRAPHICS::GraphFormat.LineThickness[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(RowThickness(r));
    GRAPHICS::GraphFormat.LineColor[static_cast<std::size_t>(r)] = static_cast<std::int16_t>(RowColor(r));
  }
  GRAPHICS::GraphFormat.BackgroundColor = static_cast<std::int16_t>(BackgroundIndex());
  GRAPHICS::GraphFormat.Palette = static_cast<std::int16_t>(Palette());
  // Called last, when all preferences hold the new values. The graph is not changed and the form
  // stays open.
  IOFILES::UpdateIniGraphPreferences();
}

void GraphFormattingForm::OnUserDefault() {
  IOFILES::LoadUserGraphPreferences(0);
  // Palette() prefers the graph's own number, so the loaded palette has to be put there before
  // FillColorLists can show it.
  graph_.GRA_Data.model.palette = GRAPHICS::GraphFormat.Palette;
  // Must precede the loop below, which looks up each row's colour sample in the new list.
  FillColorLists();
  const int rows = std::min(GRD_LineData.rows() - 1, kRecordCurves);
  for (int r = 1; r <= rows; ++r) {
    SetRowThickness(r, GRAPHICS::GraphFormat.LineThickness[static_cast<std::size_t>(r)]);
    SetRowColor(r, GRAPHICS::GraphFormat.LineColor[static_cast<std::size_t>(r)]);
  }
  SetBackground(GRAPHICS::GraphFormat.BackgroundColor);
  // The rows have changed under the current selection, so the option buttons and the colour list
  // are set to match it again.
  if (GRD_LineData.row() >= 1) ShowRowChoices(GRD_LineData.row());
}

void GraphFormattingForm::OnAppDefaults() {
  // Rows from 11 on keep their choices, because there are only ten default colours.
  const int rows = std::min(GRD_LineData.rows() - 1, kShownCurves);
  for (int r = 1; r <= rows; ++r) {
    SetRowThickness(r, 1);
    SetRowColor(r, kDefaultColors[r - 1]);
  }
  // A palette index like the row colours, looked up in the palette now in use, since this button
  // does not change the palette.
  SetBackground(15);
  if (GRD_LineData.row() >= 1) ShowRowChoices(GRD_LineData.row());
}
