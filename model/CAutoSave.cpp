/*
 * Counts timer ticks of one minute and saves the model when the count reaches the chosen interval.
 * Starting and stopping reset the count, and a flag held during a save keeps a second one from
 * starting inside it. The outcome comes back through SaveEnded, which updates the main window's
 * mark.
 */
#include "model/CAutoSave.h"

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "model/CModelFileHost.h"
#include "model/COMPDATA.h"
#include "platform/ui/Controls.h"

void CAutoSave::AttachTimer(ui::Timer* timer) {
  // The tick handler captures this object, so the timer being let go must lose it.
  if (timer_) timer_->Tick = nullptr;
  timer_ = timer;
  if (!timer_) return;
  timer_->setInterval(60000);
  timer_->setEnabled(running_);
  timer_->Tick = [this] { Increment(); };
}

void CAutoSave::StartAutoSave() {
  count_ = 0;
  running_ = true;
  if (timer_) {
    timer_->setEnabled(false);
    timer_->setEnabled(true);
  }
}

void CAutoSave::StopAutoSave() {
  count_ = 0;
  running_ = false;
  if (timer_) timer_->setEnabled(false);
}

void CAutoSave::Increment() {
  ++count_;
  // With 10 minutes, ticks 1 to 9 return here and the tenth goes on.
  if (count_ < minutes_) return;
  count_ = 0;
  // A tick while the last autosave still waits on its message box does not save again.
  if (saving_) return;
  saving_ = true;
  // The destructor clears the flag on leaving by any path, an exception included; left set, it
  // would block later autosaves.
  struct EndOfSave {
    bool& saving;
    ~EndOfSave() { saving = false; }
  } endOfSave{saving_};
  if (SaveModel) {
    SaveModel();
  } else {
    std::int16_t result = 0;
    ModelFile::Host().SaveModel(result);
  }
}

void CAutoSave::SaveEnded(bool written) {
  failing_ = !written;
  if (CMainWindow* main = CMainWindow::Current()) main->ShowSaveFailedMark(failing_);
}

void CAutoSave::SetNumMinuesToAutoSave(std::int16_t minutes) {
  if (minutes >= 1 && minutes <= 59) {
    minutes_ = minutes;
  } else {
    minutes_ = 10;
    COMPDATA::GeneralPrefs.AutoSaveTime = 10;
  }
}

// The program's autosave counter (program-wide state, declared in common/GLOBAL.h).
namespace GLOBAL {
std::unique_ptr<CAutoSave> AutoSave = std::make_unique<CAutoSave>();
}  // namespace GLOBAL
