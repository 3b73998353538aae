#pragma once
// CPathObj: one entry of the search paths (GLOBAL::SearchPaths): the file it stands for, a
// default folder, and a comma-separated list of candidate folders from the control file. The
// folder chosen at start-up is the entry's current folder.
#include <cstdint>
#include <string>

class CPathObj {
 public:
  std::string FileKeyWord;     // key of the control file's "[SEARCH PATHS]" section
  std::string FileName;        // the file this entry stands for
  std::string DefaultPath;     // folder used when no listed folder serves
  std::string FullPathString;  // the candidate folders, comma-separated; empty when none

  // Which folder is current: -1 not set up or nothing found, 0 the default folder, n >= 1 the
  // n-th listed folder.
  std::int16_t PathIndex() const { return pathIndex_; }

  // The current folder, trimmed.
  std::string CurrentPath() const;
  // The current folder, a separator when it does not end with one, and the trimmed file name;
  // the file name alone when the current folder is empty.
  std::string FileNameAndPath() const;
  // Chooses the current folder: the first listed folder from startingIndex on that holds the
  // file or, with allowNonExistentFile, that exists; else the default folder when it holds the
  // file (index 0). Returns the index chosen, -1 when nothing serves (the current folder then
  // stays as it was).
  std::int16_t FindPathToFile(std::int16_t startingIndex, bool allowNonExistentFile);
  // Number of folders in the list (0 for an empty list).
  std::int16_t NumPaths() const;
  // Sets key, file name and default folder; the default folder becomes current (index 0).
  void SetUpPathObj(const std::string& fileKey, const std::string& fileName,
                    const std::string& defaultPath);

 private:
  // The n-th listed folder; a folder beginning with "." lies under the program folder. "" when
  // the list is empty, n is below 1 or the list has fewer entries.
  std::string GetListedPath(std::int16_t n) const;

  std::string currentPath_;
  std::int16_t pathIndex_ = -1;
};
