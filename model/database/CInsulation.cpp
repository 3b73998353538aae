/*
 * Reads and writes insulation records and evaluates the thermal conductivity of pipe walls and
 * insulation layers for a run. SetupObj walks the pipes, stores a constant or an entry index per
 * layer, and fills the shared entry list through FindOrAddEntry from the pipe materials and
 * insulations. Conductivity later takes such an index with a temperature and evaluates the entry's
 * polynomial or table. Indexes are 1-based with 0 for no entry, and they hold until the list is
 * cleared or rebuilt, so SetupObj has to run before they are used.
 */
#include "model/database/CInsulation.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

std::string CInsulation::BuildData() const {
  return Name + "," + Properties.BuildBlock(VERSION);
}

void CInsulation::ParseData(const std::string& line) {
  std::int32_t position = 1;
  int status = 0;
  READMOD::SkipFields(line, 0, 2, status, position);
  // Without merge the record's properties replace the held ones, while a block refused for its
  // table leaves them as they were.
  Properties.ParseBlock(line, position, false);
}

void CInsulation::SetUpCustomData(std::int16_t& errFlag) {
  errFlag = 0;
  const CDatabaseObject* connection = COMPDATA::Connection(DBSourceNum);
  const auto opened = CUSTOM::OpenDatabaseFile(connection ? connection->FileName : std::string());
  if (!opened) {
    errFlag = 2;
    return;
  }
  READMOD::KeywordFile& file = *opened;
  int status = 0;
  READMOD::FindSectionHeading(file, CDatabaseObject::GetDBSectionHeader(16), status);
  std::int16_t count = 0;
  if (status == 0) READMOD::ReadNamedInteger(file, "Number", count, status);
  if (status != 0) {
    errFlag = static_cast<std::int16_t>(status);
    return;
  }
  std::string line;
  // Reading stops at the stated count or at the end of the file, whichever comes first, and the
  // first line with exactly this name is taken.
  for (std::int16_t i = 0; i < count && file.ReadLine(line); ++i) {
    line = DBText::Trim(line);
    std::int32_t position = 1;
    std::string name;
    READMOD::ReadNextTextField(line, position, 0, name, status, true);
    if (name == Name) {
      ParseData(line);
      return;
    }
  }
  errFlag = 1;
}

// CPhysicalProperties cannot be copied, so this takes the identity alone; SetUpCustomData needs
// just Name and DBSourceNum to load the properties afterwards.
void CInsulation::CopyMeFrom(const CInsulation& other) {
  Name = other.Name;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
}

// ---- thermal property evaluator ------------------------------------------------------------------

const CMatInsThermalProps::Entry* CMatInsThermalProps::GetEntry(std::int16_t index) const {
  // Index 0, which SetupObj leaves in a layer without an entry, gives nullptr here. The pointer
  // refers into the vector, so it must not be kept across a call that adds or clears entries.
  if (index < 1 || index > NumEntries()) return nullptr;
  return &entries_[static_cast<std::size_t>(index - 1)];
}

std::int16_t CMatInsThermalProps::GetTemperatureUnitCode(const std::string& units) {
  if (DBText::EqualNoCase(units, "deg. C")) return 1;
  if (DBText::EqualNoCase(units, "deg. F")) return 2;
  if (DBText::EqualNoCase(units, "deg. K")) return 3;
  return 4;
}

// For example 527.67 degrees Rankine gives 20 for code 1, 68 for code 2 and 293.15 for code 3. An
// unknown code gives 0.
double CMatInsThermalProps::ConvertRankineTo(double temperature, std::int16_t code) {
  switch (code) {
    case 1: return temperature / 1.8 - 273.15;
    case 2: return temperature - 459.67;
    case 3: return temperature / 1.8;
    case 4: return temperature;
    default: return 0.0;
  }
}

namespace {

// Takes property 1, the conductivity, into an entry. The temperature code is stored with it
// because the constants or the table still expect temperatures in the units of the source data.
void FillFromProperties(CMatInsThermalProps::Entry& entry, const CPhysicalProperties& props) {
  entry.FitType = props.CurveFitType(1);
  entry.TemperatureCode = CMatInsThermalProps::GetTemperatureUnitCode(props.TemperatureUnits);
  entry.Table.reset();
  if (entry.FitType == 1) {
    entry.NumConstants = props.NumCurveFitConsts(1);
    const bool haveUnits = CommonStrings::IsTextSpecified(props.PropertyUnits(1));
    const float factor = haveUnits ? Units::ConductivityToBaseFactor(props.PropertyUnits(1)) : 0.0f;
    // Scaling each constant by the factor scales the whole polynomial, so the result needs no
    // conversion later. Without units the constants become 0 and the entry evaluates to 0.
    for (int i = 0; i < 5; ++i) entry.Constants[i] = haveUnits ? props.CurveFitConstant(1, i) * factor : 0.0f;
  } else if (entry.FitType == 2 && props.SharedRawDataSet()) {
    entry.Table = props.SharedRawDataSet();
    // The table is shared with the properties, not copied, so its solver arrays are prepared in
    // the object that the database item holds too.
    entry.Table->SetupArraysInSolverUnits(-1.0f, -1.0f);
  }
}

}  // namespace

CMatInsThermalProps MatInsThermalProps;

// In the wall data slot 2 is the pipe wall and slots 3 to 5 are the insulation layers. A constant
// of -1 with index 0 marks a layer that is not applied, and -1 with an index above 0 sends the
// reader to that entry.
void CMatInsThermalProps::SetupObj() {
  entries_.clear();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    if (pipe.HeatTransferModel != 2) continue;
    CPipe::WallThermalData& thermal = pipe.EditWallThermal();
    thermal.ConductivityIndex.fill(0);
    if (CommonStrings::IsTextUnspecified(pipe.ConductivityUnits())) {
      // Without units no conductivity of the pipe can be converted, so the pipe itself is switched
      // to heat transfer model 0 and takes no entry.
      pipe.HeatTransferModel = 0;
      continue;
    }
    const float factor = Units::ConductivityToBaseFactor(pipe.ConductivityUnits());
    const CHTResistance& wall = pipe.HTResistance(2);
    if (!wall.Applied) {
      thermal.ConductivityConstant[2] = -1.0f;
    } else if (wall.ConductivitySourceType == 0) {
      thermal.ConductivityConstant[2] = wall.Conductivity * factor;
    } else if (wall.ConductivitySourceType == 1) {
      thermal.ConductivityConstant[2] = -1.0f;
      thermal.ConductivityIndex[2] = FindOrAddEntry(0, pipe.Material);
    }
    for (std::int16_t k = 3; k <= 5; ++k) {
      const CHTResistance& layer = pipe.HTResistance(k);
      const std::size_t slot = static_cast<std::size_t>(k);
      if (!layer.Applied) {
        thermal.ConductivityConstant[slot] = -1.0f;
      } else if (layer.ConductivitySourceType == 0) {
        thermal.ConductivityConstant[slot] = layer.Conductivity * factor;
      } else {
        // A data set of the pipe's material, size and type is shown with its insulation's
        // name appended; the entry is the insulation itself.
        std::string name = layer.SolverConductivitySourceName;
        if (layer.ConductivitySourceType == 1) {
          std::int16_t m = 0, s = 0, t = 0;
          PIPEMod::FindPipeSizeIndexes(pipe.Material, pipe.Size, pipe.MaterialType, m, s, t);
          if (m > 0 && s > 0 && t > 0) {
            const CPipeSize* size = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->PipeSize(s);
            const CPipeType* type = size ? size->PipeType(t) : nullptr;
            const std::int16_t set = type ? type->InsulationDataSetIndex(name, -1, true) : 0;
            // For example "1 inch (Fiberglass)" matches the set "1 inch" whose database is
            // "Fiberglass", and "Fiberglass" becomes the name to look up. A name that matches no
            // set is looked up as it stands.
            if (set > 0) name = type->InsulationDatabase(set);
          }
        }
        thermal.ConductivityConstant[slot] = -1.0f;
        thermal.ConductivityIndex[slot] = FindOrAddEntry(1, name);
      }
    }
  }
}

std::int16_t CMatInsThermalProps::FindOrAddEntry(std::int16_t kind, const std::string& name) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].Kind == kind && entries_[i].Name == name) return static_cast<std::int16_t>(i + 1);
  }
  // A name found in neither list still gets an entry, with FitType 0, which evaluates to 0 and is
  // found again by the next pipe that uses it.
  Entry entry;
  entry.Kind = kind;
  entry.Name = name;
  if (kind == 0) {
    const std::int16_t m = CUSTOM::FindPipeMaterialIndex(name);
    if (m > 0) {
      const CPipeMaterial& material = *COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
      entry.Name = material.Name();
      FillFromProperties(entry, material.Properties);
      if (entry.FitType == 1 && CommonStrings::IsTextUnspecified(material.Properties.PropertyUnits(1))) {
        COMMON::ShowMessage("No thermal conductivity data exists for the " + material.Name() +
                                " pipe material. Without this data, the heat transfer calculations "
                                "will not be completely accurate. Please enter the appropriate values "
                                "in the Pipe Material Database or in the pipes directly.",
                            COMMON::kMsgOkOnly);
      }
    }
  } else {
    // Slot 0 of the list is empty, so the walk starts at 1. It does not stop at a match: of
    // several insulations with one name the last decides.
    for (std::size_t i = 1; i < COMPDATA::InsulationNames.size(); ++i) {
      const CInsulation& insulation = *COMPDATA::InsulationNames[i];
      if (insulation.Name != name) continue;
      FillFromProperties(entry, insulation.Properties);
    }
  }
  entries_.push_back(std::move(entry));
  return NumEntries();
}

float CMatInsThermalProps::Conductivity(std::int16_t index, float temperatureRankine) const {
  const Entry* entry = GetEntry(index);
  if (!entry) return 0.0f;
  const double t = ConvertRankineTo(temperatureRankine, entry->TemperatureCode);
  double k = 0.0;
  if (entry->FitType == 1) {
    // With constants 0.2 and 0.001 in deg. F, 527.67 degrees Rankine is t = 68 and k = 0.2 + 0.068
    // = 0.268. The count comes from a record and may exceed the five slots, hence the second
    // bound.
    for (int i = 0; i < entry->NumConstants && i < 5; ++i) k += entry->Constants[i] * std::pow(t, i);
  } else if (entry->FitType == 2 && entry->Table) {
    std::int16_t hint = 0;
    bool extrapolated = false;
    k = entry->Table->GetInterpolatedValueSolverUnits(static_cast<float>(t), 1, true, hint, extrapolated);
  }
  return k > 0 ? static_cast<float>(k) : 0.0f;
}
