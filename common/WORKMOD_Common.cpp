// The program-wide part of the workspace module: slurry mode switches, the main window's
// caption and small text helpers.
#include "common/WORKMOD_Common.h"

#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"

namespace WORKMOD {

std::int16_t SlurryModulesAccess = 0;

std::int16_t GetSlurryModelMode() {
  // Any other state, such as 1, reads as 0, so callers need to handle only 0, 2 and 3.
  return (SlurryModulesAccess == 2 || SlurryModulesAccess == 3) ? SlurryModulesAccess : 0;
}

}  // namespace WORKMOD

// ---- slurry model ----
namespace WORKMOD {

bool EnableZavuzFeatures = false;

// Mode 3 alone does not count: with the setting off, only mode 2 makes this true.
bool IsSlurryModelActive() { return EnableZavuzFeatures || GetSlurryModelMode() == 2; }

}  // namespace WORKMOD

// ---- the main window's caption and small shared procedures ----
namespace WORKMOD {

namespace {
// Holds the caption as UpdateMainCaption last built it, and is empty before that first call. A
// later change to the title or file name shows in MainCaption only after another update.
std::string mainCaption;
}  // namespace

std::string MainCaption() { return mainCaption; }

void UpdateMainCaption() {
  // The text is stored before the window is looked up, so MainCaption is current even when no main
  // window exists.
  mainCaption = GLOBAL::AppTitle + " - " + GLOBAL::ModelFileName;
  // The main window's title follows at once, whichever command named the model (a Save As that a
  // run asks for too).
  if (CMainWindow* main = CMainWindow::Current()) main->setCaption(mainCaption);
}

std::string GetCommonDialogErrorText(std::int32_t code) {
  switch (code) {
    case 20476: return "Buffer too small for file name string.";
    case 20477: return "Invalid file name.";
    case 20478: return "Insufficient memory to process window.";
    case 24574: return "No fonts are available.";
    case 28660: return "Devices section in WIN.INI does not contain entry for requested printer.";
    case 28661: return "Failure to create proper information.";
    case 28662: return "Multiple connected printer information are conflicting.";
    case 28663: return "Default printer does not exist.";
    case 28664: return "Could not find any printer device drivers.";
    case 28665: return "Failure initializing printer.";
    case 28666: return "Failure to initialize printer information.";
    case 28667: return "Could load required device driver.";
    case 28669: return "Failure reading WIN.INI file.";
    case 28670: return "Could not load required resources.";
    case 28671: return "Error accessing printer.";
    case 32751: return "Could not open WinHelp.";
    case 32752: return "Could not allocate file name memory.";
    case 32757: return "Could not lock required memory.";
    case 32758: return "Could not allocate required memory.";
    case 32759: return "Could not lock resource.";
    case 32760: return "Could not load resource.";
    case 32761: return "Could not load information.";
    case 32765: return "Insufficient memory to perform operation.";
    // An unlisted code keeps its number in the text, so that the message still tells which error
    // came back.
    default: return "Unknown error (" + std::to_string(code) + ").";
  }
}

// With selected 2, count 10, total 15 and text "Pipes" the result is "Pipes 2 of 10 (5 not
// shown)". With total 10 the part in brackets is left out, and an empty text adds no leading
// blank.
std::string GetListCountCaption(std::int32_t selected, std::int32_t count, std::int32_t total,
                                const std::string& text) {
  std::string caption = std::to_string(selected) + " of " + std::to_string(count);
  if (count < total) caption += " (" + std::to_string(total - count) + " not shown)";
  if (!text.empty()) caption = text + " " + caption;
  return caption;
}

bool IsClosedByObject(std::int16_t kind, std::int32_t number, const std::string& closedBy) {
  // Kind 2 with number 12 looks for "12P"; every kind other than 2 gets "J". The letter is upper
  // case, so closedBy must be converted too before the search, and "12p" then matches.
  const std::string wanted = std::to_string(number) + (kind == 2 ? "P" : "J");
  return CommonStrings::ToUpper(closedBy).find(wanted) != std::string::npos;
}

}  // namespace WORKMOD
