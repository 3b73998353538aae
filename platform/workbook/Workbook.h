#pragma once
// Workbook: the cell values of a spreadsheet file by sheet, row and column, as spreadsheet
// automation would hand them out. Reads ".xlsx" (zip of XML parts), ".xls" (binary workbook)
// and ".csv" (one sheet, named after the file without its extension). Nothing is ever written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace workbook {

struct Cell {
  enum class Kind { Empty, Number, Text, Boolean, Error };
  Kind kind = Kind::Empty;
  double number = 0.0;  // Number; Boolean as 1 or 0
  std::string text;     // Text; Error as its code ("#N/A")
};

// The value as text the way automation converts it: numbers with up to 15 significant digits,
// booleans "True"/"False", empty cells "".
std::string CellText(const Cell& cell);

class Sheet {
 public:
  virtual ~Sheet() = default;
  const std::string& Name() const { return name_; }
  // The cell at a 1-based row and column; empty outside the sheet.
  virtual Cell Get(std::int64_t row, std::int64_t column) const = 0;

 protected:
  std::string name_;
};

class Workbook {
 public:
  virtual ~Workbook() = default;
  const std::vector<std::string>& SheetNames() const { return names_; }
  // The sheet of that name (compared without regard to case); nullptr with error filled when
  // there is none or it cannot be read.
  virtual std::unique_ptr<Sheet> OpenSheet(const std::string& name, std::string& error) = 0;
  // True for a text workbook of a single sheet (".csv").
  virtual bool SingleSheetText() const { return false; }

 protected:
  std::vector<std::string> names_;
};

// Opens a workbook by its content (zip, compound document) or, for plain text, its ".csv" or
// ".txt" extension. nullptr with a readable reason in error for a missing, damaged or
// password-protected file.
std::unique_ptr<Workbook> OpenWorkbook(const std::string& path, std::string& error);

// Limits a reader enforces before it allocates or loops.
inline constexpr std::int64_t kMaxRows = 1048576;
inline constexpr std::int64_t kMaxColumns = 16384;
inline constexpr std::uint64_t kMaxPartBytes = 64ull * 1024 * 1024;

}  // namespace workbook
