#pragma once
// FLUID: routines around the model's fluid list: the one entry for water and steam properties,
// lookup, removal and comparison of fluid-list entries, the completeness check of the system
// properties, the Chempak component list and data version, list keys and label texts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CFluid;
struct SysPropsData;

namespace FLUID {

// ---- water and steam ----
// A water or steam property (requested code) of the state given by two properties (codes with
// values in their English base units). phaseArgument -1 takes the system properties' phase
// (gas: vapour hint, liquid: liquid hint), 0 liquid, 1 vapour, other values no hint. A failure
// sets SOLVMOD::RunStatus to -50 and gives 0. With applySolids and a fluid index above 0 the
// result is corrected for the solids of that fluid-list entry.
double GetSteamProperty(std::int32_t givenCode1, std::int32_t givenCode2, std::int32_t requestedCode, double value1,
                        double value2, std::int16_t phaseArgument, bool applySolids, int fluidIndex);
// The English base unit of a property code ("" for an unknown code).
std::string GetSteamPropertyUnits(std::int32_t code);

// ---- the fluid list ----
std::int16_t FindFluidIndex(const SysPropsData& sysProps, const std::string& fluidName, std::int16_t fluidType,
                            std::int16_t pipeIndex);
void RemoveFluidFromList(const std::string& fluidName, std::int16_t fluidType, std::int16_t index);
void RemoveUnusedFluids();
// With a slurry model in use, every pipe of the model refreshes its slurry values.
void SetSolidInformationAllPipes();
bool IsFluidUsedByOtherPipe(const std::string& fluidName, std::int16_t fluidType, std::int32_t pipeNumber);
bool IsFluidUsedByOtherGroup(const std::string& fluidName, std::int16_t fluidType, const std::string& groupName);
std::string GetFluidAlias(const std::string& fluidName);
bool MixtureDiffers(const CFluid* a, const CFluid* b);
bool SolidsDiffer(const CFluid* a, const CFluid* b);
bool AnyFluidHasSolids();
bool AreSystemPropertiesDefined();

// ---- Chempak component list and data version ----
// Slots 1 ... 750, each formula, name, first synonym, second synonym, structure; a slot with
// an empty name is free.
extern std::vector<std::array<std::string, 5>> ChempakComponentNames;
extern std::int16_t NumChempakComponents;
// False once the Chempak data version check has failed (no Chempak fluids are offered).
extern bool ChempakFluidsAvailable;
void LoadChempakFluidList();
// True when Chempak fluids can be offered: the data version is accepted and the component files
// are in the fluid-property data folder (asked without any message).
bool ChempakDataPresent();
std::string ReadChempakDataVersion();
void CheckChempakDataVersion();

// ---- list keys ----
std::string BuildFluidListKey(std::int32_t kind, std::int32_t mixtureNumber);
std::int32_t GetFluidKeyKind(const std::string& key);
std::int32_t FluidKeyNumber(const std::string& key);
std::int32_t FluidKeyCode(const std::string& key);

// ---- labels ----
// shortForm -1 the short text, 0 the long text; anything else "".
std::string GetFluidPropertyLabel(std::int32_t property, std::int16_t shortForm);
std::string GetSolidPropertyLabel(std::int32_t property, std::int16_t shortForm);
std::string GetIndependentVariableName(std::int32_t variableType, std::int16_t capitalised, std::int16_t shortForm);
std::string GetHTCorrelationName(std::int32_t index);
std::int32_t GetHTCorrelationIndex(const std::string& name);
std::string GetHTCorrelationList();

}  // namespace FLUID
