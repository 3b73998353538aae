#pragma once
// CommonFiles: full paths by folder code, existence checks, the trace log and path texts.
#include <string>

namespace CommonFiles {

// Folder codes of BuildFilePath.
constexpr int kProgramFolder = 1;
constexpr int kSystemSettingsFolder = 3;
constexpr int kSystemLibraryFolder = 4;
constexpr int kModelFolder = 7;

// The full path of a file name (trimmed) in the folder of the code: 1 the program's folder,
// 2 the current folder, 3 the system's settings folder, 4 its library folder, 6 the folder "Logs" under the fluid-property data folder, 7 the folder
// of the current model (GLOBAL::ModelFilePath), 8 and 9 the program's user data folder, 10 its data
// folder shared by all users (GetAppDataFolder), 99 the
// current folder of the search path given by pathIndex. Any other code gives the trimmed name
// alone.
std::string BuildFilePath(const std::string& fileName, int folderCode, int pathIndex = 0);

// The folders of the desktop by code: 26 the user's settings folder ($XDG_CONFIG_HOME, else
// ~/.config), 28 the user's data folder ($XDG_DATA_HOME, else ~/.local/share), 35 the data folder
// shared by all users (the first of $XDG_DATA_DIRS, else /usr/local/share). "(error)" for any
// other code or when the home folder is unknown.
std::string GetShellFolderPath(int shellFolderCode);
// The program's own data folder under the shell folder of code 26, 28 or 35, created when
// missing; empty for other codes. The user's folders (26, 28) are the user data folder
// (AppFolders::UserDataFolder, which $RUREVUV_HOME overrides); the shared one is "Rurevuv" under
// the shared data folder (left uncreated when the user may not write there).
std::string GetAppDataFolder(int shellFolderCode);
// The system's settings folder (/etc) and its library folder (/usr/lib), where the program looks
// for what the system provides.
std::string GetWindowsFolder();
std::string GetSystemFolder();

// True when the trimmed path names a file that can be opened for reading (a relative name is
// taken against the current folder). Never fails.
bool FileExists(const std::string& path);

// The local date and time as a trace line shows it ("12/19/2026 15:40:07").
std::string NowText();

// Appends one line to a log file: the date and time, " <-> " and the text. The file is the name
// given, or "GeneralDebugFile.txt" when the name is empty, in the folder of the code. The program
// folder is read-only once installed, so logs meant for it go to the user data folder instead.
// Errors are swallowed: tracing never stops the program.
void WriteDebugLog(const std::string& text, int fileNumber = 0, const std::string& fileName = {},
                   int folderCode = kProgramFolder);

}  // namespace CommonFiles

// ---- path texts ----
// Paths are split at "/" and at "\"; a drive root is "X:", a network root "\\server\share".
namespace CommonFiles {

// The last component of a path: everything after the last separator or ":" found scanning back
// from the next-to-last character (so a trailing separator stays: "C:\Models\" gives
// "Models\"); a text of one character or less whole.
std::string GetFileNameOfPath(const std::string& path);
// The path without its last component and without a trailing separator.
std::string GetParentFolder(const std::string& path);
// The folder part of a path, optionally without its drive or network root; a bare file name
// gives the separator alone.
std::string MakeRelativePath(const std::string& path, bool stripRoot);
// The drive ("C:") of a drive path, "\\server\share" of a network path, "" otherwise.
std::string GetPathRoot(const std::string& path);
// The path relative to a base folder ("." for the base itself; the path, upper-cased, when the
// roots differ); compared without regard to case.
std::string RelativePathFrom(const std::string& path, const std::string& baseFolder);
// A long drive or network path shortened for display to about maxLength characters by
// replacing leading folders with "...".
std::string ShortenPathForDisplay(const std::string& path, int maxLength);

}  // namespace CommonFiles
