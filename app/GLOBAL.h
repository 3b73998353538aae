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
