/*
 * Loads the tip file, shows a random line of it and stores whether tips appear at start-up. Load
 * runs OnLoad, which finds the file and seeds the generator before LoadTips reads the lines and
 * draws the first tip. The Next button repeats only the draw and the display. Without a tip file
 * OnLoad returns early and leaves the controls as they were built.
 */
#include "app/TipForm.h"

#include <chrono>
#include <fstream>
#include <random>

#include "app/RurevuvIconForm.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "files/CommonFiles.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "platform/ui/Layout.h"

namespace {

// Tip files hold a few dozen lines; a file far beyond that is not a tip file.
constexpr std::size_t kTipMaxLines = 10000;

// One generator serves every TipForm. Until OnLoad seeds it from the clock it has the default
// seed, which would give the same sequence in each run.
std::mt19937& TipRandom() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

TipForm::TipForm(ui::Backend& backend) : ui::Form(backend, "TipForm", "Tip of the Day") {
  IMG_AppIcon.move(0, 0, 720, 720);
  IMG_AppIcon.stretch = true;
  lblTipText.wordWrap = true;
  setLayout(ui::lay::Column(
      {ui::lay::Row({IMG_AppIcon, ui::lay::Column({LBL_DidYouKnow, ui::Layout(lblTipText).minWidth(6000).grow()}).grow()}),
       ui::lay::Row({chkLoadTipsAtStartup, ui::lay::Stretch(), cmdNextTip, cmdOK})}));
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  cmdNextTip.Click = [this] { DrawRandomTip(); };
  cmdOK.Click = [this] { OnOK(); };
}

std::string TipForm::TipFilePath() {
  for (const char* name : {"TIPOFDAY_Q7_L.TXT", "TIPOFDAY_Q7.TXT"}) {
    const std::string path = CommonFiles::BuildFilePath(name, CommonFiles::kProgramFolder);
    if (CommonFiles::FileExists(path)) return path;
  }
  return {};
}

void TipForm::OnLoad() {
  tipFile_ = TipFilePath();
  if (tipFile_.empty()) return;
  chkLoadTipsAtStartup.setValue(COMPDATA::GeneralPrefs.TipAtStartUp != 0 ? 1 : 0);
  IMG_AppIcon.picture = RurevuvIconForm::LargeProductPicture(backend());
  TipRandom().seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  LoadTips();
}

void TipForm::LoadTips() {
  tips_.clear();
  std::ifstream in(tipFile_, std::ios::binary);
  std::string line;
  while (tips_.size() < kTipMaxLines && std::getline(in, line)) {
    // The file is read in binary, so the CR of a CR LF ending is removed here. A blank line still
    // counts as a tip.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    tips_.push_back(line);
  }
  DrawRandomTip();
}

void TipForm::DrawRandomTip() {
  if (!tips_.empty()) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto n = static_cast<std::int32_t>(tips_.size());
    currentTip_ = static_cast<std::int32_t>(static_cast<double>(n) * unit(TipRandom())) + 1;
    // With 40 tips, a draw of 0.999 gives 39 + 1 = 40. The limit covers a draw that rounds up to
    // 1.0, which would give 41.
    if (currentTip_ > n) currentTip_ = n;
  }
  DisplayCurrentTip();
}

void TipForm::DisplayCurrentTip() {
  if (tips_.empty() || currentTip_ < 1) return;
  // A tip is plain text: an ampersand in it ("Fittings & Losses") is shown, not taken as the
  // label's access key.
  std::string text;
  for (const char c : tips_[static_cast<std::size_t>(currentTip_ - 1)]) {
    text += c;
    if (c == '&') text += c;
  }
  lblTipText.setCaption(text);
}

void TipForm::ShowFromStartup() {
  if (TipFilePath().empty()) {
    unload();
    return;
  }
  // Set before the modal show, because OnOK reads it while that call is still running.
  shownFromStartup_ = true;
  show(ui::Modal);
}

void TipForm::OnOK() {
  const bool showAgain = chkLoadTipsAtStartup.value() == 1;
  if (shownFromStartup_ && !showAgain) {
    // The window is hidden first so that the message does not appear on top of it.
    hide();
    COMMON::ShowMessageBox("The Tip of the Day feature can be enabled again in the General Preferences window.",
                           COMMON::kMsgInformation);
  }
  // Within this form only OK stores the choice. OnLoad treats any nonzero value as on.
  COMPDATA::GeneralPrefs.TipAtStartUp = showAgain ? -1 : 0;
  unload();
}
