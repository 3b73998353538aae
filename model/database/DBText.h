#pragma once
// Small text and file helpers shared by the engineering database code.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace DBText {

// The text without the blanks and tabs at its ends.
std::string_view TrimView(std::string_view text);
std::string Trim(const std::string& text);
std::string Upper(std::string text);
bool EqualNoCase(const std::string& a, const std::string& b);

// All lines of a file (CR LF or LF line ends), false when it cannot be opened.
bool ReadFileLines(const std::string& path, std::vector<std::string>& lines);
// Writes the lines, each ended by CR LF; false when the file cannot be written.
bool WriteFileLines(const std::string& path, const std::vector<std::string>& lines);
bool FileExists(const std::string& path);
// The text after the last "\", "/" or ":"; the whole text when it has none.
std::string GetFileNameOfPath(const std::string& path);

// Files of the search-path entries: 1 the local user database, 2 the network list of
// available databases, 3 the user's list, 4 the default internal database.
std::string SearchPathFile(int entry);
// "qrltemp.fil" in the folder of a search-path entry.
std::string GetTempFilePath(int entry);
// Replaces a file whole: the lines go to the temporary file of search-path entry 1 first, which
// then takes the file's place (renamed, or copied when the folders lie apart). A symbolic link
// stays a link and the file it names is replaced; the file keeps its mode; a file the user made
// read-only is refused. False, with the file as it was and errorText (when given) saying why, the
// file named, when it cannot be replaced.
bool ReplaceFileLines(const std::string& path, const std::vector<std::string>& lines,
                      std::string* errorText = nullptr);

}  // namespace DBText
