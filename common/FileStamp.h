#pragma once
// FileStamp: what identifies a file's contents as last looked at, without reading them: its
// device, inode, size, modification and change times. Any rewrite or replacement of the file,
// even one that sets its old modification time and size again, gives another change time.
// A file changed only just before it is looked at may be changed again within the same tick of
// the file system's clock and keep its stamp: such a stamp is not settled, and a reader that
// keeps what it read only for settled stamps reads that file again each time.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

class FileStamp {
 public:
  // The file at path as it is now: Found() false when it cannot be looked at.
  static FileStamp Of(const std::string& path) {
    FileStamp stamp;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return stamp;
    stamp.found_ = true;
    stamp.device_ = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode_ = static_cast<std::uint64_t>(status.st_ino);
    stamp.size_ = static_cast<std::int64_t>(status.st_size);
    stamp.modified_ = Nanoseconds(status.st_mtim);
    stamp.changed_ = Nanoseconds(status.st_ctim);
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) == 0) {
      // A modification time set into the future never settles.
      stamp.settled_ = std::max(stamp.modified_, stamp.changed_) + SettlingTimeSlot().count() < Nanoseconds(now);
    }
    return stamp;
  }

  bool Found() const { return found_; }
  // The file had been left as it is for longer than the settling time when it was looked at.
  bool Settled() const { return settled_; }
  // The stamp as text: equal texts for equal stamps.
  std::string Text() const {
    if (!found_) return "-";
    return std::to_string(device_) + ":" + std::to_string(inode_) + ":" + std::to_string(size_) + ":" +
           std::to_string(modified_) + ":" + std::to_string(changed_);
  }

  bool operator==(const FileStamp& other) const {
    return found_ == other.found_ && device_ == other.device_ && inode_ == other.inode_ && size_ == other.size_ &&
           modified_ == other.modified_ && changed_ == other.changed_;
  }
  bool operator!=(const FileStamp& other) const { return !(*this == other); }

  // How long a file must be left as it is before its stamp is settled: 3 s unless set, more than
  // the coarsest clock of the file systems a database may lie on.
  static void SetSettlingTime(std::chrono::nanoseconds time) { SettlingTimeSlot() = time; }
  static std::chrono::nanoseconds SettlingTime() { return SettlingTimeSlot(); }

 private:
  static std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + static_cast<std::int64_t>(time.tv_nsec);
  }
  static std::chrono::nanoseconds& SettlingTimeSlot() {
    static std::chrono::nanoseconds time = std::chrono::seconds(3);
    return time;
  }

  bool found_ = false;
  bool settled_ = false;
  std::uint64_t device_ = 0, inode_ = 0;
  std::int64_t size_ = 0;
  std::int64_t modified_ = 0, changed_ = 0;  // nanoseconds since 1970
};
