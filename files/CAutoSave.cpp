/*
 * Counts Increment calls and runs the SaveModel callback when the count reaches the chosen
 * minutes, then starts counting afresh.
 */
#include "files/CAutoSave.h"

#include "files/COMPDATA.h"

void CAutoSave::StartAutoSave() {
  count_ = 0;
  running_ = true;
}

void CAutoSave::StopAutoSave() {
  count_ = 0;
  running_ = false;
}

void CAutoSave::Increment() {
  ++count_;
  if (count_ >= minutes_) {
    if (SaveModel) SaveModel();
    count_ = 0;
  }
}

void CAutoSave::SetNumMinuesToAutoSave(std::int16_t minutes) {
  if (minutes >= 1 && minutes <= 59) {
    minutes_ = minutes;
  } else {
    // Also corrects the stored preference.
    minutes_ = 10;
    COMPDATA::GeneralPrefs.AutoSaveTime = 10;
  }
}
