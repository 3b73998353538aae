#pragma once
// GLOBAL: program-wide state set at start-up and read everywhere.
#include <string>

namespace GLOBAL {

// ---- identity ----
extern std::string AppTitle;            // title of every message box
extern std::string ProductName;         // "Rurevuv"
extern std::string ProductNameVersion;  // product name with its version
extern std::string VersionCode;         // product code, major and minor version: "11070008"

// ---- run modes ----
extern bool BatchMode;  // true during batch runs: messages go to the batch log, not to boxes
extern bool ExeMode;    // program-wide error-trapping switch
extern int DebugLevel;  // trace level selected by the control file (0 none)

}  // namespace GLOBAL

// ---- search paths and the shared string builder ----
#include <memory>
#include <vector>

class CPathObj;
class clsString;

namespace GLOBAL {

// The search-path table, entries 0 to 15; an entry without a path object is null. Built at
// start-up by IOFILES::SetupGlobalPaths.
extern std::vector<std::unique_ptr<CPathObj>> SearchPaths;

// The shared string builder of the report and file writers.
extern std::unique_ptr<clsString> StringHelper;

}  // namespace GLOBAL

// ---- the pipe list ----
#include <cstdint>

class CPipe;

namespace GLOBAL {
// The model's pipes, 1-based up to NumPipes; slot 0 holds the scratch pipe that is never part
// of the model (global-edit templates, Same As carriers, read-only views).
extern std::vector<std::unique_ptr<CPipe>> PipeList;
extern std::int16_t NumPipes;
// The workspace's selected pipes (slot indexes), 1-based up to NumSelectedPipes.
extern std::vector<std::int16_t> SelectedPipes;
extern std::int16_t NumSelectedPipes;
// Set when a pipe's name or definition state changes, so that labels and windows refresh.
extern bool LabelsChanged;
}  // namespace GLOBAL
