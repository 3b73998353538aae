#include "files/COMPDATA.h"

namespace COMPDATA {

InputPrefsData InputPrefs;
SysPropsData SysProps;

}  // namespace COMPDATA

// ---- pipes ----
#include "common/CTagRegister.h"

namespace COMPDATA {

WorkspacePrefsData WorkspacePrefs;
std::unique_ptr<CTagRegister> PipeTagRegister = std::make_unique<CTagRegister>();

}  // namespace COMPDATA
