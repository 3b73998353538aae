/*
 * Holds the variables that the converters share during one run, with their starting values, and
 * picks the host that shows progress and messages. ResetRunState closes both files and restores
 * names, codes and settings; the host, BackupFolder and CurrentFolder keep their values.
 */
#include "convert/ConvertState.h"

namespace cvt {

namespace {
class QuietHost : public ConverterHost {
 public:
  void ShowProgress(const std::string&) override {}
  void HideProgress() override {}
  // Without a window the answer is 1 at once, so a run does not wait for anyone.
  int ShowMessage(const std::string&, int, const std::string&) override { return 1; }
  void Beep() override {}
  std::string DefaultFontName() override { return "Arial"; }
  float DefaultFontSize() override { return 9.0f; }
};
QuietHost quietHost;
ConverterHost* host = nullptr;
}  // namespace

// The installed pointer is not owned: it must stay valid until SetHost replaces it, and
// SetHost(nullptr) brings the quiet host back.
ConverterHost& Host() { return host ? *host : quietHost; }
void SetHost(ConverterHost* h) { host = h; }

std::string InputFileName;
std::int16_t SourceKind = 0;
std::string OutputFileName;
std::int16_t TargetFormat = 0;
TextInput InFile;
TextOutput OutFile;
bool UseTempOutput = false;
std::int16_t BackupMode = 0;
std::string BackupFolder;
std::string LossStringPrefix;
std::int16_t ModelUnitSystem = 0;
std::string ListSeparator = ",";
std::string AppTitle = "VUD Convertion Utility";
std::string OpenKeyword = "OPEN";
bool TrapErrors = true;
std::string CurrentFolder;
std::vector<RunMessage> Messages;

void AddRunMessage(const std::string& fileName, const std::string& text, std::int16_t noteCode) {
  Messages.push_back({fileName, text, noteCode});
}

void ResetRunState() {
  InputFileName.clear();
  SourceKind = 0;
  OutputFileName.clear();
  TargetFormat = 0;
  InFile.Close();
  OutFile.Close();
  UseTempOutput = false;
  BackupMode = 0;
  LossStringPrefix.clear();
  ModelUnitSystem = 0;
  ListSeparator = ",";
  AppTitle = "VUD Convertion Utility";
  OpenKeyword = "OPEN";
  TrapErrors = true;
  Messages.clear();
}

}  // namespace cvt
