// The cost-estimating program's component models by kind: model code and description.
#include "links/KbaseTables.h"

#include <array>
#include <string>

namespace Kbase {

namespace {

// One component model. Its number is its position in the table, and the lookups, the fallback
// numbers and the field switches below all rely on that. Inserting or moving a row therefore
// changes what an existing number means; a row added at the end leaves the others alone.
struct Model {
  const char* code;
  const char* description;
};

// The stated size must equal the number of rows: with too few, the remaining entries would hold
// null pointers, which cannot be turned into a std::string. The diameter and length switches below
// refer to these rows by number, for example 4 for high density polyethylene pipe.
constexpr std::array<Model, 7> kPipeModels{{
    {"BPIPPIPE", "Above grade or buried piping"},
    {"BPIPRCON PIPE", "Buried concrete pipe, manholes, trench"},
    {"BPIPSPRNK", "Sprinkler fire system"},
    {"BPIPFOAM", "Foam fire system"},
    {"BPIPHDPE PIPE", "High density polyethylene pipe, fusion bonded"},
    {"BPIPDUCT RD", "Round duct with hangers"},
    {"BPIPDUCT SQ", "Square duct with hangers"},
}};

// GetKbasePumpFlowField singles out rows 1, 12 and 13 (plastic ANSI, sanitary centrifugal and
// fluming pump), so these must keep their places. Descriptions are compared letter by letter, so
// even the double space in the plastic ANSI row counts.
constexpr std::array<Model, 27> kPumpModels{{
    {"DCP ANSI", "Centrifugal - Standard ANSI single stage"},
    {"DCP ANSI PLAST", "Centrifugal - Plastic  ANSI single stage"},
    {"DCP API 610", "Centrifugal - API 610"},
    {"DCP API 610 IL", "Centrifugal - API 610 in line"},
    {"ECP AXIAL FLOW", "Centrifugal - Axial flow vertical"},
    {"DCP CANNED", "Centrifugal - Canned motor"},
    {"DCP CENTRIF", "Centrifugal - Single or multi-stage"},
    {"DCP GEN SERV", "Centrifugal - General service"},
    {"DCP IN LINE", "Centrifugal - General service in line"},
    {"ECP TURBINE", "Centrifugal - Vertical sump - turbine impeller"},
    {"DCP PULP STOCK", "Centrifugal - Low consistency stock"},
    {"DCP MAG DRIVE", "Centrifugal - Standard ANSI magnetic drive"},
    {"DCP SAN PUMP", "Centrifugal - Sanitary centrifugal"},
    {"DCP FLUME PUMP", "Centrifugal - Sanitary fluming pump with feeder hopper"},
    {"EGP CANNED RTR", "Gear - Canned rotor"},
    {"EGP GEAR", "Gear - Standard external rotary"},
    {"EGP MECH SEAL", "Gear - Mechanical seal"},
    {"EP DIAPHRAGM", "Positive Displacement - Diaphragm - TFE type"},
    {"EP SIMPLEX", "Positive Displacement - Reciprocating simplex - Steam driver"},
    {"EP DUPLEX", "Positive Displacement - Reciprocating duplex - Steam driver"},
    {"EP TRIPLEX", "Positive Displacement - Triplex (plunger) - motor driver"},
    {"EP RECIP MOTR", "Positive Displacement - Reciprocating plunger"},
    {"EP ROTARY", "Positive Displacement - Rotary (sliding vanes)"},
    {"EP SLURRY", "Positive Displacement - Slurry"},
    {"DP HD STOCK", "Positive Displacement - High density stock"},
    {"DP ROTARYLOBE", "Positive Displacement - Sanitary rotary lobe"},
    {"DP AIR DIAPH", "Positive Displacement - Sanitary air diaphragm"},
}};

// Exchangers, reboilers and furnaces share one numbering: 0 to 21 are exchangers, 22 to 24
// reboilers and 25 to 29 furnaces.
constexpr std::array<Model, 30> kExchangerModels{{
    {"DHE AIR COOLER", "Heat Exchanger - Air cooler, free-standing or rack-mounted"},
    {"DHE FIXED T S", "Heat Exchanger - Fixed tube sheet, shell and tube"},
    {"DHE FLOAT HEAD", "Heat Exchanger - Floating head shell and tube"},
    {"DHE U TUBE", "Heat Exchanger - U-Tube shell and tube"},
    {"DHE TEMA EXCH", "Heat Exchanger - TEMA shell and tube"},
    {"DHE PRE ENGR", "Heat Exchanger - Pre-engineered (standard) U-Tube"},
    {"EHE HEATER ELC", "Heat Exchanger - Electric immersion tank heater"},
    {"EHE HEATER STM", "Heat Exchanger - Bare pipe immersion coil"},
    {"EHE JACKETED", "Heat Exchanger - Double pipe"},
    {"EHE FIN TUBE", "Heat Exchanger - Finned double pipe"},
    {"EHE CROSS BORE", "Heat Exchanger - Cross-bore (all graphite)"},
    {"EHE ONE SCREW", "Heat Exchanger - Thermascrew single screw"},
    {"EHE TWO SCREW", "Heat Exchanger - Twin screw agitated/jacketed"},
    {"EHE SHELL TUBE", "Heat Exchanger - Graphite tube/CS shell"},
    {"EHE SPIRAL PLT", "Heat Exchanger - Spiral plate"},
    {"EHE SUC HEATER", "Heat Exchanger - Tank suction heater"},
    {"EHE WASTE HEAT", "Heat Exchanger - Waste heat boiler"},
    {"DHE PLAT FRAM", "Heat Exchanger - Plate and frame"},
    {"DHE CORRUGATED", "Heat Exchanger - Sanitary corrugated double pipe"},
    {"DHE HOT WATER", "Heat Exchanger - Water heater (shell & tube - hot water set)"},
    {"DHE MULTI P F", "Heat Exchanger - Sanitary multi-zone plate and frame"},
    {"DHE STM HE MOD", "Heat Exchanger - Sanitary direct steam heat module"},
    {"DRB KETTLE", "Reboiler - Kettle type with floating head"},
    {"DRB THERMOSIPH", "Reboiler - Thermosiphon"},
    {"DRB U TUBE", "Reboiler - U-tube kettle type"},
    {"EFU BOX", "Furnace - Box type process furnace"},
    {"EFU HEATER", "Furnace - A-Frame type process furnace"},
    {"EFU PYROLYSIS", "Furnace - Pyrolysis unit"},
    {"EFU REFORMER", "Furnace - Box type reformer, without catalyst"},
    {"EFU VERTICAL", "Furnace - Vertical cylindrical process furnace"},
}};

// Cooling towers are listed with the vessels, as models 20 to 22.
constexpr std::array<Model, 23> kVesselModels{{
    {"DHT HORIZ DRUM", "Vessel - Horizontal drum"},
    {"DHT MULTI WALL", "Vessel - Multi-wall horizontal drum"},
    {"DHT JACKETED", "Vessel - Jacketed horizontal drum"},
    {"DHT SAN TANK", "Vessel - Sanitary horizontal drum"},
    {"DVT CYLINDER", "Vessel - Vertical process vessel"},
    {"DVT MULTI WALL", "Vessel - Multi-wall vertical process vessel"},
    {"DVT JACKETED", "Vessel - Jacketed vertical process vessel"},
    {"DVT STORAGE", "Vessel - Flat bottom storage tank, optional roof"},
    {"DVT GAS HOLDER", "Vessel - Low pressure gas storage vessel"},
    {"DVT SPHERE", "Vessel - Sphere - pressure or vacuum storage"},
    {"DVT SPHEROID", "Vessel - Spheroid - pressure storage"},
    {"DVT CRYOGENIC", "Vessel - Cryogenic storage tank"},
    {"EVT PLAST TANK", "Vessel - Plastic storage tank (FRP or Haveg)"},
    {"EVT WOOD TANK", "Vessel - Wooden storage tank"},
    {"DVT CONE BTM", "Vessel - Cone bottom storage bin"},
    {"DVT LIVE BTM", "Vessel - Live bottom storage bin"},
    {"DVT CHEST CYL", "Vessel - Cylindrical concrete tile chest"},
    {"DVT CHEST REC", "Vessel - Rectangular concrete tile chest"},
    {"DVT CHEST MTL", "Vessel - Metal tile chest"},
    {"DVT SAN TANK", "Vessel - Sanitary vertical cylindrical"},
    {"ECTWCOOLING", "Cooling tower - Less pumps, field assembly"},
    {"ECTWCOOLING WP", "Cooling tower - Complete, field assembly"},
    {"ECTWPACKAGED", "Cooling tower - Packaged, factory assembly"},
}};

// A number outside the table gives an empty string instead of reading past its end: with the 27
// pumps, 26 gives "DP AIR DIAPH" and 27 gives "".
template <std::size_t N>
std::string Code(const std::array<Model, N>& table, std::int16_t model) {
  return model >= 0 && static_cast<std::size_t>(model) < N ? table[static_cast<std::size_t>(model)].code : "";
}

// Has the same bounds as Code, so a number with a code also has a description. ModelIndex turns
// the text back into the number.
template <std::size_t N>
std::string Description(const std::array<Model, N>& table, std::int16_t model) {
  return model >= 0 && static_cast<std::size_t>(model) < N ? table[static_cast<std::size_t>(model)].description : "";
}

// Joins the descriptions with "|" in table order, so the position of an entry in the list is its
// model number. A description must not contain "|" itself, or the entries after it would shift.
template <std::size_t N>
std::string DescriptionList(const std::array<Model, N>& table) {
  std::string list;
  for (const Model& m : table) list += (list.empty() ? "" : "|") + std::string(m.description);
  return list;
}

// Looks for an exact match, case and spaces included, and returns its position. Empty or unknown
// text gives the fallback, which the caller cannot tell from a real match of that model.
template <std::size_t N>
std::int16_t ModelIndex(const std::array<Model, N>& table, const std::string& description, std::int16_t fallback) {
  for (std::size_t i = 0; i < N; ++i) {
    if (description == table[i].description) return static_cast<std::int16_t>(i);
  }
  return fallback;
}

// A cost category with the keys of its labor and material adjustments. An empty key means that the
// category has no adjustment of that sort: Equipment has no labor key and Setting no material key.
struct CostCategory {
  const char* name;
  const char* labor;
  const char* material;
};

// The keys are written out because they cannot be built from the names: "Structural Steel" uses
// "Steel", and three of the material keys end in "Pct" instead of "Percent". The position of a row
// is the category number, and the number of rows must match kNumCostCategories, which Category
// uses as its bound.
constexpr std::array<CostCategory, kNumCostCategories> kCostCategories{{
    {"Equipment", "", "CpEquipmentCostAdjustmentPercent"},
    {"Setting", "CpSettingLaborAdjustmentPercent", ""},
    {"Piping", "CpPipingLaborAdjustmentPercent", "CpPipingMaterialAdjustmentPercent"},
    {"Civil", "CpCivilLaborAdjustmentPercent", "CpCivilMaterialAdjustmentPercent"},
    {"Structural Steel", "CpSteelLaborAdjustmentPercent", "CpSteelMaterialAdjustmentPercent"},
    {"Instrumentation", "CpInstrumentLaborAdjustmentPercent", "CpInstrumentMaterialAdjustmentPct"},
    {"Electrical", "CpElectricalLaborAdjustmentPercent", "CpElectricalMaterialAdjustmentPct"},
    {"Insulation", "CpInsulationLaborAdjustmentPercent", "CpInsulationMaterialAdjustmentPct"},
    {"Paint", "CpPaintLaborAdjustmentPercent", "CpPaintMaterialAdjustmentPercent"},
}};

// Returns a pointer into the constant table, or null for a number out of range; the three category
// lookups below turn null into an empty string.
const CostCategory* Category(std::int16_t category) {
  return category >= 0 && category < kNumCostCategories ? &kCostCategories[static_cast<std::size_t>(category)]
                                                          : nullptr;
}

}  // namespace

std::string GetKbasePipeModelCode(std::int16_t model) { return Code(kPipeModels, model); }
std::string GetKbasePumpModelCode(std::int16_t model) { return Code(kPumpModels, model); }
std::string GetKbaseExchangerModelCode(std::int16_t model) { return Code(kExchangerModels, model); }
std::string GetKbaseVesselModelCode(std::int16_t model) { return Code(kVesselModels, model); }
std::string GetKbasePipeDescription(std::int16_t model) { return Description(kPipeModels, model); }
std::string GetKbasePumpDescription(std::int16_t model) { return Description(kPumpModels, model); }
std::string GetKbaseExchangerDescription(std::int16_t model) { return Description(kExchangerModels, model); }
std::string GetKbaseVesselDescription(std::int16_t model) { return Description(kVesselModels, model); }
std::string GetKbasePipeDescriptionList() { return DescriptionList(kPipeModels); }
std::string GetKbasePumpDescriptionList() { return DescriptionList(kPumpModels); }
std::string GetKbaseExchangerDescriptionList() { return DescriptionList(kExchangerModels); }
std::string GetKbaseVesselDescriptionList() { return DescriptionList(kVesselModels); }
// Text that matches no pipe model gives model 0, above grade or buried piping.
std::int16_t GetKbasePipeModelIndex(const std::string& text) { return ModelIndex(kPipeModels, text, 0); }
// The fallback 7 is the general service centrifugal pump, so it must follow that row if the table
// changes.
std::int16_t GetKbasePumpModelIndex(const std::string& text) { return ModelIndex(kPumpModels, text, 7); }
// The fallback 13 is the exchanger with graphite tubes and a CS shell.
std::int16_t GetKbaseExchangerModelIndex(const std::string& text) { return ModelIndex(kExchangerModels, text, 13); }
// The fallback 7 is the flat bottom storage tank.
std::int16_t GetKbaseVesselModelIndex(const std::string& text) { return ModelIndex(kVesselModels, text, 7); }

// The number of the field that holds the diameter, which differs by model; 0 means that the model
// is not in the table.
std::int16_t GetKbasePipeDiameterField(std::int16_t model) {
  switch (model) {
    case 0: return 9;
    case 1:
    case 4: return 7;
    case 2:
    case 3:
    case 5:
    case 6: return 8;
    default: return 0;
  }
}

// Must be kept in step with the diameter switch. The length comes just before the diameter (8 and
// 9 for model 0, 6 and 7 for models 1 and 4, 7 and 8 for models 5 and 6), except in the sprinkler
// and foam systems, where the diameter is field 8 and the length field 9.
std::int16_t GetKbasePipeLengthField(std::int16_t model) {
  switch (model) {
    case 0: return 8;
    case 1:
    case 4: return 6;
    case 2:
    case 3: return 9;
    case 5:
    case 6: return 7;
    default: return 0;
  }
}

std::int16_t GetKbasePumpFlowField(std::int16_t model) {
  if (model == 1 || model == 13) return 8;
  if (model == 12) return 10;
  // The range comes from the table, so a pump added at its end gets field 9 unless it is given a
  // case above. A number outside the table gives 0.
  return model >= 0 && model < static_cast<std::int16_t>(kPumpModels.size()) ? std::int16_t{9} : std::int16_t{0};
}

// Finds the last field of a model by asking for field names until one comes back empty. The result
// is the highest field number, not the number of names: if fields 0, 1 and 2 have names and 3 has
// none, it is 2. An unknown kind or model gives 0.
std::int16_t GetKbaseFieldCount(std::int16_t kind, std::int16_t model) {
  // One pointer serves all four name functions, so they must keep the same parameters and return
  // type.
  std::string (*name)(std::int16_t, std::int16_t, std::int16_t) = nullptr;
  // Kind 0 is a pipe; the other values are junction types. No value fits two branches, so their
  // order does not matter.
  if (kind == 0) {
    name = GetKbasePipeFieldName;
  } else if (kind == 17) {
    name = GetKbasePumpFieldName;
  } else if (kind == 15) {
    name = GetKbaseExchangerFieldName;
  } else if (IsKbaseTankType(kind)) {
    name = GetKbaseVesselFieldName;
  }
  // The null test has to come first, as an unknown kind leaves no function to call.
  if (name == nullptr || name(model, 0, 0).empty()) return 0;
  std::int16_t last = 0;
  while (!name(model, static_cast<std::int16_t>(last + 1), 0).empty()) ++last;
  // The count stops at the first gap, so the fields of a model must be named without a break, and
  // the name functions must return "" past the last one.
  return last;
}

std::string GetKbaseCostCategoryName(std::int16_t category) {
  const CostCategory* c = Category(category);
  return c ? c->name : "";
}
// An empty result can mean a category out of range or one without a labor key, such as Equipment.
std::string GetKbaseLaborAdjustKeys(std::int16_t category) {
  const CostCategory* c = Category(category);
  return c ? c->labor : "";
}
// As with labor, "" covers both a number out of range and a category without a material key, here
// Setting.
std::string GetKbaseMaterialAdjustKeys(std::int16_t category) {
  const CostCategory* c = Category(category);
  return c ? c->material : "";
}

// Four junction types share the vessel models. A type added here also makes GetKbaseFieldCount
// take its fields from the vessel names.
bool IsKbaseTankType(std::int16_t jctType) { return jctType == 2 || jctType == 3 || jctType == 4 || jctType == 16; }

}  // namespace Kbase
