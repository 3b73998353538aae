#pragma once
// Module Convert of the converter: the preference section converters (unit, output and visual
// preferences in the target's layout, with output-parameter ids renumbered) and the small
// routines shared by the converters (fitting codes, special values, lookups by number, the
// target's product code, comma helpers, the file-existence test).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cvt {
class CRawDataSet;
}  // namespace cvt

namespace cvt::Convert {

// ---- preference sections (read from the run's open input, written to its open output) ----
// 0 done, -1 failed (what was written stays).
std::int16_t ConvertUnitPreferences();
void WriteUnitPreferencesF2(std::int16_t unitSystem);
// The model data preferences every converted model starts with: the default parameter lists of
// the pipe and junction tables.
void WriteDefaultModelDataPreferences();
// The same for the sibling product's 2.0 layout, whose junction lists follow its own type codes.
void WriteRavotModelDataPreferences();
std::int16_t ConvertOutputPreferences(bool alreadyLoaded);
std::int16_t ConvertVisualPreferences();
void WriteVisualPreferences();
void CopyKeyValueLine(const std::string& key, const std::string& outputName = {});
// Replaces ids 1 to n of the 1-based list by the target's ids (list kind 1 junction, 2 pipe).
void RenumberParameterIds(std::int16_t listKind, std::int32_t n, std::vector<std::int16_t>& ids);
// The old layout holds units by parameter id, the new one in the order of the id list.
void OrderUnitsByParameterList(std::int32_t& n, const std::vector<std::int16_t>& ids, std::int32_t m,
                               std::vector<std::string>& units);
void SetBitValue(std::int16_t value, std::int16_t bit, std::int16_t& word);
std::int16_t GetBitValue(std::int16_t bit, std::int16_t word);

// ---- helper routines ----
std::string ConvertFittingCodeList(const std::string& list);
std::int32_t ConvertFittingCode(std::int32_t code, std::int16_t angle);
double SpecialValue(std::int16_t kind, bool threshold);
std::int16_t TargetProductCode();
// The junctions of the model being converted, filled by the model converters before the pipes
// take their end elevations: entries 1..n (entry 0 stays empty: elevation 0, no units).
struct JunctionEntry {
  std::int32_t number = 0;
  float elevation = 0;
  std::string elevationUnits;
  bool placed = false;  // the icon position below is known
  float x = 0, y = 0;   // the icon position the junction line is written with
};
extern std::vector<JunctionEntry> Junctions;
std::int32_t FindJunctionIndexByNumber(std::int32_t number);
std::string CleanNameText(const std::string& text);
std::int32_t CountToLastNonZero(const std::vector<float>& list, std::int32_t lowerBound = 0);
std::int16_t ReadFirstIntegerField(const std::string& line);
std::int32_t FindNthComma(const std::string& text, std::int32_t n);
// The text before the n-th comma; fewer commas raise a run error.
std::string LeftOfNthComma(const std::string& text, std::int32_t n);
bool FileExistsByOpen(const std::string& path);

// ---- the frame of the model conversions ----
// Raised by a model conversion after the warning box of a step that could not go on.
struct ConversionStopped {};
// Runs a model conversion: the progress label is hidden and the converter's pipes released
// however it ends, and a stopped conversion fails the file, so that its partial output never
// takes the place of the source.
void RunModelConversion(const std::function<void()>& run);
// Copies the rest of the input as the reference lines: a line of one blank first, and the
// input's last line only when it is not blank.
void CopyReferenceLines();
// Writes the record lines of pipes 1..count of the converter's pipes and releases them.
void WritePipeRecords(std::int32_t count);

// ---- the frame of the user-database conversions ----
// Writes the header line of a converted user database (flag 0: userHeader; a target other than
// `target` is refused with the message naming userFileName, and nothing is written) or of a custom
// database (flag non-zero: its title line, or "Custom Database " and its path).
void WriteDatabaseHeader(std::int16_t flag, const std::string& userHeader, std::int16_t target,
                         const std::string& userFileName);
// Finds the fluid list and writes its heading and count line: the number of fluid lines that
// follow, or -1 when a custom database has no fluid list (nothing is written then).
std::int32_t BeginFluidList(std::int16_t flag);
// Finds the pipe-material list and writes it in the newer layout (count lines as they are, lines
// of fewer than five fields left out). A custom database without the list writes nothing; a user
// database without it fails.
void ConvertPipeMaterialList(std::int16_t flag);
// The junction lists of a database, in the order of their type codes 1..lastCode: each list found
// by its heading is written with its heading and converted by convertEntries.
void ConvertJunctionLists(std::int16_t lastCode, const std::function<std::string(std::int16_t)>& heading,
                          const std::function<void(std::int16_t)>& convertEntries);
// The curve file of a database entry as a data set: one point per line, X then Y, in the units
// given. A relative name not found as it stands is looked for in the database's folder. Nothing
// when the file cannot be read or a line lacks a value (a blank last line included).
std::shared_ptr<CRawDataSet> ReadCurveDataFile(const std::string& fileName, const std::string& xUnits,
                                               const std::string& yUnits);
// A pipe-material line of the older user databases in the newer layout: a leading "0", the five
// first fields, two empty fields, "10,Standard,1,Standard", then the remaining fields ("None" for
// a last field left empty). The line must hold five commas.
std::string ConvertPipeMaterialLine(const std::string& line);

}  // namespace cvt::Convert

namespace cvt::ConvertVozidi3 {
// Old output-parameter id to the id of the Vozidi 4.0, 5.0 and Rurevuv 5.0 formats (101 entries,
// ids 0 to 100; 0 drops the parameter). List kind 2 pipe parameters, 1 junction parameters.
void FillVozidi3ParameterIdMap(std::int16_t listKind, std::vector<std::int16_t>& map);
}  // namespace cvt::ConvertVozidi3
