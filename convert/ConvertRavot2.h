#pragma once
// Junctions of the sibling products' layouts: the type numberings of the 1.0, 2.0 and 3.0
// layouts with their names and maps, and the 2.0 junction record: the defaults of a new junction,
// the record line written from the junction store and the record line read back into it.
#include <cstdint>
#include <string>
#include <vector>

namespace cvt::ConvertRavot1 {

// A 1.0 type code in the 2.0 numbering: 18 to 21 become a general component (17).
std::int16_t MapRavot1TypeCode(double code);
// Output-parameter id of the older layouts to the id of the Ravot 2.0 layout (map indexed 0 to
// 100; ids left 0 are dropped). List kind 2 pipe parameters, 1 junction parameters.
void FillRavotParameterIdMap(std::int16_t listKind, std::vector<std::int16_t>& map);

}  // namespace cvt::ConvertRavot1

namespace cvt::ConvertRavot3 {

// The type name of a code of the 3.0 numbering, empty text for any other code.
std::string GetRavot3JunctionTypeName(std::int16_t code);
// Clears the common records of the store and fills junction n with the defaults of a new 3.0
// junction; codes 18 and 19 get a name but no record of their type.
void CreateDefaultRavot3Junction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y);
// Record line of junction n in the 3.0 layout. A nonzero omitFlag gives the entry form of user
// databases: no common fields, no per-pipe values and no optimization, constraint or cost fields.
std::string BuildRavot3JunctionData(std::int16_t n, std::int16_t omitFlag);

}  // namespace cvt::ConvertRavot3

namespace cvt::ConvertRavot2 {

// The type name of a code of the 2.0 numbering, empty text for any other code.
std::string GetRavotJunctionTypeName(std::int16_t code);
// A 2.0 type code in the common numbering of the 5.0 layouts; unknown codes become 20.
std::int16_t MapRavot2TypeCode(double code);
// Clears the common records of the store and fills junction n with the defaults of a new 2.0
// junction; unitSystem 2 gives elevations in meters, any other feet.
void CreateDefaultRavotJunction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y,
                                std::int16_t unitSystem);
// Record line of junction n in the 2.0 layout; a nonzero omitFlag leaves out the common fields
// and the per-connection values.
std::string BuildRavotJunctionData(std::int16_t n, std::int16_t omitFlag);
// Reads a 2.0 record line over the defaults of junction n; position ends after the last field
// read. Valves given by a flow coefficient become loss-factor valves, and the user is told.
void ReadRavot2JunctionData(std::int16_t n, const std::string& recordText, std::int16_t omitFlag,
                            std::int32_t& position);
// Moves what only the 2.0 kinds hold into the kinds of the 5.0 layouts: a compressor becomes a
// pump with one configuration, a tank a reservoir, and the loss components take their loss factor
// from the first loss-curve constant.
void ConvertRavotJunctionKind(std::int16_t n, std::int16_t ravotType, std::int16_t mappedType);
// Converts the open 2.0 model file into a Vozidi 4.0, Vozidi 5.0 or Rurevuv 5.0 input file.
void ConvertRavot2ModelFile();
// The heading of the junction list of a 2.0 type code in the user databases; empty for none.
std::string GetRavot2ListHeading(std::int16_t code);
// The entries of one junction list of a 2.0 user database (the input stands after its heading),
// written as entries of the 3.0 layout with their curves as data sets.
void ConvertRavot2UserJunctionEntries(std::int16_t code);
// Converts the open 2.0 user database (flag 0) or custom database (flag non-zero) into the 3.0
// layout.
void ConvertRavot2UserDatabase(std::int16_t flag);

}  // namespace cvt::ConvertRavot2
