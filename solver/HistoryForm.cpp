#include "solver/HistoryForm.h"

#include <fstream>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "platform/ui/Services.h"
#include "solver/SOLVMOD.h"

namespace {

const char* const kHistoryHeaders[10] = {
    "Iteration\nType",          "Flow Iter. #",          "Pressure\nIter. #\n(Total)", "Pressure\nIter. #\n(Local)",
    "Temperature\nIter. #\n(Total)", "Temperature\nIter. #\n(Local)", "Max Out of\nAbs. Tol.\nValue",
    "Max Out of\nRel. Tol.\nValue", "Out of\nAbs. Tol.\nPipe/Jct", "Out of\nRel. Tol.\nPipe/Jct"};

std::string HistoryKindName(char kind) {
  switch (kind) {
    case 'P': return "Pressure";
    case 'F': return "Flow";
    case 'T': return "Temperature";
    case 'C': return "Conc.";
    default: return std::string();
  }
}

// The location of a largest change: a junction for pressure, temperature and concentration
// rows, a pipe for flow rows.
std::string HistoryLocation(char kind, std::int16_t jct, std::int16_t pipe) {
  if (kind == 'P' || kind == 'T' || kind == 'C') return "J" + std::to_string(jct);
  if (kind == 'F') return "P" + std::to_string(pipe);
  return std::string();
}

std::string HistoryRowText(const SOLVMOD::IterationHistoryRecord& r) {
  const std::string cells[10] = {HistoryKindName(r.Kind),
                                 std::to_string(r.FlowIter),
                                 std::to_string(r.PressureIter),
                                 std::to_string(r.PressureIterInPass),
                                 std::to_string(r.EnergyIter),
                                 std::to_string(r.EnergyIterInPass),
                                 CommonNumbers::FormatPattern(r.MaxAbsChange, "0.000E+00"),
                                 CommonNumbers::FormatPattern(r.MaxRelChange, "0.000E+00"),
                                 HistoryLocation(r.Kind, r.MaxAbsJct, r.MaxAbsPipe),
                                 HistoryLocation(r.Kind, r.MaxRelJct, r.MaxRelPipe)};
  std::string text = cells[0];
  for (int i = 1; i < 10; ++i) text += "\t" + cells[i];
  return text;
}

}  // namespace

HistoryForm::HistoryForm(ui::Backend& backend) : Form(backend, "HistoryForm", "Iteration History") {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  move(0, 0, 12600 + 2 * 60, 6000 + 2 * 60 + 330);
  GRD_History.move(120, 120, 12360, 5160);
  // Copy and Send To File at the left under the grid, Close at the right end.
  BTN_Copy.move(120, 5520, 1500, 360);
  BTN_File.move(1740, 5520, 1500, 360);
  BTN_Close.move(120 + 12360 - 1500, 5520, 1500, 360);
  Load = [this] { LoadGrid(); };
  BTN_Copy.Click = [this] { OnCopy(); };
  BTN_File.Click = [this] { OnFile(); };
  BTN_Close.Click = [this] { unload(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

void HistoryForm::LoadGrid() {
  GRD_History.clear();
  GRD_History.setCols(10);
  GRD_History.setFixedCols(0);
  GRD_History.setRows(1);
  GRD_History.setFixedRows(1);
  const std::int32_t last = std::min<std::int32_t>(SOLVMOD::HistoryIndex, SOLVMOD::kIterationHistorySize);
  for (std::int32_t i = 1; i <= last && static_cast<std::size_t>(i) < SOLVMOD::IterationHistory.size(); ++i) {
    GRD_History.addItem(HistoryRowText(SOLVMOD::IterationHistory[static_cast<std::size_t>(i)]));
  }
  // Wider and taller than the design's 1000 by 650 so that the three header lines and the
  // numbers show whole in the real font.
  for (int c = 0; c < 10; ++c) {
    GRD_History.setColWidth(c, 1200);
    GRD_History.setColAlignment(c, 5);
    GRD_History.setTextMatrix(0, c, kHistoryHeaders[c]);
  }
  GRD_History.setRowHeight(0, 900);
  GRD_History.setCell(ui::CellProp::Alignment, 0, 0, ui::Value(std::int32_t{2}));
  backend().services().setMousePointer(ui::MousePointer::Default);
}

std::string HistoryForm::TableText() const {
  std::string text;
  for (int c = 0; c < GRD_History.cols(); ++c) {
    if (c > 0) text += "\t";
    text += CommonStrings::RemoveLineBreaks(GRD_History.textMatrix(0, c));
  }
  for (int r = 1; r < GRD_History.rows(); ++r) {
    text += "\r\n";
    for (int c = 0; c < GRD_History.cols(); ++c) {
      if (c > 0) text += "\t";
      text += GRD_History.textMatrix(r, c);
    }
  }
  return text;
}

void HistoryForm::OnCopy() {
  ui::Services& s = backend().services();
  s.setMousePointer(ui::MousePointer::Hourglass);
  s.setClipboardText(TableText());
  s.setMousePointer(ui::MousePointer::Default);
}

void HistoryForm::OnFile() {
  ui::Services& s = backend().services();
  s.setMousePointer(ui::MousePointer::Hourglass);
  std::ofstream out("History.txt", std::ios::binary | std::ios::trunc);
  if (out) out << TableText() << "\r\n";
  const bool written = static_cast<bool>(out);
  out.close();
  s.setMousePointer(ui::MousePointer::Default);
  if (written) {
    COMMON::ShowMessageBox("Iteration history sent to file 'HISTORY.TXT'.", COMMON::kMsgInformation);
  } else {
    COMMON::ShowMessageBox("The following error occurred transferring History data to disk:\n\n      "
                           "Path/File access error",
                           COMMON::kMsgInformation);
  }
}
