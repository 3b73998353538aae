#pragma once
// Readers of the oldest own model formats (Vozidi 2.0 and 3.0): the pipe section with its two
// lines per pipe, the first line of a junction entry, the folding of old junction type codes into
// the junction store's codes, the fluid description rebuilt as a fluid record, and the passes
// over the pipes that find the distinct viscosity models and pipe fluids.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "convert/CViscosityModel.h"

namespace cvt {
class CPipe;
}  // namespace cvt

namespace cvt::ConvertVozidi3 {

// ---- fields of the oldest record lines ----
// The line is cut from the front at the list separator. A number is the leading number of what is
// left (0 when there is none); a text is the trimmed text before the next separator and is not
// read when no separator is left. After each field the rest is shortened past the next separator;
// once none is left the last field stays current.
class OldRecordFields {
 public:
  explicit OldRecordFields(std::string line) : rest_(std::move(line)) {}
  double Number();
  // A 16-bit integer, halves to even; false (value untouched) when out of range.
  bool Integer(std::int16_t& value);
  // False (value untouched) when no separator follows the text.
  bool Text(std::string& value);
  void Skip();
  const std::string& Rest() const { return rest_; }
  // True when a separator is left in the rest.
  bool HasSeparator() const;

 private:
  void Advance();
  std::string rest_;
};

// ---- shared by the 2.0 and 3.0 converters ----
// The fluid record of the target formats from an old fluid description (fluid type 1 the full
// record, 0 name/0/name, any other an empty text).
std::string ConvertVozidi3FluidRecord(std::int16_t fluidType, const std::string& description,
                                      const std::string& fallbackName);
// First line of an old junction entry: number, icon position and old type code. Missing fields
// keep the values passed in.
void ReadJunctionHeadLine(const std::string& line, std::int16_t& number, float& x, float& y, std::int16_t& type);
std::int16_t MapVozidi3JunctionType(std::int16_t code);
std::int16_t MapVozidi2JunctionType(std::int16_t code);

// ---- pipes ----
// The fields the 2.0 and 3.0 pipe lines share: number, name, flags, end junctions, the one length
// segment, diameter and the non-circular dimensions ...
void ReadOldPipeGeometry(OldRecordFields& f, CPipe& p);
// ... and, after the roughness, material, size, losses, initial flow and the fluid up to the
// vapour pressure (its units follow).
void ReadOldPipeMaterialAndFluid(OldRecordFields& f, CPipe& p);
// Reads "[PIPES]" of the run's input into Convert::Pipes (slots 1..count); count is set only when
// the count line was read.
void ReadVozidi3Pipes(std::int16_t& count);
void ReadPipeHeadLine(const std::string& line, std::int16_t& a, std::int16_t& b, float& x1, float& y1, float& x2,
                      float& y2, float& x3, float& y3);
// Fills Convert::Pipes[index] from a pipe record line; bend is the bend-point flag of the line.
void ParseVozidi3PipeRecord(std::int32_t index, const std::string& line, std::int16_t& bend);
// The distinct paper-stock viscosity models of pipes 1..count (1-based list, slot 0 unused), plus
// one Newtonian model when some pipe uses another model.
void CollectPipeViscosityModels(std::int32_t count, std::int16_t& modelCount,
                                std::vector<std::shared_ptr<CViscosityModel>>& models);
// The distinct fluids of pipes 1..count that differ from the main fluid (1-based list); pipes
// without a fluid are marked "Unspecified".
void CollectPipeFluidNames(std::int32_t count, std::int16_t& fluidCount, std::int16_t fluidType,
                           const std::string& fluidName, std::vector<std::string>& names);

}  // namespace cvt::ConvertVozidi3

namespace cvt::ConvertVozidi3 {

// Converts the run's open Vozidi 3.0 model file into an input file of the run's target (Vozidi
// 4.0, Vozidi 5.0 or Rurevuv 5.0). A missing section or a wrong target is shown in a message box
// and then raised as a RunError, so the run reports the file as failed and keeps the source.
void ConvertVozidi3ModelFile();

// ---- steps shared by the 2.0 and 3.0 model conversions (on the run's open files) ----
// The header and application section of the run's target (Vozidi 4.0, 5.0 or Rurevuv 5.0) and
// its application name; another target is refused with its message box.
void WriteOldModelTarget(const std::string& sourceName, std::string& appName);
// The fixed toolbox section, or (optimization) the empty optimization sections of Rurevuv 5.0.
void WriteOldModelToolboxAndOptimization(bool optimization);
// Junction i of the model, staged in store slot 1: its elevation kept for the pipe ends (a
// reservoir's lowered by its liquid elevation) and its record written in the target's layout.
void StoreOldJunction(std::int32_t i);
// The loss lines after "[LOSSES]", each giving its pipe a loss string; false when the count line
// is missing.
bool ReadOldPipeLosses();
// Pipes 1..count take their end elevations, and the main fluid when the model had one fluid.
void FinishOldModelPipes(std::int16_t count, std::int16_t propertiesMode, std::int16_t fluidKind);
// The pipe section of the base scenario and the rest of the source as its reference lines.
void WriteOldModelPipes(std::int16_t count);

// Reads a junction data line into store junction n, which CreateDefaultJunction prepared.
void ParseVozidi3JunctionData(std::int16_t n, const std::string& line);

// ---- user databases ----
// The heading of the user junction list of a type code of the store; empty for none.
std::string GetUserJunctionListHeading(std::int16_t code);
// The entries of one user junction list (the input stands after its heading): the count line and
// one line per entry, with the type fields of the 4.0 layout and the entry's curve file as a
// data set.
void ConvertUserJunctionEntries(std::int16_t code);
// Converts the open user database (kind 0) or custom database (kind 1) into the newer layout.
void ConvertVozidiUserDatabase(std::int16_t kind);

}  // namespace cvt::ConvertVozidi3
