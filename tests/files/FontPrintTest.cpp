// Font and printer setup dialogs, and the printed width of a grid column.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/GLOBAL.h"
#include "files/DIALOG_FontPrint.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

class FontPrint : public ProjectFixture {};

TEST_F(FontPrint, FontChoiceReplacesTheRecordWithinTheAllowedSizes) {
  ui::test::Harness h;
  DIALOG::FontRecord font{"Arial", 9.0f, 0, -1};
  std::int16_t cancelled = 0;
  h.onFontDialog().cancel();
  DIALOG::ChooseFont(font, cancelled);
  EXPECT_EQ(cancelled, -1);
  EXPECT_EQ(font.FontName, "Arial");
  EXPECT_EQ(font.FontItalic, -1);

  h.onFontDialog().returns(ui::FontChoice{"Serif", 60.0f, true, false});
  DIALOG::ChooseFont(font, cancelled);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(font.FontName, "Serif");
  EXPECT_FLOAT_EQ(font.FontSize, 42.0f);
  EXPECT_EQ(font.FontBold, -1);
  EXPECT_EQ(font.FontItalic, 0);
  h.verifyAllConsumed();
}

TEST_F(FontPrint, PrinterFontIsStoredInTheSettingsFile) {
  const std::filesystem::path settings = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "FontPrint.ini";
  std::ofstream(settings, std::ios::binary) << "[General Preferences]\r\nAutoSave= 0\r\n\r\n";
  const std::string saved = GLOBAL::SettingsFilePath;
  GLOBAL::SettingsFilePath = settings.string();
  ui::test::Harness h;
  h.onFontDialog().returns(ui::FontChoice{"Monospace", 11.0f, false, true});
  DIALOG::ChoosePrintFont();
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::PrintFontName, "Monospace");
  EXPECT_FLOAT_EQ(GLOBAL::PrinterFont.Size, 11.0f);
  EXPECT_EQ(GLOBAL::PrintFontItalic, -1);
  std::ifstream in(settings, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  GLOBAL::SettingsFilePath = saved;
  EXPECT_NE(text.str().find("[Printer Font]\r\nName= Monospace\r\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("AutoSave= 0"), std::string::npos);
}

TEST_F(FontPrint, PrintSetupCancelKeepsTheSettings) {
  ui::test::Harness h;
  DIALOG::PrinterSetup().landscape = false;
  h.onPrinterDialog().cancel();
  DIALOG::ShowPrintSetup();
  EXPECT_FALSE(DIALOG::PrinterSetup().landscape);
  h.verifyAllConsumed();
}

TEST_F(FontPrint, ColumnWidthTakesTheWidestHeaderLineOrTrimmedCell) {
  ui::test::Harness h;
  ui::Form form(h, "GridHost");
  ui::FlexGrid grid(form, "GRD_Data");
  grid.setCols(2);
  grid.setRows(3);
  grid.setTextMatrix(0, 1, " Flow\r\nRate (gpm) ");
  grid.setTextMatrix(1, 1, "   12.5   ");
  grid.setTextMatrix(2, 1, "123456789");
  const ui::Font font{"Sans", 10.0f};
  // Headless metrics: a character is half the size wide, 5 points = 100 twips here.
  EXPECT_FLOAT_EQ(DIALOG::GetGridColumnPrintWidth(grid, font, 1), 1000.0f);
  EXPECT_EQ(grid.textMatrix(1, 1), "12.5");
  grid.setTextMatrix(2, 1, "   a much longer entry  ");
  EXPECT_FLOAT_EQ(DIALOG::GetGridColumnPrintWidth(grid, font, 1), 1900.0f);  // 19 characters
}

}  // namespace
