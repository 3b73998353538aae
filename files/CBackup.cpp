/*
 * SaveObjects fills the backup with full copies of the live model lists; RestoreObjects writes
 * them back and then empties the backup through ReleaseObjects. Copies and live objects are paired
 * by index alone, so the lists must keep their order between saving and restoring.
 */
#include "files/CBackup.h"

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace GLOBAL {
std::unique_ptr<CBackup> Backup = std::make_unique<CBackup>();
}  // namespace GLOBAL

namespace {
constexpr std::int16_t kFullCopy = 2;
bool WithPipes(std::int32_t type) { return type == 0 || type == 2; }
bool WithJcts(std::int32_t type) { return type == 1 || type == 2; }
}  // namespace

CBackup::CBackup() : pipes_(1), jcts_(1) {}
CBackup::~CBackup() = default;

void CBackup::SaveObjects(std::int32_t backupType) {
  if (WithPipes(backupType)) {
    pipes_.clear();
    // Slot 0 stays null so that a copy has the same 1-based index as its live object.
    pipes_.resize(1);
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
      auto copy = std::make_unique<CPipe>();
      copy->ThisIsATempObj = true;
      // An empty live slot still gets a copy, or the later copies would shift to wrong indices.
      if (const CPipe* live = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) copy->CopyMeFrom(*live, kFullCopy);
      pipes_.push_back(std::move(copy));
    }
  }
  if (WithJcts(backupType)) {
    jcts_.clear();
    jcts_.resize(1);
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
      auto copy = std::make_unique<CJctCommon>();
      copy->ThisIsATempObj = true;
      if (const CJctCommon* live = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) {
        copy->InitializeJctType(live->JctType);
        copy->CopyMeFrom(*live, kFullCopy);
      }
      jcts_.push_back(std::move(copy));
    }
  }
}

void CBackup::RestoreObjects(std::int32_t backupType) {
  if (WithPipes(backupType)) {
    // Stops at the shorter list: objects appended since the saving are left as they are.
    for (std::size_t i = 1; i < pipes_.size() && i < GLOBAL::PipeList.size(); ++i) {
      if (CPipe* live = GLOBAL::PipeList[i].get()) live->CopyMeFrom(*pipes_[i], kFullCopy);
    }
  }
  if (WithJcts(backupType)) {
    for (std::size_t i = 1; i < jcts_.size() && i < GLOBAL::JctList.size(); ++i) {
      if (CJctCommon* live = GLOBAL::JctList[i].get()) live->CopyMeFrom(*jcts_[i], kFullCopy);
    }
  }
  ReleaseObjects(backupType);
}

void CBackup::ReleaseObjects(std::int32_t backupType) {
  // Keeps slot 0, so that NumSavedPipes gives 0 and not -1.
  if (WithPipes(backupType)) pipes_.resize(1);
  if (WithJcts(backupType)) jcts_.resize(1);
}
