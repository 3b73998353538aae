// Output file names beside the model, plain-text writing of the Output window's lists and grids,
// and the copy of its selection to the clipboard.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace {

bool TextExportSameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The last component of a path (either separator).
std::string TextExportFileOnly(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when some scenario already names its output files so.
bool TextExportNameTaken(const std::string& name) {
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!manager) return false;
  for (std::int16_t i = 1; i <= manager->NumScenarios(); ++i)
    if (const CScenario* s = manager->Scenario(i); s && TextExportSameNoCase(s->ScenarioOutputFileName, name))
      return true;
  return false;
}

}  // namespace

namespace OUTPUT {

std::string GetCompanionFileName(const std::string& extension) {
  if (!GLOBAL::OutputSaveFile.empty()) return {};
  if (GLOBAL::BatchMode) return GetScenarioOutputFileBase(extension);
  const std::string& path = GLOBAL::ModelFilePath;
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("/\\");
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + "." + extension;
}

std::string GetScenarioOutputFileBase(const std::string& extension) {
  try {
    const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    const CScenario* active = manager ? manager->ActiveScenario() : nullptr;
    if (active) {
      const std::string series = TextExportFileOnly(active->TransientOutputFileName);
      const std::string trimmed = CommonStrings::TrimBlanks(series);
      if (!trimmed.empty() && !TextExportSameNoCase(trimmed, "None") && !OutputFileNameDiffersFromModel(series)) {
        const std::string candidate = StripFileNameSuffix(series, false);
        if (!TextExportNameTaken(candidate)) return candidate + "." + extension;
      }
    }
    const std::string model = StripFileNameSuffix(TextExportFileOnly(GLOBAL::ModelFileName), false);
    for (int n = 1; n <= 10001; ++n) {
      const std::string candidate = model + "_" + std::to_string(n);
      if (!TextExportNameTaken(candidate)) return candidate + "." + extension;
    }
  } catch (...) {
  }
  return {};
}

std::string StripFileNameSuffix(const std::string& fileName, bool removeNumber) {
  std::string name = fileName;
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  if (removeNumber)
    if (const std::size_t underscore = name.rfind('_'); underscore != std::string::npos) name.erase(underscore);
  return name;
}

bool OutputFileNameDiffersFromModel(const std::string& fileName) {
  const std::string model = TextExportFileOnly(CommonStrings::RemoveExtension(GLOBAL::ModelFileName));
  return !TextExportSameNoCase(StripFileNameSuffix(TextExportFileOnly(fileName), true), model);
}

void WriteListToFile(std::ostream& file, const ui::ListBox& list, const std::string& /*unused*/,
                     const std::string& wrap) {
  for (int i = 0; i < list.listCount(); ++i) {
    const std::string line = list.list(i);
    if (!line.empty()) file << wrap << line << wrap << "\r\n";
  }
}

void WriteGridAsText(std::ostream& file, const ui::FlexGrid& grid, const std::string& separator,
                     const std::string& quote) {
  for (int r = 0; r < grid.rows(); ++r) {
    for (int c = 0; c < grid.cols(); ++c) {
      const std::string cell = grid.textMatrix(r, c);
      if (IsNonNumericText(cell)) file << quote << CommonStrings::JoinLinesWithSpaces(cell) << quote;
      else file << cell;
      if (c + 1 < grid.cols()) file << separator;
    }
    file << "\r\n";
  }
}

bool IsNonNumericText(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    return !(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == '-' || ch == '+' || ch == 'e' ||
             ch == 'E');
  });
}

void CopyOutputToClipboard() {
  OutputForm* f = OutputForm::Instance();
  if (!f) return;
  ui::Services& services = f->backend().services();
  std::string text;
  ui::Control* active = f->activeControl();
  if (auto* list = dynamic_cast<ui::ListBox*>(active)) {
    for (int i = 0; i < list->listCount(); ++i)
      if (list->selected(i)) text += list->list(i) + "\r";
  } else if (auto* grid = dynamic_cast<ui::FlexGrid*>(active)) {
    ui::HourglassGuard hourglass(services);
    int r1 = std::min(grid->row(), grid->rowSel()), r2 = std::max(grid->row(), grid->rowSel());
    int c1 = std::min(grid->col(), grid->colSel()), c2 = std::max(grid->col(), grid->colSel());
    r2 = std::min(r2, grid->rows() - 1);
    c2 = std::min(c2, grid->cols() - 1);
    if (r1 == 1 && r2 == grid->rows() - 1) r1 = 0;
    if (c1 == 1 && c2 == grid->cols() - 1) c1 = 0;
    for (int r = std::max(0, r1); r <= r2; ++r) {
      if (grid->rowHidden(r)) continue;
      for (int c = std::max(0, c1); c <= c2; ++c) {
        std::string cell = grid->textMatrix(r, c);
        if (r == 0) {
          std::string blank = " ";
          cell = CommonStrings::EncodeLineBreaks(cell, blank, false);
        }
        text += cell + (c == c2 ? "\r" : "\t");
      }
    }
  }
  services.setClipboardText(text);
}

}  // namespace OUTPUT
