/*
 * Hands out the installed settings file host, or the default one when none is set.
 */
#include "model/CSettingsFileHost.h"

namespace SettingsFile {

namespace {
CSettingsFileHost defaultHost;
CSettingsFileHost* current = nullptr;
}  // namespace

CSettingsFileHost& Host() { return current ? *current : defaultHost; }
void SetHost(CSettingsFileHost* host) { current = host; }

}  // namespace SettingsFile
