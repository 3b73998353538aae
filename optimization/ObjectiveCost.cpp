// The objective of a design: the cost of its pipes (bracketed between catalogue sizes while a
// size is varied), junctions, maximum cost groups and fittings, or an engineering quantity of the
// pipes, with each object's share written back onto it; and the cost debug file.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "model/CGroupManager.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/CostData.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace Optimization {

namespace {

CUniquePipe* UniqueAt(std::int32_t index) {
  if (!COMPDATA::UniquePipeManager || index < 1 || index > 32767) return nullptr;
  return COMPDATA::UniquePipeManager->UniquePipe(static_cast<std::int16_t>(index));
}

// The ratio within which two sizes count as one.
constexpr double kSizeRatio = 0.99999;

// Two sizes within kSizeRatio of each other (of one sign), as CommonNumbers::AreValuesClose
// finds them; here inline, as every design prices every pipe through it.
inline bool SizesClose(double a, double b) {
  if ((a > 0) != (b > 0) || (a < 0) != (b < 0)) return false;
  const double ma = std::fabs(a);
  const double mb = std::fabs(b);
  return kSizeRatio * mb <= ma && ma <= mb / kSizeRatio;
}

const PipeSizeRangeSet* RangeSetNamed(const std::string& name) {
  const std::int16_t s = GetPipeSizeRangeIndex(name);
  if (s < 1 || static_cast<std::size_t>(s) >= PipeSizeSets.size()) return nullptr;
  return &PipeSizeSets[static_cast<std::size_t>(s)];
}

// The sizes of a range set that take part in the search, ascending as the set lists them, with
// their unique pipes: a size left out for want of costs prices nothing between its neighbours.
struct PricedSizes {
  std::vector<float> sizes;
  std::vector<std::int16_t> runIndexes;
  // Every size positive and none below the one before it (a catalogue's usual order).
  bool ascending = false;

  void Collect(const PipeSizeRangeSet& set) {
    sizes.clear();
    runIndexes.clear();
    ascending = true;
    for (const PipeSizeEntry& e : set.Sizes) {
      if (e.LeftOutUnpriced) continue;
      if (!(e.IDFeet > 0.0f) || (!sizes.empty() && !(e.IDFeet >= sizes.back()))) ascending = false;
      sizes.push_back(e.IDFeet);
      runIndexes.push_back(e.RunIndex);
    }
  }
};

// What a search holds between designs. They depend on the range sets (their sizes, the sizes left
// out unpriced, the unique pipes of the run given to each size) and on the range set each pipe
// names: the cost data's preparation sets them before the search, and nothing changes them
// until the run closes. The designs' diameters are read afresh at every design.
struct RunRangeSets {
  bool held = false;
  std::vector<std::int16_t> setOfPipe;  // by pipe index: -1 not looked up yet, 0 none
  std::vector<PricedSizes> priced;       // by range set index
  std::vector<char> pricedKnown;
};

// The monetary prices of a pipe at the sizes it was last priced at in the search, with the unique
// pipes and weights each was bracketed by. Besides the size, a price depends on the range sets
// (held as above), the unique pipes' cost items, the pipe's cost multiplier, length and service
// times, the cost settings and the objective's cost kinds: none of them changes while the search
// runs, so the prices are kept from the first evaluation until the run closes (HoldRunCostData),
// for one list of cost kinds. A search moves a pipe back and forth among a few sizes (a discrete
// search among its neighbours in the catalogue, a gradient between the design and its step):
// the last kHeldSizes are kept. A price from a cost of the knowledge base is not kept.
struct HeldPipePrice {
  double id = 0.0, width = 0.0, height = 0.0;
  float scale1 = 0.0f, scale2 = 0.0f;
  std::int16_t index1 = 0, index2 = 0;
  double sum = 0.0;
};
constexpr std::size_t kHeldSizes = 8;
// A unique pipe's cost of one cost kind for the pipe, before the pipe's multiplier: it depends on
// neither the size nor the weights a size brackets it by, and a search that moves the pipe to a
// size it has not met (a linear approximation does at every step) prices it from these.
struct HeldUniqueCost {
  std::int16_t index = 0;  // the unique pipe
  std::int16_t kind = 0;   // the position of the cost kind in the kinds priced
  double cost = 0.0;
};
struct HeldPipePrices {
  const CPipe* pipe = nullptr;
  std::array<HeldPipePrice, kHeldSizes> sizes;
  std::uint8_t count = 0;  // the sizes held
  std::uint8_t last = 0;   // the size met last, looked at first
  std::uint8_t next = 0;   // where the next size is kept (the oldest, once all are held)
  std::vector<HeldUniqueCost> uniques;  // every unique pipe met (those without knowledge-base costs)

  const HeldPipePrice* Find(double id, double width, double height) {
    const auto same = [&](const HeldPipePrice& h) { return h.id == id && h.width == width && h.height == height; };
    if (count == 0) return nullptr;
    if (same(sizes[last])) return &sizes[last];
    for (std::uint8_t k = 0; k < count; ++k) {
      if (k != last && same(sizes[k])) {
        last = k;
        return &sizes[k];
      }
    }
    return nullptr;
  }
  const double* UniqueCost(std::int16_t index, std::int16_t kind) const {
    for (const HeldUniqueCost& u : uniques)
      if (u.index == index && u.kind == kind) return &u.cost;
    return nullptr;
  }
  void Keep(const HeldPipePrice& price) {
    sizes[next] = price;
    last = next;
    next = static_cast<std::uint8_t>((next + 1) % kHeldSizes);
    if (count < kHeldSizes) ++count;
  }
};
struct RunPipePrices {
  std::vector<HeldPipePrices> pipes;  // by pipe index
  std::vector<std::int32_t> kinds;    // the cost kinds priced, from position 1
};
RunRangeSets runRangeSets;
RunPipePrices runPipePrices;

const PricedSizes& PricedSizesOf(const PipeSizeRangeSet& set) {
  static thread_local PricedSizes collected;
  const std::size_t s = static_cast<std::size_t>(&set - PipeSizeSets.data());
  if (!runRangeSets.held || s >= PipeSizeSets.size()) {
    collected.Collect(set);
    return collected;
  }
  if (runRangeSets.priced.size() <= s) {
    runRangeSets.priced.resize(s + 1);
    runRangeSets.pricedKnown.resize(s + 1, 0);
  }
  if (runRangeSets.pricedKnown[s] == 0) {
    runRangeSets.priced[s].Collect(set);
    runRangeSets.pricedKnown[s] = 1;
  }
  return runRangeSets.priced[s];
}

bool ListsPipe(const CUniquePipe& unique, std::int16_t number) {
  for (std::int16_t k = 1; k <= unique.NumPipes(); ++k)
    if (unique.PipeNumber(k) == number) return true;
  return false;
}

// The entries around x, given g, the first entry above x (1-based; 0 none): a value above the
// list is extrapolated from the two largest entries, one below it takes the smallest.
void BracketAt(const std::vector<float>& values, double x, std::size_t g, double& lower, double& upper, double& w1,
               double& w2, bool& exact) {
  // Below the smallest size nothing is extrapolated: a line drawn down through the two smallest
  // prices soon turns negative. Such a size takes the smallest size's values.
  if (g == 1) return;
  if (g == 0) g = values.size();
  exact = false;
  lower = values[g - 2];
  upper = values[g - 1];
  w1 = 1.0 - (x - lower) / (upper - lower);
  w2 = 1.0 - w1;
}

// A value between two catalogue entries, or on one of them (within the closeness ratio).
void Interpolate(const std::vector<float>& values, double x, bool optimized, double& lower, double& upper, double& w1,
                 double& w2, bool& exact) {
  exact = true;
  w1 = 1.0;
  w2 = 0.0;
  lower = upper = values.empty() ? 0.0 : values.front();
  if (!optimized || values.size() < 2) return;
  std::size_t g = 0;
  for (std::size_t i = 1; i <= values.size(); ++i) {
    if (SizesClose(x, values[i - 1])) {
      lower = upper = values[i - 1];
      return;
    }
    if (x < values[i - 1]) {
      g = i;
      break;
    }
  }
  BracketAt(values, x, g, lower, upper, w1, w2, exact);
}

// Interpolate over sizes that ascend through positive values, for a positive size: the entry the
// entry-by-entry search stops at (the first within the closeness ratio of x or above it) is the
// first whose value divided by the ratio reaches x, found by halving.
void InterpolateAscending(const std::vector<float>& values, double x, double& lower, double& upper, double& w1,
                          double& w2, bool& exact) {
  if (!(x > 0.0) || values.size() < 2) {
    Interpolate(values, x, true, lower, upper, w1, w2, exact);
    return;
  }
  exact = true;
  w1 = 1.0;
  w2 = 0.0;
  lower = upper = values.front();
  std::size_t first = 0, last = values.size();
  while (first < last) {
    const std::size_t mid = first + (last - first) / 2;
    if (x <= static_cast<double>(values[mid]) / kSizeRatio) {
      last = mid;
    } else {
      first = mid + 1;
    }
  }
  std::size_t g = 0;
  if (first < values.size()) {
    if (SizesClose(x, values[first])) {
      lower = upper = values[first];
      return;
    }
    g = first + 1;
  }
  BracketAt(values, x, g, lower, upper, w1, w2, exact);
}

// The times of the cost settings. Every design of a search is priced with them: one set is kept
// and refreshed in place, its texts copied only when they change.
const CostTimeSettings& CostTimes() {
  static thread_local CostTimeSettings times;
  times.SystemLife = Objective.SystemLife;
  if (times.SystemLifeUnits != Objective.SystemLifeUnits) times.SystemLifeUnits = Objective.SystemLifeUnits;
  times.InterestRate = Objective.InterestRate;
  times.InflationRate = Objective.InflationRate;
  if (times.RatePeriodUnits != Objective.RatePeriodUnits) times.RatePeriodUnits = Objective.RatePeriodUnits;
  times.RunStopHours = 0.0;
  times.RunStepHours = 0.0;
  if (SOLVMOD::IsExtendedTimeRun()) {
    times.RunStopHours = COMPDATA::TransientControl.StopTimeSec / 3600.0;
    times.RunStepHours = COMPDATA::TransientControl.TimeStepSec / 3600.0;
  }
  return times;
}

// The system life in hours; 0 without its time unit ("None" is no unit to convert from).
double SystemLifeHours() {
  if (!CommonStrings::IsTextSpecified(Objective.SystemLifeUnits)) return 0.0;
  return static_cast<double>(Objective.SystemLife) * Units::TimeToHoursFactor(Objective.SystemLifeUnits);
}

bool IsMissing(double v) { return !(v > -0.15e30); }

// A pump's overall power (Btu/s) at an output step, or the largest over the run (step -1 of an
// extended-time run); a special value when not known.
double PumpPower(std::int16_t jct, std::int32_t step) {
  const auto at = [jct](std::int32_t t) {
    std::vector<double> values(2, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    SOLVMOD::GetPumpOutputValues(1, std::vector<std::int16_t>{0, jct}, values, 7, "BTU/s", 1, false, true, t, false);
    return values[1];
  };
  if (!SOLVMOD::IsExtendedTimeRun() || step >= 0) return at(step);
  double largest = -1e30;
  const std::int32_t total = COMPDATA::TransientControl.TotalSteps;
  const std::int32_t frequency = std::max<std::int32_t>(1, COMPDATA::TransientControl.Frequency);
  for (std::int32_t t = 0; t <= total; t += frequency) {
    const double v = at(t);
    if (!IsMissing(v)) largest = std::max(largest, v);
  }
  return largest;
}

// A control valve's Cv (gpm/psid^0.5), the largest over an extended-time run.
double ValveCv(std::int16_t jct) {
  const auto at = [jct](std::int32_t t) {
    std::vector<double> values(2, COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    SOLVMOD::GetValveOutputValues(1, std::vector<std::int16_t>{0, jct}, values, 7, "gpm/psid^0.5", 1, true, t, false);
    return values[1];
  };
  if (!SOLVMOD::IsExtendedTimeRun()) return at(-1);
  double largest = -1e30;
  const std::int32_t frequency = std::max<std::int32_t>(1, COMPDATA::TransientControl.Frequency);
  for (std::int32_t t = 0; t <= COMPDATA::TransientControl.TotalSteps; t += frequency) {
    const double v = at(t);
    if (!IsMissing(v)) largest = std::max(largest, v);
  }
  return largest;
}

// The current inner diameter (ft) of a junction's first connected pipe (two-pipe junctions) or
// the largest of its connected pipes; missing gives the value given.
double ConnectedDiameter(const CJctCommon& jct, double missingFirst) {
  if (jct.MaxNumPipes() == 2) {
    const CPipe* pipe = PipeOfIndex(std::abs(jct.PipeIndex(1)));
    return pipe != nullptr ? pipe->IDFeet(1) : missingFirst;
  }
  double largest = 0.0;
  for (std::int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
    if (const CPipe* pipe = PipeOfIndex(std::abs(jct.PipeIndex(k)))) largest = std::max(largest, pipe->IDFeet(1));
  }
  return largest;
}

bool TakesPart(std::int32_t level, bool includeReportOnly) { return level > 2 || (level == 2 && includeReportOnly); }

// The factor of a cost multiplier's unit; multipliers without a percent or fraction unit are
// plain factors.
double PercentFactor(const std::string& units) {
  // The last unit asked for is remembered: every pipe of a model mostly names the same one.
  static thread_local std::string lastUnits;
  static thread_local double lastFactor = 0.0;
  static thread_local bool known = false;
  if (known && units == lastUnits) return lastFactor;
  // Taken as the inverse of the whole factor from the decimal (100 for percent): a multiplier of
  // 100 percent is then exactly 1, where the single-precision 0.01 would take a few cents off.
  const double toPercent =
      Units::IsUnitInFamily(Units::kPercent, units) ? static_cast<double>(Units::DecimalToPercentFactor(units)) : 1.0;
  lastFactor = toPercent > 0.0 ? 1.0 / toPercent : 1.0;
  lastUnits = units;
  known = true;
  return lastFactor;
}

// Mass per foot (lbm/ft) of a bracketed pipe.
double BracketedMassPerFoot(const CPipe& pipe, std::int16_t pipeIndex) {
  const auto mpf = [](std::int16_t index) {
    const CUniquePipe* unique = UniqueAt(index);
    return unique != nullptr ? static_cast<double>(unique->LbmMassPerFt) : 0.0;
  };
  double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
  std::int16_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
  GetBracketingUniquePipes(pipeIndex, w1, w2, i1, i2, w3, w4, i3, i4);
  const auto weighted = [&](std::int16_t a, std::int16_t b) {
    return (a > 0 ? mpf(a) * w1 : 0.0) + (b > 0 ? mpf(b) * w2 : 0.0);
  };
  if (pipe.Geometry() != 4) return weighted(i1, i2);
  const double lower = i2 != 0 ? weighted(i1, i2) : mpf(i1);
  if (i3 == 0 && i4 == 0) return lower;
  const double upper = i4 != 0 ? weighted(i3, i4) : mpf(i3);
  return lower * w3 + upper * w4;
}

// The flow area (ft2) of one pipe of a run at its current size.
double SinglePipeArea(const CPipe& pipe) {
  if (pipe.Geometry() == 4) return pipe.DuctWidthFeet(1) * pipe.DuctHeightFeet(1);
  const double d = pipe.IDFeet(1);
  return 0.78539816 * d * d;
}

double EngineeringAmount(const CPipe& pipe, std::int16_t pipeIndex, std::int32_t item) {
  const double length = pipe.LengthTotalFeetPrecise();
  switch (item) {
    case 11: return SinglePipeArea(pipe) * length;
    case 12:
      if (pipe.Geometry() == 4) return 2.0 * (pipe.DuctWidthFeet(1) + pipe.DuctHeightFeet(1)) * length;
      return 3.1415927 * pipe.IDFeet(1) * length;
    case 13: return BracketedMassPerFoot(pipe, pipeIndex) * length;
    case 14: return BracketedMassPerFoot(pipe, pipeIndex) * length + SinglePipeArea(pipe) * length * pipe.rho();
    default: return 0.0;
  }
}

// The amount of one monetary item of a pipe over its bracketing unique pipes.
// (hours: the system life in hours, as SystemLifeHours gives it.) With held, the unique pipes'
// costs are taken from those held for the pipe, and those not held yet are kept there.
double PipeMonetaryAmount(CPipe& pipe, std::int16_t pipeIndex, std::int32_t kind, std::int16_t storeAt, bool store,
                          const CostTimeSettings& times, double hours, bool& knowledgeBase, HeldPipePrices* held) {
  const double m = pipe.GetCostMult(kind) * PercentFactor(pipe.CostMultUnits());
  const double length = pipe.LengthTotalFeetPrecise();
  double amount = 0.0;
  for (int k = 1; k <= 2; ++k) {
    const std::int16_t index = k == 1 ? pipe.OptRun().UPipeIndex1 : pipe.OptRun().UPipeIndex2;
    if (k == 2 && index == 0) break;
    CUniquePipe* unique = UniqueAt(index);
    double c = 0.0;
    const double* known = held != nullptr ? held->UniqueCost(index, storeAt) : nullptr;
    if (known != nullptr) c = *known;
    bool fromKnowledgeBase = false;
    for (std::int16_t i = 1; known == nullptr && unique != nullptr && i <= unique->NumCostItems(); ++i) {
      CCostItem* const item = unique->CostItemAt(i);
      if (item == nullptr || item->CostType != kind || item->RefersToType != 2) continue;
      if (item->IsKBaseCost ? item->ObjTag != pipe.Number() : !pipe.IsCostDBUsed(item->CostDBDesc)) continue;
      knowledgeBase = knowledgeBase || item->IsKBaseCost;
      fromKnowledgeBase = fromKnowledgeBase || item->IsKBaseCost;
      const double mass = unique->LbmMassPerFt;
      double v = 0.0;
      switch (item->CostPer) {
        case 1: v = 1.0; break;
        case 2:
        case 10: v = hours; break;
        case 3: v = length; break;
        case 5: v = length * mass; break;
        case 11: v = hours * length; break;
        case 12: v = hours * mass * length; break;
        default: v = 0.0; break;
      }
      c += item->IsKBaseCost ? item->CalcKBaseCost(pipeIndex, 2, static_cast<float>(pipe.IDFeet(1)))
                             : item->CalcCostItemValue(v, 1.0f, pipe.ServiceStart, pipe.ServiceEnd,
                                                       pipe.ServiceUnits, false, -1, times);
      if (store) pipe.SetCostTypeDBDesc(storeAt, item->CostDBDesc, 2);
    }
    if (held != nullptr && known == nullptr && !fromKnowledgeBase) held->uniques.push_back({index, storeAt, c});
    // An existing pipe kept at its own size costs nothing to buy or install.
    if (pipe.ZeroCostIfOptIsInitial && pipe.OptimizeFlag > 2 && (kind == 1 || kind == 2) && unique != nullptr &&
        unique->MaterialSize == pipe.Size && unique->MaterialType == pipe.MaterialType)
      c = 0.0;
    if (pipe.OptRun().UPipeIndex2 == 0) return c * m;
    amount += (k == 1 ? pipe.OptRun().UPipeScale1 : pipe.OptRun().UPipeScale2) * c * m;
  }
  return amount;
}

// Pass 1: the pipes.
void PricePipes(const std::vector<std::int32_t>& items, std::int16_t count, bool includeReportOnly, bool store,
                double& objective, const CostTimeSettings& times) {
  const std::int16_t category = OptControl.ObjectiveCategory;
  const double hours = category == 10 ? SystemLifeHours() : 0.0;
  // The search's designs are priced from the held prices (see RunPipePrices); a pricing that
  // stores its amounts, or one that includes the pipes priced for the report only, is made afresh.
  const bool holdPrices = runRangeSets.held && category == 10 && !store && !includeReportOnly;
  if (holdPrices) {
    const auto kindsEnd = items.begin() + count + 1;
    if (!std::equal(items.begin(), kindsEnd, runPipePrices.kinds.begin(), runPipePrices.kinds.end())) {
      runPipePrices.kinds.assign(items.begin(), kindsEnd);
      runPipePrices.pipes.clear();
    }
    runPipePrices.pipes.resize(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1);
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeOfIndex(p);
    if (pipe == nullptr) continue;
    pipe->ResetCostTypeAmounts(count, 2);
    if (!TakesPart(pipe->OptimizeFlag, includeReportOnly)) continue;
    HeldPipePrices* held = holdPrices ? &runPipePrices.pipes[static_cast<std::size_t>(p)] : nullptr;
    if (held != nullptr && held->pipe != pipe) {
      *held = HeldPipePrices{};
      held->pipe = pipe;
    }
    const HeldPipePrice* known =
        held != nullptr ? held->Find(pipe->IDFeet(1), pipe->DuctWidthFeet(1), pipe->DuctHeightFeet(1)) : nullptr;
    if (known != nullptr) {
      CPipe::OptimizationRunData& run = pipe->EditOptRun();
      run.UPipeScale1 = known->scale1;
      run.UPipeScale2 = known->scale2;
      run.UPipeIndex1 = known->index1;
      run.UPipeIndex2 = known->index2;
      objective += known->sum;
      run.SolverCost = known->sum;
      continue;
    }
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
    std::int16_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    GetBracketingUniquePipes(p, w1, w2, i1, i2, w3, w4, i3, i4);
    pipe->EditOptRun().UPipeScale1 = static_cast<float>(w1);
    pipe->EditOptRun().UPipeScale2 = static_cast<float>(w2);
    pipe->EditOptRun().UPipeIndex1 = i1;
    pipe->EditOptRun().UPipeIndex2 = i2;
    double sum = 0.0;
    bool knowledgeBase = false;
    for (std::int16_t j = 1; j <= count; ++j) {
      const std::int32_t kind = items[static_cast<std::size_t>(j)];
      double a = 0.0;
      if (category == 11) {
        a = EngineeringAmount(*pipe, p, items[1]);
      } else if (category == 10) {
        a = PipeMonetaryAmount(*pipe, p, kind, j, store, times, hours, knowledgeBase, held);
      }
      if (pipe->NumParallelPipes() > 1) a *= pipe->NumParallelPipes();
      if (store) {
        pipe->SetCostType(j, static_cast<std::int16_t>(kind), 2);
        pipe->SetCostTypeAmount(j, a, 2);
      }
      sum += a;
    }
    objective += sum;
    pipe->EditOptRun().SolverCost = sum;
    if (held != nullptr && !knowledgeBase) {
      HeldPipePrice price;
      price.id = pipe->IDFeet(1);
      price.width = pipe->DuctWidthFeet(1);
      price.height = pipe->DuctHeightFeet(1);
      price.scale1 = pipe->OptRun().UPipeScale1;
      price.scale2 = pipe->OptRun().UPipeScale2;
      price.index1 = i1;
      price.index2 = i2;
      price.sum = sum;
      held->Keep(price);
    }
  }
}

// Whether a pump's cost item applies to its current configuration.
bool PumpItemApplies(const CJctPump& pump, const CCostItem& item) {
  if (item.IsKBaseCost || pump.PumpType() != 0 || pump.CurrentConfig == 0) return true;
  std::string component = CommonStrings::GetTrimmedField(2, item.RefersToName, ',');
  std::string rpmText;
  Junction::ExtractRpmText(component, rpmText);
  if (rpmText.empty()) return true;
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  return config != nullptr && CommonStrings::TrimBlanks(rpmText) == CommonStrings::GetPumpConfigDescription(*config);
}

bool ScaleTableFlagSet(const CCostItem& item, std::int16_t selector) {
  const CDatabaseObject* connection = COMPDATA::Connection(item.CostDBIndex);
  return connection != nullptr && connection->ScaleTableFlag(selector) == 1;
}

// Pass 2: the junctions.
void PriceJunctions(const std::vector<std::int32_t>& items, std::int16_t count, bool includeReportOnly, bool store,
                    double& objective, const CostTimeSettings& times) {
  const bool extended = SOLVMOD::IsExtendedTimeRun();
  const double hours = SystemLifeHours();
  const bool lifeHasUnit = CommonStrings::IsTextSpecified(Objective.SystemLifeUnits);
  const std::int32_t frequency = std::max<std::int32_t>(1, COMPDATA::TransientControl.Frequency);
  const std::int32_t totalSteps = COMPDATA::TransientControl.TotalSteps;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = JctOfIndex(j);
    if (jct == nullptr) continue;
    jct->ResetCostTypeAmounts(count);
    if (OptControl.ObjectiveCategory != 10 || !TakesPart(jct->JctOptimizationLevel(), includeReportOnly)) continue;
    const CJctPump* pump = jct->JctType == 17 ? jct->TypedSlot<CJctPump>(17) : nullptr;
    const bool valve = jct->JctType == 9;
    double power = pump != nullptr ? PumpPower(j, -1) : -1e30;
    const double cv = valve ? ValveCv(j) : -1e30;
    double sum = 0.0;
    for (std::int16_t c = 1; c <= count; ++c) {
      const std::int32_t kind = items[static_cast<std::size_t>(c)];
      const bool grouped = CommonStrings::IsTextSpecified(jct->GetMaxCostGroup(kind));
      const double ownMultiplier = jct->GetCostMult(kind) * PercentFactor(jct->CostMultUnits());
      const double multiplier = (pump != nullptr || valve) && grouped ? 1.0 : ownMultiplier;
      double t = 0.0;
      for (std::int16_t i = 1; i <= jct->NumCostItems(); ++i) {
        const std::shared_ptr<CCostItem> item = jct->CostItem(i);
        if (!item || item->CostType != kind) continue;
        if (pump != nullptr && !PumpItemApplies(*pump, *item)) continue;
        const bool scaled = CommonStrings::IsTextSpecified(item->SizeScaleTable) || item->IsKBaseCost;
        double x = 1.0, v = 0.0, da = 0.0;
        bool nextHigher = false;
        std::int32_t step = extended ? 0 : -1;
        do {
          switch (item->CostPer) {
            case 1:
            case 10:
              v = item->CostPer == 10 ? hours : 1.0;
              x = 1.0;
              if (scaled) {
                if (pump != nullptr) {
                  x = IsMissing(power) ? 1.0 : (item->IsKBaseCost ? power * Units::BtuPerSecToPowerFactor("hp") : power);
                } else if (valve) {
                  x = IsMissing(cv) ? 1.0 : cv;
                } else {
                  x = ConnectedDiameter(*jct, 1.0);
                }
              }
              nextHigher = (pump != nullptr || valve) && scaled;
              step = -1;
              break;
            case 2:
              v = hours;
              x = 1.0;
              step = -1;
              break;
            case 4:
              v = ConnectedDiameter(*jct, 0.0);
              x = 1.0;
              step = -1;
              break;
            case 6:
              v = pump != nullptr && !IsMissing(power) ? power : 0.0;
              x = 1.0;
              nextHigher = pump != nullptr;
              step = -1;
              break;
            case 7:
              x = 1.0;
              if (pump != nullptr && extended) {
                const double p = PumpPower(j, step);
                v = IsMissing(p) ? 0.0
                                 : p * Units::BtuPerSecToPowerFactor("kW") * COMPDATA::TransientControl.TimeStepSec *
                                       frequency / 3600.0;
              } else {
                v = pump != nullptr && !IsMissing(power) && lifeHasUnit ? power * Units::BtuPerSecToPowerFactor("kW") * hours
                                                                        : 0.0;
                step = -1;
              }
              break;
            default: step = -1; break;
          }
          if (nextHigher) {
            nextHigher = kind != 9 && SOLVMOD::RunStage != 1 && OptControl.OptimizationLevel != 4 &&
                         ScaleTableFlagSet(*item, pump != nullptr ? std::int16_t{3} : std::int16_t{4});
          }
          double m = 0.0;
          if (pump != nullptr) {
            m = item->IsKBaseCost ? item->CalcKBaseCost(j, 1, static_cast<float>(x))
                                  : item->CalcCostItemValue(static_cast<float>(v), static_cast<float>(x), jct->ServiceStart,
                                                            jct->ServiceEnd, jct->ServiceUnits, nextHigher, step, times);
            if (pump->NumPumps != 0) m *= std::abs(pump->NumPumps);
            da += m;
          } else {
            m = item->IsKBaseCost ? item->CalcKBaseCost(j, 1, static_cast<float>(x))
                                           : item->CalcCostItemValue(static_cast<float>(v), static_cast<float>(x),
                                                                     jct->ServiceStart, jct->ServiceEnd, jct->ServiceUnits,
                                                                     valve && nextHigher, -1, times);
            da = m;
          }
          if (step >= 0) {
            step += frequency;
            if (step >= totalSteps) step = -1;
          }
          t += m * multiplier;
        } while (step >= 0);
        if (store) {
          jct->SetCostTypeDBDesc(c, item->CostDBDesc);
          if (nextHigher) jct->AddDiscreteCostInfo(static_cast<std::int16_t>(kind), da, item->ScaleXValueUsed, item->CostDBDesc,
                                                   item->SizeScaleTable);
        }
      }
      if (extended && kind == 9) {
        const float h = static_cast<float>(hours);
        const float r = COMPDATA::TransientControl.StopTimeSec / 3600.0f;
        if (h > r && r > 0.0f) t = t * h / r;
      }
      jct->SetCostType(c, static_cast<std::int16_t>(kind));
      jct->SetCostTypeAmount(c, t);
      sum += t;
    }
    objective += sum;
    jct->SolverCost = sum;
  }
}

// Pass 4: the fittings of the pipes.
void PriceFittings(const std::vector<std::int32_t>& items, std::int16_t count, bool includeReportOnly, bool store,
                   double& objective, const CostTimeSettings& times) {
  const double hours = SystemLifeHours();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeOfIndex(p);
    if (pipe == nullptr || !TakesPart(pipe->OptimizeFlag, includeReportOnly)) continue;
    if (!PIPEMod::PipeHasAddedLosses(p)) {
      pipe->ResetCostTypeAmounts(0, 5);
      continue;
    }
    pipe->ResetCostTypeAmounts(count, 5);
    std::vector<double> s(static_cast<std::size_t>(count) + 1, 0.0);
    const CPipeAddLoss& losses = pipe->AddLossObj();
    const double diameter = pipe->IDFeet(1);
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
      const double quantity = losses.Quantity(n);
      const std::string id = std::to_string(losses.LossID(n));
      for (std::int16_t j = 1; j <= count; ++j) {
        const std::int32_t kind = items[static_cast<std::size_t>(j)];
        for (int k = 1; k <= 2; ++k) {
          const std::int16_t index = k == 1 ? pipe->OptRun().UPipeIndex1 : pipe->OptRun().UPipeIndex2;
          if (index == 0) break;
          CUniquePipe* unique = UniqueAt(index);
          for (std::int16_t i = 1; unique != nullptr && i <= unique->NumCostItems(); ++i) {
            CCostItem* const item = unique->CostItemAt(i);
            if (item == nullptr || item->CostType != kind || item->RefersToType != 5 || item->RefersToName != id) continue;
            double v = 0.0, x = 1.0;
            switch (item->CostPer) {
              case 1:
                v = 1.0;
                if (CommonStrings::IsTextSpecified(item->SizeScaleTable)) x = diameter;
                break;
              case 2: v = hours; break;
              case 4: v = diameter; break;
              default: break;
            }
            if (store) pipe->SetCostTypeDBDesc(j, item->CostDBDesc, 5);
            double c = quantity * item->CalcCostItemValue(static_cast<float>(v), static_cast<float>(x), pipe->ServiceStart,
                                                          pipe->ServiceEnd, pipe->ServiceUnits, false, -1, times);
            if (pipe->NumParallelPipes() > 1) c *= pipe->NumParallelPipes();
            s[static_cast<std::size_t>(j)] += pipe->OptRun().UPipeIndex2 != 0 ? (k == 1 ? pipe->OptRun().UPipeScale1 : pipe->OptRun().UPipeScale2) * c : c;
          }
        }
      }
    }
    double total = 0.0;
    for (std::int16_t j = 1; j <= count; ++j) {
      if (store) {
        pipe->SetCostType(j, static_cast<std::int16_t>(items[static_cast<std::size_t>(j)]), 5);
        pipe->SetCostTypeAmount(j, s[static_cast<std::size_t>(j)], 5);
      }
      total += s[static_cast<std::size_t>(j)];
    }
    objective += total;
    pipe->EditOptRun().SolverCost += total;
  }
}

}  // namespace

void GetBracketingUniquePipes(std::int16_t pipeIndex, double& weight1, double& weight2, std::int16_t& index1,
                              std::int16_t& index2, double& weight3, double& weight4, std::int16_t& index3,
                              std::int16_t& index4) {
  weight1 = weight2 = weight3 = weight4 = 0.0;
  index1 = index2 = index3 = index4 = 0;
  const CPipe* pipe = PipeOfIndex(pipeIndex);
  if (pipe == nullptr) return;
  const PipeSizeRangeSet* set = RangeSetOfPipe(pipeIndex);
  if (!pipe->IsPipeDiscreteOrDependent() || set == nullptr || set->Sizes.empty()) {
    // The pipe's own unique pipe.
    weight1 = 1.0;
    const CUniquePipe* own = UniqueAt(pipe->OptRun().UniquePipeIndex);
    if (own != nullptr && ListsPipe(*own, pipe->Number())) {
      index1 = pipe->OptRun().UniquePipeIndex;
      return;
    }
    const std::string key = PIPEMod::GetPipeSizeKey(pipe->Material, pipe->Size, pipe->MaterialType);
    const std::int16_t n = COMPDATA::UniquePipeManager ? COMPDATA::UniquePipeManager->NumUniquePipes() : std::int16_t{0};
    for (std::int16_t u = 1; u <= n && index1 == 0; ++u)
      if (UniqueAt(u)->MSTString == key && ListsPipe(*UniqueAt(u), pipe->Number())) index1 = u;
    for (std::int16_t u = 1; u <= n && index1 == 0; ++u)
      if (ListsPipe(*UniqueAt(u), pipe->Number())) index1 = u;
    if (index1 == 0) {
      index1 = 1;
      weight1 = 0.0;
    }
    return;
  }
  if (set->Sizes.size() == 1) {
    index1 = set->Sizes.front().RunIndex;
    weight1 = 1.0;
    return;
  }
  if (set->Geometry != 4) {
    const double d = pipe->IDFeet(1);
    const PricedSizes& priced = PricedSizesOf(*set);
    const std::vector<float>& sizes = priced.sizes;
    const std::vector<std::int16_t>& runIndexes = priced.runIndexes;
    if (sizes.size() == 1) {
      index1 = runIndexes.front();
      weight1 = 1.0;
      return;
    }
    double lower = 0, upper = 0;
    bool exact = false;
    if (priced.ascending) {
      InterpolateAscending(sizes, d, lower, upper, weight1, weight2, exact);
      // The unique pipe of the first entry of each value that has one: in an ascending list the
      // entries of a value start at the first not below it.
      const auto firstOf = [&sizes, &runIndexes](float value) -> std::int16_t {
        for (auto at = std::lower_bound(sizes.begin(), sizes.end(), value); at != sizes.end() && *at == value; ++at) {
          const std::int16_t run = runIndexes[static_cast<std::size_t>(at - sizes.begin())];
          if (run != 0) return run;
        }
        return 0;
      };
      index1 = firstOf(static_cast<float>(lower));
      if (!exact) index2 = firstOf(static_cast<float>(upper));
      return;
    }
    Interpolate(sizes, d, true, lower, upper, weight1, weight2, exact);
    const float low = static_cast<float>(lower), high = static_cast<float>(upper);
    for (std::size_t k = 0; k < sizes.size() && (index1 == 0 || (!exact && index2 == 0)); ++k) {
      if (index1 == 0 && sizes[k] == low) index1 = runIndexes[k];
      if (!exact && index2 == 0 && sizes[k] == high) index2 = runIndexes[k];
    }
    return;
  }
  double w = pipe->DuctWidthFeet(1), h = pipe->DuctHeightFeet(1);
  if (h > w) std::swap(w, h);
  std::vector<float> widths, heights;
  for (const PipeSizeEntry& e : set->Widths) widths.push_back(e.WidthFeet);
  for (const PipeSizeEntry& e : set->Heights) heights.push_back(e.HeightFeet);
  double w0 = 0, w1 = 0, h0 = 0, h1 = 0;
  bool widthExact = true, heightExact = true;
  Interpolate(widths, w, pipe->OptRun().RectWidthOptimized, w0, w1, weight1, weight2, widthExact);
  Interpolate(heights, h, pipe->OptRun().RectHeightOptimized, h0, h1, weight3, weight4, heightExact);
  const auto sizeOf = [set](double width, double height, std::int16_t& index) {
    for (const PipeSizeEntry& e : set->Sizes) {
      if (SizesClose(e.WidthFeet, width) && SizesClose(e.HeightFeet, height)) {
        index = e.RunIndex;
        return;
      }
    }
  };
  sizeOf(w0, h0, index1);
  if (widthExact && heightExact) return;
  if (!widthExact) sizeOf(w1, h0, index2);
  if (!heightExact) sizeOf(w0, h1, index3);
  if (!widthExact && !heightExact) sizeOf(w1, h1, index4);
}

namespace {
std::uint32_t runCostDataSpan = 0;
}  // namespace

bool RunCostDataHeld() { return runRangeSets.held; }
std::uint32_t RunCostDataSpan() { return runCostDataSpan; }

void HoldRunCostData(bool hold) {
  CCostItem::HoldMultipliers(hold);
  ++runCostDataSpan;
  runRangeSets.held = hold;
  runRangeSets.setOfPipe.clear();
  runRangeSets.priced.clear();
  runRangeSets.pricedKnown.clear();
  runPipePrices.pipes.clear();
  runPipePrices.kinds.clear();
}

const PipeSizeRangeSet* RangeSetOfPipe(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeOfIndex(pipeIndex);
  if (pipe == nullptr) return nullptr;
  if (!runRangeSets.held || pipeIndex < 1) return RangeSetNamed(pipe->PipeSizeRangeName());
  std::vector<std::int16_t>& sets = runRangeSets.setOfPipe;
  const auto at = static_cast<std::size_t>(pipeIndex);
  if (sets.size() <= at) sets.resize(at + 1, -1);
  if (sets[at] < 0) {
    const PipeSizeRangeSet* set = RangeSetNamed(pipe->PipeSizeRangeName());
    sets[at] = set != nullptr ? static_cast<std::int16_t>(set - PipeSizeSets.data()) : std::int16_t{0};
  }
  return sets[at] > 0 ? &PipeSizeSets[static_cast<std::size_t>(sets[at])] : nullptr;
}

void ApplyMaxCostGroups(std::int16_t numCostTypes, const std::vector<std::int32_t>& costTypes, double& objective,
                        bool includeReportOnly) {
  const std::int16_t groups = COMPDATA::GroupManager.NumGroups();
  const std::size_t cells = (static_cast<std::size_t>(std::max<std::int16_t>(numCostTypes, 0)) + 1) *
                            (static_cast<std::size_t>(groups) + 1);
  std::vector<double> groupMax(cells, 0.0);
  std::vector<std::int16_t> groupJct(cells, 0);
  std::vector<bool> used(static_cast<std::size_t>(groups) + 1, false);
  const auto cell = [groups](std::int16_t j, std::int16_t g) {
    return static_cast<std::size_t>(j) * (static_cast<std::size_t>(groups) + 1) + static_cast<std::size_t>(g);
  };
  const auto member = [includeReportOnly](std::int16_t index) -> CJctCommon* {
    CJctCommon* jct = JctOfIndex(index);
    if (jct == nullptr || (jct->JctType != 17 && jct->JctType != 9)) return nullptr;
    return TakesPart(jct->JctOptimizationLevel(), includeReportOnly) ? jct : nullptr;
  };
  const auto pumpCount = [](const CJctCommon& jct) {
    const CJctPump* pump = jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr;
    return pump != nullptr && pump->NumPumps != 0 ? std::abs(pump->NumPumps) : 0;
  };
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const CJctCommon* jct = member(i);
    for (std::int16_t j = 1; jct != nullptr && j <= numCostTypes && j <= jct->NumCostTypeAmounts(); ++j) {
      const std::int16_t g = COMPDATA::GroupManager.GetGroupNameIndex(jct->GetMaxCostGroup(costTypes[static_cast<std::size_t>(j)]));
      if (g < 1) continue;
      double unit = jct->CostTypeAmount(j);
      if (pumpCount(*jct) != 0) unit /= pumpCount(*jct);
      if (groupMax[cell(j, g)] < unit) {
        groupMax[cell(j, g)] = unit;
        groupJct[cell(j, g)] = i;
        used[static_cast<std::size_t>(g)] = true;
      }
    }
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    CJctCommon* jct = member(i);
    for (std::int16_t j = 1; jct != nullptr && j <= numCostTypes && j <= jct->NumCostTypeAmounts(); ++j) {
      const std::int32_t kind = costTypes[static_cast<std::size_t>(j)];
      const std::int16_t g = COMPDATA::GroupManager.GetGroupNameIndex(jct->GetMaxCostGroup(kind));
      const double old = jct->CostTypeAmount(j);
      if (g < 1 || !(old > -0.1e30)) continue;
      double value = jct->GetCostMult(kind) * PercentFactor(jct->CostMultUnits()) * groupMax[cell(j, g)];
      if (pumpCount(*jct) != 0) value *= pumpCount(*jct);
      jct->SetCostTypeAmount(j, value);
      jct->SolverCost += value - old;
      objective += value - old;
    }
  }
  for (std::int16_t g = 1; g <= groups; ++g) {
    CGroup* group = COMPDATA::GroupManager.Group(g);
    if (group == nullptr) continue;
    if (!used[static_cast<std::size_t>(g)]) {
      group->CostTypeJctIndexes.assign(1, 0);
      continue;
    }
    group->CostTypeJctIndexes.assign(static_cast<std::size_t>(std::max<std::int16_t>(numCostTypes, 0)) + 1, 0);
    for (std::int16_t j = 1; j <= numCostTypes; ++j)
      if (groupJct[cell(j, g)] >= 1) group->CostTypeJctIndexes[static_cast<std::size_t>(j)] = groupJct[cell(j, g)];
  }
}

void ComputeObjective(std::int16_t numCostTypes, const std::vector<std::int32_t>& costTypes, double& objective,
                      bool includeReportOnly, bool storeAmounts) {
  objective = 0.0;
  const std::int16_t count =
      static_cast<std::int16_t>(std::clamp<std::int64_t>(numCostTypes, 0, static_cast<std::int64_t>(costTypes.size()) - 1));
  const CostTimeSettings& times = CostTimes();
  PricePipes(costTypes, count, includeReportOnly, storeAmounts, objective, times);
  PriceJunctions(costTypes, count, includeReportOnly, storeAmounts, objective, times);
  if (OptControl.ObjectiveCategory == 10 && count > 0 && COMPDATA::GroupManager.NumGroups() > 0)
    ApplyMaxCostGroups(count, costTypes, objective, includeReportOnly);
  if (OptControl.ObjectiveCategory == 10) PriceFittings(costTypes, count, includeReportOnly, storeAmounts, objective, times);
}

namespace {
// The objective's cost kinds, from position 1.
void FillObjectiveItems(std::vector<std::int32_t>& items) {
  items.assign(1, 0);
  for (std::int16_t t = 1; t <= OptControl.NumberOfObjectiveCostTypes &&
                           static_cast<std::size_t>(t) < OptControl.ObjectiveCostTypes.size();
       ++t)
    items.push_back(OptControl.ObjectiveCostTypes[static_cast<std::size_t>(t)]);
}
}  // namespace

std::vector<std::int32_t> ObjectiveItems() {
  std::vector<std::int32_t> items;
  FillObjectiveItems(items);
  return items;
}

double ComputeRunObjective() {
  // Every design of a search is priced by it: the list is kept and refilled.
  static thread_local std::vector<std::int32_t> items;
  FillObjectiveItems(items);
  double objective = 0.0;
  ComputeObjective(static_cast<std::int16_t>(items.size() - 1), items, objective, false, false);
  return objective;
}

double ComputeObjective() {
  PrepareCostData();
  return ComputeRunObjective();
}

void ComputeReportCosts() {
  PrepareCostData();
  std::vector<std::int32_t> items(1, 0);
  if (Objective.CostDataType == 10) {
    items.insert(items.end(), {1, 2, 3, 9});
  } else if (Objective.CostDataType == 11) {
    items.push_back(Objective.CostTypes[1]);
  }
  double objective = 0.0;
  ComputeObjective(static_cast<std::int16_t>(items.size() - 1), items, objective, true, true);
}

namespace {
bool costDebugFileStarted = false;
}  // namespace

void RestartCostDebugFile() { costDebugFileStarted = false; }

void WriteCostDebugFile(bool writeFile) {
  if (OptControl.OptimizationLevel == 0) return;
  std::ofstream file;
  if (writeFile) {
    const std::string path = CommonFiles::BuildFilePath("CostDebug.csv", CommonFiles::kModelFolder);
    file.open(path, std::ios::binary | (costDebugFileStarted ? std::ios::app : std::ios::trunc));
    costDebugFileStarted = true;
  }
  const std::vector<std::int32_t> items = ObjectiveItems();
  const std::int16_t count = static_cast<std::int16_t>(items.size() - 1);
  double total = 0.0;
  ComputeObjective(count, items, total, false, true);
  if (!file.is_open()) return;
  const auto number = [](double v) { return CommonNumbers::NumberToText(v); };
  file << "Total Objective = ," << number(total) << "\r\n";
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = PipeOfIndex(p);
    if (pipe == nullptr || pipe->OptimizeFlag <= 2) continue;
    file << p << ",P" << pipe->Number() << ",0";
    for (std::int16_t j = 1; j <= count; ++j) file << "," << number(pipe->CostTypeAmount(j, 2));
    file << "\r\n";
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = JctOfIndex(j);
    if (jct == nullptr || jct->JctOptimizationLevel() <= 2) continue;
    file << j << ",J" << jct->Number() << ",0";
    for (std::int16_t k = 1; k <= count; ++k) file << "," << number(jct->CostTypeAmount(k));
    file << "\r\n";
  }
}

}  // namespace Optimization
