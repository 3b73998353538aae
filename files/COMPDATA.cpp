#include "files/COMPDATA.h"

namespace COMPDATA {

InputPrefsData InputPrefs;
SysPropsData SysProps;

}  // namespace COMPDATA
