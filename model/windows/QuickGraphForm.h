#pragma once
// QuickGraphForm ("Graph Parameter"): one curve shown directly, with up to eight lines of text
// above it. A caller loads the window, writes LBL_Text and the graph's data, and shows it modally
// (or unloads it without showing).
#include <cstdint>
#include <string>

#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"

class CRawDataSet;
namespace ui {
class FlexGrid;
}

class QuickGraphForm : public ui::Form {
 public:
  explicit QuickGraphForm(ui::Backend& backend);

  ui::ControlArray<ui::Label> LBL_Text{*this, "LBL_Text", 8};
  ui::Graph GRA_Curve{*this, "GRA_Curve"};
  ui::CommandButton BTN_CopyData{*this, "BTN_CopyData", "Copy Data"};
  ui::CommandButton BTN_Copy{*this, "BTN_Copy", "Copy Image"};
  ui::CommandButton BTN_CustomGraph{*this, "BTN_CustomGraph", "Customize Graph..."};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print Graph"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};

  // One column of an output table against its time column, rows firstRow to lastRow: X is the
  // time inside the last parentheses of the time cell (in the output's time units), Y the value
  // cell; the Y axis takes the column's heading. Fills the graph and shows the window modally;
  // shows nothing when the rows or columns are not in the table.
  void ShowGridData(const ui::FlexGrid& grid, std::int32_t firstRow, std::int32_t lastRow, std::int32_t timeColumn,
                    std::int32_t valueColumn, const std::string& title);
  // A data set's first Y column against its X column in the quick graph, shown modally over
  // owner. Empty axis titles take the data set's units (line breaks become blanks); an empty
  // graph title leaves the graph's own. secondGroup < 0 adds Y column -secondGroup on the same
  // axes, secondGroup > 0 adds that column against a second Y axis (titled secondAxisTitle, or
  // its units); with two columns the legends are shown. An empty data set shows an empty graph.
  static void ShowQuickGraphOfDataSet(ui::Form& owner, const CRawDataSet& data, const std::string& xTitle,
                                      const std::string& yTitle, const std::string& title, std::int16_t secondGroup = 0,
                                      const std::string& secondAxisTitle = {}, const std::string& legend1 = {},
                                      const std::string& legend2 = {});
  // The time unit of the quick graph's X axis under the current output and run control.
  static std::string GraphTimeUnits();

 private:
  // The buttons in their row under the graph.
  void PlaceButtons();
  void ArrangeGraph();
};
