#include "model/pipes/CAddLoss.h"

#include <chrono>
#include <random>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/NumberText.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/JunctionLosses.h"

// ---- item ----------------------------------------------------------------------------------------

CAddLoss::CAddLoss() = default;
CAddLoss::~CAddLoss() = default;
CAddLoss::CAddLoss(CAddLoss&&) noexcept = default;
CAddLoss& CAddLoss::operator=(CAddLoss&&) noexcept = default;

namespace {

std::string Num(float value) { return NumberText::SingleToText(value); }

bool HasLossValue(std::int32_t model) { return model == 1 || model == -3 || model == -6; }
bool HasTable(std::int32_t model) { return model == -4 || model == -5; }

}  // namespace

std::string CAddLoss::BuildData() const {
  std::string line = std::to_string(recordVersion_) + "," + std::to_string(ID) + "," +
                     std::to_string(Source) + "," + std::to_string(Category) + "," +
                     CommonStrings::EncodeCommas(AddLossType, "", true) + "," +
                     CommonStrings::EncodeCommas(AddLossSubType, "", true) + "," +
                     std::to_string(AddLossGeometry) + "," + Num(AddLossGeometryValue) + "," +
                     CommonStrings::EncodeCommas(Name, "", true) + "," +
                     CommonStrings::EncodeCommas(Reference, "", true) + "," +
                     std::to_string(LossModelType);
  if (HasLossValue(LossModelType)) line += "," + Num(LossValue);
  if (HasTable(LossModelType) && AddLossRawData) line += AddLossRawData->BuildDataSetData(false);
  return line;
}

void CAddLoss::ParseData(const std::string& line, std::int32_t& position) {
  int status = 0;
  std::string text;
  auto readText = [&](std::string& target) {
    READMOD::ReadNextTextField(line, position, 0, text, status, true);
    target = status == 0 ? CommonStrings::DecodeCommas(text, true) : std::string();
  };
  auto readLong = [&](std::int32_t& target) {
    READMOD::ReadNextLongField(line, position, 0, target, status);
  };
  std::int32_t version = 0;
  readLong(version);
  readLong(ID);
  readLong(Source);
  readLong(Category);
  readText(AddLossType);
  readText(AddLossSubType);
  readLong(AddLossGeometry);
  READMOD::ReadNextSingleField(line, position, 0, AddLossGeometryValue, status);
  readText(Name);
  readText(Reference);
  readLong(LossModelType);
  if (HasLossValue(LossModelType)) READMOD::ReadNextSingleField(line, position, 0, LossValue, status);
  AddLossRawData.reset();
  if (HasTable(LossModelType)) {
    AddLossRawData = std::make_unique<CRawDataSet>();
    AddLossRawData->ParseDataSetData(line, position, false);
    AddLossRawData->SetupArraysInSolverUnits(-1.0f, -1.0f);
  }
  IsDynamicK = LossModelType == 3;
  bendRadiusRatio_ = 0.0f;
  if (Category == 1 && AddLossSubType.compare(0, 4, "r/D=") == 0) {
    bendRadiusRatio_ = CommonNumbers::ParseSingleValue(AddLossSubType.substr(4), true, false);
  }
}

bool CAddLoss::CompareLossData(const CAddLoss& other) const {
  if (ID != other.ID || Source != other.Source || Category != other.Category ||
      AddLossType != other.AddLossType || AddLossSubType != other.AddLossSubType ||
      AddLossGeometry != other.AddLossGeometry || AddLossGeometryValue != other.AddLossGeometryValue ||
      LossModelType != other.LossModelType || LossValue != other.LossValue) {
    return true;
  }
  if (AddLossRawData) {
    const std::int16_t otherPoints = other.AddLossRawData ? other.AddLossRawData->NumDataPoints() : 0;
    if (otherPoints != AddLossRawData->NumDataPoints()) return true;
    if (otherPoints > 0 && AddLossRawData->HasDataChanged(*other.AddLossRawData)) return true;
  }
  return false;
}

std::string CAddLoss::GetDisplayName(std::int16_t showType, bool showSourceLetter) const {
  if (showType < 1 || showType > 3) return std::string();
  std::string text;
  auto append = [&text](const std::string& part) {
    if (!text.empty()) text += ", ";
    text += part;
  };
  if (showType == 1) append(CAddLossMgr::GetAddLossCatText(Category, ID));
  if (showType <= 2) {
    append(AddLossType);
    if (CommonStrings::IsTextSpecified(AddLossSubType)) append(AddLossSubType);
  }
  const std::string value = Num(AddLossGeometryValue);
  switch (AddLossGeometry) {
    case 0:
      if (showType == 3) append(CommonStrings::IsTextSpecified(AddLossSubType) ? AddLossSubType : AddLossType);
      break;
    case 1: append(value + " deg."); break;
    case 2: append("PO=" + value); break;
    case 3: append("AR=" + value); break;
    case 4: append("L/D=" + value); break;
    case 5: append("r/D=" + value); break;
    case 6: append("Type " + value); break;
    default: break;
  }
  if (showSourceLetter) text += " (" + CAddLossMgr::GetSourceLetterFromNumber(Source) + ")";
  return text;
}

float CAddLoss::CalcLossForItem(std::int32_t, double inputPipeDia, double inputPipeFlow) const {
  // Pipes of the model are asked for their solver diameter by the pipe object; the library
  // itself computes from the diameter it is given.
  const double diameter = inputPipeDia;
  const double fT = Junction::GetTurbulentFrictionFactor(diameter / 0.08333333);
  auto tableValue = [&]() -> double {
    if (!AddLossRawData) return 0.0;
    std::int16_t hint = 0;
    bool extrapolated = false;
    return AddLossRawData->GetInterpolatedValueSolverUnits(static_cast<float>(diameter), 1, true, hint, extrapolated);
  };
  switch (LossModelType) {
    case 1:
      return LossValue;
    case -3:
      return static_cast<float>(LossValue * fT);
    case -6:
      if (bendRadiusRatio_ > 0 && AddLossGeometry == 1) {
        return Junction::CalcMultipleBendLossK(diameter, bendRadiusRatio_, AddLossGeometryValue);
      }
      return static_cast<float>(LossValue * fT);
    case -4:
      return static_cast<float>(tableValue());
    case -5:
      return static_cast<float>(tableValue() * fT);
    case 3:
      return inputPipeFlow > COMMON::GetSpecialValue(0, true) ? -1.0f : 0.0f;
    default:
      return 0.0f;
  }
}

// ---- category ----------------------------------------------------------------------------------

void CAddLossCategory::AddItem(std::int32_t listIndex) { items_.push_back(listIndex); }

std::int32_t CAddLossCategory::LossItemIndex(std::int32_t n) const {
  if (n < 1 || n > count()) return 0;
  return items_[static_cast<std::size_t>(n - 1)];
}

CAddLoss* CAddLossCategory::AddLossItem(std::int32_t n) const {
  const std::int32_t index = LossItemIndex(n);
  return (index > 0 && manager_) ? manager_->AddLossItem(index) : nullptr;
}

void CAddLossCategory::DeleteItem(std::int32_t listIndex) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == listIndex) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void CAddLossCategory::ShiftLossItemIndexes(std::int32_t deletedListIndex) {
  for (auto& index : items_) {
    if (index > deletedListIndex) --index;
  }
  SetTypeInfo();
}

void CAddLossCategory::SetTypeInfo() {
  typeNames_.clear();
  subTypes_.clear();
  pairs_.clear();
  if (!manager_) return;
  for (std::int32_t listIndex : items_) {
    const CAddLoss* item = manager_->AddLossItem(listIndex);
    if (!item) continue;
    std::size_t t = 0;
    while (t < typeNames_.size() && typeNames_[t] != item->AddLossType) ++t;
    if (t == typeNames_.size()) {
      typeNames_.push_back(item->AddLossType);
      subTypes_.emplace_back();
      pairs_.emplace_back();
    }
    auto& subs = subTypes_[t];
    std::size_t s = 0;
    while (s < subs.size() && subs[s] != item->AddLossSubType) ++s;
    if (s == subs.size()) {
      subs.push_back(item->AddLossSubType);
      pairs_[t].emplace_back();
    }
    pairs_[t][s].push_back(listIndex);
  }
}

std::string CAddLossCategory::TypeName(std::int32_t t) const {
  if (t < 1 || t > NumTypes()) return std::string();
  return typeNames_[static_cast<std::size_t>(t - 1)];
}

std::int32_t CAddLossCategory::NumSubTypes(std::int32_t t) const {
  if (t < 1 || t > NumTypes()) return 0;
  return static_cast<std::int32_t>(subTypes_[static_cast<std::size_t>(t - 1)].size());
}

std::string CAddLossCategory::SubTypeName(std::int32_t t, std::int32_t s) const {
  if (s < 1 || s > NumSubTypes(t)) return std::string();
  return subTypes_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)];
}

std::vector<std::int32_t> CAddLossCategory::PairItems(std::int32_t t, std::int32_t s) const {
  if (s < 1 || s > NumSubTypes(t)) return {};
  return pairs_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)];
}

// ---- manager ----------------------------------------------------------------------------------

CAddLossMgr::CAddLossMgr() { MakeCategories(); }

void CAddLossMgr::MakeCategories() {
  categories_.clear();
  for (std::int32_t c = 1; c <= 7; ++c) {
    auto category = std::make_unique<CAddLossCategory>();
    category->CategoryName = GetAddLossCatText(c, 0);
    category->CategoryType = c;
    category->SetCategoryParentMrg(this);
    categories_.push_back(std::move(category));
  }
}

CAddLoss* CAddLossMgr::AddLossItem(std::int32_t listIndex) const {
  if (listIndex < 1 || listIndex > count()) return nullptr;
  return items_[static_cast<std::size_t>(listIndex - 1)].get();
}

CAddLossCategory* CAddLossMgr::AddLossCategory(std::int32_t number) const {
  if (number < 1 || number > 7) return nullptr;
  return categories_[static_cast<std::size_t>(number - 1)].get();
}

void CAddLossMgr::ClearDBLossItems() {
  items_.clear();
  MakeCategories();
}

void CAddLossMgr::SetCategoryParentMrg(CAddLossMgr* manager) {
  for (auto& category : categories_) category->SetCategoryParentMrg(manager);
}

void CAddLossMgr::SetupAddLossInfo() {
  for (auto& category : categories_) {
    if (category->NumTypes() == 0) category->SetTypeInfo();
  }
}

std::int32_t CAddLossMgr::ParseDatabaseLineAndAdd(const std::string& line, std::int32_t startPosition) {
  std::int32_t position = startPosition;
  std::int32_t version = 0;
  std::int32_t id = 0;
  int status = 0;
  READMOD::ReadNextLongField(line, position, 0, version, status);
  READMOD::ReadNextLongField(line, position, 0, id, status);
  if (GetAddLossIndex(id) > 0) return 0;
  auto item = std::make_unique<CAddLoss>();
  position = startPosition;
  item->ParseData(line, position);
  const std::int32_t category = item->Category;
  items_.push_back(std::move(item));
  const std::int32_t listIndex = count();
  if (CAddLossCategory* owner = AddLossCategory(category)) owner->AddItem(listIndex);
  return listIndex;
}

void CAddLossMgr::DeleteAddLossItem(std::int32_t listIndex) {
  CAddLoss* item = AddLossItem(listIndex);
  if (!item) return;
  if (CAddLossCategory* owner = AddLossCategory(item->Category)) owner->DeleteItem(listIndex);
  items_.erase(items_.begin() + (listIndex - 1));
  for (auto& category : categories_) category->ShiftLossItemIndexes(listIndex);
}

std::int32_t CAddLossMgr::GetAddLossIndex(std::int32_t id) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->ID == id) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

std::int32_t CAddLossMgr::GetNewID(std::int32_t category) const {
  std::mt19937 generator;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    generator.seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) +
                   static_cast<std::uint32_t>(attempt));
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    const auto n = static_cast<std::int32_t>(99999.0 * r + 1.0);
    const std::int32_t candidate = category * 100000 + n;
    if (GetAddLossIndex(candidate) == 0) return candidate;
  }
  for (std::int32_t n = 1; n <= 99998; ++n) {
    const std::int32_t candidate = category * 100000 + n;
    if (GetAddLossIndex(candidate) == 0) return candidate;
  }
  COMMON::ShowMessage("Error obtaining an unique ID for the new loss. Cannot add the loss to the database.",
                      COMMON::kMsgExclamation);
  return -1;
}

std::string CAddLossMgr::GetAddLossItemTextFromRef(std::int32_t id, std::int16_t displayType,
                                                   bool showSourceLetter) const {
  const CAddLoss* item = AddLossItem(GetAddLossIndex(id));
  return item ? item->GetDisplayName(displayType, showSourceLetter) : std::string();
}

std::int32_t CAddLossMgr::GetAddLossCatFromRef(std::int32_t id) {
  if (id < 100000) return 0;
  if (id >= 800000) return 6;
  return id / 100000;
}

std::string CAddLossMgr::GetAddLossCatText(std::int32_t category, std::int32_t id) {
  switch (category) {
    case 0: return id == 800 ? "Additional K" : "Area Change";
    case 1: return "Elbow/Bend";
    case 2: return "Valve";
    case 3: return "Check Valve";
    case 4: return "Orifice";
    case 5: return "Entrance/Exit";
    case 6: return "Other";
    case 7: return "Flange";
    default: return std::string();
  }
}

std::string CAddLossMgr::GetAddLossCatTextFromRef(std::int32_t id) {
  return GetAddLossCatText(GetAddLossCatFromRef(id), id);
}

std::int32_t CAddLossMgr::GetAddLossCatIndexFromText(const std::string& text) {
  for (std::int32_t c = 0; c <= 7; ++c) {
    if (GetAddLossCatText(c, 0) == text) return c;
  }
  return 1;
}

std::string CAddLossMgr::GetGeometryTextFromNumber(std::int32_t code) {
  switch (code) {
    case 0: return "None";
    case 1: return "Angle (degrees)";
    case 2: return "Open Percentage";
    case 3: return "Area Ratio";
    case 4: return "L/D";
    case 5: return "R/D";
    case 6: return "Type";
    default: return std::string();
  }
}

std::string CAddLossMgr::GetLossModelTextFromNumber(std::int32_t code) {
  switch (code) {
    case 1: return "K (constant)";
    case 2: return "K (variable)";
    case 3: return "Polynomial";
    case -3: return "K / fT (Crane)";
    case -4: return "K(d)";
    case -5: return "K(d) / fT (Crane)";
    case -6: return "Smooth Bend (Crane)";
    default: return std::string();
  }
}

std::string CAddLossMgr::GetSourceLetterFromNumber(std::int32_t code) {
  switch (code) {
    case 0: return "U";
    case 1: return "C";
    case 2: return "I";
    case 3: return "M";
    case 4: return "O";
    case -1: return "D";
    default: return "N";
  }
}

std::string CAddLossMgr::GetSourceTextFromNumber(std::int32_t code) {
  switch (code) {
    case 0: return "User Defined";
    case 1: return "Crane";
    case 2: return "Idelchik";
    case 3: return "Miller";
    case 4: return "Other";
    case -1: return "Junction Database";
    default: return "None";
  }
}

std::string CAddLossMgr::GetSpecialTypeTextFrom(std::int32_t id) {
  switch (id) {
    case 1: return "Contraction to Smaller Area";
    case 2: return "Expansion to Pipe Area";
    case 3: return "Contraction to Pipe Area";
    case 4: return "Expansion to Larger Area";
    case 800: return "Additional K";
    default: return std::string();
  }
}
