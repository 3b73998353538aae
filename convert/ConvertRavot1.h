#pragma once
// The sibling product's 1.0 model files: their junction and pipe lines read into the junction
// store and the converter's pipes, the run settings written as the scenario settings of the 2.0
// layout, and the whole model converted into a 2.0 input file.
#include <cstdint>
#include <string>

namespace cvt::ConvertRavot1 {

// The header line of a junction: an unused field, the number, X, Y and the 1.0 type code. An
// output that cannot be read keeps its value; the line is consumed.
void ParseRavot1JunctionHeader(std::string& line, std::int16_t& first, std::int16_t& number, float& x, float& y,
                               std::int16_t& typeCode);
// The header line of a pipe: two unused integers and the two end points.
void ParseRavot1PipeHeader(std::string& line, std::int16_t& first, std::int16_t& second, float& x1, float& y1,
                           float& x2, float& y2);
// The data line of junction n read over the defaults of its type; the data line's own type code
// chooses the layout of the type's fields. Valves given by a flow coefficient become loss-factor
// valves, and the user is told.
void ReadRavot1JunctionData(std::int16_t n, std::string& line);
// The data line of pipe `index` of the converter's pipes.
void ParseRavot1PipeData(std::int16_t index, std::string& line);
// The lines of the scenario settings section, from the "[SETTINGS]" pairs already loaded.
void ConvertRavot1Settings();
// Converts the open 1.0 model file into a 2.0 input file.
void ConvertRavot1ModelFile();
// The heading of the junction list of a 1.0 type code in the user databases; empty for none.
std::string GetRavot1ListHeading(std::int16_t code);
// Converts the open 1.0 user database into the 2.0 layout.
void ConvertRavot1UserDatabase();

}  // namespace cvt::ConvertRavot1
