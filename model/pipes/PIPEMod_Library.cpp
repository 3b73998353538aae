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
