#pragma once
// CUniquePipe: one distinct material/size/type combination among the model's pipes and the
// sizes of the pipe size range sets, with the pipes that use it, the cost databases and fitting
// identifiers that apply and its wall mass per foot. CUniquePipeManager holds them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCostItem;

class CUniquePipe {
 public:
  std::string MSTString;
  std::string MaterialName, MaterialSize, MaterialType;
  bool PipeOptimized = false;
  bool CostDataAvailable = false;
  float LbmMassPerFt = 0.0f;

  // Appends the pipe number unless listed; a negative number -n stands for range set n.
  std::int16_t AddPipe(const std::string& key, const std::string& material,
                       const std::string& size, const std::string& type, std::int16_t pipeNumber);
  std::int16_t NumPipes() const { return static_cast<std::int16_t>(pipes_.size()); }
  std::int16_t PipeNumber(std::int16_t index) const;

  // "%ALL%" replaces the list; other descriptions are ignored while the list is "%ALL%".
  void AddCostDB(const std::string& description);
  void RemoveCostDB(const std::string& description);
  void ClearAllCostDBs() { costDBs_.clear(); }
  std::string CostDBDesc(std::int16_t index) const;
  std::int16_t NumCostDBsUsed() const { return static_cast<std::int16_t>(costDBs_.size()); }
  bool IsAllCostDBsSelected() const;
  bool IsCostDBUsed(const std::string& description) const;

  // The position of the identifier, appended when absent.
  std::int16_t AddNewAddLossID(std::int32_t id);
  std::int32_t AddLossID(std::int16_t index) const;
  std::int16_t NumAddLossIDs() const { return static_cast<std::int16_t>(lossIDs_.size()); }

  // The cost items found for this kind, 1..NumCostItems. With onlyUnique an item replaces the
  // listed item of the same identifier; otherwise, or when there is none, it is appended.
  void AddCost(const std::shared_ptr<CCostItem>& item, bool onlyUnique);
  std::shared_ptr<CCostItem> CostItem(std::int16_t index) const;  // null outside the range
  // The same item without a share in it, for readers that keep no pointer (null outside the range).
  CCostItem* CostItemAt(std::int16_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) <= costItems_.size()
               ? costItems_[static_cast<std::size_t>(index - 1)].get()
               : nullptr;
  }
  void SetCostItem(std::int16_t index, const std::shared_ptr<CCostItem>& item);  // ignored outside
  std::int16_t NumCostItems() const { return static_cast<std::int16_t>(costItems_.size()); }

  // Piece 1 of MSTString: the material index, 2 the size index, 3 the type index; 0 otherwise.
  std::int16_t GetMSTPartIndex(std::int16_t part) const;
  // Wall mass per foot of the library type (0 when the combination is not in the library).
  void SetMassValue(const std::string& material, const std::string& size, const std::string& type);

 private:
  std::vector<std::int16_t> pipes_;
  std::vector<std::string> costDBs_;
  std::vector<std::int32_t> lossIDs_;
  std::vector<std::shared_ptr<CCostItem>> costItems_;  // position i-1 holds item i
};

class CUniquePipeManager {
 public:
  // Index of the entry that now holds the pipe (pipe index 0 for a range set's size).
  std::int16_t AddPipe(const std::string& material, const std::string& size,
                       const std::string& type, std::int16_t pipeNumber, std::int16_t pipeIndex);
  std::int16_t GetUniquePipeIndex(const std::string& key, std::int16_t startIndex) const;
  CUniquePipe* UniquePipe(std::int16_t index);
  std::int16_t NumUniquePipes() const { return static_cast<std::int16_t>(entries_.size()); }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::unique_ptr<CUniquePipe>> entries_;  // position i-1 holds entry i
};

namespace COMPDATA {
// The unique pipes of the run, made by the optimization set-up; null before the first.
extern std::unique_ptr<CUniquePipeManager> UniquePipeManager;
}  // namespace COMPDATA
