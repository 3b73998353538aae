#pragma once
// The run state of the converter: the names, codes and open files of the file being converted,
// shared by the converter window and every converter, and the messages the converters collect
// for the message window. The window reaches the converters through the host below.
#include <cstdint>
#include <string>
#include <vector>

#include "convert/CvtFile.h"

namespace cvt {

// What the converters ask of the converter window.
class ConverterHost {
 public:
  virtual ~ConverterHost() = default;
  // Shows the progress label with the text and lets the window repaint.
  virtual void ShowProgress(const std::string& text) = 0;
  virtual void HideProgress() = 0;
  // A message box with the style (buttons and icon) and title; the answer.
  virtual int ShowMessage(const std::string& text, int style, const std::string& title) = 0;
  virtual void Beep() = 0;
  // Name and size of the default font of the visual preferences.
  virtual std::string DefaultFontName() = 0;
  virtual float DefaultFontSize() = 0;
};

// The installed host (the window), or a quiet one that records its messages when none is.
ConverterHost& Host();
void SetHost(ConverterHost* host);

extern std::string InputFileName;
extern std::int16_t SourceKind;
extern std::string OutputFileName;
extern std::int16_t TargetFormat;
extern TextInput InFile;
extern TextOutput OutFile;
extern bool UseTempOutput;
extern std::int16_t BackupMode;
extern std::string BackupFolder;
extern std::string LossStringPrefix;
extern std::int16_t ModelUnitSystem;
extern std::string ListSeparator;
extern std::string AppTitle;
extern std::string OpenKeyword;
extern bool TrapErrors;
// The folder bare output names are resolved in: that of the last file or folder choice.
extern std::string CurrentFolder;

// One message of a run about one file.
struct RunMessage {
  std::string fileName;  // without folder
  std::string text;
  std::int16_t noteCode = 0;
};
extern std::vector<RunMessage> Messages;
void AddRunMessage(const std::string& fileName, const std::string& text, std::int16_t noteCode);

// Resets the names, codes and settings to those of a window that has just loaded.
void ResetRunState();

}  // namespace cvt
