#pragma once
// Where the program finds its own files and where it keeps the user's.
//
// The program folder holds what ships with the program (standard databases, toolbar layout,
// tips, help pages, language files): share/rurevuv beside the executable's bin/ folder, in an
// install and in a build tree alike. The user data folder holds settings, user databases and
// logs: $RUREVUV_HOME when set, else $XDG_DATA_HOME/Rurevuv, else ~/.local/share/Rurevuv.
#include <string>

namespace AppFolders {

// Folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

// The program folder (share/rurevuv beside bin/), without a trailing separator.
// $RUREVUV_SHARE overrides it (used by tests and by running from unusual places).
std::string ProgramFolder();

// The user data folder, created when it does not exist yet; without a trailing separator.
std::string UserDataFolder();

// Joins two path pieces with exactly one '/' between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace AppFolders
