/*
 * Keeps a pipe's fittings as a list of entries and sums their loss factors K. Entries arrive
 * singly or parsed from a loss string, and both ways pass through AddNewLoss, which merges repeats
 * and marks flow-dependent items. A full CalcTotalK pass stores the static sum in staticTotal_,
 * which later dynamicOnly passes reuse. Editing the list leaves staticTotal_ and AllKsAreSet as
 * they were, so a full pass has to follow an edit before a dynamicOnly result reflects it.
 */
#include "model/pipes/CPipeAddLoss.h"

#include <cmath>

#include "common/CommonStrings.h"
#include "common/CommonNumbers.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/PIPEMod.h"

// Entry numbers are 1-based; null stands for a number outside the list.
const CPipeAddLoss::Entry* CPipeAddLoss::At(std::int16_t n) const {
  if (n < 1 || n > NumAddLosses()) return nullptr;
  return &entries_[static_cast<std::size_t>(n - 1)];
}

// A number outside the list gives 0, which is also the category of area changes and of ID 800.
std::int32_t CPipeAddLoss::LossCategory(std::int16_t n) const { auto e = At(n); return e ? e->Category : 0; }
std::int32_t CPipeAddLoss::LossID(std::int16_t n) const { auto e = At(n); return e ? e->ID : 0; }
std::int16_t CPipeAddLoss::Quantity(std::int16_t n) const { auto e = At(n); return e ? e->Quantity : 0; }
float CPipeAddLoss::Angle(std::int16_t n) const { auto e = At(n); return e ? e->Angle : 0.0f; }
float CPipeAddLoss::AreaRatio(std::int16_t n) const { auto e = At(n); return e ? e->AreaRatio : 0.0f; }
std::int32_t CPipeAddLoss::LossIndex(std::int16_t n) const { auto e = At(n); return e ? e->LossIndex : 0; }

void CPipeAddLoss::AddNewLoss(std::int32_t category, std::int32_t id, std::int16_t quantity, float angle,
                              float areaRatio, std::int32_t lossIndex) {
  Entry* entry = nullptr;
  // Area changes are never merged, since two with one ID may differ in angle and ratio.
  const bool areaChange = category == 0 && id != 800;
  if (!areaChange) {
    for (auto& existing : entries_) {
      if (existing.ID == id) {
        entry = &existing;
        break;
      }
    }
  }
  if (!entry) {
    // The list is counted in 16 bits: an entry beyond that is not taken.
    if (entries_.size() >= 32766) return;
    entries_.emplace_back();
    entry = &entries_.back();
  }
  entry->Category = category;
  entry->ID = id;
  // Repeated ID 800 entries sum their K in Angle: 0.5 and then 0.25 leave one entry of 0.75,
  // quantity 1.
  if (category == 0 && id == 800) {
    entry->Quantity = 1;
    entry->Angle += angle;
  } else {
    entry->Quantity = CommonNumbers::ClampToInteger(static_cast<double>(entry->Quantity) + quantity);
    entry->Angle = angle;
  }
  entry->AreaRatio = areaRatio;
  entry->LossIndex = lossIndex;
  entry->StoredK = -1.0f;
  entry->FlowDependent = false;
  // The flag is taken from the library item here only, so a later change to the item does not
  // reach the entry.
  if (category >= 1 && category <= 7 && lossIndex > 0 && COMPDATA::AddLossMgr) {
    if (const CAddLoss* item = COMPDATA::AddLossMgr->AddLossItem(lossIndex)) entry->FlowDependent = item->IsDynamicK;
  }
  if (category == 0 && id == 800 && areaRatio == -1.0f) entry->StoredK = entry->Angle;
}

// Later entries move down by one, so removing several by number must go from the highest down.
void CPipeAddLoss::RemoveLoss(std::int16_t n) {
  if (n < 1 || n > NumAddLosses()) return;
  entries_.erase(entries_.begin() + (n - 1));
}

bool CPipeAddLoss::AreAllLossesStatic() const {
  for (const auto& entry : entries_) {
    if (entry.FlowDependent) return false;
  }
  return true;
}

std::string CPipeAddLoss::BuildLossString() const {
  std::string text;
  for (const auto& entry : entries_) {
    if (!text.empty()) text += " ";
    text += std::to_string(entry.ID) + ":" + std::to_string(entry.Quantity);
    if (entry.Category == 0) {
      text += ":" + CommonNumbers::FileNumberText(entry.Angle) + ":" + CommonNumbers::FileNumberText(entry.AreaRatio);
    }
  }
  return text;
}

void CPipeAddLoss::ParseLossString(const std::string& lossString, bool addToExisting) {
  if (!addToExisting) ClearLosses();
  // Unspecified text still empties the list unless adding to it.
  if (CommonStrings::IsTextUnspecified(lossString)) return;
  std::int32_t position = 1;
  while (true) {
    CAddLossMgr::LossStringItem item;
    CAddLossMgr::ParseLossString(COMPDATA::AddLossMgr.get(), position, lossString, item);
    // A negative ID marks the end of the string.
    if (item.ID < 0) break;
    AddNewLoss(item.Category, item.ID, item.Quantity, item.Angle, item.AreaRatio, item.LossIndex);
  }
}

float CPipeAddLoss::CalcSpecialAddLoss(std::int16_t n) const {
  const Entry* entry = At(n);
  if (!entry) return 0.0f;
  // The angle comes from a record: a value beyond 16 bits (or no number) is clamped, never
  // converted out of range.
  const std::int16_t angle = CommonNumbers::ClampToInteger(entry->Angle);
  const float r = entry->AreaRatio;
  switch (entry->ID) {
    case 1:
    case 2:
      return PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(entry->ID), angle, r) * entry->Quantity;
    case 3:
    case 4:
      if (r == 0) return 0.0f;
      // The factor is divided by the ratio squared: a ratio of 0.5 multiplies it by 4.
      return PIPEMod::GetAreaChangeLossFactor(static_cast<std::int16_t>(entry->ID), angle, r) / (r * r) * entry->Quantity;
    case 800:
      return entry->Angle;
    default:
      return 0.0f;
  }
}

float CPipeAddLoss::CalcTotalK(bool dynamicOnly, std::int32_t pipeIndex, double inputPipeDia, double inputPipeFlow) {
  if (AllKsAreSet && dynamicOnly) return staticTotal_;
  if (!dynamicOnly) staticTotal_ = 0.0f;
  const double diameter = pipeIndex == -1 ? inputPipeDia : PIPEMod::LossDiameterFeet(pipeIndex);
  bool metDynamic = false;
  float total = 0.0f;
  for (std::int16_t n = 1; n <= NumAddLosses(); ++n) {
    const Entry& entry = entries_[static_cast<std::size_t>(n - 1)];
    // Static entries are left out because staticTotal_ already holds them.
    if (dynamicOnly && !entry.FlowDependent) continue;
    float k = 0.0f;
    if (entry.Category == 0) {
      k = CalcSpecialAddLoss(n);
    } else if (entry.LossIndex > 0 && COMPDATA::AddLossMgr) {
      if (const CAddLoss* item = COMPDATA::AddLossMgr->AddLossItem(entry.LossIndex)) {
        k = item->CalcLossForItem(-1, diameter, inputPipeFlow) * entry.Quantity;
        // Only library items are floored at 0; an ID 800 entry may lower the total.
        if (k < 0) k = 0.0f;
      }
    }
    if (entry.FlowDependent) {
      metDynamic = true;
    } else {
      staticTotal_ += k;
    }
    total += k;
  }
  if (dynamicOnly) {
    // With a static sum of 1.5 and flow-dependent items now at 0.9, the result is 2.4.
    total += staticTotal_;
  } else {
    // Without flow-dependent entries, later dynamicOnly calls return staticTotal_ at once,
    // whatever diameter or flow they pass.
    AllKsAreSet = !metDynamic;
  }
  return total;
}
