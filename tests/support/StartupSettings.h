#pragma once
// The settings file a test's start-up reads: made as start-up makes it, with the tip of the day
// switched off, so that a start-up test opens no tip window unless it asks for one.
#include "app/StartForm.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"

namespace test_support {

inline void WriteSettingsWithoutStartupTip() {
  IOFILES::SetupGlobalPaths();
  StartForm::SetInitialFileNames();
  COMPDATA::GeneralPrefs.TipAtStartUp = 0;
  IOFILES::WriteGeneralPreferences();
}

}  // namespace test_support
