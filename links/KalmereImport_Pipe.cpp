// The sibling product's pipe line read into a pipe.
#include <memory>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "links/KalmereFields.h"
#include "links/KalmereImport.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

namespace KalmereImport {

namespace {

// The fittings-and-losses list in its present coding; k is the pipe's total loss factor.
std::string ConvertLossList(const std::string& list, float k) {
  // Only two cases get a loss item made from k: a list in an older coding that converts to
  // nothing, and k above zero. A list shorter than its three-character version mark yields empty
  // text, and one already in the current coding is passed on without its mark.
  if (list.size() < 3) return std::string();
  const std::string head = list.substr(0, 3);
  std::string converted;
  // Without a loaded loss library "06 " counts as the current coding, so lists still convert.
  const std::string current = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->addLossVer : std::string("06 ");
  if (head == current) return list.substr(3);
  // A "05 " list has current codes already and needs only its items converted. Anything else first
  // goes through the code conversion, with its mark still in front.
  if (head == "05 ") {
    converted = PIPEMod::ConvertImportedLossItems(list.substr(3));
  } else {
    converted = PIPEMod::ConvertImportedLossItems(PIPEMod::ConvertImportedLossCodes(list));
  }
  if (CommonStrings::IsTextUnspecified(converted) && k > 0.0f) {
    converted = "800:1:" + CommonNumbers::FileNumberText(k) + ":-1";
  }
  return CommonStrings::IsTextUnspecified(converted) ? std::string() : converted;
}

}  // namespace

// Fields have no names in the line, so the order of the reads is the format: one read added or
// left out shifts every field after it. Returns empty text on success, else the reason. The pipe
// is filled in place, so a reason returned for a vertex or design limit count leaves the earlier
// fields already changed.
std::string ParsePipeData(CPipe& pipe, const std::string& dataString) {
  KalmereFields::Reader r(dataString);
  pipe.SetLoadFlagForObj(true);
  // The load flag is cleared however the reading ends.
  struct LoadGuard {
    CPipe& p;
    ~LoadGuard() { p.SetLoadFlagForObj(false); }
  } guard{pipe};

  const std::int16_t number = r.Int();
  // This check comes before the first setter, so a line without a number leaves the pipe's data
  // untouched.
  if (r.Status() != 0) return "the pipe number is missing or not a number";
  pipe.SetNumber(number);
  pipe.SetName(r.Text());
  pipe.SetLengthUnits(r.Text());
  pipe.SetElevationUnits(r.Text());
  pipe.SetBeginElevation(r.Single());

  // Length segments and vertices keep working values of their own.
  const std::int16_t segments = r.Int();
  // Each segment takes two fields, so a count of 3 needs six. The count is checked before the
  // clearing, so a bad one leaves the old segments in place.
  if (!r.CountFits(segments, 2, "length segment")) return r.Error();
  pipe.ClearAllLengthSegments();
  {
    KalmereFields::Reader entry(dataString, r.Position());
    for (std::int32_t i = 1; i <= segments; ++i) {
      // The length goes into a local first because C++ does not fix the order in which arguments
      // are evaluated; two reads in one call could swap the values.
      const float length = entry.Single();
      pipe.AddLengthSegment(length, entry.Single());
    }
    // The outer reader has not moved during the loop. Without this hand-back the next field would
    // be read from the first segment again.
    r.Position() = entry.Position();
  }
  // The vertex type stays as the pipe holds it; entries of type 1 lines carry six numbers, of
  // which x, y and z are taken.
  const std::int16_t vertexType = r.Int();
  const std::int16_t vertices = r.Int();
  // The width also sets how many fields the count must find: 4 vertices need 24 fields for type 1
  // and 12 otherwise.
  const std::int32_t width = vertexType == 1 ? 6 : 3;
  if (!r.CountFits(vertices, width, "vertex")) return r.Error();
  {
    KalmereFields::Reader entry(dataString, r.Position());
    for (std::int32_t i = 1; i <= vertices; ++i) {
      const float x = entry.Single();
      const float y = entry.Single();
      const float z = entry.Single();
      // Steps over the three numbers that are not kept, so the next vertex starts at its own x.
      if (width == 6) entry.Skip(3);
      pipe.AddVertex(0, x, y, z);
    }
    r.Position() = entry.Position();
  }
  pipe.ActualXYZUnits = r.Text();
  pipe.Defined = r.Flag();
  pipe.Locked = r.Flag();
  pipe.UpstreamJctLabel = r.Int();
  pipe.DownstreamJctLabel = r.Int();
  pipe.SetID(r.Single());
  pipe.SetIDUnits(r.Text());
  pipe.SetRoughnessDB(r.Text());
  pipe.SetRoughnessType(r.Int());
  pipe.SetRoughness(r.Single());
  pipe.SetRoughnessUnits(r.Text());
  {
    // The model reads its own part of the same line from the shared position. The pipe owns it
    // after the move.
    auto model = std::make_unique<CViscosityModel>();
    model->ParseData(dataString, r.Position());
    pipe.SetViscosityData(std::move(model));
  }
  pipe.SetGeometry(r.Int());
  pipe.Material = r.Text();
  pipe.Size = r.Text();
  pipe.MaterialType = r.Text();
  pipe.Losses = r.Single();
  // Losses has to be read before this line, since it is the k that ConvertLossList falls back on.
  pipe.SetPipeLossString(ConvertLossList(r.Text(), pipe.Losses));
  pipe.DesignFactor = r.Single();
  pipe.DesignFactorLosses = r.Single();
  pipe.InitialFlowType = r.Int();
  pipe.InitialFlow = r.Double();
  pipe.InitialFlowUnits = r.Text();
  pipe.FluidType = r.Int();
  pipe.FluidName = r.TextNoneEmpty();
  // Only fluid types 2 to 4 carry a pressure and its units. For type 1 the field after the name is
  // already the temperature, and the pipe keeps the pressure it had.
  if (pipe.FluidType >= 2 && pipe.FluidType <= 4) {
    pipe.FluidPressure = r.Single();
    pipe.FluidPressureUnits = r.TextNoneEmpty();
  }
  pipe.FluidTemperature = r.Single();
  pipe.FluidTemperatureUnits = r.TextNoneEmpty();
  pipe.FluidDensity = r.Single();
  pipe.FluidDensityUnits = r.Text();
  pipe.FluidViscosity = r.Single();
  pipe.FluidViscosityUnits = r.Text();
  // A value and its units that are not kept; reading them brings the position to the vapor
  // pressure.
  r.Single();
  r.Text();
  pipe.FluidVaporPressure = r.Single();
  pipe.FluidVaporPressureUnits = r.Text();
  pipe.ModelStatus = r.Int();
  pipe.PipeClosedBy = r.TextNoneEmpty();
  pipe.WorkspaceID = r.Int();
  pipe.LabelX = r.Single();
  pipe.LabelY = r.Single();
  pipe.VRLabelX = r.Single();
  pipe.VRLabelY = r.Single();
  pipe.ShowNameNum = r.Int();
  pipe.ShowOnWorkspace = r.Int();
  pipe.ShowInModelData = r.Int() != 0;
  pipe.ShowInOutput = r.Int() != 0;
  pipe.ShowOnVR = r.Int();
  pipe.PipeColor = r.Long();
  pipe.PipeStyle = r.Int();
  pipe.PipeThickness = r.Int();

  // Design limits: their entries keep an integer working value of their own.
  const std::int16_t limits = r.Int();
  if (!r.CountFits(limits, 4, "design limit")) return r.Error();
  pipe.ClearAllDesignLimits();
  {
    // Declared outside the loop so that its integer working value carries from one limit to the
    // next. The two readers take turns: this one reads the two codes, r reads the value and its
    // text, and the position is passed over before and after the codes.
    KalmereFields::Reader codes(dataString, r.Position());
    for (std::int32_t i = 1; i <= limits; ++i) {
      codes.Position() = r.Position();
      const std::int16_t parameter = codes.Int();
      const std::int16_t minMax = codes.Int();
      r.Position() = codes.Position();
      const float value = r.Single();
      pipe.AddDesignLimit(parameter, minMax, value, r.Text());
    }
  }
  bool notesPresent = false;
  const std::string notes = r.Notes(notesPresent);
  // A line without notes leaves the pipe's present notes alone.
  if (notesPresent) pipe.Notes = notes;

  pipe.WSLabelDefaultLocation = r.Flag();
  pipe.WSLabelFontName = r.Text();
  pipe.WSLabelFontSize = r.Single();
  pipe.WSLabelFontBold = r.Int();
  pipe.WSLabelFontItalic = r.Int();
  // A font name of "None" replaces all four font settings with the workspace defaults, including
  // the size, bold and italic values just read.
  if (pipe.WSLabelFontName == "None") {
    const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
    pipe.WSLabelFontName = prefs.LabelFontName;
    pipe.WSLabelFontSize = prefs.LabelFontSize;
    pipe.WSLabelFontBold = prefs.LabelFontBold;
    pipe.WSLabelFontItalic = prefs.LabelFontItalic;
  }
  pipe.WSLabelColor = r.Long();
  // A negative colour stands for the workspace default.
  if (pipe.WSLabelColor < 0) pipe.WSLabelColor = COMPDATA::WorkspacePrefs.LabelColor;

  // Fields this program has no place for.
  r.Single();
  r.Text();
  r.Single();
  r.Text();
  r.Single();
  r.Int();
  r.Single();
  r.Text();
  r.Single();
  r.Long();
  r.Int();
  r.Single();
  r.Int();
  // With the thirteen reads above, these make eighteen dropped fields, which puts the position on
  // the parallel pipe count.
  for (int i = 0; i < 5; ++i) r.Long();

  // The parallel pipe count defaults to one pipe; the scaling factor is the last of the two
  // values given, else -1.
  {
    std::int32_t parallel = 1;
    KalmereFields::Reader tail(dataString, r.Position());
    const std::int32_t read = tail.Long();
    if (tail.Status() == 0) parallel = read;
    pipe.SetNumParallelPipes(parallel);
    float scaling = -1.0f;
    const float first = tail.Single();
    if (tail.Status() == 0) scaling = first;
    const float second = tail.Single();
    // Each value counts only if its own read succeeded: 0.5 then 0.8 gives 0.8, 0.5 alone stays
    // 0.5, and with neither the factor is -1.
    if (tail.Status() == 0) scaling = second;
    pipe.ScalingFactor = scaling;
    r.Position() = tail.Position();
  }
  return std::string();
}

}  // namespace KalmereImport
