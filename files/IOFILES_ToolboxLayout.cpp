// Where the Workspace's toolbox puts its fixed tools and the junction tools the user keeps in it.
#include <cmath>

#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"

namespace IOFILES {

// Computes where the toolbox's fixed tools and junction images go, from the icon size, the margins
// and the shared JctIconSettings table. The layout is returned as plain numbers and changes no
// window. The calls at the end pass requests on to the one registered toolbox window, if there is
// one.
ToolboxLayout ArrangeWorkspaceToolbox(double iconSize, double px, double py, double shortcutTop,
                                      double shortcutHeight, double zoomHeight) {
  // std::nearbyint rounds a half to the even neighbour in the default rounding mode.
  auto round = [](double v) { return std::nearbyint(v); };
  ToolboxLayout layout;
  const double s = iconSize;
  layout.LeftColumn = round(2 * py) - px;
  layout.RightColumn = round(s + round(2 * py) - px) - px;
  layout.ShortcutShown = COMPDATA::JctIconSettings[1].ShowShortcutButton != 0;
  layout.SelectionTop = 2 * py;
  if (layout.ShortcutShown) layout.SelectionTop = 2 * py + shortcutTop + shortcutHeight - py;
  layout.PipeTop = layout.SelectionTop;
  layout.ZoomTop = layout.SelectionTop + zoomHeight - py;
  layout.AnnotationTop = layout.ZoomTop;
  double first = round(2 * s + 4 * py);
  if (layout.ShortcutShown) first = round(first + shortcutTop + shortcutHeight);
  for (std::int16_t code = 1; code <= 27; ++code) {
    const JctIconSetting& setting = COMPDATA::JctIconSettings[static_cast<std::size_t>(code)];
    ToolboxImage& image = layout.Junctions[static_cast<std::size_t>(code)];
    // A skipped code keeps its default image entry. The cell of an unavailable type stays empty,
    // since the other tools keep their own places.
    if (setting.Position < 1 || !VERSION::IsJctTypeAvailable(code)) continue;
    image.Visible = true;
    image.Icon = setting.Icon;
    image.IconRotation = setting.IconRotation;
    // Integer division gives the row and the odd or even place gives the column: places 5 and 6
    // both fall in row 2, counted from 0, left and right.
    image.Top = first + static_cast<double>((setting.Position - 1) / 2) * (s - py);
    image.Left = setting.Position % 2 == 1 ? layout.LeftColumn : layout.RightColumn;
    image.Width = s;
    image.Height = s;
  }
  return layout;
}

ToolboxLabelPlace PlaceToolboxLabel(double toolboxBottom, double backgroundWidth, double px) {
  ToolboxLabelPlace place;
  place.Top = toolboxBottom;
  place.Left = px;
  place.Width = backgroundWidth - 2 * px;
  return place;
}

namespace {
// Not owned here. It must be set to null or replaced before the window goes away, as the calls
// below test only for null.
CToolboxWindow* g_toolbox = nullptr;
}  // namespace

void SetToolboxWindow(CToolboxWindow* window) { g_toolbox = window; }

void ArrangeWorkspaceToolbox() {
  if (g_toolbox != nullptr) g_toolbox->ArrangeToolbox();
}

void PlaceToolboxLabel() {
  if (g_toolbox != nullptr) g_toolbox->PlaceToolboxLabel();
}

}  // namespace IOFILES
