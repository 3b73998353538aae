#pragma once
// BillForm ("Bill of Materials"): every material, component and fitting of the model, for review
// or for pricing in a spreadsheet. The pipe part groups the pipe lengths by material, size and
// type (or by inner diameter where no material is given); the sections that follow count each
// kind of junction and pipe fitting by the inner diameter of the pipe it sits on. The window
// lists the bill, writes it to a comma-separated text file or prints it; it holds no prices and
// changes nothing in the model.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

namespace ui {
class PrintDocument;
}

class BillForm : public ui::Form {
 public:
  explicit BillForm(ui::Backend& backend);

  ui::ListBox LST_Data{*this, "LST_Data"};
  ui::CommandButton BTN_Print{*this, "BTN_Print", "&Print"};
  ui::CommandButton BTN_Export{*this, "BTN_Export", "&Export As..."};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- the bill's contents ----
  // The kinds of line of the bill: they differ in how the list, the file and the printout put
  // them out. A counted line (a pipe length or a section entry) stands for `count` equal
  // neighbours of the entry list.
  enum class LineKind { Blank, Heading, SubHeading, Total, BlockHeading, BlockLine, PipeLength, Entry };
  struct Line {
    LineKind kind = LineKind::Blank;
    std::string text;
    std::int32_t count = 0;
  };
  // An entry list: sorted, so that equal entries stand next to each other; an empty entry marks
  // a separation. A list holds at most kMaxEntries entries.
  using Entries = std::vector<std::string>;
  static constexpr std::int32_t kMaxEntries = 10000;

  // The pipe part: per group a heading, the number of pipes, the total length in the preferred
  // length units, one length per pipe (ascending) and an empty entry. Marks each fitting
  // category (0 to 7) that some pipe's fittings use.
  static Entries CollectPipeEntries(std::array<bool, 8>& categoryUsed);
  // The junction and fitting collectors: each entry names the inner diameter of the pipe the
  // junction or fitting sits on (and a junction's custom name where it has one), sorted by
  // that diameter. A fitting counts once per unit of its quantity. A fitting of a loss type is
  // listed only when the type name is specified.
  static Entries CollectElbowEntries(std::int16_t elbowType, const std::string& lossTypeName);
  static Entries CollectTeeEntries();
  static Entries CollectBranchEntries();
  static Entries CollectDeadEndEntries();
  static Entries CollectSprayEntries();
  static Entries CollectValveEntries(std::int16_t flag, const std::string& lossTypeName);
  static Entries CollectControlValveEntries(std::int16_t valveType);
  static Entries CollectCheckValveEntries(std::int16_t valveType, const std::string& lossTypeName);
  static Entries CollectThreeWayValveEntries();
  static Entries CollectReliefValveEntries(std::int16_t valveType);
  static Entries CollectOrificeEntries();
  static Entries CollectScreenEntries();
  static Entries CollectVenturiEntries();
  static Entries CollectAreaChangeEntries(std::int16_t transition);
  static Entries CollectHeatExchangerEntries();
  static Entries CollectGeneralComponentEntries(std::int16_t flag, const std::string& lossTypeName);
  // Pumps (17), jet pumps (18) and reservoirs (2): the custom name, else the name, ascending.
  static Entries CollectNamedJctEntries(std::int16_t typeCode);

  // The whole bill in order: the pipe part, then the sections that the model's junctions and
  // fittings call for.
  static std::vector<Line> BillLines();
  // A line as the list shows it (a counted line: tab, entry, tab, count) and as the export file
  // holds it (a counted line: comma, entry, comma, count).
  static std::string ListText(const Line& line);
  static std::string FileText(const Line& line);

  // Fills LST_Data with the bill.
  void FillBillOfMaterials();
  // Writes the bill to a file, each line ended by CR LF; false when the file cannot be written.
  static bool WriteBill(const std::string& path);
  // The printout: the project line, then the bill with headings in bold and the counts in a
  // second column, the page number in parentheses at the foot of each page.
  static std::unique_ptr<ui::PrintDocument> BuildPrintout();

 private:
  void OnExport();
  void OnPrint();
};
