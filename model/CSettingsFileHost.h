#pragma once
// CSettingsFileHost: what windows below the file layer ask of the settings file: the user's
// default solution control and database connections, and the preference sections a connected
// database supplies, and the backups of the local user database. The file layer installs the host that reads and rewrites the settings file;
// the default host leaves every record as it is and writes nothing.
#include <cstdint>

struct SolutionControlData;

class CSettingsFileHost {
 public:
  virtual ~CSettingsFileHost() = default;
  // The user's default solution control into the record (unchanged without a settings file);
  // false when the settings file could not be opened.
  virtual bool ReadSolutionPreferences(SolutionControlData& /*record*/) { return false; }
  // Rewrites the settings file's solution preferences from the working record; false after a
  // message.
  virtual bool UpdateIniSolutionPreferences() { return false; }
  // Rewrites the settings file's database connections from the model's connections.
  virtual bool WriteDatabaseConnections() { return false; }
  // The user's default database connections from the settings file.
  virtual void Read_INI_Database() {}
  // Takes the preference section of a connected database loaded last into the section table:
  // 4 output control, 5 workspace and symbols, 6 toolbox, 7 parameters, 8 units, 9 model data
  // display, 10 visual report settings; other sections nothing.
  virtual void ReadDatabasePreferenceSection(std::int16_t /*section*/) {}
  // Copies the file of a search-path entry (1 the local user database, 5 the settings file) into every backup folder
  // of the general preferences, dropping unreachable folders with a message.
  virtual void CheckBackupLocations(int /*searchPathEntry*/) {}
};

namespace SettingsFile {

CSettingsFileHost& Host();
void SetHost(CSettingsFileHost* host);

}  // namespace SettingsFile
