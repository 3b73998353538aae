#pragma once
// IOFILES: the program's own files: search paths, the control file and the settings file.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/IOFILES_SearchPaths.h"

struct InputPrefsData;

namespace READMOD {
class KeywordFile;
}

namespace IOFILES {

// While a SettingsFileReading lives (nested ones join the outer one), the settings file is read
// from the disk once: each reader that opens it takes the text read first, with its lines and
// headings found. A rewrite of the settings file by this program, or a file no longer the one
// read (another size, time or file), is read again. The project set-up and the start-up reading
// of the application sections hold one.
class SettingsFileReading {
 public:
  SettingsFileReading();
  ~SettingsFileReading();
  SettingsFileReading(const SettingsFileReading&) = delete;
  SettingsFileReading& operator=(const SettingsFileReading&) = delete;
};

// Opens the settings file (GLOBAL::SettingsFilePath) as KeywordFile::Open does; false when it
// cannot be read.
bool OpenSettingsFile(READMOD::KeywordFile& file);
// The detail of a warning that the settings file could not be opened: "Opening " and its path,
// then, where the path names no regular file (a folder), a line that says so.
std::string SettingsFileOpeningText();

// The "[Language Preferences]" step of reading the settings file: creates GLOBAL::Language (in
// English), then takes its output language from "Output Language" and the user language file
// from "User Language File" (trimmed; "" when the key is missing). The caller applies the
// language with CLanguage::UpdateLanguage.
void ReadLanguagePreferences(READMOD::KeywordFile& settingsFile);

// The lines of the "[Language Preferences]" section (without the heading), CR LF ended.
std::string WriteLanguagePreferences();

// ---- parameter and unit preferences ----
// Section readers of the preference sections (model, settings, preference and database files),
// run on the section loaded last (READMOD::LoadSection). strictness 0 skips missing keys;
// otherwise the first missing key stops the read with "Can't find variable name " and the key
// in text. text is emptied at the end unless strictness is -1. Both return false when the read
// stopped early (text then says why).
//
// ReadParameterPreferences fills COMPDATA::InputPrefs ("LastMaterial", "LastSize" and
// "LastType" are not read back); a value that is not a number keeps its field, and an unreadable
// "Default Elevation" stops the read.
bool ReadParameterPreferences(std::int16_t strictness, std::string& text);
// ReadUnitPreferences replaces the custom units, reads "Unit System" and "Preferred Units" (a
// preferred unit its family lacks, or holds as deleted, becomes the family's default for the
// unit system read) and the units-used lines.
bool ReadUnitPreferences(std::int16_t strictness, std::string& text);

// The loaders of the settings file's sections (GLOBAL::SettingsFilePath). Source 1 would prefer
// a connected database that supplies the section; none is connected here, so both sources read
// the settings file. A missing unit section keeps the default units silently; a missing
// parameter section gives the parameter and unit defaults; a failed read warns and gives them.
void LoadUserUnitPreferences(std::int16_t source);
void LoadUserParameterPreferences(std::int16_t source);

// Rewrite the settings file's "[PARAMETER PREFERENCES]" or "[UNIT PREFERENCES]" section from
// the working record and unit table, other sections unchanged, a missing section appended. On
// failure a message is shown and the settings file stays as it was; returns false then.
bool UpdateIniParameterPreferences();
bool UpdateIniUnitPreferences();

// Replaces (or appends) one section of the settings file with the given lines (CR LF ended),
// through a temporary file in the settings file's folder that is moved over the settings file
// only when complete; a missing settings file is made. A missing section is appended after a
// line holding a single blank unless blankBeforeNewHeading is false. After a good rewrite the
// settings file is copied into the backup locations. Returns 0, or the error number with its
// description in errorText (the settings file is then as it was).
int RewriteIniSection(const std::string& heading, const std::string& lines, std::string& errorText,
                      bool blankBeforeNewHeading = true);
// Removes one section (heading with or without its brackets) from the settings file the same
// way, without a backup copy. False when the file could not be rewritten.
bool RemoveIniSection(std::string heading);

// ---- preference files (".dat") of the Parameter and Unit Preferences window ----
// Writes the title line, the parameter section, a blank line and the unit section for the
// given record (the live unit table supplies the custom and offered units). A file that cannot
// be written is reported; returns false then.
bool SavePreferenceFile(const std::string& path, const InputPrefsData& prefs);

// Reads a preference file (or any file carrying the sections) into the working record and the
// unit table. source 1 a preference file, 2 a database's parameter preferences only, 3 a
// database's unit preferences only. loaded receives the record as read. For source 1 the
// working record is put back afterwards (the window keeps the loaded values until OK); for 2
// and 3 the loaded values stay. The unit configuration takes effect at once.
// Results: 0 loaded; 1 no such file (nothing said); 2 refused or damaged: a message was shown
// and the record and the unit table are as they were.
int LoadPreferenceFile(const std::string& path, int source, InputPrefsData& loaded);

}  // namespace IOFILES

// ---- general preferences ----
namespace IOFILES {

// Reads "[General Preferences]" of the settings file into COMPDATA::GeneralPrefs. Modes 0 and 1
// first set the defaults (mode 0 stops the autosave, mode 1 leaves it); mode 0 then starts the
// autosave with "AutoSaveTime" minutes when "AutoSave" is on, else stops it. A missing section
// gives the defaults and is written with them; a file that cannot be read gives the defaults
// with a warning.
void ReadGeneralPreferences(std::int16_t mode);

// Rewrites "[General Preferences]" from COMPDATA::GeneralPrefs (a table size of 0 or less is
// first set to 5), then copies the settings file into the backup locations. False, after a
// message, when the settings file could not be rewritten (it is then left as it was).
bool WriteGeneralPreferences();

// Copies the file of search-path entry 5 (the settings file) or 1 (the user data file) into
// every backup location; locations that cannot take the copy are removed from the list and
// named in a message.
void CheckBackupLocations(int searchPathEntry);

}  // namespace IOFILES

// ---- highlight settings ----
namespace IOFILES {

// Rewrites "[Highlight]" of the settings file: the highlight option and the reservoir default
// of COMPDATA::InputPrefs and the hot-spot option (tool 1714). False, after a message, on failure.
bool UpdateIniHighlightSettings();
// Reads "[Highlight]" (highlight on, reservoir default 0 and hot spots off when missing) and sets
// the checks of the Options menu's Highlight (1711) and Hot Spot (1714) tools from it.
void ReadHighlightSettings();

}  // namespace IOFILES

// ---- control file and temporary file ----
namespace IOFILES {

// Writes one search-path entry's key and folder list into the "[SEARCH PATHS]" section of the
// control file (the user data folder's, else the program folder's, made there when neither
// exists). A file that cannot be written is reported; returns false then.
bool UpdateControlFileSearchPath(std::int16_t entry);
// The path of "qrltemp.fil" in the current folder of a search-path entry.
std::string GetTempFilePath(std::int32_t entry);

}  // namespace IOFILES

// ---- start-up sections of the settings file ----
namespace IOFILES {

// Reads "[INI Controls]": the program switches take their defaults (COMPDATA::ResetRunFlags),
// then the keys the section holds. A missing section leaves the defaults silently; an
// incomplete one gives the defaults with a warning.
void Read_INI_INIControls();
// The keys of "[INI Controls]" from the section loaded last; message gets "Can't find variable
// name " and the key of a missing one (its setting keeps its value). False when a key is missing.
bool ReadINIControlKeys(std::string& message);
// "ShowStartup" of "[Startup Options]" (true when the file or the key is missing).
void ReadStartupOptions(bool& showStartup);
// "[Graphics Server]": whether to ask about the graph library at start-up, the name given to the
// copies, and what to do (0 stop, 1 continue, 2 rename the copies, 3 already renamed). Defaults
// true, "", 1.
void ReadGraphicsServerSettings(bool& promptState, std::string& lastFileName,
                                std::int16_t& actionToTake);
bool UpdateIniGraphicsServerSettings(bool promptState, const std::string& lastFileName,
                                     std::int16_t actionToTake);

// The application sections read at start-up: "[Highlight]", "[Last Files]", "[Primary]",
// "[Language Preferences]", "[General Preferences]" (which starts or stops the autosave) and
// "[Printer Font]". Nothing is read when the settings file cannot be opened.
void ReadApplicationInitializationFile();
// The preference sections of the settings file, through their loaders, in this order: units,
// toolbox, parameters, workspace, graph.
void Read_INI_File(std::int16_t source);

}  // namespace IOFILES

// ---- recent files ----
namespace IOFILES {

// Reads "[Last Files]" into GLOBAL::RecentFiles (entries the section lacks keep their values)
// and rebuilds the File menu entries.
void ReadLastFilesList();
// Rewrites "[Last Files]": "1=" to "4=" for the entries in use, then "LastWorkingDir=".
bool WriteLastFilesList();
// Puts GLOBAL::ModelFilePath at the top of the recent files (an untitled model changes nothing).
void ResetRecentFilesForNew();
// Captions "&1 ..." to "&4 ..." of tools 1021 to 1024 from the recent files, made visible.
void UpdateRecentFilesMenu();
// The open model's path heads the recent files: the list, the File menu and the settings file.
void RememberOpenModel();
// The display text of one recent file: its name alone when it lies in the start-up folder, the
// folder without its drive when it lies elsewhere on the start-up drive, else the whole path;
// long texts are shortened to 50 characters. fixedDisk says the start-up drive is a fixed disk.
std::string RecentFileDisplayText(const std::string& path, const std::string& startupFolder,
                                  bool fixedDisk);
// Writes the settings kept at exit: recent files, highlight, general preferences, the bands and
// print options ("[Primary]") and, when Save Window Positions On Exit (tool 1635) is checked, the
// window layout. Nothing is written when no settings file is named.
void SaveSettingsOnExit();

}  // namespace IOFILES

// ---- solution preferences and time simulation control lines ----
struct SolutionControlData;
struct TransientControlData;
namespace IOFILES {

// The "[Solution Preferences]" lines of a record (CR LF ended).
std::string WriteSolutionPreferences(const SolutionControlData& record);
// Reads the keys of the section loaded last into the record; missing keys keep their fields.
// False, with message "Can't determine value and units for " and the value's name, when a value
// with units cannot be read (the keys before it are kept).
bool SolutionPreferencesData(SolutionControlData& record, std::string& message);
// The user's default solution control from the settings file: a missing file or section leaves
// the record as it is; a file that cannot be read gives the program defaults with a warning.
// False when the file could not be opened.
bool ReadSolutionPreferences(SolutionControlData& record);
// Rewrites "[Solution Preferences]" from COMPDATA::SolutionControl; false after a message.
bool UpdateIniSolutionPreferences();

// The time simulation control lines of a record (CR LF ended).
std::string WriteTransientPreferences(const TransientControlData& record);
// Reads the keys of the section loaded last into the record (missing keys keep their fields),
// then recomputes the times in seconds. message is emptied.
void TransientPreferencesData(TransientControlData& record, std::string& message);

}  // namespace IOFILES

// ---- shared by the preference sections of the settings file ----
#include <functional>

namespace IOFILES {

// The warning of a loader that fell back to the defaults ("unit", "parameter", "Toolbox" ...).
void WarnDefaultsUsed(const std::string& kind, const std::string& detail);
// Rewrites one section with the given lines; on failure shows failureText followed by the error
// number, ": " and its description, and returns false (the settings file is then as it was).
bool UpdateIniSection(const std::string& heading, const std::string& lines, const std::string& failureText);
// Loads one preference section and runs the reader on it (the reader returns false, with detail
// set, when the section was incomplete). With source 1 the first connected database that
// supplies the section (its flag for the section code is 1) is read first; a database file
// without the heading, or source 0, leaves the settings file. kMissing: the settings file or its
// heading is missing (the search read the file to its end, so the caller shows no box).
enum class SectionLoad { kRead, kMissing, kFailed };
SectionLoad LoadSettingsSection(std::int16_t source, std::int16_t sectionCode, const std::string& heading,
                                const std::function<bool(std::string&)>& read, std::string& detail);

}  // namespace IOFILES

// ---- model data display preferences ----
namespace IOFILES {
// Reads the loaded "[MODEL DATA PREFERENCES]" section into COMPDATA::ModelDataPrefs and the
// junction template (reader protocol of the preference sections).
bool ReadModelDataPreferences(std::int16_t strictness, std::string& text);
// Rewrites the settings file's section from the templates and COMPDATA::ModelDataPrefs.
bool UpdateIniModelDataPreferences();
// Defaults, then the settings file's section; a failed read warns and keeps the defaults.
void LoadUserModelDataPreferences(std::int16_t source);
}  // namespace IOFILES

// ---- toolbox preferences ----
namespace IOFILES {

// Reads the loaded "[TOOLBOX PREFERENCES]" section into COMPDATA::JctIconSettings. A section
// without tools in use is an error: warning, defaults, and text "Reading Toolbox Preferences".
bool ReadToolboxPreferences(std::int16_t strictness, std::string& text);
// Rewrites the settings file's section from COMPDATA::JctIconSettings.
bool UpdateIniToolboxPreferences();
// Defaults, then the settings file's section; a failed read warns and keeps the defaults.
void LoadUserToolboxPreferences(std::int16_t source);

}  // namespace IOFILES

// ---- workspace and symbol preferences ----
namespace IOFILES {

// The workspace lines ("JunctionLabelColor=" to "OrthogonalGridOnly=") and the symbol lines
// ("Use Flow Symbols=" to "VRK Goal=") of "[WORKSPACE PREFERENCES]", from COMPDATA::WorkspacePrefs.
void WriteWorkspacePreferences(std::ostream& file);
void WriteSymbolPreferences(std::ostream& file);
// Readers of the loaded section; the symbol reader runs right after the workspace reader.
bool ReadWorkspacePreferences(std::int16_t strictness, std::string& text);
bool ReadSymbolPreferences(std::int16_t strictness, std::string& text);
bool UpdateIniWorkspacePreferences();
void LoadUserWorkspacePreferences(std::int16_t source);

// A workspace preference file (".dat"): a title line, "[WORKSPACE PREFERENCES]" and the
// workspace and symbol lines of the record. False when the file cannot be written.
bool WriteWorkspacePreferenceFile(const std::string& path);
// Reads the "[WORKSPACE PREFERENCES]" section of any file (a preference, model or settings
// file) into the record; a missing key leaves its field, except "PipeArrow" (5 when missing).
enum class PreferenceFileRead { kRead, kUnreadable, kNoSection };
PreferenceFileRead ReadWorkspacePreferenceFile(const std::string& path);

}  // namespace IOFILES

// ---- font, printer font, graph and annotation default sections ----
namespace IOFILES {

// The model file's "[FONT PREFERENCES]": printer font of the model (size kept within 8 to 14).
bool ReadFontPreferences(std::int16_t strictness, std::string& text);
// "[Printer Font]" of the settings file: name, size, italic, bold, in that order.
bool UpdateIniPrinterFont();
void ReadPrinterFont();
// "[GRAPH PREFERENCES]": palette, background and lines 1..10 of GRAPHICS::GraphFormat.
void WriteGraphPreferences(std::ostream& file);
bool ReadGraphPreferences(std::int16_t strictness, std::string& text);
bool UpdateIniGraphPreferences();
void LoadUserGraphPreferences(std::int16_t source);
// "[Annotation Defaults]": the data line of the default annotation ("" when there is none).
bool UpdateIniAnnotationDefaults(const std::string& dataLine);
std::string ReadAnnotationDefaults();

}  // namespace IOFILES

// ---- database connections ----
namespace IOFILES {

// "Number of Databases= " and one "Database<n>= " line per own connection of the model
// (engineering, then cost, then energy databases).
void WriteDatabaseList(std::ostream& file);
// Rewrites "[Database Connections]" of the settings file from the model's connections.
bool WriteDatabaseConnections();
// Connects the built-in databases and those listed in the loaded section table; a database that
// cannot be found is reported and left out, databases found only in a folder are reported as added.
bool ConnectModelDatabases(std::int16_t strictness, std::string& text);
// The user's default connections from the settings file (the built-in ones alone without it).
void Read_INI_Database();

}  // namespace IOFILES

// ---- output control record ----
#include "model/COMPDATA_OutputPrefs.h"

struct OutputControlData;
namespace IOFILES {
// The user's default output control: the application defaults, then the "[OUTPUT PREFERENCES]"
// section of the settings file (source 0) or, with source 1, of the connected database that
// supplies output preferences when it holds one; a missing section leaves the defaults, and a
// settings file that cannot be read gives them after a warning.
void ReadOutputPreferences(int source, OutputControlData& record);
// Replaces the settings file's output preferences with the lines of the working record; false
// (reported) when the rewrite failed.
bool UpdateIniOutputPreferences();
}  // namespace IOFILES

// ---- goal-seek search preferences ----
namespace Optimization {
struct OptControlData;
}
namespace IOFILES {
// The "[VRK Preferences]" lines ("VRK Data1=" ...) of Optimization::VrkSearchControl's
// parameter table, CR LF ended.
void WriteVRKPreferences(std::ostream& file);
// Reads the "VRK Data" keys of the section last loaded into the record's parameter table; a
// missing key leaves its entry, a value that is no number ends the read (false, message set).
bool VRKPreferencesData(Optimization::OptControlData& record, std::string& message);
// The settings file's section over the record; an unreadable settings file warns and gives the
// record the goal-seek defaults, a missing section leaves it.
void ReadVRKPreferences(Optimization::OptControlData& record);
// Rewrites the settings file's section from Optimization::VrkSearchControl.
bool UpdateIniVRKPreferences();
}  // namespace IOFILES

// ---- visual report settings lines ----
struct VisualReportPrefsData;
namespace IOFILES {
// Reads the visual report keys of the section last loaded into the record; a missing key leaves
// its fields. fallbackShowOptions, when not empty, fills the empty or missing fields of
// "VRShowOptions" (a scenario over its parent). message starts as "Building Visual Report
// Control Data" and is empty on success; the first failure stops the read and leaves its text.
bool VisualReportSettingsData(int unused, VisualReportPrefsData& record, const std::string& fallbackShowOptions,
                              std::string& message);
}  // namespace IOFILES

// ---- window layout and toolbar bands ----
namespace IOFILES {
// Reads "[Layout]" into the main window (key "MDI LAYOUT") and the primary windows ("WS", "MD",
// "OP", "GR", "VR LAYOUT"): the state, then, for a window left in the normal state, each of
// left, top, width and height that reads. True when a primary window's key was found.
bool Read_INI_Layout();
// Rewrites "[Layout]" from the windows' states, positions and sizes; false when the settings
// file could not be rewritten (it is then as it was; nothing is shown).
bool WriteLayoutPreferences();
// Reads "[Primary]": the bands of the main bar (the older format without "ABVersion" too), the
// tool-tip, toolbar text and main menu options, the print options of the five windows and the
// check of Save Window Positions On Exit (tool 1635).
void ReadPrimarySettings();
// Rewrites "[Primary]" (saving the bar layout first when the user customized the bar); false
// when the settings file could not be rewritten (nothing is shown).
bool UpdateIniPrimarySettings();
// The lines of "[Layout]" and "[Primary]" (without the heading), CR LF ended.
std::string LayoutPreferenceLines();
std::string PrimarySettingLines();
}  // namespace IOFILES

// ---- workspace toolbox layout ----
#include <array>
namespace IOFILES {
// What the Workspace's toolbox shows and where, in twips, from COMPDATA::JctIconSettings.
struct ToolboxImage {
  bool Visible = false;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::int16_t Icon = 0, IconRotation = 0;
};
struct ToolboxLayout {
  bool ShortcutShown = false;
  double LeftColumn = 0, RightColumn = 0;
  // Tops of the fixed tools: selection, pipe, zoom and annotation.
  double SelectionTop = 0, PipeTop = 0, ZoomTop = 0, AnnotationTop = 0;
  // By junction type code (element 0 unused); only the offered types with a place are visible.
  std::array<ToolboxImage, 28> Junctions{};
};
// The toolbox layout for junction icons of size iconSize, px and py twips per pixel across and
// down, the shortcut image's top and height and the zoom image's height. Rounding is to the
// nearest whole twip, a half to the even neighbour.
ToolboxLayout ArrangeWorkspaceToolbox(double iconSize, double px, double py, double shortcutTop,
                                      double shortcutHeight, double zoomHeight);
// Where the toolbox's key label stands, in twips: under the toolbox (its bottom), one pixel in
// from the left, two pixels narrower than the toolbox background.
struct ToolboxLabelPlace {
  double Left = 0, Top = 0, Width = 0;
};
ToolboxLabelPlace PlaceToolboxLabel(double toolboxBottom, double backgroundWidth, double px);

// The Workspace's toolbox, as the settings and model file readers reach it: it lays its images
// out again from COMPDATA::JctIconSettings (with the layout above) and places its label.
class CToolboxWindow {
 public:
  virtual ~CToolboxWindow() = default;
  virtual void ArrangeToolbox() = 0;
  virtual void PlaceToolboxLabel() = 0;
};
// The toolbox installs itself (nullptr when it goes); without one the calls below do nothing.
void SetToolboxWindow(CToolboxWindow* window);
// Asks the toolbox to lay itself out again after its settings changed (a model opened, a new
// project, start-up, a failed toolbox load).
void ArrangeWorkspaceToolbox();
// Asks the toolbox to place its label again.
void PlaceToolboxLabel();
}  // namespace IOFILES

// ---- support file ----
namespace IOFILES {
// The first nine lines of "support.fil" in the program's folder, each followed by CR LF; empty
// when the file is missing or cannot be read.
std::string ReadSupportInfo();
}  // namespace IOFILES
