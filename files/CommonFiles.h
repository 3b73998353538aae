#pragma once
// CommonFiles: file helpers shared by the whole program: full paths by folder code, existence
// checks and the trace log.
#include <string>

namespace CommonFiles {

// Folder codes of BuildFilePath.
constexpr int kProgramFolder = 1;
constexpr int kModelFolder = 7;

// The full path of a file name (trimmed) in the folder of the code: 1 the program's folder,
// 7 the folder of the current model (GLOBAL::ModelFileName). Any other code gives the trimmed
// name alone.
std::string BuildFilePath(const std::string& fileName, int folderCode);

// True when the trimmed path names a file that can be opened for reading (a relative name is
// taken against the current folder). Never fails.
bool FileExists(const std::string& path);

// Appends one line to a log file: the date and time, " <-> " and the text. The file is the name
// given, or "GeneralDebugFile.txt" when the name is empty, in the folder of the code. The program
// folder is read-only once installed, so logs meant for it go to the user data folder instead.
// Errors are swallowed: tracing never stops the program.
void WriteDebugLog(const std::string& text, int fileNumber = 0, const std::string& fileName = {},
                   int folderCode = kProgramFolder);

}  // namespace CommonFiles
