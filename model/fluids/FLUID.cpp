// The model's fluid list and the fluid utilities.
#include "model/fluids/FLUID.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/SOLVMOD_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/ASMEMod97.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipe.h"

namespace FLUID {

// Indexed by component number, with element 0 unused. Five empty strings mark a number that is not
// in use.
std::vector<std::array<std::string, 5>> ChempakComponentNames;
std::int16_t NumChempakComponents = 0;
// Starts as true and is lowered by CheckChempakDataVersion; ChempakDataPresent then reports no
// data whatever files exist.
bool ChempakFluidsAvailable = true;

namespace {

bool Specified(const std::string& text) { return CommonStrings::IsTextSpecified(text); }

// Each pipe refers to its own fluid-list entry.
bool PerPipeMode() { return COMPDATA::SysProps.PropertyVariation == 1 && WORKMOD::IsSlurryModelActive(); }

// Pipe indexes start at 1. Checks the index against both the pipe count and the actual list size,
// and the entry itself may be empty too, so callers must test for null.
CPipe* PipeAt(int index) {
  if (index < 1 || index > GLOBAL::NumPipes || index >= static_cast<int>(GLOBAL::PipeList.size())) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// An empty result makes JoinPath return the bare file name, so the files are then looked for in
// the current directory.
std::string ChempakFolder() {
  if (GLOBAL::SearchPaths.size() > 9 && GLOBAL::SearchPaths[9]) return GLOBAL::SearchPaths[9]->CurrentPath();
  return std::string();
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  return CommonStrings::TrimBlanks((std::filesystem::path(folder) / file).string());
}

}  // namespace

// ---- water and steam ----

std::string GetSteamPropertyUnits(std::int32_t code) {
  // Codes 9, 10 and 17 are known but have no unit and give "None"; an unknown code gives an empty
  // string.
  switch (code) {
    case 1: return "psia";
    case 2: return "deg. R";
    case 3: return "Btu/lbm";
    case 4: return "lbm/ft3";
    case 9:
    case 10:
    case 17: return "None";
    case 12: return "Btu/hr-ft-R";
    case 13: return "lbm/s-ft";
    case 14:
    case 15: return "Btu/lbm-R";
    case 16: return "ft/sec";
    default: return std::string();
  }
}

// Asks ASMEMod97 for one property from two given ones, then optionally corrects it for solids. A
// failed calculation sets RunStatus to -50 and returns 0.0, so a zero result has to be read
// together with the status.
double GetSteamProperty(std::int32_t givenCode1, std::int32_t givenCode2, std::int32_t requestedCode, double value1,
                        double value2, std::int16_t phaseArgument, bool applySolids, int fluidIndex) {
  // A pressure and a temperature, the codes usually given, take their units from strings made once.
  thread_local const std::string psia = GetSteamPropertyUnits(1), rankine = GetSteamPropertyUnits(2);
  const auto usual = [](std::int32_t code) { return code == 1 || code == 2; };
  const std::string own1 = usual(givenCode1) ? std::string() : GetSteamPropertyUnits(givenCode1);
  const std::string own2 = usual(givenCode2) ? std::string() : GetSteamPropertyUnits(givenCode2);
  // References avoid copying the strings. They may point to own1 and own2, which therefore have to
  // live until after the state calculation.
  const std::string& units1 = givenCode1 == 1 ? psia : givenCode1 == 2 ? rankine : own1;
  const std::string& units2 = givenCode2 == 1 ? psia : givenCode2 == 2 ? rankine : own2;
  std::int32_t hint = 0;
  // Turns the phase argument into the hint for the state calculation: 0 becomes 1, 1 becomes 2,
  // and -1 takes the model's SteamPhase, where 1 gives 2 and anything else gives 1. Other
  // arguments give no preference, 0.
  switch (phaseArgument) {
    case -1: hint = COMPDATA::SysProps.SteamPhase == 1 ? 2 : 1; break;
    case 0: hint = 1; break;
    case 1: hint = 2; break;
    default: hint = 0; break;
  }
  // The request and result lists of the state are kept from one call to the next, so that the
  // property asked for at every costing allocates nothing; a call made while one is under way
  // takes lists of its own.
  thread_local int depth = 0;
  thread_local std::vector<std::int16_t> keptRequested;
  thread_local std::vector<double> keptResults;
  std::vector<std::int16_t> ownRequested;
  std::vector<double> ownResults;
  std::vector<std::int16_t>& requested = depth == 0 ? keptRequested : ownRequested;
  std::vector<double>& results = depth == 0 ? keptResults : ownResults;
  // The lists are 1-based like the others: element 0 is a filler and the single request sits in
  // element 1. Assigning anew also clears what the previous call left in the kept lists.
  requested.assign({std::int16_t{0}, static_cast<std::int16_t>(requestedCode)});
  results.assign(2, 0.0);
  std::int16_t error = 0;
  // Counts down in its destructor, so the depth is right again even if the calculation throws;
  // otherwise later calls on this thread would no longer use the kept lists.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  {
    const Depth inCall(depth);
    ASMEMod97::CalcSteamState(static_cast<std::int16_t>(givenCode1), value1, units1,
                              static_cast<std::int16_t>(givenCode2), value2, units2, 1, requested, results, hint, error);
  }
  if (error != 0) {
    SOLVMOD::RunStatus = -50;
    return 0.0;
  }
  // Copied out before the solids correction. The depth is already back to its former value, so a
  // steam call made from in there could reuse and overwrite the kept lists.
  double result = results[1];
  if (fluidIndex > 0 && applySolids) {
    CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
    int kind = -1;
    // Density, viscosity, specific heat and conductivity have a solids effect; a request such as
    // enthalpy, code 3, keeps kind -1 and is returned as it is.
    switch (requestedCode) {
      case 4: kind = 0; break;
      case 13: kind = 1; break;
      case 14: kind = 2; break;
      case 12: kind = 3; break;
      default: break;
    }
    if (fluid != nullptr && kind >= 0) {
      // The correction needs a temperature. If neither given value is one, as with pressure and
      // enthalpy, 529.67 deg. R (70 deg. F) is used.
      const double temperature = givenCode1 == 2 ? value1 : (givenCode2 == 2 ? value2 : 529.67);
      result = fluid->GetSolidEffect(kind, result, GetSteamPropertyUnits(requestedCode), temperature, "deg. R");
    }
  }
  return result;
}

// ---- the fluid list ----

std::int16_t FindFluidIndex(const SysPropsData& sysProps, const std::string& fluidName, std::int16_t fluidType,
                            std::int16_t pipeIndex) {
  // With an entry per pipe, several entries can share name and type, and the search below would
  // return the first of them. The pipe's own entry is therefore tried first, and accepted if it
  // still matches.
  if (sysProps.PropertyVariation == 1 && pipeIndex > 0 && WORKMOD::IsSlurryModelActive()) {
    if (const CPipe* pipe = PipeAt(pipeIndex)) {
      const CFluid* own = sysProps.Fluid(pipe->FluidIndex);
      if (own != nullptr && own->FluidName == fluidName && own->FluidType == fluidType) return pipe->FluidIndex;
    }
  }
  for (int i = 1; i <= sysProps.NumFluids; ++i) {
    const CFluid* fluid = sysProps.Fluid(i);
    if (fluid != nullptr && fluid->FluidName == fluidName && fluid->FluidType == fluidType)
      return static_cast<std::int16_t>(i);
  }
  return 0;
}

// A non-zero index picks the entry directly and the name is not looked at; an index out of range
// does nothing. With index 0 the first entry of that name and type is removed.
void RemoveFluidFromList(const std::string& fluidName, std::int16_t fluidType, std::int16_t index) {
  SysPropsData& sp = COMPDATA::SysProps;
  int k = 0;
  if (index != 0) {
    if (index >= 1 && index <= sp.NumFluids) k = index;
  } else {
    k = FindFluidIndex(sp, fluidName, fluidType, 0);
  }
  if (k == 0) return;
  const int last = sp.NumFluids;
  // The last entry fills the gap, so the list order is not kept. Removing 2 of 5 turns entry 5
  // into entry 2, and pipes that refer to 5 are set to 2. Any other index held across this call
  // may be out of date.
  if (k != last) {
    sp.Fluids[static_cast<std::size_t>(k)] = std::move(sp.Fluids[static_cast<std::size_t>(last)]);
    if (index > 0 && WORKMOD::IsSlurryModelActive()) {
      for (int p = 1; p <= GLOBAL::NumPipes; ++p)
        if (CPipe* pipe = PipeAt(p); pipe != nullptr && pipe->FluidIndex == last)
          pipe->FluidIndex = static_cast<std::int16_t>(k);
    }
  }
  // Element 0 is unused, so a list of 5 has 6 elements; resizing to 5 leaves the valid indexes 1
  // to 4.
  sp.Fluids.resize(static_cast<std::size_t>(last));
  sp.NumFluids = static_cast<std::int16_t>(last - 1);
}

void SetSolidInformationAllPipes() { CPipe::SetSolidInformationOfPipes(GLOBAL::PipeList); }

// Entry 1 is kept even if nothing uses it. With an entry per pipe, use is decided by index;
// otherwise by name and type among the pipes and groups.
void RemoveUnusedFluids() {
  SysPropsData& sp = COMPDATA::SysProps;
  const bool perPipe = PerPipeMode();
  // Runs from the end because a removal moves the last entry into the gap: that entry has been
  // checked by then, so none is skipped. Counting up would pass over it.
  for (int i = sp.NumFluids; i >= 2; --i) {
    const CFluid* fluid = sp.Fluid(i);
    if (fluid == nullptr) continue;
    if (perPipe) {
      bool used = false;
      for (int p = 1; p <= GLOBAL::NumPipes && !used; ++p)
        if (const CPipe* pipe = PipeAt(p); pipe != nullptr && pipe->FluidIndex == i) used = true;
      if (!used) RemoveFluidFromList(fluid->FluidName, fluid->FluidType, static_cast<std::int16_t>(i));
    } else {
      // Copies, because the removal does away with the entry that owns these values.
      const std::string name = fluid->FluidName;
      const std::int16_t type = fluid->FluidType;
      // Pipe number 0 is passed so that no particular pipe is left out of the search; it also
      // selects the comparison by name.
      if (!IsFluidUsedByOtherPipe(name, type, 0) && !IsFluidUsedByOtherGroup(name, type, ""))
        RemoveFluidFromList(name, type, 0);
    }
  }
}

bool IsFluidUsedByOtherPipe(const std::string& fluidName, std::int16_t fluidType, std::int32_t pipeNumber) {
  // Here pipes share a fluid when they refer to the same entry, even if other entries have the
  // same name. An unknown pipe number counts as not shared.
  if (PerPipeMode() && pipeNumber > 0) {
    const int own = WORKMOD::GetPipeIndex(pipeNumber);
    const CPipe* ownPipe = PipeAt(own);
    if (ownPipe == nullptr) return false;
    for (int p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe* pipe = PipeAt(p);
      if (p != own && pipe != nullptr && pipe->FluidIndex == ownPipe->FluidIndex) return true;
    }
    return false;
  }
  for (int p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = PipeAt(p);
    if (pipe != nullptr && pipe->FluidName == fluidName && pipe->FluidType == fluidType && pipe->Number() != pipeNumber)
      return true;
  }
  return false;
}

// Compares name and type as for pipes, and leaves out the group whose name is given, so a group
// does not count as another user of its own fluid.
bool IsFluidUsedByOtherGroup(const std::string& fluidName, std::int16_t fluidType, const std::string& groupName) {
  for (int g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
    const CGroup* group = COMPDATA::GroupManager.Group(g);
    if (group != nullptr && group->FluidName == fluidName && group->FluidType == fluidType &&
        group->GroupName != groupName)
      return true;
  }
  return false;
}

// Looks through the components of mixtures as well as the plain fluids, and the first match wins.
// A mixture's own name is not compared, so it normally comes back unchanged, as does a name that
// is not found.
std::string GetFluidAlias(const std::string& fluidName) {
  const SysPropsData& sp = COMPDATA::SysProps;
  for (int i = 1; i <= sp.NumFluids; ++i) {
    const CFluid* fluid = sp.Fluid(i);
    if (fluid == nullptr) continue;
    // New fluids carry mixture number 1, so only an entry with components is a mixture here.
    if (fluid->CPMixtureNumber != 0 && fluid->CPNumFluidsInMixture() > 0) {
      for (int k = 1; k <= fluid->CPNumFluidsInMixture(); ++k)
        if (fluid->CPMixture(k)->FluidName == fluidName) return fluid->CPMixture(k)->FluidNameAlias;
    } else if (fluid->FluidName == fluidName) {
      return fluid->FluidNameAlias;
    }
  }
  return fluidName;
}

// Two fluids count as equal only if both are of type 3. The comparison goes by position and the
// fractions must match exactly, so the same components in another order differ.
bool MixtureDiffers(const CFluid* a, const CFluid* b) {
  if (a == nullptr || b == nullptr || a->FluidType != 3 || b->FluidType != 3) return true;
  if (a->CPNumFluidsInMixture() != b->CPNumFluidsInMixture()) return true;
  for (int k = 1; k <= a->CPNumFluidsInMixture(); ++k) {
    const CCPMixture* x = a->CPMixture(k);
    const CCPMixture* y = b->CPMixture(k);
    if (x->FluidName != y->FluidName || x->MixtureFraction != y->MixtureFraction) return true;
  }
  return false;
}

// Without the slurry model solids play no part and no difference is reported. A missing solid is
// compared as one with empty texts and zero values.
bool SolidsDiffer(const CFluid* a, const CFluid* b) {
  if (!WORKMOD::IsSlurryModelActive()) return false;
  if (a == nullptr || b == nullptr) return true;
  const CSolids* sa = a->FluidSolid();
  const CSolids* sb = b->FluidSolid();
  if (a->FluidSolidSource != b->FluidSolidSource) return true;
  if ((sa ? sa->SolidName : "") != (sb ? sb->SolidName : "")) return true;
  if (a->SolidConcentrationType != b->SolidConcentrationType || a->SolidConcentration != b->SolidConcentration ||
      a->SolidConcentrationUnits != b->SolidConcentrationUnits)
    return true;
  if (a->OverrideSolidDensity != b->OverrideSolidDensity) return true;
  // The two flags are equal from here on, so testing one fluid is enough. Values are compared only
  // when the override is on, so one left over from a switched-off override makes no difference.
  // Both densities are taken at the same temperature, 20.
  if (a->OverrideSolidDensity) {
    const float da = sa ? sa->GetDensityValue(20.0f) : 0.0f;
    const float db = sb ? sb->GetDensityValue(20.0f) : 0.0f;
    if (da != db || (sa ? sa->DensityUnits : "") != (sb ? sb->DensityUnits : "")) return true;
  }
  if (a->OverrideViscosity != b->OverrideViscosity) return true;
  if (a->OverrideViscosity && (a->NewViscosity != b->NewViscosity || a->NewViscosityUnits != b->NewViscosityUnits))
    return true;
  // d50 and d85: the override value and unit, or the solid's own size and unit.
  if (a->OverrideD50 != b->OverrideD50) return true;
  if (a->OverrideD50) {
    if (a->NewD50Value != b->NewD50Value || a->NewD50Units != b->NewD50Units) return true;
  } else if ((sa ? sa->d50() : 0.0f) != (sb ? sb->d50() : 0.0f) ||
             (sa ? sa->d50d85Units() : "") != (sb ? sb->d50d85Units() : "")) {
    return true;
  }
  if (a->OverrideD85 != b->OverrideD85) return true;
  if (a->OverrideD85) {
    if (a->NewD85Value != b->NewD85Value || a->NewD85Units != b->NewD85Units) return true;
  } else if ((sa ? sa->d85() : 0.0f) != (sb ? sb->d85() : 0.0f) ||
             (sa ? sa->d50d85Units() : "") != (sb ? sb->d50d85Units() : "")) {
    return true;
  }
  if (a->OverrideVoVs != b->OverrideVoVs) return true;
  // The whole conditional is the test: the override values are compared when the flag is set, the
  // solids' own values otherwise. The same form is used for the exponent below.
  if (a->OverrideVoVs ? a->NewVoVsValue != b->NewVoVsValue : (sa ? sa->VoVs : 0.0f) != (sb ? sb->VoVs : 0.0f))
    return true;
  if (a->OverrideMExponent != b->OverrideMExponent) return true;
  if (a->OverrideMExponent ? a->NewMExponentValue != b->NewMExponentValue
                           : (sa ? sa->MExponent : 0.0f) != (sb ? sb->MExponent : 0.0f))
    return true;
  return a->VsmValue != b->VsmValue || a->VsmUnits != b->VsmUnits;
}

bool AnyFluidHasSolids() {
  const SysPropsData& sp = COMPDATA::SysProps;
  for (int i = 1; i <= sp.NumFluids; ++i)
    if (const CFluid* fluid = sp.Fluid(i); fluid != nullptr && fluid->NumSolidsAdded > 0) return true;
  return false;
}

// Collects the result in ok and reports no reason. The tests are written as !(x > 0), so NaN fails
// like zero; atmospheric pressure and gravity may be zero but not negative.
bool AreSystemPropertiesDefined() {
  const SysPropsData& sp = COMPDATA::SysProps;
  bool ok = true;
  if (!(sp.FluidDensity > 0.0f) || !Specified(sp.FluidDensityUnits)) ok = false;
  if (!(sp.FluidViscosity > 0.0f) || !Specified(sp.FluidViscosityUnits)) ok = false;
  if (sp.AtmPressure < 0.0f || !Specified(sp.AtmPressureUnits)) ok = false;
  if (sp.Gravity < 0.0f) ok = false;

  const CViscosityModel* vm = sp.ViscosityModel.get();
  // No viscosity model object counts as model 0, which needs no constants. Models 1 and 2 need the
  // first constant, 3 and 4 the first two, and 6 needs at least two data points and a positive
  // scale diameter on the first fluid.
  const std::int16_t model = vm ? vm->ViscosityModel() : 0;
  const CFluid* first = sp.Fluid(1);
  switch (model) {
    case 1:
    case 2:
      if (!(vm->ViscosityConstant(1) > 0.0f)) ok = false;
      break;
    case 3:
    case 4:
      if (!(vm->ViscosityConstant(1) > 0.0f) || !(vm->ViscosityConstant(2) > 0.0f)) ok = false;
      break;
    case 6:
      if (first == nullptr || first->RJBScaleData().NumDataPoints() <= 1 || !(first->RJBScaleIDFeet() > 0.0f))
        ok = false;
      break;
    default:
      break;
  }

  // The solids data matter only with the slurry model active and solids added to the first fluid;
  // the other fluids are not examined.
  if (!WORKMOD::IsSlurryModelActive() || first == nullptr || first->NumSolidsAdded <= 0) return ok;
  // The 20 stands in when the temperature unit is missing. The result is already false in that
  // case, and the value just lets the remaining tests run.
  float celsius = 20.0f;
  if (Specified(sp.FluidTemperatureUnits)) celsius = Units::ConvertTemperature(sp.FluidTemperature, sp.FluidTemperatureUnits, "deg. C");
  else ok = false;
  const CSolids* solid = first->FluidSolid();
  if (!(first->SolidConcentration > 0.0f)) ok = false;
  if (first->SolidConcentrationType != 3 && !Specified(first->SolidConcentrationUnits)) ok = false;
  if (first->FluidSolidSource == 2 && (solid == nullptr || !Specified(solid->SolidName))) ok = false;
  if (solid == nullptr || !(solid->GetDensityValue(celsius) > 0.0f)) ok = false;
  const bool nonNewtonian = model != 0;
  // Methods 1 and 2 need a positive d50. For exponents strictly between -1.5 and 0.5 they also
  // need d85, which may not be smaller than d50. Method 2 wants a VoVs that is not zero and not
  // above 1, and method 0 a positive Mu_s.
  if (nonNewtonian && solid != nullptr) {
    if (sp.SlurryMethod == 1 || sp.SlurryMethod == 2) {
      if (!(solid->d50() > 0.0f)) ok = false;
      if (solid->MExponent > -1.5f && solid->MExponent < 0.5f) {
        if (!(solid->d85() > 0.0f) || solid->d50() > solid->d85()) ok = false;
      }
      if (solid->MExponent <= 0.0f && !CommonNumbers::AreValuesClose(solid->MExponent, -1.0, 0.99999)) ok = false;
    }
    if (sp.SlurryMethod == 2 && (solid->VoVs == 0.0f || solid->VoVs > 1.0f)) ok = false;
    if (sp.SlurryMethod == 0 && !(first->Mu_s > 0.0f)) ok = false;
  }
  return ok;
}

// ---- Chempak component list and data version ----

void LoadChempakFluidList() {
  const std::string folder = ChempakFolder();
  const std::string cp0 = JoinPath(folder, "CP0.DTR");
  const std::string cp18 = JoinPath(folder, "CP18.DTR");
  NumChempakComponents = 750;
  // 751 elements make the component number the index. If a file cannot be opened, the count goes
  // back to 0 while the empty entries stay, so callers should go by the count.
  ChempakComponentNames.assign(751, {});
  auto fail = [](const std::string& path) {
    COMMON::ShowMessageBox("Cannot find Chempak data file " + path + ". Chempak fluids cannot be loaded.",
                           COMMON::kMsgExclamation);
    NumChempakComponents = 0;
  };
  std::ifstream names(cp18, std::ios::binary);
  if (!names) return fail(cp18);
  std::ifstream flags(cp0, std::ios::binary);
  if (!flags) return fail(cp0);
  for (int i = 1; i <= 750; ++i) {
    unsigned char bytes[2] = {0, 0};
    // A read past the end leaves the stream in a failed state, in which seeking and reading do
    // nothing; without the reset, one short read would lose all later components.
    flags.clear();
    // Six two-byte values per component, of which the fifth is the flag: component 3 is read at
    // byte (6 * 2 + 4) * 2 = 32.
    flags.seekg(static_cast<std::streamoff>(6 * (i - 1) + 4) * 2);
    if (!flags.read(reinterpret_cast<char*>(bytes), 2)) continue;
    // Put together low byte first, so the result does not depend on the byte order of the machine.
    const std::int16_t inUse = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    if (inUse != 1) continue;
    auto& slot = ChempakComponentNames[static_cast<std::size_t>(i)];
    for (int r = 0; r < 5; ++r) {
      char record[40] = {};
      names.clear();
      // Five records of 40 bytes per component: record 1 of component 2 starts at byte (5 + 1) *
      // 40 = 240.
      names.seekg(static_cast<std::streamoff>(5 * (i - 1) + r) * 40);
      names.read(record, 40);
      // Takes the bytes actually read, so a short last record still gives its text; what follows a
      // zero byte is padding and is cut off.
      std::string text(record, static_cast<std::size_t>(names.gcount()));
      const auto nul = text.find('\0');
      if (nul != std::string::npos) text.resize(nul);
      slot[static_cast<std::size_t>(r)] = CommonStrings::TrimBlanks(text);
    }
    if (slot[2].empty()) slot[2] = "-";
    if (slot[3].empty()) slot[3] = "-";
  }
}

// Checks the same two files that LoadChempakFluidList opens. The error-code overload makes a bad
// path count as absent instead of throwing.
bool ChempakDataPresent() {
  if (!ChempakFluidsAvailable) return false;
  const std::string folder = ChempakFolder();
  std::error_code ec;
  return std::filesystem::exists(JoinPath(folder, "CP18.DTR"), ec) && std::filesystem::exists(JoinPath(folder, "CP0.DTR"), ec);
}

// Gives "0" without CP30.DTR or if the version file cannot be read, "1" if CP30.DTR is there
// without a version file, and otherwise the first line of that file.
std::string ReadChempakDataVersion() {
  const std::string folder = ChempakFolder();
  std::error_code ec;
  if (!std::filesystem::exists(JoinPath(folder, "CP30.DTR"), ec)) return "0";
  const std::string versionFile = JoinPath(folder, "cp_ver.txt");
  if (!std::filesystem::exists(versionFile, ec)) return "1";
  std::ifstream in(versionFile, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return "0";
  // The file is opened in binary mode, so a Windows line end leaves its carriage return in the
  // line.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void CheckChempakDataVersion() {
  const std::string found = ReadChempakDataVersion();
  const std::string& required = GLOBAL::ChempakDataVersion;
  // Reads single digits: the first character is the major number and the third the minor one, so
  // "3.12" counts as 3 and 1. A text too short for a digit gives 0.
  auto major = [](const std::string& v) { return v.empty() ? 0 : CommonNumbers::ParseIntegerValue(v.substr(0, 1)); };
  auto minor = [](const std::string& v) { return v.size() < 3 ? 0 : CommonNumbers::ParseIntegerValue(v.substr(2, 1)); };
  // The major number must be equal and the minor one at least as high. If "3.2" is required, "3.4"
  // is accepted, while "3.1" and "4.0" switch the Chempak fluids off.
  if (major(found) != major(required) || minor(found) < minor(required)) ChempakFluidsAvailable = false;
}

// ---- list keys ----

std::string BuildFluidListKey(std::int32_t kind, std::int32_t mixtureNumber) {
  // Padding to four digits keeps the key at six characters, as the readers below expect: mixture 7
  // of kind 2 gives "MC0007". That holds for numbers from 0 to 9999. Kind 0 ignores the number.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(mixtureNumber));
  switch (kind) {
    case 0: return "PXXXXX";
    case 1: return std::string("MP") + digits;
    case 2: return std::string("MC") + digits;
    default: return std::string();
  }
}

// A search from the back limited to position 0 is a test of the prefix. An unknown prefix gives 0,
// the same as "PX", so the result does not prove that a key is valid.
std::int32_t GetFluidKeyKind(const std::string& key) {
  if (key.rfind("PX", 0) == 0) return 0;
  if (key.rfind("MP", 0) == 0) return 1;
  if (key.rfind("MC", 0) == 0) return 2;
  return 0;
}

// Reads what a caller has appended to the six-character key: "PXXXXX12" gives 12, and a bare key
// gives 0.
std::int32_t FluidKeyNumber(const std::string& key) {
  if (key.size() < 7) return 0;
  return CommonNumbers::ParseLongValue(key.substr(6));
}

// Reads back the four digits that BuildFluidListKey wrote: "MC0007" gives 7.
std::int32_t FluidKeyCode(const std::string& key) {
  if (key.size() < 6) return 0;
  return CommonNumbers::ParseLongValue(key.substr(2, 4));
}

// ---- labels ----

std::string GetFluidPropertyLabel(std::int32_t property, std::int16_t shortForm) {
  // The property code is the index into both arrays, so their order must stay the same. Form -1
  // gives the short label and 0 the long one; any other form, or a code out of range, gives an
  // empty string.
  static const char* const kLong[] = {"Density", "Viscosity", "Specific Heat", "Thermal Conductivity",
                                      "Vapor Pressure", "Bulk Modulus of Elasticity", "Rigidity Coefficient",
                                      "Yield Stress"};
  static const char* const kShort[] = {"Rho", "Mu", "Cp", "k", "Pv", "K", "Rig. Coef.", "Yld Stress"};
  if (property < 0 || property > 7) return std::string();
  if (shortForm == -1) return kShort[property];
  if (shortForm == 0) return kLong[property];
  return std::string();
}

std::string GetSolidPropertyLabel(std::int32_t property, std::int16_t shortForm) {
  // The codes are not those of GetFluidPropertyLabel: 1 is specific heat here but viscosity there.
  static const char* const kLong[] = {"Density", "Specific Heat", "Thermal Conductivity"};
  static const char* const kShort[] = {"Rho", "Cp", "k"};
  if (property < 0 || property > 2) return std::string();
  if (shortForm == -1) return kShort[property];
  if (shortForm == 0) return kLong[property];
  return std::string();
}

// The short form is chosen with 1 here, not with -1 as in the label functions above. Types 1 and 2
// share the short name "Solids".
std::string GetIndependentVariableName(std::int32_t variableType, std::int16_t capitalised, std::int16_t shortForm) {
  std::string name;
  if (shortForm == 0) {
    switch (variableType) {
      case 0: name = "Temperature"; break;
      case 1: name = "Solids Concentration (Newtonian)"; break;
      case 2: name = "Solids Concentration (Bingham Plastic)"; break;
      default: return std::string();
    }
  } else if (shortForm == 1) {
    switch (variableType) {
      case 0: name = "T"; break;
      case 1:
      case 2: name = "Solids"; break;
      default: return std::string();
    }
  } else {
    return std::string();
  }
  if (capitalised == 0) {
    if (name == "T") return "t";
    if (name == "Solids") return "solids";
    if (name == "Temperature") return "temperature";
    // Only the leading words lose their capitals: "Solids Concentration (Bingham Plastic)" becomes
    // "solids concentration (Bingham Plastic)". Any name that gets this far starts with those
    // words, so the cut stays inside the text.
    return "solids concentration" + name.substr(std::string("Solids Concentration").size());
  }
  return name;
}

// There is one correlation, so the index is not looked at, and the lookup by name below gives -1
// for any text.
std::string GetHTCorrelationName(std::int32_t /*index*/) { return "Dittus-Boelter"; }
std::int32_t GetHTCorrelationIndex(const std::string& /*name*/) { return -1; }
std::string GetHTCorrelationList() { return "Dittus-Boelter"; }

}  // namespace FLUID
