// Pipe text getter: the text-valued pipe output parameters (friction model, heat transfer model,
// fluid, connected junctions, material, size, schedule, name, status) and the Reynolds number in
// scientific notation.
#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/optimization/OptControl.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// Writes one text per requested row or pipe into a vector the caller has already sized.
// GetPipeTextOutput resolves each item to a pipe and takes the text from PipeText, except for the
// status parameter, which goes through PipeStatusText and may come from stored results instead of
// the live pipe. An item without a text of its own keeps what the caller put there, so the
// caller's initial contents matter. Element 0 is never written.
std::string PipeTextLang(std::int16_t group, const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : english;
}

// True without a language object or with an output language below 1. Status words are then used as
// written, with no lookup.
bool PipeTextDefaultLanguage() { return !GLOBAL::Language || GLOBAL::Language->OutputLanguage < 1; }

// Only statuses 3 and 4 get a second part naming what closed the pipe. Status 3 with anotherObject
// set gives "Closed By Another Object"; without it the tail is built from closedBy.
std::string PipeStatusText(std::int16_t status, bool anotherObject, const std::string& closedBy) {
  std::string word;
  // Each word is also the text handed to the language lookup, so changing a word here changes what
  // is looked up.
  switch (status) {
    case 0: word = "Normal"; break;
    case 1: word = "Closed By User"; break;
    case 3: case 4: word = "Closed By"; break;
    case 5: word = "Failed Closed"; break;
    case 6: word = "Failed Open"; break;
    case 8: word = "Indeterminent"; break;
    default: word = "Unavilable"; break;
  }
  if (status != 3 && status != 4) return PipeTextDefaultLanguage() ? word : PipeTextLang(6, word);
  const std::string tail = anotherObject ? (PipeTextDefaultLanguage() ? "Another Object" : PipeTextLang(6, "Another Object"))
                                         : FormatClosedByText(closedBy);
  return (PipeTextDefaultLanguage() ? word : PipeTextLang(6, word)) + " " + tail;
}

// The text of a live pipe; false leaves the element as it was.
bool PipeText(const CPipe& pipe, std::int16_t p, std::int16_t id, std::int16_t sizeSource, std::string& out) {
  switch (id) {
    case 89: {
      const std::int16_t digits = COMPDATA::OutputControl.Digits;
      // The pattern has one digit before the point and Digits - 1 after it: Digits of 4 gives
      // 0.000E+00. For 1 or less the count is held at 0, since a negative value cast to size_t
      // would ask for an enormous string.
      const std::string pattern = "0." + std::string(static_cast<std::size_t>(digits > 1 ? digits - 1 : 0), '0') + "E+00";
      // The absolute flow makes a pipe with reversed flow show the same Reynolds number as one
      // with forward flow.
      out = CommonNumbers::FormatPattern(GetPipeReynoldsNumber(p, std::abs(pipe.OutputFlowPipe), 0), pattern);
      return true;
    }
    case 105: {
      const float value = pipe.RoughnessSelect(1);
      // The roughness type decides what the number means, so the text carries a prefix or units to
      // tell the kinds apart. Types 2, 5, 6 and 7 show a name and no number, and an unlisted type
      // leaves the element alone.
      switch (pipe.RoughnessTypeSelect(1)) {
        case 0: case 10:
          out = CommonNumbers::NumberToText(value) + " " + CommonStrings::TrimBlanks(pipe.RoughnessUnitsSelect(1));
          return true;
        case 1: out = "(Eps/D)= " + CommonNumbers::NumberToText(value); return true;
        case 2: out = PipeTextLang(10, "Smooth"); return true;
        case 3: out = "CHW= " + CommonNumbers::NumberToText(value); return true;
        case 4: out = PipeTextLang(10, "User f= ") + CommonNumbers::NumberToText(value); return true;
        case 5: case 6: out = PIPEMod::GetFrictionModelName(pipe.RoughnessTypeSelect(1)); return true;
        case 7: out = PipeTextLang(10, "Frictionless"); return true;
        default: return false;
      }
    }
    case 108: {
      static const char* const kModels[] = {"Adiabatic", "Isothermal", "Gen'l Heat Tran.", "Constant Flux", "Constant Rate"};
      // Guards the index into kModels, which has five entries, 0 to 4. A new heat transfer model
      // needs both an entry there and a higher limit here.
      if (pipe.HeatTransferModel < 0 || pipe.HeatTransferModel > 4) return false;
      out = PipeTextLang(10, kModels[pipe.HeatTransferModel]);
      return true;
    }
    case 109: {
      // With property variation 1 the name is held by the pipe itself. Otherwise it comes from the
      // fluid the pipe's index points to, and a missing fluid leaves the element as it was.
      if (COMPDATA::SysProps.PropertyVariation == 1) {
        out = pipe.FluidName;
      } else {
        const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe.FluidIndex);
        if (fluid == nullptr) return false;
        out = fluid->FluidName;
      }
      return true;
    }
    case 110:
      out = std::to_string(pipe.UpstreamJctLabel) + ", " + std::to_string(pipe.DownstreamJctLabel);
      return true;
    case 111:
      // A pipe without a material shows the name of its geometry instead.
      out = CommonStrings::IsTextUnspecified(pipe.Material) ? PIPEMod::GetPipeGeometryName(pipe.Geometry()) : pipe.Material.str();
      return true;
    case 112:
    case 113: {
      // While the run kind optimizes, the output tables point a sized pipe at the optimization
      // output and the visual report shows the entered or the solver's size as its labels ask.
      const std::string& entered = id == 112 ? pipe.Size : pipe.MaterialType;
      const std::string& solver = id == 112 ? pipe.SolverSize : pipe.SolverMaterialType;
      // The entered size wins for source 1 and for any optimization level below 3. At level 3,
      // source 0 with OptimizeFlag 5 gives the text that points to the optimization output, flag 2
      // gives the entered size, and source 2 gives the solver's size.
      if (sizeSource == 1 || Optimization::OptControl.OptimizationLevel < 3) {
        out = entered;
      } else if (sizeSource == 0) {
        out = pipe.OptimizeFlag == 5 || pipe.OptimizeFlag == 1
                  ? COMMON::SpecialValueText(COMMON::GetSpecialValue(COMMON::kSpecialSeeOptimization))
                  : entered;
      } else if (sizeSource == 2) {
        out = solver;
      } else {
        return false;
      }
      return true;
    }
    case 114: out = pipe.Name(); return true;
    default: return false;
  }
}

}  // namespace

// texts must be sized by the caller: by row for a row selector, by pipe number for selector 0. The
// function never grows it.
void GetPipeTextOutput(std::vector<std::string>& texts, std::int16_t paramId, std::int16_t selector,
                       std::int16_t sizeSource) {
  // Accepts 89, 105 and 108 to 115. Any other id returns here with texts unchanged.
  const bool known = paramId == 89 || (paramId >= 105 && paramId <= 115 && paramId != 106 && paramId != 107);
  if (!known) return;
  const bool steady = JunctionModel::Host().AnalysisType() == 1;
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(2), GLOBAL::NumPipes);
  auto put = [&](std::int32_t i, const std::string& text) {
    // Drops items outside the vector, so a range longer than the caller's vector does no harm.
    if (i >= 1 && static_cast<std::size_t>(i) < texts.size()) texts[static_cast<std::size_t>(i)] = text;
  };
  const OutputFrame::StepChoice live{steady ? 0 : -1, false};
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    double unused = 0.0;
    const std::int16_t p = OutputFrame::ResolvePipeItem(selector, i, paramId, live, unused);
    const bool hasPipe = p >= 1 && p <= GLOBAL::NumPipes;
    // Status is handled before the hasPipe test because a stored status is read by row and needs
    // no live pipe.
    if (paramId == 115) {
      if (hasPipe && steady) {
        const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
        put(i, PipeStatusText(pipe.ModelStatus, false, pipe.PipeClosedBy));
      } else {
        // The status stored for the row: read back from the time-series file.
        put(i, PipeStatusText(OutputFrame::StoredPipeStatus(i), true, std::string()));
      }
      continue;
    }
    if (!hasPipe) {
      put(i, COMMON::GetNotApplicableText());
      continue;
    }
    std::string text;
    // The local text is copied only on success, so a false result keeps the caller's element.
    if (PipeText(*GLOBAL::PipeList[static_cast<std::size_t>(p)], p, paramId, sizeSource, text)) put(i, text);
  }
}

}  // namespace SOLVMOD
