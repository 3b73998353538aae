#include "platform/shell/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <thread>

extern char** environ;

namespace Shell {

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
  if (program.empty()) return false;
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program and its arguments go straight to the new process: no shell parses them.
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) return false;
  // Reap the child when it ends, without making the caller wait for it.
  try {
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is left to be reaped when the program ends.
  }
  return true;
}

bool OpenWithDesktop(const std::string& target) {
  if (target.empty()) return false;
  return SpawnDetached("xdg-open", {target});
}

std::string HelpPageFor(const std::string& helpDir, int contextId) {
  namespace fs = std::filesystem;
  fs::path page = fs::path(helpDir) / (std::to_string(contextId) + ".html");
  std::error_code ec;
  if (contextId > 0 && fs::exists(page, ec)) return page.string();
  return (fs::path(helpDir) / "index.html").string();
}

}  // namespace Shell
