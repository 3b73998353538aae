// The program-wide pipe and junction lists and their scratch templates (declared with the rest of
// the program-wide state in common/GLOBAL.h; defined here, where their types are complete).
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace GLOBAL {

std::vector<std::unique_ptr<CPipe>> PipeList;
std::unique_ptr<CJctCommon> TemplateJct;
std::unique_ptr<CPipe> TemplatePipe;
std::vector<std::unique_ptr<CJctCommon>> JctList;

}  // namespace GLOBAL
