#pragma once
// CBackup: in-memory copies of all pipes, all junctions or both, taken before a window applies
// changes to many objects so that its Cancel can put the model back. Backup type: 0 pipes,
// 1 junctions, 2 both; any other type does nothing.
#include <cstdint>
#include <memory>
#include <vector>

class CPipe;
class CJctCommon;

class CBackup {
 public:
  CBackup();
  ~CBackup();
  CBackup(const CBackup&) = delete;
  CBackup& operator=(const CBackup&) = delete;

  void SaveObjects(std::int32_t backupType);
  // Copies the saved objects back into the live objects of the same indices (pipes first),
  // then releases the copies.
  void RestoreObjects(std::int32_t backupType);
  void ReleaseObjects(std::int32_t backupType);
  std::int16_t NumSavedPipes() const { return static_cast<std::int16_t>(pipes_.size() - 1); }
  std::int16_t NumSavedJcts() const { return static_cast<std::int16_t>(jcts_.size() - 1); }

 private:
  std::vector<std::unique_ptr<CPipe>> pipes_;      // 1-based
  std::vector<std::unique_ptr<CJctCommon>> jcts_;  // 1-based
};

namespace GLOBAL {
extern std::unique_ptr<CBackup> Backup;
}  // namespace GLOBAL
