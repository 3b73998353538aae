/*
 * Holds one connection to a cost-estimating project and turns the model's pipes, junctions, sizes,
 * materials and motor powers into the names, codes and lists that project works with.
 * InitKbaseProject opens the connection; the field setters and the area clean-up reach it through
 * KbaseProject() and do nothing while none is held. The naming, list and lookup functions need no
 * connection. They take one-based indexes into the GLOBAL lists and answer unusable input with a
 * fallback such as "0", empty text or -1. The motor size table fills itself on the first lookup.
 */
#include "links/Kbase.h"

#include <cmath>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

namespace Kbase {

// Read only when InitKbaseProject runs, so a new name takes effect at the next opening.
std::string KbaseProjectName;
// Slot 0 is a filler that keeps the sizes one-based; NumMotorSizes does not count it.
std::vector<float> MotorSizes{0.0f};
std::int16_t NumMotorSizes = 0;
bool MotorSizesLoaded = false;

namespace {

// The sole owner of the connection. It is returned by reference so that opening and closing can
// replace the pointer itself.
std::unique_ptr<CostEstimator::Connection>& HeldProject() {
  static std::unique_ptr<CostEstimator::Connection> project;
  return project;
}

// Text of the latest opening attempt. It is also empty before any attempt, so empty text alone
// does not mean that a project is open.
std::string& LastInitError() {
  static std::string error;
  return error;
}

// Turns a list index into the number the pipe carries: index 3 may hold pipe 120 and gives "120".
// The range is tested before the list is touched, and an empty slot gives "0" as well.
std::string PipeNumberText(std::int16_t pipeIndex) {
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes || !GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]) {
    return "0";
  }
  return std::to_string(GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)]->Number());
}

std::string JctNumberText(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || !GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]) return "0";
  return std::to_string(GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->Number());
}

// Area "P12" with range 2, text "6" and unit " in" gives "P12 - R2 - 6 in". Range 0 is the area
// itself, and its text and unit are ignored.
std::string RangeName(const std::string& area, std::int16_t rangeIndex, const std::string& text,
                      const std::string& unit) {
  if (rangeIndex == 0) return area;
  return area + " - R" + std::to_string(rangeIndex) + " - " + text + unit;
}

// "A" and "B" give "A|B", or "A|B|" with the trailing bar.
std::string JoinBars(const std::vector<const char*>& items, bool trailingBar) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += items[i];
    if (trailingBar || i + 1 < items.size()) text += "|";
  }
  return text;
}

// The pipe at a junction's first connection, or 0 when it has none.
std::int16_t FirstPipeOf(std::int16_t jctIndex) {
  // The junction index is not checked here; the caller must have made sure that it is in range and
  // its slot filled.
  const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  const std::int16_t p = jct.NumberOfPipes() > 0 ? jct.PipeIndex(1) : std::int16_t{0};
  if (p < 1 || p > GLOBAL::NumPipes || !GLOBAL::PipeList[static_cast<std::size_t>(p)]) return 0;
  return p;
}

}  // namespace

// Any earlier connection is closed first, so at most one is held. The new one stays held even when
// opening fails, so go by this result and not by KbaseProject() being non-null.
bool InitKbaseProject() {
  CloseKbaseProject();
  HeldProject() = CostEstimator::MakeConnection();
  LastInitError() = HeldProject()->OpenProject(KbaseProjectName);
  return LastInitError().empty();
}

const std::string& InitError() { return LastInitError(); }

// The pointer is borrowed: it is null before the first opening and dangles after the next close or
// re-open, so fetch it anew rather than storing it.
CostEstimator::Connection* KbaseProject() { return HeldProject().get(); }

// The project is closed before its connection is destroyed. With nothing held this does nothing,
// and the last opening error is kept.
void CloseKbaseProject() {
  if (HeldProject()) HeldProject()->CloseProject();
  HeldProject().reset();
}

std::string InitFailureMessage() {
  std::string text = "Error initializing Aspen Kbase project.";
  if (!LastInitError().empty()) text += "\n" + LastInitError();
  return text;
}

// A pipe numbered 12 becomes "P12"; an index without a pipe becomes "P0".
std::string GetKbasePipeItemName(std::int16_t pipeIndex) { return "P" + PipeNumberText(pipeIndex); }
std::string GetKbaseJctItemName(std::int16_t jctIndex) { return "J" + JctNumberText(jctIndex); }

std::string GetKbasePipeRangeItemName(std::int16_t pipeIndex, std::int16_t rangeIndex, const std::string& sizeText) {
  return RangeName(GetKbasePipeItemName(pipeIndex), rangeIndex, sizeText, " in");
}

std::string GetKbaseJctRangeItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& valueText) {
  return RangeName(GetKbaseJctItemName(jctIndex), rangeIndex, valueText, " hp");
}

std::string GetKbaseExchangerItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& valueText) {
  return GetKbaseJctRangeItemName(jctIndex, rangeIndex, valueText);
}

// Tanks have no ranges, so any index other than 0 gives an empty name.
std::string GetKbaseTankItemName(std::int16_t jctIndex, std::int16_t rangeIndex, const std::string& /*text*/) {
  return rangeIndex == 0 ? GetKbaseJctItemName(jctIndex) : std::string();
}

// True comes back even when no project is held and nothing is written, so the result says nothing
// about the write.
bool SetKbaseFieldValue(const CostEstimator::Item& item, const std::string& field, const std::string& value) {
  if (KbaseProject()) KbaseProject()->SetField(item, field, value);
  return true;
}

bool SetKbaseFieldValueInUnits(const CostEstimator::Item& item, const std::string& field, double value,
                               const std::string& unitCode) {
  // The connection takes the unit code before the value, the reverse of this function's own order.
  if (KbaseProject()) KbaseProject()->SetFieldInUnits(item, field, unitCode, value);
  return true;
}

// For a family not listed both texts keep what the caller put in them, so set them beforehand.
void GetKbaseUnitTexts(std::int16_t family, std::string& unitName, std::string& unitCode) {
  switch (family) {
    case 0:
      unitName = "feet";
      unitCode = "FEET";
      break;
    case 10:
      unitName = "inches";
      unitCode = "IN DIAM";
      break;
    case 4:
      unitName = "gal/min";
      unitCode = "GPM";
      break;
    default: break;
  }
}

void DeleteKbaseAreaComponents(const CostEstimator::Item& area) {
  CostEstimator::Connection* project = KbaseProject();
  if (!project) return;
  for (const std::string& name : project->Children(area)) {
    // Each child name is looked up as a component under this area, and a name not found as one is
    // left alone.
    const CostEstimator::Item component{name, CostEstimator::kComponent, area.Name, std::string()};
    if (project->FindItem(component)) project->DeleteItem(component);
  }
}

// Gives the nominal size in inches as a bare number, or empty text when the library lacks the
// material, the size or the type within that size.
std::string GetKbasePipeSizeText(const std::string& material, const std::string& size, const std::string& type) {
  const std::int16_t m = CUSTOM::FindPipeMaterialIndex(material);
  if (m < 1 || static_cast<std::size_t>(m) >= COMPDATA::PipeMaterials.size() ||
      !COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]) {
    return std::string();
  }
  const CPipeMaterial& library = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
  const CPipeSize* pipeSize = library.PipeSize(library.GetSizeIndex(size));
  if (pipeSize == nullptr || pipeSize->GetTypeIndex(type) < 1) return std::string();
  // These names are matched whole, so "2-1/2 inch" gives "2.5" without its fraction having to be
  // parsed. A name outside the table, such as "4 inch", goes through the number parser below.
  static const struct {
    const char* name;
    const char* inches;
  } kFractions[] = {{"1/2 inch", "0.5"},        {"3/4 inch", "0.75"}, {"1 inch", "1"},
                    {"1-1/4 inch", "1.25"},     {"1-1/2 inch", "1.5"}, {"2 inch", "2"},
                    {"2-1/2 inch", "2.5"},      {"3 inch", "3"},       {"3-1/2 inch", "3.5"}};
  for (const auto& f : kFractions) {
    if (pipeSize->Name == f.name) return f.inches;
  }
  return CommonNumbers::FileNumberText(CommonNumbers::ParseSingleValue(pipeSize->Name, true, true));
}

std::string GetKbaseScheduleCode(const std::string& typeName) {
  const std::string base = PIPEMod::GetScheduleBaseName(typeName);
  if (base == "STD" || base == "XS" || base == "XXS") return base;
  static const char* const kSchedules[] = {"5", "10", "20", "30", "40", "60", "80", "100", "120", "140", "160"};
  for (const char* s : kSchedules) {
    // The whole text is compared, so "schedule 140" cannot stop at "40". A base name that fits
    // nothing gives empty text.
    if (base == std::string("schedule ") + s) return s;
  }
  return std::string();
}

// Only model 0 offers real schedules; 1 to 6 offer just the default, and other models nothing.
std::string GetKbaseScheduleList(std::int16_t pipeModel) {
  if (pipeModel == 0) {
    return JoinBars({"DEFAULT", "STD", "5", "10", "20", "30", "40", "60", "80", "100", "120", "140", "160", "XS", "XXS"},
                    false);
  }
  return pipeModel >= 1 && pipeModel <= 6 ? std::string("DEFAULT") : std::string();
}

// The short lists of models 2, 3, 5 and 6 end in a bar, as in "DEFAULT|A 53|304P|316P|"; the long
// list of model 0 and the lone "DEFAULT" do not.
std::string GetKbaseMaterialList(std::int16_t pipeModel) {
  switch (pipeModel) {
    case 0:
      return JoinBars({"DEFAULT", "A 53",  "A 106", "GALV",  "A333A", "A333C",  "A335B", "A335C", "A335D ", "A335F ",
                       "A335G",   "304P",  "304LP", "316P",  "316LP", "317LP",  "321P",  "2205P", "6MOP",   "304PS",
                       "316PS",   "304PG", "316PG", "GRBW",  "X42W",  "X52W",   "X60W",  "X65W",  "AL",     "CU",
                       "NI",      "MONEL", "INCNL", "TI",    "HAST",  "A 20",   "ZR",    "EPLCS", "GSLCS",  "RBLCS",
                       "NITRL",   "HYPLN", "BUTYL", "NEPNE", "EBONT", "CMLCS",  "PPLCS", "PVDF",  "PVDC",   "FEP",
                       "TFELS",   "SS6LC", "CB3LC", "CB6LC", "IN3LC", "TFESS",  "FRP",   "PVC",   "CPVC"},
                      false);
    case 1:
    case 4: return "DEFAULT";
    case 2:
    case 3: return JoinBars({"DEFAULT", "A 53", "304P", "316P"}, true);
    case 5:
    case 6: return JoinBars({"DEFAULT", "GALV", "CS", "SS", "AL"}, true);
    default: return std::string();
  }
}

// Names must match exactly, and any other material gives empty text.
std::string GetKbaseMaterialCode(const std::string& materialName) {
  if (materialName == "Steel") return "CS";
  if (materialName == "Stainless Steel" || materialName == "Stainless Tubing") return "SS";
  if (materialName == "PVC") return "PVC";
  if (materialName == "PVDF") return "PVDF";
  return std::string();
}

void LoadMotorSizes() {
  // The sizes must stay in ascending order, because GetMotorSizeIndex takes the first one that is
  // large enough.
  MotorSizes = {0.0f, 1,    1.5f, 2,    3,    5,    7.5f, 10,   15,   20,   25,   30,   40,   50,   60,
                75,   100,  125,  150,  200,  250,  300,  350,  400,  450,  500,  600,  700,  800,  900,
                1000, 1250, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000};
  // The 45 entries include the filler, which leaves 44 sizes.
  NumMotorSizes = static_cast<std::int16_t>(MotorSizes.size() - 1);
  MotorSizesLoaded = true;
}

// Entries follow the table's order, so the first entry in the text is index 1.
std::string GetMotorSizeList() {
  if (!MotorSizesLoaded) LoadMotorSizes();
  std::string text;
  for (std::int16_t i = 1; i <= NumMotorSizes; ++i) {
    text += (i > 1 ? "|" : "") + CommonNumbers::NumberToText(MotorSizes[static_cast<std::size_t>(i)]);
  }
  return text;
}

// Rounds up to the next size: 6 gives index 6 (7.5) and 7.6 gives index 7 (10). Zero or negative
// power gives index 1, and power beyond the largest size gives the last index.
std::int16_t GetMotorSizeIndex(float power) {
  if (!MotorSizesLoaded) LoadMotorSizes();
  constexpr float kClose = 0.99999f;
  for (std::int16_t i = 1; i <= NumMotorSizes; ++i) {
    const float size = MotorSizes[static_cast<std::size_t>(i)];
    // Matters only for a power a hair above a size: 7.50005 still takes 7.5, since the limit is
    // 7.5 / 0.99999, about 7.500075. Without it, rounding noise would push the choice up a whole
    // size.
    const bool close = (power >= 0.0f) == (size >= 0.0f) && std::fabs(power) >= kClose * std::fabs(size) &&
                       std::fabs(power) <= std::fabs(size) / kClose;
    if (size >= power || close) return i;
  }
  return NumMotorSizes;
}

// The index lookup fills the table before the element is read, so no separate load is needed; a
// power of 12 gives 15.
float GetMotorSize(float power) { return MotorSizes[static_cast<std::size_t>(GetMotorSizeIndex(power))]; }

// How the flow is found depends on the pump type: types 1 and 2 convert the entered design value,
// while type 0 needs solved results. A result of -1 means no flow could be told, as for a bad
// index, a junction that is not a pump or missing units, so test for it before using the value.
float GetPumpDesignFlowForKbase(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || !GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]) return -1.0f;
  const auto* pump = dynamic_cast<const CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(jctIndex)]->SpecificJunctionType());
  if (pump == nullptr) return -1.0f;
  const std::string preferred = COMPDATA::GetDefaultFlowUnits(0);
  switch (pump->PumpType()) {
    case 1:
      if (!CommonStrings::IsTextSpecified(pump->DesignFlowHeadUnits)) return -1.0f;
      return pump->DesignFlowHead * Units::GetUnitConversionFactor(4, pump->DesignFlowHeadUnits, preferred);
    case 2: {
      if (!CommonStrings::IsTextSpecified(pump->DesignFlowHeadUnits)) return -1.0f;
      const float massFlow = pump->DesignFlowHead * Units::GetUnitConversionFactor(5, pump->DesignFlowHeadUnits, "lbm/sec");
      const SysPropsData& props = COMPDATA::SysProps;
      float density = -1.0f;
      if (CommonStrings::IsTextSpecified(props.FluidDensityUnits)) {
        density = props.FluidDensity * Units::GetUnitConversionFactor(8, props.FluidDensityUnits, "lbm/ft3");
      }
      // The system density read above stands when constant density is forced or the property
      // variation is below 2.
      if (!props.AlwaysUseConstantDensity && props.PropertyVariation >= 2) {
        // With heat transfer the density varies along the network: take the solved density of
        // the pipe at the pump's first connection, and none before a run.
        density = -1.0f;
        const std::int16_t p = FirstPipeOf(jctIndex);
        if (p > 0 && COMPDATA::OutputControl.ResultsLoaded) {
          density = GLOBAL::PipeList[static_cast<std::size_t>(p)]->rho();
        }
      }
      if (density > 0.0f && massFlow > 0.0f) {
        // lbm/sec over lbm/ft3 leaves ft3/sec, which is then converted: 124.8 at a density of 62.4
        // is 2 ft3/sec.
        return massFlow / density * Units::GetUnitConversionFactor(4, "ft3/sec", preferred);
      }
      return massFlow;
    }
    case 0: {
      // A pump curve: the solved flow through the pipe at its first connection, at full speed.
      if (!COMPDATA::OutputControl.ResultsLoaded) return -1.0f;
      const std::int16_t p = FirstPipeOf(jctIndex);
      if (p < 1) return -1.0f;
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      const float speedRatio = pump->SolverSpeedRatio();
      // Both values are divisors below, and the negated test turns away NaN along with zero and
      // negatives.
      if (!(pipe.rho() > 0.0f) || !(speedRatio > 0.0f)) return -1.0f;
      // The sign of a pipe's flow only tells its direction, so the magnitude is used.
      const double cfs = std::abs(pipe.OutputFlowPipe) / pipe.rho();
      // Flow goes in proportion to pump speed, so 2 ft3/sec solved at a speed ratio of 0.8 is 2.5
      // at full speed.
      return static_cast<float>(cfs * Units::GetUnitConversionFactor(4, "ft3/sec", preferred) / speedRatio);
    }
    default: return -1.0f;
  }
}

}  // namespace Kbase
