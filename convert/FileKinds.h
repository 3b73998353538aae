#pragma once
// What the converter offers and how each file is treated: the codes of formats and file kinds
// with their names, the kinds of each source application, the targets of each kind, the pairs
// that need no conversion, recognition of a file by its first line or name, dialog filters and
// folder patterns, and the name of each output.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cvt {
class TextInput;
}

namespace cvt::FileKinds {

using Item = std::pair<std::string, std::int16_t>;  // text and code

std::string GetFormatName(std::int16_t code);
// The applications offered, in code order (the window's list sorts them).
std::vector<std::int16_t> SourceApplications();
std::vector<Item> KindsOfApplication(std::int16_t application);
std::vector<Item> TargetsOfKind(std::int16_t kind);
// The message of a pair that needs no conversion; empty when it needs one.
std::string NoConversionMessage(std::int16_t kind, std::int16_t target);
// 0 the file may be converted as the kind, 1 empty name, 2 not of the kind. A file that cannot
// be read raises a RunError.
std::int16_t CheckForFileType(const std::string& fileName, std::int16_t kind);
// For the kinds that CheckForFileType takes whatever their content (the custom databases, the
// Ravot 1.0 user database and the additional-loss files): whether the read file holds at least one
// of the lists that kind's converter reads. Every other kind passes. The file is set back to its
// start.
bool HoldsListsOfKind(TextInput& file, std::int16_t kind);
// Whether the file holds text only: no byte below a blank but the tab, line ends, form feed and
// the end-of-file mark of older editors. False when it cannot be read.
bool IsTextFile(const std::string& path);
// The routine that converts files of a kind; none for a kind that has no converter.
using ConverterRoutine = void (*)();
ConverterRoutine ConverterOfKind(std::int16_t kind);
// Runs the converter of the kind on the run's open input and output (InFile, OutFile); false for
// a kind that no converter takes. A damaged input raises a RunError.
bool RunConverterOfKind(std::int16_t kind);
// The output name of the input for the kind and target; empty for a pair outside the table.
// Names without a folder are bare names, resolved in the current folder.
std::string OutputNameFor(const std::string& inputFileName, std::int16_t kind, std::int16_t target);
// Sets OutputFileName and TargetFormat of the run state from InputFileName, SourceKind and the
// target.
void BuildOutputFileName(std::int16_t selectedTarget);
std::int32_t FindExtensionDot(const std::string& path);
std::string GetFileNameOfPath(const std::string& path);
std::string DialogFilter(std::int16_t kind);
std::string FolderPattern(std::int16_t kind);
// Whether a file name matches a folder pattern ("*.*", "*.tsd"; any case).
bool MatchesPattern(const std::string& fileName, const std::string& pattern);

}  // namespace cvt::FileKinds
