// Font and printer setup dialogs, and the printed width of grid columns.
#include <algorithm>
#include <cmath>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/DIALOG_FontPrint.h"
#include "files/IOFILES.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Services.h"

namespace DIALOG {

namespace {

// The dialog on a font; false when cancelled or no window system is there.
bool FontPrintAsk(FontRecord& font) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return false;
  ui::FontChoice choice;
  choice.name = font.FontName;
  choice.size = font.FontSize;
  choice.bold = font.FontBold != 0;
  choice.italic = font.FontItalic != 0;
  // The record is written only after this point, so a cancelled dialog leaves it as it was.
  if (!backend->services().chooseFont(choice)) return false;
  font.FontName = choice.name;
  // The dialog may return a size outside the allowed range: 50 is stored as 42, and 4 as 6.
  font.FontSize = std::clamp(choice.size, kFontDialogMinSize, kFontDialogMaxSize);
  font.FontBold = choice.bold ? -1 : 0;
  font.FontItalic = choice.italic ? -1 : 0;
  return true;
}

}  // namespace

void ChooseFont(FontRecord& font, std::int16_t& cancelled) { cancelled = FontPrintAsk(font) ? 0 : -1; }

void ChoosePrintFont() {
  FontRecord font;
  // An empty name or a size of zero or less means no print font was chosen yet, and the printer
  // font's value fills in.
  font.FontName = GLOBAL::PrintFontName.empty() ? GLOBAL::PrinterFont.Name : GLOBAL::PrintFontName;
  font.FontSize = GLOBAL::PrintFontSize > 0.0f ? GLOBAL::PrintFontSize : GLOBAL::PrinterFont.Size;
  font.FontBold = GLOBAL::PrintFontBold;
  font.FontItalic = GLOBAL::PrintFontItalic;
  if (!FontPrintAsk(font)) return;
  // Both sets of globals must hold the same font, and both are updated before the settings file is
  // rewritten.
  GLOBAL::PrinterFont.Name = GLOBAL::PrintFontName = font.FontName;
  GLOBAL::PrinterFont.Size = GLOBAL::PrintFontSize = font.FontSize;
  GLOBAL::PrintFontBold = font.FontBold;
  GLOBAL::PrintFontItalic = font.FontItalic;
  GLOBAL::PrinterFont.Bold = font.FontBold != 0;
  GLOBAL::PrinterFont.Italic = font.FontItalic != 0;
  IOFILES::UpdateIniPrinterFont();
}

// One instance lives as long as the program and is returned by reference, so an assignment through
// it changes the settings for every caller.
ui::PrinterSettings& PrinterSetup() {
  static ui::PrinterSettings settings;
  return settings;
}

void ShowPrintSetup() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  // The dialog works on a copy, which is stored back only when accepted; even the default printer
  // name filled in below is dropped on cancel.
  ui::PrinterSettings chosen = PrinterSetup();
  if (chosen.printerName.empty()) chosen.printerName = backend->services().defaultPrinter();
  if (backend->services().printerSetup(chosen)) PrinterSetup() = chosen;
}

float GetGridColumnPrintWidth(ui::FlexGrid& grid, const ui::Font& printerFont, int column) {
  ui::Backend* backend = ui::CurrentBackend();
  auto measure = [&](const std::string& text) -> float {
    const ui::Twips width =
        backend ? backend->services().textWidth(printerFont, text) : ui::HeadlessTextWidth(printerFont, text);
    return std::round(static_cast<float>(width));
  };
  float widest = 0.0f;
  std::string header = CommonStrings::TrimBlanks(grid.textMatrix(0, column));
  for (std::size_t start = 0;;) {
    const std::size_t end = header.find("\r\n", start);
    // On the last line end is npos, and substr cuts the huge length to the rest of the text. For
    // "A\r\nBC" the passes measure "A" from 0, then "BC" from 3.
    widest = std::max(widest, measure(CommonStrings::TrimBlanks(header.substr(start, end - start))));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  for (int row = 1; row < grid.rows(); ++row) {
    const std::string text = CommonStrings::TrimBlanks(grid.textMatrix(row, column));
    grid.setTextMatrix(row, column, text);
    widest = std::max(widest, measure(text));
  }
  return widest;
}

}  // namespace DIALOG
