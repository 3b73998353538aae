#pragma once
// Junctions of the 5.0 input-file layout, shared by the Vozidi 5.0 and Rurevuv 5.0 targets: the
// defaults of a new junction of each type and the record line of a junction staged in the
// junction store. Type codes are those of the common numbering (1 to 20).
#include <cstdint>
#include <string>

namespace cvt::ConvertVozidi5 {

// The type name of a code of the common numbering, empty text for any other code.
std::string GetVozidi5JunctionTypeName(std::int16_t code);
// Clears the common records of the store and fills junction n with the defaults of a new
// junction; slot 1 of the type's records gets the type's defaults and keeps what the previous
// junction of the type left in every other field.
void CreateDefaultVozidi5Junction(std::int16_t n, std::int16_t typeCode, std::int16_t number, float x, float y);
// Fills slot 1 of the records of the type with the defaults of a new junction of the 5.0 layout.
void DefaultVozidi5KindRecord(std::int16_t typeCode, std::int16_t number);
// Record line of junction n. A nonzero omitFlag gives the entry form: no common fields, no per-pipe
// values, and the text starts with the field separator.
std::string BuildVozidi5JunctionData(std::int16_t n, std::int16_t omitFlag);
// Reads a junction record of the 5.0 layout into store junction n, over the defaults of its type
// (CreateDefaultVozidi5Junction): what the line lacks keeps its default.
void ParseVozidi5JunctionData(std::int16_t n, const std::string& line);
// Converts the run's open Vozidi 5.0 or Rurevuv 5.0 model file (the run's source kind) into a
// sibling 2.0 or 3.0 input file; the 3.0 layout keeps the junction lines as they stand.
void ConvertVozidi5ToRavot();

}  // namespace cvt::ConvertVozidi5
