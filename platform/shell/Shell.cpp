#include "platform/shell/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

extern char** environ;

namespace Shell {

namespace {

// The watched programs that have not ended yet.
std::mutex g_watchedLock;
std::set<int> g_watched;

// Starts the program; its process id, or 0. watch: its id is kept until it ends.
int Spawn(const std::string& program, const std::vector<std::string>& args, bool watch) {
  if (program.empty()) return 0;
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
  if (rc != 0 || pid <= 0) return 0;
  if (watch) {
    const std::lock_guard<std::mutex> hold(g_watchedLock);
    g_watched.insert(pid);
  }
  // Reap the child when it ends, without making the caller wait for it.
  try {
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
      const std::lock_guard<std::mutex> hold(g_watchedLock);
      g_watched.erase(pid);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child is left to be reaped when the program ends, and counts as
    // running until then.
  }
  return pid;
}

}  // namespace

bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
  return Spawn(program, args, false) != 0;
}

int SpawnWatched(const std::string& program, const std::vector<std::string>& args) {
  return Spawn(program, args, true);
}

bool ProgramRunning(int pid) {
  const std::lock_guard<std::mutex> hold(g_watchedLock);
  return pid > 0 && g_watched.count(pid) != 0;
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
