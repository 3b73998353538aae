#pragma once
// CommonFiles: file helpers shared by every subsystem.
#include <string>

namespace CommonFiles {

// Appends one trace line (the current date and time, " <-> ", the text) to the trace log: the
// file name, or "GeneralDebugFile.txt" when it is empty, in the folder of the folder code (1
// the program's folder, else the user data folder). Errors are ignored.
void WriteDebugLog(const std::string& text, const std::string& fileName = std::string(), int folderCode = 1);

}  // namespace CommonFiles
