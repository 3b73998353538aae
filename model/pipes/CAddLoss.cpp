/*
 * Keeps a library of fitting and loss records, works out their K factors and tracks which user
 * fittings the scenarios of a model use. The manager owns the items in one list; the categories
 * and the used-losses register refer to them by 1-based position in that list, with 0 for none, so
 * a deletion has to renumber both. Records travel as comma-separated text through BuildData and
 * ParseData, which must agree field by field. When a model is read, ParseUsedLoss merges its
 * records into the library and asks the user where the two differ.
 */
#include "model/pipes/CAddLoss.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "common/CChainedArray.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/CommonNumbers.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/CPipe.h"
#include "common/GLOBAL.h"

// ---- item ----------------------------------------------------------------------------------------

CAddLoss::CAddLoss() = default;
CAddLoss::~CAddLoss() = default;
CAddLoss::CAddLoss(CAddLoss&&) noexcept = default;
CAddLoss& CAddLoss::operator=(CAddLoss&&) noexcept = default;

// Copies member by member, so a new member has to be added here by hand. The curve table is shared
// with the copy through its pointer, not duplicated; ParseData installs a new table instead of
// editing the old one, so parsing one item leaves its clone's table alone.
std::unique_ptr<CAddLoss> CAddLoss::Clone() const {
  auto copy = std::make_unique<CAddLoss>();
  copy->ID = ID;
  copy->DBSourceNum = DBSourceNum;
  copy->ReadOnly = ReadOnly;
  copy->Source = Source;
  copy->Category = Category;
  copy->AddLossType = AddLossType;
  copy->AddLossSubType = AddLossSubType;
  copy->AddLossGeometry = AddLossGeometry;
  copy->AddLossGeometryValue = AddLossGeometryValue;
  copy->Name = Name;
  copy->Reference = Reference;
  copy->LossModelType = LossModelType;
  copy->LossValue = LossValue;
  copy->AddLossRawData = AddLossRawData;
  copy->IsDynamicK = IsDynamicK;
  copy->recordVersion_ = recordVersion_;
  copy->bendRadiusRatio_ = bendRadiusRatio_;
  return copy;
}

namespace {

std::string Num(float value) { return CommonNumbers::FileNumberText(value); }

// These two tests decide which optional fields follow the model code in a record. BuildData and
// ParseData both rely on them; a code added to one side only would shift the reading of what
// follows. Model 3 has neither a value nor a table.
bool HasLossValue(std::int32_t model) { return model == 1 || model == -3 || model == -6; }
bool HasTable(std::int32_t model) { return model == -4 || model == -5; }

}  // namespace

// Writes the fields in exactly the order ParseData reads them. Text fields are encoded so that a
// comma inside a name does not split the record.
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

// Reads one record from position and moves position past it. A false return means the curve table
// was refused, and by then the plain fields have already been overwritten, so a caller that must
// keep its old data parses into a scratch item first.
bool CAddLoss::ParseData(const std::string& line, std::int32_t& position) {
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
  // The version is read only to step over it; recordVersion_ keeps its value.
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
  if (HasTable(LossModelType)) {
    auto table = std::make_unique<CRawDataSet>();
    if (!table->ParseDataSetData(line, position, false)) return false;
    table->SetupArraysInSolverUnits(-1.0f, -1.0f);
    AddLossRawData = std::move(table);
  } else {
    AddLossRawData.reset();
  }
  IsDynamicK = LossModelType == 3;
  bendRadiusRatio_ = 0.0f;
  // For bends the radius ratio is hidden in the sub type text: "r/D=1.5" gives 1.5. Every other
  // item keeps 0, which CalcLossForItem takes as no ratio known.
  if (Category == 1 && AddLossSubType.compare(0, 4, "r/D=") == 0) {
    bendRadiusRatio_ = CommonNumbers::ParseSingleValue(AddLossSubType.substr(4), true, false);
  }
  return true;
}

// Returns true when the two items differ, not when they match. Name and Reference are left out, so
// a changed description alone does not count as a difference.
bool CAddLoss::CompareLossData(const CAddLoss& other) const {
  if (ID != other.ID || Source != other.Source || Category != other.Category ||
      AddLossType != other.AddLossType || AddLossSubType != other.AddLossSubType ||
      AddLossGeometry != other.AddLossGeometry || AddLossGeometryValue != other.AddLossGeometryValue ||
      LossModelType != other.LossModelType || LossValue != other.LossValue) {
    return true;
  }
  if (AddLossRawData) {
    // A missing table on the other side counts as zero points. Past the next check both counts are
    // equal, so a count above zero also proves that the other table exists before it is
    // dereferenced.
    const std::int16_t otherPoints = other.AddLossRawData ? other.AddLossRawData->NumDataPoints() : 0;
    if (otherPoints != AddLossRawData->NumDataPoints()) return true;
    if (otherPoints > 0 && AddLossRawData->HasDataChanged(*other.AddLossRawData)) return true;
  }
  return false;
}

// showType 1 gives category, type, sub type and geometry, 2 drops the category, and 3 leaves the
// geometry alone. A category 1 item of type "Elbow", sub type "r/D=1.5" and an angle that prints
// as 90 reads "Elbow/Bend, Elbow, r/D=1.5, 90 deg." for 1 and "90 deg." for 3. Other values give
// an empty string.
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
      // Without a geometry, showType 3 would have nothing to show, so it falls back to the sub
      // type or, failing that, the type.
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

float CAddLoss::CalcLossForItem(std::int32_t pipeIndex, double inputPipeDia, double inputPipeFlow) const {
  // A pipe of the model (by its slot) gives its own diameter; -1 takes the diameter handed in.
  const double diameter = pipeIndex == -1 ? inputPipeDia : PIPEMod::LossDiameterFeet(pipeIndex);
  // The diameter is in feet and the friction factor lookup takes inches: 0.5 ft divided by
  // 0.08333333 is about 6.
  const double fT = Junction::GetTurbulentFrictionFactor(diameter / 0.08333333);
  // Looks up K in the table at the diameter in feet, matching the solver units ParseData set the
  // table up in. An item without a table gives 0, and whether the value was extrapolated is not
  // reported.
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
      // The bend formula needs both a radius ratio and an angle as the geometry. Lacking either,
      // the item is treated like model -3: its stored value times the friction factor.
      if (bendRadiusRatio_ > 0 && AddLossGeometry == 1) {
        return Junction::CalcMultipleBendLossK(diameter, bendRadiusRatio_, AddLossGeometryValue);
      }
      return static_cast<float>(LossValue * fT);
    case -4:
      return static_cast<float>(tableValue());
    case -5:
      return static_cast<float>(tableValue() * fT);
    case 3:
      // Model 3, the one flagged by IsDynamicK, has no fixed K. It returns -1 as a marker when the
      // flow is above the special value and 0 otherwise, so callers must not add the -1 up as a
      // loss.
      return inputPipeFlow > COMMON::GetSpecialValue(0, true) ? -1.0f : 0.0f;
    default:
      return 0.0f;
  }
}

// ---- category ----------------------------------------------------------------------------------

void CAddLossCategory::AddItem(std::int32_t listIndex) { items_.push_back(listIndex); }

// Converts a 1-based place within the category to a list index of the manager; 0 means out of
// range.
std::int32_t CAddLossCategory::LossItemIndex(std::int32_t n) const {
  if (n < 1 || n > count()) return 0;
  return items_[static_cast<std::size_t>(n - 1)];
}

CAddLoss* CAddLossCategory::AddLossItem(std::int32_t n) const {
  const std::int32_t index = LossItemIndex(n);
  return (index > 0 && manager_) ? manager_->AddLossItem(index) : nullptr;
}

// Removes the reference only. Later indexes and the type groups stay stale until
// ShiftLossItemIndexes runs, which DeleteAddLossItem calls on every category.
void CAddLossCategory::DeleteItem(std::int32_t listIndex) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == listIndex) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// Closes the gap left by a deletion: after item 3 goes, 5 becomes 4 and 2 stays. The manager must
// have erased the item already, because SetTypeInfo looks the items up again by their new indexes.
void CAddLossCategory::ShiftLossItemIndexes(std::int32_t deletedListIndex) {
  for (auto& index : items_) {
    if (index > deletedListIndex) --index;
  }
  SetTypeInfo();
}

// Groups the category's items by type and then by sub type, in order of first appearance. The
// three lists run in parallel: pairs_[t][s] holds the list indexes for typeNames_[t] and
// subTypes_[t][s]. Items 1, 2 and 3 of one type with sub types A, B and A give sub types A, B and
// pairs {1, 3}, {2}. Without a manager the groups stay empty.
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

// Takes 1-based type and sub type numbers and returns a copy of the list indexes, which goes out
// of date at the next deletion.
std::vector<std::int32_t> CAddLossCategory::PairItems(std::int32_t t, std::int32_t s) const {
  if (s < 1 || s > NumSubTypes(t)) return {};
  return pairs_[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(s - 1)];
}

// ---- manager ----------------------------------------------------------------------------------

CAddLossMgr::CAddLossMgr() : scenariosOfItem_(std::make_shared<CChainedArray>()) { MakeCategories(); }

// Rebuilds the seven categories empty. Their position must follow their number, since
// AddLossCategory(n) simply takes element n - 1.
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

// Item and category pointers taken earlier are dead after this, as the categories are created anew
// along with their type groups.
void CAddLossMgr::ClearDBLossItems() {
  CUSTOM::NoteDatabaseListsChanged();
  items_.clear();
  MakeCategories();
}

// Categories reach their items through a plain back pointer, so it must be set again whenever they
// are to read from another manager.
void CAddLossMgr::SetCategoryParentMrg(CAddLossMgr* manager) {
  for (auto& category : categories_) category->SetCategoryParentMrg(manager);
}

// Groups only the categories that have no types yet; one already grouped is left as it is.
void CAddLossMgr::SetupAddLossInfo() {
  for (auto& category : categories_) {
    if (category->NumTypes() == 0) category->SetTypeInfo();
  }
}

// Returns the new list index, or 0 when the ID is already in the library or the record is refused.
// The ID is peeked at first, so a duplicate is dropped before its table is parsed; the position
// then goes back to the start for the full read.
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
  if (!item->ParseData(line, position)) return 0;
  return AddDatabaseItem(std::move(item));
}

// Takes ownership and returns the 1-based list index, or 0 when refused. With newID true the
// duplicate search is skipped, so the caller must vouch that the ID is free.
std::int32_t CAddLossMgr::AddDatabaseItem(std::unique_ptr<CAddLoss> item, bool newID) {
  CUSTOM::NoteDatabaseListsChanged();
  if (!item || (!newID && GetAddLossIndex(item->ID) > 0)) return 0;
  // Read before the move, which leaves item null.
  const std::int32_t category = item->Category;
  items_.push_back(std::move(item));
  const std::int32_t listIndex = count();
  if (CAddLossCategory* owner = AddLossCategory(category)) owner->AddItem(listIndex);
  return listIndex;
}

// The order matters: the category drops the index while it still names this item, then the item is
// erased, then every category renumbers. ListIndex values in the used-losses register are not
// touched here; ParseUsedLoss adjusts them itself.
void CAddLossMgr::DeleteAddLossItem(std::int32_t listIndex) {
  CUSTOM::NoteDatabaseListsChanged();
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

// Builds an ID whose hundred thousands carry the category, which GetAddLossCatFromRef later reads
// back. It tries random numbers first, then counts upward, and returns -1 after a message if
// nothing is free.
std::int32_t CAddLossMgr::GetNewID(std::int32_t category) const {
  std::mt19937 generator;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    // Adding the attempt number keeps two tries within one clock tick from using the same seed.
    generator.seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) +
                   static_cast<std::uint32_t>(attempt));
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    // With r = 0.5 this is 50000.5, cut to 50000, so category 2 gets 250000.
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

// Reads one loss entry and advances position to the next. The item is reset first and its ID is
// set last, so an unreadable entry leaves it at its defaults. Category 0 carries an angle and an
// area ratio in the text; other categories refer to a library item, whose index is filled in only
// when a library is given.
void CAddLossMgr::ParseLossString(const CAddLossMgr* library, std::int32_t& position, const std::string& lossString,
                                  LossStringItem& item) {
  item = LossStringItem();
  if (position >= static_cast<std::int32_t>(lossString.size())) return;
  std::string field;
  int status = 0;
  READMOD::ReadNextTextField(lossString, position, 1, field, status, true);
  if (status != 0) return;
  std::int32_t inner = 1;
  std::int32_t id = -1;
  READMOD::ReadNextLongField(field, inner, 6, id, status);
  if (status != 0) return;
  std::int16_t quantity = 0;
  READMOD::ReadNextIntegerField(field, inner, 6, quantity, status);
  item.Category = GetAddLossCatFromRef(id);
  item.Quantity = quantity;
  if (item.Category == 0) {
    READMOD::ReadNextSingleField(field, inner, 6, item.Angle, status);
    READMOD::ReadNextSingleField(field, inner, 6, item.AreaRatio, status);
  } else if (library) {
    item.LossIndex = library->GetAddLossIndex(id);
  }
  item.ID = id;
}

// 250123 gives 2. IDs below 100000 are the special losses of category 0, and those from 800000 up
// count as Other.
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

// A text that matches no category name gives 1, the Elbow/Bend category, not an error code.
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

// ---- used-losses register ------------------------------------------------------------------------

namespace {
// One handler serves all managers; the function-local static is constructed on first use, whatever
// the order of start-up.
CAddLossMgr::UsedLossChoiceHandler& ChoiceHandler() {
  static CAddLossMgr::UsedLossChoiceHandler handler;
  return handler;
}
}  // namespace

void CAddLossMgr::SetUsedLossChoiceHandler(UsedLossChoiceHandler handler) { ChoiceHandler() = std::move(handler); }

namespace {

// The user's choice for a user fitting whose model data differ from the database's: the shared
// option window, without Cancel and without the remember option; 0 (the model's data) without
// windows.
int ChooseUsedLossData(const std::string& caption, const std::string& text, const std::vector<std::string>& options) {
  // An installed handler replaces the window altogether, and its answer is returned unchecked.
  if (ChoiceHandler()) return ChoiceHandler()(caption, text, options);
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return 0;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption(caption);
  // The label shows an ampersand written twice as one.
  std::string shown;
  for (char ch : text) shown += ch == '&' ? std::string("&&") : std::string(1, ch);
  box.LBL_GeneralOptions.setCaption(shown);
  // At most five options are shown; further ones are dropped.
  box.NumOptions = static_cast<std::int16_t>(std::min<std::size_t>(options.size(), 5));
  for (int i = 0; i < box.NumOptions; ++i) box.OPT_GeneralOptions[i].setCaption(options[static_cast<std::size_t>(i)]);
  box.OPT_GeneralOptions[0].setValue(true);
  box.SetShowCancel(0);
  box.SetShowRemember(0);
  box.ArrangeForm(true);
  ui::Services& services = backend->services();
  // The mouse pointer may be showing a busy state, so it is put to the default while the user
  // answers and restored afterwards.
  const ui::MousePointer saved = services.mousePointer();
  services.setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal);
  services.setMousePointer(saved);
  // No selection, or one outside the offered options, counts as option 0.
  const int chosen = box.OptChosen >= 0 && box.OptChosen < box.NumOptions ? box.OptChosen : 0;
  box.unload();
  return chosen;
}

}  // namespace

std::int32_t CAddLossMgr::UsedLossID(std::int16_t entry) const {
  return entry >= 1 && entry <= NumUsedLosses() ? used_[static_cast<std::size_t>(entry - 1)].ID : 0;
}

std::int32_t CAddLossMgr::UsedLossListIndex(std::int16_t entry) const {
  return entry >= 1 && entry <= NumUsedLosses() ? used_[static_cast<std::size_t>(entry - 1)].ListIndex : 0;
}

std::vector<std::string> CAddLossMgr::UsedLossScenarios(std::int16_t entry) const {
  std::vector<std::string> paths;
  const std::int32_t id = UsedLossID(entry);
  const std::int32_t count = scenariosOfItem_->GetKeyCount(id);
  for (std::int32_t n = 1; n <= count; ++n) paths.push_back(DynValueText(scenariosOfItem_->GetNthItemForKey(id, n, 0)));
  return paths;
}

// With clearAll false, only entries that no scenario uses any more are dropped. Mark 2 tags them
// for the erase_if below, so the list is not changed while it is being walked.
void CAddLossMgr::ResetUsedLosses(bool clearAll) {
  if (clearAll) {
    used_.clear();
    scenariosOfItem_ = std::make_shared<CChainedArray>();
    return;
  }
  for (auto& entry : used_) {
    if (scenariosOfItem_->GetKeyCount(entry.ID) <= 0) {
      entry.Mark = 2;
      scenariosOfItem_->RemoveKey(entry.ID);
    }
  }
  std::erase_if(used_, [](const UsedLoss& entry) { return entry.Mark == 2; });
}

// Starts a pass over one scenario. Mark 0 means not seen in this pass; NoteUsedLoss raises it to
// 1, and EndUpdateUsedLosses acts on what is still 0.
void CAddLossMgr::BeginUpdateUsedLosses() {
  for (auto& entry : used_) entry.Mark = 0;
}

// Only sources 0 (user defined) and -1 (junction database) are registered; other items are
// ignored. An item not yet known gets a new entry and a key for its scenarios.
void CAddLossMgr::NoteUsedLoss(std::int32_t listIndex, const std::string& currentScenarioPath) {
  const CAddLoss* item = AddLossItem(listIndex);
  if (!item || (item->Source != 0 && item->Source != -1)) return;
  UsedLoss* found = nullptr;
  for (auto& entry : used_) {
    if (entry.ID == item->ID) found = &entry;
  }
  if (!found) {
    used_.push_back({item->ID, listIndex, 0});
    scenariosOfItem_->AddKey(item->ID);
    found = &used_.back();
  }
  // The mark lets the scenario path in once per pass, however many pipes use the same fitting.
  if (found->Mark == 0) {
    scenariosOfItem_->AddItem(found->ID, currentScenarioPath, false);
    found->Mark = 1;
  }
}

// Takes the current scenario off the entries it no longer uses. An entry left without scenarios
// stays in the register until ResetUsedLosses(false), which WriteUsedLosses calls first.
void CAddLossMgr::EndUpdateUsedLosses(const std::string& currentScenarioPath) {
  for (const auto& entry : used_) {
    if (entry.Mark == 0) scenariosOfItem_->RemoveItem(entry.ID, currentScenarioPath, 2);
  }
}

// Runs a whole pass over the pipes of the current model. Empty pipe slots and losses without a
// library index are passed over.
void CAddLossMgr::UpdateUsedLosses(const std::string& currentScenarioPath) {
  BeginUpdateUsedLosses();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = PIPEMod::PipeAt(p);
    if (!pipe) continue;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      if (losses.LossIndex(n) > 0) NoteUsedLoss(losses.LossIndex(n), currentScenarioPath);
    }
  }
  EndUpdateUsedLosses(currentScenarioPath);
}

// Returns the section as lines, or nothing at all when no user loss is in use. Scenario numbers
// are positions in scenarioPaths starting at 1, and a path not found there is left out.
std::vector<std::string> CAddLossMgr::WriteUsedLosses(const std::vector<std::string>& scenarioPaths) {
  ResetUsedLosses(false);
  std::vector<std::string> lines;
  if (used_.empty()) return lines;
  lines.emplace_back();
  lines.emplace_back("[USER ADDITIONAL LOSSES USED]");
  lines.push_back("Number= " + std::to_string(used_.size()));
  for (std::int16_t e = 1; e <= NumUsedLosses(); ++e) {
    std::vector<std::int32_t> indexes;
    for (const auto& path : UsedLossScenarios(e)) {
      for (std::size_t s = 1; s < scenarioPaths.size(); ++s) {
        if (scenarioPaths[s] == path) {
          indexes.push_back(static_cast<std::int32_t>(s));
          break;
        }
      }
    }
    // The count is that of the indexes found, so it matches the numbers after it. ID 200123 used
    // by scenario 2 alone gives "200123,1,2," followed by the item's record.
    std::string line = std::to_string(UsedLossID(e)) + "," + std::to_string(indexes.size());
    for (std::int32_t index : indexes) line += "," + std::to_string(index);
    const CAddLoss* item = AddLossItem(UsedLossListIndex(e));
    lines.push_back(line + "," + (item ? item->BuildData() : std::string()));
  }
  return lines;
}

// Replaces the register with the one in the file. A missing section or count leaves it empty, and
// a file that ends early ends the loop.
void CAddLossMgr::ReadUsedLosses(READMOD::KeywordFile& file, const std::vector<std::string>& scenarioPaths) {
  ResetUsedLosses(true);
  int status = 0;
  READMOD::FindSectionHeading(file, "[USER ADDITIONAL LOSSES USED]", status);
  if (status != 0) return;
  std::int16_t count = 0;
  READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) return;
  std::string line;
  for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) ParseUsedLoss(DBText::Trim(line), scenarioPaths);
}

// Reads one line of the section: ID, scenario count, scenario numbers, then the item's record. The
// entry and its key are made first so that the scenarios have somewhere to go.
void CAddLossMgr::ParseUsedLoss(const std::string& line, const std::vector<std::string>& scenarioPaths) {
  std::int32_t position = 1;
  int status = 0;
  std::int32_t id = 0;
  READMOD::ReadNextLongField(line, position, 0, id, status);
  if (status != 0) return;
  used_.push_back({id, 0, 0});
  scenariosOfItem_->AddKey(id);
  std::int32_t scenarios = 0;
  READMOD::ReadNextLongField(line, position, 0, scenarios, status);
  for (std::int32_t k = 0; k < scenarios; ++k) {
    std::int32_t index = 0;
    READMOD::ReadNextLongField(line, position, 0, index, status);
    if (status > 0) break;  // the line has ended, or the field is no number
    if (index >= 1 && static_cast<std::size_t>(index) < scenarioPaths.size()) {
      scenariosOfItem_->AddItem(id, scenarioPaths[static_cast<std::size_t>(index)], false);
    }
  }
  // Remembered because the record may be parsed more than once: to compare it, and again to store
  // it.
  const std::int32_t itemStart = position;
  UsedLoss& entry = used_.back();
  const std::int32_t libraryIndex = GetAddLossIndex(id);
  // The library lacks this fitting, so the model's record is added to it without asking. If that
  // is refused, ListIndex stays 0.
  if (libraryIndex == 0) {
    entry.ListIndex = ParseDatabaseLineAndAdd(line, itemStart);
    if (CAddLoss* added = AddLossItem(entry.ListIndex)) added->DBSourceNum = 0;
    return;
  }
  // Parsed into a scratch item first, so the library item stays as it is until the user has
  // chosen.
  CAddLoss model;
  std::int32_t itemPosition = itemStart;
  if (!model.ParseData(line, itemPosition)) return;  // a refused line changes nothing
  CAddLoss& library = *AddLossItem(libraryIndex);
  entry.ListIndex = libraryIndex;
  if (!library.CompareLossData(model)) return;

  std::string text = "The data for the following user specified fitting & loss\r\n\r\n" + model.GetDisplayName(1, false);
  if (model.Category != 7) {
    text += "\r\n     Model Loss = " + Num(model.LossValue) + "\r\n     Database Loss = " + Num(library.LossValue);
  }
  text += "\r\n\r\nWhat would you like to do?";
  const std::vector<std::string> options = {"Use the data in the model", "Use the data in the database",
                                            "Update the database with the data in the model"};
  COMMON::Beep();
  const int choice = ChooseUsedLossData("User Fitting & Loss Data Changed", text, options);
  if (choice == 1) return;
  if (choice == 0) {
    // Overwrites the library item where it stands, so its list index and the entry's ListIndex
    // remain good. The record has already parsed once into the scratch item.
    CUSTOM::NoteDatabaseListsChanged();
    std::int32_t again = itemStart;
    const std::int16_t source = library.DBSourceNum;
    const bool readOnly = library.ReadOnly;
    library.ParseData(line, again);
    library.DBSourceNum = source;
    library.ReadOnly = readOnly;
    return;
  }
  // Answers other than 0 and 1 replace the item in both the library and its database. The
  // connection is copied out first, because the library reference dies with DeleteAddLossItem. The
  // old item must go before the new one is added, as ParseDatabaseLineAndAdd refuses an ID that is
  // still present.
  const std::int16_t connection = library.DBSourceNum;
  CUSTOM::DeleteFittingLossFromDatabase(connection, id);
  DeleteAddLossItem(libraryIndex);
  // The register follows the renumbering: with item 4 of 10 deleted, an entry at 7 moves to 6.
  // This entry is not shifted, since it gets its new index, 10, from the re-added item below.
  for (auto& other : used_) {
    if (other.ListIndex > libraryIndex) --other.ListIndex;
  }
  entry.ListIndex = ParseDatabaseLineAndAdd(line, itemStart);
  std::int16_t err = 0;
  CUSTOM::AddCustomFittingLossToDatabase(connection, entry.ListIndex, err);
}
