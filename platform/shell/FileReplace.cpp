/*
 * Replaces a file's contents by way of a temporary file that is synced to disk and then renamed
 * over the target, so a write that fails midway leaves the old contents in place. ReplaceFile does
 * the whole job from bytes in memory, while Commit does the last steps for a temporary file that
 * already exists. Both copy owner and mode before the sync and rename only after a successful
 * close.
 */
#include "platform/shell/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace FileReplace {

namespace {

// More links than this in a row are taken for a loop.
constexpr int kMaxLinks = 40;

std::string ErrorText(int error) { return std::strerror(error); }

// The temporary file takes the old file's owner and group where the system allows it, then its
// mode (a change of owner clears the set-id bits, so the mode comes last).
void KeepOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only the group may be ours to give; the owner stays the running user's.
      [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
  }
  // The mask drops the file type and keeps permission, set-id and sticky bits: 0100644 becomes
  // 0644.
  [[maybe_unused]] const int ignored = ::fchmod(fd, old.st_mode & 07777);
}

// Closes fd even when the sync fails; the first error is the one reported.
bool SyncAndClose(int fd, std::string& errorText) {
  bool ok = true;
  if (::fsync(fd) != 0) {
    ok = false;
    errorText = ErrorText(errno);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    errorText = ErrorText(errno);
  }
  return ok;
}

bool RenameOver(const std::string& temp, const std::string& target, std::string& errorText) {
  if (std::rename(temp.c_str(), target.c_str()) == 0) return true;
  // The text is taken before unlink, which may overwrite errno.
  errorText = ErrorText(errno);
  ::unlink(temp.c_str());
  return false;
}

}  // namespace

// Follows links by hand so that the later rename replaces the file pointed at and not the link. A
// name that doesn't exist is returned as it is, so new files work too.
std::string SaveTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    // The spare byte shows truncation: a result that fills the buffer may have been cut short.
    std::vector<char> buffer(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    const ssize_t length = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return path;
    std::string next(buffer.data(), static_cast<std::size_t>(length));
    // A relative link counts from the link's own directory: /a/link to ../b/f gives /a/../b/f.
    if (next.front() != '/') {
      const std::size_t cut = current.find_last_of('/');
      if (cut != std::string::npos) next = current.substr(0, cut + 1) + next;
    }
    current = next;
  }
  return path;
}

bool IsReadOnly(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  // The owner's write bit is tested first because access() lets root write whatever the bits say.
  if ((status.st_mode & S_IWUSR) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

std::string ReadOnlyText(const std::string& path) { return "The file " + path + " is read-only. It was not replaced."; }

Outcome ReplaceFile(const std::string& path, std::string_view bytes, const std::string& tempName) {
  Outcome outcome;
  outcome.target = SaveTarget(path);
  const std::string& target = outcome.target;
  if (IsReadOnly(target)) {
    outcome.readOnly = true;
    outcome.errorText = ReadOnlyText(target);
    return outcome;
  }
  std::string temp = target + ".saving";
  if (!tempName.empty()) {
    // The temporary file stays in the target's directory, since rename can't cross file systems.
    const std::size_t cut = target.find_last_of('/');
    temp = cut == std::string::npos ? tempName : target.substr(0, cut + 1) + tempName;
  }
  // A temporary file left by an earlier save that did not end goes first; the new one is made
  // afresh, never through whatever might stand under its name.
  struct stat stale {};
  if (::lstat(temp.c_str(), &stale) == 0 && !S_ISDIR(stale.st_mode)) ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    outcome.errorText = ErrorText(errno);
    return outcome;
  }
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  // write may take fewer bytes than asked, so the loop moves on by what was taken.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
      outcome.errorText = ErrorText(errno);
      break;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  struct stat old {};
  // Without an old file, the new one keeps 0666 less the umask.
  if (ok && ::stat(target.c_str(), &old) == 0) KeepOwnerAndMode(fd, old);
  if (ok) {
    ok = SyncAndClose(fd, outcome.errorText);
  } else {
    ::close(fd);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return outcome;
  }
  outcome.replaced = RenameOver(temp, target, outcome.errorText);
  return outcome;
}

// Uses target as given, with no link following or read-only check.
bool Commit(const std::string& temp, const std::string& target, std::string& errorText, bool keepTempOnFailure) {
  const auto failed = [&](int error) {
    errorText = ErrorText(error);
    if (!keepTempOnFailure) ::unlink(temp.c_str());
    return false;
  };
  const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) KeepOwnerAndMode(fd, old);
  if (::fsync(fd) != 0) {
    // Saved because close may change errno.
    const int error = errno;
    ::close(fd);
    return failed(error);
  }
  if (::close(fd) != 0) return failed(errno);
  if (std::rename(temp.c_str(), target.c_str()) != 0) return failed(errno);
  return true;
}

}  // namespace FileReplace
