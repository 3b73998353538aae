// The annotation's property list in the Same As window and the copy of the ticked properties,
// through which a global annotation edit applies a template's chosen properties.
#include <string>

#include "common/CommonControls.h"
#include "model/CAnnotation.h"
#include "model/CScenarioHost.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Values.h"

namespace {

// A property row carries its item number plus one as its row data: section rows carry 0.
void Item(ui::FlexGrid& grid, int item, const std::string& label, const std::string& value) {
  // The plus one lets 0 mean "no property": CopyDataFromGrid takes one off again, so item 0 is
  // stored as 1 and read back as 0, while a section row's 0 becomes -1 and matches no case.
  CommonControls::AddGridDataRow(grid, label, value, 0, item + 1);
}

std::string YesNo(bool b) { return b ? "Yes" : "No"; }

}  // namespace

// Sums the scenario list up in one phrase, tested in order: the show-in-all flag wins whatever the
// list holds, then a single entry that is the current scenario, then an empty list. What is left
// is "some": two scenarios give it even when one of them is the current one, and so does a single
// scenario that is not current.
std::string CAnnotation::ScenariosShownText() const {
  if (ShowInAllScenarios) return "Show In All Scenarios";
  const std::string current = COMPDATA::ScenarioHost().CurrentPathName();
  if (scenarios_.size() == 1 && (IsAnnotationInScenario(1, current) || IsAnnotationInScenario(2, current)))
    return "Show In Current Scenario";
  if (scenarios_.empty()) return "Do Not Show In Any Scenario";
  return "Show In Some Scenarios";
}

// Builds the list from nothing, so it can be called again on a grid already filled. The item
// numbers 0 to 14 are a contract with the switch in CopyDataFromGrid: a property added or
// renumbered here needs the same number there, or a tick copies the wrong field.
void CAnnotation::FillEditGrid(ui::FlexGrid& grid) const {
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(5);
  const ui::Twips widths[] = {100, 100, 1700, 2500, 2000};
  for (int c = 0; c < 5; ++c) grid.setColWidth(c, widths[c]);

  CommonControls::AddGridSectionRow(grid, "Text", 0, 0);
  Item(grid, 0, "Show Text", YesNo(ShowText));
  // The cut is for display: a text of 45 characters shows its first 30 and the dots, while
  // CopyDataFromGrid copies the whole Text from the source and not from the cell.
  Item(grid, 1, "Text", Text.size() > 29 ? Text.substr(0, 30) + "..." : Text);
  std::string font = FontName + ", " + std::to_string(FontSize) + " pt.";
  if (FontBold) font += ", Bold";
  if (FontItalic) font += ", Italic";
  Item(grid, 2, "Font", font);
  // Rows with fixed wording like this one do not show the present value; the tick alone decides
  // whether it is copied.
  Item(grid, 3, "Text Color", "Apply Selected Text Color");
  CommonControls::AddGridSectionRow(grid, "Text Box", 0, 0);
  Item(grid, 4, "Show Text Box", YesNo(ShowTextBox));
  Item(grid, 5, "Text Box Style", "Apply Selected Style");
  Item(grid, 6, "Text Box Border Color", "Apply Selected Border Color ");
  Item(grid, 7, "Text Box Fill Color", "Apply Selected Fill Color");
  CommonControls::AddGridSectionRow(grid, "Line", 0, 0);
  Item(grid, 8, "Show Line", YesNo(ShowLine));
  Item(grid, 9, "Line Style", "Apply Selected Style");
  Item(grid, 10, "Line Thickness", "Apply Selected Thickness");
  Item(grid, 11, "Line Color", "Apply Selected Color");
  Item(grid, 12, "Line Arrows", "Apply Selected Arrows");
  CommonControls::AddGridSectionRow(grid, "Other", 0, 0);
  std::string anchor = "Workspace/Visual Report";
  // Junctions and pipes are numbered apart, so the type picks the prefix: type 2 with tag 14 reads
  // "Pipe P14". Any type but 1 and 2 keeps the workspace wording.
  if (AnchorType == 1) anchor = "Junction J" + std::to_string(AnchorObjTag);
  else if (AnchorType == 2) anchor = "Pipe P" + std::to_string(AnchorObjTag);
  Item(grid, 13, "Anchor", anchor);
  Item(grid, 14, "Show Scenarios", ScenariosShownText());
  CommonControls::ShowGridComboArrows(grid);
}

// Takes over from source the properties whose check cell in column 1 is ticked; fields of unticked
// rows keep their values. The grid says which properties to copy and source supplies the values,
// so the texts in the cells play no part.
void CAnnotation::CopyDataFromGrid(const CAnnotation& source, const ui::FlexGrid& grid) {
  if (grid.cols() < 2) return;
  for (int r = 0; r < grid.rows(); ++r) {
    if (grid.cellChecked(r, 1) != ui::CheckChecked) continue;
    switch (ui::ToInt(grid.rowData(r)) - 1) {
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
        // Type and tag are copied together, as tag 5 alone could be a junction or a pipe.
        AnchorType = source.AnchorType;
        AnchorObjTag = source.AnchorObjTag;
        break;
      case 14:
        // The old list goes first, so the result is the source's scenarios and not a mix of both.
        // The source must therefore be another object: copying from itself would empty the list
        // before it is read.
        scenarios_.clear();
        ShowInAllScenarios = source.ShowInAllScenarios;
        for (const std::string& path : source.scenarios_) scenarios_.push_back(path);
        break;
      default: break;
    }
  }
}
