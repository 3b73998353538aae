#pragma once
// Vozidi 4.0 model files converted into the sibling product's 2.0 input files: the 4.0 junction
// record read into the junction store, the junction kinds of the two layouts mapped and their data
// moved where the 2.0 writer expects it, and the whole file converted.
#include <cstdint>
#include <string>

#include "convert/ConvJunctions.h"

namespace cvt::ConvertVozidi4 {

// Reads the common part of a 4.0 or 5.0 junction record (the fields every type has, the notes and
// the label settings) into j from position on; the type code of the record's first field, -1 when
// it cannot be read.
std::int16_t ReadCommonJunctionPart(const std::string& recordText, std::int32_t& position, JunctionRecord& j);
// Reads a 4.0 junction record line into store junction n over the defaults of its type.
void ParseVozidi4JunctionData(std::int16_t n, const std::string& recordText);
// The 2.0 type of a junction type of the Vozidi layouts; 20 for none.
std::int16_t MapJunctionTypeToRavot(std::int16_t vozidiType);
// Moves what the Vozidi kinds keep elsewhere into the 2.0 kind: a pump becomes a compressor, a
// reservoir a tank, a spray discharge a valve; loss components give their loss factor as the first
// curve constant. exitType is the valve exit a spray discharge gets.
void AdaptJunctionDataForRavot(std::int16_t n, std::int16_t vozidiType, std::int16_t exitType = -1);
// Converts the open Vozidi 4.0 model file into a 2.0 input file.
void ConvertVozidi4ToRavot2();

}  // namespace cvt::ConvertVozidi4
