#pragma once
// The font and printer setup dialogs of the main window and the printed width of grid columns.
#include <cstdint>
#include <string>

namespace ui {
class FlexGrid;
struct Font;
struct PrinterSettings;
}  // namespace ui

namespace DIALOG {

// The font of every font choice of the program.
struct FontRecord {
  std::string FontName = "Arial";
  float FontSize = 10.0f;
  std::int16_t FontBold = 0;    // -1 bold
  std::int16_t FontItalic = 0;  // -1 italic
};

// Smallest and largest size the font dialogs allow.
inline constexpr float kFontDialogMinSize = 6.0f;
inline constexpr float kFontDialogMaxSize = 42.0f;

// The font dialog on the record; the choice replaces it. cancelled -1 when the user cancelled
// (the record unchanged), else 0.
void ChooseFont(FontRecord& font, std::int16_t& cancelled);
// The font dialog on the printer font; the choice becomes the printer font and "[Printer Font]"
// of the settings file is rewritten.
void ChoosePrintFont();
// The printer setup dialog ("Print Setup"); a cancel changes nothing.
void ShowPrintSetup();
// The printer settings the program prints with.
ui::PrinterSettings& PrinterSetup();
// The widest printed width (twips) of a column's texts in the font: the header's lines (split at
// CR LF) and the data rows' texts, which are trimmed in the grid itself.
float GetGridColumnPrintWidth(ui::FlexGrid& grid, const ui::Font& printerFont, int column);

}  // namespace DIALOG
