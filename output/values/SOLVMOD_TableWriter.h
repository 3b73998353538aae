#pragma once
// What every output table shares: the column list taken from the output control record, the text
// of a number cell (one format per column), the rows as tab-separated texts, the headers and the
// grid bookkeeping (row data, column data) that the Output window's commands read back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "output/values/PackedTexts.h"
#include "platform/ui/Grid.h"

class CMSOutput;

namespace SOLVMOD::OutputTables {

struct Column {
  std::int16_t Id = 0;
  std::string Units;
  const COutputParam* Param = nullptr;
};

// The kept entries of a table's list, in order; each entry's column number is written back
// (1, 2, ... for kept entries, 0 for skipped ones and for ids outside the catalogue).
std::vector<Column> BuildColumns(OutputControlData::ChosenParams& list, const std::vector<COutputParam>& catalogue,
                                 const std::function<bool(std::int16_t)>& skip);

// The cell texts of one numeric column: Reynolds-number columns in the exponent form of Digits
// significant digits; numbers by the output number format over the column's range; special
// values as their text, or through specialText when one is given.
std::vector<std::string> NumberColumnTexts(const std::vector<double>& values, std::int32_t rows, bool reynolds,
                                           const std::function<std::string(std::int32_t, double)>& specialText = {});

// How a number cell is shown: the number format of OutputControl when the style is made.
struct NumberStyle {
  NumberStyle();
  // The number in its column's format (largest and smallest: the column's range), a Reynolds
  // number in the exponent form of the format's digits, a special value as its text.
  std::string Text(double v, double largest, double smallest, bool reynolds) const;
  COMPDATA::OutputNumberFormat format;
  std::string exponent;
  // Values at or below it are special values.
  double missing = 0.0;
};

// The cells of a table's rows, made when the grid shows, copies, prints or sorts them: column 0
// the row labels, then per column its numbers, kept as numbers and shown as NumberColumnTexts
// shows them (in the number format of the time they were added), or its texts. Rows and the
// entries of each list count from 1.
class TableCells final : public ui::GridCellSource {
 public:
  void SetLabels(std::vector<std::string> labels);
  // values[1..rows]: one format over the column's range; Reynolds numbers in exponent form.
  void AddNumbers(std::vector<double> values, std::int32_t rows, bool reynolds);
  void AddTexts(std::vector<std::string> texts);
  // The rows: one per label.
  std::int32_t Rows() const;
  std::string cellText(int item, int column) const override;

 private:
  struct CellColumn {
    // The numbers in the narrowest form that holds each exactly: single precision when every
    // number of the column is one (values read from the records), else double.
    std::vector<double> values;
    std::vector<float> singles;
    PackedTexts texts;
    double largest = 0.0, smallest = 0.0;
    bool numbers = false, reynolds = false;
  };
  PackedTexts labels_;
  std::vector<CellColumn> columns_;
  NumberStyle style_;
};

// Fills a grid: one header row, column 0 the row labels, then one row per label with the cells
// of each column; row data per row, column data per column (the unit's index in the
// parameter's family, -1 without a family); headers from the parameters and their units. The
// grid's rows show the cells' rows items[1..] (every row in order when items is empty).
void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, std::shared_ptr<const TableCells> cells,
                const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag);
// The same from the texts of each column.
void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, std::vector<std::string> labels,
                std::vector<std::vector<std::string>> cells, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag);

// Multiple-scenario output: the cells 1.. of each data row r take colours[r], the colour of the
// row's scenario; walking down from the first data row, a row whose row data (the object)
// differs from the row above heads a group (outline level 0, subtotal row, a one-pixel line above
// it) and the others stand under it at level 1; column 0 is aligned left and 300 twips wider.
void FormatScenarioRows(ui::FlexGrid& grid, const std::vector<std::int32_t>& colours);
// The colour of each row's scenario (rows 1..) in multiple-scenario output.
std::vector<std::int32_t> ScenarioColours(const CMSOutput& rows);

}  // namespace SOLVMOD::OutputTables
