#include "common/GLOBAL.h"

#include "common/CLanguage.h"

namespace GLOBAL {

std::string AppTitle = "Rurevuv";
std::string ProductName = "Rurevuv";
std::string ProductNameVersion = "Rurevuv 7.0";
std::string VersionCode = "11070008";

bool BatchMode = false;
bool ExeMode = true;
bool SuspendToolUpdates = false;
int DebugLevel = 0;

}  // namespace GLOBAL

// ---- search paths and the shared string builder ----
#include "common/CPathObj.h"
#include "common/clsString.h"

namespace GLOBAL {

std::vector<std::unique_ptr<CPathObj>> SearchPaths;
std::unique_ptr<clsString> StringHelper = std::make_unique<clsString>();

}  // namespace GLOBAL

// ---- regional number characters and output language ----
namespace GLOBAL {

std::string DecimalChar;
std::string ThousandsChar;
std::unique_ptr<CLanguage> Language;
std::string PrintFontName = "Arial";
float PrintFontSize = 10.0f;
std::int16_t PrintFontBold = 0;
std::int16_t PrintFontItalic = 0;
PrinterFontData PrinterFont;
std::string ModelFileName;

}  // namespace GLOBAL

// ---- pipe list and template junction (scratch objects of scenario merging) ----
namespace GLOBAL {

std::int16_t NumPipes = 0;
std::vector<std::int16_t> SelectedPipes{0};
std::int16_t NumSelectedPipes = 0;
std::vector<std::int16_t> SelectedAnnotations{0};
std::int16_t NumSelectedAnnotations = 0;

}  // namespace GLOBAL

// ---- fluid equations ----
namespace GLOBAL {

double EvalTemperature = 0.0;

}  // namespace GLOBAL

// ---- Chempak data ----
namespace GLOBAL {

std::string ChempakDataVersion = "1.2";

}  // namespace GLOBAL

// ---- window placement and product registry key ----
namespace GLOBAL {

bool AlwaysCenterOwner = false;
std::string ProductKeyName = "Rurevuv";

}  // namespace GLOBAL

// ---- settings file ----
namespace GLOBAL {

std::string SettingsFilePath;

}  // namespace GLOBAL

// ---- junctions ----
namespace GLOBAL {

std::int16_t NumJcts = 0;
bool LabelsChanged = false;

}  // namespace GLOBAL

// ---- autosave and the changed-model flag ----
namespace GLOBAL {

bool DataSaved = true;
bool RunningSolverForSystemCurve = false;
bool AllowValveStateChanges = false;
std::int16_t ShowLinkedPipeColors = 0;
bool InputChanged = false;

}  // namespace GLOBAL

// ---- Bayer-liquor properties ----
namespace GLOBAL {

bool UseOldZavuzProps = false;

}  // namespace GLOBAL

namespace GLOBAL {
std::string ModelFilePath;
std::string OriginalVersion;
std::string OutputSaveFile;
std::string OutputFileTitle;
std::string OutputPdfFile;
}  // namespace GLOBAL

// ---- program switches of "[INI Controls]" ----
namespace GLOBAL {
std::int16_t Win9xIconLimit = 200;
std::int16_t MaxJcts = 9999;
std::int16_t MaxJctIcons = 9999;
double ScrollUnit = 0.125;
std::string OptOutputFileName = "vad_aza.txt";
bool EnableTevrinConstraints = false;
bool HideAllAnnotations = false;
std::int16_t WorkspaceScaleFactor = 1;
bool EnableReliabilityFactor = false;
double UserMinFlowSplitTee = -1.0;
std::int16_t UseStaticPressureAtDeadTee = 0;
double MinNormalValue = 1e-8;
std::int16_t ForceUpdateConnections = 0;
std::int16_t MaxVRImages = 9999;
std::int16_t CostDebugStartIter = -1;
std::int16_t CostDebugEndIter = -1;
std::vector<std::string> RecentFiles(5);
std::string StartupFolder;
}  // namespace GLOBAL

// ---- the program's own files ----
namespace GLOBAL {

std::string HelpFilePath;
std::string UserDataFilePath;
std::string NetworkAvailDBFilePath;
std::string UserAvailDBFilePath;
std::string DefInternalDBFilePath;
std::string CustomToolbarFilePath;

}  // namespace GLOBAL

// ---- junctions: selection ----
namespace GLOBAL {
std::int16_t NumSelectedJcts = 0;
std::vector<std::int16_t> SelectedJcts{0};
}  // namespace GLOBAL

// ---- batch runs ----
namespace GLOBAL {
std::vector<std::string> BatchScenarioList{std::string()};
std::int16_t BatchScenarioCount = 0;
std::int16_t BatchKind = 0;
}  // namespace GLOBAL

// ---- time-series output file ----
namespace GLOBAL {
}  // namespace GLOBAL

// ---- pipe parameter grid: chosen actions ----
namespace GLOBAL {
std::array<std::string, 14> PipeEditActionText;
}  // namespace GLOBAL
