/*
 * Resets the general preferences to their defaults, first stopping a present auto save unless
 * keepRunning is -1.
 */
#include "app/GLOBAL.h"
#include "files/CAutoSave.h"
#include "files/COMPDATA.h"

namespace COMPDATA {

GeneralPrefsData GeneralPrefs;

void SetAutoSaveDefaults(std::int16_t keepRunning) {
  if (keepRunning != -1 && GLOBAL::AutoSave) GLOBAL::AutoSave->StopAutoSave();
  GeneralPrefs = GeneralPrefsData{};
}

}  // namespace COMPDATA
