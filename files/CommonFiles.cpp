#include "files/CommonFiles.h"

#include <ctime>
#include <fstream>

#include "common/AppFolders.h"

namespace CommonFiles {

void WriteDebugLog(const std::string& text, const std::string& fileName, int folderCode) {
  const std::string folder = folderCode == 1 ? AppFolders::ProgramFolder() : AppFolders::UserDataFolder();
  const std::string path = AppFolders::JoinPath(folder, fileName.empty() ? "GeneralDebugFile.txt" : fileName);
  std::ofstream log(path, std::ios::binary | std::ios::app);
  if (!log) return;
  const std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", std::localtime(&now));
  log << stamp << " <-> " << text << "\r\n";
}

}  // namespace CommonFiles
