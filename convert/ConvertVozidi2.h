#pragma once
// The oldest own model format, Vozidi 2.0: its pipe section (a coordinate line and a data line
// per pipe), its junction data lines read into the junction store, and the whole model converted
// into an input file of Vozidi 4.0, Vozidi 5.0 or Rurevuv 5.0.
#include <cstdint>
#include <string>

namespace cvt::ConvertVozidi2 {

// Reads a 2.0 junction data line into store junction n, which CreateDefaultJunction prepared with
// the type of the junction's first line. A data line naming another type keeps the type's
// defaults beyond the common fields.
void ParseVozidi2JunctionData(std::int16_t n, const std::string& line);

// Reads "[PIPES]" of the run's input into the converter's pipes (slots 1..count); count is set
// only when the count line was read. A section that ends before its pipes raises a RunError.
void ReadVozidi2Pipes(std::int16_t& count);
// The coordinate line of a pipe: two numbers the conversion does not use and the two pipe ends.
void ParseVozidi2PipeCoordinates(const std::string& line, std::int16_t& f1, std::int16_t& f2, float& x1, float& y1,
                                 float& x2, float& y2);
// Fills converter pipe index (1-based) from its data line.
void ParseVozidi2PipeData(std::int32_t index, const std::string& line);

// Converts the run's open Vozidi 2.0 model file into an input file of the run's target. A missing
// section or a wrong target is shown in a message box and the file is reported as failed.
void ConvertVozidi2ModelFile();

}  // namespace cvt::ConvertVozidi2
