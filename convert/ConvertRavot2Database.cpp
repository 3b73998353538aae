// The sibling product's 2.0 user and custom databases converted into its 3.0 layout: fluids
// rebuilt as fluid records, pipe materials given the fields of the newer layout, and every
// junction list converted entry by entry.
#include "convert/CFluid.h"
#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertRavot2.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt::ConvertRavot2 {

namespace CS = CommonStrings;

std::string GetRavot2ListHeading(std::int16_t code) {
  switch (code) {
    case 1: return "[Tank List]";
    case 2: return "[Flow List]";
    case 3: return "[Branch List]";
    case 4: return "[Pressure List]";
    case 5: return "[Area Change List]";
    case 6: return "[Elbow List]";
    case 8: return "[Valve List]";
    case 9: return "[Control Valve List]";
    case 10: return "[One Way Valve List]";
    case 12: return "[Orifice List]";
    case 13: return "[Venturi List]";
    case 14: return "[Screen List]";
    case 15: return "[Heat Exchanger List]";
    case 16: return "[Compressor List]";
    case 17: return "[General Component List]";
    default: return std::string();
  }
}

void ConvertRavot2UserDatabase(std::int16_t flag) {
  Convert::WriteDatabaseHeader(flag, "VUD RAVOT LOCAL USER DATABASE", 13, "rvt_user.dat");
  const std::int32_t fluids = Convert::BeginFluidList(flag);
  for (std::int32_t k = 1; k <= fluids; ++k) {
    CFluid fluid;
    fluid.FluidType = 1;
    fluid.ReadInRavot2FluidString(InFile.ReadLine());
    OutFile.PrintLine(fluid.BuildData());
  }

  Convert::ConvertPipeMaterialList(flag);

  Convert::ConvertJunctionLists(17, GetRavot2ListHeading, ConvertRavot2UserJunctionEntries);
  Host().HideProgress();
}

}  // namespace cvt::ConvertRavot2
