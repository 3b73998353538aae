#pragma once
// FileReplace: replacing a user's file whole without harming it. The new contents go to a
// temporary file beside the file, are put on disk and only then renamed over it, so the file is
// either the old one or the new one, never a mixture. The replacement respects what the user made
// of the file: a symbolic link stays a link and the file it names is replaced; the file keeps its
// mode (and its owner and group where the system lets the program set them); a file the user made
// read-only is not replaced.
#include <string>
#include <string_view>

namespace FileReplace {

// The file a save of path writes: path itself, or, when path is a symbolic link, the file it names,
// links followed to their end (a relative link read from the link's folder). A link that names a
// file not there yet gives that file; a loop of links gives path itself.
std::string SaveTarget(const std::string& path);

// Whether the file at path (links followed) is one the user made read-only: it exists and its mode
// gives its owner no write permission, or the running user may not write it. The mode bits decide
// whoever runs the program, since a privileged user may write any file.
bool IsReadOnly(const std::string& path);

// The text that names a read-only file in a refusal: "The file <path> is read-only. It was not
// replaced."
std::string ReadOnlyText(const std::string& path);

struct Outcome {
  bool replaced = false;
  bool readOnly = false;   // refused: the file is read-only (errorText says so)
  std::string target;      // the file written: path with its links followed
  std::string errorText;   // what failed; empty when replaced
};

// Replaces the file at path (links followed) with bytes: they go to a temporary file in the
// target's folder (named tempName there, else "<target>.saving"), are put on disk, take the old
// file's mode, owner and group, and the temporary file is renamed over the target. A file not
// there yet is made with the default mode. Refused for a read-only file. On any failure the old
// file is as it was and the temporary file is gone.
Outcome ReplaceFile(const std::string& path, std::string_view bytes, const std::string& tempName = std::string());

// Puts a complete temporary file (already written and closed) in the place of target: gives it
// target's mode, owner and group when target exists, puts it on disk and renames it over target.
// The caller has resolved target (SaveTarget) and checked that it may be replaced. False with
// errorText when it could not be done; target is then as it was and the temporary file is removed
// (or kept, with keepTempOnFailure, for a caller that has another way to use it).
bool Commit(const std::string& temp, const std::string& target, std::string& errorText, bool keepTempOnFailure = false);

}  // namespace FileReplace
