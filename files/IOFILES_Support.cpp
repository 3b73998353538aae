// IOFILES: the support file of a distributor's installation.
#include <fstream>
#include <string>

#include "files/CommonFiles.h"
#include "files/IOFILES.h"

namespace IOFILES {

// Reads at most nine lines of the support file and gives each a CR LF ending, whether it ended in
// LF or CR LF. A file that cannot be opened or breaks off with a read error gives an empty string.
std::string ReadSupportInfo() {
  constexpr int kSupportLines = 9;
  const std::string path = CommonFiles::BuildFilePath("support.fil", CommonFiles::kProgramFolder);
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string result, line;
  for (int n = 0; n < kSupportLines && std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result += line + "\r\n";
  }
  if (in.bad()) return {};
  return result;
}

}  // namespace IOFILES
