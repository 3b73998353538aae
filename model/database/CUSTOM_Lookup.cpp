// Look-ups in the database item lists and the fillers of lists.

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/JctTypes.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/PIPEMod.h"

namespace CUSTOM {

namespace {

template <typename List, typename NameOf>
std::int16_t FindByName(const List& list, const std::string& name, NameOf nameOf) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (DBText::EqualNoCase(nameOf(*list[i]), name)) return static_cast<std::int16_t>(i);
  }
  return 0;
}

}  // namespace

std::int16_t FindFluidIndex(const std::string& name) {
  return FindByName(COMPDATA::CustomFluidNames, name, [](const CFluid& f) -> const std::string& { return f.FluidName; });
}

std::int16_t FindInsulationIndex(const std::string& name) {
  return FindByName(COMPDATA::InsulationNames, name, [](const CInsulation& i) -> const std::string& { return i.Name; });
}

std::int16_t FindSolidIndex(const std::string& name) {
  return FindByName(COMPDATA::Solids, name, [](const CSolids& s) -> const std::string& { return s.SolidName; });
}

std::int16_t FindPipeMaterialIndex(const std::string& name) {
  return FindByName(COMPDATA::PipeMaterials, name, [](const CPipeMaterial& m) -> const std::string& { return m.Name(); });
}

std::int16_t FindCustomComponentIndex(const std::string& name) {
  if (DBText::EqualNoCase(name, "None")) return 0;
  return FindByName(COMPDATA::CustomJcts, name, [](const CCustomJct& j) -> const std::string& { return j.CustomName; });
}

std::int16_t FindCostDBIndex(const std::string& description) {
  const std::string wanted = DBText::Upper(description);
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    if (DBText::Upper(COMPDATA::Connection(c)->Description) == wanted) return c;
  }
  return 0;
}

std::int16_t FindDatabaseIndex(const std::string& description) { return FindCostDBIndex(description); }

std::string GetCostDBDescFromFile(const std::string& fileName) {
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    if (DBText::EqualNoCase(COMPDATA::Connection(c)->FileName, fileName)) return COMPDATA::Connection(c)->Description;
  }
  return std::string();
}

void LoadCustomFluid(const std::string& name, CFluid& fluid, std::int16_t listIndex, std::int16_t& errCode) {
  errCode = 0;
  if (listIndex == 0) {
    listIndex = FindFluidIndex(name);
    if (listIndex == 0) {
      errCode = 2;
      return;
    }
  }
  if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= COMPDATA::CustomFluidNames.size()) {
    errCode = 1;
    return;
  }
  fluid.CopyMeFrom(*COMPDATA::CustomFluidNames[static_cast<std::size_t>(listIndex)]);
  fluid.SetUpCustomData(errCode);
}

void LoadCustomInsulation(const std::string& name, CInsulation& insulation, std::int16_t listIndex,
                          std::int16_t& errCode) {
  errCode = 0;
  if (listIndex == 0) {
    listIndex = FindInsulationIndex(name);
    if (listIndex == 0) {
      errCode = 2;
      return;
    }
  }
  if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= COMPDATA::InsulationNames.size()) {
    errCode = 1;
    return;
  }
  insulation.CopyMeFrom(*COMPDATA::InsulationNames[static_cast<std::size_t>(listIndex)]);
  insulation.SetUpCustomData(errCode);
}

namespace {

const CPipeType* FindType(const std::string& material, const std::string& size, const std::string& type,
                          bool& materialFound) {
  std::int16_t m = 0, s = 0, t = 0;
  PIPEMod::FindPipeSizeIndexes(material, size, type, m, s, t);
  materialFound = CUSTOM::FindPipeMaterialIndex(DBText::Trim(material)) > 0;
  if (m == 0) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->PipeSize(s)->PipeType(t);
}

double LengthFeet(float value, const std::string& units) {
  return static_cast<double>(value) * static_cast<double>(Units::LengthToFeetFactor(units));
}

}  // namespace

double GetPipeTypeWallThicknessInches(const std::string& material, const std::string& size, const std::string& type) {
  bool materialFound = false;
  const CPipeType* found = FindType(material, size, type, materialFound);
  return found ? static_cast<double>(found->WallThicknessFeet()) * 12.0 : 0.0;
}

// A size or type that is not in the library has no dimensions: 0.
double GetPipeTypeIDFeet(const std::string& material, const std::string& size, const std::string& type) {
  bool materialFound = false;
  const CPipeType* found = FindType(material, size, type, materialFound);
  return found ? LengthFeet(found->ID, found->IDUnits) : 0.0;
}

double GetPipeTypeNonCylinder1Feet(const std::string& material, const std::string& size, const std::string& type) {
  bool materialFound = false;
  const CPipeType* found = FindType(material, size, type, materialFound);
  return found ? LengthFeet(found->NonCylinder1, found->NonCylinder1Units) : 0.0;
}

double GetPipeTypeNonCylinder2Feet(const std::string& material, const std::string& size, const std::string& type) {
  bool materialFound = false;
  const CPipeType* found = FindType(material, size, type, materialFound);
  return found ? LengthFeet(found->NonCylinder2, found->NonCylinder2Units) : 0.0;
}

std::vector<ListEntry> FillComponentListBox(std::int16_t connection, std::int16_t jctType, bool addNone) {
  std::vector<ListEntry> entries;
  for (std::size_t i = 1; i < COMPDATA::CustomJcts.size(); ++i) {
    const CCustomJct& component = *COMPDATA::CustomJcts[i];
    if (component.JctType != jctType) continue;
    if (connection != 0 && component.DBSourceNum != connection) continue;
    entries.push_back({component.CustomName, static_cast<std::int32_t>(i)});
  }
  if (entries.empty() && addNone) entries.push_back({"None", 0});
  return entries;
}

namespace {

std::vector<ListEntry> FillCombo(std::int16_t category, std::int16_t section, bool includeUnconnectedLocal) {
  std::vector<ListEntry> entries;
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (connection->DBCategory != category) continue;
    if (connection->DBSourceType != 2 && connection->DBSourceType != 4) continue;
    if (section != 0 && !connection->IsDBFieldConnected(section) &&
        !(connection->DBSourceType == 2 && includeUnconnectedLocal)) {
      continue;
    }
    entries.push_back({connection->Description, c});
  }
  return entries;
}

}  // namespace

std::vector<ListEntry> FillDatabaseCombo(std::int16_t section, bool includeUnconnectedLocal) {
  return FillCombo(1, section, includeUnconnectedLocal);
}

std::vector<ListEntry> FillEnergyCostDatabaseCombo(std::int16_t section, bool includeUnconnectedLocal) {
  return FillCombo(5, section, includeUnconnectedLocal);
}

void ListDatabaseSectionItems(const std::string& fileName, std::int16_t section, std::int16_t jctType,
                              std::int16_t& count, std::vector<std::string>& itemLines,
                              std::vector<std::string>& displayNames, std::int16_t& errCode) {
  count = 0;
  itemLines.clear();
  displayNames.clear();
  errCode = 1;
  READMOD::KeywordFile file;
  file.Open(fileName);
  if (!file.IsOpen()) return;
  const std::string heading = section == 2 ? JctTypes::GetCustomHeader(jctType)
                                           : CDatabaseObject::GetDBSectionHeader(section);
  int status = 0;
  READMOD::FindSectionHeading(file, heading, status);
  if (status != 0) return;
  READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) {
    count = 0;
    return;
  }
  std::string line;
  for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) {
    line = DBText::Trim(line);
    if (line.empty() || line[0] == '[') break;
    itemLines.push_back(line);
    const auto fields = SplitRecordFields(line);
    auto field = [&fields](std::size_t k) { return k < fields.size() ? fields[k] : std::string(); };
    std::string display;
    if (section == 1 || section == 2 || section == 19) {
      display = field(1);
    } else if (section == 3) {
      display = field(2) + (field(3).empty() ? ", All Sizes" : ", " + field(3)) +
                (field(4).empty() ? ", All Types" : ", " + field(4));
    } else if (section == 20) {
      CAddLoss item;
      std::int32_t position = 1;
      item.ParseData(line, position);
      display = item.GetDisplayName(2, false);
    }
    displayNames.push_back(display);
  }
  errCode = 0;
}

std::int16_t GetFluidThermalDataLevel(const CFluid* fluid) {
  if (!fluid) return 0;
  if (fluid->FluidType >= 2) return 2;
  if (DBText::EqualNoCase(fluid->SpecificHeatUnits, "None") || DBText::EqualNoCase(fluid->RefEnthalpyUnits, "None") ||
      fluid->RefEnthalpyUnits.empty()) {
    return 0;
  }
  if (DBText::EqualNoCase(fluid->ThermalConductivityUnits, "None")) return 1;
  return 2;
}

std::int16_t CheckCustomComponentName(std::string& customName) {
  const std::int16_t index = FindCustomComponentIndex(customName);
  if (index > 0 || customName == "None") return index;
  COMMON::Beep();
  COMMON::ShowMessage("Error reading in custom junction component '" + customName + "'." +
                          " This component is no longer in your user data file.",
                      COMMON::kMsgExclamation);
  customName = "None";
  return 0;
}

std::vector<ComponentTypeNode> BuildComponentTree(std::int16_t connection) {
  std::vector<ComponentTypeNode> nodes;
  std::size_t typeCount = 0;
  const std::int16_t* types = JctTypes::AllTypeCodes(typeCount);
  for (std::size_t t = 0; t < typeCount; ++t) {
    ComponentTypeNode node;
    node.JctType = types[t];
    for (std::size_t i = 1; i < COMPDATA::CustomJcts.size(); ++i) {
      const CCustomJct& component = *COMPDATA::CustomJcts[i];
      if (component.DBSourceNum == connection && component.JctType == types[t]) {
        node.Components.push_back(static_cast<std::int32_t>(i));
      }
    }
    if (node.Components.empty()) continue;
    node.Text = COMPDATA::GetJctTypeName(types[t]) + " (" + std::to_string(node.Components.size()) + ")";
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace CUSTOM
