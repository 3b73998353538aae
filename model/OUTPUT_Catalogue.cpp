// The output parameter catalogue: every quantity an output table can show, one table per output
// table kind, built once at start-up.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"

namespace {

// The smallest 32-bit value serves as the mark because 0 and -1 are both real settings in the
// rows: junction id 54 stores -1 as its archive value and cost id 14 stores -1 as its group. A row
// holding either number overrides the table default, and only this mark leaves it alone.
constexpr std::int32_t kCatKeep = INT32_MIN;  // the table default stays
// One bit each, so that a row can join several with | and CatApplyRow can test them one by one.
// kCatText|kCatInput is 6, which sets the text-only and input marks and leaves hiding and sorting
// as the table had them. A flag that is absent changes nothing; it does not reset a default.
constexpr unsigned kCatHidden = 1, kCatText = 2, kCatInput = 4, kCatNoSort = 8;

// One defined parameter: unit family -1 means no units; a null VRText keeps the table's.
struct CatalogueRow {
  // Also the index of the entry in its finished table, so renumbering a row moves the parameter
  // for every list that stores ids. Ids start at 1, and CatBuildFromRows passes over a row whose
  // id lies outside 1 to the table size.
  std::int16_t id;
  const char* name;
  const char* header;
  const char* vrText;
  // Zero is a real family here, so only a negative number turns UsesUnits off. Pump id 4 with 0
  // has units, while pump id 12 with -1 has none.
  std::int16_t unitType;
  // Held in 32 bits, as the archive value is, because kCatKeep would not fit in 16.
  std::int32_t group;
  // Position in the default choice of parameters, counted from 1; 0 means the parameter has no
  // place there. It goes to AppDefault without a keep mark, so each row states its own place.
  std::int16_t place;
  // Also decides whether the parameter reaches the time-series table: CatBuildTransient copies any
  // entry whose value here is not 0, and -1 counts as not 0. With 0 the id must be named in that
  // function's kept list to be carried over.
  std::int32_t archive;
  unsigned flags;
  const char* description;
};

// The shorter row of the pipe and slurry tables. Only id and name are listed; units, and for pipes
// also group and archive value, are worked out from the id by the functions further down, so a new
// id here usually needs a matching range there.
struct NamedId {
  std::int16_t id;
  const char* name;
};

// Places 1 to 8 run through ids 40, 1, 2, 3, 4, 30, 29 and 38, so the default order differs from
// the id order. Ids missing here, such as 12, 13 or 17 to 26, become undefined entries. Ids 59 to
// 63 are hidden and have no name, yet their archive values are not 0, so the time-series table
// receives them too, still hidden.
const CatalogueRow kCatJunctionRows[] = {
    {1, "Pressure Static Inlet", "P Static In", "P In=", 6, 1, 2, 1, 0, "Static pressure at junction inlet"},
    {2, "Pressure Static Outlet", "P Static Out", "P Out=", 6, 1, 3, 1, 0, "Static pressure at junction outlet"},
    {3, "Pressure Stagnation Inlet", "P Stag. In", "Po In=", 6, 1, 4, 1, 0, "Stagnation (total) pressure at junction inlet"},
    {4, "Pressure Stagnation Outlet", "P Stag. Out", "Po Out=", 6, 1, 5, 1, 0, "Stagnation (total) pressure at junction outlet"},
    {5, "Pressure Loss Static Total", "dP Static Total", "dP=", 11, 1, 0, 1, 0, "Total static pressure loss across junction"},
    {6, "Pressure Loss Stagnation Total", "dP Stag. Total", "dPo=", 11, 1, 0, 1, 0, "Total stagnation pressure loss across junction"},
    {7, "Gradeline Hydraulic Inlet (HGL)", "HGL Inlet", "HGL_in=", 0, 1, 0, 1, 0, "Hydraulic gradeline (HGL) at junction inlet"},
    {8, "Gradeline Hydraulic Outlet (HGL)", "HGL Outlet", "HGL_out=", 0, 1, 0, 1, 0, "Hydraulic gradeline (HGL) at junction outlet"},
    {9, "Gradeline Energy Inlet (EGL)", "EGL Inlet", "EGL_in=", 0, 1, 0, 1, 0, "Energy gradeline (EGL) at junction inlet"},
    {10, "Gradeline Energy Outlet (EGL)", "EGL Outlet", "EGL_out=", 0, 1, 0, 1, 0, "Energy gradeline (EGL) at junction outlet"},
    {11, "Head Loss Across Junction", "dH", "dH=", 0, 1, 0, 1, 0, "Head loss across junction due to friction"},
    {14, "Temperature Inlet", "T Inlet", "Tin=", 7, 3, 0, 1, 0, "Stagnation (total) temperature at junction inlet"},
    {15, "Temperature Outlet", "T Outlet", "Tout=", 7, 3, 0, 1, 0, "Stagnation (total) temperature at junction outlet"},
    {16, "Temperature Loss", "dT", "dT=", 26, 3, 0, 1, 0, "Stagnation temperature loss across junction"},
    {27, "Mass Flow Rate Net At Junction", "Mass Flow Rate Jct Net", "m'net=", 5, 2, 0, 1, 0, "Net mass flow rate into the junction"},
    {28, "Vol. Flow Rate Net At Junction", "Vol. Flow Rate Jct Net", "Qnet=", 4, 2, 0, 1, 0, "Net volumetric flow rate into the junction"},
    {29, "Mass Flow Rate Through Junction", "Mass Flow Rate Thru Jct", "m'thru=", 5, 2, 7, 1, 0, "Mass flow rate through the junction"},
    {30, "Vol. Flow Rate Through Junction", "Vol. Flow Rate Thru Jct", "Qthru=", 4, 2, 6, 1, 0, "Volumetric flow rate through the junction"},
    {35, "Heat Rate Net Into System", "Heat Rate Net Into System", "Heat in net=", 25, 10, 0, 3, 0, "Net heat that enters the system at the junction"},
    {36, "Elevation Inlet", "Elevation Inlet", "El_in=", 0, 9, 0, 1, kCatInput, "Elevation at junction inlet"},
    {37, "Type of Junction", "Junction Type", "", -1, 9, 0, 0, kCatText|kCatInput|kCatNoSort, "Type of junction"},
    {38, "Loss Factor (K)", "Loss Factor (K)", "K=", -1, 9, 8, 1, kCatNoSort, "Loss factor (K) at junction referenced to upstream pipe area. Area is that after reductions due to scaling or internal insulation are applied."},
    {39, "Pipes Connected", "Pipes", "Pipes=", -1, 9, 0, 0, kCatText|kCatInput|kCatNoSort, "ID Numbers of pipes connected to junction"},
    {40, "Name of Junction", "Name", "", -1, 9, 1, 0, kCatText|kCatInput, "User assigned name for junction"},
    {41, "Status of Junction", "Status", "", -1, 9, 0, 1, kCatText|kCatInput|kCatNoSort, "Indicator of junction status with respect to open, closure or special state by users"},
    {43, "Optimized Jct Cost/Value Total", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, 0, "Cost or value of the component based on the optimization objective parameter. Preferred units will be used."},
    {45, "Pressure Static Restriction", "P Static Rest.", "Prest=", 6, 1, 0, 1, 0, "Static pressure at junction restriction"},
    {51, "Elevation Outlet", "Elevation Outlet", "El_out=", 0, 9, 0, 1, kCatInput, "Elevation at junction outlet"},
    {52, "Pressure Loss Friction", "dP Static Friction", "dPfct=", 11, 1, 0, 1, 0, "Pressure drop through junction due to friction"},
    {53, "Pressure Loss Gravity", "dP Gravity", "dPgrv=", 11, 1, 0, 1, 0, "Pressure drop through junction due to gravity (jct elevation changes)"},
    {54, "Design Factor", "Design Factor", "Dsgn Fct=", -1, 12, 0, -1, kCatInput, "Design Factor for the junction friction loss"},
    {55, "Mass Flow Net At Junction Accumulated", "Mass Flow Jct Net Acc.", "m'in Acc=", 28, 2, 0, 4, 0, "Net cumulative mass flow that enters the junction up to current time"},
    {56, "Vol. Flow Net At Junction Accumulated", "Vol. Flow Into System Acc.", "Qin Acc=", 2, 2, 0, 4, 0, "Cumulative volumetric flow that enters the system at the junction up to current time"},
    {57, "Mass Flow Thru Junction Accumulated", "Mass Flow Thru Junction Acc.", "Mthru Acc=", 28, 2, 0, 4, 0, "Cumulative mass in the system flowing through the junction up to current time"},
    {58, "Vol. Flow Thru Junction Accumulated", "Vol. Flow Thru Junction Acc.", "Qthru Acc=", 2, 2, 0, 4, 0, "Cumulative volumetric flow in the system flowing through the junction up to current time"},
    {59, "", "Undefined", "Undefined=", -1, 12, 0, 1, kCatHidden|kCatText, "The numerical value of the model status"},
    {60, "", "Undefined", "Undefined=", -1, 12, 0, 1, kCatHidden|kCatText, "The numerical value of the solution status"},
    {61, "", "Undefined", "Undefined=", -1, 12, 0, 1, kCatHidden|kCatText, "The numerical value of the special condition"},
    {62, "", "Undefined", "Undefined=", -1, 12, 0, 1, kCatHidden|kCatText, "The numerical value of the juction state (only for pumps and valves)"},
    {63, "", "Undefined", "Undefined=", -1, 12, 0, -1, kCatHidden|kCatText, "The numerical value of the sub type of the junction (like PRV for control valves) this is junction type specific"},
};

// The null visual report texts leave VRText as the new entry had it, and kCatKeep leaves the group
// at the table's 0. Ids 32 to 35 have no row and become undefined. Ids 38 to 41 are described here
// unconditionally; InitOutputParams hides them afterwards when the reliability factor is switched
// off.
const CatalogueRow kCatPumpRows[] = {
    {1, "Volumetric Flow Rate", "Vol. Flow", nullptr, 4, kCatKeep, 2, 1, 0, "Volumetric flow rate through pump"},
    {2, "Mass Flow Rate", "Mass Flow", nullptr, 5, kCatKeep, 3, 1, 0, "Mass flow rate through pump"},
    {3, "Pressure Rise Stagnation", "dP", nullptr, 11, kCatKeep, 4, 1, 0, "Stagnation pressure rise generated by the pump"},
    {4, "Head Rise", "dH", nullptr, 0, kCatKeep, 5, 1, 0, "Head rise generated by the pump"},
    {5, "Overall Efficiency", "Overall Efficiency", nullptr, 22, kCatKeep, 6, 1, 0, "Overall pump efficiency, including any motor and VFD efficiencies"},
    {6, "Speed", "Speed", nullptr, 22, kCatKeep, 7, 1, 0, "Pump speed"},
    {7, "Overall Power", "Overall Power", nullptr, 9, kCatKeep, 8, 1, 0, "Overall power, including any motor and VFD power requirements"},
    {8, "Best Efficiency Point (BEP)", "BEP", nullptr, 4, kCatKeep, 9, 1, 0, "Pump best efficiency point"},
    {9, "Percent of BEP", "% of BEP", nullptr, 22, kCatKeep, 10, 1, 0, "Percent of the best efficiency point"},
    {10, "NPSHA", "NPSHA", nullptr, 0, kCatKeep, 11, 1, 0, "Net positive suction head available"},
    {11, "NPSHR", "NPSHR", nullptr, 0, kCatKeep, 12, 1, 0, "Net positive suction head required"},
    {12, "CH", "CH", nullptr, -1, kCatKeep, 0, 1, 0, "Viscosity correction on head"},
    {13, "CQ", "CQ", nullptr, -1, kCatKeep, 0, 1, 0, "Viscosity correction on flow rate"},
    {14, "CE", "CE", nullptr, -1, kCatKeep, 0, 1, 0, "Viscosity correction on efficiency"},
    {15, "Junction Name", "Name", nullptr, -1, kCatKeep, 1, 0, kCatText|kCatInput, "User assigned name for junction"},
    {16, "Power Ideal", "Ideal Power", nullptr, 9, kCatKeep, 0, 1, 0, "Ideal power"},
    {17, "Power Shaft", "Shaft Power", nullptr, 9, kCatKeep, 0, 1, 0, "Power delivered to the motor shaft (also referred to as Brake Horsepower)"},
    {18, "Power Motor Input", "Motor Input Power", nullptr, 9, kCatKeep, 0, 1, 0, "Electrical power required for the motor"},
    {19, "Efficiency Pump", "Pump Efficiency", nullptr, 22, kCatKeep, 0, 1, 0, "The efficiency of the pump only"},
    {20, "Efficiency Motor", "Motor Efficiency", nullptr, 22, kCatKeep, 0, 1, 0, "The efficiency of the motor only"},
    {21, "Efficiency VFD", "VFD Efficiency", nullptr, 22, kCatKeep, 0, 1, 0, "The efficiency of the variable frequency drive only"},
    {22, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", nullptr, 2, kCatKeep, 0, 4, 0, "Cumulative volumetric flow rate through pump up to current time"},
    {23, "Mass Flow Rate Accumulated", "Mass Flow Acc.", nullptr, 28, kCatKeep, 0, 4, 0, "Cumulative mass flow rate through pump up to current time"},
    {24, "Overall Power Accumulated", "Overall Power Acc.", nullptr, 29, kCatKeep, 0, 4, 0, "Cumulative overall power, including any motor and VFD power requirements, up to current time"},
    {25, "Power Ideal Accumulated", "Ideal Power Acc.", nullptr, 29, kCatKeep, 0, 4, 0, "Cumulative ideal power up to current time"},
    {26, "Power Shaft Accumulated", "Shaft Power Acc.", nullptr, 29, kCatKeep, 0, 4, 0, "Cumulative power delivered to the motor shaft (also referred to as Brake Horsepower) up to current time"},
    {27, "Power Motor Input Accumulated", "Motor Input Power Acc.", nullptr, 29, kCatKeep, 0, 4, 0, "Cumulative electrical power required for the motor up to current time"},
    {28, "NPSH Margin Absolute", "NPSH Margin", nullptr, 0, kCatKeep, 0, 1, 0, "Difference between NPSHA and NPSHR"},
    {29, "Number of Pumps", "Number of Pumps", nullptr, -1, kCatKeep, 0, 0, kCatText|kCatInput|kCatNoSort, "Number of parallel or series pumps represented by this junction"},
    {30, "Impeller Information", "Impeller Info", nullptr, -1, kCatKeep, 0, 0, kCatText|kCatInput|kCatNoSort, "Information on impeller size or ratio"},
    {31, "Pump Model", "Model", nullptr, -1, kCatKeep, 0, 0, kCatText|kCatInput|kCatNoSort, "Pump model (e.g. pump curve or fixed flow or fixed head)."},
    {36, "Energy Cost", "Energy Cost", nullptr, 20, kCatKeep, 0, 1, 0, "Total energy cost of operation"},
    {37, "NPSH Margin Ratio", "NPSH Margin Ratio", nullptr, -1, kCatKeep, 0, 1, 0, "The ratio of NPSHA to NPSHR"},
    {38, "Reliability Factor Speed", "RF Speed", nullptr, 22, kCatKeep, 0, 0, kCatInput|kCatNoSort, "Reliability factor for operating speed of pump"},
    {39, "Reliability BEP", "RF BEP", nullptr, 22, kCatKeep, 0, 0, kCatInput|kCatNoSort, "Reliability factor for BEP proximity"},
    {40, "Reliability Factor Diameter", "RF Diameter", nullptr, 22, kCatKeep, 0, 0, kCatInput|kCatNoSort, "Reliability factor for pump impeller diameter"},
    {41, "Reliability Factor Total", "RF Total", nullptr, 22, kCatKeep, 0, 0, kCatInput|kCatNoSort, "Overall reliability factor accounting for pump impeller diameter and BEP proximity and speed. Equals product of the three."},
};

// The table is built with size 21, so ids 17 to 21 become undefined entries. The type, state and
// name rows (1, 11 and 12) have archive value 0 and would drop out of the time-series table if
// InitOutputParams did not name them as kept.
const CatalogueRow kCatValveRows[] = {
    {1, "Valve Type", "Valve Type", nullptr, -1, kCatKeep, 2, 0, kCatText|kCatNoSort, "Type of valve"},
    {2, "Volumetric Flow Rate", "Vol. Flow", nullptr, 4, kCatKeep, 3, 1, 0, "Volumetric flow rate through valve"},
    {3, "Mass Flow Rate", "Mass Flow", nullptr, 5, kCatKeep, 4, 1, 0, "Mass flow rate through valve"},
    {4, "Pressure Drop Stagnation", "dP Stag.", nullptr, 11, kCatKeep, 5, 1, 0, "Stagnation pressure drop across valve due to friction"},
    {5, "Head Loss", "dH", nullptr, 0, kCatKeep, 6, 1, 0, "Head loss across valve due to friction"},
    {6, "Pressure Inlet Static", "P Inlet Static", nullptr, 6, kCatKeep, 7, 1, 0, "Valve inlet static pressure"},
    {7, "Cv", "Cv", nullptr, -1, kCatKeep, 8, 1, 0, "Valve Cv"},
    {8, "K", "K", nullptr, -1, kCatKeep, 9, 1, 0, "Valve K factor referenced to upstream pipe area. Area is that after reductions due to scaling or internal insulation are applied."},
    {9, "Open Percentage", "Open Percentage", nullptr, 22, kCatKeep, 0, 1, 0, "For Valves and Control Valves only. The percentage the valve is open based on the operating CV and the data entered."},
    {10, "Flow Area", "Flow Area", nullptr, 1, kCatKeep, 0, 1, 0, "For Valves and Control Valves only. The flow area based on the operating CV and the data entered."},
    {11, "Valve State", "Valve State", nullptr, -1, kCatKeep, 10, 0, kCatText|kCatNoSort, "Open/Closed/Failed state of the valve"},
    {12, "Junction Name", "Name", nullptr, -1, kCatKeep, 1, 0, kCatText|kCatInput, "User assigned name for junction"},
    {13, "Equivalent Orifice Area", "Eq. Orifice Area", nullptr, 1, kCatKeep, 0, 1, 0, "Equivalent area for sharp-edged orifice with Cd = 0.6"},
    {14, "Equivalent Orifice Diameter", "Eq. Orifice Diameter", nullptr, 10, kCatKeep, 0, 1, 0, "Equivalent diameter for sharp-edged orifice with Cd = 0.6"},
    {15, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", nullptr, 2, kCatKeep, 0, 4, 0, "Cumulative volumetric flow rate through valve up to current time"},
    {16, "Mass Flow Rate Accumulated", "Mass Flow Acc.", nullptr, 28, kCatKeep, 0, 4, 0, "Cumulative mass flow rate through valve up to current time"},
};

// Id 9 and ids 19 to 22 of this 22-entry table have no row. Id 13 is defined but hidden with
// archive value 0, so it keeps its texts here and turns into an undefined entry in the time-series
// table.
const CatalogueRow kCatHexRows[] = {
    {1, "Volumetric Flow Rate", "Vol. Flow", nullptr, 4, kCatKeep, 2, 1, 0, "Volumetric flow rate through heat exchanger"},
    {2, "Mass Flow Rate", "Mass Flow", nullptr, 5, kCatKeep, 3, 1, 0, "Mass flow rate through heat exchanger"},
    {3, "Pressure Drop Stagnation", "dP", nullptr, 11, kCatKeep, 4, 1, 0, "Stagnation pressure drop across heat exchanger due to friction"},
    {4, "Head Loss", "dH", nullptr, 0, kCatKeep, 5, 1, 0, "Head loss across heat exchanger due to friction"},
    {5, "Temperature Drop", "dT Loss", nullptr, 26, kCatKeep, 6, 3, 0, "Temperature drop across heat exchanger"},
    {6, "Temperature Outlet", "T Outlet", nullptr, 7, kCatKeep, 9, 1, 0, "Outlet fluid temperature"},
    {7, "Heat Rate", "Heat Rate In", nullptr, 25, kCatKeep, 7, 3, 0, "Heat rate into heat exchanger"},
    {8, "Junction Name", "Name", nullptr, -1, kCatKeep, 1, 0, kCatText|kCatInput, "User assigned name for junction"},
    {10, "Temperature Outlet of Secondary Fluid", "T 2nd Outlet", nullptr, 7, kCatKeep, 11, 3, 0, "Outlet fluid temperature of secondary fluid when using counter or cross flow models"},
    {11, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", nullptr, 2, kCatKeep, 0, 4, 0, "Cumulative volumetric flow rate through heat exchanger up to current time"},
    {12, "Mass Flow Rate Accumulated", "Mass Flow Acc.", nullptr, 28, kCatKeep, 0, 4, 0, "Cumulative mass flow rate through heat exchanger up to current time"},
    {13, "Heat Rate In Accumulated", "Heat Rate Acc.", nullptr, 29, kCatKeep, 0, 0, kCatHidden, "Cumulative heat rate into heat exchanger up to current time"},
    {14, "Temperature Inlet", "T Inlet", nullptr, 7, kCatKeep, 8, 3, 0, "Inlet fluid temperature"},
    {15, "Temperature Inlet of Secondary Fluid", "T 2nd Inlet", nullptr, 7, kCatKeep, 10, 3, 0, "Inlet fluid temperature of secondary fluid when using counter or cross flow models"},
    {16, "Thermal Link Junction", "Thermal Link", nullptr, -1, kCatKeep, 0, 0, kCatText|kCatInput|kCatNoSort, "Heat exchanger junction to which this heat exchanger is thermally linked"},
    {17, "Log Mean Temperature Difference", "LMTD", nullptr, 7, kCatKeep, 0, 3, 0, "Log Mean Temperature Difference between two sides of heat exchanger"},
    {18, "Type of Heat Exchanger", "Type", nullptr, -1, kCatKeep, 0, 0, kCatText|kCatInput|kCatNoSort, "Type of heat exchanger thermal model"},
};

// The rows fill the 12-entry table without gaps. Name and type have archive value 0 and reach the
// time-series table through the kept list {1, 2}; the others get there by their archive values.
const CatalogueRow kCatReservoirRows[] = {
    {1, "Junction Name", "Name", nullptr, -1, kCatKeep, 1, 0, kCatText|kCatInput, "User assigned name for junction"},
    {2, "Reservoir Type", "Type", nullptr, -1, kCatKeep, 2, 0, kCatText|kCatInput, "Type of the reservoir"},
    {3, "Liquid Height", "Liq. Height", nullptr, 0, kCatKeep, 3, 1, 0, "Height of the liquid from the bottom in the reservoir"},
    {4, "Liquid Surface Elevation", "Liq. Elevation", nullptr, 0, kCatKeep, 4, 1, 0, "Surface elevation of the liquid in the reservoir"},
    {5, "Surface Pressure", "Surface Pressure", nullptr, 6, kCatKeep, 5, 1, 0, "Surface pressure above the liquid in the reservoir"},
    {6, "Volume Gas", "Gas Volume", nullptr, 2, kCatKeep, 0, 1, 0, "Volume of gas in a closed tank"},
    {7, "Volume of Liquid in Reservoir", "Liquid Volume", nullptr, 2, kCatKeep, 6, 1, 0, "Volume of liquid in the reservoir"},
    {8, "Mass of Liquid in Reservoir", "Liquid Mass", nullptr, 28, kCatKeep, 7, 1, 0, "Mass of liquid in the reservoir"},
    {9, "Net Volumetric Flow", "Net Vol. Flow", nullptr, 4, kCatKeep, 8, 1, 0, "Net volumetric flow rate into reservoir"},
    {10, "Net Mass Flow", "Net Mass Flow", nullptr, 5, kCatKeep, 9, 1, 0, "Net mass flow rate into reservoir"},
    {11, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", nullptr, 2, kCatKeep, 0, 4, 0, "Cumulative volumetric flow rate into reservoir up to current time"},
    {12, "Mass Flow Rate Accumulated", "Mass Flow Acc.", nullptr, 28, kCatKeep, 0, 4, 0, "Cumulative mass flow rate into reservoir up to current time"},
};

// This table gives its own visual report texts, where an empty string differs from null: empty
// overwrites VRText, null would leave it. The group stays at the table default of 11, and no
// time-series table is derived from it.
const CatalogueRow kCatOptPipeRows[] = {
    {1, "Optimized Pipe Material", "Opt Material", "Opt=", -1, kCatKeep, 2, 0, kCatText|kCatNoSort, "Pipe material after it is optimized"},
    {2, "Optimized Pipe Size", "Opt Size", "Opt=", -1, kCatKeep, 3, 0, kCatText|kCatNoSort, "Pipe size after it is optimized"},
    {3, "Optimized Pipe Type/Sch.", "Opt Type/Sch.", "Opt=", -1, kCatKeep, 4, 0, kCatText|kCatNoSort, "Pipe type/schedule after it is optimized"},
    {4, "Optimized Hyd. Diameter", "Opt. Hyd. Diameter", "Opt Dh=", 10, kCatKeep, 5, 1, 0, "Pipe hydraulic diameter after it is optimized"},
    {5, "Optimized Flow Area", "Opt. Flow Area", "Opt A=", 1, kCatKeep, 0, 1, 0, "Pipe cross-sectional flow area after it is optimized"},
    {6, "Optimized Pipe Cost/Value", "Opt. Cost/Value", "Cost=", 20, kCatKeep, 0, 1, 0, "Cost or value of the pipe based on the optimization objective parameter. Preferred units will be used."},
    {7, "Pipe Linking", "Pipe Linking", "Link=", -1, kCatKeep, 0, 0, kCatText|kCatNoSort, "Pipe optimization linking information"},
    {8, "Pipe Name", "Name", "", -1, kCatKeep, 1, 0, kCatText|kCatInput, "User assigned name for pipe"},
    {9, "Optimized Duct Width", "Opt. Duct Width", "Opt W=", 10, kCatKeep, 0, 1, 0, "Duct width after it is optimized neglecting internal insulation (if it exists)"},
    {10, "Optimized Duct Height", "Opt. Duct Height", "Opt H=", 10, kCatKeep, 0, 1, 0, "Duct height after it is optimized neglecting internal insulation (if it exists)"},
    {11, "Continuous Hyd. Diameter", "Cont. Hyd. Diameter", "Cont H=", 10, kCatKeep, 0, 1, 0, "Continuous optimum pipe hydraulic diameter"},
    {12, "Continuous Duct Width", "Cont. Duct Width", "Cont W=", 10, kCatKeep, 0, 1, 0, "Continuous optimum duct width"},
    {13, "Continuous Duct Height", "Cont. Duct Height", "Cont H=", 10, kCatKeep, 0, 1, 0, "Continuous optimum duct Height"},
    {14, "Discrete Diameters from Continuous", "Discr. Diam. from Cont.", "Num Discr Diam=", -1, kCatKeep, 0, 0, kCatText, "Number of discrete pipe size range set values that discrete optimum is above or below continuous optimum"},
    {15, "Discrete Duct Widths from Continuous", "Discr. Width from Cont.", "Discr Duct W=", -1, kCatKeep, 0, 0, kCatText, "Number of discrete pipe size range set duct width values that discrete optimum is above or below continuous optimum"},
    {16, "Discrete Duct Heights from Continuous", "Discr. Height from Cont.", "Discr Duct H=", -1, kCatKeep, 0, 0, kCatText, "Number of discrete pipe size range set duct height values that discrete optimum is above or below continuous optimum"},
};

// The archive value is kept at the table's 0, while group and place are given in each row. Ids 10
// and 20 to 23 share place 3, and nothing later separates them, since the compacting step runs
// only for time-series tables. The \r\n in a header breaks it over two lines.
const CatalogueRow kCatCostRows[] = {
    {1, "Object Type", "Type", nullptr, -1, 0, 1, kCatKeep, kCatText|kCatNoSort, "Type of object (e.g. Pipe, Valve, Pump, etc.)"},
    {2, "Object Name", "Name", nullptr, -1, 0, 2, kCatKeep, kCatText|kCatNoSort, "Name of the object"},
    {10, "Material Costs", "Material", nullptr, 20, 10, 3, kCatKeep, kCatNoSort, "Cost defined as materials"},
    {11, "Installation Costs", "Installation", nullptr, 20, 10, 4, kCatKeep, kCatNoSort, "Cost defined as installation"},
    {12, "Subtotal of Non-Recurring Costs", "Non-Recur\r\nSub Total", nullptr, 20, 10, 5, kCatKeep, kCatNoSort, "Sub total of the DISPLAYED non-recurring costs (e.g. Material and Installation)."},
    {13, "Maintenance Costs", "Maintenance", nullptr, 20, 10, 6, kCatKeep, kCatNoSort, "Cost defined as maintenance"},
    {14, "Downtime Costs", "Downtime", nullptr, 20, -1, 0, kCatKeep, kCatNoSort, "Cost defined as downtime"},
    {15, "Operation Costs", "Operation", nullptr, 20, 10, 7, kCatKeep, kCatNoSort, "Cost defined as operation"},
    {16, "Subtotal of Recurring Costs", "Recurring\r\nSub Total", nullptr, 20, 10, 8, kCatKeep, kCatNoSort, "Sub total of the DISPLAYED recurring costs (e.g. Maintenance and Operation)."},
    {17, "Total Cost for Object", "Total\r\nCost", nullptr, 20, 10, 9, kCatKeep, kCatNoSort, "Total DISPLAYED costs for the object"},
    {20, "Total Flow Volume", "Flow\r\nVolume", nullptr, 2, 11, 3, kCatKeep, kCatNoSort, "Total flow volume of the pipes."},
    {21, "Inner Surface Area", "Total Inner\r\nSurface Area", nullptr, 1, 11, 3, kCatKeep, kCatNoSort, "Total inner surface area of the pipes."},
    {22, "Total Pipe Weight", "Pipe\r\nWeight", nullptr, 28, 11, 3, kCatKeep, kCatNoSort, "Total weight of the pipes."},
    {23, "Total Pipe and Fluid Weight", "Pipe and\r\nFluid Weight", nullptr, 28, 11, 3, kCatKeep, kCatNoSort, "Total weight of the pipes and the fluid in the pipes."},
};

// The table default says no units, but CatApplyRow sets UsesUnits from each row's own unit family,
// so the temperatures with family 7 have units and only the name has none. The 20 rows leave no id
// undefined.
const CatalogueRow kCatHeatTransferRows[] = {
    {1, "Pipe Name", "Name", nullptr, -1, 9, 1, 0, kCatText|kCatInput, "User assigned name for pipe"},
    {2, "Temperature Fluid Inlet", "T Fluid Inlet", nullptr, 7, 3, 2, 0, 0, "Stagnation (total) temperature of fluid at pipe inlet"},
    {3, "Temperature Inlet at Wall Inner Surface", "T Inlet Wall Inside", nullptr, 7, 3, 4, 0, 0, "Temperature of pipe wall inner surface at pipe inlet"},
    {4, "Temperature Inlet at Wall Outside Surface", "T Inlet Wall Outside", nullptr, 7, 3, 6, 0, 0, "Temperature of pipe wall outer surface at pipe inlet"},
    {5, "Temperature Inlet at Insulation #1 Outer Surface", "T Inlet Insulation #1 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #1 outer surface at pipe inlet"},
    {6, "Temperature Inlet at Insulation #2 Outer Surface", "T Inlet Insulation #2 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #2 outer surface at pipe inlet"},
    {7, "Temperature Inlet at Insulation #3 Outer Surface", "T Inlet Insulation #3 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #3 outer surface at pipe inlet"},
    {8, "Temperature Fluid Outlet", "T Fluid Outlet", nullptr, 7, 3, 3, 0, 0, "Stagnation (total) temperature of fluid at pipe outlet"},
    {9, "Temperature Outlet at Wall Inner Surface", "T Outlet Wall Inside", nullptr, 7, 3, 5, 0, 0, "Temperature of pipe wall inner surface at pipe outlet"},
    {10, "Temperature Outlet at Wall Outside Surface", "T Outlet Wall Outside", nullptr, 7, 3, 7, 0, 0, "Temperature of pipe wall outer surface at pipe outlet"},
    {11, "Temperature Outlet at Insulation #1 Outer Surface", "T Outlet Insulation #1 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #1 outer surface at pipe outlet"},
    {12, "Temperature Outlet at Insulation #2 Outer Surface", "T Outlet Insulation #2 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #2 outer surface at pipe outlet"},
    {13, "Temperature Outlet at Insulation #3 Outer Surface", "T Outlet Insulation #3 Outside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #3 outer surface at pipe outlet"},
    {14, "Temperature Ambient", "T Ambient", nullptr, 7, 3, 8, 0, 0, "Ambient temperature outside of pipe"},
    {15, "Temperature Inlet at Insulation #1 Inner Surface", "T Inlet Insulation #1 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #1 inner surface at pipe inlet"},
    {16, "Temperature Inlet at Insulation #2 Inner Surface", "T Inlet Insulation #2 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #2 inner surface at pipe inlet"},
    {17, "Temperature Inlet at Insulation #3 Inner Surface", "T Inlet Insulation #3 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #3 inner surface at pipe inlet"},
    {18, "Temperature Outlet at Insulation #1 Inner Surface", "T Outlet Insulation #1 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #1 inner surface at pipe outlet"},
    {19, "Temperature Outlet at Insulation #2 Inner Surface", "T Outlet Insulation #2 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #2 inner surface at pipe outlet"},
    {20, "Temperature Outlet at Insulation #3 Inner Surface", "T Outlet Insulation #3 Inside", nullptr, 7, 3, 0, 0, 0, "Temperature of insulation #3 inner surface at pipe outlet"},
};

// Each name first serves as name, header, visual report text and description; kCatPipeTexts then
// replaces some of these. CatBuildPipes indexes a 155-entry table with these ids without a range
// check, so an id above 155 requires a larger table, a larger defined list and a higher loop limit
// there. Ids 143 to 145 are missing on purpose of the layout: that function adds them itself.
const NamedId kCatPipeNames[] = {
    {3, "Volumetric Flow Rate"},
    {4, "Mass Flow Rate"},
    {7, "Velocity"},
    {8, "Pressure Static Inlet"},
    {9, "Pressure Static Outlet"},
    {10, "Pressure Static Average"},
    {11, "Pressure Stagnation Inlet"},
    {12, "Pressure Stagnation Outlet"},
    {13, "Pressure Stagnation Average"},
    {14, "Pressure Static Maximum"},
    {15, "Pressure Static Minimum"},
    {16, "Pressure Dynamic"},
    {17, "Pressure Loss Static Total"},
    {18, "Pressure Loss Static Friction Wall"},
    {19, "Pressure Loss Static Friction Component"},
    {21, "Pressure Loss Gravity"},
    {22, "Pressure Loss Stag. Total"},
    {23, "Pressure Gradient Stag. Total"},
    {24, "Pressure Gradient Friction Wall"},
    {25, "Pressure Gradient Gravity"},
    {26, "Head Gradient"},
    {27, "Gradeline Hydraulic Inlet (HGL)"},
    {28, "Gradeline Hydraulic Outlet (HGL)"},
    {29, "Gradeline Energy Inlet (EGL)"},
    {30, "Gradeline Energy Outlet (EGL)"},
    {31, "Head Loss (dH)"},
    {35, "Temperature Inlet"},
    {36, "Temperature Outlet"},
    {37, "Temperature Stagnation Average"},
    {38, "Temperature Loss"},
    {52, "Density of Fluid Average"},
    {61, "Viscosity of Fluid Average"},
    {64, "Conductivity of Fluid Average"},
    {67, "Specific Heat of Fluid Average"},
    {68, "Vapor Pressure Minimum"},
    {69, "Heat Rate"},
    {70, "Heat Flux"},
    {71, "Temperature Wall Inlet"},
    {72, "Temperature Wall Outlet"},
    {73, "Temperature Wall Average"},
    {74, "Resistance Hydraulic"},
    {78, "Flow Energy Inlet"},
    {79, "Flow Energy Outlet"},
    {80, "Convection Coef. Internal"},
    {81, "Convection Coef. Overall"},
    {82, "Heat Transfer Area"},
    {86, "Friction Factor"},
    {89, "Reynolds Number"},
    {99, "Loss Factor Friction (fL/D)"},
    {100, "Loss Factor Components (K)"},
    {101, "Loss Factor Total (fL/D + K)"},
    {102, "Length"},
    {103, "Diameter Hydraulic"},
    {104, "Area Flow"},
    {105, "Roughness Parameter"},
    {107, "Temperature Ambient"},
    {108, "Heat Transfer Model"},
    {109, "Fluid Name"},
    {110, "Junctions Connected"},
    {111, "Material"},
    {112, "Nominal Size"},
    {113, "Schedule/Type"},
    {114, "Name of Pipe"},
    {115, "Status of Pipe"},
    {121, "Optimized Pipe Cost/Value Total"},
    {127, "Head Dynamic"},
    {128, "Residence Time"},
    {129, "Equivalent Length"},
    {130, "Elevation Inlet"},
    {131, "Elevation Outlet"},
    {132, "Design Factor"},
    {133, "Design Factor Fittings & Losses"},
    {134, "Design Factor Heat Transfer"},
    {137, "Specific Volume Average"},
    {138, "Volumetric Flow Rate Accumulated"},
    {139, "Mass Flow Rate Accumulated"},
    {140, "EGL Average"},
    {141, "HGL Average"},
    {142, "Pressure Loss Static Friction Total"},
    {146, "Submergence Inlet"},
    {147, "Submergence Outlet"},
    {148, "Depth Inlet"},
    {149, "Depth Outlet"},
    {150, "Submergence Inlet Margin"},
    {151, "Submergence Outlet Margin"},
    {153, "Scale Factor"},
    {154, "Volume Fluid"},
    {155, "Hedstrom Number"},
};

// Id 21 is the one gap between 1 and 49 and becomes an undefined entry. As with the pipes, the ids
// index the table directly in CatBuildSlurry, so an id above 49 needs the sizes and loop limit
// there raised with it.
const NamedId kCatSlurryNames[] = {
    {1, "Pipe Name"},
    {2, "Concentration Volumetric"},
    {3, "Concentration Mass"},
    {4, "Density Slurry"},
    {5, "Density Solid"},
    {6, "Density Clear Fluid"},
    {7, "Iw"},
    {8, "Im"},
    {9, "Jm"},
    {10, "Viscosity Slurry"},
    {11, "Viscosity Clear Fluid"},
    {12, "V50"},
    {13, "Terminal Velocity"},
    {14, "Velocity Settling Maximum (Vsm)"},
    {15, "M"},
    {16, "d50"},
    {17, "d85"},
    {18, "Pipe Diameter"},
    {19, "Head Loss - Clear Fluid"},
    {20, "Head Loss - Slurry"},
    {22, "Pressure Drop Friction"},
    {23, "Velocity"},
    {24, "Mass Flow Rate Slurry"},
    {25, "Mass Flow Rate Solids"},
    {26, "Mass Flow Rate Liquid"},
    {27, "Volumetric Flow Rate Slurry"},
    {28, "Volumetric Flow Rate Solids"},
    {29, "Volumetric Flow Rate Liquid"},
    {30, "Hazen-Williams (Chw)"},
    {31, "Pipe Angle"},
    {32, "Reynolds Number"},
    {33, "Delivered Solids"},
    {34, "Friction Factor Slurry"},
    {35, "Friction Factor Clear Fluid"},
    {36, "Im - Iw / Sm - Sw"},
    {37, "Im - Iw"},
    {38, "Velocity Ratio (Vm/Vsm)"},
    {39, "Specific Energy Consumption (SEC)"},
    {40, "Velocity at Minimum Im"},
    {41, "Im Minimum"},
    {42, "Volumetric Flow at Minimum Im"},
    {43, "Mass Flow at Minimum Im"},
    {44, "Velocity Standard (at Jm = If)"},
    {45, "Jm Standard (at Jm = If)"},
    {46, "Volumetric Flow Standard (at Jm = If)"},
    {47, "Mass Flow Standard (at Jm = If)"},
    {48, "Velocity Settling (Vs)"},
    {49, "Velocity Ratio (Vm/Vs)"},
};

// Both ends of a range count, so a single id is written as a pair of equal numbers: {52, 52}
// matches 52 alone. The ranges are tried in turn and may cover ids that have no parameter, because
// the builders ask only about defined ids.
bool CatIn(int id, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& r : ranges) {
    if (id >= r.first && id <= r.second) return true;
  }
  return false;
}

// Takes a second copy of the texts as they stand at the moment of the call. It therefore has to
// run after the last change to name, header, visual report text and description; a text changed
// later would differ from its English copy. The header is read through HeaderNoUnits() instead of
// being copied as stored.
void CatCopyEnglish(COutputParam& e) {
  e.OutputCtrlNameENGLISH = e.OutputCtrlName;
  e.HeaderTextENGLISH = e.HeaderNoUnits();
  e.VRTextENGLISH = e.VRText;
  e.DescriptionTextENGLISH = e.Description;
}

// The table's defaults on every entry (the defined rows override them).
struct CatDefaults {
  // Written to each entry of a result table. CatBuildTransient does not carry it over but puts 0
  // in its place.
  std::int16_t objType;
  // Sorting can only be taken away by a row (kCatNoSort); there is no flag that grants it. A table
  // built with false here, such as the cost report, therefore has no sortable entry.
  bool canBeSorted;
  // Overwritten for every entry of the finished tables, from the unit family for defined ids and
  // with false for undefined ones.
  bool usesUnits;
  // Stays in force where a row holds kCatKeep. Undefined ids do not use it: they get the archive
  // value handed to CatMakeUndefined.
  std::int32_t archive;
  std::int32_t group;
};

// Gives entries 1 to size a common starting state, so that the later steps need to write only what
// differs. VRText, the names and UnitType are not touched here and must come from the step that
// defines the entry, or keep what the entry was constructed with.
std::vector<COutputParam> CatNewTable(std::int16_t size, const CatDefaults& d) {
  // One element more than the highest id, so that an id is its own index. For the pipes, size 155
  // gives 156 elements; element 0 stays as constructed and is skipped by the loops over the
  // tables.
  std::vector<COutputParam> table(static_cast<std::size_t>(size) + 1);
  for (std::int16_t id = 1; id <= size; ++id) {
    COutputParam& e = table[static_cast<std::size_t>(id)];
    e.ID = id;
    e.ObjType = d.objType;
    // 0 means available and not chosen. MarkSelectedParams raises it to 1 or 2 for chosen ids, and
    // -1 takes an entry out of that marking altogether.
    e.DisplayStatus = 0;
    e.AppDefault = 0;
    e.InputType = false;
    e.TextOnlyOutput = false;
    e.CanBeSorted = d.canBeSorted;
    e.UsesUnits = d.usesUnits;
    e.ArchiveTransient = d.archive;
    e.OutputGroup = d.group;
  }
  return table;
}

// An id without a parameter of its own.
void CatMakeUndefined(COutputParam& e, const char* description, std::int32_t group, std::int32_t archive) {
  // The entry stays in the table, so the ids after it keep their index, and -1 keeps
  // MarkSelectedParams from marking it even if a stored list still holds its id. AppDefault is not
  // written here: the entry must come fresh from CatNewTable, where it is 0.
  e.DisplayStatus = -1;
  e.OutputCtrlName = "Undefined";
  e.SetHeaderText("Undefined");
  e.VRText = "Undefined=";
  e.UsesUnits = false;
  e.UnitType = -1;
  e.CanBeSorted = false;
  e.InputType = true;
  e.TextOnlyOutput = true;
  e.ArchiveTransient = archive;
  e.Description = description;
  e.OutputGroup = group;
}

// Works on an entry that already has the table's defaults, since the keep marks and absent flags
// leave the present values in place. Two rows with the same id would not simply replace each
// other: the later texts win, but marks set by the earlier row's flags remain.
void CatApplyRow(COutputParam& e, const CatalogueRow& r) {
  e.OutputCtrlName = r.name;
  e.SetHeaderText(r.header);
  // An empty string is a text of its own and overwrites; only null skips the assignment.
  if (r.vrText != nullptr) e.VRText = r.vrText;
  // Derived from the family number so that the two cannot disagree. Family 0 passes the test and
  // has units; -1 does not.
  e.UsesUnits = r.unitType >= 0;
  e.UnitType = r.unitType;
  if (r.group != kCatKeep) e.OutputGroup = r.group;
  e.AppDefault = r.place;
  if (r.archive != kCatKeep) e.ArchiveTransient = r.archive;
  // Hiding changes the status only. The name, header and description below still come from the
  // row, unlike an undefined entry, whose texts are replaced.
  if (r.flags & kCatHidden) e.DisplayStatus = -1;
  if (r.flags & kCatText) e.TextOnlyOutput = true;
  if (r.flags & kCatInput) e.InputType = true;
  if (r.flags & kCatNoSort) e.CanBeSorted = false;
  e.Description = r.description;
}

// A result table from its rows; ids without a row are undefined.
template <std::size_t N>
std::vector<COutputParam> CatBuildFromRows(std::int16_t size, const CatDefaults& d, const CatalogueRow (&rows)[N],
                                           const char* undefinedDescription, std::int32_t undefinedGroup,
                                           std::int32_t undefinedArchive) {
  // Runs in three steps: defaults on all entries, rows over them, then undefined texts on whatever
  // no row claimed. The row count N is deduced from the array, so adding a row needs no change
  // here unless its id exceeds the size passed in, in which case the row is passed over.
  std::vector<COutputParam> table = CatNewTable(size, d);
  // A separate record of claimed ids is needed because an entry does not show whether a row was
  // applied: several defined rows have an empty name, no units or a status of -1.
  std::vector<bool> defined(static_cast<std::size_t>(size) + 1, false);
  for (const CatalogueRow& r : rows) {
    if (r.id < 1 || r.id > size) continue;
    CatApplyRow(table[static_cast<std::size_t>(r.id)], r);
    defined[static_cast<std::size_t>(r.id)] = true;
  }
  for (std::int16_t id = 1; id <= size; ++id) {
    COutputParam& e = table[static_cast<std::size_t>(id)];
    // Comes before the English copy in the same pass, so that undefined entries get matching
    // English texts as well.
    if (!defined[static_cast<std::size_t>(id)]) CatMakeUndefined(e, undefinedDescription, undefinedGroup, undefinedArchive);
    CatCopyEnglish(e);
  }
  return table;
}

// A time-series table from its result table: stored and kept ids are copied, the rest undefined.
std::vector<COutputParam> CatBuildTransient(const std::vector<COutputParam>& result, std::initializer_list<int> kept,
                                            const char* vrText) {
  // Element 0 is not an id, so the highest id is one less than the element count: a 64-element
  // junction table gives 63. The new table has the same length, which lets one id name the same
  // quantity in both.
  const std::int16_t size = static_cast<std::int16_t>(result.size() - 1);
  std::vector<COutputParam> table(result.size());
  for (std::int16_t id = 1; id <= size; ++id) {
    const COutputParam& r = result[static_cast<std::size_t>(id)];
    COutputParam& e = table[static_cast<std::size_t>(id)];
    e.ID = id;
    // Tests for not 0 instead of positive, so -1 is enough. Pipe id 102 with archive value -1 is
    // copied; pipe id 37 with 0 becomes undefined; pipe id 114 also has 0 and is copied only
    // because it is in the kept list.
    bool keep = r.ArchiveTransient != 0;
    for (const int k : kept) keep = keep || k == id;
    if (keep) {
      e.OutputCtrlName = r.OutputCtrlName;
      e.SetHeaderText(r.HeaderNoUnits());
      e.Description = r.Description;
      e.UsesUnits = r.UsesUnits;
      e.UnitType = r.UnitType;
      e.CanBeSorted = r.CanBeSorted;
      e.OutputGroup = r.OutputGroup;
      e.InputType = r.InputType;
      e.TextOnlyOutput = r.TextOnlyOutput;
      e.AppDefault = r.AppDefault;
      e.ArchiveTransient = r.ArchiveTransient;
      // Only hiding is inherited. A chosen status of 1 or 2 in the result table becomes 0, so the
      // time-series table starts with nothing chosen.
      e.DisplayStatus = r.DisplayStatus == -1 ? -1 : 0;
    } else {
      e.DisplayStatus = -1;
      e.OutputCtrlName = "Undefined";
      e.SetHeaderText("Undefined");
      e.Description = "Undefined";
      e.UsesUnits = false;
      e.UnitType = -1;
      e.CanBeSorted = false;
      e.InputType = true;
      e.TextOnlyOutput = true;
      e.AppDefault = 0;
      e.ArchiveTransient = 0;
    }
    // Set after both branches, so copied and undefined entries end with the same visual report
    // text and the result table's own texts do not come across. It must stay ahead of the English
    // copy below.
    e.VRText = vrText;
    e.ObjType = 0;
    CatCopyEnglish(e);
  }
  // An id that is dropped takes its place with it, which would leave a hole in the default order.
  // With the present rows each id that has a place is either archived or in a kept list, so no
  // place moves; the call matters once a placed parameter has archive value 0 and is not kept.
  OUTPUT::CompactAppDefaultOrder(size, table);
  return table;
}

struct CatTexts {
  // Used as an index without a range check, and expected to be an id already listed among the
  // names. Texts given for any other id would be replaced by the undefined ones in the builder's
  // last loop.
  std::int16_t id;
  const char* header;
  // Assigned unconditionally for pipes, so it must not be null there. The slurry builder does not
  // read it at all, which is why its rows hold empty strings.
  const char* vrText;
  const char* description;  // null keeps the name
};

// Short headers, visual report texts and descriptions of the pipe table that differ from the
// parameter's name.
const CatTexts kCatPipeTexts[] = {
    {114, "Name", "", nullptr},
    {3, "Vol. Flow Rate", "Q=", nullptr},
    {7, "Velocity", "V=", nullptr},
    {14, "P Static Max", "P Max=", nullptr},
    {15, "P Static Min", "P Min=", nullptr},
    {130, "Elevation Inlet", "El_in=", nullptr},
    {131, "Elevation Outlet", "El_out=", nullptr},
    {22, "dP Stag. Total", "dPo=", nullptr},
    {17, "dP Static Total", "dPtot=", nullptr},
    {21, "dP Gravity", "dPgrv=", nullptr},
    {31, "dH", "dH=", nullptr},
    {8, "P Static In", "P In=", nullptr},
    {9, "P Static Out", "P Out=", nullptr},
    {11, "P Stag. In", "Po In=", nullptr},
    {12, "P Stag. Out", "Po Out=", nullptr},
    {16, "Dyn. Pres.", "P Dyn=", "Dynamic pressure in pipe"},
    {18, "dP Static Friction Wall", "dPfctw=",
     "Static pressure drop along pipe due to pipe wall friction but not components in the pipe (e.g. fittings). "
     "Equal to stagnation loss due to pipe wall friction because velocity is constant."},
    {26, "dH/dx", "dH/dx=",
     "Head loss per unit length along pipe due to pipe wall friction only but not components in the pipe (e.g. "
     "fittings, etc.)."},
    {74, "Resistance", "R=", "Total hydraulic resistance along pipe (= DH/Q^2)"},
    {82, "Heat Transfer Area", "HT Area=", "The total heat transfer area of the pipe referenced to pipe inner wall area"},
    {108, "Heat Transfer\r\nModel", "HT Model=", "Heat transfer model in pipe"},
    {110, "Junctions (Up, Down)", "Jct=", "ID Numbers of junctions connected to pipe"},
    {111, "Pipe Material", "", "Material of pipe"},
    {112, "Pipe Nominal\r\nSize", "", "Nominal size of pipe"},
    {113, "Pipe Type-\r\nSchedule", "", "Schedule or type of material for pipe"},
    {115, "Status", "Status=", "Indicator of whether the pipe is open or closed"},
    {121, "Opt. Cost/Value", "Cost=",
     "Cost or value of the pipe based on the optimization objective parameter. Preferred units will be used."},
    {128, "Res. Time", "R Time=", "Residence time of fluid in pipe - equal to pipe length divided by fluid velocity"},
    {138, "Vol. Flow Rate Acc.", "QAcc=", "Cumulative volumetric flow rate in a pipe up to current time"},
    {139, "Mass Flow Rate Acc.", "m'Acc=", "Cumulative mass flow rate in a pipe up to current time"},
    {142, "dP Static Friction Total", "dPftot=",
     "Overall static pressure drop due to wall friction and components (fittings & losses) in the pipe. Equal to "
     "stagnation loss due to friction because velocity is constant."},
    {146, "Submergence In", "Submg In=",
     "The minimum required distance of the pipe inlet centerline below a liquid surface to prevent vortexing (HI "
     "Standard 9.8.7 1998)"},
    {150, "Submergence In Margin", "Submg In Mgn=",
     "The difference between the minimum required submergence and the actual submergence at the pipe inlet if "
     "connected to a reservoir junction"},
    {153, "Scale Factor", "Scl Fct=",
     "Scaling factor applied to the pipe as a percentage of diameter. This is also referred to as the ID reduction."},
    {155, "Hedstrom No.", "He=", "Hedstrom number in pipe for Bingham Plastic fluids"},
};

// Returns the unit family of a defined pipe parameter, or -1 for none. The ranges do not overlap,
// so their order is free. Id 18 falls in 16 to 19 and gives 11; id 24 falls in 23 to 25 and gives
// 13; id 26 is beyond that range and gives 30.
std::int16_t CatPipeUnits(int id) {
  if (CatIn(id, {{27, 31}, {102, 102}, {127, 127}, {129, 131}, {140, 141}, {146, 151}})) return 0;
  if (CatIn(id, {{82, 82}, {104, 104}})) return 1;
  if (CatIn(id, {{138, 138}, {154, 154}})) return 2;
  if (id == 7) return 3;
  if (id == 3) return 4;
  if (id == 4) return 5;
  if (CatIn(id, {{8, 15}, {68, 68}})) return 6;
  if (CatIn(id, {{35, 37}, {71, 73}, {107, 107}})) return 7;
  if (id == 52) return 8;
  if (id == 103) return 10;
  if (CatIn(id, {{16, 19}, {21, 22}, {142, 142}})) return 11;
  if (CatIn(id, {{23, 25}})) return 13;
  if (id == 70) return 14;
  if (id == 64) return 15;
  if (id == 67) return 16;
  if (CatIn(id, {{80, 81}})) return 17;
  if (id == 74) return 18;
  if (id == 61) return 19;
  if (id == 121) return 20;
  if (id == 153) return 22;
  if (id == 128) return 24;
  if (CatIn(id, {{69, 69}, {78, 79}})) return 25;
  if (id == 38) return 26;
  if (id == 139) return 28;
  if (id == 26) return 30;
  if (id == 137) return 34;
  // Reached by ids such as 86, 89 and 132, and by the status ids 143 to 145. The caller turns -1
  // into UsesUnits false, so a new parameter with units shows none until its id is added above.
  return -1;
}

// The same kind of lookup for the output group, with 12 as the group of whatever is not listed. Id
// 26 lies in 21 to 31 and gives 1; ids 78 and 79 lie between the ranges 69 to 70 and 80 to 82 and
// so end in 12.
std::int32_t CatPipeGroup(int id) {
  if (CatIn(id, {{8, 19}, {21, 31}, {68, 68}, {127, 127}, {140, 142}})) return 1;
  if (CatIn(id, {{3, 4}, {7, 7}, {138, 139}})) return 2;
  if (CatIn(id, {{35, 38}, {71, 73}, {107, 107}})) return 3;
  if (CatIn(id, {{52, 52}, {137, 137}})) return 5;
  if (CatIn(id, {{61, 61}, {64, 64}, {67, 67}})) return 7;
  if (id == 109) return 8;
  if (CatIn(id, {{99, 105}, {108, 108}, {110, 115}, {130, 131}, {153, 153}})) return 9;
  if (CatIn(id, {{69, 70}, {80, 82}})) return 10;
  if (id == 121) return 11;
  return 12;
}

// The result decides through CatBuildTransient which pipe parameters exist over time. Anything not
// listed gets 1 and is carried over, so a new parameter is archived unless it is put in the first
// range list. Ids 102 to 104 and 130 to 134 give -1, which still carries them over.
std::int32_t CatPipeArchive(int id) {
  if (CatIn(id, {{37, 37}, {101, 101}, {105, 105}, {108, 115}, {137, 137}, {140, 141}})) return 0;
  if (CatIn(id, {{64, 64}, {67, 67}, {69, 73}, {78, 82}, {107, 107}})) return 3;
  if (CatIn(id, {{138, 139}})) return 4;
  if (CatIn(id, {{102, 104}, {130, 134}})) return -1;
  return 1;
}

// Builds in layers, each relying on the one before: names, the three status ids, special texts,
// default places, and last the attributes computed from the id. Id 105 ends with no units, group 9
// and archive value 0, text-only, marked as input and not sortable. Id 82 ends with unit family 1,
// group 10 and archive value 3, marked as input, not sortable and not text-only.
std::vector<COutputParam> CatBuildPipes() {
  std::vector<COutputParam> table = CatNewTable(155, {2, true, false, 1, 0});
  std::vector<bool> defined(156, false);
  for (const NamedId& n : kCatPipeNames) {
    COutputParam& e = table[static_cast<std::size_t>(n.id)];
    defined[static_cast<std::size_t>(n.id)] = true;
    e.OutputCtrlName = n.name;
    // The full name stands in for the texts here, so a parameter without an entry in kCatPipeTexts
    // still has a header, a visual report text and a description.
    e.SetHeaderText(n.name);
    e.VRText = std::string(n.name) + "=";
    e.Description = n.name;
  }
  // These ids have a description but no name. Marking them as defined keeps the last loop from
  // replacing the description, and their header and visual report text are filled in there, where
  // they are hidden.
  for (const int id : {143, 144, 145}) {
    COutputParam& e = table[static_cast<std::size_t>(id)];
    defined[static_cast<std::size_t>(id)] = true;
    e.OutputCtrlName.clear();
    e.Description = id == 143 ? "The numerical value of the model status"
                    : id == 144 ? "The numerical value of the solution status"
                                : "The numerical value of the special condition";
  }
  // Must follow the loop over the names, which would otherwise overwrite the short texts with the
  // full name.
  for (const CatTexts& t : kCatPipeTexts) {
    COutputParam& e = table[static_cast<std::size_t>(t.id)];
    e.SetHeaderText(t.header);
    e.VRText = t.vrText;
    if (t.description != nullptr) e.Description = t.description;
  }
  // Pairs of id and place, numbering 1 to 15 without gaps. Pipe parameters not named here keep the
  // 0 from CatNewTable and are outside the default choice.
  const std::pair<int, int> places[] = {{114, 1}, {3, 2},   {7, 3},  {14, 4}, {15, 5}, {130, 6}, {131, 7}, {22, 8},
                                        {17, 9},  {21, 10}, {31, 11}, {8, 12}, {9, 13}, {11, 14}, {12, 15}};
  for (const auto& [id, place] : places) table[static_cast<std::size_t>(id)].AppDefault = static_cast<std::int16_t>(place);
  for (int id = 1; id <= 155; ++id) {
    COutputParam& e = table[static_cast<std::size_t>(id)];
    // Group and archive value are both 0 for an unclaimed id, so it turns undefined in the
    // time-series table as well. The jump past the rest of the loop keeps the id-based lookups,
    // which would give it group 12 and perhaps units, from undoing this.
    if (!defined[static_cast<std::size_t>(id)]) {
      CatMakeUndefined(e, "Undefined", 0, 0);
      CatCopyEnglish(e);
      continue;
    }
    // Has to come before the next line, which derives UsesUnits from it; family 0, as for lengths
    // and heads, counts as having units.
    e.UnitType = CatPipeUnits(id);
    e.UsesUnits = e.UnitType >= 0;
    e.OutputGroup = CatPipeGroup(id);
    e.ArchiveTransient = CatPipeArchive(id);
    // These ids are hidden but keep name and description, so they differ from undefined entries.
    // Ids 10, 13 and 143 to 145 have archive value 1 and pass into the time-series table still
    // hidden; 37, 140 and 141 have 0 and become undefined there.
    if (CatIn(id, {{10, 10}, {13, 13}, {37, 37}, {140, 141}, {143, 145}})) {
      e.DisplayStatus = -1;
      e.SetHeaderText("Undefined");
      e.VRText = "Undefined=";
    }
    // The three range lists here only switch a mark on or off for the ids they name; other ids
    // keep the table defaults of not text-only, not input and sortable. They overlap but differ,
    // so a new parameter has to be checked against each one.
    if (CatIn(id, {{105, 105}, {108, 115}, {143, 145}})) e.TextOnlyOutput = true;
    if (CatIn(id, {{82, 82}, {102, 105}, {107, 115}, {130, 134}})) e.InputType = true;
    if (CatIn(id, {{82, 82}, {105, 105}, {108, 113}, {115, 115}, {146, 151}})) e.CanBeSorted = false;
    CatCopyEnglish(e);
  }
  return table;
}

// Rows with a null description keep the full name as description, set by the first loop of
// CatBuildSlurry. Ids not listed here keep the full name as header too.
const CatTexts kCatSlurryTexts[] = {
    {1, "Name", "", "User assigned name for pipe"},
    {2, "Cv", "", nullptr},
    {8, "Im", "", nullptr},
    {9, "Jm", "", nullptr},
    {23, "Velocity", "", nullptr},
    {14, "Settling Velocity Maximum", "", nullptr},
    {38, "Vm/Vsm", "", nullptr},
    {20, "dH Slurry", "", nullptr},
    {22, "dP", "", nullptr},
    {24, "Mass Flow Slurry", "", nullptr},
    {27, "Vol Flow Slurry", "", nullptr},
    {36, "(Im - Iw) / (Sm - Sw)", "", "Relative excess pressure gradient"},
    {7, "Iw", "", "Head loss of clear water only per length of pipe - does not include the added head gradient due to slurry"},
    {13, "Vt", "", "Terminal velocity of the solids (Vt)"},
    {15, "M", "", "Coefficient relating relative excess pressure gradient (im-if)/(Sm-Sf) to mean velocity and V50"},
    {30, "Chw", "", "Effective Hazen Williams factor"},
    {32, "Re", "", "Reynolds number of slurry based on effective slurry viscosity"},
    {37, "Im - Iw", "", "Solids effect presure gradient"},
    {39, "SEC", "", "Specific Energy Consumption required by a pump"},
    {44, "V Standard", "", "Mean velocity of slurry based on entire pipe diameter when Jm = If with horizontal orientation"},
    {45, "Jm Standard", "",
     "Value of head loss of slurry mixture per length of pipe which equals If with horizontal orientation"},
    {46, "Vol Flow Standard", "", "Volumetric flow rate of slurry when Jm = If with horizontal orientation"},
    {47, "Mass Flow Standard", "", "Mass flow rate of slurry when Jm = If with horizontal orientation"},
};

// Unit family of a slurry parameter. Id 13 falls in 12 to 14 and gives 3, id 20 gives 0, which is
// a real family, and ids such as 15, 32 or 49 reach the end and give -1.
std::int16_t CatSlurryUnits(int id) {
  if (CatIn(id, {{19, 20}})) return 0;
  if (CatIn(id, {{12, 14}, {23, 23}, {40, 40}, {44, 44}, {48, 48}})) return 3;
  if (CatIn(id, {{27, 29}, {42, 42}, {46, 46}})) return 4;
  if (CatIn(id, {{24, 26}, {43, 43}, {47, 47}})) return 5;
  if (CatIn(id, {{4, 6}})) return 8;
  if (CatIn(id, {{16, 18}})) return 10;
  if (id == 22) return 11;
  if (CatIn(id, {{10, 11}})) return 19;
  if (CatIn(id, {{2, 3}})) return 22;
  if (id == 33) return 28;
  if (CatIn(id, {{7, 9}, {41, 41}, {45, 45}})) return 30;
  if (id == 31) return 37;
  if (id == 39) return 38;
  return -1;
}

// Follows the pipe builder's layering with fewer computed attributes: group 0, archive value 1 and
// sorting come from the table defaults, and only ids 1, 21 and 33 depart from them in some way.
// VRText is not written for the defined ids, so they keep the value they were constructed with.
std::vector<COutputParam> CatBuildSlurry() {
  std::vector<COutputParam> table = CatNewTable(49, {27, true, true, 1, 0});
  std::vector<bool> defined(50, false);
  for (const NamedId& n : kCatSlurryNames) {
    COutputParam& e = table[static_cast<std::size_t>(n.id)];
    defined[static_cast<std::size_t>(n.id)] = true;
    e.OutputCtrlName = n.name;
    e.SetHeaderText(n.name);
    e.Description = n.name;
  }
  for (const CatTexts& t : kCatSlurryTexts) {
    COutputParam& e = table[static_cast<std::size_t>(t.id)];
    e.SetHeaderText(t.header);
    if (t.description != nullptr) e.Description = t.description;
  }
  // Ids 2 and 8 share place 2; the default list takes the later one.
  const std::pair<int, int> places[] = {{1, 1},  {2, 2},  {8, 2},  {9, 3},  {23, 4},  {14, 5},
                                        {38, 6}, {20, 7}, {22, 8}, {24, 9}, {27, 10}, {36, 11}};
  // Writes the places as given, including the shared 2. Compacting the time-series copy leaves the
  // pair together, because it closes only places that nobody holds.
  for (const auto& [id, place] : places) table[static_cast<std::size_t>(id)].AppDefault = static_cast<std::int16_t>(place);
  for (int id = 1; id <= 49; ++id) {
    COutputParam& e = table[static_cast<std::size_t>(id)];
    if (!defined[static_cast<std::size_t>(id)]) {
      // Called with archive value 1, where the other builders pass 0. The time-series table
      // therefore copies id 21 instead of making it undefined anew; the copied status of -1 keeps
      // it hidden.
      CatMakeUndefined(e, "", 0, 1);
      CatCopyEnglish(e);
      continue;
    }
    const std::int16_t units = CatSlurryUnits(id);
    e.UsesUnits = units >= 0;
    // Unitless quantities get family 0, not -1, except for the name. Id 32 ends with UsesUnits
    // false and UnitType 0, while id 19 ends with true and 0, so code reading this table has to
    // look at UsesUnits before it trusts the family number.
    e.UnitType = units >= 0 ? units : (id == 1 ? std::int16_t{-1} : std::int16_t{0});
    // The name is not a computed quantity, so it is text, input and not archived. With archive
    // value 0 it reaches the time-series table only through the kept list {1}.
    if (id == 1) {
      e.TextOnlyOutput = true;
      e.InputType = true;
      e.ArchiveTransient = 0;
    }
    // Gets archive value 4 in place of the default 1, and an empty description. The clearing has
    // to precede the English copy so that both texts are empty.
    if (id == 33) {
      e.ArchiveTransient = 4;
      e.Description.clear();
    }
    CatCopyEnglish(e);
  }
  return table;
}

}  // namespace

namespace OUTPUT {

// Fills the program-wide tables from the constant rows. Each result table must be assigned before
// the time-series table derived from it, which reads its archive values, units, texts and places.
// A second call replaces the elements, so entry pointers obtained from FindOutputParam do not
// outlive it, while the addresses of the tables themselves stay the same.
void InitOutputParams() {
  COMPDATA::PipeOutputParams = CatBuildPipes();
  // The size counts ids, not rows: 63 is the highest junction id, and the ids without a row become
  // undefined with group and archive value 0.
  COMPDATA::JctOutputParams = CatBuildFromRows(63, {1, true, false, 1, 0}, kCatJunctionRows, "", 0, 0);
  // Id 114 is the pipe name, which has archive value 0. Without it in the kept list the rows over
  // time would have no name column to offer. The same holds for id 40 of the junctions and 15 of
  // the pumps.
  COMPDATA::PipeTransientParams = CatBuildTransient(COMPDATA::PipeOutputParams, {114}, "N/A");
  COMPDATA::OptPipeOutputParams = CatBuildFromRows(16, {12, true, true, 0, 11}, kCatOptPipeRows, "", 0, 0);
  COMPDATA::JctTransientParams = CatBuildTransient(COMPDATA::JctOutputParams, {40}, "");
  COMPDATA::PumpSummaryParams = CatBuildFromRows(41, {21, true, true, 1, 0}, kCatPumpRows, "", 0, 0);
  // Read once, while the catalogue is built, so switching the setting later does not show or hide
  // these entries by itself. The loop relies on the pump table having size 41.
  if (!GLOBAL::EnableReliabilityFactor) {
    for (std::size_t id = 38; id <= 41; ++id) COMPDATA::PumpSummaryParams[id].DisplayStatus = -1;
  }
  // Ids 38 to 41 have archive value 0 and are not kept, so they are undefined over time whichever
  // way the reliability setting stands.
  COMPDATA::PumpTransientParams = CatBuildTransient(COMPDATA::PumpSummaryParams, {15}, "N/A");
  COMPDATA::ValveSummaryParams = CatBuildFromRows(21, {23, true, true, 1, 0}, kCatValveRows, "", 0, 0);
  COMPDATA::ValveTransientParams = CatBuildTransient(COMPDATA::ValveSummaryParams, {1, 11, 12}, "N/A");
  COMPDATA::HeatExchangerSummaryParams = CatBuildFromRows(22, {22, true, true, 1, 0}, kCatHexRows, "", 0, 0);
  COMPDATA::HeatExchangerTransientParams = CatBuildTransient(COMPDATA::HeatExchangerSummaryParams, {8}, "N/A");
  COMPDATA::ReservoirSummaryParams = CatBuildFromRows(12, {26, true, true, 1, 0}, kCatReservoirRows, "", 0, 0);
  COMPDATA::ReservoirTransientParams = CatBuildTransient(COMPDATA::ReservoirSummaryParams, {1, 2}, "N/A");
  // Sorting is off for the whole table, and ids without a row get group -1, not the 0 used for the
  // other tables.
  COMPDATA::CostReportParams = CatBuildFromRows(23, {24, false, true, 0, 0}, kCatCostRows, "", -1, 0);
  COMPDATA::PipeHeatTransferParams = CatBuildFromRows(20, {25, true, false, 0, 0}, kCatHeatTransferRows, "", 0, 0);
  COMPDATA::SlurryParams = CatBuildSlurry();
  COMPDATA::SlurryTransientParams = CatBuildTransient(COMPDATA::SlurryParams, {1}, "N/A");
}

// ---- the catalogue and the record's lists by table kind ----

std::vector<COutputParam>* OutputParamsOfKind(std::int32_t kind) {
  // Hands out the address of the shared table, not a copy, so a change made through it is seen by
  // every user of the catalogue. A new table kind needs a case here and in OutputListOfKind, or
  // one of the two lookups gives null for it.
  switch (kind) {
    case kJunctionTable: return &COMPDATA::JctOutputParams;
    case kPipeTable: return &COMPDATA::PipeOutputParams;
    case kOptPipeTable: return &COMPDATA::OptPipeOutputParams;
    case kPumpTable: return &COMPDATA::PumpSummaryParams;
    case kHexTable: return &COMPDATA::HeatExchangerSummaryParams;
    case kValveTable: return &COMPDATA::ValveSummaryParams;
    case kCostReportTable: return &COMPDATA::CostReportParams;
    case kPipeHeatTransferTable: return &COMPDATA::PipeHeatTransferParams;
    case kReservoirTable: return &COMPDATA::ReservoirSummaryParams;
    case kSlurryTable: return &COMPDATA::SlurryParams;
    case kPipeTransientTable: return &COMPDATA::PipeTransientParams;
    case kJctTransientTable: return &COMPDATA::JctTransientParams;
    case kPumpTransientTable: return &COMPDATA::PumpTransientParams;
    case kHexTransientTable: return &COMPDATA::HeatExchangerTransientParams;
    case kValveTransientTable: return &COMPDATA::ValveTransientParams;
    case kReservoirTransientTable: return &COMPDATA::ReservoirTransientParams;
    case kSlurryTransientTable: return &COMPDATA::SlurryTransientParams;
    // An unknown kind is not an error here; FindOutputParam and ClearSelectedParams test for the
    // null and do nothing further.
    default: return nullptr;
  }
}

// Gives null for an unknown kind, for id 0 and below, and for ids past the table. The pipe table
// has 156 elements, so 155 is found and 156 is not; before InitOutputParams fills an empty table
// no id is found. Undefined and hidden entries are returned like others, so the caller has to look
// at DisplayStatus.
COutputParam* FindOutputParam(std::int32_t kind, std::int32_t id) {
  std::vector<COutputParam>* catalogue = OutputParamsOfKind(kind);
  if (catalogue == nullptr || id < 1 || static_cast<std::size_t>(id) >= catalogue->size()) return nullptr;
  return &(*catalogue)[static_cast<std::size_t>(id)];
}

OutputControlData::ChosenParams* OutputListOfKind(std::int32_t kind) {
  OutputControlData& oc = COMPDATA::OutputControl;
  // Turns the enumerator into an index of the Tables array and returns the address of the list in
  // the shared record, so edits through the result change the current output settings.
  const auto list = [&](OutputControlData::Table t) { return &oc.Tables[static_cast<std::size_t>(t)]; };
  switch (kind) {
    case kPipeTable: return list(OutputControlData::Pipes);
    case kJunctionTable: return list(OutputControlData::Junctions);
    case kPumpTable: return list(OutputControlData::PumpSummary);
    case kValveTable: return list(OutputControlData::ValveSummary);
    case kHexTable: return list(OutputControlData::HeatExchangerSummary);
    case kReservoirTable: return list(OutputControlData::ReservoirSummary);
    case kOptPipeTable: return list(OutputControlData::OptimizedPipes);
    case kCostReportTable: return list(OutputControlData::CostReport);
    case kPipeHeatTransferTable: return list(OutputControlData::PipeHeatTransfer);
    case kSlurryTable: return list(OutputControlData::SlurryPipes);
    case kPipeTransientTable: return list(OutputControlData::PipeTransient);
    case kJctTransientTable: return list(OutputControlData::JctTransient);
    case kPumpTransientTable: return list(OutputControlData::PumpTransient);
    case kValveTransientTable: return list(OutputControlData::ValveTransient);
    case kHexTransientTable: return list(OutputControlData::HexTransient);
    case kReservoirTransientTable: return list(OutputControlData::ReservoirTransient);
    case kSlurryTransientTable: return list(OutputControlData::SlurryTransient);
    default: return nullptr;
  }
}

// Rebuilds the chosen marks from a list in two passes: earlier marks are removed, then each listed
// id is raised by one step, at most to 2. A list of 3, 7, 3 leaves id 3 at 2 and id 7 at 1.
// Without the first pass, marks from an earlier call would be counted as if they were in this
// list.
void MarkSelectedParams(std::vector<COutputParam>& catalogue, std::int16_t size,
                        const OutputControlData::ChosenParams& list, std::int16_t count) {
  // The smaller of the stated size and the real highest index. The subtraction is done on a signed
  // 64-bit number, so an empty table gives -1 and both passes do nothing instead of wrapping to a
  // huge limit.
  const std::int64_t last = std::min<std::int64_t>(size, static_cast<std::int64_t>(catalogue.size()) - 1);
  for (std::int64_t i = 1; i <= last; ++i) {
    COutputParam& e = catalogue[static_cast<std::size_t>(i)];
    // Only positive marks are reset; a hidden entry at -1 stays hidden.
    if (e.DisplayStatus > 0) e.DisplayStatus = 0;
  }
  // The caller's count may exceed what the list holds, so the shorter one limits the loop. Params
  // is read from index 1, like the catalogue tables.
  const std::int16_t entries = std::min<std::int16_t>(count, list.Count());
  for (std::int16_t i = 1; i <= entries; ++i) {
    const std::int16_t id = list.Params[static_cast<std::size_t>(i)];
    // A list may hold ids that this table does not have; they are passed over and the remaining
    // ids are still marked.
    if (id < 1 || id > last) continue;
    COutputParam& e = catalogue[static_cast<std::size_t>(id)];
    // A hidden entry matches neither test and stays at -1, and a third listing finds 2 and changes
    // nothing.
    if (e.DisplayStatus == 0) e.DisplayStatus = 1;
    else if (e.DisplayStatus == 1) e.DisplayStatus = 2;
  }
}

void ClearSelectedParams(std::int32_t kind) {
  if (kind == kCostReportTable) return;  // the cost report keeps its marks
  std::vector<COutputParam>* catalogue = OutputParamsOfKind(kind);
  if (catalogue == nullptr) return;
  // Clears the Selected mark, which is separate from the DisplayStatus that MarkSelectedParams
  // sets, so the choice of parameters for the table is not affected.
  for (std::size_t i = 1; i < catalogue->size(); ++i) (*catalogue)[i].Selected = false;
}

// Closes unused numbers in the default order while keeping the order itself. Places 1, 2, 4, 6 are
// checked from 6 downwards: 5 is free, so 6 becomes 5; 3 is free, so 4 and 5 become 3 and 4,
// giving 1, 2, 3, 4. Entries with the same place move together and still share it.
void CompactAppDefaultOrder(std::int16_t size, std::vector<COutputParam>& catalogue) {
  const std::int64_t last = std::min<std::int64_t>(size, static_cast<std::int64_t>(catalogue.size()) - 1);
  std::int16_t largest = 0;
  // Without any placed entry this stays 0, and the loop over the places does not run.
  for (std::int64_t i = 1; i <= last; ++i) largest = std::max(largest, catalogue[static_cast<std::size_t>(i)].AppDefault);
  // Going down means that the places above the current one are already free of holes, so one step
  // down for them closes this hole completely. Going up with a single step each time would leave
  // the second of two neighbouring holes open.
  for (std::int16_t place = largest; place >= 1; --place) {
    bool held = false;
    for (std::int64_t i = 1; i <= last && !held; ++i) held = catalogue[static_cast<std::size_t>(i)].AppDefault == place;
    if (held) continue;
    for (std::int64_t i = 1; i <= last; ++i) {
      COutputParam& e = catalogue[static_cast<std::size_t>(i)];
      // Since place is at least 1, an entry with AppDefault 0 is not moved and stays outside the
      // default choice.
      if (e.AppDefault > place) --e.AppDefault;
    }
  }
}

// Put together at each call, so a later change of AppTitle shows in the next title asked for.
std::string GetModelTitleText() { return GLOBAL::AppTitle + " Model"; }

}  // namespace OUTPUT
