// What the pipe gives its windows: the dependents of a global-edit row, the list of undefined
// items and the number part of its workspace label.
#include <cmath>
#include <cstdio>

#include "model/COMPDATA.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

// The grid row whose row data is the parameter id; 0 when none.
std::int16_t RowOf(const ui::FlexGrid& grid, std::int32_t param) {
  for (int r = 0; r < grid.rows(); ++r)
    if (ui::ToInt(grid.rowData(r)) == param) return static_cast<std::int16_t>(r);
  return 0;
}

// Walks an order of parameters: the row of the parameter after the one whose row is start.
std::int16_t NextInOrder(const ui::FlexGrid& grid, const std::vector<std::int32_t>& order,
                         std::int16_t start, std::size_t skipFrom) {
  if (start == 0) return RowOf(grid, order[0]);
  std::size_t at = order.size();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (RowOf(grid, order[i]) == start) {
      at = i;
      break;
    }
  if (at + 1 >= order.size()) return 0;
  if (at + 1 < skipFrom) return RowOf(grid, order[at + 1]);
  // From here on a missing row is passed over.
  for (std::size_t i = at + 1; i < order.size(); ++i) {
    const std::int16_t row = RowOf(grid, order[i]);
    if (row != 0) return row;
  }
  return 0;
}

}  // namespace

std::int16_t CPipe::GetGlobalEditGridDependents(const ui::FlexGrid& grid,
                                                std::int16_t independentIndex,
                                                std::int16_t& startIndex) const {
  const std::int32_t edited = ui::ToInt(grid.rowData(independentIndex));
  if (edited == 4 || edited == 9 || edited == 8) {
    // Material, size, type, geometry and diameter follow in turn; the dimension rows that exist.
    static const std::vector<std::int32_t> order = {4, 5, 6, 8, 9, 55, 56, 57, 58, 59, 66, 67};
    return NextInOrder(grid, order, startIndex, 5);
  }
  if (edited == 66 || edited == 67) {
    static const std::vector<std::int32_t> order = {4, 8, 66, 67};
    return NextInOrder(grid, order, startIndex, 2);
  }
  if (startIndex != 0) {
    startIndex = 0;
    return 0;
  }
  if (edited == 70 || edited == 26 || edited == 21 || edited == 24) return RowOf(grid, 25);
  return 0;
}

void CPipe::ShowSpecWindowStatus(ui::ListControl& list) {
  IsPipeDefined(false);
  std::vector<std::pair<std::int16_t, std::string>> items;
  std::int16_t line = 0;
  std::string text;
  for (int n = 0; n < 100; ++n) {
    GetPropertyDefinedString(line, 0, true, text);
    if (line == 0) break;
    items.emplace_back(line, text);
  }
  list.clear();
  for (const auto& [number, itemText] : items) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, " %d", number);
    list.addItem(std::string(prefix) + ")   " + PipeText::Trim(itemText));
  }
  if (items.empty()) list.addItem("   All Items Defined");
}

void CPipe::UpdateLabel(bool updateLocation) {
  // The number label text with its direction marker.
  // False when the pipe has no length: its label then stays at the pipe's centre.
  const auto text = [this] {
    const std::string number = "P" + std::to_string(number_);
    if (numVerticies_ < 1) {
      LabelText = number;
      return false;
    }
    const float x1 = vx(1), y1 = vy(1), xn = vx(numVerticies_), yn = vy(numVerticies_);
    const double length = std::hypot(static_cast<double>(xn - x1), static_cast<double>(yn - y1));
    if (length == 0.0) {
      LabelText = number;
      LabelX = 0.0f;
      WSLabelDefaultLocation = true;
      return false;
    }
    const double ux = (xn - x1) / length, uy = (y1 - yn) / length;
    const bool textDirection = COMPDATA::WorkspacePrefs.PipeArrow == 0;
    std::string marker;
    if (textDirection) {
      if (numVerticies_ <= 2 || WSLabelDefaultLocation) {
        marker = uy > 0.866 ? "^" : uy < -0.866 ? "v" : " ";
      } else {
        const auto end = [](std::int16_t label) { return label != 0 ? std::to_string(label) : std::string("NA"); };
        marker = " (" + end(UpstreamJctLabel) + ">" + end(DownstreamJctLabel) + ")";
      }
    }
    if (ux > 0.0) {
      LabelText = " " + number + (marker == " " ? std::string(">") : marker) + " ";
    } else if (ux < 0.0) {
      LabelText = " " + (marker == " " ? std::string("<") : marker) + number + " ";
    } else if (yn > y1) {
      LabelText = " " + number + (textDirection ? "v " : "");
    } else {
      LabelText = " " + number + (textDirection ? "^ " : "");
    }
    return true;
  };
  const std::string heldText = LabelText;
  if (!text()) {
    // A pipe with no length: the label's left edge at the centre, its bottom on the centre's
    // height.
    LabelY = -JunctionModel::Host().TextHeight(LabelText);
    return;
  }
  if (numVerticies_ < 2 || (!updateLocation && LabelX > -999990.0f)) return;
  if (!WSLabelDefaultLocation && LabelX > -999990.0f) return;
  const CJctHost& host = JunctionModel::Host();
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const std::int16_t n = numVerticies_;
  const double x1 = vx(1), y1 = vy(1), xn = vx(n), yn = vy(n);
  const double length = std::hypot(xn - x1, yn - y1);
  const double ux = (xn - x1) / length, uy = (y1 - yn) / length;
  const bool downRightOrUpLeft = (ux > 0.0 && uy <= 0.0) || (ux < 0.0 && uy >= 0.0);
  // The gap between the line and the label: half the drawn line and a few pixels more where an
  // arrow is drawn on the pipe.
  const double d = (prefs.PipeThickness + (prefs.PipeArrow != 0 ? 8.0 : 2.0)) * host.PixelTwips() / 2.0;

  // The text the label shows, measured: the lines the display flags select, after the closed
  // symbol.
  std::string measured = ShowNameNum != 0 ? std::string() : heldText;
  const auto addLine = [&measured](const std::string& line) {
    measured += (measured.empty() ? "" : "\r\n") + line;
  };
  if ((ShowNameNum & 1) != 0) measured = LabelText;
  if ((ShowNameNum & 2) != 0) addLine(name_);
  if ((ShowNameNum & 12) != 0) addLine(GetSizeSchedText(true, (ShowNameNum & 4) != 0, (ShowNameNum & 8) != 0));
  // A blank symbol is none.
  const auto symbol = [](char c) { return c == ' ' || c == '\0' ? std::string() : std::string(1, c); };
  const bool closedSymbols = prefs.UseClosedSymbols != 0;
  if (closedSymbols && (specialCondition_ == 1 || (specialCondition_ == 2 && !downRightOrUpLeft)))
    measured = symbol(prefs.ClosedSymbols[0]) + measured;
  const double w = host.TextWidth(measured), h = host.TextHeight(measured);

  // The label's centre beside the middle of a straight pipe, or beside the middle vertex of a
  // bent one on the side away from the chord.
  const std::int16_t k = static_cast<std::int16_t>(n / 2 + 1);
  const double xk = vx(k), yk = vy(k);
  const double midX = (x1 + xn) / 2.0, midY = (y1 + yn) / 2.0;
  double left = 0.0, top = 0.0;
  if (ux != 0.0) {
    const double s = (y1 - yn) / (x1 - xn);
    const double R = 0.5 * std::sqrt(w * w + h * h) + d;
    const double textAngle = w == 0.0 ? 1.57 : std::atan(h / w);
    const double q = R * std::sin((downRightOrUpLeft ? std::atan(s) : std::atan(std::fabs(s))) + textAngle);
    const double ax = q * std::fabs(uy), ay = q * std::fabs(ux);
    const bool chordBelowVertex = y1 + (xk - x1) * s > yk;
    double cx = 0.0, cy = 0.0;
    if (downRightOrUpLeft) {
      if (n == 2) {
        cx = midX + ax;
        cy = midY - ay;
      } else if (chordBelowVertex) {
        cx = xk + ax;
        cy = yk - ay;
      } else {
        cx = xk - ax;
        cy = yk + ay;
      }
    } else {
      if (n == 2) {
        cx = midX - ax;
        cy = midY - ay;
      } else if (chordBelowVertex) {
        cx = xk - ax;
        cy = yk - ay;
      } else {
        cx = xk + ax;
        cy = yk + ay;
      }
    }
    left = cx - w / 2.0;
    top = cy - h / 2.0;
  } else if (n == 2) {
    // A vertical pipe: right of its middle running down, left of it running up.
    left = yn > y1 ? midX + d : midX - w - d;
    top = midY - h / 2.0;
  } else {
    left = xk < x1 ? xk - w - d : xk + d;
    top = yk - h / 2.0;
  }
  // The closed symbol stands in front of the label text.
  if (closedSymbols && specialCondition_ == 1) left += host.TextWidth(symbol(prefs.ClosedSymbols[1]));
  LabelX = static_cast<float>(left - XCenter());
  LabelY = static_cast<float>(top - YCenter());
  WSLabelDefaultLocation = true;
}

