#pragma once
// The fittings and losses library: CAddLoss is one fitting or loss item (bend, valve, check
// valve, orifice, entrance or exit, other component, flange) with the loss model that turns a
// pipe diameter into its loss factor K; CAddLossCategory groups the items of one category by
// type and subtype; CAddLossMgr holds the whole library (COMPDATA::AddLossMgr).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CRawDataSet;
class CAddLossMgr;
class CChainedArray;
namespace READMOD {
class KeywordFile;
}
namespace ui {
class TreeView;
class FlexGrid;
class ListControl;
}  // namespace ui

class CAddLoss {
 public:
  CAddLoss();
  ~CAddLoss();
  CAddLoss(CAddLoss&&) noexcept;
  CAddLoss& operator=(CAddLoss&&) noexcept;
  // A copy; it shares the loss table, which is never changed once read.
  std::unique_ptr<CAddLoss> Clone() const;

  std::int32_t ID = -1;
  std::int16_t DBSourceNum = 0;
  bool ReadOnly = false;
  std::int32_t Source = 0;
  std::int32_t Category = 0;
  std::string AddLossType;
  std::string AddLossSubType;
  std::int32_t AddLossGeometry = 0;
  float AddLossGeometryValue = 0.0f;
  std::string Name;
  std::string Reference;
  std::int32_t LossModelType = 0;
  float LossValue = 0.0f;
  std::shared_ptr<const CRawDataSet> AddLossRawData;  // as read; a new reading gives a new table
  bool IsDynamicK = false;

  float BendRadiusRatio() const { return bendRadiusRatio_; }

  // The item line of the "[ADDITIONAL LOSSES]" section.
  std::string BuildData() const;
  // Reads the item from a line from a 1-based position (advanced).
  // False when the line's table is refused (its counts beyond the data set's limits): the
  // item keeps its former table and is not to be taken into a library.
  bool ParseData(const std::string& line, std::int32_t& position);
  // True when the loss data of the two items differ.
  bool CompareLossData(const CAddLoss& other) const;
  // showType 1 (messages), 2 (lists), 3 (under type and subtype in trees); "" otherwise.
  std::string GetDisplayName(std::int16_t showType, bool showSourceLetter) const;
  // K of the item for a pipe diameter in feet (pipe index -1: the given diameter is used);
  // flow is needed only by the flow-dependent model (3), which yields -1 for a real flow.
  float CalcLossForItem(std::int32_t pipeIndex, double inputPipeDia, double inputPipeFlow) const;

 private:
  std::int16_t recordVersion_ = 1;
  float bendRadiusRatio_ = 0.0f;
};

class CAddLossCategory {
 public:
  std::string CategoryName;
  std::int32_t CategoryType = 0;

  void SetCategoryParentMrg(CAddLossMgr* manager) { manager_ = manager; }
  std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
  void AddItem(std::int32_t listIndex);
  // The manager list index of the n-th item, 0 outside 1..count.
  std::int32_t LossItemIndex(std::int32_t n) const;
  CAddLoss* AddLossItem(std::int32_t n) const;
  void DeleteItem(std::int32_t listIndex);
  void ShiftLossItemIndexes(std::int32_t deletedListIndex);

  void SetTypeInfo();
  std::int32_t NumTypes() const { return static_cast<std::int32_t>(typeNames_.size()); }
  std::string TypeName(std::int32_t t) const;
  std::int32_t NumSubTypes(std::int32_t t) const;
  std::string SubTypeName(std::int32_t t, std::int32_t s) const;
  // Manager list indexes of the items of a (type, subtype) pair.
  std::vector<std::int32_t> PairItems(std::int32_t t, std::int32_t s) const;

  // ---- filling windows with the category (type information built first when missing) ----
  // Root "C<cat>", type nodes "...T<t>", subtype nodes "...S<s>", item nodes "...I<list index>"
  // (item tag: the list index; other nodes "0"). A category without items adds nothing.
  void FillLossTree(ui::TreeView& tree);
  // The outline grid of the pipe fittings window: header, type, subtype and item rows.
  void FillLossGrid(ui::FlexGrid& grid);
  void FillLossTypeCombo(ui::ListControl& combo, bool addAllText);
  void FillLossSubTypeCombo(ui::ListControl& combo, std::int32_t type, bool addNoneText);
  void FillGeometryComboForCategory(ui::ListControl& combo, bool showAll) const;
  void FillLossCombo(ui::ListControl& combo, bool showSourceLetter);
  // The display names and IDs in type, subtype and item order; returns how many were filled.
  std::int32_t BuildLossItemArrays(std::vector<std::string>& texts, std::vector<std::int32_t>& ids,
                                   bool showSourceLetter);

 private:
  CAddLossMgr* manager_ = nullptr;
  std::vector<std::int32_t> items_;
  std::vector<std::string> typeNames_;
  std::vector<std::vector<std::string>> subTypes_;            // [type][subtype]
  std::vector<std::vector<std::vector<std::int32_t>>> pairs_;  // [type][subtype] -> items
};

class CAddLossMgr {
 public:
  CAddLossMgr();

  const std::string addLossVer = "06 ";

  std::int32_t count() const { return static_cast<std::int32_t>(items_.size()); }
  CAddLoss* AddLossItem(std::int32_t listIndex) const;
  CAddLossCategory* AddLossCategory(std::int32_t number) const;

  void ClearDBLossItems();
  void SetCategoryParentMrg(CAddLossMgr* manager);
  void SetupAddLossInfo();
  // Adds the item of a line unless its ID exists; returns its list index, 0 when it exists.
  std::int32_t ParseDatabaseLineAndAdd(const std::string& line, std::int32_t startPosition);
  // Takes an item read from a database line into the library and its category, unless an item
  // of its ID is there already: the item's list index, or 0. A caller that knows that no item of
  // the ID is there (newID) saves the search of the library.
  std::int32_t AddDatabaseItem(std::unique_ptr<CAddLoss> item, bool newID = false);
  void DeleteAddLossItem(std::int32_t listIndex);
  std::int32_t GetAddLossIndex(std::int32_t id) const;
  // A new ID of the category that no item has; -1 (with a message) when none is left.
  std::int32_t GetNewID(std::int32_t category) const;
  std::string GetAddLossItemTextFromRef(std::int32_t id, std::int16_t displayType,
                                        bool showSourceLetter) const;

  // ---- the register of user items that the model's scenarios use -------------------------------
  // Scenario path names are given 1-based (slot 0 unused) in the scenario manager's order.
  std::int16_t NumUsedLosses() const { return static_cast<std::int16_t>(used_.size()); }
  std::int32_t UsedLossID(std::int16_t entry) const;
  std::int32_t UsedLossListIndex(std::int16_t entry) const;
  std::vector<std::string> UsedLossScenarios(std::int16_t entry) const;
  // clearAll: an empty register; else entries whose item no scenario uses any more are dropped.
  void ResetUsedLosses(bool clearAll);
  // Recording the current scenario's use, done when its pipes are stored: begin, note each
  // fittings-list entry of each pipe (only user and junction-database items are kept), end.
  void BeginUpdateUsedLosses();
  void NoteUsedLoss(std::int32_t listIndex, const std::string& currentScenarioPath);
  void EndUpdateUsedLosses(const std::string& currentScenarioPath);
  // The whole record for the pipes of the model (GLOBAL::PipeList) in the current scenario.
  void UpdateUsedLosses(const std::string& currentScenarioPath);
  // The section "[USER ADDITIONAL LOSSES USED]" (preceded by an empty line) after the purge;
  // no lines when the register is empty.
  std::vector<std::string> WriteUsedLosses(const std::vector<std::string>& scenarioPaths);
  void ReadUsedLosses(READMOD::KeywordFile& file, const std::vector<std::string>& scenarioPaths);
  void ParseUsedLoss(const std::string& line, const std::vector<std::string>& scenarioPaths);
  // Asked when a model's user item differs from the library's: the message and the three
  // options; returns 0 use the model's data, 1 the database's, 2 update the database. Without
  // a handler the preselected option 0 is taken.
  using UsedLossChoiceHandler = std::function<int(const std::string& caption, const std::string& text,
                                                  const std::vector<std::string>& options)>;
  static void SetUsedLossChoiceHandler(UsedLossChoiceHandler handler);

  // One entry of a loss string from position (1-based, advanced): ID -1 when none is left.
  // The list index is the library position of a category 1..7 ID (library may be null).
  struct LossStringItem {
    std::int32_t Category = 0;
    std::int32_t ID = -1;
    std::int16_t Quantity = 0;
    float Angle = 0.0f;
    float AreaRatio = 0.0f;
    std::int32_t LossIndex = 0;
  };
  static void ParseLossString(const CAddLossMgr* library, std::int32_t& position, const std::string& lossString,
                              LossStringItem& item);

  static std::int32_t GetAddLossCatFromRef(std::int32_t id);
  static std::string GetAddLossCatText(std::int32_t category, std::int32_t id);
  static std::string GetAddLossCatTextFromRef(std::int32_t id);
  static std::int32_t GetAddLossCatIndexFromText(const std::string& text);
  static std::string GetGeometryTextFromNumber(std::int32_t code);
  static std::string GetLossModelTextFromNumber(std::int32_t code);
  static std::string GetSourceLetterFromNumber(std::int32_t code);
  static std::string GetSourceTextFromNumber(std::int32_t code);
  static std::string GetSpecialTypeTextFrom(std::int32_t id);

 private:
  void MakeCategories();

  struct UsedLoss {
    std::int32_t ID = 0;
    std::int32_t ListIndex = 0;
    std::int16_t Mark = 0;  // 1 used by the current scenario, 2 to be removed
  };
  std::vector<UsedLoss> used_;
  std::shared_ptr<CChainedArray> scenariosOfItem_;  // key: item ID, items: scenario paths

  std::vector<std::unique_ptr<CAddLoss>> items_;               // list index - 1
  std::vector<std::unique_ptr<CAddLossCategory>> categories_;  // category - 1
};
