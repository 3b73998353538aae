// The Output window as a plain-text report (its general, pipe and junction sections in the order
// of its print format) and as a printout of that report, for the output sent on after a run.
#include "output/OUTPUT_WindowTextFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "common/CommonStrings.h"
#include "files/COMPDATA.h"
#include "files/DIALOG.h"
#include "output/OutputForm.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Grid.h"

namespace {

bool WindowTextFileSameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// True when the strip has a tab whose key or caption is the name.
bool WindowTextFileHasTab(ui::TabStrip& strip, const std::string& name) {
  for (int i = 1; i <= strip.count(); ++i) {
    const ui::TabStrip::Tab& tab = strip.tab(i);
    if (WindowTextFileSameNoCase(tab.key, name) || WindowTextFileSameNoCase(tab.caption, name)) return true;
  }
  return false;
}

// One section of the print format: its header, its list or grid, two empty lines.
void WindowTextFileSection(std::ostream& file, OutputForm& form, int section, int index, const std::string& name) {
  ui::ListBox* list = nullptr;
  ui::FlexGrid* grid = nullptr;
  ui::TabStrip* strip = nullptr;
  bool special = false;
  form.GetOutputControl(section, index, list, grid, strip, special);
  if (special) {
    DIALOG::WriteWindowTextSectionHeader(file, name);
    file << COMPDATA::OutputControl.AnalysisReference << "\r\n\r\n\r\n";
    return;
  }
  if (!list && !grid) return;
  if (!strip || !WindowTextFileHasTab(*strip, name)) return;
  if (list && WindowTextFileSameNoCase(name, "Warnings") && list->listCount() > 0 &&
      WindowTextFileSameNoCase(CommonStrings::TrimBlanks(list->list(0)), "No Warnings")) {
    return;
  }
  DIALOG::WriteWindowTextSectionHeader(file, name);
  if (list) DIALOG::WriteListSection(file, *list);
  else DIALOG::WriteGridSection(file, *grid, form.PrintIgnoreEmpty);
  file << "\r\n\r\n";
}

}  // namespace

namespace OUTPUT {

void WriteOutputWindowText(std::ostream& file) {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  const auto& general = form->PrintFormatList(0);
  for (std::size_t i = 0; i < general.size(); ++i) {
    if (general[i].Use) WindowTextFileSection(file, *form, 0, static_cast<int>(i), general[i].Name);
  }
  const auto& pipes = form->PrintFormatList(1);
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    if (pipes[i].Use) WindowTextFileSection(file, *form, 1, static_cast<int>(i), pipes[i].Name);
  }
  // Junction sections follow the order of the junction tabs.
  const auto& junctions = form->PrintFormatList(2);
  ui::TabStrip& strip = form->TBS_OutputJunctions;
  for (int t = 1; t <= strip.count(); ++t) {
    const std::string key = strip.tab(t).key;
    for (std::size_t i = 0; i < junctions.size(); ++i) {
      if (!junctions[i].Use || !WindowTextFileSameNoCase(junctions[i].Name, key)) continue;
      WindowTextFileSection(file, *form, 2, static_cast<int>(i), junctions[i].Name);
      break;
    }
  }
}

bool WriteOutputWindowTextFile(const std::string& path) {
  if (!OutputForm::Instance()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  WriteOutputWindowText(file);
  file.flush();
  return static_cast<bool>(file);
}

ui::PrintDocument BuildOutputWindowPrintout() {
  std::ostringstream text;
  WriteOutputWindowText(text);
  ui::PrintDocument doc;
  doc.title = "Output";
  doc.font = ui::Font{"Monospace", 8.0f};
  doc.startDoc();
  std::istringstream lines(text.str());
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    doc.paragraph(line.empty() ? " " : line);
  }
  doc.endDoc();
  return doc;
}

}  // namespace OUTPUT
