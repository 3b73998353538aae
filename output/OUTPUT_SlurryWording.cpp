#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "output/OUTPUT.h"

namespace OUTPUT {

namespace {

// One entry's texts in the water and the fluid wording; null leaves the text as it is.
struct SlurryWording {
  std::int16_t id;
  const char* waterName;
  const char* fluidName;
  const char* waterHeader;
  const char* fluidHeader;
  const char* waterDescription;
  const char* fluidDescription;
};
constexpr SlurryWording kSlurryWordings[] = {
    {7, "Iw", "If", "Iw", "If", "Head loss of clear water per length of pipe", "Head loss of clear fluid per length of pipe"},
    {36, "Im - Iw / Sm - Sw", "Im - If / Sm - Sf", "(Im - Iw) / (Sm - Sw)", "(Im - If) / (Sm - Sf)", nullptr, nullptr},
    {37, "Im - Iw", "Im - If", "Im - Iw", "Im - If", nullptr, nullptr},
    {44, "Velocity Standard (at Jm = Iw)", "Velocity Standard (at Jm = If)", nullptr, nullptr,
     "Mean velocity of slurry based on entire pipe diameter when Jm = Iw with horizontal orientation",
     "Mean velocity of slurry based on entire pipe diameter when Jm = If with horizontal orientation"},
    {45, "Jm Standard (at Jm = Iw)", "Jm Standard (at Jm = If)", nullptr, nullptr,
     "Value of head loss of slurry mixture per length of pipe which equals Iw with horizontal orientation",
     "Value of head loss of slurry mixture per length of pipe which equals If with horizontal orientation"},
    {46, "Volumetric Flow Standard (at Jm = Iw)", "Volumetric Flow Standard (at Jm = If)", nullptr, nullptr,
     "Volumetric flow rate of slurry when Jm = Iw with horizontal orientation",
     "Volumetric flow rate of slurry when Jm = If with horizontal orientation"},
    {47, "Mass Flow Standard (at Jm = Iw)", "Mass Flow Standard (at Jm = If)", nullptr, nullptr,
     "Mass flow rate of slurry when Jm = Iw with horizontal orientation",
     "Mass flow rate of slurry when Jm = If with horizontal orientation"},
};

}  // namespace

void SetSlurryParamHeaders(std::vector<COutputParam>& catalogue) {
  const bool water = COMPDATA::SysProps.SlurryType == 2;
  for (const SlurryWording& w : kSlurryWordings) {
    if (static_cast<std::size_t>(w.id) >= catalogue.size()) continue;
    COutputParam& p = catalogue[static_cast<std::size_t>(w.id)];
    p.OutputCtrlName = p.OutputCtrlNameENGLISH = water ? w.waterName : w.fluidName;
    if (w.waterHeader != nullptr) {
      p.HeaderTextENGLISH = water ? w.waterHeader : w.fluidHeader;
      p.SetHeaderText(p.HeaderTextENGLISH);
    }
    if (w.waterDescription != nullptr) p.Description = p.DescriptionTextENGLISH = water ? w.waterDescription : w.fluidDescription;
  }
}

}  // namespace OUTPUT
