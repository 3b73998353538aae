#pragma once
// COMMON: process-wide services shared by every subsystem.
#include <string>

namespace COMMON {

// ---- Special result values -------------------------------------------------------------------
// A result that is not a number travels as a large negative sentinel. Kinds:
//   0 missing value (-0.1e30)        1 "See General" (-1.0e30)    2 "See Mult. Losses" (-0.7e30)
//   3 "N/A" (-0.9e30)                4 "No Solution" (-0.8e30)    5 "See Optimization" (-0.6e30)
//   6 not in the stored time-series results (-0.5e30)
// Each threshold lies 0.05e30 below its sentinel, so it still separates a sentinel stored in a
// float from its lower neighbour.
constexpr int kSpecialMissing = 0;
constexpr int kSpecialSeeGeneral = 1;
constexpr int kSpecialSeeMultLosses = 2;
constexpr int kSpecialNotApplicable = 3;
constexpr int kSpecialNoSolution = 4;
constexpr int kSpecialSeeOptimization = 5;
constexpr int kSpecialNotStored = 6;

// The sentinel of a kind, or its threshold when wantThreshold is true; 0 for an unknown kind.
double GetSpecialValue(int kind, bool wantThreshold = false);

// A value at or below the common threshold (-1.5e29) is a special result: conversions, sums and
// formatting pass it through untouched.
bool IsSpecialValue(double value);
bool IsSpecialValue(float value);

// A present value lies above the kind-0 sentinel (-1e29).
bool IsValuePresent(double value);
bool IsValuePresent(float value);

// ---- Message routine ---------------------------------------------------------------------------
// Message-box style flags: 16 critical, 32 question, 48 exclamation, 64 information; button sets
// 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; 16384 adds a Help button.
constexpr int kMsgOkOnly = 0;
constexpr int kMsgCritical = 16;
constexpr int kMsgQuestion = 32;
constexpr int kMsgExclamation = 48;
constexpr int kMsgInformation = 64;
constexpr int kMsgHelpButton = 16384;

// Shows a message or, during a batch run, adds "  - " and the text to the batch log.
// helpTopic -1 means no help button.
void ShowMessage(const std::string& text, int buttons, int helpTopic = -1);

// The platform's message box: (text, buttons, title, helpTopic) -> answer (1 OK, 2 Cancel,
// 4 Retry, 6 Yes, 7 No). The window layer installs its own; without one, messages are written
// to standard error and answered with OK.
using MessageBoxHandler = int (*)(const std::string& text, int buttons, const std::string& title,
                                  int helpTopic);
void SetMessageBoxHandler(MessageBoxHandler handler);
int ShowMessageBox(const std::string& text, int buttons, int helpTopic = -1);

}  // namespace COMMON

// ---- Beep ---------------------------------------------------------------------------------------
namespace COMMON {

// Sounds the warning beep that goes with some messages (in batch runs too). The window layer
// installs its own; without one the terminal bell is written to standard error.
using BeepHandler = void (*)();
void SetBeepHandler(BeepHandler handler);
void Beep();

// How many messages, batch-log lines and beeps have been given so far: a work whose count stays
// the same showed the user nothing.
unsigned long long NoticesGiven();
// Counts one more (the message and beep routines call it).
void CountNotice();

}  // namespace COMMON

// ---- Regional settings, special value texts and shared numeric helpers -------------------------
#include <cstdint>
#include <vector>

namespace COMMON {

// Reads the machine's regional decimal and thousands characters into GLOBAL::DecimalChar and
// GLOBAL::ThousandsChar. Called once, early in start-up, before any number is parsed.
void SetRegionalSettings();
// Sets the two characters directly (a set-up with known characters, as for a given region).
void SetRegionalSettings(const std::string& decimalChar, const std::string& thousandsChar);

// The text shown in place of a special result value, in the output language:
// "See General", "See Mult. Losses", "N/A", "No Solution", "See Optimization"; "" for the
// missing-value and not-stored kinds and for anything below the lowest sentinel.
std::string SpecialValueText(double value);
// "N/A" in the output language.
std::string GetNotApplicableText();
// "No Solution" in the output language.
std::string GetNoSolutionText();
// An English text of the output (text group 2) in the output language; English when none is set up.
std::string OutputLanguageText(const std::string& english);

// True when elements 1..n of the array all equal value (true for n = 0).
bool AllIntegersEqual(std::int16_t value, const std::vector<std::int16_t>& array, int n);
// True when in every row 1..rows each column 2..columns is within 0.99999 of column 1;
// array[row][column], 1-based.
bool AreArrayColumnsAlike(const std::vector<std::vector<double>>& array, int columns, int rows);
// Element copies over 1..n (and 1..m, 1..k when those are not 0); the target has the room.
void CopyLongArray(const std::vector<std::int32_t>& source, std::vector<std::int32_t>& target, int n);
void CopyLongArray(const std::vector<std::vector<std::int32_t>>& source,
                   std::vector<std::vector<std::int32_t>>& target, int n, int m);
void CopyLongArray(const std::vector<std::vector<std::vector<std::int32_t>>>& source,
                   std::vector<std::vector<std::vector<std::int32_t>>>& target, int n, int m, int k);
void CopyDoubleArray(const std::vector<double>& source, std::vector<double>& target, int n);
void CopyDoubleArray(const std::vector<std::vector<double>>& source,
                     std::vector<std::vector<double>>& target, int n, int m);
void CopyDoubleArray(const std::vector<std::vector<std::vector<double>>>& source,
                     std::vector<std::vector<std::vector<double>>>& target, int n, int m, int k);
// True when the point lies within tolerance / 2 of the segment (see the workspace hit tests).
bool IsPointNearLine(float px, float py, float x1, float y1, float x2, float y2, float tolerance);

}  // namespace COMMON

// ---- Common services: product identity, documents and programs, text stack, time, shift state,
// ---- grid helpers -------------------------------------------------------------------------------
namespace ui {
class Control;
class FlexGrid;
}  // namespace ui

namespace COMMON {

// Opens a document or program with the desktop's opener. With checkExists true and skipCheck
// false, a missing file gives the box "Could not find file: " + path and false. Parameters are
// handed to the program as its arguments (split at blanks, double quotes group), never through a
// shell. True when the opener started.
bool ShellOpenFile(const std::string& path, bool skipCheck = false, bool checkExists = true,
                   const std::string& parameters = {});
// Starts the system-information program; there is none here, so this shows
// "System Information Is Unavailable At This Time".
void StartSystemInfo();

// Product identity. An empty version code means GLOBAL::VersionCode.
std::int16_t GetProductCode(const std::string& versionCode = {});
std::string GetProductName(std::int16_t productCode);  // "Unknown" for a code not in the table
float VersionCodeToNumber(const std::string& versionCode = {});  // "11070008" -> 7.0; error -> 0

// Registry and initialization files: there is no registry or profile store here; every read
// reports "not found" and every write fails.
constexpr std::int32_t kHKeyLocalMachine = static_cast<std::int32_t>(0x80000002u);
bool ReadRegistryValue(std::int32_t rootKey, const std::string& subKeyPath,
                       const std::string& valueName, std::string& text);
void ReadProductRegistryValue(const std::string& valueName, bool& found, std::string& text);
std::int16_t ReadProfileText(const std::string& section, const std::string& key,
                             const std::string& defaultValue, std::string& value);
bool WriteProfileText(const std::string& section, const std::string& key, const std::string& value);

// True when another instance of the program runs: the instances share a lock file
// "<AppTitle>.lock" in the user data folder, held (fcntl write lock) by the first instance for
// its lifetime.
bool IsAppRunning();
bool IsWindows9x();  // always false
// Writes the memory status to the trace log unless suppress is true.
void LogMemoryStatus(bool suppress);
// Puts the start window at the bottom of the window order; no window system call exists for
// this here, so it does nothing and gives 0.
std::int32_t SendStartWindowToBack();

// A small stack of texts.
void InitTextStack();
void PushText(const std::string& text);
void PopText();
std::string TopText();

// Time. The timer is seconds since midnight (the window layer's clock when one is installed).
double Timer();
void WaitSeconds(double seconds);
float GetElapsedSeconds(double startTimer);
std::string GetTimeFormat(int level);  // 3 "y d hh:mm:ss", 2 "d hh:mm:ss", 1 "hh:mm:ss", else ""
std::string FormatElapsedTime(double seconds, bool showDays, bool showYears, int decimals,
                              double reference);

// Shift state of mouse and key events: 1 Shift, 2 Ctrl, 4 Alt.
bool IsCtrlDown(int shift);
bool IsAltDown(int shift);
bool ApplyShiftToggle(int shift, bool setting);

// Window and grid helpers.
void MoveCursorToControl(ui::Control& control, bool centreX, bool centreY, double x, double y);
void SetGridRowCount(ui::FlexGrid& grid, int fixedRows);
void EnsureGridRowHeightForCombo(ui::FlexGrid& grid, int row);
std::int32_t GetNextGroupColor(std::int32_t colour, std::int32_t steps);
std::string GetYesNoText(bool flag);
std::int16_t GetMarkedPosition(const std::string& code);
void ReverseIntegers(std::vector<std::int16_t>& array, int n);
void CopyColumnsToClipboard(int columns, int n, const std::vector<std::string>& first,
                            const std::vector<std::string>& second = {},
                            const std::vector<std::string>& third = {},
                            const std::vector<std::string>& fourth = {});

}  // namespace COMMON

// ---- closing dialogs ----
namespace COMMON {

// Brings the main window (the loaded MDI frame) to the foreground, as a dialog does when it
// unloads; while a modal window is still running, that window comes forward instead. Nothing
// happens when there is no main window.
void BringMainWindowToFront();

}  // namespace COMMON

// ---- Message box with its own title ----
namespace COMMON {
// The platform's message box under a title of the caller's (the Caution and Credits boxes).
int ShowMessageBoxTitled(const std::string& text, int buttons, const std::string& title);
}  // namespace COMMON
