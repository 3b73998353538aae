// The text report of the Model Data or Output window: the sections chosen in the window's print
// format, lists line by line and tables row by row with a delimiter and a text qualifier, as the
// export of each model of a batch run writes it.
#include <fstream>
#include <string>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/PrinterMod.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

bool TextReportSameNoCase(const std::string& a, const std::string& b) {
  return CommonStrings::ToUpper(a) == CommonStrings::ToUpper(b);
}

struct TextReportStyle {
  std::string delimiter;
  std::string qualifier;
  bool skipJunctionLossTable = false;
  bool batch = false;  // pipe, junction and special sections without headings or spacing
};

void TextReportContents(std::ostream& file, const TextReportStyle& style, std::int32_t type, ui::ListBox* list,
                        ui::FlexGrid* grid) {
  if (type == 1 && list) OUTPUT::WriteListToFile(file, *list, style.delimiter, style.qualifier);
  else if (type == 2 && grid) OUTPUT::WriteGridAsText(file, *grid, style.delimiter, style.qualifier);
}

void TextReportHeading(std::ostream& file, const std::string& name) { file << name << "\r\n\r\n"; }

// The general, pipe and junction sections of one window and, with `specials`, its special ones.
void TextReportSections(std::ostream& file, int window, bool specials, const TextReportStyle& style,
                        bool& referenceDone) {
  PrinterMod::ForEachPrintSection(window, specials, [&](int group, int index) {
    ui::ListBox* list = nullptr;
    ui::FlexGrid* grid = nullptr;
    ui::TabStrip* strip = nullptr;
    bool special = false;
    PrinterMod::GetWindowPrintControls(window, group, index, list, grid, strip, special);
    const std::string name = PrinterMod::PrintFormatName(window, group, index);
    const std::int32_t type = PrinterMod::PrintFormatControlType(window, group, index);
    const bool shown = strip && PrinterMod::FindTabByCaption(*strip, name) != 0;
    switch (group) {
      case 0:
        if (list && TextReportSameNoCase(name, "Warnings") && list->listCount() > 0 &&
            TextReportSameNoCase(list->list(0), "No Warnings"))
          return;
        if (special) {
          // The reference information is written once, however often the print format lists it.
          if (!referenceDone) {
            referenceDone = true;
            TextReportHeading(file, name);
            file << COMPDATA::OutputControl.AnalysisReference << "\r\n";
          }
        } else if (shown) {
          TextReportHeading(file, name);
          TextReportContents(file, style, type, list, grid);
        }
        file << "\r\n\r\n";
        return;
      case 1:
      case 2:
        // Junction sections follow the order of the junction tabs.
        if (group == 2 && (!shown || (style.skipJunctionLossTable && TextReportSameNoCase(name, "Junction Loss Table"))))
          return;
        if (shown) {
          if (!style.batch) TextReportHeading(file, name);
          TextReportContents(file, style, type, list, grid);
        }
        if (!style.batch) file << "\r\n\r\n";
        return;
      default:
        if (!style.batch) TextReportHeading(file, name);
        if (type == 1 && list) OUTPUT::WriteListToFile(file, *list, style.delimiter, style.qualifier);
        if (!style.batch) file << "\r\n\r\n";
        return;
    }
  });
}

}  // namespace

namespace OUTPUT {

bool WriteTextReport(const std::string& path, const std::string& delimiter, const std::string& qualifier,
                     bool skipJunctionLossTable) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  TextReportStyle style{delimiter, qualifier, skipJunctionLossTable, GLOBAL::BatchMode};
  bool referenceDone = false;
  if (PRIMARY::ActivePrimaryWindow() == 2) {
    TextReportSections(file, 2, true, style, referenceDone);
  } else if (PrinterMod::PrintModelDataExtra()) {
    // The model data first, then the output without its special sections.
    if (GLOBAL::InputChanged) INPUTMOD::BuildModelDataListing();
    DIALOG::WriteWindowTextBanner(file, "BEGINNING OF INPUT DATA");
    TextReportSections(file, 2, true, style, referenceDone);
    file << "\r\n\r\n";
    DIALOG::WriteWindowTextBanner(file, "BEGINNING OF OUTPUT DATA");
    TextReportSections(file, 3, false, style, referenceDone);
  } else {
    TextReportSections(file, 3, true, style, referenceDone);
  }
  file.close();
  return static_cast<bool>(file);
}

}  // namespace OUTPUT
