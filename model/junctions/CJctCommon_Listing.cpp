// CJctCommon: the junction tables of the Model Data window: the column selection list, the
// header row and one row per junction. Parameters 2 to 16 and 101 are common to all junctions;
// every other number belongs to the junction's type.
#include "model/junctions/CJctCommon.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace {

// One entry ties a parameter number to its list text and its column headers. A null selection
// keeps the parameter out of the selection list though it still has a header. An entry with a
// unitsHeader takes two columns, so FillMDGrid has to write two cells for it.
struct CommonParam {
  std::int16_t number;
  const char* selection;
  const char* header;        // two lines separated by "\n"
  int alignment;
  const char* unitsHeader;   // second column of the two-column parameters, else null
};

// In the order of the selection list.
const CommonParam kCommon[] = {
    {2, "Junction Name", "Name", ui::AlignLeftCenter, nullptr},
    {9, "Junction Defined", "Object\nDefined", ui::AlignCenterCenter, nullptr},
    {5, "Inlet Elevation", "Inlet\nElevation", ui::AlignRightCenter, "Elevation\nUnits"},
    {16, "Outlet Elevation", "Outlet\nElevation", ui::AlignRightCenter, "Elevation\nUnits"},
    {14, "Design Factor", "Design\nFactor", ui::AlignRightCenter, nullptr},
    {6, "Initial Pressure", "Initial Pressure", ui::AlignRightCenter, "Initial Pressure\nUnits"},
    {7, "Initial Temperature", "Initial Temperature", ui::AlignRightCenter, "Initial Temperature\nUnits"},
    {10, "Connected Pipes", "Connected Pipes\n(+ = in,- = out)", ui::AlignLeftCenter, nullptr},
    {3, "Database Source", "Database\nSource", ui::AlignLeftCenter, nullptr},
    {4, "Show Number/Name", "Show\nNumber/Name", ui::AlignCenterCenter, nullptr},
    {11, "Show On Workspace", "Show On\nWorkspace", ui::AlignCenterCenter, nullptr},
    {12, "Show In Output", "Show In\nOutput", ui::AlignCenterCenter, nullptr},
    {13, "Show On Visual Report", "Show On\nVisual Report", ui::AlignLeftCenter, nullptr},
    {101, nullptr, "Special\nCondition", ui::AlignCenterCenter, nullptr},
};

// Null means that the number is not a common one, and LoadMDHeader then leaves the column to the
// junction's type.
const CommonParam* FindCommon(std::int16_t number) {
  for (const CommonParam& p : kCommon) {
    if (p.number == number) return &p;
  }
  return nullptr;
}


// The display name of a special condition of a junction type.
std::string SpecialConditionName(std::int16_t jctType, std::int16_t condition) {
  // Only conditions 1 and 2 are worded by junction type; the type-specific names are tested first
  // and the general word is the fallback. An unknown condition gives an empty text.
  switch (condition) {
    case -1: return "N/A";
    case 0: return "None";
    case 1:
      if (jctType == 10) return "Failed Closed";
      if (jctType == 3) return "Flow Off";
      if (jctType == 17) return "Off";
      return "Closed";
    case 2:
      if (jctType == 10) return "Failed Open";
      if (jctType == 9) return "Fully Open - No Control";
      if (jctType == 15) return "No Heat Transfer";
      if (jctType == 17) return "Off With Flow Through";
      return "Open";
    case 3: return "Pipe #1 Closed";
    case 4: return "Pipe #2 Closed";
    default: return std::string();
  }
}

}  // namespace

void CJctCommon::FillMDSelection(ui::ListBox& list, std::int16_t jctType, std::int16_t& numCommon) {
  list.clear();
  int databaseSource = -1;
  for (const CommonParam& p : kCommon) {
    if (!p.selection) continue;
    const int at = list.addItem(p.selection);
    // The list is not in numeric order, so each line carries its parameter number as item data:
    // the third line, "Inlet Elevation", holds 5.
    list.setItemData(at, p.number);
    if (p.number == 3) databaseSource = at;
  }
  // Must be read before the type adds its own lines, so that it counts the common ones alone: 13
  // with this table, as 101 has no selection text.
  numCommon = static_cast<std::int16_t>(list.listCount());
  if (const CJctType* type = TypeSlot(jctType)) {
    // The type is handed the line of "Database Source" as its starting value.
    int line = databaseSource;
    type->FillJctTypeMDSelection(list, line);
  }
  list.setListIndex(-1);
}

// Writes row 0, with the columns in the order of the type's MDParam list. FillMDGrid walks the
// same list, so a parameter must take as many columns here as it gets cells there. Nothing is
// written when the object cannot be switched to the type.
void CJctCommon::LoadMDHeader(std::int16_t jctType, ui::FlexGrid& grid) {
  if (!SetInteralToJctType(jctType, false) || !specificJunctionType_) return;
  const CJctType& type = *specificJunctionType_;
  grid.setTextMatrix(0, 0, type.JctTypeName);
  grid.setColAlignment(0, ui::AlignRightCenter);
  grid.setCell(ui::CellProp::Alignment, 0, 0, ui::AlignCenterTop);
  int col = 0;
  auto header = [&grid, &col](const std::string& text, int alignment) {
    // col is the last column written, hence the step before the write; column 0 already holds the
    // type name.
    ++col;
    if (col >= grid.cols()) grid.setCols(col + 1);
    grid.setTextMatrix(0, col, text);
    grid.setColAlignment(col, alignment);
    grid.setCell(ui::CellProp::Alignment, 0, col, ui::AlignCenterTop);
  };
  for (std::int16_t i = 1; i <= type.NumMDParams(); ++i) {
    // Keeps two free columns ahead, the most a common parameter takes. With 12 columns and col at
    // 9, columns 10 and 11 still fit; at 10 the grid grows to 22.
    if (col >= grid.cols() - 2) grid.setCols(grid.cols() + 10);
    const std::int16_t param = type.MDParam(i);
    if (const CommonParam* common = FindCommon(param)) {
      header(common->header, common->alignment);
      if (common->unitsHeader) header(common->unitsHeader, ui::AlignLeftCenter);
    } else {
      // The type writes its own headers, and col has to end at the last of them, because the grid
      // is cut to col + 1 columns after the loop.
      type.LoadJctTypeMDHeader(grid, col, param);
    }
  }
  grid.setCols(col + 1);
}

// Collects the whole row as one tab-separated string and splits it over the grid at the end. A
// junction of another type than jctType leaves the grid untouched.
void CJctCommon::FillMDGrid(std::int16_t jctType, int gridRow, ui::FlexGrid& grid, const std::string& scenarioName) {
  if (!specificJunctionType_ || JctType != jctType) return;
  CJctType& type = *specificJunctionType_;
  type.TransferMDSettings();
  // The first cell has no leading tab and lands in column 0, for example "12" or "12 - Base" with
  // a scenario name.
  std::string row = std::to_string(number_);
  if (!scenarioName.empty()) row += " - " + scenarioName;
  const bool reservoir = JctType == 2;
  // A reservoir, type 2, shows no elevation here, nor an initial pressure or temperature. Its
  // cells are still added, but empty, so that the cells after them stay under their headers.
  const bool elevationGiven = CommonStrings::IsTextSpecified(elevationUnits_) && !reservoir;
  auto cell = [&row](const std::string& text) { row += "\t" + text; };
  for (std::int16_t i = 1; i <= type.NumMDParams(); ++i) {
    const std::int16_t param = type.MDParam(i);
    switch (param) {
      case 2: cell(name_); break;
      case 9: cell(Defined ? "Yes" : "No"); break;
      case 5:
        cell(elevationGiven ? CommonNumbers::NumberToText(elevation_) : "");
        cell(elevationGiven ? elevationUnits_ : "");
        break;
      case 16: {
        // The outlet elevation has no units of its own and shares those of the inlet.
        const bool shown = elevationGiven && SecondElevationUsed;
        cell(shown ? CommonNumbers::NumberToText(elevationOut_) : "");
        cell(shown ? elevationUnits_ : "");
        break;
      }
      case 14: cell(CommonNumbers::NumberToText(DesignFactor)); break;
      case 6:
      case 7: {
        const std::string& units = param == 6 ? InitialPressureUnits : InitialTemperatureUnits;
        const bool shown = !reservoir && CommonStrings::IsTextSpecified(units);
        const double value = param == 6 ? InitialPressure : InitialTemperature;
        cell(shown ? COMPDATA::FormatNumberForOutput(value, value, value, -1) : "");
        cell(shown ? units : "");
        break;
      }
      case 10: {
        std::string pipes;
        // A slot layout can have gaps, so all three places are looked at whatever the pipe count,
        // and zeros are skipped: 3, 0, -7 gives "3,-7".
        const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
        for (std::int16_t k = 1; k <= last; ++k) {
          if (PipeNumber(k) == 0) continue;
          pipes += (pipes.empty() ? "" : ",") + std::to_string(PipeNumber(k));
        }
        cell(pipes);
        break;
      }
      case 3: cell(CommonStrings::IsTextSpecified(CustomName) ? CustomName : ""); break;
      case 4: {
        static const char* const kShow[] = {"None", "Number", "Name", "Number & Name"};
        // The range test keeps the index inside the four texts.
        if (ShowNameNum >= 0 && ShowNameNum <= 3) cell(kShow[ShowNameNum]);
        break;
      }
      case 11:
        if (ShowOnWorkspace == 0 || ShowOnWorkspace == 5) cell(ShowOnWorkspace == 5 ? "Shown" : "Not Shown");
        break;
      case 12: cell(ShowInOutput ? "Shown" : "Not Shown"); break;
      case 13: {
        std::string bits;
        // Bits count from 1 and the texts follow the order of this list, not of the bits: ShowOnVR
        // = 25 has bits 1, 4 and 5 set and gives "Jct,Number,Data".
        for (const auto& [bit, text] : {std::pair{5, "Jct"}, {1, "Number"}, {2, "Name"}, {4, "Data"}}) {
          if ((ShowOnVR >> (bit - 1)) & 1) bits += (bits.empty() ? "" : ",") + std::string(text);
        }
        cell(bits.empty() ? "None" : bits);
        break;
      }
      case 101: {
        const std::string text = SpecialConditionName(JctType, specialCondition_);
        if (!text.empty()) cell(text);
        break;
      }
      default:
        // The type extends the same string, so each of its cells needs a leading tab, as the cell
        // helper writes it.
        type.FillJctTypeMDGrid(*this, param, row);
        break;
    }
  }
  // The row's cells in one step, tab-separated.
  std::size_t start = 0;
  // Stops at the last cell or the last grid column, whichever comes first. Two tabs in a row give
  // an empty cell, so "12\tPump\t\tYes" puts "Yes" in column 3.
  for (int c = 0; c < grid.cols(); ++c) {
    const std::size_t tab = row.find('\t', start);
    grid.setTextMatrix(gridRow, c, row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // Stores the junction's index, not the number shown in column 0, so the row can be traced back
  // to its junction.
  grid.setRowData(gridRow, ui::Value(static_cast<std::int32_t>(jctIndex_)));
}
