// Fluids of a run: fluid groups on pipes, legs and junctions; starting temperatures; the fluid
// properties of every pipe in solver units.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_JctTypeValues.h"

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/SameBytes.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "common/windows/InfoForm.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/database/CInsulation.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "solver/CLegObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace SOLVMOD {

std::vector<bool> IsEnergyBoundaryJct(1, false);
std::vector<std::string> FluidComponentNames{std::string()}, FluidComponentAliases{std::string()};
std::vector<std::int16_t> FluidComponentIds{0};
std::int16_t NumFluidComponents = 0;
std::vector<std::array<double, 3>> MixtureFractions(1, std::array<double, 3>{});
std::vector<float> ComponentMolWeights{0.0f};

namespace {

constexpr float kDefaultTemperatureR = 530.0f;


std::string Lang(const std::string& text, const std::string& x = {}, const std::string& y = {},
                 const std::string& z = {}) {
  if (GLOBAL::Language) return GLOBAL::Language->GetLangString(2, text, x, y, z);
  std::string out = text;
  for (const auto& [marker, value] : {std::pair<std::string, std::string>{"xxxx", x}, {"yyyy", y}, {"zzzz", z}}) {
    const auto at = out.find(marker);
    if (!value.empty() && at != std::string::npos) out.replace(at, marker.size(), value);
  }
  return out;
}

std::string PipeDetail(std::int16_t pipeIndex) {
  const CPipe& pipe = PipeRef(pipeIndex);
  const CGroup* group = COMPDATA::GroupManager.Group(pipe.FluidGroup);
  return "   " + Lang("Pipe xxxx, Fluid Group yyyy.", pipe.NumberAndName(false, 1, false),
                      group ? group->GroupName : std::string());
}

bool IsHeatTransferMode() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

float SystemValue(float value, const std::string& units, float (*factor)(const std::string&)) {
  return CommonStrings::IsTextSpecified(units) ? value * factor(units) : 1.0f;
}

// A value worked out from a number in a unit (and one more reading the working-out takes, such as
// a reference density), kept while they read the same bits and text: a run's set-up works the
// system fluid's values out again from settings that seldom change. A working-out that warned of
// an unknown unit is not kept, so that the next one warns again.
template <class Value>
class KeptConversion {
 public:
  template <class WorkOut>
  Value Of(float number, const std::string& units, std::uint32_t other, WorkOut workOut) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(number);
    // The unit texts are a few bytes: compared inline, without the library's call.
    if (held_ && bits == bits_ && other == other_ && CommonBytes::SameText(units, units_)) return value_;
    held_ = false;
    const std::uint32_t warnings = Units::UnknownUnitWarnings();
    value_ = workOut();
    bits_ = bits;
    other_ = other;
    units_ = units;
    held_ = Units::UnknownUnitWarnings() == warnings;
    return value_;
  }

 private:
  bool held_ = false;
  std::uint32_t bits_ = 0, other_ = 0;
  std::string units_;
  Value value_{};
};

// The system's temperature in Rankine, or that each pipe converts it (a unit without a scale).
struct SystemTemperature {
  float rankine = kDefaultTemperatureR;
  bool byPipe = false;
};

bool IsChempakFluid(const CFluid* fluid) { return fluid && (fluid->FluidType == 2 || fluid->FluidType == 3); }

std::string ChempakDataFolder() {
  if (GLOBAL::SearchPaths.size() > 9 && GLOBAL::SearchPaths[9]) return GLOBAL::SearchPaths[9]->CurrentPath();
  return std::string();
}

void LoadMixtureFractions(std::int16_t fluidIndex) {
  Chempak::SetChempakMixtureFractions(MixtureFractions, NumFluidComponents, 1, true, fluidIndex);
}

// The Chempak state of a heat-transfer model: the components of its Chempak fluid, their
// fractions and molecular weights. False when the components cannot be loaded.
bool SetupChempakFluid() {
  const std::int16_t n = FindFirstFluidOfType2or3();
  if (n < 1) {
    NumFluidComponents = 1;
    return true;
  }
  if (!BuildModelFluidList(n, n)) return false;
  const CFluid* fluid = COMPDATA::SysProps.Fluid(n);
  const std::int16_t count = fluid->FluidType == 2 ? std::int16_t{1} : fluid->CPNumFluidsInMixture();
  NumFluidComponents = count;
  MixtureFractions.assign(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) + 1, std::array<double, 3>{});
  for (std::int16_t i = 1; i <= count; ++i) {
    const CCPMixture* component = fluid->FluidType == 2 ? nullptr : fluid->CPMixture(i);
    MixtureFractions[static_cast<std::size_t>(i)][1] = component ? component->MixtureFraction : 1.0;
  }
  LoadMixtureFractions(n);
  return true;
}

// Molecular weight of each component of the Chempak fluid of a heat-transfer model, each read
// with that component alone; the model's fractions are loaded again afterwards.
void SetComponentMolWeights() {
  const std::int16_t n = FindFirstFluidOfType2or3();
  if (n < 1) return;
  const auto saved = MixtureFractions;
  ComponentMolWeights.assign(static_cast<std::size_t>(std::max<std::int16_t>(NumFluidComponents, 0)) + 1, 0.0f);
  for (std::int16_t l = 1; l <= NumFluidComponents; ++l) {
    SetPureComponentFraction(1, l);
    LoadMixtureFractions(n);
    ComponentMolWeights[static_cast<std::size_t>(l)] = static_cast<float>(Chempak::GetChempakComponentMolWeight(8, l));
  }
  if (static_cast<std::size_t>(n) < FluidTempUnitCodes.size()) FluidTempUnitCodes[static_cast<std::size_t>(n)] = 4;
  MixtureFractions = saved;
  LoadMixtureFractions(n);
}

// The temperature scale a fluid's property route takes: water and steam are asked in degrees
// Rankine whatever temperature unit the fluid record names; the other fluids in that unit.
std::int16_t FluidRouteTemperatureCode(const CFluid& fluid) {
  return fluid.FluidType == 4 ? std::int16_t{4} : GetTemperatureUnitCode(fluid.TemperatureUnits);
}

// The solids of a fluid for a pipe: at the pipe's mean pressure for the sources whose
// properties depend on it, else at the atmosphere; t in the fluid's own temperature unit.
void SetPipeSolids(CFluid& fluid, const CPipe& pipe, float t) {
  const bool pressureSource = fluid.FluidType >= 2 && fluid.FluidType <= 4;
  const double pressure = pressureSource ? pipe.OutputPipePressureAverage(-1) : COMPDATA::SysProps.AtmPressurePsia;
  fluid.SetSolidFractions(static_cast<float>(pressure), t);
}

}  // namespace

bool BuildModelFluidList(std::int16_t first, std::int16_t last) {
  std::vector<std::string> names{std::string()};
  std::vector<std::int16_t> ids{0};
  const SysPropsData& sys = COMPDATA::SysProps;
  for (std::int32_t f = first; f <= last; ++f) {
    const CFluid* fluid = sys.Fluid(static_cast<std::int16_t>(f));
    if (!fluid) continue;
    if (fluid->CPNumFluidsInMixture() != 0) {
      for (std::int16_t i = 1; i <= fluid->CPNumFluidsInMixture(); ++i) {
        const CCPMixture* component = fluid->CPMixture(i);
        if (!component || component->MixtureFraction < 0.0f) continue;
        names.push_back(component->FluidName);
        ids.push_back(component->Fluid_IR);
      }
    } else {
      names.push_back(fluid->FluidName);
      ids.push_back(fluid->CPFluid_IR);
    }
  }
  // A component named twice is loaded once: a repeat is overwritten by the last entry.
  std::size_t count = names.size() - 1;
  for (std::size_t i = count; i >= 2; --i) {
    const std::string name = CommonStrings::ToUpper(names[i]);
    for (std::size_t j = 1; j < i; ++j) {
      if (CommonStrings::ToUpper(names[j]) != name) continue;
      names[j] = names[count];
      ids[j] = ids[count];
      --count;
      break;
    }
  }
  names.resize(count + 1);
  ids.resize(count + 1);
  NumFluidComponents = static_cast<std::int16_t>(count);
  FluidComponentNames = names;
  FluidComponentIds = ids;
  FluidComponentAliases.assign(count + 1, std::string());
  for (std::size_t i = 1; i <= count; ++i) FluidComponentAliases[i] = FLUID::GetFluidAlias(names[i]);
  return Chempak::LoadChempakModelFluids(ChempakDataFolder(), FluidComponentIds, NumFluidComponents);
}

void SetPureComponentFraction(std::int16_t column, std::int16_t component) {
  if (column < 1 || column > 2) return;
  const auto size = static_cast<std::size_t>(std::max<std::int16_t>(NumFluidComponents, 0)) + 1;
  if (MixtureFractions.size() < size) MixtureFractions.resize(size, std::array<double, 3>{});
  for (std::size_t i = 1; i < size; ++i) {
    MixtureFractions[i][static_cast<std::size_t>(column)] = static_cast<std::int32_t>(i) == component ? 1.0 : 0.0;
  }
}

void GetPropertyRangeMessage(std::int16_t kind, std::string& text, bool show) {
  const std::string tUnit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[7]);
  const std::string pUnit = CommonStrings::TrimBlanks(COMPDATA::InputPrefs.PreferredUnits[6]);
  auto temperature = [&](const char* lead, float limitR) {
    return std::string(lead) + CommonNumbers::NumberToText(Units::ConvertTemperature(limitR, "Deg. R", tUnit)) + " " +
           tUnit;
  };
  auto pressure = [&](const char* lead, float limitPsia) {
    return std::string(lead) + CommonNumbers::NumberToText(Units::ConvertPressure(limitPsia, "psia", pUnit)) + " " +
           pUnit;
  };
  switch (kind) {
    case 1: text = temperature("Temperature is below lower range of ", RangeLimitMinTemperature); break;
    case 2: text = temperature("Temperature is above upper range of ", RangeLimitMaxTemperature); break;
    case 3: text = pressure("Pressure is below lower range of ", RangeLimitMinPressure); break;
    case 4: text = pressure("Pressure is above upper range of ", RangeLimitMaxPressure); break;
    default: return;
  }
  if (show) {
    COMMON::Beep();
    COMMON::ShowMessageBoxTitled(text, COMMON::kMsgCritical, GLOBAL::AppTitle);
  }
}

namespace {
[[gnu::noinline]] bool SetupMultiFluidGroups(bool show);
}  // namespace

bool SetupFluidGroups(bool show) {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  if (mode != 3) {
    const bool keepOwn = mode == 1 && WORKMOD::IsSlurryModelActive();
    // Two at a time (the junctions too): each one's stores are a few instructions, the loop's own
    // test as many again.
#pragma GCC unroll 2
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe& pipe = PipeRef(p);
      pipe.FluidIndex = keepOwn ? std::max<std::int16_t>(pipe.FluidIndex, 1) : std::int16_t{1};
      pipe.FluidGroup = 0;
    }
#pragma GCC unroll 2
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon& jct = JctRef(j);
      jct.FluidIndex = 1;
      jct.FluidGroup = 0;
      jct.FluidPipeIndex = 0;
    }
    // The legs are left as they are: a run's set-up builds them again after this step, each
    // without a fluid, and only the several-fluid groups (set up after the build) read a leg's.
    return true;
  }
  return SetupMultiFluidGroups(show);
}

namespace {

// SetupFluidGroups of a model of several fluids. Out of line: the other models' pass then keeps
// no frame for the error lists.
[[gnu::noinline]] bool SetupMultiFluidGroups(bool show) {
  if (show) AddProgressMessage("Setting up fluid groups...");
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeRef(p).FluidIndex = PipeRef(p).FluidGroup = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    jct.FluidIndex = jct.FluidGroup = jct.FluidPipeIndex = 0;
  }
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    CLegObject& leg = *Leg(l);
    leg.FluidIndex = leg.FluidGroup = leg.FluidPipeIndex = 0;
  }

  std::vector<std::string> lines;
  int errors = 0;
  auto error = [&](const std::string& line) {
    lines.push_back(line);
    ++errors;
  };
  CGroupManager& groups = COMPDATA::GroupManager;
  CJctHost& host = JunctionModel::Host();

  // Assignment from the applied fluid groups.
  for (std::int16_t g = 1; g <= groups.NumGroups(); ++g) {
    const CGroup* group = groups.Group(g);
    if (!group || group->FluidType <= 0 || !group->Apply) continue;
    const std::int16_t fluid = FLUID::FindFluidIndex(COMPDATA::SysProps, group->FluidName, group->FluidType, 0);
    for (std::int16_t i = 1; i <= group->NumPipes(); ++i) {
      const std::int16_t p = host.GetPipeIndex(group->PipeTag(i));
      if (p < 1 || p > GLOBAL::NumPipes) continue;
      CPipe& pipe = PipeRef(p);
      const std::string name = pipe.NumberAndName(false, 1, false);
      if (pipe.FluidGroup != 0) {
        const CGroup* first = groups.Group(pipe.FluidGroup);
        error(Lang("Pipe xxxx is in Groups yyyy and zzzz. Can only be in one fluid group.", name, group->GroupName,
                   first ? first->GroupName : std::string()));
        continue;
      }
      pipe.FluidGroup = g;
      pipe.FluidIndex = fluid;
      if (fluid == 0) {
        error(Lang("Pipe xxxx in Group yyyy uses fluid 'zzzz' which no longer exists as a fluid in this model.", name,
                   group->GroupName, group->FluidName));
      }
    }
  }
  // Every pipe needs a group.
  if (errors == 0) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeRef(p).FluidGroup == 0) {
        error(Lang("Pipe xxxx was not assigned to any fluid group.", PipeRef(p).NumberAndName(false, 1, false)));
      }
    }
  }
  // One fluid along each leg.
  if (errors == 0) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = PipeRef(p);
      CLegObject* leg = Leg(static_cast<std::int16_t>(pipe.PipeInWhichLeg < 0 ? -pipe.PipeInWhichLeg : pipe.PipeInWhichLeg));
      if (!leg) continue;
      if (leg->FluidGroup == 0) {
        leg->FluidIndex = pipe.FluidIndex;
        leg->FluidGroup = pipe.FluidGroup;
        leg->FluidPipeIndex = p;
      } else if (leg->FluidGroup != pipe.FluidGroup) {
        error(Lang("The following two pipes are in the same flow sequence but are assigned different fluids:"));
        lines.push_back(PipeDetail(p));
        lines.push_back(PipeDetail(leg->FluidPipeIndex));
      }
    }
  }
  // One fluid at each junction.
  if (errors == 0) {
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const CLegObject& leg = *Leg(l);
      for (std::int16_t i = 0; i <= leg.NumJcts() - 1; ++i) {
        const std::int16_t j = leg.JctIndex(i);
        if (j < 1 || j > GLOBAL::NumJcts) continue;
        std::int16_t pipeAtJct = leg.PipeIndex(1);
        if (i > 0) {
          pipeAtJct = GetPipeEndAtJunction(leg.PipeIndex(i), j) != 0 ? leg.PipeIndex(i) : leg.LastPipeIndex(false);
        }
        CJctCommon& jct = JctRef(j);
        if (jct.FluidGroup == 0) {
          jct.FluidIndex = leg.FluidIndex;
          jct.FluidGroup = leg.FluidGroup;
          jct.FluidPipeIndex = pipeAtJct;
        } else if (jct.FluidGroup != leg.FluidGroup) {
          error(Lang("Junction xxxx is connected to the following two pipes from different fluid groups:",
                     jct.NumberAndName(false, 1, false)));
          lines.push_back(PipeDetail(jct.FluidPipeIndex));
          lines.push_back(PipeDetail(pipeAtJct));
        }
      }
    }
  }
  // At most one Chempak fluid.
  if (errors == 0) {
    std::vector<std::string> names{std::string()};
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      const CFluid* fluid = COMPDATA::SysProps.Fluid(Leg(l)->FluidIndex);
      if (!fluid || (fluid->FluidType != 2 && fluid->FluidType != 3)) continue;
      const std::string alias = fluid->FluidNameAlias;
      const bool showAlias = CommonStrings::IsTextSpecified(alias) && CommonStrings::ToUpper(alias) != CommonStrings::ToUpper(fluid->FluidName);
      names.push_back(showAlias ? fluid->FluidName + " (" + alias + ")" : fluid->FluidName);
    }
    int count = static_cast<int>(names.size()) - 1;
    CommonStrings::RemoveDuplicateStrings(names, count, false);
    if (count > 1) {
      error(Lang("Can only use one Chempak fluid or Chempak fluid mixture, and this model uses the xxxx listed below:",
                 std::to_string(count)));
      for (int i = 1; i <= count; ++i) lines.push_back("   " + names[static_cast<std::size_t>(i)]);
    }
  }
  if (errors == 0) return true;

  RunStatus = -39;
  const std::string caption = "Fluid Group Errors";
  const std::string header = "Errors in fluid groups for multifluid heat transfer:";
  if (GLOBAL::BatchMode) {
    AddMessageLine("  - Error: See information below");
    AddMessageLine("\t" + caption);
    AddMessageLine("\t" + header);
    for (const std::string& line : lines) AddMessageLine("\t" + line);
  } else if (ui::Backend* backend = ui::CurrentBackend()) {
    backend->services().setMousePointer(ui::MousePointer::Default);
    InfoForm form(*backend);
    form.setCaption(caption);
    form.LBL_Header.setCaption(header);
    std::vector<std::string> list{std::string()};
    list.insert(list.end(), lines.begin(), lines.end());
    form.ShowDataWithArray(list, static_cast<std::int16_t>(lines.size()), true, true);
  }
  return false;
}

}  // namespace

void SetEnergyBoundaryJcts() {
  // Cleared word by word where the list has its size already (an assign would go bit by bit).
  const std::size_t size = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) + 1;
  if (IsEnergyBoundaryJct.size() == size) {
    std::fill(IsEnergyBoundaryJct.begin(), IsEnergyBoundaryJct.end(), false);
  } else {
    IsEnergyBoundaryJct.assign(size, false);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = JctRef(j);
    const CJctType* type = jct.SpecificJunctionType();
    bool boundary = false;
    switch (jct.JctType) {
      case 2:
      case 4: boundary = jct.NumberOfPipes() < 2 || !JctTypeValues::BalancesEnergy(jct); break;
      case 3: boundary = type && type->Position() == 0; break;
      case 1: boundary = JctTypeValues::BoundaryFlow(jct) > 0.0f; break;
      default: break;
    }
    IsEnergyBoundaryJct[static_cast<std::size_t>(j)] = boundary;
  }
}

namespace {
// The steps of the input set-up; SetupSolverInput runs them and reports a failure. A function of
// its own: inlined into the trapped call, its passes over the pipes come out slower.
[[gnu::noinline]] void SetupSolverInputSteps(bool show);
}  // namespace

void SetupSolverInput(bool show) {
  RunSetupStepTrapped([show] { SetupSolverInputSteps(show); }, [](const std::string& text) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred during model setup:\r\n\r\n      " + text, COMMON::kMsgInformation);
  });
}

namespace {

// table.assign(count, value) for the tables by fluid that every set-up fills afresh: a table of
// one fluid (two entries) that already has its two is written in place, without the library's
// fill and its call for the zeros.
template <class T>
void FillByFluid(std::vector<T>& table, std::size_t count, T value) {
  if (count == 2 && table.size() == 2) {
    table[0] = value;
    table[1] = value;
    return;
  }
  table.assign(count, value);
}

// Pipe temperatures are converted into Rankine (the empty unit).
const std::string kRankine;
// The system's temperature in Rankine as the last set-up worked it out. The kept values of the
// set-up are objects of the file, not of their functions: a call asks no guard of them.
KeptConversion<SystemTemperature> keptSystemTemperature;

void SetupSolverInputSteps(bool show) {
  if (show) AddProgressMessage("Setting up input...");
  SizeJctSolverArrays();
  const SysPropsData& sys = COMPDATA::SysProps;
  const std::int16_t mode = sys.PropertyVariation;
  // The Chempak components of the model's fluid.
  if (IsHeatTransferMode()) {
    if (!SetupChempakFluid()) RunStatus = -5;
  } else if (IsChempakFluid(sys.Fluid(1)) && !BuildModelFluidList(1, 1)) {
    RunStatus = -5;
  }
  if (RunStatus != 0) return;
  // The wall and insulation conductivities of the pipes, from their layers or the databases.
  ::MatInsThermalProps.Clear();
  if (IsHeatTransferMode()) ::MatInsThermalProps.SetupObj();
  // With constant properties every pipe starts at the system's temperature: converted once when
  // its unit is one the conversion knows, else for every pipe, each reporting the unit.
  float systemTemperature = kDefaultTemperatureR;
  bool systemTemperatureByPipe = false;
  if (mode == 0) {
    const CFluid* fluid = sys.Fluid(1);
    if ((!fluid || fluid->IndependentVariableType == 0) && CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits)) {
      const auto& units = sys.FluidTemperatureUnits;
      const SystemTemperature converted = keptSystemTemperature.Of(sys.FluidTemperature, units, 0, [] {
        float scale = 0.0f;
        float offset = 0.0f;
        Units::GetTemperatureScaleOffset(sys.FluidTemperatureUnits, scale, offset);
        if (scale == 0.0f) return SystemTemperature{kDefaultTemperatureR, true};
        return SystemTemperature{Units::ConvertTemperature(sys.FluidTemperature, sys.FluidTemperatureUnits, kRankine), false};
      });
      systemTemperature = converted.rankine;
      systemTemperatureByPipe = converted.byPipe;
    }
  }
  const double clampedSystemTemperature = ClampTemperature(systemTemperature);
  // The pass's stores and calls change no list or count: the lists are read once, not after
  // every call.
  const ListsAtHand lists;
  // One pass where every pipe starts at the system's temperature converted once (held), one for
  // any other start: the first asks nothing of the mode or the pipe for the temperature.
  const auto setPipes = [&](auto held) {
    for (std::int16_t p = 1; p <= lists.numPipes; ++p) {
      CPipe& pipe = *lists.pipes[p];
      // A pipe connected at one end only still takes that end's elevation from its junction.
      // The junctions at its ends are found in the lists read before the pass.
      if (pipe.UpstreamJctIndex > 0 || pipe.DownstreamJctIndex > 0)
        pipe.SetEndElevationsToJcts(lists.Jct(pipe.UpstreamJctIndex), lists.Jct(pipe.DownstreamJctIndex));
      pipe.AddLossK(false);
      float t1 = kDefaultTemperatureR;
      if constexpr (decltype(held)::value) {
        t1 = systemTemperature;
      } else {
        switch (mode) {
          case 0:
            t1 = Units::ConvertTemperature(sys.FluidTemperature, sys.FluidTemperatureUnits, kRankine);
            break;
          case 1: {
            std::int16_t index = FLUID::FindFluidIndex(sys, pipe.FluidName, pipe.FluidType, 0);
            if (index == 0) index = 1;
            const CFluid* fluid = sys.Fluid(index);
            if ((!fluid || fluid->IndependentVariableType == 0) &&
                CommonStrings::IsTextSpecified(pipe.FluidTemperatureUnits)) {
              t1 = Units::ConvertTemperature(pipe.FluidTemperature, pipe.FluidTemperatureUnits, kRankine);
            }
            break;
          }
          default:
            if (pipe.HeatTransferModel == 1) t1 = pipe.AmbientTemperatureDegR();
            break;
        }
      }
      pipe.SetOutputPipeTemperature(1, t1);
      pipe.SetOutputPipeTemperature(2, t1);
      // The wall profile of a pipe that exchanges heat: one section; unset entries of a convective
      // pipe start at its ambient temperature. (Held, the mode is 0.)
      if (!decltype(held)::value && (mode == 2 || mode == 3) && pipe.HeatTransferModel >= 2 &&
          pipe.HeatTransferModel <= 4) {
        CPipeWallHT& wall = pipe.PipeWallHT();
        wall.CreateSections(1, false);
        if (pipe.HeatTransferModel == 2) {
          for (std::int16_t section = 0; section <= wall.NumSections(); ++section) {
            for (std::int16_t layer = 0; layer <= 6; ++layer) {
              if (wall.TempProfile(layer, section) <= 0.0)
                wall.SetTempProfile(layer, section, pipe.AmbientTemperatureDegR());
            }
            wall.SetTempProfile(0, section, ClampTemperature(wall.TempProfile(0, section)));
          }
        }
      }
      if (pipe.UpstreamJctIndex > 0 || pipe.DownstreamJctIndex > 0) {
        // The limits stand through the loop: the system's temperature is clamped once.
        const double clamped = decltype(held)::value ? clampedSystemTemperature : ClampTemperature(t1);
        if (pipe.UpstreamJctIndex > 0) lists.jcts[pipe.UpstreamJctIndex]->OutputTemperatureStag = clamped;
        if (pipe.DownstreamJctIndex > 0) lists.jcts[pipe.DownstreamJctIndex]->OutputTemperatureStag = clamped;
      }
    }
  };
  if (mode == 0 && !systemTemperatureByPipe) {
    setPipes(std::true_type{});
  } else {
    setPipes(std::false_type{});
  }
  // Only the energy balance reads the energy boundaries; without one no list stands.
  if (IsHeatTransferMode()) {
    SetEnergyBoundaryJcts();
  } else {
    IsEnergyBoundaryJct.clear();
  }

  // Temperature codes and reference states of the fluids.
  const std::int16_t fluids = mode == 3 ? std::max<std::int16_t>(sys.NumFluids, 1) : std::int16_t{1};
  FillByFluid<std::int16_t>(FluidTempUnitCodes, static_cast<std::size_t>(fluids) + 1, 4);
  FillByFluid(FluidRefTemperatures, static_cast<std::size_t>(fluids) + 1, 0.0f);
  FillByFluid(FluidRefEnthalpies, static_cast<std::size_t>(fluids) + 1, 0.0f);
  for (std::int16_t f = 1; f <= fluids; ++f) {
    const CFluid* fluid = sys.Fluid(f);
    if (!fluid) continue;
    FluidTempUnitCodes[static_cast<std::size_t>(f)] = FluidRouteTemperatureCode(*fluid);
    if (IsHeatTransferMode() && fluid->RefTemp > -99999.0f) {
      FluidRefTemperatures[static_cast<std::size_t>(f)] =
          Units::ConvertTemperature(fluid->RefTemp, fluid->TemperatureUnits, "");
      FluidRefEnthalpies[static_cast<std::size_t>(f)] =
          fluid->RefEnthalpy * Units::EnthalpyToBtuPerLbmFactor(fluid->RefEnthalpyUnits);
    }
    if (IsHeatTransferMode() && (fluid->FluidType == 2 || fluid->FluidType == 3)) {
      FluidTempUnitCodes[static_cast<std::size_t>(f)] = 4;
    }
  }
  if (IsHeatTransferMode()) SetComponentMolWeights();
}

}  // namespace

namespace {
// The system fluid's density and viscosity in solver units as the last set-up worked them out.
KeptConversion<float> keptDensity;
KeptConversion<float> keptViscosity;
}  // namespace

void SetPipeFluidProperties() {
  // The points of a system or pump curve are solved with the fluid properties of the run the
  // curve starts from, so that every point sees the same fluid.
  if (GLOBAL::RunningSolverForSystemCurve) {
    bool set = true;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && set; ++p) set = PipeRef(p).rho() > 0.0f;
    if (set) return;
  }
  const SysPropsData& sys = COMPDATA::SysProps;
  // A density in "S.G. air" reads the air's density.
  const float sysDensity = keptDensity.Of(
      sys.FluidDensity, sys.FluidDensityUnits, std::bit_cast<std::uint32_t>(Units::AirDensity),
      [] { return SystemValue(sys.FluidDensity, sys.FluidDensityUnits, Units::DensityToLbmPerFt3Factor); });
  const float sysViscosity = keptViscosity.Of(sys.FluidViscosity, sys.FluidViscosityUnits, 0, [] {
    return SystemValue(sys.FluidViscosity, sys.FluidViscosityUnits, Units::ViscosityToBaseFactor);
  });
  const bool systemVp = CommonStrings::IsTextSpecified(sys.FluidVaporPressureUnits);
  const bool slurry = WORKMOD::IsSlurryModelActive();
  // Constant properties: the system fluid's solids at the system's state. The fractions follow
  // from the stored concentration and the model file does not keep them.
  if (slurry && sys.PropertyVariation == 0) {
    if (CFluid* fluid = sys.Fluid(1); fluid && fluid->NumSolidsAdded > 0 && fluid->FluidSolid()) {
      float t = sys.FluidTemperature;
      if (CommonStrings::IsTextSpecified(sys.FluidTemperatureUnits) && CommonStrings::IsTextSpecified(fluid->TemperatureUnits))
        t = Units::ConvertTemperature(t, sys.FluidTemperatureUnits, fluid->TemperatureUnits);
      fluid->SetSolidFractions(sys.AtmPressurePsia, t);
    }
  }
  // The pass's stores and calls change no list, count or setting: they are read once before it.
  const ListsAtHand lists;
  const std::int16_t variation = sys.PropertyVariation;
  // Constant properties without a vapor pressure, as most models have them, in a pass of their own
  // (plain): it asks nothing of the variation or the vapor pressure for each pipe.
  const auto setPipes = [&](auto plain, auto fluidSlurry) {
    // Two at a time: with constant properties a pipe's part is a few instructions.
#pragma GCC unroll 2
    for (std::int16_t p = 1; p <= lists.numPipes; ++p) {
      CPipe& pipe = *lists.pipes[p];
      if constexpr (decltype(fluidSlurry)::value) pipe.TakeFluidSlurryValues();
      switch (decltype(plain)::value ? std::int16_t{0} : variation) {
        case 0:
          pipe.mu = sysViscosity;
          pipe.Setrho(sysDensity);
          if (!decltype(plain)::value && systemVp) {
            pipe.Setvp(1, Units::ConvertPressureToPsia(sys.FluidVaporPressure, sys.FluidVaporPressureUnits));
            pipe.Setvp(2, pipe.vp(1));
          }
          break;
        case 1: {
          if (slurry) {
            // The solids of the pipe's fluid at its temperature, in the fluid's own unit.
            if (CFluid* fluid = sys.Fluid(pipe.FluidIndex)) {
              float t = kDefaultTemperatureR;
              if (fluid->IndependentVariableType == 0 &&
                  CommonStrings::IsTextSpecified(pipe.FluidTemperatureUnits)) {
                t = Units::ConvertTemperature(pipe.FluidTemperature, pipe.FluidTemperatureUnits, "");
              }
              SetPipeSolids(*fluid, pipe, ConvertRankineTo(t, FluidRouteTemperatureCode(*fluid)));
            }
          }
          const bool ownDensity =
              !sys.AlwaysUseConstantDensity && CommonStrings::IsTextSpecified(pipe.FluidDensityUnits);
          pipe.Setrho(ownDensity ? pipe.FluidDensity * Units::DensityToLbmPerFt3Factor(pipe.FluidDensityUnits)
                                 : sysDensity);
          pipe.mu = CommonStrings::IsTextSpecified(pipe.FluidViscosityUnits)
                        ? pipe.FluidViscosity * Units::ViscosityToBaseFactor(pipe.FluidViscosityUnits)
                        : sysViscosity;
          // The pipe's own vapor pressure, else the system's, else the one it has.
          if (CommonStrings::IsTextSpecified(pipe.FluidVaporPressureUnits)) {
            pipe.Setvp(1,
                       Units::ConvertPressureToPsia(pipe.FluidVaporPressure, pipe.FluidVaporPressureUnits));
          } else if (systemVp) {
            pipe.Setvp(1, Units::ConvertPressureToPsia(sys.FluidVaporPressure, sys.FluidVaporPressureUnits));
          }
          pipe.Setvp(2, pipe.vp(1));
          break;
        }
        default: {
          CFluid* fluid = sys.Fluid(pipe.FluidIndex);
          if (!fluid) break;
          const double t1 = pipe.OutputPipeTemperature(1), t2 = pipe.OutputPipeTemperature(2);
          const double mean = pipe.HeatTransferModel == 2 && t1 != t2
                                  ? LogMeanTemperature(t1, t2, pipe.AmbientTemperatureDegR())
                                  : 0.5 * (t1 + t2);
          const float t =
              ConvertRankineTo(mean, FluidTempUnitCodes.size() > static_cast<std::size_t>(pipe.FluidIndex)
                                         ? FluidTempUnitCodes[static_cast<std::size_t>(pipe.FluidIndex)]
                                         : std::int16_t{4});
          const double pressure = pipe.OutputPipePressureAverage(-1);
          if (slurry) SetPipeSolids(*fluid, pipe, t);
          float rho = pipe.rho(), mu = pipe.mu, cp = pipe.cp, kt = pipe.kt;
          switch (fluid->FluidType) {
            case 1:
            case 5:
              rho = fluid->GetDensityValue(t, true) * Units::DensityToLbmPerFt3Factor(fluid->DensityUnits);
              mu = fluid->GetViscosityValue(t, true) * Units::ViscosityToBaseFactor(fluid->ViscosityUnits);
              if (CommonStrings::IsTextSpecified(fluid->SpecificHeatUnits)) {
                cp = fluid->GetSpecificHeatValue(t, true) *
                     Units::SpecificHeatToBaseFactor(fluid->SpecificHeatUnits);
              }
              if (CommonStrings::IsTextSpecified(fluid->ThermalConductivityUnits)) {
                kt = fluid->GetThermalConductivityValue(t, true) *
                     Units::ConductivityToBaseFactor(fluid->ThermalConductivityUnits);
              }
              break;
            case 2:
            case 3: {
              std::int16_t error = 0;
              const float index = pipe.FluidIndex;
              rho = static_cast<float>(Chempak::GetChempakProperty(2, pressure, t, 0, error, 0, 0, index));
              mu = static_cast<float>(Chempak::GetChempakProperty(6, pressure, t, 0, error, 0, 0, index));
              cp = static_cast<float>(Chempak::GetChempakProperty(5, pressure, t, 0, error, 0, 0, index));
              kt = static_cast<float>(Chempak::GetChempakProperty(7, pressure, t, 0, error, 0, 0, index));
              break;
            }
            case 4:
              rho = static_cast<float>(
                  FLUID::GetSteamProperty(1, 2, 4, pressure, t, -1, false, pipe.FluidIndex));
              mu = static_cast<float>(
                  FLUID::GetSteamProperty(1, 2, 13, pressure, t, -1, false, pipe.FluidIndex));
              cp = static_cast<float>(
                  FLUID::GetSteamProperty(1, 2, 14, pressure, t, -1, false, pipe.FluidIndex));
              kt = static_cast<float>(
                  FLUID::GetSteamProperty(1, 2, 12, pressure, t, -1, false, pipe.FluidIndex));
              break;
            default:
              break;
          }
          if (sys.AlwaysUseConstantDensity) rho = sysDensity;
          pipe.Setrho(rho > 0.0f ? rho : 100.0f);
          pipe.mu = mu > 0.0f ? mu : 1.0f;
          pipe.cp = cp > 0.0f ? cp : 1.0f;
          pipe.kt = kt > 0.0f ? kt : 1.0f;
          break;
        }
      }
    }
  };
  if (variation == 0 && !systemVp) {
    // The pipes' slurry set-up (FLUID::SetSolidInformationAllPipes) takes its model's part first
    // and, where the pipes read their fluid's values, its pipes' part in the same pass: the model's
    // part reads the fluids alone, which the pass leaves as they are, and neither part reads or
    // writes what the pass sets.
    const CPipe::SlurryOfPipes slurryOfPipes = CPipe::SetSolidInformationOfModel();
    if (slurryOfPipes == CPipe::SlurryOfPipes::kFluids) {
      setPipes(std::true_type{}, std::true_type{});
      // The pipes of the list past the count, if any, are not in the pass.
      const std::size_t past = static_cast<std::size_t>(std::max<std::int16_t>(lists.numPipes, 0)) + 1;
      if (past < GLOBAL::PipeList.size()) CPipe::SetSolidInformationOfPipes(GLOBAL::PipeList, slurryOfPipes, past);
      return;
    }
    setPipes(std::true_type{}, std::false_type{});
    CPipe::SetSolidInformationOfPipes(GLOBAL::PipeList, slurryOfPipes);
    return;
  }
  setPipes(std::false_type{}, std::false_type{});
  if (sys.PropertyVariation >= 2) SetReservoirDensities(0);
  FLUID::SetSolidInformationAllPipes();
}

void SetReservoirDensities(std::int16_t /*unused*/) {
  const SysPropsData& sys = COMPDATA::SysProps;
  if (sys.PropertyVariation != 2 && sys.PropertyVariation != 3) return;
  const float sysDensity = SystemValue(sys.FluidDensity, sys.FluidDensityUnits, Units::DensityToLbmPerFt3Factor);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    CJctReservoir* tank = jct.JctType == 2 ? jct.TypedSlot<CJctReservoir>(2) : nullptr;
    if (!tank || tank->BalanceEnergy == 0) continue;
    const std::int16_t fluidIndex = jct.FluidIndex >= 1 ? jct.FluidIndex : std::int16_t{1};
    CFluid* fluid = sys.Fluid(fluidIndex);
    if (!fluid) continue;
    const float t = ConvertRankineTo(tank->TemperatureSolver,
                                     FluidTempUnitCodes.size() > static_cast<std::size_t>(fluidIndex)
                                         ? FluidTempUnitCodes[static_cast<std::size_t>(fluidIndex)]
                                         : std::int16_t{4});
    // Pressure-dependent sources take the mean of the tank surface and its first pipe's end.
    double pressure = tank->SurfacePressureSolver;
    if (const CPipe* pipe = PipeAt(jct.PipeIndex(1))) {
      pressure = 0.5 * (pipe->OutputPressureStag(GetPipeEndAtJunction(jct.PipeIndex(1), j) == 2 ? 2 : 1) +
                        tank->SurfacePressureSolver);
    }
    if (WORKMOD::GetSlurryModelMode() == 2) {
      const bool pressureSource = fluid->FluidType >= 2 && fluid->FluidType <= 4;
      fluid->SetSolidFractions(static_cast<float>(pressureSource ? pressure : sys.AtmPressurePsia), t);
    }
    float rho = tank->DensityReservoir;
    if (sys.AlwaysUseConstantDensity) {
      rho = sysDensity;
    } else {
      switch (fluid->FluidType) {
        case 1:
        case 5: rho = fluid->GetDensityValue(t, true) * Units::DensityToLbmPerFt3Factor(fluid->DensityUnits); break;
        case 2:
        case 3: {
          std::int16_t error = 0;
          rho = static_cast<float>(Chempak::GetChempakProperty(2, pressure, t, 0, error, 0, 0, fluidIndex));
          break;
        }
        case 4: rho = static_cast<float>(FLUID::GetSteamProperty(1, 2, 4, pressure, t, -1, false, fluidIndex)); break;
        default: break;
      }
    }
    tank->DensityReservoir = rho > 0.0f ? rho : 100.0f;
    tank->UpdatePipeDepthData(false);
  }
}

}  // namespace SOLVMOD
