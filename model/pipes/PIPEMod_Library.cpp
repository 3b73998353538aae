// Library dimensions of a pipe's material, size and type.
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

namespace PIPEMod {

namespace {

// The library type of the names, or null.
const CPipeType* FindType(const std::string& material, const std::string& size,
                          const std::string& type, const CPipeMaterial** materialOut) {
  // An index still 0 after the lookup counts as no match.
  std::int16_t m = 0, s = 0, t = 0;
  FindPipeSizeIndexes(material, size, type, m, s, t);
  // Slot 0 of the material list holds no selectable material, so index 0 is refused before the
  // list is touched.
  if (m == 0 || m >= static_cast<std::int16_t>(COMPDATA::PipeMaterials.size())) return nullptr;
  const CPipeMaterial* mat = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
  if (!mat) return nullptr;
  const CPipeSize* sz = mat->PipeSize(s);
  if (!sz) return nullptr;
  // The material is handed out before the type is looked up, so a caller can get a material
  // together with a null type. Callers that need both must test both.
  if (materialOut) *materialOut = mat;
  return sz->PipeType(t);
}


}  // namespace

// The result points into the library list, so the caller must not delete it or keep it beyond the
// life of the material.
const CPipeType* FindLibraryType(const std::string& material, const std::string& size,
                                 const std::string& type) {
  return FindType(material, size, type, nullptr);
}

// On failure the wall thickness is -1 and the density 0, while the optional outputs keep whatever
// the caller had in them. Optional pointers may be null and are then skipped.
bool GetLibraryWallData(const std::string& material, const std::string& size,
                        const std::string& type, float& wallThicknessFeet,
                        float& densityLbmPerFt3, std::int16_t* geometry, double* idFeet,
                        double* dim1Feet, double* dim2Feet) {
  wallThicknessFeet = -1.0f;
  densityLbmPerFt3 = 0.0f;
  const CPipeMaterial* mat = nullptr;
  const CPipeType* pipeType = FindType(material, size, type, &mat);
  if (!pipeType || !mat) return false;
  wallThicknessFeet = pipeType->WallThicknessFeet();
  const std::string densityUnits = mat->Properties.PropertyUnits(0);
  // A density without units leaves 0 and the call still returns true, so success alone does not
  // prove that a density is known.
  if (PipeText::IsSpecified(densityUnits))
    densityLbmPerFt3 = mat->Properties.CurveFitConstant(0, 0) * Units::DensityToLbmPerFt3Factor(densityUnits);
  if (geometry) *geometry = mat->Geometry;
  // A dimension with unspecified units becomes 0 feet, because no factor exists to convert it.
  const auto feet = [](float value, const std::string& units) {
    return PipeText::IsSpecified(units) ? static_cast<double>(value) * Units::LengthToFeetFactor(units) : 0.0;
  };
  if (idFeet) *idFeet = feet(pipeType->ID, pipeType->IDUnits);
  if (dim1Feet) *dim1Feet = feet(pipeType->NonCylinder1, pipeType->NonCylinder1Units);
  if (dim2Feet) *dim2Feet = feet(pipeType->NonCylinder2, pipeType->NonCylinder2Units);
  return true;
}

// Gives the ID in the library's own units, not in feet. If the names match nothing, the ID is -1
// and idUnits keeps its old text, so test the ID before using the units.
void GetLibraryTypeID(const std::string& material, const std::string& size,
                      const std::string& type, float& id, std::string& idUnits) {
  id = -1.0f;
  if (const CPipeType* t = FindType(material, size, type, nullptr)) {
    id = t->ID;
    idUnits = t->IDUnits;
  }
}

void GetLibraryTypeDimensions(const std::string& material, const std::string& size,
                              const std::string& type, float& dim1, std::string& units1,
                              float& dim2, std::string& units2, float& id, std::string& idUnits) {
  dim1 = dim2 = id = -1.0f;
  const CPipeMaterial* mat = nullptr;
  const CPipeType* t = FindType(material, size, type, &mat);
  // Cylindrical materials (geometry 0) stop here with all three values at -1, even when the type
  // exists. For those, GetLibraryTypeID gives the ID.
  if (!t || !mat || mat->Geometry == 0) return;
  dim1 = t->NonCylinder1;
  units1 = t->NonCylinder1Units;
  dim2 = t->NonCylinder2;
  units2 = t->NonCylinder2Units;
  id = t->ID;
  idUnits = t->IDUnits;
}

void GetLibraryPipeID(std::int16_t pipeIndex, float& id, std::string& idUnits) {
  // Set here as well, since a missing pipe means that the lookup by name, which sets the same
  // marker, is not reached.
  id = -1.0f;
  if (const CPipe* pipe = PipeAt(pipeIndex))
    GetLibraryTypeID(pipe->Material, pipe->Size, pipe->MaterialType, id, idUnits);
}

// Looks up the library entry by the names stored in the pipe, not by the pipe's own dimensions. A
// missing pipe and a cylindrical one give the same three values of -1.
void GetLibraryPipeDimensions(std::int16_t pipeIndex, float& dim1, std::string& units1,
                              float& dim2, std::string& units2, float& id, std::string& idUnits) {
  dim1 = dim2 = id = -1.0f;
  if (const CPipe* pipe = PipeAt(pipeIndex))
    GetLibraryTypeDimensions(pipe->Material, pipe->Size, pipe->MaterialType, dim1, units1, dim2,
                             units2, id, idUnits);
}

}  // namespace PIPEMod
