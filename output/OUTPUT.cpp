/*
 * Treats a model as heat transfer when its Properties setting is 2 or more.
 */
#include "output/OUTPUT.h"

#include "files/COMPDATA.h"

namespace OUTPUT {

bool IsHeatTransferModel() { return COMPDATA::SysProps.Properties >= 2; }

}  // namespace OUTPUT
