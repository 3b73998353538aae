// MDI_Form: the Help menu's windows and web pages, the database editors of the Database menu and
// the scenario panel of the status bar.
#include <cctype>
#include <string>

#include "app/AboutForm.h"
#include "app/GLOBAL.h"
#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "files/IOFILES.h"
#include "files/VERSION.h"
#include "model/database/windows/InsulationEditListForm.h"
#include "model/database/windows/MaterialEditForm.h"
#include "model/pipes/windows/AddLossEditForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"

namespace {

constexpr const char* kHelpMakerSite = "https://vud.example.com";
constexpr const char* kHelpMakerMail = "mailto:support@vud.example.com";

bool HelpStartsWithNoCase(const std::string& text, const std::string& start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

// The text up to the first blank, tab or line break.
std::string HelpFirstWord(const std::string& text) {
  const std::size_t end = text.find_first_of(" \t\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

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

std::string MDI_Form::HomePageAddress(const std::string& supportInfo) {
  if (!supportInfo.empty() && HelpStartsWithNoCase(supportInfo, "http://")) return HelpFirstWord(supportInfo);
  return kHelpMakerSite;
}

std::string MDI_Form::SupportAddress(const std::string& supportInfo) {
  const std::size_t first = supportInfo.find('\n');
  const std::size_t second = first == std::string::npos ? first : supportInfo.find('\n', first + 1);
  if (second != std::string::npos) {
    const std::string rest = supportInfo.substr(second + 1);
    if (HelpStartsWithNoCase(rest, "mailto:")) return HelpFirstWord(rest);
  }
  return kHelpMakerMail;
}

std::string MDI_Form::LatestReleaseAddress() {
  std::string product = GLOBAL::ProductName;
  for (char& c : product) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(kHelpMakerSite) + "/products/" + product + "/release.php";
}

void MDI_Form::MNU_HelpHomePage() { COMMON::ShellOpenFile(HomePageAddress(IOFILES::ReadSupportInfo()), true, false); }

void MDI_Form::MNU_HelpSupportAddress() {
  COMMON::ShellOpenFile(SupportAddress(IOFILES::ReadSupportInfo()), true, false);
}

void MDI_Form::MNU_HelpLatestRelease() { COMMON::ShellOpenFile(LatestReleaseAddress(), true, false); }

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
  if (!COMPDATA::ScenarioManager) return;
  SBR_StatusBar.setPanelText(9, CommonStrings::FitPathToStatusBar(COMPDATA::ScenarioManager->CurrentPathName(), "Scenario: "));
}
