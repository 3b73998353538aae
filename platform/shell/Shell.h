#pragma once
// Shell: starting helper programs, opening documents and addresses with the desktop's opener, and
// the local help pages of help context ids. Programs are started directly with their argument
// list: no text is ever handed to a command interpreter.
#include <string>
#include <vector>

namespace Shell {

// Starts `program` (looked up on PATH) with `args`, without waiting for it; false when it did not
// start.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);
// Starts `program` as SpawnDetached does and keeps watching it: its process id, or 0 when it did
// not start.
int SpawnWatched(const std::string& program, const std::vector<std::string>& args);
// True while the program SpawnWatched started under that id runs.
bool ProgramRunning(int pid);
// Opens a document or address with "xdg-open".
bool OpenWithDesktop(const std::string& target);
// The local help page of a context id under the program's help folder: "<helpDir>/<id>.html" when
// it exists, else "<helpDir>/index.html".
std::string HelpPageFor(const std::string& helpDir, int contextId);

}  // namespace Shell
