// The Workspace Preferences window's arrangement and its sample drawing: five junctions and four
// pipes drawn with the colours, grid, line styles, icon size, labels, symbols and arrows the
// window shows.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"
#include "platform/ui/Layout.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspacePreferenceForm.h"

namespace {

// The gaps and frames around the icons are multiples of this step. The canvas measures in twips,
// and a pixel is 15 twips at 96 dots per inch.
constexpr double kPixel = 15.0;

// x and y give the icon's centre in twips; DrawSample subtracts half the icon side to find its
// corner.
struct SampleJct {
  const char* number;
  const char* name;
  std::int16_t type;
  double x, y;
};
// DrawSample picks its special cases by position in this table: entry 0 is coloured as undefined,
// 2 and 3 can get the closed outline, 4 gets the selection frame. kPipes refers to the entries by
// index too, so reordering them means changing both.
constexpr std::array<SampleJct, 5> kSampleJcts{{{"J20", "Undefined", 3, 825, 1335},
                                                {"J21", "Branch", 1, 2925, 1335},
                                                {"J22", "Pump Off", 17, 5205, 1335},
                                                {"J23", "Closed", 4, 7305, 1335},
                                                {"J24", "Selected", 4, 4920, 2995}}};

// Drops the top byte and keeps the low 24 bits, so -1 becomes 0xFFFFFF.
ui::Color Bgr(std::int32_t color) { return static_cast<ui::Color>(color) & 0xFFFFFFu; }

}  // namespace

// Paints from back to front: background, grid, pipes, then icons with their labels. Colours come
// from colors_ and most choices from the controls, but the label font is read from WorkspacePrefs.
void WorkspacePreferenceForm::DrawSample() {
  if (filling_) return;
  // A redraw that gets past the filling_ check also unticks CHK_DB.
  CHK_DB.setValue(0);
  // w refers to the shared record itself, so the assignments below are visible outside this window
  // until the copy is put back. A return added before that point would leave the window's settings
  // in the record.
  WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  // The window's grid settings stand in the record while the grid is drawn.
  const WorkspacePrefsData kept = w;
  int gridSize = 0;
  for (int i = 0; i < 4; ++i)
    if (OPT_Grid[i].value()) gridSize = i;
  w.GridSize = static_cast<std::int16_t>(gridSize);
  w.SnapToGrid = CHK_SnapToGrid.value() == 1;
  w.WorkspaceGridColor = colors_[7];
  w.ShowGrid = CHK_ShowGrid.value() == 1;
  // A hidden grid is stored as -1. A shown grid with nothing selected in the list, where listIndex
  // is negative, falls back to style 0.
  w.GridLineStyle = static_cast<std::int16_t>(w.ShowGrid ? (CMB_GridStyle.listIndex() >= 0 ? CMB_GridStyle.listIndex() : 0) : -1);

  ui::Canvas& c = PIC_SampleWorkspace.canvas;
  c.autoRedraw = true;
  c.cls();
  c.resetScale();
  c.backColor = Bgr(colors_[5]);
  c.box(0, 0, c.widthTwips, c.heightTwips, c.backColor, true);
  // The font must be set before any label is placed, because textWidth and textHeight decide the
  // positions.
  c.font.name = w.LabelFontName.empty() ? std::string("Arial") : w.LabelFontName;
  c.font.size = w.LabelFontSize > 0 ? w.LabelFontSize : 8.0f;
  c.font.bold = w.LabelFontBold != 0;
  c.font.italic = w.LabelFontItalic != 0;
  // DrawGrid is handed only the canvas; the grid settings reach it through the record, so the
  // restore has to come after this call.
  if (w.ShowGrid) WORKMOD::DrawGrid(c);
  w = kept;

  int sizeOption = 0;
  for (int i = 0; i < 4; ++i)
    if (OPT_IconSize[i].value()) sizeOption = i;
  // Each step down the options takes off a quarter of the full size: a base of 480 gives 480, 360,
  // 240 and 120.
  const double side = WORKMOD::GetJctIconSize(0, 1, false) * (1.0 - 0.25 * sizeOption);
  int location = 0;
  for (int i = 0; i < 8; ++i)
    if (OPT_JctLabLoc[i].value()) location = i;
  // Gives the first character of column 2, or an empty string when the row is missing or unticked.
  // The row count is tested first so that a short grid is not asked for a cell it lacks.
  const auto symbolOf = [this](int row) -> std::string {
    if (GRD_Symbols.rows() <= row || GRD_Symbols.cellChecked(row, 0) != ui::CheckChecked) return {};
    return GRD_Symbols.textMatrix(row, 2).substr(0, 1);
  };
  // The list index is the style itself, whereas the thickness is the index plus one. With nothing
  // selected they become 2 and 3.
  const int closedStyle = CMB_ClosedStyle.listIndex() >= 0 ? CMB_ClosedStyle.listIndex() : 2;
  const int thickness = CMB_PipeThickness.listIndex() >= 0 ? CMB_PipeThickness.listIndex() + 1 : 3;

  // Pipes first, under the icons.
  struct SamplePipe {
    const char* number;
    const char* name;
    int from, to;
  };
  // from and to are indexes into kSampleJcts; P13 branches from J21 down to J24.
  constexpr SamplePipe kPipes[] = {{"P10", "Undefined", 0, 1}, {"P11", "Closed", 1, 2}, {"P12", "Closed", 2, 3},
                                   {"P13", "Selected", 1, 4}};
  const bool onPipe = OPT_PipeArrow[1].value();
  for (int p = 0; p < 4; ++p) {
    const SampleJct& a = kSampleJcts[static_cast<std::size_t>(kPipes[p].from)];
    const SampleJct& b = kSampleJcts[static_cast<std::size_t>(kPipes[p].to)];
    const bool closed = p == 1 || p == 2;
    // Closed pipes keep width 1 whatever thickness is chosen, and show the closed line style
    // instead.
    c.drawWidth = closed ? 1 : thickness;
    c.drawStyle = closed ? closedStyle : ui::StyleSolid;
    c.line(a.x, a.y, b.x, b.y, p == 3 ? Bgr(colors_[3]) : Bgr(colors_[4]));
    // Width and style stay set on the canvas, so they are reset before the arrow, the text and the
    // next shapes are drawn.
    c.drawWidth = 1;
    c.drawStyle = ui::StyleSolid;
    if (onPipe) {
      c.foreColor = p == 3 ? Bgr(colors_[3]) : Bgr(colors_[4]);
      c.fillColor = c.foreColor;
      // The list index is shifted by one, so an empty selection (-1) is passed as 0.
      WORKMOD::ComputeArrowGeometry(c, static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                                    static_cast<float>(b.y), -1, static_cast<std::int16_t>(CMB_PipeArrow.listIndex() + 1),
                                    1.0f, 1.0f);
    }
    std::string label = kPipes[p].number;
    if (!onPipe) label += " >";
    // The closed pipes' special-condition symbol stands before the number in the symbols' colour.
    const std::string symbol = closed ? symbolOf(2) : std::string();
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double th = c.textHeight(label);
    const double tw = c.textWidth(symbol + label);
    // The two text lines start 2.2 line heights above the midpoint. For P10 the midpoint is (1875,
    // 1335); with th = 200 the text starts at 895 and two lines end at 1295, clear of the pipe.
    // P13 slopes, so its text starts at the midpoint rather than being centred on it.
    const double x = p == 3 ? mx : mx - tw / 2, y = my - 1.1 * th * 2;
    c.currentX = x;
    c.currentY = y;
    if (!symbol.empty()) {
      c.foreColor = Bgr(colors_[6]);
      c.print(symbol);
      // print moves on to the next line, so both coordinates are set again to keep the label
      // beside its symbol. The name further down relies on that same move and sets only currentX.
      c.currentX = x + c.textWidth(symbol);
      c.currentY = y;
    }
    c.foreColor = p == 0 ? Bgr(colors_[2]) : Bgr(colors_[1]);
    c.print(label);
    c.currentX = p == 3 ? mx : mx - c.textWidth(kPipes[p].name) / 2;
    c.print(kPipes[p].name);
  }

  for (std::size_t j = 0; j < kSampleJcts.size(); ++j) {
    const SampleJct& s = kSampleJcts[j];
    const double left = s.x - side / 2, top = s.y - side / 2;
    c.paintPicture(WORKMOD::JctToolPicture(s.type), left, top, side, side);
    std::string number = s.number;
    // The undefined junction carries its symbol after the number, and this happens before
    // measuring so that tw includes it.
    if (j == 0 && !symbolOf(7).empty()) number += " " + symbolOf(7);
    const double th = c.textHeight(number);
    // Number and name are placed as one block, as wide as the longer of the two.
    const double tw = std::max(c.textWidth(number), c.textWidth(s.name));
    double dx = 0, dy = 0;
    // Offsets run clockwise from top centre, measured from the icon's top left corner. With side =
    // 480, th = 200 and tw = 600, case 0 gives dx = -60 and dy = -445, leaving 45 twips between
    // text and icon; case 2 gives dx = 525 and dy = 40.
    switch (location) {
      case 0: dx = side / 2 - tw / 2, dy = -2 * th - 3 * kPixel; break;
      case 1: dx = 0.75 * side, dy = -2 * th - 3 * kPixel; break;
      case 2: dx = side + 3 * kPixel, dy = side / 2 - th; break;
      case 3: dx = 0.75 * side, dy = side + 3 * kPixel; break;
      case 4: dx = side / 2 - tw / 2, dy = side + 3 * kPixel; break;
      case 5: dx = 0.25 * side - tw, dy = side + 3 * kPixel; break;
      case 6: dx = -tw - 3 * kPixel, dy = side / 2 - th; break;
      default: dx = 0.25 * side - tw, dy = -2 * th - 3 * kPixel; break;
    }
    c.foreColor = j == 0 ? Bgr(colors_[2]) : Bgr(colors_[0]);
    c.currentX = left + dx;
    c.currentY = top + dy;
    // The symbol is printed in its own colour, then the number is moved right by the symbol and a
    // space. The name still starts at the block's left edge.
    if (j == 2 && !symbolOf(1).empty()) {
      const ui::Color label = c.foreColor;
      c.foreColor = Bgr(colors_[6]);
      c.print(symbolOf(1));
      c.foreColor = label;
      c.currentX = left + dx + c.textWidth(symbolOf(1) + " ");
      c.currentY = top + dy;
    }
    c.print(number);
    c.currentX = left + dx;
    c.print(s.name);
    if (j == 4) {
      c.drawWidth = 2;
      c.box(left - 2 * kPixel, top - 2 * kPixel, left + side + kPixel, top + side + kPixel, Bgr(colors_[3]), false);
      c.drawWidth = 1;
    }
    // Width is already 1 here; the style goes back to solid so that the next junction's drawing
    // does not inherit it.
    if ((j == 2 || j == 3) && CHK_ClosedJctOutline.value() == 1) {
      c.drawStyle = closedStyle;
      c.box(left - kPixel, top - kPixel, left + side + kPixel, top + side + kPixel, Bgr(colors_[6]), false);
      c.drawStyle = ui::StyleSolid;
    }
  }
}

void WorkspacePreferenceForm::Arrange() {
  using namespace ui::lay;
  FRM_GridStyle.border = false;
  // These pictures and the boxes below get explicit sizes before the layouts take them in.
  for (ui::PictureBox* line : {&LIN_ClosedStyle, &LIN_Sample, &LIN_GridStyle}) line->move(0, 0, 900, 240);
  IMG_IconSize.stretch = true;
  IMG_IconSize.move(0, 0, 480, 480);
  IMG_JctLab.stretch = true;
  IMG_JctLab.move(0, 0, 480, 480);
  for (ui::TextBox* t : {&TXT_MinDia, &TXT_MaxDia, &TXT_MinThick, &TXT_MaxThick}) t->move(0, 0, 800, 300);

  FRM_Behavior.setLayout(Column({CHK_PipeAdjust, CHK_ReverseSelectionBehavior}));
  FRM_Numbering.setLayout(Grid({{LBL_PipeAutoInc, ui::Layout(CMB_PipeAutoInc).minWidth(900)},
                                {LBL_JctAutoInc, ui::Layout(CMB_JctAutoInc).minWidth(900)}}));
  FRM_IconSource.setLayout(Column({CMB_IconSource, ui::Layout(LBL_IconSource).minWidth(3800)}));
  LBL_IconSource.wordWrap = true;
  FRM_JunctionDrag.setLayout(Column({OPT_JunctionDrag[0], OPT_JunctionDrag[1]}));
  FRM_ClosedStyle.setLayout(Row({ui::Layout(CMB_ClosedStyle).minWidth(1600), LIN_ClosedStyle, Stretch()}));
  // The Skip cells keep the Minimum and Maximum headings above their two columns of boxes.
  FRM_Thickness.setLayout(Column({
      Row({OPT_PipeThickness[0], ui::Layout(CMB_PipeThickness).minWidth(700), LIN_Sample, Stretch()}),
      OPT_PipeThickness[1],
      OPT_PipeThickness[2],
      Grid({{Skip(), LBL_Minimum, LBL_Maximum, Skip()},
            {LBL_Diameter, TXT_MinDia, TXT_MaxDia, CMB_Units},
            {LBL_Thickness, TXT_MinThick, TXT_MaxThick, LBL_Pixels}}),
  }));
  FRM_IconSize.setLayout(Row({Column({OPT_IconSize[0], OPT_IconSize[1], OPT_IconSize[2], OPT_IconSize[3]}), IMG_IconSize,
                              Stretch()}));
  TAB_ParamPreferences.page(0).setLayout(Row({
      Column({FRM_Behavior, FRM_Thickness, FRM_ClosedStyle, Stretch()}).grow(),
      Column({FRM_Numbering, FRM_IconSource, FRM_JunctionDrag, FRM_IconSize, Stretch()}).grow(),
  }));

  FRM_GridStyle.setLayout(Row({ui::Layout(CMB_GridStyle).minWidth(1600), LIN_GridStyle}));
  FRM_Grid.setLayout(Column({Row({CHK_SnapToGrid, CHK_Orthogonal}), Row({OPT_Grid[0], OPT_Grid[1], OPT_Grid[2], OPT_Grid[3]}),
                             CHK_ShowGrid, FRM_GridStyle}));
  FRM_Popup.setLayout(Column({CHK_Popup}));
  FRM_ClosedOutline.setLayout(Column({CHK_ClosedJctOutline}));
  FRM_Background.setLayout(Row({LBL_BackgroundScaling, ui::Layout(TXT_BackgroundScaling).minWidth(800), Stretch()}));
  FRM_PipeArrow.setLayout(Column({OPT_PipeArrow[0], Row({OPT_PipeArrow[1], ui::Layout(CMB_PipeArrow).minWidth(2000)})}));
  FRM_LabelDrag.setLayout(Column({OPT_LabelDrag[0], OPT_LabelDrag[1]}));
  // The options ring the picture clockwise from 0 at top centre to 7 at top left. DrawSample's
  // label switch uses the same numbering, so the two must change together.
  FRM_JctLabLoc.setLayout(Grid({{OPT_JctLabLoc[7], OPT_JctLabLoc[0], OPT_JctLabLoc[1]},
                                {OPT_JctLabLoc[6], IMG_JctLab, OPT_JctLabLoc[2]},
                                {OPT_JctLabLoc[5], OPT_JctLabLoc[4], OPT_JctLabLoc[3]}}));
  FRM_ShowNameNum.setLayout(Column({OPT_ShowNameNum[0], OPT_ShowNameNum[1], OPT_ShowNameNum[2]}));
  FRM_Symbols.setLayout(Column({ui::Layout(GRD_Symbols).grow()}));
  TAB_ParamPreferences.page(1).setLayout(Row({
      Column({FRM_Grid, FRM_PipeArrow, FRM_LabelDrag, FRM_Popup, Stretch()}).grow(),
      Column({FRM_JctLabLoc, FRM_ShowNameNum, FRM_ClosedOutline, FRM_Background, Stretch()}).grow(),
      Column({ui::Layout(FRM_Symbols).grow()}).grow(),
  }));

  FRM_Colors.setLayout(Column({ui::Layout(GRD_ColorsDefined).grow(), Row({BTN_SetColors, BTN_SetBackgroundSame, Stretch()})}));
  FRM_Font.setLayout(Row({LBL_Font, Stretch(), BTN_Fonts}));
  TAB_ParamPreferences.page(2).setLayout(Column({ui::Layout(FRM_Colors).grow(), FRM_Font}));

  // The sample's coordinates are fixed and reach x = 7305 and y = 2995, so this size has to hold
  // them with icons and labels.
  PIC_SampleWorkspace.move(0, 0, 8400, 3800);
  TAB_ParamPreferences.page(3).setLayout(Column({ui::Layout(PIC_SampleWorkspace).grow()}));

  setLayout(Column({ui::Layout(TAB_ParamPreferences).grow(),
                    Row({CHK_DB, Stretch(), BTN_AppDefaults, BTN_UserDefault[0], BTN_UserDefault[1], BTN_SavePreferences,
                         BTN_SetAsDefault}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
}
