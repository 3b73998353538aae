#pragma once
// StartForm: the program's start-up. It fixes the program's identity, finds its files, reads
// the settings, opens the main window, builds the shared objects and opens the first model
// (untitled, or the one named on the command line).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class MDI_Form;

namespace StartForm {

// Two or more command-line arguments: the cost-estimating link mode, with the first argument
// as the linked program's project name.
extern bool CommandLineTwoFiles;
extern std::string CommandLineProjectName;

// Splits the text that follows the program's name into at most 10 arguments. Arguments are
// split only at double quotes: one begins at the first character that is not a blank, tab or
// double quote and runs, blanks and tabs included, to the next double quote or the end.
// Returns entries 1 to 10 (index 0 unused; entries beyond the count empty).
std::vector<std::string> GetCommandLineArgs(const std::string& commandLine, std::int16_t& count);

// The command-line text of the program's arguments: each one enclosed in double quotes, so an
// argument holding blanks stays one argument.
std::string CommandLineText(int argc, const char* const* argv);

// The paths of the program's own files from the search paths; a missing settings file (taking
// over the previous version's settings when that file exists), internal default database or
// local user database is created.
void SetInitialFileNames();

// Captions, the command line, the size limits, the scroll step and the backup object.
void InitialInfo(MDI_Form& main, const std::string& commandLine);

// The matrix library's version against the program's (7, 0, 1008). A mismatch while error
// trapping is on shows the corrupted-files box and returns false: the program ends.
bool MatrixLibVersionMatches(int major, int minor, int revision);

// Runs the whole start-up and returns the shown main window; null when start-up ended the
// program.
std::unique_ptr<MDI_Form> Run(ui::Backend& backend, const std::string& commandLine);

// The program's message boxes and beeps go to this backend's window system.
void RouteMessagesTo(ui::Backend& backend);

}  // namespace StartForm

// ---- start-up environment checks ----
namespace StartForm {
// A network installation ("Install.dat" in the program's folder) that was never set up on this
// computer asks whether to go on; false when the user chose to stop loading.
bool CheckNetworkInstallation();
// Extra copies of the graph library in the operating system's folders. Those folders do not exist
// here, so no copy is ever found and start-up goes on: always true.
bool CheckGraphicsServer();
// The screen must be at least 800 pixels wide; a smaller one shows the refusal and gives false.
// Pixels are always 15 twips here, so the large-fonts refusal at 800 pixels never applies.
bool CheckVGA();
// The graph library's server window: there is none to hide here; only the trace lines are
// written.
void HideGraphicsServer();
}  // namespace StartForm

// ---- the product picture ----
namespace StartForm {
// The large product picture of the start, About and tip windows: a file of the program's folder.
std::string ProductPicture();
}  // namespace StartForm
