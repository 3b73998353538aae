// CAnnotation: the property list of the Same As window, through which a global annotation edit
// gives the ticked properties of a template to every annotation edited.
#include <cstdint>
#include <string>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "model/CAnnotation.h"
#include "model/CScenarioHost.h"
#include "platform/ui/Grid.h"

namespace {

// The two zeros are wrapped as ui::Value, as the data rows below do with their arguments.
void AnnotationGridSection(ui::FlexGrid& grid, const std::string& title) {
  CommonControls::AddGridSectionRow(grid, title, ui::Value(0), ui::Value(0));
}

// The item number goes in as row data unchanged, and CopyDataFromGrid uses it directly as its case
// number.
void AnnotationGridRow(ui::FlexGrid& grid, std::int32_t item, const std::string& label, const std::string& value) {
  CommonControls::AddGridDataRow(grid, label, value, ui::Value(0), ui::Value(item));
}

std::string YesNo(bool on) { return on ? "Yes" : "No"; }

}  // namespace

// Empties the grid and lists the properties under four headings, with widths set last. The item
// numbers 0 to 14 must stay in step with the cases of CopyDataFromGrid, since the row data is the
// one link between a ticked row and the fields it copies.
void CAnnotation::FillEditGrid(ui::FlexGrid& grid) const {
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(5);

  AnnotationGridSection(grid, "Text");
  AnnotationGridRow(grid, 0, "Show Text", YesNo(ShowText));
  // Texts of up to 29 characters are shown as they are. A longer one, say of 50, is shown as its
  // first 30 characters and dots; the annotation's own Text is not touched.
  AnnotationGridRow(grid, 1, "Text", Text.size() > 29 ? Text.substr(0, 30) + "..." : Text);
  // A font "Arial" of size 10 in bold is meant to read like "Arial, 10 pt., Bold"; the style words
  // are added just when their flags are set.
  std::string font = FontName + ", " + CommonNumbers::NumberToText(static_cast<float>(FontSize)) + " pt.";
  if (FontBold) font += ", Bold";
  if (FontItalic) font += ", Italic";
  AnnotationGridRow(grid, 2, "Font", font);
  AnnotationGridRow(grid, 3, "Text Color", "Apply Selected Text Color");

  AnnotationGridSection(grid, "Text Box");
  AnnotationGridRow(grid, 4, "Show Text Box", YesNo(ShowTextBox));
  AnnotationGridRow(grid, 5, "Text Box Style", "Apply Selected Style");
  AnnotationGridRow(grid, 6, "Text Box Border Color", "Apply Selected Border Color ");
  AnnotationGridRow(grid, 7, "Text Box Fill Color", "Apply Selected Fill Color");

  AnnotationGridSection(grid, "Line");
  AnnotationGridRow(grid, 8, "Show Line", YesNo(ShowLine));
  AnnotationGridRow(grid, 9, "Line Style", "Apply Selected Style");
  AnnotationGridRow(grid, 10, "Line Thickness", "Apply Selected Thickness");
  AnnotationGridRow(grid, 11, "Line Color", "Apply Selected Color");
  AnnotationGridRow(grid, 12, "Line Arrows", "Apply Selected Arrows");

  AnnotationGridSection(grid, "Other");
  std::string anchor = "Workspace/Visual Report";
  // The tag is meaningful together with the type: type 1 with tag 7 gives "Junction J7", type 2
  // with the same tag "Pipe P7".
  if (AnchorType == 1) anchor = "Junction J" + std::to_string(AnchorObjTag);
  else if (AnchorType == 2) anchor = "Pipe P" + std::to_string(AnchorObjTag);
  AnnotationGridRow(grid, 13, "Anchor", anchor);
  std::string scenarios;
  const CScenarioHost& host = COMPDATA::ScenarioHost();
  // The path is asked for when there is a scenario manager; without one an empty path takes its
  // place in the comparison below.
  const std::string current = host.HasScenarioManager() ? host.CurrentPathName() : std::string();
  // The tests run from the strongest statement down. The show-in-all flag hides whatever the list
  // holds, and "current" needs a count of exactly 1 as well as a match, so two scenarios that
  // include the current one read as "some".
  if (ShowInAllScenarios) scenarios = "Show In All Scenarios";
  else if (NumScenariosShown() == 1 && (IsAnnotationInScenario(1, current) || IsAnnotationInScenario(2, current)))
    scenarios = "Show In Current Scenario";
  else if (NumScenariosShown() == 0) scenarios = "Do Not Show In Any Scenario";
  else scenarios = "Show In Some Scenarios";
  AnnotationGridRow(grid, 14, "Show Scenarios", scenarios);

  // Static, so the table is set up once and shared by later calls.
  static const ui::Twips widths[] = {100, 100, 1700, 2500, 2000};
  for (int c = 0; c < 5; ++c) grid.setColWidth(c, widths[c]);
  // Sizing to the contents has to follow the rows and the fixed widths, or it would measure an
  // empty grid or be overwritten. Column 2 is not resized and keeps its 1700; column 1 gets 50
  // more than its fitted width.
  grid.autoSize(1);
  grid.setColWidth(1, grid.colWidth(1) + 50);
  grid.autoSize(3, grid.cols() - 1);
  CommonControls::ShowGridComboArrows(grid);
}

// Copies from source the fields of the ticked rows and leaves the others alone. The check cell is
// in column 1, hence the early return for a grid with fewer than two columns.
void CAnnotation::CopyDataFromGrid(const CAnnotation& source, const ui::FlexGrid& grid) {
  if (grid.cols() < 2) return;
  for (int r = 0; r < grid.rows(); ++r) {
    if (grid.cellChecked(r, 1) != ui::CheckChecked) continue;
    const double item = ui::ToDouble(grid.rowData(r));
    // The range is tested while the number is still a double, because converting one that does not
    // fit an int is undefined in C++. Row data of 20 becomes -1 and ends in the default case, as
    // does a value that is not a number, since both comparisons fail for it.
    switch (static_cast<int>(item >= 0 && item <= 14 ? item : -1)) {
      case 0: ShowText = source.ShowText; break;
      case 1: Text = source.Text; break;
      case 2:
        FontName = source.FontName;
        FontSize = source.FontSize;
        FontBold = source.FontBold;
        FontItalic = source.FontItalic;
        break;
      case 3: TextColor = source.TextColor; break;
      case 4: ShowTextBox = source.ShowTextBox; break;
      case 5:
        // One tick on the style row carries four fields; the border color has a row of its own and
        // stays as it was unless that is ticked too.
        Shape = source.Shape;
        BorderStyle = source.BorderStyle;
        BorderThickness = source.BorderThickness;
        CornerRadius = source.CornerRadius;
        break;
      case 6: BorderColor = source.BorderColor; break;
      case 7: FillColor = source.FillColor; break;
      case 8: ShowLine = source.ShowLine; break;
      case 9: LineStyle = source.LineStyle; break;
      case 10: LineThickness = source.LineThickness; break;
      case 11: LineColor = source.LineColor; break;
      case 12:
        ShowStartArrow = source.ShowStartArrow;
        ShowEndArrow = source.ShowEndArrow;
        ArrowSize = source.ArrowSize;
        ArrowStyle = source.ArrowStyle;
        ArrowAngle = source.ArrowAngle;
        break;
      case 13:
        AnchorType = source.AnchorType;
        AnchorObjTag = source.AnchorObjTag;
        break;
      case 14:
        // Clearing comes before adding, so scenarios of this annotation that the source lacks do
        // not survive. With the source being this same object, the list would be cleared before it
        // was read.
        ClearAllScenarios();
        ShowInAllScenarios = source.ShowInAllScenarios;
        // Scenario positions count from 1, so the loop runs up to and including the number shown.
        for (int s = 1; s <= source.NumScenariosShown(); ++s) AddScenario(source.ScenarioPathName(s));
        break;
      default: break;
    }
  }
}
