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
// Set while a run or another long command must not have the tool states and bands recomputed.
extern bool SuspendToolUpdates;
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

// ---- regional number characters and output language ----
#include <cstdint>
#include <memory>
#include <vector>
class CLanguage;
namespace GLOBAL {

// The machine's regional decimal and thousands (grouping) characters, one character each;
// empty until COMMON::SetRegionalSettings runs early in start-up.
extern std::string DecimalChar;
extern std::string ThousandsChar;

// The output language of reports and output tables; created when the settings file's
// language section is read (English until then and after any failed load).
extern std::unique_ptr<CLanguage> Language;

// The printer font of reports, and the font the printer was last given (it takes any name and size).
extern std::string PrintFontName;
extern float PrintFontSize;
extern std::int16_t PrintFontBold;
extern std::int16_t PrintFontItalic;
struct PrinterFontData {
  std::string Name = "Arial";
  float Size = 10.0f;
  bool Bold = false;
  bool Italic = false;
};
extern PrinterFontData PrinterFont;

// File name of the current model (used when a text helper is given no file name).
extern std::string ModelFileName;

}  // namespace GLOBAL

// ---- pipe list and template junction (scratch objects of scenario merging) ----
class CPipe;
class CJctCommon;
namespace GLOBAL {

// The model's pipes, 1-based; slot 0 holds a scratch pipe that is never part of the model.
extern std::vector<std::unique_ptr<CPipe>> PipeList;
extern std::int16_t NumPipes;
// The template junction (a scratch object, never part of the model).
extern std::unique_ptr<CJctCommon> TemplateJct;
// The template pipe that keeps the model-data columns every pipe copies (a scratch object).
extern std::unique_ptr<CPipe> TemplatePipe;

}  // namespace GLOBAL

// ---- fluid equations ----
namespace GLOBAL {

// The temperature handed to a fluid equation as its variable T.
extern double EvalTemperature;

}  // namespace GLOBAL

// ---- Chempak data ----
namespace GLOBAL {

// The Chempak data version the program requires.
extern std::string ChempakDataVersion;

}  // namespace GLOBAL

// ---- window placement and product registry key ----
namespace GLOBAL {

// Settings key "AlwaysCenterOwner": dialogs are centred on the main window instead of being
// placed in its upper third.
extern bool AlwaysCenterOwner;
// The product's key under the maker's registry branch (read by the network-installation check).
extern std::string ProductKeyName;

}  // namespace GLOBAL

// ---- settings file ----
namespace GLOBAL {

// Full path of the settings file (search path 5); set at start-up once the search paths exist.
extern std::string SettingsFilePath;

}  // namespace GLOBAL

// ---- junctions ----
namespace GLOBAL {

// The model's junctions, 1 to NumJcts; slot 0 holds the scratch junction (a window's or
// scenario loader's working copy). Entries may be null while a list is being built.
extern std::vector<std::unique_ptr<CJctCommon>> JctList;
extern std::int16_t NumJcts;

// Set when a junction or pipe label text may have changed; the workspace redraws labels.
extern bool LabelsChanged;

}  // namespace GLOBAL

// ---- pipes: selection ----
namespace GLOBAL {
// The workspace's selected pipes (slot indexes), 1-based up to NumSelectedPipes.
extern std::vector<std::int16_t> SelectedPipes;
extern std::int16_t NumSelectedPipes;
// The workspace's selected annotations (indexes of the annotation list), 1-based up to
// NumSelectedAnnotations, kept as the pipe list is.
extern std::vector<std::int16_t> SelectedAnnotations;
extern std::int16_t NumSelectedAnnotations;
}  // namespace GLOBAL

// ---- autosave and the changed-model flag ----
class CAutoSave;
namespace GLOBAL {

// The program's autosave counter (created at start-up; null before).
extern std::unique_ptr<CAutoSave> AutoSave;
// False marks the model as changed since it was saved.
extern bool DataSaved;
// Set by the graph data window while a system or pump curve solves the model again: the quiet
// solutions of the curve points then keep the pipes' fluid properties as they are, and run the
// valve-state loop only when the user allows valve state changes.
extern bool RunningSolverForSystemCurve;
extern bool AllowValveStateChanges;
// 1 while the Workspace draws each group of linked pipes in a colour of its own.
extern std::int16_t ShowLinkedPipeColors;
// True once the model's input has changed (an area change that turns from expansion to
// contraction sets it).
extern bool InputChanged;

}  // namespace GLOBAL

// ---- Bayer-liquor properties ----
namespace GLOBAL {

// Settings key "UseOldZavuzProps": true takes the Bayer-liquor properties from the program's
// built-in correlations instead of the Bayer-liquor property library.
extern bool UseOldZavuzProps;

}  // namespace GLOBAL

// ---- the open model ----
namespace GLOBAL {

// Full path of the model file; "Untitled" for a new model (ModelFileName is its last component).
extern std::string ModelFilePath;
// Version code of the program that created the model ("Original Version" of its file).
extern std::string OriginalVersion;
// The file last chosen for saving output text; emptied for every new or opened model.
extern std::string OutputSaveFile;
// The file title of the current output file, and the PDF file of a batch run's output.
extern std::string OutputFileTitle;
extern std::string OutputPdfFile;
// The most pipes a scenario may hold.
constexpr std::int16_t MaxPipes = 9999;
// The most junctions a model may hold, and the most shown as icons on the Workspace; start-up
// sets both.
extern std::int16_t MaxJcts;
extern std::int16_t MaxJctIcons;
// The Workspace's scroll step: 0.125 divided by "WorkspaceScaleFactor" when that is above 1.
extern double ScrollUnit;
// The optimizer's report file, written in the model's folder.
extern std::string OptOutputFileName;

}  // namespace GLOBAL

// ---- program switches of the settings file's "[INI Controls]" ----
namespace GLOBAL {

extern std::int16_t Win9xIconLimit;          // "Win9xIconLimit"
extern bool EnableTevrinConstraints;         // "EnableTevrinConstraints"
extern bool HideAllAnnotations;              // "HideAllAnnotations"
extern std::int16_t WorkspaceScaleFactor;    // "WorkspaceScaleFactor"
extern bool EnableReliabilityFactor;         // "EnableReliabilityFactor"
extern double UserMinFlowSplitTee;           // "UserMinFlowSplitTee" (-1 not set)
extern std::int16_t UseStaticPressureAtDeadTee;  // "UseStaticPressureAtDeadTee"
extern double MinNormalValue;                // "MinNormalValue"
extern std::int16_t ForceUpdateConnections;  // "ForceUpdateConnections" (workspace)
extern std::int16_t MaxVRImages;             // "MaxVRImages" (visual report)
// "CostDebugStartIter" and "CostDebugEndIter": the optimization iterations written to the cost
// debug file (-1 none).
extern std::int16_t CostDebugStartIter;
extern std::int16_t CostDebugEndIter;

// The model files used last, newest first (entries 1 to 4; entry 0 unused, "" when not in use).
extern std::vector<std::string> RecentFiles;
// The folder the program was started from.
extern std::string StartupFolder;

}  // namespace GLOBAL

// ---- the program's own files ----
namespace GLOBAL {

// Set at start-up from the search paths: the help file, the local user database, the network's
// and the user's lists of available databases, the internal default database and the user's
// toolbar layout.
extern std::string HelpFilePath;
extern std::string UserDataFilePath;
extern std::string NetworkAvailDBFilePath;
extern std::string UserAvailDBFilePath;
extern std::string DefInternalDBFilePath;
extern std::string CustomToolbarFilePath;

}  // namespace GLOBAL

// ---- junctions: selection ----
namespace GLOBAL {
// The number of junctions selected on the Workspace.
extern std::int16_t NumSelectedJcts;
// The selected junctions (slot indexes), 1-based up to NumSelectedJcts.
extern std::vector<std::int16_t> SelectedJcts;
}  // namespace GLOBAL

// ---- batch runs ----
namespace GLOBAL {
// The entries of a batch run, 1-based up to BatchScenarioCount: scenario paths (kind 0) or
// model file paths (kind 1).
extern std::vector<std::string> BatchScenarioList;
extern std::int16_t BatchScenarioCount;
extern std::int16_t BatchKind;
}  // namespace GLOBAL

// ---- time-series output file ----
class CTransientOutput;
namespace GLOBAL {
// The writer (and reader) of the current scenario's time-series output file; made at start-up,
// reused for every run.
extern std::unique_ptr<CTransientOutput> TransientOutput;
}  // namespace GLOBAL

// ---- pipe parameter grid: chosen actions ----
#include <array>
namespace GLOBAL {
// The action text chosen for each action slot (1 to 13) of the pipe parameter grid; filling the
// grid sets the slots of the rows it adds to their initial action.
extern std::array<std::string, 14> PipeEditActionText;
}  // namespace GLOBAL
