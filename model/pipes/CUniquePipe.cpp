// Distinct pipe kinds for costing.
#include "model/pipes/CUniquePipe.h"

#include "model/optimization/CCostItem.h"

#include <algorithm>

#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

std::int16_t CUniquePipe::AddPipe(const std::string& key, const std::string& material,
                                  const std::string& size, const std::string& type,
                                  std::int16_t pipeNumber) {
  if (std::find(pipes_.begin(), pipes_.end(), pipeNumber) == pipes_.end()) pipes_.push_back(pipeNumber);
  MSTString = key;
  MaterialName = material;
  MaterialSize = size;
  MaterialType = type;
  if (pipeNumber < 0) PipeOptimized = true;
  return 0;
}

std::int16_t CUniquePipe::PipeNumber(std::int16_t index) const {
  return index >= 1 && index <= NumPipes() ? pipes_[static_cast<std::size_t>(index - 1)] : 0;
}

void CUniquePipe::AddCostDB(const std::string& description) {
  if (description == "%ALL%") {
    costDBs_.assign(1, "%ALL%");
    return;
  }
  if (IsAllCostDBsSelected()) return;
  if (std::find(costDBs_.begin(), costDBs_.end(), description) == costDBs_.end())
    costDBs_.push_back(description);
}

void CUniquePipe::RemoveCostDB(const std::string& description) {
  const auto it = std::find(costDBs_.begin(), costDBs_.end(), description);
  if (it == costDBs_.end()) return;
  *it = costDBs_.back();
  costDBs_.pop_back();
}

std::string CUniquePipe::CostDBDesc(std::int16_t index) const {
  return index >= 1 && index <= NumCostDBsUsed() ? costDBs_[static_cast<std::size_t>(index - 1)] : "";
}

bool CUniquePipe::IsAllCostDBsSelected() const {
  return costDBs_.size() == 1 && costDBs_[0] == "%ALL%";
}

bool CUniquePipe::IsCostDBUsed(const std::string& description) const {
  return IsAllCostDBsSelected() ||
         std::find(costDBs_.begin(), costDBs_.end(), description) != costDBs_.end();
}

std::int16_t CUniquePipe::AddNewAddLossID(std::int32_t id) {
  const auto it = std::find(lossIDs_.begin(), lossIDs_.end(), id);
  if (it != lossIDs_.end()) return static_cast<std::int16_t>(it - lossIDs_.begin() + 1);
  lossIDs_.push_back(id);
  return NumAddLossIDs();
}

std::int32_t CUniquePipe::AddLossID(std::int16_t index) const {
  return index >= 1 && index <= NumAddLossIDs() ? lossIDs_[static_cast<std::size_t>(index - 1)] : 0;
}

std::int16_t CUniquePipe::GetMSTPartIndex(std::int16_t part) const {
  if (part < 1 || part > 3) return 0;
  const char letter = "MST"[part - 1];
  const auto at = MSTString.find(letter);
  if (at == std::string::npos) return 0;
  std::size_t end = at + 1;
  while (end < MSTString.size() && MSTString[end] >= '0' && MSTString[end] <= '9') ++end;
  if (end == at + 1) return 0;
  return static_cast<std::int16_t>(std::stoi(MSTString.substr(at + 1, end - at - 1)));
}

void CUniquePipe::SetMassValue(const std::string& material, const std::string& size,
                               const std::string& type) {
  // The wall cross-section and the material's density come from the library type.
  LbmMassPerFt = 0.0f;
  float tw = 0.0f, rho = 0.0f;
  std::int16_t geometry = 0;
  double d = 0.0, w = 0.0, h = 0.0;
  if (!PIPEMod::GetLibraryWallData(material, size, type, tw, rho, &geometry, &d, &w, &h)) return;
  const double t = tw;
  double area = 0.0;
  if (geometry == 0) area = 0.785398175 * ((d + 2.0 * t) * (d + 2.0 * t) - d * d);
  else if (geometry == 4) area = 2.0 * w * t + 2.0 * h * t + 4.0 * t * t;
  LbmMassPerFt = static_cast<float>(area * rho);
}

std::int16_t CUniquePipeManager::AddPipe(const std::string& material, const std::string& size,
                                         const std::string& type, std::int16_t pipeNumber,
                                         std::int16_t pipeIndex) {
  const std::string key = PIPEMod::GetPipeSizeKey(material, size, type);
  std::int16_t index = GetUniquePipeIndex(key, 1);
  const bool isNew = index == 0;
  if (isNew) {
    entries_.push_back(std::make_unique<CUniquePipe>());
    index = NumUniquePipes();
  }
  CUniquePipe& entry = *entries_[static_cast<std::size_t>(index - 1)];
  // The range sets of the optimizer carry their own cost databases; a pipe brings its list.
  if (pipeNumber >= 0 && pipeIndex >= 1 && pipeIndex < static_cast<std::int16_t>(GLOBAL::PipeList.size()) &&
      GLOBAL::PipeList[pipeIndex]) {
    const CPipe& pipe = *GLOBAL::PipeList[pipeIndex];
    for (std::int16_t i = 1; i <= pipe.NumCostDBsUsed(); ++i) entry.AddCostDB(pipe.CostDBDesc(i));
  }
  if (isNew) entry.SetMassValue(material, size, type);
  entry.AddPipe(key, material, size, type, pipeNumber);
  return index;
}

std::int16_t CUniquePipeManager::GetUniquePipeIndex(const std::string& key,
                                                     std::int16_t startIndex) const {
  for (std::int16_t i = std::max<std::int16_t>(startIndex, 1); i <= NumUniquePipes(); ++i)
    if (entries_[static_cast<std::size_t>(i - 1)]->MSTString == key) return i;
  return 0;
}

CUniquePipe* CUniquePipeManager::UniquePipe(std::int16_t index) {
  return index >= 1 && index <= NumUniquePipes() ? entries_[static_cast<std::size_t>(index - 1)].get() : nullptr;
}

void CUniquePipe::AddCost(const std::shared_ptr<CCostItem>& item, bool onlyUnique) {
  if (onlyUnique && item) {
    for (std::shared_ptr<CCostItem>& listed : costItems_) {
      if (listed && listed->CostID == item->CostID) {
        listed = item;
        return;
      }
    }
  }
  costItems_.push_back(item);
}

std::shared_ptr<CCostItem> CUniquePipe::CostItem(std::int16_t index) const {
  if (index < 1 || index > NumCostItems()) return nullptr;
  return costItems_[static_cast<std::size_t>(index - 1)];
}

void CUniquePipe::SetCostItem(std::int16_t index, const std::shared_ptr<CCostItem>& item) {
  if (index < 1 || index > NumCostItems()) return;
  costItems_[static_cast<std::size_t>(index - 1)] = item;
}

namespace COMPDATA {
std::unique_ptr<CUniquePipeManager> UniquePipeManager;
}  // namespace COMPDATA
