// StartForm: the checks of the program's environment during start-up.
#include <cctype>
#include <string>

#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/CommonFiles.h"
#include "files/READMOD.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

namespace StartForm {

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold for accented letters. The text is taken by value, so the caller's string
// keeps its case.
std::string StartCheckUpper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The "[Network]" section of the settings file says the system files were installed.
bool StartCheckNetworkSetUp() {
  READMOD::KeywordFile file;
  if (!file.Open(GLOBAL::SettingsFilePath)) return false;
  if (READMOD::LoadSection(file, "[Network]") <= 0) return false;
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("SysFilesInstalled", position, value, message);
  // A position of zero or less counts as the key being absent, so the value is not looked at.
  if (position <= 0) return false;
  const std::string where = StartCheckUpper(value);
  // The comparison ignores case, so "Local" passes, while any other word leaves the installation
  // unconfirmed.
  return where == "LOCAL" || where == "NETWORK";
}

}  // namespace

// True lets the start go on. The user is asked only when Install.dat exists and neither the
// registry value nor the settings file confirms the set-up; "Done" must match exactly in case.
bool CheckNetworkInstallation() {
  if (!CommonFiles::FileExists(CommonFiles::BuildFilePath("Install.dat", CommonFiles::kProgramFolder))) return true;
  bool found = false;
  std::string text;
  COMMON::ReadProductRegistryValue("ClientSetup", found, text);
  if (found && text == "Done") return true;
  if (StartCheckNetworkSetUp()) return true;
  ui::Backend* backend = ui::CurrentBackend();
  // With no backend the question cannot be asked, and the start is refused, whereas CheckVGA
  // passes in the same situation.
  if (!backend) return false;
  const std::string& t = GLOBAL::AppTitle;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Network Installation");
  box.SetShowCancel(0);
  box.SetShowRemember(0);
  box.SetHelpID(566);
  box.LBL_GeneralOptions.setCaption("This appears to be the first time " + t + " has been run on this client." +
                                    " The system files need to be registered locally in order for " + t +
                                    " to run properly." + " This is done by running the ClientSetup located on the network." +
                                    "\n\nWhat would you like to do?");
  box.NumOptions = 2;
  box.OPT_GeneralOptions[0].setCaption("Stop loading " + t + ".");
  box.OPT_GeneralOptions[1].setCaption("Continue loading " + t + ".");
  // Stopping is preselected, so accepting the window unchanged ends the start.
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(true);
  COMMON::Beep();
  box.show(ui::Modal);
  // Both results are read before the form is unloaded. Index 1 is the "Continue" caption set
  // above, so reordering the options would reverse the answer.
  const bool goOn = box.CancelProp == 0 && box.OptChosen == 1;
  box.unload();
  return goOn;
}

bool CheckGraphicsServer() {
  // Without the library file in the program's folder there is nothing to compare; with it, the
  // operating system's folders that could hold other copies do not exist here.
  return true;
}

bool CheckVGA() {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return true;
  // The screen width is divided down from twips to pixels; exactly 800 pixels passes.
  const double pixels = backend->services().screenWidth() / ui::kTwipsPerPixel;
  if (pixels < 800) {
    COMMON::ShowMessageBox(std::string("This application requires video resolution of SVGA (800x600) quality or better.") +
                               " Cannot load application.",
                           COMMON::kMsgCritical);
    return false;
  }
  return true;
}

// The log lines are fixed text written only at debug level 4; no window is searched for.
void HideGraphicsServer() {
  if (GLOBAL::DebugLevel != 4) return;
  CommonFiles::WriteDebugLog("Error = 0, ");
  CommonFiles::WriteDebugLog("Finding window handle for: Graphics Server");
  CommonFiles::WriteDebugLog("Error = 0, ");
  CommonFiles::WriteDebugLog("Window handle = 0");
}

}  // namespace StartForm

namespace StartForm {

// Only the path is built here, without a test that the picture exists. SplashWindow::SetPictures
// uses it for both images.
std::string ProductPicture() {
  return CommonFiles::BuildFilePath("pictures/Rurevuv64.png", CommonFiles::kProgramFolder);
}

}  // namespace StartForm
