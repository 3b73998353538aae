// Common services: documents and programs, product identity, the registry and profile stand-ins,
// the single-instance check, the memory trace and the text stack.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace COMMON {

namespace {

// Splits a parameter text into program arguments: blanks separate, double quotes group.
std::vector<std::string> SplitParameters(const std::string& parameters) {
  std::vector<std::string> out;
  std::string current;
  bool quoted = false, any = false;
  for (char ch : parameters) {
    if (ch == '"') {
      quoted = !quoted;
      any = true;
    } else if ((ch == ' ' || ch == '\t') && !quoted) {
      if (any) out.push_back(current);
      current.clear();
      any = false;
    } else {
      current += ch;
      any = true;
    }
  }
  if (any) out.push_back(current);
  return out;
}

}  // namespace

bool ShellOpenFile(const std::string& path, bool skipCheck, bool checkExists,
                   const std::string& parameters) {
  if (checkExists && !skipCheck && !CommonFiles::FileExists(path)) {
    ShowMessageBox("Could not find file: " + path, kMsgInformation);
    return false;
  }
  try {
    std::vector<std::string> args = SplitParameters(parameters);
    ui::Backend* backend = ui::CurrentBackend();
    if (args.empty()) {
      return backend ? backend->services().openDocument(path) : ui::OpenWithDesktop(path);
    }
    return backend ? backend->services().startProgram(path, args) : ui::SpawnDetached(path, args);
  } catch (...) {
    return false;
  }
}

void StartSystemInfo() {
  try {
    std::string text;
    if (ReadRegistryValue(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                          text) &&
        ui::SpawnDetached(text, {})) {
      return;
    }
    if (ReadRegistryValue(kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                          "MSINFO", text) &&
        CommonFiles::FileExists(text + "/MSINFO32.EXE") &&
        ui::SpawnDetached(text + "/MSINFO32.EXE", {})) {
      return;
    }
  } catch (...) {
    // Any failure to start it ends in the message below.
  }
  ShowMessageBox("System Information Is Unavailable At This Time", kMsgOkOnly);
}

// ---- product identity ---------------------------------------------------------------------------

std::int16_t GetProductCode(const std::string& versionCode) {
  const std::string& code = versionCode.empty() ? GLOBAL::VersionCode : versionCode;
  return CommonNumbers::ParseIntegerValue(code.substr(0, 2));
}

std::string GetProductName(std::int16_t productCode) {
  switch (productCode) {
    case 1: return "Vozidi";
    case 6: return "Ravot";
    case 7: return "Zevan";
    case 8: return "Brolid";
    case 9: return "Kalmere";
    case 11: return "Rurevuv";
    case 12: return "Lustrin Viewer";
    case 16: return "Morvo";
    case 18: return "Wendrick";
    default: return "Unknown";
  }
}

float VersionCodeToNumber(const std::string& versionCode) {
  const std::string& code = versionCode.empty() ? GLOBAL::VersionCode : versionCode;
  std::string major = code.size() > 2 ? code.substr(2, 2) : std::string();
  std::string minor = code.size() > 4 ? code.substr(4, 1) : std::string();
  float value = CommonNumbers::ParseSingleValue(CommonNumbers::ToRegionalDecimal(major + "." + minor));
  return CommonNumbers::ParseErrorPending() ? 0.0f : value;
}

// ---- registry and profile: not available on this platform --------------------------------------

bool ReadRegistryValue(std::int32_t /*rootKey*/, const std::string& /*subKeyPath*/,
                       const std::string& /*valueName*/, std::string& text) {
  text.clear();
  return false;
}

void ReadProductRegistryValue(const std::string& valueName, bool& found, std::string& text) {
  found = ReadRegistryValue(kHKeyLocalMachine, "SOFTWARE\\Velmora\\" + GLOBAL::ProductKeyName,
                            valueName, text);
  if (!found) text.clear();
}

std::int16_t ReadProfileText(const std::string& /*section*/, const std::string& /*key*/,
                             const std::string& defaultValue, std::string& value) {
  // Without a profile store every key reads as its default.
  value = defaultValue;
  return static_cast<std::int16_t>(value.size());
}

bool WriteProfileText(const std::string& /*section*/, const std::string& /*key*/,
                      const std::string& /*value*/) {
  return false;
}

// ---- single instance, platform and memory trace -------------------------------------------------

bool IsAppRunning() {
  // The lock stays with the first instance until it ends; the descriptor is never closed.
  static int lockFile = -1;
  std::string name = AppFolders::JoinPath(AppFolders::UserDataFolder(), GLOBAL::AppTitle + ".lock");
  bool trace = GLOBAL::DebugLevel == 6;
  try {
    if (trace) CommonFiles::WriteDebugLog("  Checking for app running. String=" + name);
    if (lockFile < 0) lockFile = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int error = 0;
    bool running = false;
    if (lockFile < 0) {
      error = errno;
    } else {
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      if (fcntl(lockFile, F_SETLK, &lock) != 0) {
        error = errno;
        running = error == EACCES || error == EAGAIN;
      }
    }
    if (trace) {
      CommonFiles::WriteDebugLog("  CreateMutex return=" + std::to_string(lockFile));
      CommonFiles::WriteDebugLog("  LastDllError return=" + std::to_string(error));
    }
    return running;
  } catch (...) {
    if (trace) CommonFiles::WriteDebugLog("  Error checking app running =" + std::to_string(errno));
    return false;
  }
}

bool IsWindows9x() { return false; }

void LogMemoryStatus(bool suppress) {
  std::ifstream in("/proc/meminfo");
  long long total = 0, available = 0, swapTotal = 0, swapFree = 0;
  std::string key, unit;
  long long value = 0;
  while (in >> key >> value) {
    std::getline(in, unit);
    long long bytes = value * 1024;
    if (key == "MemTotal:") total = bytes;
    else if (key == "MemAvailable:") available = bytes;
    else if (key == "SwapTotal:") swapTotal = bytes;
    else if (key == "SwapFree:") swapFree = bytes;
  }
  if (suppress) return;
  long long load = total > 0 ? (total - available) * 100 / total : 0;
  CommonFiles::WriteDebugLog("Total physical memory:       " + std::to_string(total));
  CommonFiles::WriteDebugLog("Available physical memory:   " + std::to_string(available));
  CommonFiles::WriteDebugLog("% Used:                      " + std::to_string(load));
  CommonFiles::WriteDebugLog("Paging file size:            " + std::to_string(swapTotal));
  CommonFiles::WriteDebugLog("Available paging file fpace: " + std::to_string(swapFree));
  CommonFiles::WriteDebugLog("Total virtual fpace:         " + std::to_string(total + swapTotal));
  CommonFiles::WriteDebugLog("Available virtual fpace:     " + std::to_string(available + swapFree));
}

std::int32_t SendStartWindowToBack() { return 0; }

// ---- text stack -----------------------------------------------------------------------------------

namespace {
std::vector<std::string> g_texts(11);  // 1-based, room 10
std::int16_t g_textCount = 0;
std::int16_t g_textRoom = 10;
}  // namespace

void InitTextStack() {
  g_textCount = 0;
  g_textRoom = 10;
  g_texts.assign(11, std::string());
}

void PushText(const std::string& text) {
  if (g_textCount >= g_textRoom) {
    if (g_textRoom > 32767 - 10) return;  // the stack is full
    g_textRoom = static_cast<std::int16_t>(g_textRoom + 10);
    g_texts.resize(static_cast<std::size_t>(g_textRoom) + 1);
  }
  ++g_textCount;
  g_texts[static_cast<std::size_t>(g_textCount)] = text;
}

void PopText() {
  if (g_textCount <= 0) return;
  g_texts[static_cast<std::size_t>(g_textCount)].clear();
  --g_textCount;
}

std::string TopText() {
  if (g_textCount < 1) return {};
  return g_texts[static_cast<std::size_t>(g_textCount)];
}

}  // namespace COMMON
