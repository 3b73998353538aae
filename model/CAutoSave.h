#pragma once
// CAutoSave: counts the minutes of the main window's autosave timer; at the chosen interval
// the model is saved through File Save. An autosave that fails says so once and then keeps a mark
// in the main window's status bar until a save succeeds.
#include <cstdint>
#include <functional>

namespace ui {
class Timer;
}

class CAutoSave {
 public:
  // The main window's autosave timer: its interval becomes one minute, its ticks call
  // Increment, and starting or stopping the autosave enables or disables it. nullptr detaches
  // the timer (its owner is going away).
  void AttachTimer(ui::Timer* timer);

  // Count 0 and the autosave timer running (or stopped).
  void StartAutoSave();
  void StopAutoSave();
  bool IsRunning() const { return running_; }
  // One minute has passed: at the interval the save runs and the count starts again.
  void Increment();
  std::int16_t NumMinuesToAutoSave() const { return minutes_; }
  // 1 to 59 is kept; any other value sets 10, also as the "AutoSaveTime" preference.
  void SetNumMinuesToAutoSave(std::int16_t minutes);
  std::int16_t Count() const { return count_; }
  // What saves the model; File Save when not set.
  std::function<void()> SaveModel;

  // A save of the model file ended, written or not (the model writer tells). A failure is told
  // once: while saves keep failing, the autosaves keep their failure boxes to themselves and the
  // main window's status bar shows a mark, until a save writes the file.
  void SaveEnded(bool written);
  // The last save of the model file failed.
  bool Failing() const { return failing_; }
  // The save running now is an autosave after a failed save: its failure is not told again.
  bool Quiet() const { return saving_ && failing_; }

 private:
  std::int16_t count_ = 0;
  std::int16_t minutes_ = 10;
  bool running_ = false;
  bool saving_ = false;
  bool failing_ = false;
  ui::Timer* timer_ = nullptr;
};
