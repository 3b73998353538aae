// MDI_Form: the Help menu's windows and web pages, the database editors of the Database menu and
// the scenario panel of the status bar.
#include <cctype>
#include <string>

#include "app/AboutForm.h"
#include "app/MDI_Form.h"
#include "app/SupportForm.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/database/windows/InsulationEditListForm.h"
#include "model/database/windows/MaterialEditForm.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "windows/InputPreferenceForm.h"
#include "workspace/DIALOG_ModelFile.h"

namespace {

// Used when the support information gives no web address of its own, and as the base of the
// release page's address.
constexpr const char* kHelpMakerSite = "https://vud.example.com";
constexpr const char* kHelpMakerMail = "mailto:support@vud.example.com";

// Compares without regard to case. The size test keeps the loop inside text, and the casts to
// unsigned char are needed because tolower is undefined for negative char values.
bool HelpStartsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

// The text up to the first blank, tab or line break.
std::string HelpFirstWord(const std::string& text) {
  // Text without a separator is returned whole; text that begins with one gives an empty string.
  const std::size_t end = text.find_first_of(" \t\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

// Runs one modal window from creation to release, for any form type that is built from a backend.
// The guard covers the loading only and is gone before the user works in the window.
template <class F>
void HelpShowModal(MDI_Form& main) {
  ui::Backend& backend = main.backend();
  F window(backend);
  {
    ui::HourglassGuard hourglass(backend.services());
    window.load();
  }
  window.show(ui::Modal, &main);
  window.unload();
  window.release();
}

}  // namespace

void MDI_Form::MNU_HelpAbout() { HelpShowModal<AboutForm>(*this); }

void MDI_Form::MNU_HelpSupport() { VERSION::ShowSupportForm(); }

// Takes the address from the very start of the support information and cuts it at the first blank
// or line break, so later lines are never part of it. Empty text, or text with another beginning,
// gives the built-in site.
std::string MDI_Form::HomePageAddress(const std::string& supportInfo) {
  if (!supportInfo.empty() && HelpStartsWithNoCase(supportInfo, "http://")) return HelpFirstWord(supportInfo);
  return kHelpMakerSite;
}

std::string MDI_Form::SupportAddress(const std::string& supportInfo) {
  const std::size_t first = supportInfo.find('\n');
  // The mail address is looked for at the start of the third line. With "A\nB\nC" the breaks are
  // at 1 and 3, so the rest begins at 4 with "C". When the first break is missing, npos is passed
  // on, and fewer than two breaks lead to the built-in address.
  const std::size_t second = first == std::string::npos ? first : supportInfo.find('\n', first + 1);
  if (second != std::string::npos) {
    const std::string rest = supportInfo.substr(second + 1);
    if (HelpStartsWithNoCase(rest, "mailto:")) return HelpFirstWord(rest);
  }
  return kHelpMakerMail;
}

std::string MDI_Form::LatestReleaseAddress() {
  std::string product = GLOBAL::ProductName;
  // The loop changes a copy, so GLOBAL::ProductName keeps its own capitals for captions and file
  // names.
  for (char& c : product) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(kHelpMakerSite) + "/products/" + product + "/release.php";
}

namespace {

// Opens a web or mail address with the desktop's program for it; when none could be started the
// user learns so, and the address to use by other means.
void OpenAddress(const std::string& address) {
  // The message below is reached only when the shell could not start a program.
  if (COMMON::ShellOpenFile(address, true, false)) return;
  // Also decides how the address is shown: the seven characters of the mail prefix are cut off, so
  // the user reads the plain address.
  const bool mail = HelpStartsWithNoCase(address, "mailto:");
  COMMON::ShowMessageBox(std::string(mail ? "No e-mail program could be started to write to "
                                          : "No web browser could be started to show ") +
                             (mail ? address.substr(7) : address) + ".",
                         COMMON::kMsgInformation);
}

}  // namespace

// The support information is read again for each command, so nothing is kept between calls.
void MDI_Form::MNU_HelpHomePage() { OpenAddress(HomePageAddress(IOFILES::ReadSupportInfo())); }

void MDI_Form::MNU_HelpSupportAddress() { OpenAddress(SupportAddress(IOFILES::ReadSupportInfo())); }

void MDI_Form::MNU_HelpLatestRelease() { OpenAddress(LatestReleaseAddress()); }

void MDI_Form::MNU_DatabaseMaterial() { HelpShowModal<MaterialEditForm>(*this); }

void MDI_Form::MNU_DatabaseInsulation() { HelpShowModal<InsulationEditListForm>(*this); }

void MDI_Form::MNU_DatabaseFittings() {
  AddLossEditForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

void MDI_Form::ShowScenarioInStatusBar() {
  // Without a scenario manager the panel keeps the text it had.
  if (!COMPDATA::ScenarioManager) return;
  SBR_StatusBar.setPanelText(9, CommonStrings::FitPathToStatusBar(COMPDATA::ScenarioManager->CurrentPathName(), "Scenario: "));
}

void MDI_Form::MNU_HelpContent() { DIALOG::ShowHelpContext(0); }

void MDI_Form::MNU_HelpOverview() { DIALOG::ShowHelpContext(581); }

// A negative left or top means that no position is given for that axis, and the form stays where
// loading put it. Each move passes the form's present value for the other axis, so the second does
// not undo the first.
void MDI_Form::MNU_HelpKeyboard(double left, double top) {
  InfoForm info(backend());
  info.load();
  if (left >= 0) info.move(left, info.top());
  if (top >= 0) info.move(info.left(), top);
  info.SizeInfo = 2;
  info.setCaption("Keyboard Shortcuts");
  info.LBL_Header.setCaption("Quick Reference of Workspace and Specifications Window Keyboard Shortcuts:");
  info.HelpTopic = 589;
  std::vector<std::string> lines;
  std::int16_t count = 0;
  // Fills both the lines and their count, which the display call needs, so it has to come first.
  VERSION::BuildKeyboardHelpLines(lines, count);
  info.ShowDataWithArray(lines, count, true, true);
  info.unload();
  info.release();
}

// Opens the guide chosen by GuideMenuOwner in the units chosen by the tool: 1961 gives the SI
// edition, any other id the English one. Returns the path or folder used, or an empty string when
// there was nothing to open.
std::string MDI_Form::MNU_HelpGuide(int unitsToolId) {
  const bool si = unitsToolId == 1961;
  // The guide names begin with a blank because they are joined directly to the product name and
  // version at the end. The examples case returns by itself and never uses this variable.
  std::string name;
  switch (GuideMenuOwner) {
    case 1951: name = si ? " Users Guide SI.pdf" : " Users Guide.pdf"; break;
    case 1910: case 1952: name = si ? " Quick Start SI.pdf" : " Quick Start.pdf"; break;
    case 1953: name = si ? " Modules Guide SI.pdf" : " Modules Guide.pdf"; break;
    case 1954: name = si ? " Slurry Modules Guide SI.pdf" : " Slurry Modules Guide.pdf"; break;
    // Looks in the Examples folder first, then in the program folder. If both fail, SI stops with
    // a message and an empty result, while English units go on to the open dialog.
    case 1906: {
      const std::string examples = si ? "RurevuvExamples(SI).chm" : "RurevuvExamples.chm";
      std::string path = CommonFiles::BuildFilePath("Examples/" + examples, CommonFiles::kProgramFolder);
      if (!CommonFiles::FileExists(path)) path = CommonFiles::BuildFilePath(examples, CommonFiles::kProgramFolder);
      if (!CommonFiles::FileExists(path) && si) {
        // The example models shipped are in English units: none stands for the SI examples.
        COMMON::ShowMessageBox("Could not find " + examples + " file.", COMMON::kMsgInformation);
        return {};
      }
      if (!CommonFiles::FileExists(path)) {
        // Without the examples' help file the example models themselves are offered: File Open
        // in the folder they are shipped in.
        const std::string folder = DIALOG::ExampleModelsFolder();
        // The dialog may have replaced the model, so the caption and the views are brought up to
        // date before returning.
        DIALOG::OpenModelDialog(folder);
        WORKMOD::UpdateMainCaption();
        setCaption(WORKMOD::MainCaption());
        ModelDataChanged();
        return folder;
      }
      COMMON::ShellOpenFile(path);
      return path;
    }
    default: return {};
  }
  const std::string path = CommonFiles::BuildFilePath(GLOBAL::ProductNameVersion + name, CommonFiles::kProgramFolder);
  COMMON::ShellOpenFile(path);
  return path;
}

void MDI_Form::MNU_ViewModelDataControl() {
  InputPreferenceForm window(backend());
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.show(ui::Modal, this);
  // Listing and window are renewed only if the choice was accepted. The listing is built first
  // because the window is refreshed from it, and the flag is read before the form is unloaded.
  if (window.Cancelled == 0) {
    INPUTMOD::BuildModelDataListing();
    INPUTMOD::RefreshModelDataWindow();
  }
  window.unload();
  window.release();
}
