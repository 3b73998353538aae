#pragma once
// CCostManager: the cost groups, cost items, scale tables and global multipliers of a model
// (the five global managers of CostLoading.h) or of one cost database being edited. Lists are
// 1-based. The ten multipliers of a database scale the material, installation and maintenance
// costs of pipes (1 to 3), junctions (4 to 6) and fittings (8 to 10); index 7 is unused.
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CCostGroup;
class CCostItem;
class CPipeMaterial;
class CRawDataSet;
namespace READMOD {
class KeywordFile;
}
namespace ui {
class ComboBox;
class FlexGrid;
class ListView;
}  // namespace ui

class CCostManager {
 public:
  static constexpr std::int16_t NumGlobalMultipliers = 10;

  CCostManager();
  ~CCostManager();
  CCostManager(const CCostManager&) = delete;
  CCostManager& operator=(const CCostManager&) = delete;

  // ---- groups and items ------------------------------------------------------------------------
  std::int16_t NumberOfCostGroups() const { return static_cast<std::int16_t>(groups_.size()); }
  std::int16_t NumberOfCostItems() const { return static_cast<std::int16_t>(items_.size()); }
  CCostGroup* CostGroup(std::int32_t index) const;                 // null outside 1 to the count
  std::shared_ptr<CCostItem> CostItem(std::int32_t index) const;   // null outside 1 to the count
  std::int16_t FindCostGroupIndex(const std::string& key) const;   // exact; 0 when none
  bool DoesCostForObjectExist(const std::string& key, const std::string& description) const;

  // A pipe cost: 0 added, -1 its parts name the material, size and type of a group of another
  // key, -2 a material, size or type part neither found in the list nor an "ALL" part.
  std::int16_t AddPipeMaterialCost(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                   std::int16_t numMaterials, const std::string& costFileName,
                                   std::int16_t refersToType, const std::string& key, const std::string& name,
                                   std::int32_t costID, const std::string& material, const std::string& size,
                                   const std::string& type, const std::string& independentUnits,
                                   const std::string& dependentUnits, const std::string& dependent2Units,
                                   std::int16_t tableUsage, float costValue, const std::string& sizeTable,
                                   const std::string& timeTable);
  std::int16_t AddJctCost(const std::string& costFileName, std::int16_t refersToType, const std::string& key,
                          const std::string& name, std::int32_t costID, const std::string& material,
                          const std::string& size, const std::string& type, const std::string& independentUnits,
                          const std::string& dependentUnits, const std::string& dependent2Units,
                          std::int16_t tableUsage, float costValue, const std::string& sizeTable,
                          const std::string& timeTable);
  std::int16_t AddAddLossCost(const std::string& costFileName, std::int16_t refersToType, const std::string& key,
                              const std::string& name, std::int32_t costID, const std::string& material,
                              const std::string& size, const std::string& type,
                              const std::string& independentUnits, const std::string& dependentUnits,
                              const std::string& dependent2Units, std::int16_t tableUsage, float costValue,
                              const std::string& sizeTable, const std::string& timeTable);
  std::int16_t AddEnergyCost(const std::string& costFileName, std::int16_t refersToType, std::int16_t formatType,
                             const std::string& key, const std::string& name, std::int32_t costID,
                             const std::string& independentUnits, const std::string& dependentUnits,
                             const std::string& timeUnits, std::int16_t tableUsage, float costValue,
                             float startTime, float stopTime, const std::string& sizeTable,
                             const std::string& timeTable);
  // Appends an item that belongs to no group (an imported item) and numbers it.
  void AddUngroupedItem(const std::shared_ptr<CCostItem>& item);
  void RemoveCost(std::int32_t groupIndex, std::int32_t costID, bool removeEmptyGroup);
  void RemoveAllCostItemsFromGroup(std::int32_t groupIndex);

  // ---- cost grids and lists of the cost database windows -----------------------------------------
  // One column per item of the group of the key (every group with an empty key, none with "NA")
  // of the type, one row per field: 0 "Cost #", 1 name, 2 kind, 3 to 5 material, size and type,
  // 6 table usage, 7 value, 8 basis, 9 and 10 the per units, 11 the table cost multiplier,
  // 12 size table, 13 time table.
  void LoadCostGrid(ui::FlexGrid& grid, std::int16_t refersToType, const std::string& key) const;
  // One row per item of the group of the key (every group with an empty key) of the type.
  void LoadListView(ui::ListView& list, std::int16_t refersToType, const std::string& key) const;

  // ---- scale tables ----------------------------------------------------------------------------
  std::int16_t NumberOfScaleTables() const { return static_cast<std::int16_t>(tables_.size()); }
  std::string GetScaleTableName(std::int32_t index) const;
  std::string GetScaleTableFileName(std::int32_t index) const;
  std::int32_t GetScaleTableType(std::int32_t index) const;
  std::int32_t GetScaleTableFormat(std::int32_t index) const;
  std::shared_ptr<CRawDataSet> ScaleTableData(std::int32_t index) const;
  // With a file name the table of that file and name; with an empty one the first of the name.
  std::int16_t GetScaleTableIndex(const std::string& fileName, const std::string& name) const;
  // Replaces the table of the file and name (a format of 0 then becomes 1) or appends one; the
  // data set is kept by reference. Returns the table's index.
  std::int16_t AddUpdateScaleTable(const std::string& fileName, const std::string& name, std::int32_t type,
                                   std::int32_t format, const std::shared_ptr<CRawDataSet>& data);
  // The last table takes the deleted one's place.
  void DeleteScaleTable(const std::string& fileName, const std::string& name);
  // Renames the table and every item's size or time table of that name.
  void RenameScaleTable(const std::string& fileName, const std::string& oldName, const std::string& newName);
  bool TableIsUsed(const std::string& name) const;
  // "(None)" and the tables of the type whose format is the one given or 0; the entry chosen
  // before stays chosen when it is still listed.
  void FillScaleTables(ui::ComboBox& combo, std::int32_t type, std::int32_t format) const;
  // The points of a table: X in column 1, Y group i in column i + 1, row j for point j; a Y
  // without a value shows empty.
  void FillScaleTableGrid(ui::FlexGrid& grid, std::int32_t tableIndex) const;
  // "(None)" and "|" and the name of each table of exactly the type and format.
  std::string ListTablesInCombo(std::int32_t type, std::int32_t format) const;
  // Each imported item priced by its cost table gets a scale table of the file made from that
  // table, named by its object tag and cost kind ("P12 - Material"), as its size table.
  void ConvertKBaseToScaleTables(const std::string& costFileName);
  static std::string TableTypeText(std::int32_t type);
  static std::int32_t TableTypeIndexFromText(const std::string& text);
  static std::string TableFormatText(std::int32_t format);
  static std::int32_t TableFormatIndexFromText(const std::string& text);

  // ---- global multipliers ----------------------------------------------------------------------
  // The multiplier's key in a cost database's general section, or with display its label;
  // "" for index 7 and outside 1 to 10.
  static std::string GetGlobalMultiplierHeader(std::int16_t index, bool display);
  std::int16_t NumberOfMultiplierRows() const { return static_cast<std::int16_t>(multipliers_.size()); }
  std::int16_t GetGlobalMultiplierIndex(const std::string& fileName) const;  // row, 0 when none
  float GetGlobalMultiplierValue(std::int32_t index, std::int32_t row) const;  // 0 outside
  // Appends a row for the file from its "[GENERAL]" section (file null: the section loaded
  // last); nothing when the section is empty. A value that is no number gives 0.
  void ReadDBGlobalMultipliers(const std::string& fileName, READMOD::KeywordFile* file);

  // ---- reading and writing cost sections -------------------------------------------------------
  // Each reader seeks its heading from the current line and then from the start, reads the
  // "Number" line and that many lines; with convert, cost values are converted to U.S. Dollars
  // by the file's monetary unit. Category 3 lines are unscrambled, category 4 lines are
  // imported items; other categories are read and skipped.
  void ReadAllPipeMaterialCosts(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                                std::int16_t numMaterials, const std::string& fileName,
                                READMOD::KeywordFile& file, bool convert, std::int16_t category);
  void ReadAllJctCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert,
                       std::int16_t category);
  void ReadAllAddLossCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert, bool enciphered);
  void ReadAllEnergyCosts(const std::string& fileName, READMOD::KeywordFile& file, bool convert, bool enciphered);
  // Adds or replaces the tables of "[COST SCALE TABLES]"; a connection index of 1 or more gets
  // its scale table section connected.
  void ReadAllScaleTables(const std::string& fileName, READMOD::KeywordFile& file, bool enciphered,
                          std::int16_t connectionIndex);
  void PrintAllCosts(std::ostream& out) const;
  void PrintAllScaleTables(std::ostream& out) const;

  // What the readers found wrong in the lines they read since the last clear: a count beyond the
  // lines present, a cost identifier or value that is no number, a cost kind without a name.
  const std::vector<std::string>& ReadProblems() const { return readProblems_; }
  void ClearReadProblems() { readProblems_.clear(); }

 private:
  struct ScaleTable {
    std::string FileName;
    std::string Name;
    std::int32_t Type = 0;
    std::int32_t Format = 0;
    std::shared_ptr<CRawDataSet> Data;
  };
  struct MultiplierRow {
    std::string FileName;
    std::array<float, NumGlobalMultipliers + 1> Values{};
  };
  std::shared_ptr<CCostItem> NewItem(std::int16_t groupIndex, const std::string& costFileName,
                                     std::int16_t refersToType, const std::string& key, const std::string& name,
                                     std::int32_t costID, const std::string& dependentUnits, float costValue,
                                     std::int16_t tableUsage, const std::string& sizeTable,
                                     const std::string& timeTable);
  std::int16_t EnsureGroup(const std::string& key);
  void FileGroup(std::int16_t groupIndex, const std::shared_ptr<CCostItem>& item);
  void RemoveFromItemList(const CCostItem* item);
  // Positions of a pipe key's material, size and type in the list: false when a part is
  // neither found nor an "ALL" part.
  static bool ResolvePipeKey(const std::vector<std::unique_ptr<CPipeMaterial>>& materials,
                             std::int16_t numMaterials, const std::string& key, std::array<std::int16_t, 3>& at);
  bool ReadSectionLines(READMOD::KeywordFile& file, const std::string& heading, bool enciphered,
                        std::vector<std::string>& lines);
  float ConversionFactor(const std::string& fileName, READMOD::KeywordFile& file, bool enciphered,
                         bool missingIsMonetary, bool warnNotMonetary);
  void ReadImportedLine(const std::string& fileName, const std::string& line, bool junctionReader);

  std::vector<std::unique_ptr<CCostGroup>> groups_;   // group i at i - 1
  std::vector<std::shared_ptr<CCostItem>> items_;     // item i at i - 1
  std::vector<ScaleTable> tables_;                    // table i at i - 1
  std::vector<MultiplierRow> multipliers_;            // row i at i - 1
  std::vector<std::string> readProblems_;
};
