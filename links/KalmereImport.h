#pragma once
// KalmereImport: the pipe and junction record lines of the sibling product's models. Its lines
// share the keyword-file frame of this program's model files but have record layouts of their
// own; a child scenario keeps its lines as differences from its parent's lines. The parses turn a
// full line into this program's objects (whose own writers then give this program's records);
// the merges work on the sibling's lines and give the sibling's lines. Nothing is converted
// between units and no file is written.
#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class CPipe;
class CScenarioManager;

namespace KalmereImport {

// Fills the pipe from one full pipe line. "" when read; otherwise the reason the line is
// damaged (a count the rest of the line cannot hold, or no pipe number), and the caller drops
// the pipe, which may be partly filled.
std::string ParsePipeData(CPipe& pipe, const std::string& dataString);

// The program's junction type for a junction type code of the sibling's lines: a code this
// program offers keeps its number, any other becomes 1 (branch). 0 for a code that names no
// junction kind at all (the line is refused).
std::int16_t ProgramJctType(std::int16_t kalmereJctType);

// Fills the junction, created with its program type (ProgramJctType) and its type object, from
// one full junction line; kalmereJctType is the type code the line carries. With
// commonJctDataOnly only the common part is read and the line's product code and record version
// stay. "" when read, else the reason the line is damaged.
std::string ParseJctData(CJctCommon& jct, const std::string& dataString, bool commonJctDataOnly,
                         std::int16_t kalmereJctType);

// Merges a scenario's own pipe or junction line with its parent's full line. Actions: 1 the
// full line from the own differences over the parent's line, 4 the same recording the data
// origin of lists, 2 the differences of a full line from the parent's ("" when none), 3 the
// comparison of type data.
std::string BuildPipeScenarioData(int actionType, const std::string& parentString, const std::string& scenarioString);
std::string BuildJctScenarioData(int actionType, const std::string& parentString, const std::string& scenarioString);

// A model file of the sibling product: every scenario's pipe and junction lines are merged into
// full lines, read into this program's objects and written back as this program's full lines,
// which the scenario reading then turns into differences. Each line refused is dropped from
// its scenario and named in the returned list ("Scenario <name>: pipe 3 - <reason>").
std::vector<std::string> ConvertScenarioLines(CScenarioManager& manager);
// The same for a model file being opened: the lines refused are named in one message.
void ImportModelScenarios(CScenarioManager& manager);

}  // namespace KalmereImport
