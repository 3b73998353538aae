#include "workspace/PopupDisplayForm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"
#include "platform/ui/TextCompare.h"
#include "platform/ui/Values.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

PopupDisplayForm::PopupDisplayForm(ui::Backend& backend) : ui::Form(backend, "PopupDisplayForm", "") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  PIC_Text.canvas.autoRedraw = true;
  PIC_Text.Click = [this] { HidePopup(); };
  PIC_Text.MouseUp = [this](int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) HidePopup();
  };
  Click = [this] { HidePopup(); };
  Deactivate = [this] { HidePopup(); };
}

void PopupDisplayForm::HidePopup() {
  PopupFlag = false;
  if (visible()) hide();
  if (Hidden) Hidden();
}

void PopupDisplayForm::ShowLines(const std::string& title, const std::vector<std::string>& lines, bool asFormatted) {
  title_ = title;
  lines_ = lines;
  ui::Canvas& c = PIC_Text.canvas;
  c.cls();
  ui::Font text = c.font;
  text.bold = false;
  text.underline = false;
  text.size = 8.25f;
  ui::Font heading = text;
  heading.bold = true;
  heading.underline = true;
  heading.size = 9.75f;
  c.font = text;
  const double lineHeight = c.textHeight("A");
  double widest = 0;
  const auto written = [asFormatted](const std::string& line) { return asFormatted ? line : " " + CommonStrings::TrimBlanks(line); };
  for (const std::string& line : lines)
    widest = std::max(widest, c.textWidth(asFormatted ? line : CommonStrings::TrimBlanks(line) + " "));
  double wanted = 1.1 * widest;
  c.font = heading;
  const double titleWidth = c.textWidth(CommonStrings::TrimBlanks(title) + " ");
  if (titleWidth > widest) wanted = 1.1 * titleWidth;
  const auto w = static_cast<ui::Twips>(wanted + 0.5);
  const auto textHeight = static_cast<ui::Twips>((static_cast<double>(lines.size()) + 2.5) * lineHeight + 0.5);
  // The text fills the client area; the window adds its frame.
  move(left(), top(), w + (width() - scaleWidth()), textHeight + (height() - scaleHeight()));
  PIC_Text.move(0, 0, w, textHeight);
  c.currentX = 0;
  c.currentY = lineHeight / 2;
  c.print(title);
  c.font = text;
  for (const std::string& line : lines) {
    c.currentX = 0;
    c.print(written(line));
  }
}

namespace WORKMOD {

bool FillPipePopup(PopupDisplayForm& window, std::int16_t number) {
  const std::int16_t index = GetPipeIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size() || !GLOBAL::PipeList[static_cast<std::size_t>(index)])
    return false;
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
  const std::vector<std::string> all = pipe.FillPopUp(0);
  // Lines 1 to NumPopUpLines.
  std::vector<std::string> lines;
  for (std::int16_t i = 1; i <= pipe.NumPopUpLines && static_cast<std::size_t>(i) < all.size(); ++i)
    lines.push_back(all[static_cast<std::size_t>(i)]);
  window.ShowLines(" Pipe " + std::to_string(number), lines);
  return true;
}

bool FillJctPopup(PopupDisplayForm& window, std::int16_t number) {
  const std::int16_t index = GetJctIndex(number);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(index)])
    return false;
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
  const std::vector<std::string> all = jct.FillPopUp(0);
  std::vector<std::string> lines;
  for (std::int16_t i = 1; i <= jct.NumPopUpLines && static_cast<std::size_t>(i) < all.size(); ++i)
    lines.push_back(all[static_cast<std::size_t>(i)]);
  window.ShowLines(" Junction " + std::to_string(number), lines);
  return true;
}

namespace {

// One line per data column of an output grid row: the parameter's header, " = ", the cell and
// its units. Columns without a listed parameter, or whose parameter the catalogue lacks, give
// no line.
void AddGridRowLines(const ui::FlexGrid& grid, int row, std::int32_t kind, std::vector<std::string>& lines) {
  const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
  if (!list || row < 0 || row >= grid.rows()) return;
  for (int column = 1; column <= grid.cols() - 1 && column <= 32767; ++column) {
    const std::int16_t entry = OUTPUT::FindParamEntryByColumn(list->Count(), *list, static_cast<std::int16_t>(column));
    if (entry < 1 || entry > list->Count()) continue;
    const std::int16_t id = list->Params[static_cast<std::size_t>(entry)];
    if (id < 0) continue;
    const COutputParam* param = OUTPUT::FindOutputParam(kind, id);
    if (!param) continue;
    std::string line = CommonStrings::JoinLinesWithSpaces(param->HeaderNoUnits()) + " = " + grid.textMatrix(row, column);
    if (param->UsesUnits) line += " " + list->Units[static_cast<std::size_t>(entry)];
    lines.push_back(line);
  }
}

// The undefined-items layout: the heading after three blanks, each item after a degree sign.
void ShowUndefinedItems(PopupDisplayForm& window, const std::string& title, std::vector<std::string> items) {
  std::vector<std::string> lines{"   " + std::string(items.empty() ? "All Items Defined" : "(Undefined Items)")};
  for (std::string& item : items) lines.push_back(" \xB0 " + CommonStrings::TrimBlanks(item));
  // Lines beyond the pop-up's capacity are not shown.
  if (lines.size() > 101) lines.resize(101);
  window.ShowLines(title, lines, true);
}

}  // namespace

bool FillPipeOutputPopup(PopupDisplayForm& window, std::int16_t pipeIndex, std::int16_t kind) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return false;
  std::vector<std::string> lines;
  const OutputForm* output = OutputForm::Instance();
  if (!COMPDATA::OutputControl.ResultsShown || !output) {
    lines.push_back("No Output");
  } else if (!pipe->ShowInOutput) {
    lines.push_back("Pipe Output Hidden");
  } else {
    if (kind == 0 || kind == 2) {
      lines.push_back("(Output Data)");
      AddGridRowLines(output->GRD_PipeOutput, pipe->OutputGridRow, OUTPUT::kPipeTable, lines);
    }
    if ((kind == 1 || kind == 2) && Optimization::OptControl.OptimizationLevel >= 4) {
      if (kind == 2) {
        lines.push_back(" ");
        lines.push_back("(Optimization Data)");
      } else {
        lines.push_back("(Optimization Data)");
      }
      if (pipe->IsPipeDiscreteOrDependent()) {
        const ui::FlexGrid& grid = output->GRD_PipeOptOutput;
        int found = -1;
        for (int row = 0; row < grid.rows() && found < 0; ++row)
          if (ui::ToText(grid.rowData(row)) == std::to_string(pipeIndex)) found = row;
        if (found >= 0) AddGridRowLines(grid, found, OUTPUT::kOptPipeTable, lines);
        else lines.push_back("Pipe Not Found");
      } else {
        lines.push_back("Pipe Not Optimized");
      }
    }
    if (lines.empty()) lines.emplace_back();
  }
  if (lines.size() > 501) lines.resize(501);
  window.ShowLines(" Pipe " + std::to_string(pipe->Number()), lines);
  return true;
}

bool FillJctOutputPopup(PopupDisplayForm& window, std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  std::vector<std::string> lines;
  OutputForm* output = OutputForm::Instance();
  if (!COMPDATA::OutputControl.ResultsShown || !output) {
    lines.push_back("No Output");
  } else if (!jct->ShowInOutput) {
    lines.push_back("Junction Output Hidden");
  } else {
    lines.push_back("(Output Data)");
    if (output->GRD_JunctionOutput.exists(0))
      AddGridRowLines(output->GRD_JunctionOutput[0], jct->OutputGridRow, OUTPUT::kJunctionTable, lines);
  }
  if (lines.size() > 501) lines.resize(501);
  window.ShowLines(" Junction " + std::to_string(jct->Number()), lines);
  return true;
}

bool FillPipeUndefinedPopup(PopupDisplayForm& window, std::int16_t pipeIndex) {
  CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return false;
  pipe->IsPipeDefined(false);
  std::vector<std::string> items;
  std::int16_t line = 0;
  // Each call moves to the next undefined item; the walk ends at 0 (and never runs past the
  // pop-up's capacity).
  do {
    std::string text;
    pipe->GetPropertyDefinedString(line, 0, true, text);
    if (line != 0) items.push_back(text);
  } while (line != 0 && items.size() < 100);
  ShowUndefinedItems(window, " Pipe " + std::to_string(pipe->Number()), items);
  return true;
}

bool FillJctUndefinedPopup(PopupDisplayForm& window, std::int16_t jctIndex) {
  CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return false;
  jct->IsJctDefined(false, true);
  std::vector<std::string> items;
  std::int16_t line = 0;
  do {
    std::string text;
    jct->GetPropertyDefinedString(line, 0, true, text);
    if (line != 0) items.push_back(text);
  } while (line != 0 && items.size() < 100);
  ShowUndefinedItems(window, " Junction " + std::to_string(jct->Number()), items);
  return true;
}

void PositionFormNearObject(PopupDisplayForm& window, ui::Form& owner, ui::Twips x, ui::Twips y) {
  ui::Services& services = owner.backend().services();
  // The anchor on the screen: the point of the owner's client area. The workspace window is a
  // child of the main window's client area, so its point is mapped to the screen by the platform.
  const double border = (owner.width() - owner.scaleWidth()) / 2;
  double X = owner.left() + border + x, Y = owner.top() + (owner.height() - owner.scaleHeight()) - border + y;
  if (auto* ws = dynamic_cast<WorkspaceForm*>(&owner); ws && ui::EqualNoCase(owner.caption(), "Workspace")) {
    const ui::Point screen = services.clientToScreen(ws->PIC_Workspace, {x - ws->PIC_Workspace.left(), y - ws->PIC_Workspace.top()});
    X = screen.x;
    Y = screen.y;
  }
  const double W = window.width(), H = window.height();
  const double SW = services.screenWidth(), SH = services.screenHeight();
  // Above, below, right, left of the anchor, then above or below against a screen edge: the
  // first that fits, else the screen's corner.
  double top = 0, left = 0;
  FirstPlaceBeside(X, Y, 0, W, H, SW, SH, SH, left, top);
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  if (top + H > SH) top = SH - H;
  if (left + W > SW) left = SW - W;
  window.move(static_cast<ui::Twips>(std::lround(left)), static_cast<ui::Twips>(std::lround(top)));
}

}  // namespace WORKMOD
