/*
 * Answers which junction type codes are on offer, with one fixed rule.
 */
#include "common/VERSION_JctTypes.h"

namespace VERSION {

bool IsJctTypeAvailable(std::int16_t typeCode) {
  return (typeCode >= 1 && typeCode <= 21) || typeCode == 27;
}

}  // namespace VERSION
