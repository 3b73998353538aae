// Look-ups of a pipe's material, size and type in the pipe material library.
#include "model/pipes/PIPEMod.h"

namespace PIPEMod {

namespace {

// Library indices of the names, each 0 when not found. The library's materials are read from
// the connected engineering databases; until they are, nothing is found.
void LookUp(const std::string& /*material*/, const std::string& /*size*/,
            const std::string& /*type*/, std::int16_t& materialIndex, std::int16_t& sizeIndex,
            std::int16_t& typeIndex) {
  materialIndex = sizeIndex = typeIndex = 0;
}

}  // namespace

void FindPipeSizeIndexes(const std::string& material, const std::string& size,
                         const std::string& type, std::int16_t& materialIndex,
                         std::int16_t& sizeIndex, std::int16_t& typeIndex) {
  LookUp(material, size, type, materialIndex, sizeIndex, typeIndex);
  if (materialIndex == 0 || sizeIndex == 0 || typeIndex == 0) materialIndex = sizeIndex = typeIndex = 0;
}

std::string GetPipeSizeKey(const std::string& material, const std::string& size,
                           const std::string& type) {
  std::int16_t m = 0, s = 0, t = 0;
  LookUp(material, size, type, m, s, t);
  if (m == 0) return "None";
  std::string key = "M" + std::to_string(m);
  if (s > 0) key += "S" + std::to_string(s);
  if (s > 0 && t > 0) key += "T" + std::to_string(t);
  return key;
}

}  // namespace PIPEMod

#include "app/GLOBAL.h"
#include "model/pipes/CPipe.h"

namespace PIPEMod {

void GetLibraryTypeID(const std::string& material, const std::string& size,
                      const std::string& type, float& id, std::string& /*idUnits*/) {
  std::int16_t m = 0, s = 0, t = 0;
  FindPipeSizeIndexes(material, size, type, m, s, t);
  id = -1.0f;
}

void GetLibraryTypeDimensions(const std::string& material, const std::string& size,
                              const std::string& type, float& dim1, std::string& /*units1*/,
                              float& dim2, std::string& /*units2*/, float& id,
                              std::string& /*idUnits*/) {
  std::int16_t m = 0, s = 0, t = 0;
  FindPipeSizeIndexes(material, size, type, m, s, t);
  dim1 = dim2 = id = -1.0f;
}

void GetLibraryPipeID(std::int16_t pipeIndex, float& id, std::string& idUnits) {
  id = -1.0f;
  if (pipeIndex < 0 || pipeIndex >= static_cast<std::int16_t>(GLOBAL::PipeList.size()) ||
      !GLOBAL::PipeList[pipeIndex])
    return;
  const CPipe& pipe = *GLOBAL::PipeList[pipeIndex];
  GetLibraryTypeID(pipe.Material, pipe.Size, pipe.MaterialType, id, idUnits);
}

void GetLibraryPipeDimensions(std::int16_t pipeIndex, float& dim1, std::string& units1,
                              float& dim2, std::string& units2, float& id, std::string& idUnits) {
  dim1 = dim2 = id = -1.0f;
  if (pipeIndex < 0 || pipeIndex >= static_cast<std::int16_t>(GLOBAL::PipeList.size()) ||
      !GLOBAL::PipeList[pipeIndex])
    return;
  const CPipe& pipe = *GLOBAL::PipeList[pipeIndex];
  GetLibraryTypeDimensions(pipe.Material, pipe.Size, pipe.MaterialType, dim1, units1, dim2, units2,
                           id, idUnits);
}

}  // namespace PIPEMod
