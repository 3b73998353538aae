// The "Detailed Input Data" block of a pipe that the Model Data window lists.
#include <string>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Controls.h"

namespace {

std::string DetailNumber(float value) { return CommonNumbers::NumberToText(value); }
std::string DetailK(float value) { return CommonNumbers::FormatPattern(value, "###0.00"); }

}  // namespace

namespace PIPEMod {

// Builds the block in a single pass, except for the fittings total, which is added to its line
// once every fitting has been priced. The pipe index is checked against both the pipe count and
// the list size, and an empty slot or a bad index gives a count of 0.
void GetPipeInputDetailsText(std::int16_t pipeIndex, std::vector<std::string>& lines, std::int16_t& count) {
  // The empty first element makes the text start at index 1, so the count is always one less than
  // the vector's size.
  lines.assign(1, std::string());
  count = 0;
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes || static_cast<std::size_t>(pipeIndex) >= GLOBAL::PipeList.size() ||
      !GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]) {
    return;
  }
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  auto add = [&lines](const std::string& line) { lines.push_back(line); };
  const std::string number = std::to_string(pipe.Number());
  const std::string five(5, ' '), ten(10, ' ');
  // Without a diameter unit neither the diameter nor the fitting losses can be stated, so the
  // block stops at one line.
  if (!CommonStrings::IsTextSpecified(pipe.IDUnits())) {
    add("Pipe " + number + " - Unspecified");
    count = 1;
    return;
  }
  add("Pipe " + number + " Detailed Input Data");
  add(five + "Name: " + CommonStrings::TrimBlanks(pipe.Name()));
  const std::int16_t geometry = pipe.Geometry();
  add(five + "Geometry: " + GetPipeGeometryName(geometry));
  add(CommonStrings::IsTextSpecified(pipe.Material)
          ? five + "Material: " + pipe.Material + " " + pipe.Size + " " + pipe.MaterialType
          : five + "Material: Unspecified");
  add(five + (geometry == 0 || geometry == 3 ? "Inner Diameter= " : "Hydraulic Diameter= ") + DetailNumber(pipe.ID()) +
      " " + pipe.IDUnits());
  // The label is written even when the unit is unspecified; only the number and unit are left out,
  // so the row remains visible as not entered.
  auto dimension = [&](const char* label, float value, const std::string& units) {
    std::string line = five + label;
    if (CommonStrings::IsTextSpecified(units)) line += DetailNumber(value) + " " + units;
    add(line);
  };
  switch (geometry) {
    case 3:
      dimension("Coil Diameter= ", pipe.NonCylinderDimension1(), pipe.NonCylinderDimension1Units());
      break;
    case 1:
      dimension("Outer Diameter= ", pipe.NonCylinderDimension1(), pipe.NonCylinderDimension1Units());
      dimension("Inner Diameter= ", pipe.NonCylinderDimension2(), pipe.NonCylinderDimension2Units());
      break;
    case 2:
      dimension("Flow Area= ", pipe.NonCylinderDimension1(), pipe.NonCylinderDimension1Units());
      dimension("Wetted Perimeter= ", pipe.NonCylinderDimension2(), pipe.NonCylinderDimension2Units());
      break;
    default:
      break;
  }
  dimension("Length= ", pipe.LengthTotal(), pipe.LengthUnits());
  const std::int16_t model = pipe.RoughnessType();
  std::string friction = five + GetFrictionModelName(model);
  // Models 0 and 10 show a roughness with its unit and need one to be specified; models 1, 3 and 4
  // show a bare number. For other models the name stands alone.
  if ((model == 0 || model == 10) && CommonStrings::IsTextSpecified(pipe.RoughnessUnits())) {
    friction += "= " + DetailNumber(pipe.Roughness()) + " " + pipe.RoughnessUnits();
  } else if (model == 1 || model == 3 || model == 4) {
    friction += "= " + DetailNumber(pipe.Roughness());
  }
  add(friction);
  // Remembers the index of the line added next, because its value is known only at the end. An
  // index stays valid while the vector grows, which a reference would not.
  const std::size_t totalLine = lines.size();
  add(five + "Fittings & Losses= ");
  add("");

  const CPipeAddLoss& losses = pipe.AddLossObj();
  const CAddLossMgr* library = COMPDATA::AddLossMgr.get();
  const double diameterFeet = pipe.IDFeet(0);
  float total = 0.0f;
  bool variable = false;
  // Going through the categories in the outer loop groups the fittings under their headings
  // whatever their order in the pipe. Category 0, the special losses, has no library item and is
  // handled by the two loops after this one.
  for (std::int32_t category = 1; category <= 7; ++category) {
    std::int32_t written = 0;
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      if (losses.LossCategory(n) != category) continue;
      const CAddLoss* item = library != nullptr ? library->AddLossItem(losses.LossIndex(n)) : nullptr;
      // A fitting that is not found in the library, or any fitting when no library is loaded, is
      // left out of both the list and the total.
      if (item == nullptr) continue;
      if (written == 0) add(five + CAddLossMgr::GetAddLossCatText(category, 0) + ":");
      written += losses.Quantity(n);
      std::string k;
      // A fitting with a dynamic K has no single number to add, so one of them is enough to make
      // the whole total read "Variable", although the other fittings still show their own K.
      if (item->IsDynamicK) {
        k = "Variable";
        variable = true;
      } else {
        const float value = item->CalcLossForItem(pipeIndex, diameterFeet, 0.0);
        k = DetailK(value);
        // K is per fitting, so two fittings of K 0.5 and one of K 0.3 add up to 1.3.
        total += value * static_cast<float>(losses.Quantity(n));
      }
      add(ten + item->GetDisplayName(2, false) + ", K= " + k + ", Quantity= " + std::to_string(losses.Quantity(n)));
    }
  }
  bool specialHeading = false;
  for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
    // Special losses other than 800 share one heading, whose text comes from the first of them;
    // the entries with ID 800 wait for the next loop so that they end the list.
    if (losses.LossCategory(n) != 0 || losses.LossID(n) == 800) continue;
    if (!specialHeading) {
      add(five + CAddLossMgr::GetAddLossCatText(0, losses.LossID(n)) + ":");
      specialHeading = true;
    }
    const float k = losses.CalcSpecialAddLoss(n);
    add(ten + CAddLossMgr::GetSpecialTypeTextFrom(losses.LossID(n)) + ", K= " + DetailK(k) +
        ", Quantity= " + std::to_string(losses.Quantity(n)));
    total += k * static_cast<float>(losses.Quantity(n));
  }
  for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
    if (losses.LossID(n) != 800) continue;
    const float k = losses.CalcSpecialAddLoss(n);
    add(five + CAddLossMgr::GetAddLossCatText(0, 800) + ":");
    add(ten + "K= " + DetailK(k));
    // The K value of an 800 entry is added once, without its quantity, in line with the row above,
    // which shows none.
    total += k;
  }
  lines[totalLine] += variable ? std::string("Variable") : DetailNumber(total);
  count = static_cast<std::int16_t>(lines.size() - 1);
}

}  // namespace PIPEMod

// ---- cost settings ----
namespace PIPEMod {

// Refills the list from scratch in three sections: databases, multipliers and service duration.
// Tabs separate a name from its value in the last two.
void ListPipeCostDatabases(ui::ListControl& list, const CPipe& pipe) {
  list.clear();
  if (Optimization::OptControl.ObjectiveCategory != 10) {
    list.addItem("***** Engineering Parameters Calculated Internally *****");
    return;
  }
  list.addItem("=== COST DATABASES USED ===");
  // With these optimize flags the databases come from the size range set, so the pipe's own
  // selection is not listed.
  if (pipe.OptimizeFlag == 1 || pipe.OptimizeFlag == 3 || pipe.OptimizeFlag == 4 || pipe.OptimizeFlag == 5) {
    list.addItem("Databases defined by Pipe Size Range Set");
  } else if (pipe.IsAllCostDBsSelected()) {
    list.addItem("All connected cost databases");
  } else {
    for (std::int16_t i = 1; i <= pipe.NumCostDBsUsed(); ++i) {
      const std::string description = pipe.CostDBDesc(i);
      std::string line = "#" + std::to_string(i) + " - " + description;
      // Databases are stored by description and looked up again here, so a pipe can name one that
      // is no longer connected; it stays in the list with a note. The null test must come before
      // the field test, which uses the pointer.
      const std::int16_t connection = CUSTOM::FindCostDBIndex(description);
      const CDatabaseObject* db = COMPDATA::Connection(connection);
      if (connection <= 0 || db == nullptr) {
        line += " (disconnected)";
      } else if (!db->IsDBFieldConnected(12)) {
        line += " (field disconnected)";
      }
      list.addItem(line);
    }
  }
  list.addItem("");
  list.addItem("=== COST MULTIPLIERS APPLIED ===");
  // The unit changes only the number pattern and the suffix; the stored multiplier is not
  // rescaled.
  const bool percent = DBText::EqualNoCase(pipe.CostMultUnits(), "Percent");
  // Kind 0 is placed last and named here, so fittings and losses follow the three kinds named by
  // CostKinds.
  for (std::int32_t kind : {1, 2, 3, 0}) {
    const std::string name = kind == 0 ? std::string("Fittings/Losses") : CostKinds::GetCostKindName(kind);
    const float multiplier = pipe.GetCostMult(kind);
    list.addItem(name + "\t" +
                 (percent ? CommonNumbers::FormatPattern(multiplier, "###.#") + " %"
                          : CommonNumbers::FormatPattern(multiplier, "0.###")));
  }
  list.addItem("");
  list.addItem("=== SERVICE DURATION ===");
  auto serviceText = [&pipe](float value) {
    // -9999 marks a time that is not set. The exact comparison works because a float holds this
    // number without rounding, so the marker must be stored as exactly this value.
    return value == -9999.0f ? std::string("None") : CommonNumbers::NumberToText(value) + " " + pipe.ServiceUnits;
  };
  list.addItem("Start\t" + serviceText(pipe.ServiceStart));
  list.addItem("End\t" + serviceText(pipe.ServiceEnd));
}

}  // namespace PIPEMod
