/*
 * Gives the shared identity strings and run modes their initial values.
 */
#include "app/GLOBAL.h"

namespace GLOBAL {

std::string AppTitle = "Rurevuv";
std::string ProductName = "Rurevuv";
std::string ProductNameVersion = "Rurevuv 7.0";
std::string VersionCode = "11070008";

bool BatchMode = false;
bool ExeMode = true;
// Level 4 traces main-window start-up; 7 logs a run's start.
int DebugLevel = 0;

}  // namespace GLOBAL
