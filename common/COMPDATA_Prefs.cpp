#include "common/COMPDATA_Prefs.h"

namespace COMPDATA {

InputPrefsData InputPrefs;
GeneralPrefsData GeneralPrefs;
ModelDataPrefsData ModelDataPrefs;

}  // namespace COMPDATA
