/*
 * Reads sheets from comma-separated text, zipped XML workbooks and binary workbooks behind one
 * interface. OpenWorkbook picks the reader, chiefly by the first bytes of the file, and the reader
 * returns a Workbook whose OpenSheet finds a sheet by name without regard to case. Text and XML
 * sheets end up as a CellMap inside a MapSheet, while a binary sheet asks the FreeXL library for a
 * cell at each Get. Rows and columns count from 1 throughout. Failures come back as a null pointer
 * with the reason in error.
 */
#include "platform/workbook/Workbook.h"

#include <dlfcn.h>
#include <freexl.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <type_traits>
#include <pugixml.hpp>
#include <utility>

namespace workbook {

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Extension(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder, so "data.v2/book" has no extension, while
  // "data.v2/book.xlsx" gives "XLSX". Callers compare with upper-case names.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return Upper(path.substr(dot + 1));
}

// Gives a text file's single sheet its name: "out/sales.north.csv" becomes "sales.north", as only
// the last extension is cut.
std::string Stem(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A text that is a whole decimal number and nothing else (blanks around it allowed).
bool ParseNumber(const std::string& text, double& value) {
  std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return false;
  const std::size_t end = text.find_last_not_of(" \t") + 1;
  const std::string core = text.substr(begin, end - begin);
  char* stop = nullptr;
  // value is written even when the answer is false, so callers must use it only after true. The
  // stop test rejects trailing matter: "12 kg" stops at the blank and stays text, while " 12.5 "
  // passes because its blanks were cut first. A number too large for a double, such as "1e999",
  // becomes infinite and is refused as well.
  value = std::strtod(core.c_str(), &stop);
  return stop && *stop == '\0' && std::isfinite(value) &&
         core.find_first_of("xXpP") == std::string::npos &&  // no hexadecimal forms
         Upper(core).find("INF") == std::string::npos && Upper(core).find("NAN") == std::string::npos;
}

using CellMap = std::map<std::pair<std::int64_t, std::int64_t>, Cell>;

// A sheet held wholly in memory. It owns its cells, so it stays usable after the workbook that
// made it is gone.
class MapSheet : public Sheet {
 public:
  MapSheet(std::string name, CellMap cells) : cells_(std::move(cells)) { name_ = std::move(name); }
  Cell Get(std::int64_t row, std::int64_t column) const override {
    const auto it = cells_.find({row, column});
    // Cells that held nothing were not stored, so a missing key is an ordinary answer and yields a
    // default cell, also for positions outside the sheet.
    return it == cells_.end() ? Cell{} : it->second;
  }

 private:
  CellMap cells_;
};

// ---- comma-separated text ---------------------------------------------------------------------

class CsvWorkbook : public Workbook {
 public:
  CsvWorkbook(std::string name, CellMap cells) : cells_(std::move(cells)) { names_.push_back(std::move(name)); }
  std::unique_ptr<Sheet> OpenSheet(const std::string& name, std::string& error) override {
    if (Upper(name) != Upper(names_[0])) {
      error = "The workbook has no sheet named '" + name + "'.";
      return nullptr;
    }
    // The cells are copied, not moved, so that the same sheet can be opened again.
    return std::make_unique<MapSheet>(names_[0], cells_);
  }
  bool SingleSheetText() const override { return true; }

 private:
  CellMap cells_;
};

bool ReadWholeFile(const std::string& path, std::string& content, std::string& error) {
  // Opening at the end lets tellg report the size, which is checked against the limit before any
  // memory is taken for the content.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "The file '" + path + "' cannot be opened.";
    return false;
  }
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::uint64_t>(size) > kMaxPartBytes) {
    error = "The file '" + path + "' is too large to be read as a workbook.";
    return false;
  }
  content.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(content.data(), size);
  if (!in) {
    error = "The file '" + path + "' cannot be read.";
    return false;
  }
  return true;
}

// Goes through the text one character at a time, collecting the current field. A comma or line end
// flushes it as a cell; inside quotes both are plain characters of the field. Text left after the
// last line end forms the final row.
std::unique_ptr<Workbook> OpenCsv(const std::string& path, std::string& error) {
  std::string content;
  if (!ReadWholeFile(path, content, error)) return nullptr;
  CellMap cells;
  std::int64_t row = 1, column = 1;
  std::string field;
  // inQuotes says the reader is between quotes now; quoted remembers that the field began with
  // one, even after the closing quote. any is true once the current line has a character, so a
  // final line end adds no further row.
  bool quoted = false, inQuotes = false, any = false;
  auto flush = [&]() -> bool {
    // The limits are checked for empty fields too, so a row with too many commas fails even when
    // the surplus fields hold nothing.
    if (row > kMaxRows || column > kMaxColumns) {
      error = "The file '" + path + "' has more rows or columns than a sheet can hold.";
      return false;
    }
    Cell cell;
    double value = 0.0;
    // Quotes keep a field as text: 007 without quotes becomes the number 7, but "007" in quotes
    // keeps its zeros. An empty pair of quotes is stored as an empty text, whereas an empty
    // unquoted field stores no cell.
    if (quoted) {
      cell.kind = Cell::Kind::Text;
      cell.text = field;
    } else if (ParseNumber(field, value)) {
      cell.kind = Cell::Kind::Number;
      cell.number = value;
    } else if (!field.empty()) {
      cell.kind = Cell::Kind::Text;
      cell.text = field;
    }
    if (cell.kind != Cell::Kind::Empty) cells[{row, column}] = cell;
    field.clear();
    quoted = false;
    return true;
  };
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    any = true;
    if (inQuotes) {
      // A doubled quote stands for one quote character; the second is skipped so that it does not
      // close the field.
      if (c == '"' && i + 1 < content.size() && content[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty()) {
      // A quote opens a quoted field only while nothing has been collected; later in an unquoted
      // field, as in 5" pipe, it is an ordinary character.
      inQuotes = quoted = true;
    } else if (c == ',') {
      if (!flush()) return nullptr;
      ++column;
    } else if (c == '\r' || c == '\n') {
      // A carriage return followed by a line feed counts as one line end. Without the skip, each
      // such pair would advance two rows.
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      if (!flush()) return nullptr;
      ++row;
      column = 1;
      any = false;
    } else {
      field += c;
    }
  }
  if (any && !flush()) return nullptr;
  if (inQuotes) {
    error = "The file '" + path + "' ends inside a quoted field.";
    return nullptr;
  }
  return std::make_unique<CsvWorkbook>(Stem(path), std::move(cells));
}

// ---- zip of XML parts ----------------------------------------------------------------------------

// The zip library is loaded when the first such workbook is opened, not when the program starts:
// with the cryptography library it depends on, it would hold over a megabyte of every session's
// memory, and most sessions never read a workbook.
struct ZipLibrary {
  decltype(&::zip_open) open = nullptr;
  decltype(&::zip_discard) discard = nullptr;
  decltype(&::zip_stat_init) statInit = nullptr;
  decltype(&::zip_stat) stat = nullptr;
  decltype(&::zip_fopen) fopen = nullptr;
  decltype(&::zip_fread) fread = nullptr;
  decltype(&::zip_fclose) fclose = nullptr;
  decltype(&::zip_name_locate) nameLocate = nullptr;
};

// The library's entry points, or null when it cannot be loaded.
const ZipLibrary* Zip() {
  // The static runs the loading once and keeps its result, so a failed load is remembered too and
  // not tried again in this run. The handle stays open because the function pointers lead into the
  // library.
  static const ZipLibrary* const loaded = []() -> const ZipLibrary* {
    void* handle = dlopen(RUREVUV_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static ZipLibrary library;
    auto find = [handle](auto& entry, const char* name) {
      // The entry's own type, taken from the library's header, is the target of the cast. A new
      // entry therefore needs its field in ZipLibrary and its exact symbol name in the list below;
      // one missing symbol makes the whole library count as unavailable.
      entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, name));
      return entry != nullptr;
    };
    const bool whole = find(library.open, "zip_open") && find(library.discard, "zip_discard") &&
                       find(library.statInit, "zip_stat_init") && find(library.stat, "zip_stat") &&
                       find(library.fopen, "zip_fopen") && find(library.fread, "zip_fread") &&
                       find(library.fclose, "zip_fclose") && find(library.nameLocate, "zip_name_locate");
    return whole ? &library : nullptr;
  }();
  return loaded;
}

// Lets unique_ptr close the archive. discard closes it without writing anything back. Zip() cannot
// be null here, since an archive is obtained only through a loaded library.
struct ZipCloser {
  void operator()(zip_t* archive) const { Zip()->discard(archive); }
};

// Reads one named part of the archive completely. False covers a missing part, an unknown or
// excessive size and a short read; content may then hold partial data.
bool ReadZipPart(zip_t* archive, const std::string& name, std::string& content) {
  const ZipLibrary& zip = *Zip();
  zip_stat_t stat;
  zip.statInit(&stat);
  if (zip.stat(archive, name.c_str(), ZIP_FL_ENC_GUESS, &stat) != 0) return false;
  // The stated size is checked before it is used to allocate the buffer, so an oversized part is
  // refused without being unpacked.
  if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartBytes) return false;
  zip_file_t* file = zip.fopen(archive, name.c_str(), 0);
  if (!file) return false;
  content.assign(static_cast<std::size_t>(stat.size), '\0');
  zip_int64_t done = 0;
  while (done < static_cast<zip_int64_t>(stat.size)) {
    // One call may deliver less than asked, so reading continues at the offset reached: a part of
    // 10 bytes may come as 6 and then 4. An error or an early end leaves done short, and the part
    // is refused.
    const zip_int64_t got = zip.fread(file, content.data() + done, stat.size - static_cast<zip_uint64_t>(done));
    if (got <= 0) break;
    done += got;
  }
  zip.fclose(file);
  return done == static_cast<zip_int64_t>(stat.size);
}

// The text of an <si> or <is> element: its <t> children and the <t> of its runs, without the
// phonetic runs.
std::string InlineText(const pugi::xml_node& node) {
  std::string text;
  for (pugi::xml_node child : node.children()) {
    const std::string name = child.name();
    if (name == "t") text += child.text().get();
    if (name == "r") text += child.child("t").text().get();
  }
  return text;
}

// "B12" -> row 12, column 2; false for anything else or outside the sheet's limits.
bool ParseReference(const std::string& reference, std::int64_t& row, std::int64_t& column) {
  std::size_t i = 0;
  column = 0;
  while (i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i]))) {
    // Letters are digits of base 26 running from 1 to 26: "AB" gives 1 x 26 + 2 = 28. Testing the
    // limit after each letter, and likewise after each digit of the row, keeps a long reference
    // from overflowing.
    column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
    if (column > kMaxColumns) return false;
    ++i;
  }
  // Letters alone or digits alone are not a reference.
  if (i == 0 || i == reference.size()) return false;
  row = 0;
  for (; i < reference.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(reference[i]))) return false;
    row = row * 10 + (reference[i] - '0');
    if (row > kMaxRows) return false;
  }
  return row >= 1;
}

// Keeps the archive open and unpacks a sheet when it is asked for. names_ and parts_ run in
// parallel: the part at an index holds the sheet of the name at that index.
class XlsxWorkbook : public Workbook {
 public:
  XlsxWorkbook(std::unique_ptr<zip_t, ZipCloser> archive, std::vector<std::string> names,
               std::vector<std::string> parts)
      : archive_(std::move(archive)), parts_(std::move(parts)) {
    names_ = std::move(names);
  }

  std::unique_ptr<Sheet> OpenSheet(const std::string& name, std::string& error) override {
    std::size_t index = names_.size();
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (Upper(names_[i]) == Upper(name)) index = i;
    }
    if (index == names_.size()) {
      error = "The workbook has no sheet named '" + name + "'.";
      return nullptr;
    }
    // Cells of type "s" hold only an index into the shared texts, so these must be loaded before
    // the cells are read.
    if (!LoadSharedStrings(error)) return nullptr;
    std::string content;
    pugi::xml_document document;
    if (!ReadZipPart(archive_.get(), parts_[index], content) ||
        !document.load_buffer(content.data(), content.size())) {
      error = "The sheet '" + names_[index] + "' of the workbook is damaged.";
      return nullptr;
    }
    CellMap cells;
    std::int64_t rowNumber = 0;
    for (pugi::xml_node row : document.child("worksheet").child("sheetData").children("row")) {
      const long long stated = row.attribute("r").as_llong(0);
      // Row numbers are optional: after a row stating 3, a row without a number is 4. A stated
      // number may also skip rows, which simply leaves them without cells.
      rowNumber = stated > 0 ? stated : rowNumber + 1;
      if (rowNumber > kMaxRows) break;
      std::int64_t columnNumber = 0;
      for (pugi::xml_node c : row.children("c")) {
        // These are the defaults for a cell without a reference: the current row and the column
        // after the previous cell. ParseReference overwrites both when a reference is given, so
        // after C5 a cell without one lands in D5.
        std::int64_t r = rowNumber, col = columnNumber + 1;
        if (pugi::xml_attribute ref = c.attribute("r"); ref && !ParseReference(ref.value(), r, col)) {
          error = "The sheet '" + names_[index] + "' of the workbook has a damaged cell reference.";
          return nullptr;
        }
        columnNumber = col;
        const std::string type = c.attribute("t").value();
        const std::string value = c.child("v").text().get();
        Cell cell;
        if (type == "s") {
          char* stop = nullptr;
          const unsigned long long at = std::strtoull(value.c_str(), &stop, 10);
          // An empty value has to be tested apart, because strtoull would turn it into index 0. A
          // negative one such as "-1" wraps to a huge number and fails the size test.
          if (value.empty() || *stop != '\0' || at >= strings_.size()) {
            error = "The sheet '" + names_[index] + "' of the workbook refers to a missing shared text.";
            return nullptr;
          }
          cell.kind = Cell::Kind::Text;
          cell.text = strings_[static_cast<std::size_t>(at)];
        } else if (type == "inlineStr") {
          cell.kind = Cell::Kind::Text;
          cell.text = InlineText(c.child("is"));
        } else if (type == "str") {
          cell.kind = Cell::Kind::Text;
          cell.text = value;
        } else if (type == "b") {
          cell.kind = Cell::Kind::Boolean;
          cell.number = value == "1" ? 1.0 : 0.0;
        } else if (type == "e") {
          cell.kind = Cell::Kind::Error;
          cell.text = value;
        } else if (!value.empty()) {
          // Other types are read as numbers. A cell without a value, for instance one that carries
          // formatting alone, does not get here and is not stored.
          double number = 0.0;
          if (!ParseNumber(value, number)) {
            error = "The sheet '" + names_[index] + "' of the workbook holds a damaged number.";
            return nullptr;
          }
          cell.kind = Cell::Kind::Number;
          cell.number = number;
        }
        if (cell.kind != Cell::Kind::Empty) cells[{r, col}] = cell;
      }
    }
    return std::make_unique<MapSheet>(names_[index], std::move(cells));
  }

 private:
  // Fills strings_ on the first call. A workbook without the shared part is valid, as its texts
  // may be stored in the cells, so its absence counts as success.
  bool LoadSharedStrings(std::string& error) {
    if (stringsLoaded_) return true;
    stringsLoaded_ = true;
    std::string content;
    if (Zip()->nameLocate(archive_.get(), "xl/sharedStrings.xml", 0) < 0) return true;
    pugi::xml_document document;
    if (!ReadZipPart(archive_.get(), "xl/sharedStrings.xml", content) ||
        !document.load_buffer(content.data(), content.size())) {
      error = "The shared texts of the workbook are damaged.";
      return false;
    }
    // Every entry is added, even an empty one, because cells refer to texts by position.
    for (pugi::xml_node si : document.child("sst").children("si")) strings_.push_back(InlineText(si));
    return true;
  }

  std::unique_ptr<zip_t, ZipCloser> archive_;
  std::vector<std::string> parts_;
  std::vector<std::string> strings_;
  bool stringsLoaded_ = false;
};

// Finds the sheets in two steps: the workbook part lists names with relationship ids, and the
// relationships part maps these ids to part names. The sheets themselves are not read until
// OpenSheet.
std::unique_ptr<Workbook> OpenXlsx(const std::string& path, std::string& error) {
  const std::string damaged = "The file '" + path + "' is damaged or is not a workbook.";
  const ZipLibrary* zip = Zip();
  if (!zip) {
    error = "The file '" + path + "' cannot be read: the zip library (" RUREVUV_LIBZIP_SONAME ") is not installed.";
    return nullptr;
  }
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip->open(path.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    error = damaged;
    return nullptr;
  }
  std::string workbookXml, relsXml;
  pugi::xml_document workbookDoc, relsDoc;
  if (!ReadZipPart(archive.get(), "xl/workbook.xml", workbookXml) ||
      !ReadZipPart(archive.get(), "xl/_rels/workbook.xml.rels", relsXml) ||
      !workbookDoc.load_buffer(workbookXml.data(), workbookXml.size()) ||
      !relsDoc.load_buffer(relsXml.data(), relsXml.size())) {
    error = damaged;
    return nullptr;
  }
  std::map<std::string, std::string> targets;
  for (pugi::xml_node rel : relsDoc.child("Relationships").children("Relationship")) {
    targets[rel.attribute("Id").value()] = rel.attribute("Target").value();
  }
  std::vector<std::string> names, parts;
  for (pugi::xml_node sheet : workbookDoc.child("workbook").child("sheets").children("sheet")) {
    const auto found = targets.find(sheet.attribute("r:id").value());
    // A sheet without a known target is left out of both lists, which keeps names and parts
    // aligned.
    if (found == targets.end()) continue;
    std::string part = found->second;
    // A target with a leading slash counts from the root of the archive, others from the xl
    // folder: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml".
    if (!part.empty() && part[0] == '/') {
      part = part.substr(1);
    } else {
      part = "xl/" + part;
    }
    names.emplace_back(sheet.attribute("name").value());
    parts.push_back(part);
  }
  return std::make_unique<XlsxWorkbook>(std::move(archive), std::move(names), std::move(parts));
}

// ---- binary workbook -------------------------------------------------------------------------------

struct XlsHandle {
  const void* handle = nullptr;
  ~XlsHandle() {
    if (handle) freexl_close(handle);
  }
};

class XlsSheet : public Sheet {
 public:
  XlsSheet(std::shared_ptr<XlsHandle> handle, std::string name, std::int64_t rows, std::int64_t columns)
      : handle_(std::move(handle)), rows_(rows), columns_(columns) {
    name_ = std::move(name);
  }
  Cell Get(std::int64_t row, std::int64_t column) const override {
    Cell cell;
    // Positions are checked before the casts below, which would otherwise turn row 0 into a huge
    // index or cut a large column to a wrong one. FreeXL counts from 0, so row 1 is asked for as
    // 0.
    if (row < 1 || column < 1 || row > rows_ || column > columns_) return cell;
    FreeXL_CellValue value;
    if (freexl_get_cell_value(handle_->handle, static_cast<unsigned int>(row - 1),
                              static_cast<unsigned short>(column - 1), &value) != FREEXL_OK) {
      return cell;
    }
    switch (value.type) {
      case FREEXL_CELL_INT:
        cell.kind = Cell::Kind::Number;
        cell.number = value.value.int_value;
        break;
      case FREEXL_CELL_DOUBLE:
        cell.kind = Cell::Kind::Number;
        cell.number = value.value.double_value;
        break;
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT:
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME:
      case FREEXL_CELL_TIME:
        cell.kind = Cell::Kind::Text;
        // FreeXL delivers dates and times as text, so they share this branch with real texts. The
        // text is copied into the cell.
        cell.text = value.value.text_value ? value.value.text_value : "";
        break;
      default: break;
    }
    return cell;
  }

 private:
  std::shared_ptr<XlsHandle> handle_;
  std::int64_t rows_, columns_;
};

class XlsWorkbook : public Workbook {
 public:
  XlsWorkbook(std::shared_ptr<XlsHandle> handle, std::vector<std::string> names) : handle_(std::move(handle)) {
    names_ = std::move(names);
  }
  std::unique_ptr<Sheet> OpenSheet(const std::string& name, std::string& error) override {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (Upper(names_[i]) != Upper(name)) continue;
      unsigned int rows = 0;
      unsigned short columns = 0;
      // FreeXL reads from one active worksheet per handle, so the sheet has to be selected before
      // its dimensions are asked for.
      if (freexl_select_active_worksheet(handle_->handle, static_cast<unsigned short>(i)) != FREEXL_OK ||
          freexl_worksheet_dimensions(handle_->handle, &rows, &columns) != FREEXL_OK) {
        error = "The sheet '" + names_[i] + "' of the workbook is damaged.";
        return nullptr;
      }
      return std::make_unique<XlsSheet>(handle_, names_[i], std::min<std::int64_t>(rows, kMaxRows),
                                        std::min<std::int64_t>(columns, kMaxColumns));
    }
    error = "The workbook has no sheet named '" + name + "'.";
    return nullptr;
  }

 private:
  std::shared_ptr<XlsHandle> handle_;
};

std::unique_ptr<Workbook> OpenXls(const std::string& path, std::string& error) {
  auto handle = std::make_shared<XlsHandle>();
  if (freexl_open(path.c_str(), &handle->handle) != FREEXL_OK) {
    // Cleared so that the destructor does not close a handle whose opening failed.
    handle->handle = nullptr;
    error = "The file '" + path + "' is damaged, protected by a password or is not a workbook.";
    return nullptr;
  }
  unsigned int info = 0;
  if (freexl_get_info(handle->handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    error = "The file '" + path + "' is protected by a password.";
    return nullptr;
  }
  unsigned int count = 0;
  // The count is limited because sheet indexes are passed to FreeXL as unsigned short.
  if (freexl_get_info(handle->handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > 65535) {
    error = "The file '" + path + "' is damaged or is not a workbook.";
    return nullptr;
  }
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle->handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) name = nullptr;
    // A sheet whose name cannot be read keeps an empty entry. Dropping it would shift the later
    // names away from the worksheet indexes OpenSheet passes to FreeXL.
    names.emplace_back(name ? name : "");
  }
  return std::make_unique<XlsWorkbook>(std::move(handle), std::move(names));
}

}  // namespace

std::string CellText(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Number: {
      char buffer[40];
      // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3 and 12.0 as 12.
      // From 1E+15 on, the exponent form appears.
      std::snprintf(buffer, sizeof buffer, "%.15G", cell.number);
      return buffer;
    }
    case Cell::Kind::Boolean: return cell.number != 0.0 ? "True" : "False";
    case Cell::Kind::Text:
    case Cell::Kind::Error: return cell.text;
    default: return std::string();
  }
}

std::unique_ptr<Workbook> OpenWorkbook(const std::string& path, std::string& error) {
  std::ifstream probe(path, std::ios::binary);
  if (!probe) {
    error = "The file '" + path + "' cannot be opened.";
    return nullptr;
  }
  unsigned char magic[4] = {0, 0, 0, 0};
  probe.read(reinterpret_cast<char*>(magic), 4);
  // A file shorter than four bytes matches no signature but may still be text: "1,2" in a .csv
  // file is read normally.
  const std::streamsize got = probe.gcount();
  probe.close();
  const std::string extension = Extension(path);
  // Content goes before the extension, so a zipped workbook named .csv still reaches the right
  // reader. The extension decides only for files without a known signature.
  if (got == 4 && magic[0] == 'P' && magic[1] == 'K' && magic[2] == 3 && magic[3] == 4) return OpenXlsx(path, error);
  if (got == 4 && magic[0] == 0xD0 && magic[1] == 0xCF && magic[2] == 0x11 && magic[3] == 0xE0) {
    if (extension == "XLSX" || extension == "XLSM") {
      // A protected workbook of the XML kind is kept inside an encrypted compound document.
      error = "The file '" + path + "' is protected by a password.";
      return nullptr;
    }
    return OpenXls(path, error);
  }
  if (extension == "CSV" || extension == "TXT") return OpenCsv(path, error);
  error = "The file '" + path + "' is damaged or is not a workbook.";
  return nullptr;
}

}  // namespace workbook
