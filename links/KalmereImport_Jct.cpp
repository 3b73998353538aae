// The sibling product's junction line read into a junction: the common part, the label records
// and the type part of each junction type this program takes over.
#include <cstdint>
#include <string>

#include "common/COMMON.h"
#include "common/VERSION_JctTypes.h"
#include "links/KalmereFields.h"
#include "links/KalmereImport.h"
#include "links/KalmereTypeReaders.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctType.h"

namespace KalmereImport {

namespace {

// Junction type codes of the sibling's lines run from 1 to the last code of this program's
// type table; a code outside names no junction kind.
constexpr std::int16_t kLastJctTypeCode = 27;

// Walks the records by their leading marker until -999. A record with marker 1 takes seven more
// fields; any other marker takes none, so the field after it is tried as the next marker. Every
// field of a record is read even where its value is then replaced, since one read too few would
// make a font or colour value pass for a marker.
void ReadLabelRecords(CJctCommon& jct, KalmereFields::Reader& r) {
  std::int16_t marker = r.Int();
  if (r.Status() != 0) {
    // No label records: the four fields of an older layout stand there.
    for (int i = 0; i < 4; ++i) r.Int();
    r.ClearStatus();
    return;
  }
  while (marker != -999) {
    if (marker == 1) {
      jct.WSLabelDefaultLocation = r.Flag();
      jct.WSLabelFontName = r.Text();
      jct.WSLabelFontSize = r.Single();
      jct.WSLabelFontBold = r.Int() != 0;
      jct.WSLabelFontItalic = r.Int() != 0;
      // A font name of "None" takes name, size, bold and italic from the workspace preferences.
      // The colour is not part of this choice: it is read afterwards in either case, and only a
      // negative one gives way to the preference.
      if (jct.WSLabelFontName == "None") {
        const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
        jct.WSLabelFontName = prefs.LabelFontName;
        jct.WSLabelFontSize = prefs.LabelFontSize;
        jct.WSLabelFontBold = prefs.LabelFontBold != 0;
        jct.WSLabelFontItalic = prefs.LabelFontItalic != 0;
      }
      jct.WSLabelColor = r.Long();
      if (jct.WSLabelColor < 0) jct.WSLabelColor = COMPDATA::WorkspacePrefs.JctLabelColor;
      r.Int();
    }
    marker = r.Int();
    // Without this stop a line that ends before its -999 would keep the loop running.
    if (r.Status() != 0) break;
  }
}

}  // namespace

std::int16_t ProgramJctType(std::int16_t kalmereJctType) {
  // The range comes first, so the availability question is put only for codes 1 to 27. Code 28
  // gives 0, while a code within the range that is not offered gives 1.
  if (kalmereJctType < 1 || kalmereJctType > kLastJctTypeCode) return 0;
  return VERSION::IsJctTypeAvailable(kalmereJctType) ? kalmereJctType : std::int16_t{1};
}

std::string ParseJctData(CJctCommon& jct, const std::string& dataString, bool commonJctDataOnly,
                         std::int16_t kalmereJctType) {
  KalmereFields::Reader r(dataString);
  // The guard below clears the flag on each way out, the early returns for damaged lines included.
  jct.SetLoadFlagForObj(1);
  struct LoadGuard {
    CJctCommon& j;
    ~LoadGuard() { j.SetLoadFlagForObj(0); }
  } guard{jct};

  r.Int();  // the type code: the junction already has its type
  const std::int16_t number = r.Int();
  if (r.Status() != 0) return "the junction number is missing or not a number";
  jct.SetNumber(number);
  jct.JctDataAppNum = r.Int();
  const std::int16_t recordVersion = r.Int();
  jct.JctDataVersion = recordVersion;
  jct.SetName(r.Text());

  CJctType* type = jct.SpecificJunctionType();
  const std::int16_t pipes = r.Int();
  // A type without a positive limit of its own may have 25 pipes. With a limit of 2, a count of 3
  // refuses the line before any pipe is added.
  const std::int16_t pipeLimit = jct.MaxNumPipes() > 0 ? jct.MaxNumPipes() : std::int16_t{25};
  if (pipes > pipeLimit) {
    return "the connected pipe count " + std::to_string(pipes) + " is more than a " +
           (type ? type->JctTypeName.str() : std::string("junction")) + " takes (" + std::to_string(pipeLimit) + ")";
  }
  if (!r.CountFits(pipes, 1, "connected pipe")) return r.Error();
  {
    // A second reader starts at the first pipe number, and its end position is handed back after
    // the list. Without that step the coordinates would be read from the pipe numbers.
    KalmereFields::Reader entry(dataString, r.Position());
    if (jct.ThisIsATempObj) {
      if (type) {
        jct.AddPipe(0, false, true);
        type->NumJctTypePipes = 0;
      }
      for (std::int32_t i = 1; i <= pipes; ++i) {
        jct.AddPipe(entry.Int(), false, true);
        if (type) type->NumJctTypePipes = pipes;
      }
    } else {
      // A junction that is read again must lose its former pipes first, or the line's pipes would
      // be added to them.
      jct.RemoveAllPipes();
      for (std::int32_t i = 1; i <= pipes; ++i) jct.AddPipe(entry.Int(), false, false);
    }
    r.Position() = entry.Position();
  }

  const float x = r.Single();
  const float y = r.Single();
  // Centres the icon in the toolbox image width: with a width of 32 and an icon size of 20 the
  // offset is 6, so an x of 100 gives a left edge of 106.
  const float offset = (JunctionModel::Host().ToolboxImageWidth() - jct.JctIconSize()) / 2.0f;
  jct.SetImageLeft(x + offset);
  jct.SetImageTop(y + offset);
  jct.SetImageSize(r.Single());
  jct.IconRotation = r.Int();
  const std::int16_t icon = r.Int();
  jct.IconIndex = icon <= 1 ? std::int16_t{1} : icon;
  // The junction took another type than the line names, so the line's icon number belongs to the
  // wrong type. The icon set for the program's type replaces it, unrotated; a type outside 0 to 27
  // uses slot 0.
  if (jct.JctType != kalmereJctType) {
    const auto slot = static_cast<std::size_t>(jct.JctType >= 0 && jct.JctType <= kLastJctTypeCode ? jct.JctType : 0);
    jct.IconIndex = COMPDATA::JctIconSettings[slot].Icon;
    jct.IconRotation = 0;
  }
  jct.Defined = r.Flag();
  jct.Locked = r.Flag();
  {
    const float inlet = r.Single();
    const float outlet = r.Single();
    const std::string units = r.Text();
    const std::int16_t second = r.Int();
    // Both values and the flag are in place before the base-unit elevations are worked out.
    jct.SecondElevationUsed = second != 0;
    jct.SetElevationUnits(units);
    jct.SetElevation(inlet);
    jct.SetElevationOut(outlet);
    // Repeated on purpose: the first call ran before either elevation was set.
    jct.SetElevationUnits(units);
  }
  jct.XActual = r.Single();
  jct.YActual = r.Single();
  jct.ZActual = r.Single();
  jct.ActualXYZUnits = r.Text();
  jct.DesignFactor = r.Single();
  jct.InitialPressureType = r.Int();
  jct.InitialPressure = r.Double();
  jct.InitialPressureUnits = r.Text();
  jct.InitialTemperature = r.Double();
  jct.InitialTemperatureUnits = r.Text();
  jct.NumInitialConcentrations = r.Int();
  jct.CustomName = r.Text();
  jct.RawDataFileName = r.Text();
  jct.SetSpecialCondition(r.Int());
  jct.ModelStatus = r.Int();
  jct.JctClosedBy = r.TextNoneEmpty();
  jct.WorkspaceID = r.Int();
  jct.LabelX = r.Single();
  jct.LabelY = r.Single();
  jct.VRLabelX = r.Single();
  jct.VRLabelY = r.Single();
  jct.ShowNameNum = r.Int();
  jct.ShowOnWorkspace = r.Int();
  jct.ShowInModelData = r.Int() != 0;
  jct.ShowInOutput = r.Int() != 0;
  jct.ShowOnVR = r.Int();
  bool notesPresent = false;
  const std::string notes = r.Notes(notesPresent);
  if (notesPresent) jct.SetNotes(notes);
  ReadLabelRecords(jct, r);

  if (commonJctDataOnly) return std::string();
  std::string error;
  if (type) {
    // The reader gets the version and type code as the line gave them, because the junction itself
    // may already have the substitute type.
    TypeReadContext c{jct, r, recordVersion, kalmereJctType};
    error = ReadTypePart(c);
  }
  // The junction is held in this program's own layout from now on.
  jct.JctDataAppNum = COMMON::GetProductCode(std::string());
  if (type) jct.JctDataVersion = type->JctTypeVerNum;
  return error;
}

}  // namespace KalmereImport
