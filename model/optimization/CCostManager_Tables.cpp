// Scale tables and global multiplier rows of a cost manager.
#include <array>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"

// Table numbers count from 1 and the vector from 0, so table 1 is tables_[0]. A number outside the
// range gives an empty name, and the getters below answer such a number with an empty text, 0 or
// null in the same way.
std::string CCostManager::GetScaleTableName(std::int32_t index) const {
  return index >= 1 && index <= NumberOfScaleTables() ? tables_[static_cast<std::size_t>(index - 1)].Name : std::string();
}
std::string CCostManager::GetScaleTableFileName(std::int32_t index) const {
  return index >= 1 && index <= NumberOfScaleTables() ? tables_[static_cast<std::size_t>(index - 1)].FileName
                                                      : std::string();
}
std::int32_t CCostManager::GetScaleTableType(std::int32_t index) const {
  return index >= 1 && index <= NumberOfScaleTables() ? tables_[static_cast<std::size_t>(index - 1)].Type : 0;
}
std::int32_t CCostManager::GetScaleTableFormat(std::int32_t index) const {
  return index >= 1 && index <= NumberOfScaleTables() ? tables_[static_cast<std::size_t>(index - 1)].Format : 0;
}
// The result points to the table's own data set, so a change made through it changes the table.
// Callers must expect null, as FillScaleTableGrid does.
std::shared_ptr<CRawDataSet> CCostManager::ScaleTableData(std::int32_t index) const {
  return index >= 1 && index <= NumberOfScaleTables() ? tables_[static_cast<std::size_t>(index - 1)].Data : nullptr;
}

// Returns the number of the first match, counted from 1, or 0 for none. An empty file name matches
// tables of every file; otherwise file and name must both agree, so two files can each hold a
// table of the same name.
std::int16_t CCostManager::GetScaleTableIndex(const std::string& fileName, const std::string& name) const {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].Name == name && (fileName.empty() || tables_[i].FileName == fileName)) {
      return static_cast<std::int16_t>(i + 1);
    }
  }
  return 0;
}

std::int16_t CCostManager::AddUpdateScaleTable(const std::string& fileName, const std::string& name,
                                               std::int32_t type, std::int32_t format,
                                               const std::shared_ptr<CRawDataSet>& data) {
  const std::int16_t found = GetScaleTableIndex(fileName, name);
  if (found > 0) {
    ScaleTable& table = tables_[static_cast<std::size_t>(found - 1)];
    // The whole entry is replaced while its number stays the same. The old data set is only let
    // go, not overwritten, so others that hold it keep their data.
    table = ScaleTable{fileName, name, type, format == 0 ? 1 : format, data};
    return found;
  }
  tables_.push_back(ScaleTable{fileName, name, type, format, data});
  return NumberOfScaleTables();
}

// Finds the table by name alone; the file name passed in is not used. The last table moves into
// the gap, so numbers kept from before are not valid afterwards: deleting table 2 of 4 turns table
// 4 into table 2. Costs that name the table are not changed, so TableIsUsed should be asked first.
void CCostManager::DeleteScaleTable(const std::string&, const std::string& name) {
  const std::int16_t found = GetScaleTableIndex(std::string(), name);
  if (found == 0) return;
  ScaleTable& slot = tables_[static_cast<std::size_t>(found - 1)];
  const ScaleTable& last = tables_.back();
  // When the deleted table is itself the last one, there is nothing to move and removing the end
  // is enough.
  if (&slot != &last) {
    slot.FileName = last.FileName;
    slot.Name = last.Name;
    slot.Type = last.Type;
    slot.Format = last.Format;
    // The slot takes the last table's data set itself: the deleted table's data set may be held
    // elsewhere (an imported cost's own cost table), and writing into it would change that.
    slot.Data = last.Data;
  }
  tables_.pop_back();
}

// Costs refer to tables by name and not by number, so every item that uses the old name must
// change along with the table. An unknown old name changes nothing.
void CCostManager::RenameScaleTable(const std::string&, const std::string& oldName, const std::string& newName) {
  const std::int16_t found = GetScaleTableIndex(std::string(), oldName);
  if (found == 0) return;
  tables_[static_cast<std::size_t>(found - 1)].Name = newName;
  for (const auto& item : items_) {
    // The two fields are tested separately, because one cost may use the same table for both.
    if (item->SizeScaleTable == oldName) item->SizeScaleTable = newName;
    if (item->TimeScaleTable == oldName) item->TimeScaleTable = newName;
  }
}

bool CCostManager::TableIsUsed(const std::string& name) const {
  for (const auto& item : items_) {
    if (item->SizeScaleTable == name || item->TimeScaleTable == name) return true;
  }
  return false;
}

// Joins the names with "|" into one text, such as "(None)|A|B". Unlike FillScaleTables it wants
// the exact format and leaves out tables of format 0.
std::string CCostManager::ListTablesInCombo(std::int32_t type, std::int32_t format) const {
  std::string list = "(None)";
  for (const ScaleTable& table : tables_) {
    if (table.Type == type && table.Format == format) list += "|" + table.Name;
  }
  return list;
}

// Gives each imported cost that is priced by a data set a scale table holding that data. Imported
// costs with TableUsage 0 have a single price and are passed over. It works on the items already
// read, so it must run after the imported sections.
void CCostManager::ConvertKBaseToScaleTables(const std::string& costFileName) {
  for (const auto& item : items_) {
    if (!item->IsKBaseCost || item->TableUsage == 0) continue;
    // Takes the text before the first comma; if there is no comma, the whole text is used.
    const std::string tag = item->RefersToName.substr(0, item->RefersToName.find(','));
    const std::string name = tag + " - " + CostKinds::GetCostKindName(item->CostType);
    // The name is built from the tag and the cost kind only, so two items that agree in both share
    // one table, which then holds the data of the later item.
    item->SizeScaleTable = name;
    // Junction type 17 gets a "Power" table and everything else a "Diameter" table. Format 2 means
    // that the table holds costs and not multipliers.
    AddUpdateScaleTable(costFileName, name, item->JctType == 17 ? 3 : 1, 2, item->KBaseCostTable());
  }
}

std::string CCostManager::TableTypeText(std::int32_t type) {
  switch (type) {
    case 1: return "Diameter";
    case 2: return "Time";
    case 3: return "Power";
    case 4: return "Cv Valve";
    default: return std::string();
  }
}

// Searches through TableTypeText, so the two directions cannot drift apart, but a new type also
// needs a higher loop limit here. Unknown text gives -1, and so does an empty one, since none of
// the types 1 to 4 has an empty name.
std::int32_t CCostManager::TableTypeIndexFromText(const std::string& text) {
  for (std::int32_t type = 1; type <= 4; ++type) {
    if (TableTypeText(type) == text) return type;
  }
  return -1;
}

std::string CCostManager::TableFormatText(std::int32_t format) {
  switch (format) {
    case 0: return "None";
    case 1: return "Multiplier";
    case 2: return "Cost";
    default: return std::string();
  }
}

// Starts at 0 because "None" is a format of its own, so not found has to be -1 and not 0.
std::int32_t CCostManager::TableFormatIndexFromText(const std::string& text) {
  for (std::int32_t format = 0; format <= 2; ++format) {
    if (TableFormatText(format) == text) return format;
  }
  return -1;
}

// Gives either the key used in the database file or the label shown to the user. The keys are
// written and read back by name, so changing one would make existing files fall back to a
// multiplier of 1.
std::string CCostManager::GetGlobalMultiplierHeader(std::int16_t index, bool display) {
  struct Header {
    const char* key;
    const char* label;
  };
  // The position in the list is the multiplier number. Entry 0 only fills the place before 1, and
  // entry 7 has no key, so callers must skip it.
  static constexpr std::array<Header, 11> kHeaders = {{
      {"", ""},
      {"PipeMaterialMultiplier", "Pipe Material Multiplier"},
      {"PipeInstallationMultiplier", "Pipe Installation Multiplier"},
      {"PipeMaintenanceMultiplier", "Pipe Maintenance Multiplier"},
      {"JctMaterialMultiplier", "Jct Material Multiplier"},
      {"JctInstallationMultiplier", "Jct Installation Multiplier"},
      {"JctMaintenanceMultiplier", "Jct Maintenance Multiplier"},
      {"", ""},
      {"AddLossMaterialMultiplier", "Fitting Loss Material Multiplier"},
      {"AddLossInstallationMultiplier", "Fitting Loss Installation Multiplier"},
      {"AddLossMaintenanceMultiplier", "Fitting Loss Maintenance Multiplier"},
  }};
  if (index < 1 || index > NumGlobalMultipliers) return std::string();
  const Header& header = kHeaders[static_cast<std::size_t>(index)];
  return display ? header.label : header.key;
}

// Rows count from 1, and 0 means that no multipliers were read for the file.
std::int16_t CCostManager::GetGlobalMultiplierIndex(const std::string& fileName) const {
  for (std::size_t i = 0; i < multipliers_.size(); ++i) {
    if (multipliers_[i].FileName == fileName) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

float CCostManager::GetGlobalMultiplierValue(std::int32_t index, std::int32_t row) const {
  // Outside the range the result is 0 and not the neutral 1, so a caller that multiplies with it
  // has to deal with a missing row first.
  if (index < 1 || index > NumGlobalMultipliers || row < 1 || row > NumberOfMultiplierRows()) return 0.0f;
  return multipliers_[static_cast<std::size_t>(row - 1)].Values[static_cast<std::size_t>(index)];
}

// With a null file the caller must already have loaded [GENERAL], since the keys are looked up in
// the loaded section. An absent or empty section adds no row.
void CCostManager::ReadDBGlobalMultipliers(const std::string& fileName, READMOD::KeywordFile* file) {
  if (file != nullptr && READMOD::LoadSection(*file, "[GENERAL]") == 0) return;
  if (READMOD::SectionNames.size() <= 1) return;
  MultiplierRow row;
  row.FileName = fileName;
  // A multiplier that the file does not state keeps 1 and so leaves costs unchanged.
  row.Values.fill(1.0f);
  for (std::int16_t index = 1; index <= NumGlobalMultipliers; ++index) {
    const std::string key = GetGlobalMultiplierHeader(index, false);
    if (key.empty()) continue;
    int position = 0;
    std::string value;
    std::string message;
    READMOD::GetSectionValue(CommonStrings::ToUpper(key), position, value, message);
    if (position > 0) row.Values[static_cast<std::size_t>(index)] = CommonNumbers::ParseSingleValue(value, true);
  }
  // Each successful call adds a row without looking for an older one of the same file.
  multipliers_.push_back(row);
}
