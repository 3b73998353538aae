#pragma once
// What every output table shares: the column list taken from the output control record, the text
// of a number cell (one format per column), the rows as tab-separated texts, the headers and the
// grid bookkeeping (row data, column data) that the Output window's commands read back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/COutputParam.h"

namespace ui {
class FlexGrid;
}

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

// Fills a grid: one header row, column 0 the row labels, then one row per label with the cell
// texts of each column; row data per row, column data per column (the unit's index in the
// parameter's family, -1 without a family); headers from the parameters and their units.
void WriteTable(ui::FlexGrid& grid, const std::vector<Column>& columns, const std::vector<std::string>& labels,
                const std::vector<std::vector<std::string>>& cells, const std::vector<std::int32_t>& rowData,
                const std::string& corner, const std::string& tag);

}  // namespace SOLVMOD::OutputTables
