// CPipe: the pipe table of the Model Data window. The template pipe's model-data column list
// chooses the columns; each code gives one, two or a fixed group of columns.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Grid.h"

namespace {

// With a lower part given, the heading is one string split by a line break, so "Length" and
// "Units" share one header cell. With none, the upper part stands alone.
std::string ListingHead(const std::string& upper, const std::string& lower = std::string()) {
  return lower.empty() ? upper : upper + "\r\n" + lower;
}

std::string ListingNum(float value) { return CommonNumbers::NumberToText(value); }

// A value with its units: two cells, both empty when the units are not specified.
void ListingValueUnits(std::vector<std::string>& cells, float value, const std::string& units) {
  // The branch tests the units, not the value. A number without units is left out altogether, but
  // two cells are still pushed, because the heading list reserves two columns for such a value
  // whatever the pipe holds.
  if (CommonStrings::IsTextSpecified(units)) {
    cells.push_back(ListingNum(value));
    cells.push_back(units);
  } else {
    cells.push_back(std::string());
    cells.push_back(std::string());
  }
}

// Keeps a row aligned when a column group does not apply. The count has to equal the number of
// cells the filled branch would have pushed, or later values land under the wrong headings.
void ListingEmpty(std::vector<std::string>& cells, int count) {
  for (int i = 0; i < count; ++i) cells.push_back(std::string());
}

// The two headings of a value and its units.
std::vector<std::string> ListingPair(const std::string& name) {
  return {ListingHead(name), ListingHead(name, "Units")};
}

// Column set for code 70. It depends on OUTPUT::IsHeatTransferModel(), the same test FillMDGrid
// makes for that code, so header and rows must be built while the answer is the same. The result
// is either 5 headings or 28.
std::vector<std::string> ListingHeatTransferHeadings() {
  if (!OUTPUT::IsHeatTransferModel()) {
    return {ListingHead("Thickness", "Units"), ListingHead("Insulation #1", "Applied"),
            ListingHead("Insulation #1", "Insulation Type"), ListingHead("Insulation #1", "Thickness"),
            ListingHead("Insulation #1", "Data Source")};
  }
  // The first ten headings cover the geometry, three unit columns, then three columns each for the
  // internal and pipe wall resistances. The insulation loop adds 3 x 5 = 15 and the external part
  // 3, which gives 28 in all.
  std::vector<std::string> h = {ListingHead("Heat Transfer", "Geometry"), ListingHead("Convection", "Units"),
                                ListingHead("Conductivity", "Units"),     ListingHead("Thickness", "Units"),
                                ListingHead("Internal", "Applied"),       ListingHead("Internal", "Area Ratio"),
                                ListingHead("Internal", "Convection Coef."), ListingHead("Pipe Wall", "Applied"),
                                ListingHead("Pipe Wall", "Area Ratio"),   ListingHead("Pipe Wall", "Conductivity")};
  // Insulation #1 to #3 correspond to Layer(3) to Layer(5) in FillMDGrid. The order of the five
  // lower texts here must match the order in which that loop pushes its cells.
  for (int n = 1; n <= 3; ++n) {
    const std::string layer = "Insulation #" + std::to_string(n);
    for (const char* lower : {"Applied", "Insulation Type", "Area Ratio", "Thickness", "Conductivity"})
      h.push_back(ListingHead(layer, lower));
  }
  for (const char* lower : {"Applied", "Area Ratio", "Conductivity"}) h.push_back(ListingHead("External", lower));
  return h;
}

// The headings of a listing code; none for a code without columns.
std::vector<std::string> ListingHeadings(std::int16_t code) {
  switch (code) {
    case 1: return {ListingHead("Name")};
    case 10: return {ListingHead("Pipe", "Defined")};
    case 7: return ListingPair("Length");
    case 9: return {ListingHead("Hydraulic", "Diameter"), ListingHead("Hydraulic", "Diam. Units")};
    case 11: return {ListingHead("Friction", "Data Set"), ListingHead("Roughness"), ListingHead("Roughness", "Units")};
    case 13: return {ListingHead("Losses (K)")};
    case 53: return {ListingHead("Design", "Factor")};
    case 54: return {ListingHead("Design Factor", "For Losses")};
    case 51: return {ListingHead("Design Factor", "Heat Transfer")};
    case 104: return {ListingHead("Scaling", "Factor (%)")};
    case 105: return {ListingHead("Scaled", "Hyd. Diam."), ListingHead("Scaled Hyd.", "Diam. Units")};
    case 12: return {ListingHead("Number", "Parallel Pipes")};
    case 28: return ListingPair("Initial Flow");
    case 40: return {ListingHead("Junctions", "(Up,Down)")};
    case 8: return {ListingHead("Geometry")};
    case 4: return {ListingHead("Material")};
    case 5: return {ListingHead("Size")};
    case 6: return {ListingHead("Type")};
    case 25: return {ListingHead("Thermal", "Boundary")};
    case 26: return ListingPair("Ambient Temp.");
    case 27: return {ListingHead("Heat Flux/Rate"), ListingHead("Heat Flux/", "Rate Units")};
    case 70: return ListingHeatTransferHeadings();
    case 60: return {ListingHead("Viscosity", "Model")};
    case 61: return {ListingHead("Stock", "Type")};
    case 62: return {ListingHead("Viscosity", "Data")};
    case 14: return {ListingHead("Fluid")};
    case 15: return ListingPair("Pressure");
    case 16: return ListingPair("Temperature");
    case 17: return ListingPair("Density");
    case 18: return ListingPair("Viscosity");
    case 19: return ListingPair("Vapor Pressure");
    case 55: return ListingPair("Outer Pipe ID");
    case 56: return ListingPair("Inner Pipe OD");
    case 66: return ListingPair("Duct Width");
    case 67: return ListingPair("Duct Height");
    case 57: return ListingPair("Flow Area");
    case 58: return ListingPair("Wetted Perim.");
    case 59: return ListingPair("Coil Diameter");
    case 3: return {ListingHead("Special", "Condition")};
    case 52: return {ListingHead("Design", "Alerts")};
    case 2: return {ListingHead("Show", "Number/Name")};
    case 41: return {ListingHead("Show On", "Workspace")};
    case 42: return {ListingHead("Show In", "Output")};
    case 43: return {ListingHead("Show On", "Visual Report")};
    case 30: return {ListingHead("Optimization", "Level")};
    case 33: return {ListingHead("Pipe Link", "(d) is dependent")};
    case 31: return {ListingHead("Pipe Size", "Range")};
    case 32: return {ListingHead("Constraints")};
    case 110: return {ListingHead("Zero Cost", "If Initial")};
    case 34: return {ListingHead("Cost Databases", "Used")};
    case 35: return {ListingHead("Material", "Cost Multiplier")};
    case 37: return {ListingHead("Installation", "Cost Multiplier")};
    case 38: return {ListingHead("Maintenance", "Cost Multiplier")};
    case 36: return {ListingHead("Fittings & Losses", "Cost Multiplier")};
    case 101: return {ListingHead("Service", "Start")};
    case 102: return {ListingHead("Service", "End")};
    default: return {};
  }
}

std::string ListingYesNo(bool value) { return value ? "Yes" : "No"; }

// Turns the pipe number in the link data into display text. For 12 the result is "P12 (Name)" if
// the lookup finds a listed pipe with a name. If the index is out of range or the slot is empty,
// plain "P12" is returned, so a link whose pipe cannot be found still shows its number.
std::string ListingLinkedPipe(std::int16_t linkData) {
  const std::int16_t index = WORKMOD::GetPipeIndex(linkData);
  // Pipe indexes start at 1. The index is checked against both the pipe count and the list size
  // before the list is read, and the slot itself may still be null.
  if (index >= 1 && index <= GLOBAL::NumPipes && index < static_cast<std::int16_t>(GLOBAL::PipeList.size()) &&
      GLOBAL::PipeList[index])
    return GLOBAL::PipeList[index]->NumberAndName(true, 1, false);
  return "P" + std::to_string(linkData);
}

}  // namespace

// Writes row 0 by walking the column codes in the same order as FillMDGrid. Column 0 is the pipe
// column, so the first code starts at column 1; a leading code 7 fills columns 1 and 2, and the
// next code starts at 3.
void CPipe::LoadMDHeader(ui::FlexGrid& grid) const {
  if (grid.rows() < 1) grid.setRows(1);
  if (grid.cols() < 1) grid.setCols(1);
  grid.setTextMatrix(0, 0, "Pipe");
  int col = 1;
  for (std::int16_t i = 1; i <= NumMDParams(); ++i) {
    const std::int16_t code = MDParam(i);
    // Three is the widest ordinary group, that of code 11. Code 70 can take up to 28 columns, so
    // it asks for 35.
    const int needed = code == 70 ? 35 : 3;
    // Columns are added in blocks of 35 instead of one at a time. The surplus is cut off after the
    // loop.
    if (grid.cols() - col < needed) grid.setCols(grid.cols() + 35);
    for (const std::string& heading : ListingHeadings(code)) {
      // Covers a heading group wider than the estimate above, so the text is not written past the
      // last column.
      if (col >= grid.cols()) grid.setCols(col + 1);
      grid.setTextMatrix(0, col++, heading);
    }
  }
  // At this point col equals the number of headings written plus the pipe column, so this trims
  // the spare columns and also drops any left from a wider earlier layout.
  grid.setCols(col);
}

// Builds the whole row as a list of texts first and writes it to the grid at the end. A cell's
// column is simply its position in the list, so each case must push exactly as many cells as
// ListingHeadings returns for its code, including when the data does not apply.
void CPipe::FillMDGrid(std::int16_t gridRow, ui::FlexGrid& grid, const std::string& scenarioName) {
  // Runs before the column codes are read, since the loop below depends on NumMDParams() and
  // MDParam().
  TransferMDSettings();
  std::vector<std::string> cells;
  // Cell 0 lies under the "Pipe" heading. Pipe 12 shows as "12" without a scenario name and as
  // "Base - 12" for a scenario called Base.
  cells.push_back(scenarioName.empty() ? std::to_string(number_) : scenarioName + " - " + std::to_string(number_));
  const CViscosityModel& viscosity = std::as_const(*this).ViscosityData();
  const bool levelTwo = OptimizeFlag == 2;
  for (std::int16_t i = 1; i <= NumMDParams(); ++i) {
    const std::int16_t code = MDParam(i);
    switch (code) {
      case 1: cells.push_back(name_); break;
      case 10: cells.push_back(Defined ? "Yes" : "No"); break;
      case 7: ListingValueUnits(cells, LengthTotal(), lengthUnits_); break;
      case 9: ListingValueUnits(cells, id_, idUnits_); break;
      case 11:
        cells.push_back(CommonStrings::IsTextSpecified(roughnessDB_) ? roughnessDB_.str() : std::string("Unspecified"));
        // Each branch gives exactly two cells, value and units. Only types 0 and 10 have real
        // length units; the others use the units cell for a method name or leave it blank.
        switch (roughnessType_) {
          case 0:
          case 10: ListingValueUnits(cells, roughness_, roughnessUnits_); break;
          case 1:
            cells.push_back(ListingNum(roughness_));
            // Relative roughness has no units, so the units cell says what kind of number it is.
            cells.push_back("Eps/D");
            break;
          case 3:
          case 4:
            // A zero or negative value is shown as blank, while the second cell still names the
            // method.
            cells.push_back(roughness_ > 0.0f ? ListingNum(roughness_) : std::string());
            cells.push_back(roughnessType_ == 3 ? "C Hazen-Williams" : "Explicit f");
            break;
          // These methods need no number, so the name takes the value cell and an empty string
          // fills the units cell.
          case 2: cells.insert(cells.end(), {"Smooth", ""}); break;
          case 5: cells.insert(cells.end(), {"MIT Crude Oil", ""}); break;
          case 6: cells.insert(cells.end(), {"Miller Turbulent", ""}); break;
          case 7: cells.insert(cells.end(), {"Frictionless", ""}); break;
          default: ListingEmpty(cells, 2); break;
        }
        break;
      case 13: cells.push_back(ListingNum(Losses)); break;
      case 53: cells.push_back(ListingNum(DesignFactor)); break;
      case 54: cells.push_back(ListingNum(DesignFactorLosses)); break;
      case 51: cells.push_back(ListingNum(DesignFactorHeatTransfer)); break;
      case 104: cells.push_back(ListingNum(ScalingFactor)); break;
      case 105:
        // The scaling factor is a percentage taken off the diameter: an id_ of 4 with a factor of
        // 10 gives 4 x (100 - 10) / 100 = 3.6. A factor of zero or below leaves the diameter as it
        // is.
        cells.push_back(ListingNum(ScalingFactor > 0.0f ? id_ * (100.0f - ScalingFactor) / 100.0f : id_));
        cells.push_back(idUnits_);
        break;
      case 12: cells.push_back(std::to_string(numParallelPipes_)); break;
      case 28:
        cells.push_back(COMPDATA::FormatNumberForOutput(InitialFlow, InitialFlow, InitialFlow, -1));
        cells.push_back(InitialFlowUnits);
        break;
      case 40: {
        // Junction labels below 1 mean that no junction is attached. A pipe with upstream junction
        // 3 and nothing downstream is listed as "3, None", in a single cell.
        const auto end = [](std::int16_t label) { return label < 1 ? std::string("None") : std::to_string(label); };
        cells.push_back(end(UpstreamJctLabel) + ", " + end(DownstreamJctLabel));
        break;
      }
      case 8: cells.push_back(PIPEMod::GetPipeGeometryName(geometry_)); break;
      case 4: cells.push_back(Material == "None" ? std::string("Unspecified") : Material.str()); break;
      case 5: cells.push_back(CommonStrings::IsTextSpecified(Size) ? Size.str() : std::string()); break;
      case 6: cells.push_back(CommonStrings::IsTextSpecified(MaterialType) ? MaterialType.str() : std::string()); break;
      case 25: {
        static const char* const kBoundaries[] = {"Adiabatic", "Isothermal", "Convective Heat Transfer", "Heat Flux",
                                                  "Heat Rate"};
        // The range test guards the five-entry table; a model number outside 0 to 4 gives an empty
        // cell.
        cells.push_back(HeatTransferModel >= 0 && HeatTransferModel <= 4 ? kBoundaries[HeatTransferModel] : "");
        break;
      }
      case 26: ListingValueUnits(cells, AmbientTemperature(), AmbientTemperatureUnits()); break;
      case 27:
        // Models 3 and 4 are the heat flux and heat rate boundaries. U() is listed here for those
        // two only; under another boundary both cells stay blank.
        if (CommonStrings::IsTextSpecified(U_Units()) && (HeatTransferModel == 3 || HeatTransferModel == 4))
          ListingValueUnits(cells, U(), U_Units());
        else
          ListingEmpty(cells, 2);
        break;
      case 70: {
        // Without the heat transfer model only the first insulation layer is listed: one units
        // cell, the applied flag and three details, matching the five short headings.
        if (!OUTPUT::IsHeatTransferModel()) {
          const CHTResistance& layer = Layer(3);
          cells.push_back(ThicknessUnits());
          cells.push_back(ListingYesNo(layer.Applied));
          if (layer.Applied) {
            cells.push_back(layer.InternalResistanceFlag ? "Internal" : "External");
            cells.push_back(ListingNum(layer.Thickness()));
            const std::string source = CommonStrings::TrimBlanks(layer.ConductivitySourceName());
            // A data source name is shown only if the source type is nonzero and the trimmed name
            // is specified. Otherwise the conductivity counts as entered by the user.
            cells.push_back(layer.ConductivitySourceType != 0 && CommonStrings::IsTextSpecified(source)
                                ? source
                                : std::string("User Specified"));
          } else {
            ListingEmpty(cells, 3);
          }
          break;
        }
        // Resistances are listed for boundary 2, convective heat transfer. Other boundaries get 28
        // blanks, the same total as the filled branch: 4 general cells, 3 internal, 3 wall, 3 x 5
        // insulation and 3 external.
        if (HeatTransferModel != 2) {
          ListingEmpty(cells, 28);
          break;
        }
        cells.push_back(PIPEMod::GetResistanceGeometryName(ResistanceGeometry()));
        cells.push_back(U_Units());
        cells.push_back(ConductivityUnits());
        cells.push_back(ThicknessUnits());
        // Shared by the wall and the insulation layers: the cell shows the name of the
        // conductivity source if there is one, and the number if not.
        const auto sourceOrConductivity = [](const CHTResistance& layer) {
          const std::string source = CommonStrings::TrimBlanks(layer.ConductivitySourceName());
          return layer.ConductivitySourceType != 0 && CommonStrings::IsTextSpecified(source)
                     ? source
                     : ListingNum(layer.Conductivity);
        };
        // Layers are numbered from the fluid outwards: 1 is the internal convection, 2 the pipe
        // wall, 3 to 5 the insulation and 6 the external convection. For each, the Applied cell is
        // written always and the details are blanked when the layer is off.
        const CHTResistance& internal = Layer(1);
        cells.push_back(ListingYesNo(internal.Applied));
        if (internal.Applied) {
          cells.push_back(ListingNum(internal.HTAreaRatio));
          // For the internal layer, source type 1 means the coefficient comes from the
          // Dittus-Boelter correlation, so its name is shown in place of a number.
          cells.push_back(internal.ConductivitySourceType == 1 ? std::string("Dittus-Boelter")
                                                               : ListingNum(internal.ConvectionCoeff));
        } else {
          ListingEmpty(cells, 2);
        }
        const CHTResistance& wall = Layer(2);
        cells.push_back(ListingYesNo(wall.Applied));
        if (wall.Applied) {
          cells.push_back(ListingNum(wall.HTAreaRatio));
          cells.push_back(sourceOrConductivity(wall));
        } else {
          ListingEmpty(cells, 2);
        }
        // Five cells per layer in the order of the headings: applied, internal or external, area
        // ratio, thickness, conductivity. An unapplied layer pushes "No" and four blanks.
        for (std::int16_t n = 3; n <= 5; ++n) {
          const CHTResistance& layer = Layer(n);
          cells.push_back(ListingYesNo(layer.Applied));
          if (layer.Applied) {
            cells.push_back(layer.InternalResistanceFlag ? "Internal" : "External");
            cells.push_back(ListingNum(layer.HTAreaRatio));
            cells.push_back(ListingNum(layer.Thickness()));
            cells.push_back(sourceOrConductivity(layer));
          } else {
            ListingEmpty(cells, 4);
          }
        }
        const CHTResistance& external = Layer(6);
        cells.push_back(ListingYesNo(external.Applied));
        if (external.Applied) {
          cells.push_back(ListingNum(external.HTAreaRatio));
          cells.push_back(ListingNum(external.ConvectionCoeff));
        } else {
          ListingEmpty(cells, 2);
        }
        break;
      }
      case 60: cells.push_back(viscosity.GetViscText(-1)); break;
      case 61:
        // The pulp type is turned into text by a different function for each viscosity model, so
        // the same PulpType must be read together with the model. Models other than 1 and 2 have
        // no stock type and get an empty cell.
        cells.push_back(viscosity.ViscosityModel() == 1   ? CViscosityModel::StockTextDuffy(viscosity.PulpType)
                        : viscosity.ViscosityModel() == 2 ? CViscosityModel::StockTextBH(viscosity.PulpType)
                                                          : std::string());
        break;
      case 62: {
        const std::int16_t model = viscosity.ViscosityModel();
        std::string text;
        // All constants go into one cell. Model 1 lists two of them, and a second constant of
        // exactly -1 is the marker for "Automatic". Model 2 lists one, models 3 and 4 list however
        // many there are, each with its units if specified, and other models leave the cell empty.
        if (model == 1) {
          text = ListingNum(viscosity.ViscosityConstant(1)) + "," +
                 (viscosity.ViscosityConstant(2) == -1.0f ? std::string("Automatic")
                                                          : ListingNum(viscosity.ViscosityConstant(2)));
        } else if (model == 2) {
          text = ListingNum(viscosity.ViscosityConstant(1));
        } else if (model == 3 || model == 4) {
          for (std::int16_t c = 1; c <= viscosity.NumViscosityConstants(); ++c) {
            if (c > 1) text += ", ";
            text += ListingNum(viscosity.ViscosityConstant(c));
            const std::string units = viscosity.ViscosityConstantUnits(c);
            if (CommonStrings::IsTextSpecified(units)) text += " (" + units + ")";
          }
        }
        cells.push_back(text);
        break;
      }
      case 14:
        // Type 0 fluids are marked with "Alias: " in front of the name. An empty name gives an
        // empty cell, not a bare prefix.
        if (FluidType == 0)
          cells.push_back(FluidName.empty() ? std::string() : "Alias: " + FluidName);
        else
          cells.push_back(FluidName);
        break;
      case 15: ListingValueUnits(cells, FluidPressure, FluidPressureUnits); break;
      case 16: ListingValueUnits(cells, FluidTemperature, FluidTemperatureUnits); break;
      case 17:
        // Density is listed per pipe only if the system properties let it vary and constant
        // density is not forced. Otherwise two blanks keep the columns in place.
        if (COMPDATA::SysProps.PropertyVariation == 1 && !COMPDATA::SysProps.AlwaysUseConstantDensity)
          ListingValueUnits(cells, FluidDensity, FluidDensityUnits);
        else
          ListingEmpty(cells, 2);
        break;
      case 18: ListingValueUnits(cells, FluidViscosity, FluidViscosityUnits); break;
      case 19: ListingValueUnits(cells, FluidVaporPressure, FluidVaporPressureUnits); break;
      case 55:
      case 56:
      case 66:
      case 67:
      case 57:
      case 58:
      case 59: {
        // The seven dimension columns share two stored values, dim1_ and dim2_, whose meaning
        // depends on the geometry: 1 for the outer and inner pipe diameters, 2 for flow area and
        // wetted perimeter, 3 for the coil and 4 for duct width and height.
        const std::int16_t wanted = code == 55 || code == 56 ? 1 : code == 66 || code == 67 ? 4 : code == 59 ? 3 : 2;
        const bool first = code == 55 || code == 66 || code == 57 || code == 59;
        // A column is filled only for a pipe of its own geometry. For a duct, code 67 shows dim2_
        // as the height, while code 56 gives two blanks although dim2_ holds a number.
        if (geometry_ == wanted)
          ListingValueUnits(cells, first ? dim1_ : dim2_, first ? dim1Units_ : dim2Units_);
        else
          ListingEmpty(cells, 2);
        break;
      }
      case 3:
        cells.push_back(specialCondition_ == 1 ? "Closed" : specialCondition_ == 2 ? "Open" : "None");
        break;
      case 52: cells.push_back(std::to_string(NumDesignLimits())); break;
      case 2: {
        std::string text;
        if (ShowNameNum == 0) {
          text = "None";
        } else {
          // The numbers are bit values, as IsTextShownOnWksp expects, not positions. A ShowNameNum
          // of 5 is 1 + 4 and is listed as "Number, Size".
          const std::pair<std::int16_t, const char*> items[] = {
              {1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
          for (const auto& [bit, item] : items) {
            if (!IsTextShownOnWksp(bit)) continue;
            if (!text.empty()) text += ", ";
            text += item;
          }
        }
        cells.push_back(text);
        break;
      }
      case 41: cells.push_back(ShowOnWorkspace == 5 ? "Shown" : "Not Shown"); break;
      case 42: cells.push_back(ShowInOutput ? "Shown" : "Not Shown"); break;
      case 43: {
        std::string text;
        // Here the numbers are bit positions counted from 1, unlike the bit values used for the
        // workspace texts. Position 5 is tested first so that "Pipe" leads the list: a ShowOnVR of
        // 19, which is 16 + 2 + 1, gives "Pipe,Number,Name".
        const std::pair<int, const char*> bits[] = {{5, "Pipe"}, {1, "Number"}, {2, "Name"}, {4, "Data"}};
        for (const auto& [bit, item] : bits) {
          if (((ShowOnVR >> (bit - 1)) & 1) == 0) continue;
          if (!text.empty()) text += ",";
          text += item;
        }
        cells.push_back(text.empty() ? std::string("None") : text);
        break;
      }
      case 30:
        cells.push_back(OptimizeFlag == 5   ? "Optimized"
                        : OptimizeFlag == 3 ? "Cost in Objective"
                        : OptimizeFlag == 2 ? "Cost Report Only"
                        : OptimizeFlag == 1 ? "Dependent Design Case"
                                            : "None");
        break;
      case 33:
        // Link data holds 0 for no link, -1 for the pipe that others are linked to, and otherwise
        // the number of the linked pipe. Level 5 and level 1 show the same texts, with "(d)"
        // marking the dependent pipes of level 1; at other levels a link does not apply.
        if (OptimizeFlag == 5) {
          cells.push_back(linkData_ == 0    ? std::string("None")
                          : linkData_ == -1 ? std::string("Link Basis")
                                            : ListingLinkedPipe(linkData_));
        } else if (OptimizeFlag == 1) {
          cells.push_back(linkData_ == 0    ? std::string("None")
                          : linkData_ == -1 ? std::string("Link Basis  (d)")
                                            : ListingLinkedPipe(linkData_) + "  (d)");
        } else {
          cells.push_back("N/A");
        }
        break;
      case 31: cells.push_back(IsPipeDiscreteOrDependent() ? pipeSizeRangeName_.str() : std::string("N/A")); break;
      case 32: {
        std::string text;
        for (std::int16_t c = 1; c <= NumConstraints(); ++c) text += (c > 1 ? ", " : "") + ConstraintName(c);
        cells.push_back(text.empty() ? std::string("None") : text);
        break;
      }
      case 110: cells.push_back(ListingYesNo(ZeroCostIfOptIsInitial)); break;
      case 34: cells.push_back(levelTwo ? (IsAllCostDBsSelected() ? "All" : "Selected") : "N/A"); break;
      case 35:
      case 37:
      case 38:
      case 36: {
        // Maps the column code to the cost kind GetCostMult takes. Code 36, fittings and losses,
        // falls through to kind 0.
        const std::int32_t kind = code == 35 ? 1 : code == 37 ? 2 : code == 38 ? 3 : 0;
        cells.push_back(levelTwo ? ListingNum(GetCostMult(kind)) + (costMultUnits_ == "Percent" ? "%" : "")
                                 : std::string("None"));
        break;
      }
      case 101:
      case 102: {
        const float value = code == 101 ? ServiceStart : ServiceEnd;
        // The value -9999 marks a service time that was not entered. It is compared exactly, so
        // the marker must be stored unchanged. The cell is also blank at optimization levels 0 and
        // 1.
        cells.push_back(OptimizeFlag > 1 && value != -9999.0f ? ListingNum(value) + " " + ServiceUnits
                                                              : std::string());
        break;
      }
      default: break;
    }
  }
  // A negative row means nothing is to be written, but TransferMDSettings() has already run by
  // then.
  if (gridRow < 0) return;
  if (grid.rows() <= gridRow) grid.setRows(gridRow + 1);
  // The grid is only ever widened here, never narrowed, so one row does not cut off columns that
  // belong to others.
  if (grid.cols() < static_cast<int>(cells.size())) grid.setCols(static_cast<int>(cells.size()));
  for (std::size_t c = 0; c < cells.size(); ++c) grid.setTextMatrix(gridRow, static_cast<int>(c), cells[c]);
  // Stores the pipe's index with the row, so the pipe can be found from the row without parsing
  // the text in column 0, which may carry a scenario name.
  grid.setRowData(gridRow, static_cast<std::int32_t>(PipeIndex));
}
