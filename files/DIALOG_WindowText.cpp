// Plain-text files of the Model Data and Output windows: banners, list sections and grids
// written as column tables in blocks of five columns.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "common/CLanguage.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

std::string WindowTextTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The header cell's lines (at most three), split at CR LF.
std::vector<std::string> WindowTextHeaderLines(const std::string& header) {
  std::vector<std::string> lines;
  const std::size_t first = header.find("\r\n");
  if (first == std::string::npos) {
    lines.push_back(WindowTextTrim(header));
    return lines;
  }
  lines.push_back(WindowTextTrim(header.substr(0, first)));
  const std::size_t second = header.find("\r\n", first + 2);
  if (second == std::string::npos) {
    lines.push_back(header.substr(first + 2));
    return lines;
  }
  lines.push_back(header.substr(first + 2, second - first - 2));
  lines.push_back(WindowTextTrim(header.substr(second + 2)));
  return lines;
}

bool WindowTextColumnEmpty(const ui::FlexGrid& grid, int column) {
  for (int r = 1; r < grid.rows(); ++r) {
    if (!WindowTextTrim(grid.textMatrix(r, column)).empty()) return false;
  }
  return true;
}

// Writes text so that it starts at the 1-based print position (blanks up to it; text that is
// already past it follows directly).
void WindowTextPrintAt(std::ostream& file, std::size_t& column, long position, const std::string& text) {
  while (static_cast<long>(column) + 1 < position) {
    file << ' ';
    ++column;
  }
  file << text;
  column += text.size();
}

bool WindowTextEndsWithNoCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

namespace DIALOG {

std::string ProposedWindowTextFileName(const std::string& modelFileName, std::int16_t windowCode) {
  const std::string extension = windowCode == 2 ? "inp" : "dat";
  if (modelFileName != "Untitled" &&
      (WindowTextEndsWithNoCase(modelFileName, ".tsd") || WindowTextEndsWithNoCase(modelFileName, ".qrl"))) {
    return modelFileName.substr(0, modelFileName.size() - 4) + "." + extension;
  }
  return "*." + extension;
}

void WriteWindowTextBanner(std::ostream& file, const std::string& text) {
  const std::string translated = GLOBAL::Language ? GLOBAL::Language->GetLangString(2, text) : text;
  const std::string title = "== " + translated + " ==";
  const std::string rule(title.size(), '=');
  file << rule << "\r\n" << title << "\r\n" << rule << "\r\n\r\n\r\n";
}

void WriteWindowTextSectionHeader(std::ostream& file, const std::string& name) {
  file << "*** " << name << " *********************\r\n\r\n";
}

void WriteListSection(std::ostream& file, const ui::ListBox& list) {
  for (int i = 0; i < list.listCount(); ++i) file << list.list(i) << "\r\n";
  file << "\r\n";
}

int GetGridColumnWidth(ui::FlexGrid& grid, int column) {
  std::size_t width = 0;
  for (const std::string& line : WindowTextHeaderLines(grid.textMatrix(0, column))) {
    width = std::max(width, WindowTextTrim(line).size());
  }
  for (int r = 1; r < grid.rows(); ++r) {
    const std::string cell = WindowTextTrim(grid.textMatrix(r, column));
    grid.setTextMatrix(r, column, cell);
    width = std::max(width, cell.size());
  }
  return static_cast<int>(width);
}

void WriteGridSection(std::ostream& file, ui::FlexGrid& grid, bool ignoreEmpty) {
  const int columns = grid.cols();
  if (columns <= 1) return;
  std::vector<long> width(static_cast<std::size_t>(columns), 0);
  std::vector<std::vector<std::string>> header(static_cast<std::size_t>(columns));
  std::size_t headerLines = 1;
  for (int k = 0; k < columns; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const bool skip = !ignoreEmpty && WindowTextColumnEmpty(grid, k);
    width[slot] = skip ? 0 : GetGridColumnWidth(grid, k);
    header[slot] = skip ? std::vector<std::string>(3) : WindowTextHeaderLines(grid.textMatrix(0, k));
    headerLines = std::max(headerLines, WindowTextHeaderLines(grid.textMatrix(0, k)).size());
    header[slot].resize(3);
  }
  const auto line = [&](std::size_t k, std::size_t j) { return header[k][j]; };

  for (int first = 1; first < columns; first += 5) {
    const int last = std::min(columns - 1, first + 4);
    std::vector<long> position(static_cast<std::size_t>(columns), 0);
    position[0] = width[0] + 1;
    long previous = position[0];
    for (int k = first; k <= last; ++k) {
      previous += width[static_cast<std::size_t>(k)] + 2;
      position[static_cast<std::size_t>(k)] = previous;
    }
    for (std::size_t j = 0; j < headerLines; ++j) {
      std::size_t at = 0;
      WindowTextPrintAt(file, at, 1, line(0, j));
      for (int k = first; k <= last; ++k) {
        const std::string& text = line(static_cast<std::size_t>(k), j);
        WindowTextPrintAt(file, at, position[static_cast<std::size_t>(k)] - static_cast<long>(text.size()), text);
      }
      file << " \r\n";
    }
    file << " \r\n";
    for (int r = 1; r < grid.rows(); ++r) {
      std::size_t at = 0;
      const std::string name = grid.textMatrix(r, 0);
      WindowTextPrintAt(file, at, position[0] - static_cast<long>(name.size()), name);
      for (int k = first; k <= last; ++k) {
        const std::string cell = grid.textMatrix(r, k);
        WindowTextPrintAt(file, at, position[static_cast<std::size_t>(k)] - static_cast<long>(cell.size()), cell);
      }
      file << " \r\n";
    }
    file << "\r\n";
  }
}

}  // namespace DIALOG
