#pragma once
// CommonFiles: file helpers shared by the whole program: full paths by folder code, existence
// checks and the trace log (common/CommonFiles_Paths.h), and small file operations.
#include <string>

#include "common/CommonFiles_Paths.h"

namespace READMOD {
class KeywordFile;
}
namespace ui {
class ListBox;
}

namespace CommonFiles {

// True when this program holds the file (trimmed path) open at the moment, for reading or
// writing; false for a file that is not open or does not exist.
bool IsFileOpen(const std::string& path);
// Deletes the file when the path is not empty and the file exists; errors are ignored.
void DeleteFileIfExists(const std::string& path);
// Writes the text as one line (CR LF) to the file, replacing or appending; errors are ignored.
void WriteTextToFile(const std::string& text, const std::string& path, bool replace);
// Writes every item of the list box, one a line (CR LF), replacing or appending; errors are
// ignored.
void WriteListToFile(const ui::ListBox& list, const std::string& path, bool replace);
// Shows a text file in the desktop's text viewer; a missing file is reported (" does not exist.").
void OpenFileInNotepad(const std::string& path);
// Copies the lines of the input text from its next line to the output until a line that begins
// with stopText (same case; no stop when it is empty); the stop line is not copied and the input
// is left on the line after it.
void CopyLinesUntil(READMOD::KeywordFile& input, std::string& output, const std::string& stopText);

}  // namespace CommonFiles
