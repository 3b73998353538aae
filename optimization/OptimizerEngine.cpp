#include "optimization/OptimizerEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonSort.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CUSTOM.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/RunMethod.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "optimization/GoalSeekSetup.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerRun.h"
#include "optimization/VrkParameterNames.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/optimizer/ContinuousSearch.h"
#include "platform/optimizer/DiscreteSearch.h"
#include "platform/optimizer/SearchStepper.h"
#include "solver/SOLVMOD.h"

namespace Optimization {

std::int16_t OptimizerMode = 0;
std::int16_t OptPhase = 0;
std::int32_t IterationCount = 0;
std::int16_t SavedMethod = 0;
std::vector<double> DesignLowerBounds(1, 0.0);
std::vector<double> DesignUpperBounds(1, 0.0);
std::vector<std::int16_t> PipeLinkBasis(1, 0);
std::vector<std::int32_t> DiscreteIndex(1, 0);
std::vector<double> DiscreteValues(1, 0.0);
std::vector<double> ContinuousOptimum(1, 0.0);
std::vector<double> ContinuousConstraintValues(1, 0.0);
bool SolutionFailed = false;
std::vector<ConstraintRow> ConstraintList(1);

namespace {

// The search under way and what it hands over: the genetic search speaks in choice numbers,
// each a position in the variable's list after its offset.
std::unique_ptr<optimizer::SearchStepper> search;
std::int64_t evaluationsBefore = 0;
std::vector<std::int32_t> geneticOffsets(1, 0);
std::vector<std::vector<double>> searchLists;

constexpr double kFailedObjective = 1e30;
// The solution of the design in hand failed: its constraint values belong to no solution. The
// searches over allowed sizes are told that it violates every constraint; a continuous search,
// which steps by gradients, sees only its objective as the worst.
bool failedInHand = false;
bool continuousSearch = false;
// The best feasible design of an ended continuous search was put in hand to be solved again.
bool finalBestPending = false;
// The least objective (as the searches minimise it) of the feasible designs of the run.
double iterationBest = kFailedObjective;
// What a search is told of every constraint of a failed design: violated, far beyond any real one.
constexpr double kFailedConstraint = 1e10;
// The status each constraint row last gave its object (by row; -1 none since the rows were
// built, which resets the objects' statuses). Every design judges every constraint, mostly to the
// status it had: only a change is written to the object.
std::vector<std::int16_t> statusShown;

CPipe* PipeAtIndex(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

const PipeSizeRangeSet* RangeSetOf(const CPipe& pipe) {
  const std::int16_t set = GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
  if (set < 1 || static_cast<std::size_t>(set) >= PipeSizeSets.size()) return nullptr;
  return &PipeSizeSets[static_cast<std::size_t>(set)];
}

// A parameter line of a table, or the fallback when the table has no such line.
double Line(const std::vector<OptParamLine>& table, std::int16_t count, std::int32_t line, double fallback) {
  if (line < 1 || line > count || static_cast<std::size_t>(line) >= table.size()) return fallback;
  return table[static_cast<std::size_t>(line)].Value;
}
double GradientLine(std::int32_t line, double fallback) {
  const OptControlData& c = OptimizerMode == 1 ? VrkSearchControl : OptControl;
  return Line(c.GradientInfo, c.NumGradientInfo, line, fallback);
}
double GeneticLine(std::int32_t line, double fallback) {
  return Line(OptControl.GeneticInfo, OptControl.NumGeneticInfo, line, fallback);
}
std::int32_t RoundedLine(double value) { return static_cast<std::int32_t>(CommonNumbers::RoundToLong(value, true)); }

bool GeneticMethod(std::int16_t method) { return method >= 5 && method <= 9; }

// Calls f with each allowed value of a design variable's pipe, ascending: sizes, or a duct's
// widths or heights.
template <class F>
void ForEachOfVariable(std::int32_t i, F&& f) {
  if (i < 1 || static_cast<std::size_t>(i) >= DesignVariablePipes.size()) return;
  const std::int16_t signedPipe = DesignVariablePipes[static_cast<std::size_t>(i)];
  const std::int16_t pipeIndex = signedPipe < 0 ? static_cast<std::int16_t>(-signedPipe) : signedPipe;
  if (PipeAtIndex(pipeIndex) == nullptr) return;
  const PipeSizeRangeSet* set = RangeSetOfPipe(pipeIndex);
  if (set == nullptr || set->Kind != 0) return;
  if (set->Geometry == 4) {
    for (const PipeSizeEntry& e : signedPipe < 0 ? set->Heights : set->Widths) f(signedPipe < 0 ? e.HeightFeet : e.WidthFeet);
  } else {
    // A size without a cost of the objective is no candidate (see MarkUnpricedRangeSetSizes).
    for (const PipeSizeEntry& e : set->Sizes)
      if (!e.LeftOutUnpriced) f(e.IDFeet);
  }
}

// The allowed values of each design variable in single precision, as IsDiscreteDesign compares
// them. They follow from the range sets and the variables' pipes, which stand as they are while
// the run's cost data are held: kept for one span of holding (RunCostDataSpan), null outside one.
struct HeldVariableLists {
  std::uint32_t span = 0;
  std::vector<std::vector<float>> lists;  // by design variable
  std::vector<char> known;
};
HeldVariableLists heldVariableLists;

const std::vector<float>* HeldListOfVariable(std::int32_t i) {
  if (!RunCostDataHeld() || i < 1) return nullptr;
  HeldVariableLists& held = heldVariableLists;
  if (held.span != RunCostDataSpan()) {
    held.span = RunCostDataSpan();
    held.lists.clear();
    held.known.clear();
  }
  const auto at = static_cast<std::size_t>(i);
  if (held.lists.size() <= at) {
    held.lists.resize(at + 1);
    held.known.resize(at + 1, 0);
  }
  if (held.known[at] == 0) {
    std::vector<float>& list = held.lists[at];
    list.clear();
    ForEachOfVariable(i, [&list](double v) { list.push_back(static_cast<float>(v)); });
    held.known[at] = 1;
  }
  return &held.lists[at];
}

// The list of allowed values of a design variable's pipe.
std::vector<double> ListOfVariable(std::int32_t i) {
  std::vector<double> list;
  ForEachOfVariable(i, [&list](double v) { list.push_back(v); });
  return list;
}

// A pipe's own size starts its variable, within the bounds of its range set.
void SetVariable(std::int32_t i, double value, double lower, double upper) {
  const std::size_t at = static_cast<std::size_t>(i);
  DesignVariables[at] = lower <= upper ? std::clamp(value, lower, upper) : value;
  DesignLowerBounds[at] = lower;
  DesignUpperBounds[at] = upper;
}

// The program's values of the design in hand, as the searches read them (the objective
// negated when maximizing is already in ObjectiveValue).
// (One set of values is kept and refilled: the searches copy what they keep of it.)
const optimizer::Evaluation& CurrentValues() {
  static optimizer::Evaluation values;
  values.Objective = ObjectiveValue;
  const std::size_t count =
      std::min(static_cast<std::size_t>(std::max(NumOptConstraints, 0)), ConstraintValues.empty() ? 0 : ConstraintValues.size() - 1);
  values.Constraints.resize(count);
  if (failedInHand && !continuousSearch) {
    std::fill(values.Constraints.begin(), values.Constraints.end(), kFailedConstraint);
  } else {
    std::copy_n(ConstraintValues.begin() + 1, count, values.Constraints.begin());
  }
  return values;
}

std::vector<double> CurrentDesign() {
  return std::vector<double>(DesignVariables.begin() + 1, DesignVariables.begin() + 1 + NumDesignVariables);
}

void PutDesign(const std::vector<double>& x) {
  for (std::size_t i = 0; i < x.size() && i + 1 < DesignVariables.size(); ++i) DesignVariables[i + 1] = x[i];
}

// Hands the values of the design in hand to the search and takes its next design.
void Continue(std::int32_t& info, bool genetic) {
  if (!search || finalBestPending) {
    finalBestPending = false;
    info = 0;
    return;
  }
  if (search->Running()) search->Answer(CurrentValues());
  // Goal seek counts every design it asks for; an optimization counts its iterations where they
  // improve on the best feasible design (EvaluateDesign).
  if (OptimizerMode == 1) ++IterationCount;
  if (search->Running()) {
    info = 1;
    const std::vector<double>& x = search->Design();
    if (!genetic) {
      PutDesign(x);
      return;
    }
    // The choice numbers of the genetic search become the values they stand for.
    for (std::size_t i = 0; i < x.size() && i + 1 < DesignVariables.size(); ++i) {
      const std::vector<double>& list = searchLists[i];
      const std::int32_t c = static_cast<std::int32_t>(x[i]) + geneticOffsets[i + 1];
      DesignVariables[i + 1] = list[static_cast<std::size_t>(std::clamp(c, 0, static_cast<std::int32_t>(list.size()) - 1))];
    }
    return;
  }
  info = search->Status() == optimizer::SearchStatus::Failed ? 3 : 0;
  // A continuous search may end on a design the run finds infeasible (one that only just met a
  // constraint, solved once more, or a method's last step where it could not keep inside its
  // aim): the best design it kept, feasible by the run's tolerance, is solved once more and kept
  // instead.
  double largest = 0.0;
  if (info == 0 && continuousSearch && search->HasFeasible() && IsDesignInfeasible(largest) &&
      search->BestDesign() != CurrentDesign()) {
    PutDesign(search->BestDesign());
    finalBestPending = true;
    info = 1;
  }
}

std::int64_t EvaluationLimit() {
  const std::int64_t iterations = std::max<std::int32_t>(1, RoundedLine(GradientLine(1, 100.0)));
  const std::int64_t perIteration = (GradientLine(20, 0.0) < -0.5 ? 2 : 1) * std::max<std::int32_t>(1, NumDesignVariables) + 2;
  return iterations * perIteration * 4;
}

CJctCommon* JctAtIndex(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// The junction input a goal-seek variable varies, in the solver's own quantity (the one its
// bounds were put into before the run): read as the starting value of the search, written with
// each design. The heat exchanger's duty quantities and a thermally linked exchanger follow the
// input they derive from. A pair of junction type and parameter without an input reads false
// and writes nothing.
class VariableInput {
 public:
  explicit VariableInput(const CvrkVariable& variable) : v_(variable), jct_(JctAtIndex(variable.ObjectIndex)) {
    if (jct_ != nullptr && jct_->JctType != variable.ObjectType) jct_ = nullptr;
  }

  // The present value; lowerAtZero tells that the input cannot go below 0.
  bool Read(double& value, bool& lowerAtZero) const {
    lowerAtZero = false;
    bool found = false;
    Visit([&](Access a) {
      found = true;
      value = a.get();
      lowerAtZero = a.lowerAtZero;
    });
    return found;
  }
  void Write(double value) const {
    Visit([&](Access a) { a.set(value); });
  }

 private:
  struct Access {
    std::function<double()> get;
    std::function<void(double)> set;
    bool lowerAtZero = false;
  };
  template <typename T>
  static Access Field(T& field, bool lowerAtZero) {
    return {[&field] { return static_cast<double>(field); }, [&field](double x) { field = static_cast<T>(x); },
            lowerAtZero};
  }
  Access Elevation() const {
    CJctCommon* jct = jct_;
    return {[jct] { return static_cast<double>(jct->JctElevation(1)); }, [jct](double x) { jct->SetElevationFeet(x); },
            false};
  }
  // The loss value the solver uses (Cv or K as the junction's loss model has it).
  template <typename T>
  static Access Loss(T& type) {
    return {[&type] { return static_cast<double>(type.LossValue(1)); }, [&type](double x) { type.SetSolverLossValue(x); },
            true};
  }
  // A heat exchanger input with the duty quantity the solution reads from it.
  static Access Exchanger(float& input, double& duty, bool lowerAtZero) {
    return {[&input] { return static_cast<double>(input); },
            [&input, &duty](double x) {
              input = static_cast<float>(x);
              duty = input;
            },
            lowerAtZero};
  }

  template <typename F>
  void Visit(F use) const {
    if (jct_ == nullptr) return;
    const std::int16_t p = v_.ParameterType;
    switch (v_.ObjectType) {
      case 1:
        if (auto* t = jct_->TypedSlot<CJctBranch>(1); t && p == 0) use(Field(t->BoundaryFlowSolver, false));
        break;
      case 2:
        if (auto* t = jct_->TypedSlot<CJctReservoir>(2)) {
          // The junction stands at the liquid surface: it moves with the level, and the heads
          // along its pipes are worked out again.
          CJctCommon* jct = jct_;
          if (p == 0)
            use(Access{[t] { return static_cast<double>(t->LiquidElevationFt(1)); },
                       [t, jct](double x) {
                         t->SetLiquidElevationFt(2, static_cast<float>(x));
                         jct->SetReservoirElevation();
                         jct->VRKDesignVariableElevation = true;
                       },
                       false});
          if (p == 1) use(Field(t->SurfacePressureSolver, true));
          if (p == 2) use(Field(t->TemperatureSolver, true));
        }
        break;
      case 3:
        if (auto* t = jct_->TypedSlot<CJctFlowKnown>(3)) {
          if (p == 0) use(Field(t->FlowSolver, false));
          if (p == 1) use(Elevation());
          if (p == 2) use(Field(t->TemperatureSolver, false));
        }
        break;
      case 4:
        if (auto* t = jct_->TypedSlot<CJctPressureKnown>(4)) {
          if (p == 0) use(Field(t->PressureSolver, true));
          if (p == 1) use(Elevation());
          if (p == 2) use(Field(t->TemperatureSolver, true));
        }
        break;
      case 8:
        if (auto* t = jct_->TypedSlot<CJctValve>(8)) {
          if (p == 0) use(Loss(*t));
          if (p == 1) use(Elevation());
        }
        break;
      case 9:
        if (auto* t = jct_->TypedSlot<CJctControlValve>(9); t && p == 0)
          use(Field(t->ValveType == 2 ? t->FlowControlSolver : t->PressureControlSolver, false));
        break;
      case 10:
        if (auto* t = jct_->TypedSlot<CJctCheckValve>(10); t && p == 0) use(Loss(*t));
        break;
      case 12:
        if (auto* t = jct_->TypedSlot<CJctOrifice>(12)) {
          if (p == 0)
            use(Access{[t] { return static_cast<double>(t->FlowAreaSolver()); },
                       [t](double x) { t->SetFlowAreaSolver(static_cast<float>(x)); }, false});
          if (p == 1) use(Loss(*t));
          if (p == 2) use(Elevation());
        }
        break;
      case 13:
        if (auto* t = jct_->TypedSlot<CJctVenturi>(13); t && p == 0) use(Loss(*t));
        break;
      case 14:
        if (auto* t = jct_->TypedSlot<CJctScreen>(14)) {
          if (p == 0)
            use(Access{[t] { return static_cast<double>(t->FlowAreaSolver()); },
                       [t](double x) { t->SetFlowAreaSolver(static_cast<float>(x)); }, true});
          if (p == 1) use(Loss(*t));
        }
        break;
      case 15:
        if (auto* t = jct_->TypedSlot<CJctHeatExch>(15)) VisitExchanger(*t, p, use);
        break;
      case 16:
        if (auto* t = jct_->TypedSlot<CJctSpray>(16)) {
          if (p == 0) use(Field(t->CdASolver, true));
          if (p == 1) use(Field(t->KFireSolver, true));
          if (p == 2 || p == 3) use(Field(t->SpargerHolesSolver, true));
          if (p == 4) use(Elevation());
        }
        break;
      case 17:
        if (auto* t = jct_->TypedSlot<CJctPump>(17)) {
          if (p == 0) use(Field(t->SpeedSolver, true));
          if (p == 1) use(Field(t->PumpFlowSolver, false));
          if (p == 2) use(Field(t->PressureRiseSolver, false));
          if (p == 3 && t->ImpellerVariationType() == 1) use(Field(t->ImpellerRatioSolver, true));
          if (p == 3 && t->ImpellerVariationType() == 2) use(Field(t->ImpellerSizeSolver, true));
          if (p == 4) use(Field(t->ControlValueSolver, false));
        }
        break;
      case 20:
        if (auto* t = jct_->TypedSlot<CJctGenComp>(20); t && p == 0) use(Loss(*t));
        break;
      case 21:
        if (auto* t = jct_->TypedSlot<CJctReliefValve>(21); t && p == 0) use(Loss(*t));
        break;
      case 27:
        // The percent open; the valve keeps it within 0 to 100 and sets both paths' losses.
        if (auto* t = jct_->TypedSlot<CJctThreeWayValve>(27); t && p == 0)
          use(Access{[t] { return static_cast<double>(t->PctOpenSolver); },
                     [t](double x) { t->SetSolverLossValue(x); }, true});
        break;
      default: break;
    }
  }

  template <typename F>
  void VisitExchanger(CJctHeatExch& t, std::int16_t p, F use) const {
    // Area and coefficient reach the exchanger thermally linked to this one too.
    CJctHeatExch* linked = nullptr;
    if (t.LinkThermalToHexNumber() > 0) {
      if (CJctCommon* other = JctAtIndex(t.LinkThermalToHexIndex())) linked = other->TypedSlot<CJctHeatExch>(15);
    }
    const auto shared = [&t, linked](float CJctHeatExch::*input, double CJctHeatExch::*duty) {
      return Access{[&t, input] { return static_cast<double>(t.*input); },
                    [&t, linked, input, duty](double x) {
                      for (CJctHeatExch* h : {&t, linked}) {
                        if (h == nullptr) continue;
                        h->*input = static_cast<float>(x);
                        h->*duty = h->*input;
                      }
                    },
                    true};
    };
    switch (p) {
      case 0: use(Loss(t)); break;
      case 1: use(Exchanger(t.HeatRateSolver, t.HexHeatRate, false)); break;
      case 2: use(Exchanger(t.DischargeTemperatureSolver, t.DischargeTemperatureR, true)); break;
      case 3: use(Exchanger(t.TemperatureRiseSolver, t.TemperatureRiseR, false)); break;
      case 4: use(Exchanger(t.EnthalpyRiseSolver, t.EnthalpyRise, false)); break;
      case 5: use(shared(&CJctHeatExch::SecondAreaSolver, &CJctHeatExch::HexArea)); break;
      case 6: use(shared(&CJctHeatExch::SecondConvCoefficientSolver, &CJctHeatExch::HexU)); break;
      case 7:
        use(Access{[&t] { return static_cast<double>(t.SecondFlowRateSolver); },
                   [&t](double x) {
                     t.SecondFlowRateSolver = static_cast<float>(x);
                     t.HexCSecond = static_cast<double>(t.SecondFlowRateSolver) * t.SecondSpecificHeatSolver;
                   },
                   true});
        break;
      case 8: use(Exchanger(t.SecondInletTempSolver, t.HexInletTemp, true)); break;
      default: break;
    }
  }

  const CvrkVariable& v_;
  CJctCommon* jct_;
};

bool ReadVariable(const CvrkVariable& variable, double& value, bool& lowerAtZero) {
  return VariableInput(variable).Read(value, lowerAtZero);
}

void WriteVariable(const CvrkVariable& variable, double value) { VariableInput(variable).Write(value); }

// Bounds that follow from the junction's own model: a valve whose Cv comes from its
// open-percentage table cannot pass the Cv at 100 percent open, an orifice area entered as a
// diameter has its bounds entered as diameters, a three-way valve opens 100 percent at most.
void AdjustVariableBounds(const CvrkVariable& variable, bool lowerSet, bool upperSet, double& lower, double& upper) {
  CJctCommon* jct = JctAtIndex(variable.ObjectIndex);
  if (jct == nullptr || variable.ParameterType != 0) return;
  switch (variable.ObjectType) {
    case 8:
      if (const auto* valve = jct->TypedSlot<CJctValve>(8); valve && valve->LossType == 0 && valve->CvType == 1) {
        CRawDataSet* table = valve->OpenPctInfo();
        if (table != nullptr && table->NumDataPoints() > 0) {
          const double open = table->GetInterpolatedValue(100.0f, 1, true);
          if (upper > open) upper = open;
        }
      }
      break;
    case 12:
      if (const auto* orifice = jct->TypedSlot<CJctOrifice>(12)) {
        if (orifice->FlowAreaType() == 1) {
          if (lowerSet) lower = 0.785398175 * lower * lower;
          if (upperSet) upper = 0.785398175 * upper * upper;
        }
        if (lower < 0.0) lower = 1e-10;
      }
      break;
    case 27:
      if (upper > 100.0) upper = 100.0;
      break;
    default: break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// set-up

void ResetOptimizer() {
  if (search) search->Cancel();
  search.reset();
  evaluationsBefore = 0;
  failedInHand = false;
  finalBestPending = false;
  iterationBest = kFailedObjective;
  ResetRunValues(0, 0);
  DesignLowerBounds.assign(1, 0.0);
  DesignUpperBounds.assign(1, 0.0);
  PipeLinkBasis.assign(1, 0);
  DiscreteIndex.assign(1, 0);
  DiscreteValues.assign(1, 0.0);
  ContinuousOptimum.assign(1, 0.0);
  ContinuousConstraintValues.assign(1, 0.0);
  ConstraintList.assign(1, ConstraintRow{});
  statusShown.clear();
  geneticOffsets.assign(1, 0);
  searchLists.clear();
  OptPhase = 0;
  IterationCount = 0;
  ContinuousOptimumObjective = 0.0;
  SolutionFailed = false;
}

void DeleteOptimizationTempFile() {
  CommonFiles::DeleteFileIfExists(CommonFiles::BuildFilePath("opt_vrd.txt", CommonFiles::kModelFolder));
}

namespace {

// The optimizer's formatted output beside the model ("opt_vrd.txt"): the set-up of the search,
// at a print level of 1 or more one line per solution, and the outcome at the close of the run.
// A print level of 0 leaves nothing behind: the close deletes the file.
std::ofstream optimizerOutputFile;
std::int64_t outputSolutions = 0;

std::string OutputNumber(double value) { return CommonNumbers::NumberToText(value); }

void OpenOptimizerOutput() {
  OptimizerOutput.Path = CommonFiles::BuildFilePath("opt_vrd.txt", CommonFiles::kModelFolder);
  CommonFiles::DeleteFileIfExists(OptimizerOutput.Path);
  optimizerOutputFile.close();
  optimizerOutputFile.clear();
  optimizerOutputFile.open(OptimizerOutput.Path, std::ios::binary | std::ios::trunc);
  if (!optimizerOutputFile) return;
  OptimizerOutput.Redirected = true;
  OptimizerOutput.PrintLevel = RoundedLine(GradientLine(18, 0.0));
  outputSolutions = 0;
  optimizerOutputFile << "Optimizer output of " << GLOBAL::ModelFileName << "\r\n\r\n"
                      << "Method: " << (OptimizerMode == 1 ? 1 : OptControl.Method) << "\r\n"
                      << "Design variables: " << NumDesignVariables << "\r\n"
                      << "Constraints: " << NumOptConstraints << "\r\n"
                      << "Print level: " << RoundedLine(GradientLine(18, 0.0)) << "\r\n\r\n";
  if (RoundedLine(GradientLine(18, 0.0)) >= 1)
    optimizerOutputFile << "Solution\tObjective\tLargest Constraint\tDesign Variables\r\n";
}

void WriteOptimizerOutputLine(bool failed) {
  if (!optimizerOutputFile.is_open()) return;
  ++outputSolutions;
  if (RoundedLine(GradientLine(18, 0.0)) < 1) return;
  optimizerOutputFile << outputSolutions << "\t";
  if (failed) {
    optimizerOutputFile << "solution failed\r\n";
    return;
  }
  double largest = 0.0;
  IsDesignInfeasible(largest);
  optimizerOutputFile << OutputNumber(ObjectiveValue * OptControl.ObjectiveScale) << "\t" << OutputNumber(largest);
  for (std::int32_t i = 1; i <= NumDesignVariables && static_cast<std::size_t>(i) < DesignVariables.size(); ++i)
    optimizerOutputFile << "\t" << OutputNumber(DesignVariables[static_cast<std::size_t>(i)]);
  optimizerOutputFile << "\r\n";
}

void CloseOptimizerOutputFile() {
  if (!optimizerOutputFile.is_open()) return;
  optimizerOutputFile << "\r\nSolutions: " << outputSolutions << "\r\n";
  if (BestDiscreteObjective > -0.9e30) optimizerOutputFile << "Best discrete objective: " << OutputNumber(BestDiscreteObjective) << "\r\n";
  if (BestContinuousObjective > -0.9e30 && BestContinuousObjective < 0.9e30)
    optimizerOutputFile << "Best continuous objective: " << OutputNumber(BestContinuousObjective) << "\r\n";
  optimizerOutputFile.close();
}

[[maybe_unused]] const bool outputCloseInstalled = (SetCloseOptimizerOutputHook(&CloseOptimizerOutputFile), true);

}  // namespace

void SetupOptimization() {
  ResetOptimizer();
  if (OptimizerMode == 0 && OptControl.OptimizationLevel < 4) return;
  InitProgressBounds();
  OptControl.ObjectiveScale = 1.0f;
  BuildDesignVariables();
  if (NumDesignVariables == 0) return;
  if (OptimizerMode == 1) {
    NumOptConstraints = 1;
    ConstraintValues.assign(2, -1.0);
    ObjectiveValue = GradientLine(17, 1000.0);
    OpenOptimizerOutput();  // whatever the method
    return;
  }
  BuildConstraints();
  SavedMethod = OptControl.Method;
  OptControl.Method = MethodOfRun(OptControl, NumDesignVariables);
  if (OptControl.Method != SavedMethod) OptimizerOutput.UserMethod = SavedMethod;
  // The optimizer's parameter arrays from the parameter table.
  for (std::int32_t i = 1; i <= OptControl.NumGradientInfo && static_cast<std::size_t>(i) < OptControl.GradientInfo.size(); ++i) {
    const OptParamLine& p = OptControl.GradientInfo[static_cast<std::size_t>(i)];
    if (p.ParamIndex < 1 || p.ParamIndex > 20) continue;
    if (p.ParamKind == 0) IntParams[static_cast<std::size_t>(p.ParamIndex)] = RoundedLine(p.Value);
    if (p.ParamKind == 1) RealParams[static_cast<std::size_t>(p.ParamIndex)] = p.Value;
  }
  if (RoundedLine(GradientLine(20, 0.0)) == -1) {
    RealParams[9] /= 4.0;
    RealParams[10] /= 2.0;
  }
  RealParams[12] = RealParams[3];
  RealParams[13] = RealParams[4];
  if (OptControl.Method != 5) OpenOptimizerOutput();
}

void BuildGoalSeekVariables() {
  const double desired = GradientLine(21, 1.0);
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
    CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
    if (!v.Apply || v.LinkTag != 0) continue;
    v.SetObjectIndices();
    double x = 0.0;
    bool lowerAtZero = false;
    if (!ReadVariable(v, x, lowerAtZero)) continue;
    ++NumDesignVariables;
    v.DesignVariableIndex = static_cast<std::int16_t>(NumDesignVariables);
    double lower = -1e30, upper = 1e30;
    const bool lowerSet = v.BoundLower > -1e29f, upperSet = v.BoundUpper > -1e29f;
    if (lowerSet) lower = v.BoundLowerSolver;
    if (upperSet) upper = v.BoundUpperSolver;
    if (lowerAtZero && lower < 0.0) lower = 0.0;
    AdjustVariableBounds(v, lowerSet, upperSet, lower, upper);
    double factor = 1.0;
    if (desired > 0.0) factor = x != 0.0 ? desired / x : desired;
    if (factor < 0.0) factor = -factor;
    x *= factor;
    if (lowerSet || lower == 0.0) lower *= factor;
    if (upperSet) upper *= factor;
    DesignVariables.push_back(x);
    DesignLowerBounds.push_back(lower);
    DesignUpperBounds.push_back(std::max(upper, lower));
    DesignVariablePipes.push_back(0);
    DesignScaleFactors.push_back(factor);
  }
  // A linked variable follows the search variable of the junction it names.
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
    CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
    if (!v.Apply || v.LinkTag == 0) continue;
    v.SetObjectIndices();
    for (std::int16_t b = 1; b <= GLOBAL::VrkManager.NumVariables(); ++b) {
      const CvrkVariable& base = *GLOBAL::VrkManager.VariableObj(b);
      if (base.Apply && base.LinkTag == 0 && base.ObjectTag == v.LinkTag && base.ParameterType == v.ParameterType &&
          base.ObjectType == v.ObjectType)
        v.DesignVariableIndex = base.DesignVariableIndex;
    }
  }
}

void BuildDesignVariables() {
  NumDesignVariables = 0;
  NumDiscreteVariables = 0;
  const std::size_t pipes = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1;
  PipeLinkBasis.assign(pipes, 0);
  DesignVariables.assign(1, 0.0);
  DesignLowerBounds.assign(1, 0.0);
  DesignUpperBounds.assign(1, 0.0);
  DesignVariablePipes.assign(1, 0);
  DesignScaleFactors.assign(1, 0.0);
  if (OptimizerMode == 1) {
    BuildGoalSeekVariables();
    return;
  }
  std::vector<std::int16_t> numbers(pipes, 0), order(pipes, 0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    numbers[static_cast<std::size_t>(p)] = PipeAtIndex(p) ? PipeAtIndex(p)->Number() : std::int16_t{0};
    order[static_cast<std::size_t>(p)] = p;
  }
  CommonSort::SortIntegersWithCompanion(numbers, order, GLOBAL::NumPipes);
  const auto grow = [](std::int16_t signedPipe) {
    ++NumDesignVariables;
    DesignVariables.push_back(0.0);
    DesignLowerBounds.push_back(0.0);
    DesignUpperBounds.push_back(0.0);
    DesignVariablePipes.push_back(signedPipe);
    DesignScaleFactors.push_back(1.0);
  };
  for (std::int16_t k = 1; k <= GLOBAL::NumPipes; ++k) {
    const std::int16_t p = order[static_cast<std::size_t>(k)];
    CPipe* pipe = PipeAtIndex(p);
    if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent()) continue;
    pipe->EditOptRun().DesignVariableNum = 0;
    pipe->EditOptRun().DesignVariableNum2 = 0;
    if (pipe->LinkData() > 0) {
      PipeLinkBasis[static_cast<std::size_t>(p)] = pipe->GetUltimateLinkPipeIndex(true);
      continue;
    }
    const PipeSizeRangeSet* set = RangeSetOf(*pipe);
    if (set == nullptr || set->Sizes.empty()) continue;
    const bool discrete = set->Kind == 0;
    if (pipe->Geometry() == 4) {
      pipe->EditOptRun().RectWidthOptimized = set->Widths.size() >= 2;
      pipe->EditOptRun().RectHeightOptimized = set->Heights.size() >= 2;
      if (!pipe->OptRun().RectWidthOptimized && !set->Widths.empty()) pipe->DuctWidthFeetSet(set->Widths.front().WidthFeet, 1);
      if (!pipe->OptRun().RectHeightOptimized && !set->Heights.empty()) pipe->DuctHeightFeetSet(set->Heights.front().HeightFeet, 1);
      if (pipe->OptRun().RectWidthOptimized) {
        grow(p);
        SetVariable(NumDesignVariables, pipe->DuctWidthFeet(1), set->Sizes.front().WidthFeet, set->Sizes.back().WidthFeet);
        pipe->EditOptRun().DesignVariableNum = static_cast<std::int16_t>(NumDesignVariables);
        if (discrete) ++NumDiscreteVariables;
      }
      if (pipe->OptRun().RectHeightOptimized) {
        grow(static_cast<std::int16_t>(-p));
        SetVariable(NumDesignVariables, pipe->DuctHeightFeet(1), set->Sizes.front().HeightFeet, set->Sizes.back().HeightFeet);
        pipe->EditOptRun().DesignVariableNum2 = static_cast<std::int16_t>(NumDesignVariables);
        if (discrete) ++NumDiscreteVariables;
      }
    } else {
      grow(p);
      // The bounds are the first and last sizes the search may take.
      const auto first = std::find_if(set->Sizes.begin(), set->Sizes.end(), [](const PipeSizeEntry& e) { return !e.LeftOutUnpriced; });
      const auto last = std::find_if(set->Sizes.rbegin(), set->Sizes.rend(), [](const PipeSizeEntry& e) { return !e.LeftOutUnpriced; });
      const bool some = first != set->Sizes.end();
      SetVariable(NumDesignVariables, pipe->IDFeet(1), (some ? *first : set->Sizes.front()).IDFeet,
                  (some ? *last : set->Sizes.back()).IDFeet);
      pipe->EditOptRun().DesignVariableNum = static_cast<std::int16_t>(NumDesignVariables);
      if (discrete) ++NumDiscreteVariables;
    }
  }
}

void BuildConstraints() {
  ConstraintList.assign(1, ConstraintRow{});
  if (NumDesignVariables < 1) return;
  const std::int16_t maxParams = PipeConstraints.GetMaxParamPerSet();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeAtIndex(p);
    if (pipe == nullptr) continue;
    pipe->ResetContinousConstraintStatus(maxParams);
    for (std::int16_t c = 1; c <= pipe->NumConstraints(); ++c) {
      const std::int16_t s = PipeConstraints.GetConstraintSetIndex(pipe->ConstraintName(c));
      const CConstraintSet* set = PipeConstraints.ConstraintSet(s);
      if (set == nullptr) continue;
      for (std::int16_t j = 1; j <= set->NumConstraintParams(); ++j) {
        const std::int16_t row = set->ConstraintIndex(j);
        if (!pipe->PipeClosedBy.empty() && !PipeConstraints.ConstraintValidClosed(row)) continue;
        ConstraintList.push_back(ConstraintRow{p, PipeConstraints.ConstraintType(row), set->ConstraintValue(j),
                                               set->ConstraintUnits(j), -1, c, j,
                                               Units::ResolvePressureUnit(set->ConstraintUnits(j))});
      }
    }
  }
  // Control valves, then pumps, then every other junction that takes general constraints; a
  // junction's sets are named by its type object. Closed junctions keep their rows.
  for (const std::int16_t jctClass : {std::int16_t{9}, std::int16_t{17}, std::int16_t{0}}) {
    const CConstraintManager& manager = JunctionConstraintManager(jctClass);
    const std::int16_t params = manager.GetMaxParamPerSet();
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon* jct = JctAtIndex(j);
      if (jct == nullptr || !IsJunctionOfConstraintClass(*jct, jctClass)) continue;
      jct->ResetContinousConstraintStatus(params);
      const CJctType* type = jct->SpecificJunctionType();
      for (std::int16_t c = 1; type != nullptr && c <= type->NumConstraints(); ++c) {
        const CConstraintSet* set = manager.ConstraintSet(manager.GetConstraintSetIndex(type->ConstraintName(c)));
        if (set == nullptr) continue;
        for (std::int16_t k = 1; k <= set->NumConstraintParams(); ++k) {
          ConstraintList.push_back(ConstraintRow{j, manager.ConstraintType(set->ConstraintIndex(k)), set->ConstraintValue(k),
                                                 set->ConstraintUnits(k), jctClass, c, k,
                                                 Units::ResolvePressureUnit(set->ConstraintUnits(k))});
        }
      }
    }
  }
  if (Objective.MaxInitialCost >= 0.0f)
    ConstraintList.push_back(ConstraintRow{0, 401, Objective.MaxInitialCost, Objective.MaxInitialCostUnits, -2, 0, 0,
                                           Units::ResolvePressureUnit(Objective.MaxInitialCostUnits)});
  NumOptConstraints = static_cast<std::int32_t>(ConstraintList.size()) - 1;
  statusShown.assign(ConstraintList.size(), -1);
  ConstraintValues.assign(static_cast<std::size_t>(std::max(NumOptConstraints, 1)) + 1, 0.0);
}

void BuildDiscreteValueTable() {
  DiscreteIndex.assign(2 * static_cast<std::size_t>(NumDesignVariables) + 1, 0);
  DiscreteValues.assign(1, 0.0);
  std::int32_t total = 0;
  for (std::int32_t i = 1; i <= NumDesignVariables; ++i) {
    const std::vector<double> list = ListOfVariable(i);
    if (list.empty()) continue;
    DiscreteIndex[static_cast<std::size_t>(i)] = total + 1;
    DiscreteIndex[static_cast<std::size_t>(NumDesignVariables + i)] = total + static_cast<std::int32_t>(list.size());
    total += static_cast<std::int32_t>(list.size());
    DiscreteValues.insert(DiscreteValues.end(), list.begin(), list.end());
  }
}

std::vector<double> DiscreteValuesOf(std::int32_t i) { return ListOfVariable(i); }

bool IsDiscreteDesign(std::int16_t index) {
  const std::int16_t method = OptControl.Method;
  if (ContinuousOptimumObjective == 0.0 && (method < 4 || (method >= 6 && method <= 9))) return false;
  if (GeneticMethod(method)) return true;
  if (index > NumDiscreteVariables) return true;
  const std::int16_t first = index == 0 ? std::int16_t{1} : index;
  const std::int16_t last = index == 0 ? NumDiscreteVariables : index;
  for (std::int16_t i = first; i <= last; ++i) {
    const float x = static_cast<float>(GetDesignVariableValue(i));
    bool listed = false;
    bool onList = false;
    const auto take = [&](float entry) {
      listed = true;
      if (1.0001f * entry >= x && x >= 0.9999f * entry) onList = true;
    };
    if (const std::vector<float>* held = HeldListOfVariable(i)) {
      for (const float entry : *held) {
        take(entry);
        if (onList) break;
      }
    } else {
      ForEachOfVariable(i, [&](double v) { take(static_cast<float>(v)); });
    }
    if (listed && !onList) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// applying a design

void ApplyDesignToModel() {
  if (NumDesignVariables < 1) return;
  if (OptimizerMode == 1) {
    for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
      const CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
      const std::int16_t d = v.DesignVariableIndex;
      if (!v.Apply || d < 1 || d > NumDesignVariables) continue;
      if (CJctCommon* jct = JctAtIndex(v.ObjectIndex)) {
        jct->VRKDesignVariableDirty = true;
        jct->VRKDesignVariableElevation = false;
      }
      const double factor = DesignScaleFactors[static_cast<std::size_t>(d)];
      WriteVariable(v, DesignVariables[static_cast<std::size_t>(d)] / (factor != 0.0 ? factor : 1.0));
    }
    return;
  }
  for (std::int32_t i = 1; i <= NumDesignVariables; ++i) {
    const std::int16_t signedPipe = DesignVariablePipes[static_cast<std::size_t>(i)];
    CPipe* pipe = PipeAtIndex(signedPipe < 0 ? -signedPipe : signedPipe);
    if (pipe == nullptr) continue;
    const double x = DesignVariables[static_cast<std::size_t>(i)];
    if (pipe->Geometry() == 4) {
      if (signedPipe < 0) {
        pipe->DuctHeightFeetSet(x, 1);
      } else {
        pipe->DuctWidthFeetSet(x, 1);
      }
    } else {
      pipe->IDFeetSet(x, 1);
    }
  }
  for (std::int16_t q = 1; q <= GLOBAL::NumPipes && static_cast<std::size_t>(q) < PipeLinkBasis.size(); ++q) {
    const std::int16_t b = PipeLinkBasis[static_cast<std::size_t>(q)];
    CPipe* pipe = PipeAtIndex(q);
    const CPipe* basis = PipeAtIndex(b);
    if (b < 1 || pipe == nullptr || basis == nullptr) continue;
    if (pipe->Geometry() == 4) {
      pipe->DuctWidthFeetSet(basis->DuctWidthFeet(1), 1);
      pipe->DuctHeightFeetSet(basis->DuctHeightFeet(1), 1);
    } else {
      pipe->IDFeetSet(basis->IDFeet(1), 1);
    }
  }
  if (CurrentDesignVariable > 0 && NumDiscreteVariables >= CurrentDesignVariable + 1 && !IsDiscreteDesign(CurrentDesignVariable))
    ++CurrentDesignVariable;
}

// ---------------------------------------------------------------------------------------------
// evaluation

namespace {

// The pipe result of an output parameter in the limit's units: the pressures from the pipe's
// own solution, every other result through the output's getter.
double PipeResult(std::int16_t paramId, std::int16_t pipe, const Units::PressureUnitHandle& units) {
  const CPipe* object = PipeAtIndex(pipe);
  if (object == nullptr) return -1e30;
  double psia = 0.0;
  switch (paramId) {
    case 8: psia = object->OutputPressureStatic(1); break;
    case 9: psia = object->OutputPressureStatic(2); break;
    case 11: psia = object->OutputPressureStag(1); break;
    case 12: psia = object->OutputPressureStag(2); break;
    case 14: psia = std::max(object->OutputPressureStatic(1), object->OutputPressureStatic(2)); break;
    case 15: psia = std::min(object->OutputPressureStatic(1), object->OutputPressureStatic(2)); break;
    default: {
      // The getter writes only inside the array it is handed: room for every pipe, each
      // "not available" until written.
      std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, -1e30);
      SOLVMOD::GetPipeOutputValues(values, paramId, units.Name, pipe, false, true, -1, false, SOLVMOD::kRequesterOutput);
      return values[static_cast<std::size_t>(pipe)];
    }
  }
  if (COMMON::IsSpecialValue(psia)) return -1e30;
  static const Units::PressureUnitHandle kPsia = Units::ResolvePressureUnit("psia");
  return Units::ConvertPressure(static_cast<float>(psia), kPsia, units);
}

// A junction result of an output parameter in the limit's units.
double JctResult(std::int16_t paramId, std::int16_t jct, const std::string& units) {
  if (JctAtIndex(jct) == nullptr) return -1e30;
  std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, -1e30);
  SOLVMOD::GetJunctionOutputValues(values, paramId, units, jct, true, -1, false, SOLVMOD::kRequesterOutput);
  return values[static_cast<std::size_t>(jct)];
}

// A junction constraint value of a kind (the constraint type) in the limit's units.
double JctConstraintKind(std::int16_t kind, std::int16_t jct, const std::string& units) {
  if (JctAtIndex(jct) == nullptr) return -1e30;
  std::vector<double> values(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, -1e30);
  SOLVMOD::GetJctConstraintValues(values, kind, units, jct);
  return values[static_cast<std::size_t>(jct)];
}

bool IsSpecialResult(double v) { return !(v > -0.15e30); }

// The junction constraint types: their value and direction; false for a type that is none.
bool JunctionConstraintResult(std::int16_t type, std::int16_t jct, const std::string& units, bool& maximum,
                              double& v) {
  static constexpr std::int16_t kMaximumTypes[] = {101, 103, 106, 108, 201, 203, 205, 210, 212, 214,
                                                   216, 218, 220, 222, 302, 303, 304, 306, 308, 310};
  if (type < 101 || type > 311) return false;
  maximum = std::find(std::begin(kMaximumTypes), std::end(kMaximumTypes), type) != std::end(kMaximumTypes);
  const auto negated = [](double x) { return IsSpecialResult(x) ? x : -x; };
  switch (type) {
    case 101: case 102: case 308: case 309: v = JctResult(6, jct, units); break;
    case 106: case 107: case 310: case 311: v = JctResult(11, jct, units); break;
    case 201: case 202: v = negated(JctResult(11, jct, units)); break;
    case 205: case 206: v = negated(JctResult(6, jct, units)); break;
    case 210: v = JctResult(2, jct, units); break;
    case 211: v = JctResult(1, jct, units); break;
    case 103: case 104:
      v = JctConstraintKind(type, jct, units);
      // A valve whose opening is not known counts as fully open.
      if (IsSpecialResult(v)) v = CommonStrings::ToUpper(units).find("PERCENT") != std::string::npos ? 100.0 : 1.0;
      break;
    case 108: case 109:
      v = JctConstraintKind(type, jct, units);
      if (IsSpecialResult(v)) v = 1e30;
      break;
    case 212: case 213: v = JctConstraintKind(212, jct, units); break;
    case 304: case 305: v = negated(JctConstraintKind(type, jct, units)); break;
    default: v = JctConstraintKind(type, jct, units); break;
  }
  return true;
}

// Ratios of a pipe's wall: 36 the largest static pressure over the pressure the wall allows
// (Barlow: 2 t S F E T / D with S 70000, F 0.72, E 1, T 1), 37 outer diameter over the wall.
double WallRatio(std::int16_t type, std::int16_t pipe) {
  const CPipe* object = PipeAtIndex(pipe);
  const double t = object != nullptr ? GetPipeWallThicknessInches(pipe) : 0.0;
  if (!(t > 0.0)) return -1e30;  // no wall thickness: the result is not available
  const double outer = 12.0 * object->IDFeet(3) + 2.0 * t;
  if (type == 37) return outer / t;
  static const Units::PressureUnitHandle kPsig = Units::ResolvePressureUnit("psig");
  const double psig = PipeResult(14, pipe, kPsig);
  if (IsSpecialResult(psig)) return psig;
  return psig / (2.0 * t * 70000.0 * 0.72 / outer);
}

// The value of a constraint type for its object and whether it is a maximum.
// The limit's units come resolved as a pressure unit (their name for every other result).
double ConstraintResult(std::int16_t type, std::int16_t object, const Units::PressureUnitHandle& limitUnits,
                        bool& maximum) {
  const std::string& units = limitUnits.Name;
  struct PipeType {
    std::int16_t maxType, minType, first, second;  // second 0: a single result
  };
  static constexpr PipeType kPipeTypes[] = {
      {1, 2, 7, 0},    {5, 6, 23, 0},   {7, 8, 3, 0},    {9, 10, 4, 0},   {12, 13, 26, 0}, {14, 19, 11, 12},
      {15, 20, 11, 0}, {17, 22, 12, 0}, {16, 21, 8, 0},  {18, 23, 9, 0},  {24, 30, 27, 28}, {25, 31, 27, 0},
      {26, 32, 28, 0}, {27, 33, 29, 30}, {28, 34, 29, 0}, {29, 35, 30, 0},
  };
  maximum = false;
  if (type == 3 || type == 4) {
    maximum = type == 3;
    return PipeResult(maximum ? 14 : 15, object, limitUnits);
  }
  if (type == 401) {
    // The initial cost is in U.S. dollars, the limit in the monetary unit the user chose.
    maximum = true;
    const double dollars = GetInitialObjective();
    return CommonStrings::IsTextSpecified(units) ? dollars * Units::DollarsToMonetaryFactor(units) : dollars;
  }
  if (type == 11) {
    // The smaller margin of the pipe's two ends above the fluid's vapor pressure (psi), in the
    // limit's pressure-difference unit.
    std::vector<double> values;
    SOLVMOD::GetPipeConstraintValues(values, 11, "psia", object);
    const double psi = static_cast<std::size_t>(object) < values.size() ? values[static_cast<std::size_t>(object)] : -1e30;
    if (IsSpecialResult(psi)) return -1e30;
    const double factor = Units::PressureDiffToPsidFactor(units);
    return factor > 0.0 ? psi / factor : psi;
  }
  if (type == 36 || type == 37) {
    maximum = true;
    return WallRatio(type, object);
  }
  double junctionValue = 0.0;
  if (JunctionConstraintResult(type, object, units, maximum, junctionValue)) return junctionValue;
  for (const PipeType& t : kPipeTypes) {
    if (type != t.maxType && type != t.minType) continue;
    maximum = type == t.maxType;
    const double a = PipeResult(t.first, object, limitUnits);
    if (t.second == 0) return a;
    const double b = PipeResult(t.second, object, limitUnits);
    return maximum ? std::max(a, b) : std::min(a, b);
  }
  return -1e30;  // a type this engine does not read: counts as not available
}

}  // namespace

namespace {

// The tolerances a constraint's status is judged by and the scale of its value to the search:
// settings of the run, the same for every constraint of a design.
struct ConstraintJudging {
  double violated = 0.0;
  double active = 0.0;
  double scale = 1.0;

  static ConstraintJudging OfRun() {
    ConstraintJudging j;
    j.violated = GetViolatedConstraintTolerance();
    j.active = GetActiveConstraintTolerance();
    j.scale = GradientLine(15, 1.0);
    return j;
  }
};

void EvaluateConstraintJudged(std::int16_t type, std::int16_t objectIndex, double limit,
                              const Units::PressureUnitHandle& units,
                              bool scaled, const ConstraintJudging& judging, double& value, std::int16_t& status) {
  bool maximum = false;
  double v = ConstraintResult(type, objectIndex, units, maximum);
  if (!(v > -0.15e30)) v = maximum ? 0.1 * limit : 1.1 * limit;
  double g = 0.0;
  // A limit nearer zero than the settings' smallest normal value is judged by the difference
  // itself: a relative judgement would divide by next to nothing.
  if (std::fabs(limit) >= GLOBAL::MinNormalValue) {
    if (limit > 0.0) {
      g = maximum ? v / limit - 1.0 : 1.0 - v / limit;
    } else {
      g = maximum ? 1.0 - v / limit : v / limit - 1.0;
    }
  } else {
    g = maximum ? v - limit : limit - v;
  }
  const float gs = static_cast<float>(g);
  if (gs > static_cast<float>(judging.violated)) {
    status = 2;
  } else if (gs > static_cast<float>(judging.active)) {
    status = 1;
  } else {
    status = 0;
  }
  if (scaled) {
    const double factor = judging.scale;
    value = factor > 0.0 ? g * factor : g;
  } else {
    value = v;
  }
}

}  // namespace

void EvaluateConstraint(std::int16_t type, std::int16_t objectIndex, double limit, const std::string& units, bool scaled,
                        double& value, std::int16_t& status) {
  EvaluateConstraintJudged(type, objectIndex, limit, Units::ResolvePressureUnit(units), scaled, ConstraintJudging::OfRun(),
                           value, status);
}

double GetPipeWallThicknessInches(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAtIndex(pipeIndex);
  if (pipe == nullptr || pipe->Geometry() != 0) return 0.0;
  if (pipe->OptimizeFlag < 3) {
    return CUSTOM::GetPipeTypeWallThicknessInches(pipe->Material, pipe->SolverSize, pipe->SolverMaterialType);
  }
  // The unique pipes around the current size (a pipe not sized from a range set: its own), each
  // with the wall of its material, size and type.
  double w1 = 1.0, w2 = 0.0, w3 = 0.0, w4 = 0.0;
  std::int16_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
  GetBracketingUniquePipes(pipeIndex, w1, w2, i1, i2, w3, w4, i3, i4);
  const auto thickness = [](std::int16_t i) {
    const CUniquePipe* unique =
        COMPDATA::UniquePipeManager && i >= 1 ? COMPDATA::UniquePipeManager->UniquePipe(i) : nullptr;
    if (unique == nullptr) return 0.0;
    return CUSTOM::GetPipeTypeWallThicknessInches(unique->MaterialName, unique->MaterialSize, unique->MaterialType);
  };
  const double t1 = thickness(i1);
  if (!(w2 > 0.0)) return t1;
  const double t2 = thickness(i2);
  return t1 > 0.0 && t2 > 0.0 ? t1 * w1 + t2 * w2 : 0.0;
}

const CConstraintManager& JunctionConstraintManager(std::int16_t jctClass) {
  if (jctClass == 17) return PumpConstraints;
  if (jctClass == 9) return ControlValveConstraints;
  return GeneralJctConstraints;
}

bool IsJunctionOfConstraintClass(const CJctCommon& jct, std::int16_t jctClass) {
  if (jctClass == 17 || jctClass == 9) {
    const CJctType* type = jct.SpecificJunctionType();
    return jct.JctType == jctClass && type != nullptr && type->JctHasConstraints;
  }
  return jct.JctUsesGeneralConstraints();
}

void EvaluateConstraintStatus() {
  if (OptimizerMode != 0) return;
  // The maximum initial cost row reads the design's initial cost (material and installation of
  // every object that reports costs), as do the run's warnings when the limit is set; without a
  // limit only the initial design's is kept (before the first search starts).
  if (Objective.MaxInitialCost >= 0.0f || !search) {
    double initial = 0.0;
    ComputeObjective(2, {0, 1, 2}, initial, true, false);
    SetInitialObjective(initial);
  }
  const ConstraintJudging judging = ConstraintJudging::OfRun();
  for (std::int32_t i = 1; i <= NumOptConstraints && static_cast<std::size_t>(i) < ConstraintList.size(); ++i) {
    const ConstraintRow& row = ConstraintList[static_cast<std::size_t>(i)];
    double value = 0.0;
    std::int16_t status = 0;
    EvaluateConstraintJudged(row.Type, row.Object, row.Limit, row.PressureUnits, true, judging, value, status);
    ConstraintValues[static_cast<std::size_t>(i)] = value;
    // The output shows which constraints were active while a discrete search iterated.
    if (OptControl.OptimizationLevel != 5 || row.SetNumber < 1) continue;
    if (statusShown.size() != ConstraintList.size()) statusShown.assign(ConstraintList.size(), -1);
    std::int16_t& shown = statusShown[static_cast<std::size_t>(i)];
    if (shown == status) continue;
    shown = status;
    if (row.ObjectClass == -1) {
      if (CPipe* pipe = PipeAtIndex(row.Object)) pipe->SetContinousConstraintStatus(row.SetNumber, row.ParamNumber, status);
    } else if (row.ObjectClass >= 0) {
      if (CJctCommon* jct = JctAtIndex(row.Object)) jct->SetContinousConstraintStatus(row.SetNumber, row.ParamNumber, status);
    }
  }
}

std::vector<ConstraintStatusRow> ConstraintStatusTable() {
  std::vector<ConstraintStatusRow> table;
  for (std::int32_t i = 1; i <= NumOptConstraints && static_cast<std::size_t>(i) < ConstraintList.size(); ++i) {
    const ConstraintRow& row = ConstraintList[static_cast<std::size_t>(i)];
    ConstraintStatusRow out;
    const CPipe* pipe = row.ObjectClass == -1 ? PipeAtIndex(row.Object) : nullptr;
    out.PipeNumber = pipe != nullptr ? pipe->Number() : std::int16_t{0};
    out.Type = row.Type;
    out.Limit = row.Limit;
    out.Units = row.Units;
    if (row.Type == 401) {
      out.Name = "Maximum Initial Cost";
    } else {
      for (std::int16_t k = 1; k <= PipeConstraints.NumConstraintTypes(); ++k) {
        if (PipeConstraints.ConstraintType(k) == row.Type) out.Name = PipeConstraints.ConstraintTypeName(k);
      }
    }
    EvaluateConstraint(row.Type, row.Object, row.Limit, row.Units, false, out.Value, out.Status);
    table.push_back(std::move(out));
  }
  return table;
}

void GetBracketingSizes(std::int16_t pipeIndex, double& weight1, double& weight2, std::int32_t& index1,
                        std::int32_t& index2) {
  weight1 = 1.0;
  weight2 = 0.0;
  index1 = index2 = 0;
  const CPipe* pipe = PipeAtIndex(pipeIndex);
  if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent()) return;
  const PipeSizeRangeSet* set = RangeSetOf(*pipe);
  if (set == nullptr || set->Sizes.empty()) return;
  const std::int32_t n = static_cast<std::int32_t>(set->Sizes.size());
  if (n == 1) {
    index1 = 1;
    return;
  }
  const double d = pipe->IDFeet(1);
  std::int32_t g = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double size = set->Sizes[static_cast<std::size_t>(i - 1)].IDFeet;
    if (CommonNumbers::AreValuesClose(d, size, 0.99999)) {
      index1 = i;
      return;
    }
    if (d < size) {
      g = i;
      break;
    }
  }
  if (g == 1) g = 2;
  if (g == 0) g = n;
  const double low = set->Sizes[static_cast<std::size_t>(g - 2)].IDFeet;
  const double high = set->Sizes[static_cast<std::size_t>(g - 1)].IDFeet;
  index1 = g - 1;
  index2 = g;
  weight1 = 1.0 - (d - low) / (high - low);
  weight2 = 1.0 - weight1;
}

void EvaluateDesign(bool firstEvaluation) {
  if (OptimizerMode == 1) {
    const double r = GoalDeviation();
    if (firstEvaluation) {
      const double desired = GradientLine(17, 1000.0);
      double scale = desired > 0.0 ? r / desired : 1.0;
      if (!(scale > 0.0)) scale = 1.0;
      VrkSearchControl.ObjectiveScale = static_cast<float>(scale);
    }
    ObjectiveValue = SolutionFailed ? kFailedObjective : r / VrkSearchControl.ObjectiveScale;
    SolutionFailed = false;
    if (ObjectiveValue < BestContinuousObjective) BestContinuousObjective = static_cast<float>(ObjectiveValue);
    return;
  }
  if (OptControl.OptimizationLevel == 0) return;
  const bool maximize = OptControl.MinMaxFlag == 1;
  OptControl.NewIteration = false;
  if (firstEvaluation) iterationBest = kFailedObjective;
  failedInHand = SolutionFailed;
  if (SolutionFailed) {
    // The searches minimise: a failed solution is the worst design either way, and an
    // infeasible one.
    ObjectiveValue = kFailedObjective;
    SolutionFailed = false;
    WriteOptimizerOutputLine(true);
    return;
  }
  const double objective = ComputeRunObjective();
  if (firstEvaluation) {
    const double desired = GradientLine(17, 1000.0);
    OptControl.ObjectiveScale = 1.0f;
    if (desired > 0.0 && objective > desired && OptControl.Method != 5)
      OptControl.ObjectiveScale = static_cast<float>(objective / desired);
  }
  ObjectiveValue = (maximize ? -objective : objective) / OptControl.ObjectiveScale;
  WriteOptimizerOutputLine(false);
  double largest = 0.0;
  if (IsDesignInfeasible(largest)) return;
  // The searches report no iterations of their own: a design that improves on the best feasible
  // design of the run starts a new iteration (the initial design starts none).
  if (!firstEvaluation && ObjectiveValue < iterationBest) {
    ++IterationCount;
    OptControl.NewIteration = true;
  }
  if (ObjectiveValue < iterationBest) iterationBest = ObjectiveValue;
  const std::int16_t method = OptControl.Method;
  const std::int16_t level = OptControl.OptimizationLevel;
  const bool continuousPhase = (level == 4 && method == 4) ||
                               (ContinuousOptimumObjective == 0.0 && (method < 4 || (method >= 6 && method <= 9))) ||
                               (level == 5 && method == 4 && OptPhase < 2);
  const auto better = [maximize](double candidate, double best) {
    if (!(best > -0.9e30)) return true;
    return maximize ? candidate > best : candidate < best;
  };
  if (continuousPhase) {
    if (better(objective, BestContinuousObjective)) BestContinuousObjective = objective;
  } else if (better(objective, BestDiscreteObjective) && IsDiscreteDesign(0)) {
    BestDiscreteObjective = objective;
    Genetic.Generation = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// searches

namespace {

// Starts a continuous search from the design in hand (whose values are known) and puts its first
// design into DesignVariables: INFO 1 while it asks for designs, 0 when it ended at once, 3 when
// it could not run.
// The continuous method of the run's optimization method: each genetic variant starts from the
// method it names (6 feasible directions, 7 SQP, 8 SLP, 9 the penalty method). The penalty method
// searches its continuous phase by SQP; goal seek keeps SQP whatever its control names.
optimizer::ContinuousMethod ContinuousMethodOfRun() {
  if (OptimizerMode == 1) return optimizer::ContinuousMethod::SequentialQuadratic;
  switch (OptControl.Method) {
    case 1:
    case 6: return optimizer::ContinuousMethod::FeasibleDirections;
    case 2:
    case 8: return optimizer::ContinuousMethod::SequentialLinear;
    default: return optimizer::ContinuousMethod::SequentialQuadratic;
  }
}

// How closely the solver gives a design's constraint values: a design solved again from another
// start moves them by up to about its relative flow tolerance (its relative pressure tolerance
// when only that is in force, else 1e-4).
double SolutionPrecision() {
  for (const float t : {SOLVMOD::FlowRelTolerance, SOLVMOD::PressureRelTolerance}) {
    if (t > 0.0f && t < 0.01f) return static_cast<double>(t);
  }
  return 1e-4;
}

// The continuous search's test of a feasible design is the violated tolerance as the user typed
// it. The solver gives a design's constraint values only to its precision: a design that only just
// meets a constraint may break it when solved once more, as the end of the search solves the
// design it keeps. The search methods therefore aim inside the tolerance by the part of the
// solver's precision that the tolerance does not cover (a tolerance of at least half the
// precision is aimed at whole); the design kept is the best met inside that aim, or, where none
// was, the best met within the typed tolerance.
double ContinuousAimMargin() {
  const double tolerance = GetViolatedConstraintTolerance();
  return std::max(0.0, SolutionPrecision() - 2.0 * std::max(tolerance, 0.0));
}

std::int32_t StartContinuousSearch() {
  optimizer::ContinuousSettings s;
  s.Method = ContinuousMethodOfRun();
  s.Start = CurrentDesign();
  s.Lower.assign(DesignLowerBounds.begin() + 1, DesignLowerBounds.end());
  s.Upper.assign(DesignUpperBounds.begin() + 1, DesignUpperBounds.end());
  s.NumConstraints = NumOptConstraints;
  s.RelativeStep = std::max(GradientLine(9, 0.001), 1e-7);
  s.CentralDifferences = RoundedLine(GradientLine(20, 0.0)) == -1;
  s.ObjectiveTolerance = std::max(0.0, GradientLine(7, 0.0001)) * 1e-3;
  s.DesignTolerance = 1e-6;
  s.ConstraintTolerance = std::max(1e-9, GetViolatedConstraintTolerance() * 0.1);
  s.FeasibleTolerance = GetViolatedConstraintTolerance();
  s.AimMargin = ContinuousAimMargin();
  // The sub-problem lines bound the sequential linear programming's linear programs and give
  // the steps in a row within the tolerances that end it.
  s.MaxIterations = std::max<std::int32_t>(1, RoundedLine(GradientLine(3, 50.0)));
  s.ConvergenceIterations = std::max<std::int32_t>(1, RoundedLine(GradientLine(4, 3.0)));
  s.StartEvaluated = true;
  s.StartValues = CurrentValues();
  // Goal seek's inputs are mostly open above or below: the search moves them step by step.
  if (OptimizerMode == 1) s.MoveLimit = 1.0;
  // In a discrete run by feasible directions the continuous search is the relaxation whose
  // optimum the search over the allowed sizes starts from. Its dual subproblems are held to the
  // work of 2000 evaluations over eight constraints (an evaluation's work grows with the
  // constraints; over many they would outweigh the search's own solutions), and to no fewer than
  // four a constraint: held much lower, the steps of a relaxation over many pipes stop gaining.
  if (OptimizerMode == 0 && OptControl.OptimizationLevel == 5 &&
      s.Method == optimizer::ContinuousMethod::FeasibleDirections && NumOptConstraints > 0)
    s.DualEvaluations = std::min(2000, std::max(16000 / NumOptConstraints, 4 * NumOptConstraints));
  // Over more than eight constraints the moving asymptotes' subproblems outweigh the search's own
  // solutions: where they only finish a quadratic search, taking it off the kink it stalled at, a
  // few of their steps do it, and quadratic steps take it on from there.
  // There, too, the moving asymptotes' own search solves its subproblems by truncated Newton
  // steps, which take a fraction of the evaluations of the subproblems' own method.
  if (OptimizerMode == 0 && NumOptConstraints > 8) {
    s.FinishingEvaluations = 3;
    s.NewtonDual = true;
  }
  // The sizing runs (continuous, and the relaxations that the discrete and genetic searches start
  // from) also take the linear programs' search from the same start, and keep the cheapest
  // feasible end: the gradient methods stop in dearer optima at the kinks of the interpolated
  // prices. Goal seek keeps its single search.
  s.LinearSearchToo = OptimizerMode == 0;
  // In a discrete run over many pipes the relaxation only gives the search over the sizes its
  // start, and a search over so many variables takes minutes (its subproblems grow with the
  // square of the pipes and their constraints) while moving little from a start where every pipe
  // is large: the method's own search alone gives it, held to 20 solutions a variable (the search
  // over the sizes, not the relaxation, settles the design).
  std::int64_t limit = EvaluationLimit();
  if (OptimizerMode == 0 && OptControl.OptimizationLevel == 5 &&
      static_cast<std::size_t>(NumDesignVariables) > optimizer::kManyDiscreteVariables) {
    s.QuadraticSearchToo = false;
    limit = std::min<std::int64_t>(limit, std::int64_t{20} * (NumDesignVariables + 2));
  }
  if (search) evaluationsBefore += search->Evaluations();
  search = std::make_unique<optimizer::SearchStepper>();
  continuousSearch = true;
  finalBestPending = false;
  search->Start(optimizer::ContinuousSearch(std::move(s)), limit, GetViolatedConstraintTolerance(), ContinuousAimMargin());
  // The start's values are known: its first request is the next design.
  if (search->Running() && search->Design() == CurrentDesign()) search->Answer(CurrentValues());
  if (search->Running()) {
    PutDesign(search->Design());
    return 1;
  }
  return search->Status() == optimizer::SearchStatus::Failed ? 3 : 0;
}

// Starts the search over the allowed sizes from the design in hand (a continuous optimum, or the
// initial design) and puts its first design into DesignVariables; INFO as above.
std::int32_t StartDiscreteSearch() {
  optimizer::DiscreteSettings s;
  s.Start = CurrentDesign();
  for (std::int32_t i = 1; i <= NumDesignVariables; ++i) {
    std::vector<double> list = ListOfVariable(i);
    if (list.empty()) list.push_back(GetDesignVariableValue(i));  // a continuous variable stays
    s.Values.push_back(std::move(list));
  }
  // The penalty method searches only the sizes around its continuous optimum; a continuous
  // search that found no feasible design (a start far below the sizes that carry the flows)
  // leaves no optimum to search around, and the search takes the whole lists.
  double largest = 0.0;
  const bool aroundOptimum = OptControl.Method == 4 && !IsDesignInfeasible(largest);
  s.Window = aroundOptimum ? std::max(1, RoundedLine(GradientLine(14, 1.0))) + 1 : 0;
  // From the descent within those sizes the walk among local optima goes on over every size.
  s.WalkBeyondWindow = true;
  s.FeasibleTolerance = GetViolatedConstraintTolerance();
  s.Seed = static_cast<std::uint32_t>(std::max(1, RoundedLine(GeneticLine(4, 123.0))));
  if (search) evaluationsBefore += search->Evaluations();
  search = std::make_unique<optimizer::SearchStepper>();
  continuousSearch = false;
  iterationBest = kFailedObjective;  // the discrete search counts its own iterations
  search->Start(optimizer::DiscreteSearch(std::move(s)), 0, GetViolatedConstraintTolerance());
  if (search->Running()) {
    PutDesign(search->Design());
    return 1;
  }
  return search->Status() == optimizer::SearchStatus::Failed ? 3 : 0;
}

// The design in hand, its constraint values and its objective as the continuous optimum from
// which a discrete search starts.
void KeepContinuousOptimum() {
  ContinuousOptimum = DesignVariables;
  ContinuousConstraintValues = ConstraintValues;
  ContinuousOptimumObjective = ObjectiveValue * OptControl.ObjectiveScale;
  if (!(ContinuousOptimumObjective != 0.0)) ContinuousOptimumObjective = 1e-30;
}

// The penalty method in a discrete run: a continuous search over the design variables within
// their bounds first (sizes priced between their catalogue neighbours), then, from its optimum,
// the search over the allowed sizes around it. The switch raises integer parameter 17 and moves
// the phase to 1, which the run driver announces.
void RunPenaltyMethodStep(std::int32_t& info) {
  if (info == 0) {
    OptPhase = 0;
    IntParams[17] = 0;
    info = StartContinuousSearch();
    if (info != 0) return;
  } else if (OptPhase == 0) {
    Continue(info, false);
    if (info != 0) return;
  } else {
    Continue(info, false);
    return;
  }
  // The continuous phase has ended: its last design, evaluated, is the optimum in hand.
  KeepContinuousOptimum();
  OptPhase = 1;
  IntParams[17] = 1;
  info = StartDiscreteSearch();
}

}  // namespace

void RunContinuousStep(std::int32_t& info, std::int16_t& /*gradientFlag*/) {
  if (NumDesignVariables < 1 || (OptimizerMode == 0 && OptControl.OptimizationLevel < 4) ||
      (OptimizerMode == 0 && OptControl.Method == 5)) {
    info = 0;
    return;
  }
  if (info == 0) {
    info = StartContinuousSearch();
    return;
  }
  Continue(info, false);
}

void InitDiscreteOptimizer() {
  if (NumDiscreteVariables < 1) return;
  KeepContinuousOptimum();
  BuildDiscreteValueTable();
  CurrentDesignVariable = 0;
}

void RunDiscreteStep(std::int32_t& info, std::int16_t& /*gradientFlag*/) {
  if (NumDiscreteVariables < 1 || OptControl.OptimizationLevel != 5) {
    info = 0;
    return;
  }
  if (OptControl.Method == 4) {
    RunPenaltyMethodStep(info);
  } else if (info == 0) {
    info = StartDiscreteSearch();
    OptPhase = 1;
  } else {
    Continue(info, false);
  }
  if (CurrentDesignVariable == 0) CurrentDesignVariable = 1;
}

void InitGeneticOptimizer() {
  const std::int16_t method = OptControl.Method;
  if (method >= 6) {
    ContinuousOptimum = DesignVariables;
    ContinuousConstraintValues = ConstraintValues;
    ContinuousOptimumObjective = ObjectiveValue * OptControl.ObjectiveScale;
    if (!(ContinuousOptimumObjective != 0.0)) ContinuousOptimumObjective = 1e-30;
  }
  const std::int32_t above = RoundedLine(GeneticLine(6, 2.0));
  searchLists.clear();
  geneticOffsets.assign(static_cast<std::size_t>(NumDesignVariables) + 1, 0);
  Genetic.NumDiscreteValues.assign(static_cast<std::size_t>(NumDesignVariables) + 1, 0);
  std::int64_t total = 0;
  for (std::int32_t i = 1; i <= NumDesignVariables; ++i) {
    std::vector<double> list = ListOfVariable(i);
    if (list.empty()) list.push_back(GetDesignVariableValue(i));
    const std::int32_t n = static_cast<std::int32_t>(list.size());
    std::int32_t w = n;
    if (method >= 6) {
      // A window of sizes around the continuous optimum.
      w = std::min(n, 2 * above);
      if (w <= 0) w = std::min(n, 2);
      const double x = GetDesignVariableValue(i);
      std::int32_t f = n;
      bool close = false;
      for (std::int32_t k = 1; k <= n; ++k) {
        const double v = list[static_cast<std::size_t>(k - 1)];
        close = close || CommonNumbers::AreValuesClose(x, v, 0.99999);
        if (x < 1.0000009536743164 * v) {
          f = k;
          break;
        }
      }
      std::int32_t h = f - w / 2;
      if (close) ++w;
      if (w < n) {
        if (w / 2 >= f - 1) {
          w = (f - 1) + above;
          h = 1;
        } else if (n < f + w / 2) {
          w = above + n - (f - 1);
          h = n - w + 1;
        }
      } else {
        w = n;
        h = 1;
      }
      w = std::clamp(w, 1, n);
      h = std::clamp(h, 1, n - w + 1);
      geneticOffsets[static_cast<std::size_t>(i)] = h - 1;
    }
    Genetic.NumDiscreteValues[static_cast<std::size_t>(i)] = w;
    total += w;
    searchLists.push_back(std::move(list));
  }
  // A multiplier sizes the population by the choices; without one a population of 0 (the
  // automatic choice) is twice the choices, any other the population given.
  const double multiplier = GeneticLine(1, 3.0);
  std::int64_t population = RoundedLine(GeneticLine(2, 100.0));
  if (multiplier > 0.0) {
    population = static_cast<std::int64_t>(static_cast<double>(total) * multiplier);
  } else if (population == 0) {
    population = 2 * total;
  }
  Genetic.PopulationSize = static_cast<std::int32_t>(std::clamp<std::int64_t>(population, 2, 100000));
  Genetic.GenerationLimit = RoundedLine(GeneticLine(3, 100.0));
  Genetic.Generation = -1;
  OptimizerRun.GeneticPopulation = Genetic.PopulationSize;
  OptPhase = 1;
}

void RunGeneticSearchStep(std::int32_t& info) {
  if (NumDesignVariables < 1 || OptControl.OptimizationLevel != 5) {
    info = 0;
    return;
  }
  if (info == 0) {
    optimizer::GeneticSettings s;
    for (std::int32_t i = 1; i <= NumDesignVariables; ++i)
      s.NumChoices.push_back(std::max(1, Genetic.NumDiscreteValues[static_cast<std::size_t>(i)]));
    s.PopulationSize = Genetic.PopulationSize;
    s.Generations = std::max(1, Genetic.GenerationLimit);
    const std::int32_t unimproved = RoundedLine(GeneticLine(5, 10.0));
    s.UnimprovedGenerationLimit = unimproved > 0 ? unimproved : 0;
    s.Seed = static_cast<std::uint32_t>(std::max(1, RoundedLine(GeneticLine(4, 123.0))));
    s.CrossoverRate = GeneticLine(7, 0.95);
    s.MutationRate = GeneticLine(9, 0.1);
    s.FeasibleTolerance = GetViolatedConstraintTolerance();
    // Bred within the sizes around the continuous optimum, the best design is finished over every
    // size: the least catalogue cost may lie elsewhere (a loop's flow carried by another pipe).
    for (std::int32_t i = 1; i <= NumDesignVariables; ++i) {
      const std::int32_t offset = geneticOffsets[static_cast<std::size_t>(i)];
      s.PolishLowest.push_back(-offset);
      s.PolishHighest.push_back(static_cast<std::int32_t>(searchLists[static_cast<std::size_t>(i - 1)].size()) - 1 - offset);
    }
    if (search) evaluationsBefore += search->Evaluations();
    search = std::make_unique<optimizer::SearchStepper>();
    continuousSearch = false;
    iterationBest = kFailedObjective;  // the genetic search counts its own iterations
    search->Start(optimizer::GeneticSearch(std::move(s)), 0, GetViolatedConstraintTolerance());
    if (!search->Running()) {
      info = search->Status() == optimizer::SearchStatus::Failed ? 3 : 0;
      return;
    }
    // The first request: put it into the design like every later one.
    std::vector<double> x = search->Design();
    for (std::size_t i = 0; i < x.size(); ++i) {
      const std::vector<double>& list = searchLists[i];
      x[i] = list[static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(x[i]) + geneticOffsets[i + 1], 0,
                                                      static_cast<std::int32_t>(list.size()) - 1))];
    }
    PutDesign(x);
    info = 1;
  } else {
    if (AcceptOptimumRequested && search && search->Running()) {
      // The best member is put into the design; it is solved once more so that its constraints,
      // not those of the member solved last, decide whether the accepted design is feasible.
      StopSearch();
      finalBestPending = true;
      info = 1;
      return;
    }
    Continue(info, true);
  }
  if (CurrentDesignVariable == 0) CurrentDesignVariable = 1;
}

bool StopSearch() {
  if (!search) return false;
  if (search->Running()) search->Answer(CurrentValues());
  search->Cancel();
  if (search->BestDesign().empty()) return false;
  std::vector<double> x = search->BestDesign();
  const bool genetic = !searchLists.empty() && search->BestDesign().size() == searchLists.size() &&
                       OptControl.OptimizationLevel == 5 && GeneticMethod(OptControl.Method);
  if (genetic) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      const std::vector<double>& list = searchLists[i];
      x[i] = list[static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(x[i]) + geneticOffsets[i + 1], 0,
                                                      static_cast<std::int32_t>(list.size()) - 1))];
    }
  }
  PutDesign(x);
  return search->HasFeasible();
}

std::int64_t SearchEvaluations() { return evaluationsBefore + (search ? search->Evaluations() : 0); }

void MapDesignToDiscreteSizes() {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeAtIndex(p);
    if (pipe == nullptr || !pipe->HoldsOptRun()) continue;
    pipe->EditOptRun().ContinuousDiaFt = pipe->EditOptRun().ContinuousWidthFt = pipe->EditOptRun().ContinuousHeightFt = 0.0f;
    pipe->EditOptRun().DiaNumDiscreteFromCont = pipe->EditOptRun().WidthNumDiscreteFromCont = pipe->EditOptRun().HeightNumDiscreteFromCont = 0;
  }
  if (OptControl.Method == 5) return;
  const bool discreteRun = OptControl.OptimizationLevel == 5;
  for (std::int32_t v = 1; v <= NumDesignVariables; ++v) {
    const std::int16_t signedPipe = DesignVariablePipes[static_cast<std::size_t>(v)];
    CPipe* pipe = PipeAtIndex(signedPipe < 0 ? -signedPipe : signedPipe);
    if (pipe == nullptr) continue;
    const double final = GetDesignVariableValue(v);
    const double optimum = discreteRun && static_cast<std::size_t>(v) < ContinuousOptimum.size()
                               ? ContinuousOptimum[static_cast<std::size_t>(v)]
                               : final;
    const bool duct = pipe->Geometry() == 4;
    float& dimension = !duct ? pipe->EditOptRun().ContinuousDiaFt : (signedPipe < 0 ? pipe->EditOptRun().ContinuousHeightFt : pipe->EditOptRun().ContinuousWidthFt);
    std::int16_t& steps = !duct ? pipe->EditOptRun().DiaNumDiscreteFromCont
                                : (signedPipe < 0 ? pipe->EditOptRun().HeightNumDiscreteFromCont : pipe->EditOptRun().WidthNumDiscreteFromCont);
    dimension = static_cast<float>(optimum);
    if (!discreteRun) continue;
    const std::vector<double> list = ListOfVariable(v);
    std::int32_t c = 0, d = 0;
    bool optimumOnList = false;
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(list.size()); ++k) {
      const double value = list[static_cast<std::size_t>(k - 1)];
      if (CommonNumbers::AreValuesClose(value, final, 0.99999)) d = k;
      if (c == 0 && value > optimum) c = k;
      optimumOnList = optimumOnList || CommonNumbers::AreValuesClose(value, optimum, 0.99999);
      if (c != 0 && d != 0) break;
    }
    steps = optimumOnList ? std::int16_t{0} : static_cast<std::int16_t>(d >= c ? d - c + 1 : d - c);
  }
}

double GoalDeviation() {
  const std::int32_t formula = RoundedLine(Line(VrkSearchControl.GradientInfo, VrkSearchControl.NumGradientInfo, 24, 0.0));
  double sum = 0.0;
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(k);
    if (!goal.Apply) continue;
    const double gv = goal.GoalValueSolver;
    const double cv = GoalCurrentSolverValue(goal);
    double e = 0.0;
    switch (formula) {
      case 0: e = std::fabs(gv) > 1.0 ? (cv - gv) / gv : cv - gv; break;
      case 1: e = cv - gv; break;
      case 2: e = std::fabs(gv) > 1.0 ? (cv - gv) * goal.GoalWeighting / gv : (cv - gv) * goal.GoalWeighting; break;
      default: continue;
    }
    sum += e * e;
  }
  return std::sqrt(std::fabs(sum));
}

bool CheckGoalSeekInputsVaried(std::string& report) {
  bool result = true;
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
    const CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
    if (!v.Apply || v.LinkTag != 0 || v.ObjectIndex < 1) continue;
    double x = 0.0;
    bool lowerAtZero = false;
    if (ReadVariable(v, x, lowerAtZero)) continue;
    report += COMPDATA::GetJctTypeName(v.ObjectType) + " junction " + std::to_string(v.ObjectTag) + " " +
              GetVariableParameterName(v.ObjectType, v.ParameterType) +
              " is not varied by this version of goal seek. Cannot use as a variable.\r\n";
    result = false;
  }
  return result;
}

void UpdateGoalSeekFinalValues() {
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumVariables(); ++k) {
    CvrkVariable& v = *GLOBAL::VrkManager.VariableObj(k);
    double x = 0.0;
    bool lowerAtZero = false;
    if (v.Apply && ReadVariable(v, x, lowerAtZero)) v.SetVariableValueSolver(static_cast<float>(x), true);
  }
  for (std::int16_t k = 1; k <= GLOBAL::VrkManager.NumGoals(); ++k) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(k);
    if (goal.Apply) goal.SetGoalActualSolver(static_cast<float>(GoalCurrentSolverValue(goal)));
  }
}

}  // namespace Optimization
