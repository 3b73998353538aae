// The "Detailed Input Data" block of a pipe that the Model Data window lists.
#include <string>
#include <vector>

#include "app/GLOBAL.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"

namespace {

std::string DetailNumber(float value) { return CommonNumbers::NumberToText(value); }
std::string DetailK(float value) { return CommonNumbers::FormatPattern(value, "###0.00"); }

}  // namespace

namespace PIPEMod {

void GetPipeInputDetailsText(std::int16_t pipeIndex, std::vector<std::string>& lines, std::int16_t& count) {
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
  if ((model == 0 || model == 10) && CommonStrings::IsTextSpecified(pipe.RoughnessUnits())) {
    friction += "= " + DetailNumber(pipe.Roughness()) + " " + pipe.RoughnessUnits();
  } else if (model == 1 || model == 3 || model == 4) {
    friction += "= " + DetailNumber(pipe.Roughness());
  }
  add(friction);
  const std::size_t totalLine = lines.size();
  add(five + "Fittings & Losses= ");
  add("");

  const CPipeAddLoss& losses = pipe.AddLossObj();
  const CAddLossMgr* library = COMPDATA::AddLossMgr.get();
  const double diameterFeet = pipe.IDFeet(0);
  float total = 0.0f;
  bool variable = false;
  for (std::int32_t category = 1; category <= 7; ++category) {
    std::int32_t written = 0;
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      if (losses.LossCategory(n) != category) continue;
      const CAddLoss* item = library != nullptr ? library->AddLossItem(losses.LossIndex(n)) : nullptr;
      if (item == nullptr) continue;
      if (written == 0) add(five + CAddLossMgr::GetAddLossCatText(category, 0) + ":");
      written += losses.Quantity(n);
      std::string k;
      if (item->IsDynamicK) {
        k = "Variable";
        variable = true;
      } else {
        const float value = item->CalcLossForItem(pipeIndex, diameterFeet, 0.0);
        k = DetailK(value);
        total += value * static_cast<float>(losses.Quantity(n));
      }
      add(ten + item->GetDisplayName(2, false) + ", K= " + k + ", Quantity= " + std::to_string(losses.Quantity(n)));
    }
  }
  bool specialHeading = false;
  for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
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
    total += k;
  }
  lines[totalLine] += variable ? std::string("Variable") : DetailNumber(total);
  count = static_cast<std::int16_t>(lines.size() - 1);
}

}  // namespace PIPEMod
