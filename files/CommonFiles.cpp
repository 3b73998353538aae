#include "files/CommonFiles.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/GLOBAL.h"
#include "common/AppFolders.h"
#include "common/CommonStrings.h"

namespace CommonFiles {

namespace {

std::string FolderOfCode(int folderCode) {
  switch (folderCode) {
    case kProgramFolder:
      return AppFolders::ProgramFolder();
    case kModelFolder:
      return std::filesystem::path(GLOBAL::ModelFileName).parent_path().string();
    default:
      return {};
  }
}

std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &parts);
  return buffer;
}

}  // namespace

std::string BuildFilePath(const std::string& fileName, int folderCode) {
  std::string name = CommonStrings::TrimBlanks(fileName);
  std::string folder = FolderOfCode(folderCode);
  if (folder.empty()) return name;
  return AppFolders::JoinPath(folder, name);
}

bool FileExists(const std::string& path) {
  std::string trimmed = CommonStrings::TrimBlanks(path);
  if (trimmed.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(trimmed, ec)) return false;
  std::ifstream in(trimmed, std::ios::binary);
  return in.is_open();
}

void WriteDebugLog(const std::string& text, int /*fileNumber*/, const std::string& fileName,
                   int folderCode) {
  try {
    std::string name = fileName.empty() ? std::string("GeneralDebugFile.txt") : fileName;
    std::string path = folderCode == kProgramFolder
                           ? AppFolders::JoinPath(AppFolders::UserDataFolder(),
                                                  CommonStrings::TrimBlanks(name))
                           : BuildFilePath(name, folderCode);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return;
    out << NowText() << " <-> " << text << "\r\n";
  } catch (...) {
    // Tracing never stops the program.
  }
}

}  // namespace CommonFiles
