#pragma once
// GraphDataForm ("Select Graph Data"): where the user chooses what to plot in the Graph Results
// window: a graph kind (one tab each), the pumps, junctions or pipes, the parameters, the units of
// both axes and the options of the kind; Show draws the graph and hides the window, which stays
// loaded so that its choices carry over. Its graph sets are the model's named choices.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output/graphs/GraphCurves.h"
#include "output/graphs/GraphPaths.h"
#include "output/graphs/GraphSlurry.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CGraphSet;
class CancelForm;
class GraphForm;

class GraphDataForm : public ui::Form {
 public:
  GraphDataForm(ui::Backend& backend, GraphForm& graph);
  ~GraphDataForm() override;

  // Graph kinds (tab indexes).
  static constexpr std::int16_t kPumpSystem = 0, kSystemCurve = 1, kProfile = 2, kGradeline = 3, kSelectedSolutions = 4,
                                kTime = 5, kSlurry = 6;

  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs",
                             {"  &Pump vs. System Curve  ", "  &System Curve  ", "  Pro&file Along a Flow Path  ",
                              "  &EGL, HGL and Elevation Profile  ", "  Selected S&olutions  ", "  &Transient  ",
                              "  &Slurry System Curve  "}};

  // ---- pump versus system curve ----
  ui::Frame FRM_PumpSystemType{TAB_Specs.page(0), "FRM_PumpSystemType"};
  ui::OptionButton OPT_PumpSystemSingle{FRM_PumpSystemType, "OPT_PumpSystemType", "Single P&ump", 0};
  ui::OptionButton OPT_PumpSystemParallel{FRM_PumpSystemType, "OPT_PumpSystemType", "&Parallel Pumps (Composite)", 1};
  ui::OptionButton OPT_PumpSystemSeries{FRM_PumpSystemType, "OPT_PumpSystemType", "Ser&ies Pumps (Composite)", 2};
  ui::Label LBL_SinglePumps{TAB_Specs.page(0), "LBL_SinglePumps", "Pump:"};
  ui::ListBox LST_SinglePumps{TAB_Specs.page(0), "LST_SinglePumps"};
  ui::ListBox LST_MultiplePumps{TAB_Specs.page(0), "LST_MultiplePumps"};
  ui::CommandButton BTN_SelectAllPumpSystem{TAB_Specs.page(0), "BTN_SelectAllPumpSystem", "&All"};
  ui::CommandButton BTN_SelectNonePumpSystem{TAB_Specs.page(0), "BTN_SelectNonePumpSystem", "&None"};
  ui::Frame FRM_PumpFlowSplit{TAB_Specs.page(0), "FRM_PumpFlowSplit", "Pump and System Curve Generation Method"};
  ui::OptionButton OPT_PumpFlowSplitTraditional{FRM_PumpFlowSplit, "OPT_PumpFlowSplit",
                                                "Traditional (Assume Equal Flow Split Through Pumps)", 0};
  ui::OptionButton OPT_PumpFlowSplitEnhanced{FRM_PumpFlowSplit, "OPT_PumpFlowSplit",
                                             "Enhanced (Assume Proportional Flow and Additive Head)", 1};
  ui::CommandButton BTN_PumpSytremCurveGenerationHelp{FRM_PumpFlowSplit, "BTN_PumpSytremCurveGenerationHelp", "?"};
  ui::CheckBox CHK_ShowIndividualPumpCurves{TAB_Specs.page(0), "CHK_ShowIndividualPumpCurves", "Show Individual Pump Curves"};
  ui::CheckBox CHK_ShowCompositePumpCurves{TAB_Specs.page(0), "CHK_ShowCompositePumpCurves", "Show All Composite Combinations"};
  ui::CheckBox CHK_CompositeEfficiencyCurve{TAB_Specs.page(0), "CHK_CompositeEfficiencyCurve", "Show Efficiency Curve"};
  ui::Label LBL_ControlValves{TAB_Specs.page(0), "LBL_ControlValves", "Neglect Pressure Drop for These Control Valves:"};
  ui::ListBox LST_ControlValves{TAB_Specs.page(0), "LST_ControlValves"};
  ui::CommandButton BTN_SelectAll{TAB_Specs.page(0), "BTN_SelectAll", "All"};
  ui::CommandButton BTN_None{TAB_Specs.page(0), "BTN_None", "None"};
  ui::Frame FRM_FlowRangePumpSystem{TAB_Specs.page(0), "FRM_FlowRangePumpSystem", "Flow Rate Range in Graph"};
  ui::OptionButton OPT_FlowRangeAutomatic{FRM_FlowRangePumpSystem, "OPT_FlowRangePumpSystem", "Automat&ic", 0};
  ui::OptionButton OPT_FlowRangeUser{FRM_FlowRangePumpSystem, "OPT_FlowRangePumpSystem", "&User Specified", 1};
  ui::Label LBL_StartPumpSystem{FRM_FlowRangePumpSystem, "LBL_StartPumpSystem", "Start:"};
  ui::TextBox TXT_StartPumpSystemCurve{FRM_FlowRangePumpSystem, "TXT_StartPumpSystemCurve"};
  ui::Label LBL_EndPumpSystem{FRM_FlowRangePumpSystem, "LBL_EndPumpSystem", "End:"};
  ui::TextBox TXT_EndPumpSystemCurve{FRM_FlowRangePumpSystem, "TXT_EndPumpSystemCurve"};
  ui::Label LBL_StartPumpSystemCurveUnits{FRM_FlowRangePumpSystem, "LBL_StartPumpSystemCurveUnits", ""};
  ui::Label LBL_EndPumpSystemCurveUnits{FRM_FlowRangePumpSystem, "LBL_EndPumpSystemCurveUnits", ""};
  ui::Label LBL_DataPointsPumpSystem{TAB_Specs.page(0), "LBL_DataPointsPumpSystem", "Data Points Per C&urve:"};
  ui::ComboBox CMB_DataPointsPumpSystem{TAB_Specs.page(0), "CMB_DataPointsPumpSystem"};
  ui::Frame FRM_FlowTypePumpSystem{TAB_Specs.page(0), "FRM_FlowTypePumpSystem", "Flow Parameter"};
  ui::OptionButton OPT_FlowTypePumpVolumetric{FRM_FlowTypePumpSystem, "OPT_FlowTypePumpSystem", "&Volumetric", 0};
  ui::OptionButton OPT_FlowTypePumpMass{FRM_FlowTypePumpSystem, "OPT_FlowTypePumpSystem", "&Mass", 1};
  ui::Frame FRM_PressureTypePumpSystem{TAB_Specs.page(0), "FRM_PressureTypePumpSystem", "Pressure/Head Parameter"};
  ui::OptionButton OPT_PressureTypePumpHead{FRM_PressureTypePumpSystem, "OPT_PressureTypePumpSystem", "Hea&d", 0};
  ui::OptionButton OPT_PressureTypePumpPressure{FRM_PressureTypePumpSystem, "OPT_PressureTypePumpSystem", "P&ressure", 1};
  ui::Frame FRM_ValveStatesPumpSystem{TAB_Specs.page(0), "FRM_ValveStatesPumpSystem", "Valve States"};
  ui::CheckBox CHK_ValveStateChangesPumpSystem{FRM_ValveStatesPumpSystem, "CHK_ValveStateChangesPumpSystem",
                                               "Allow Valve State Changes"};
  ui::Label LBL_XUnits0{TAB_Specs.page(0), "LBL_XUnits", "Volumetric Flow Rate Units", 0};
  ui::ComboBox CMB_XUnits0{TAB_Specs.page(0), "CMB_XUnits", 0};
  ui::Label LBL_YUnits0{TAB_Specs.page(0), "LBL_YUnits", "Head Units", 0};
  ui::ComboBox CMB_YUnits0{TAB_Specs.page(0), "CMB_YUnits", 0};

  // ---- system curve ----
  ui::Label LBL_JunctionsSystemCurve{TAB_Specs.page(1), "LBL_JunctionsSystemCurve", "Junction To Which Curve Is Relative:"};
  ui::ListBox LST_JunctionsSystemCurve{TAB_Specs.page(1), "LST_JunctionsSystemCurve"};
  ui::Frame FRM_FlowRangeSystem{TAB_Specs.page(1), "FRM_FlowRangeSystem", "Flow Rate Range in Graph"};
  ui::Label LBL_StartSystem{FRM_FlowRangeSystem, "LBL_StartSystem", "Start:"};
  ui::TextBox TXT_StartSystemCurve{FRM_FlowRangeSystem, "TXT_StartSystemCurve"};
  ui::Label LBL_EndSystem{FRM_FlowRangeSystem, "LBL_EndSystem", "End:"};
  ui::TextBox TXT_EndSystemCurve{FRM_FlowRangeSystem, "TXT_EndSystemCurve"};
  ui::Label LBL_StartSystemCurveUnits{FRM_FlowRangeSystem, "LBL_StartSystemCurveUnits", ""};
  ui::Label LBL_EndSystemCurveUnits{FRM_FlowRangeSystem, "LBL_EndSystemCurveUnits", ""};
  ui::Label LBL_DataPointsSystem{TAB_Specs.page(1), "LBL_DataPointsSystem", "Data Points Per C&urve:"};
  ui::ComboBox CMB_DataPointsSystem{TAB_Specs.page(1), "CMB_DataPointsSystem"};
  ui::Frame FRM_FlowTypeSystem{TAB_Specs.page(1), "FRM_FlowTypeSystem", "Flow Parameter"};
  ui::OptionButton OPT_FlowTypeSystemVolumetric{FRM_FlowTypeSystem, "OPT_FlowTypeSystem", "&Volumetric", 0};
  ui::OptionButton OPT_FlowTypeSystemMass{FRM_FlowTypeSystem, "OPT_FlowTypeSystem", "&Mass", 1};
  ui::Frame FRM_PressureTypeSystem{TAB_Specs.page(1), "FRM_PressureTypeSystem", "Pressure/Head Parameter"};
  ui::OptionButton OPT_PressureTypeSystemHead{FRM_PressureTypeSystem, "OPT_PressureTypeSystem", "Hea&d", 0};
  ui::OptionButton OPT_PressureTypeSystemPressure{FRM_PressureTypeSystem, "OPT_PressureTypeSystem", "P&ressure", 1};
  ui::Frame FRM_SearchLogicSystem{TAB_Specs.page(1), "FRM_SearchLogicSystem", "Search Method"};
  ui::OptionButton OPT_SearchInterpolation{FRM_SearchLogicSystem, "OPT_SearchLogicSystem", "&Interpolation (recommended)", 0};
  ui::OptionButton OPT_SearchIncremental{FRM_SearchLogicSystem, "OPT_SearchLogicSystem", "I&ncremental", 1};
  ui::Frame FRM_ValveStatesSystem{TAB_Specs.page(1), "FRM_ValveStatesSystem", "Valve States"};
  ui::CheckBox CHK_ValveStateChangesSystem{FRM_ValveStatesSystem, "CHK_ValveStateChangesSystem", "Allow Valve State Changes"};
  ui::Label LBL_XUnits1{TAB_Specs.page(1), "LBL_XUnits", "Volumetric Flow Rate Units", 1};
  ui::ComboBox CMB_XUnits1{TAB_Specs.page(1), "CMB_XUnits", 1};
  ui::Label LBL_YUnits1{TAB_Specs.page(1), "LBL_YUnits", "Head Loss Units", 1};
  ui::ComboBox CMB_YUnits1{TAB_Specs.page(1), "CMB_YUnits", 1};

  // ---- profile along a flow path ----
  ui::Frame FRM_ProfilePath{TAB_Specs.page(2), "FRM_ProfilePath"};
  ui::OptionButton OPT_ProfilePathSingle{FRM_ProfilePath, "OPT_ProfilePath", "Plot Single Path", 0};
  ui::OptionButton OPT_ProfilePathGroups{FRM_ProfilePath, "OPT_ProfilePath", "Plot Multiple Paths Using Groups", 1};
  ui::Label LBL_PipesProfile{TAB_Specs.page(2), "LBL_PipesProfile", "P&ipes"};
  ui::ListBox LST_PipesProfile{TAB_Specs.page(2), "LST_PipesProfile"};
  ui::FlexGrid GRD_PipesProfile{TAB_Specs.page(2), "GRD_PipesProfile"};
  ui::CommandButton BTN_SelectListProfile0{TAB_Specs.page(2), "BTN_SelectListProfile", "&All", 0};
  ui::CommandButton BTN_SelectListProfile1{TAB_Specs.page(2), "BTN_SelectListProfile", "&None", 1};
  ui::CommandButton BTN_SelectListProfile2{TAB_Specs.page(2), "BTN_SelectListProfile", "Invert", 2};
  ui::CommandButton BTN_SelectListProfile3{TAB_Specs.page(2), "BTN_SelectListProfile", "Workspace", 3};
  ui::CommandButton BTN_SelectListProfile4{TAB_Specs.page(2), "BTN_SelectListProfile", "Special...", 4};
  ui::Label LBL_ParametersProfile{TAB_Specs.page(2), "LBL_ParametersProfile", "Parameter:"};
  ui::ListBox LST_ParametersProfile{TAB_Specs.page(2), "LST_ParametersProfile"};
  ui::Frame FRM_ParameterProfile{TAB_Specs.page(2), "FRM_ParameterProfile", "Parameter Values"};
  ui::OptionButton OPT_ParameterProfile0{FRM_ParameterProfile, "OPT_ParameterProfile", "&Maximum and Minimum", 0};
  ui::OptionButton OPT_ParameterProfile1{FRM_ParameterProfile, "OPT_ParameterProfile", "&Maximum", 1};
  ui::OptionButton OPT_ParameterProfile2{FRM_ParameterProfile, "OPT_ParameterProfile", "&Minimum", 2};
  ui::OptionButton OPT_ParameterProfile4{FRM_ParameterProfile, "OPT_ParameterProfile", "Animate", 4};
  ui::OptionButton OPT_ParameterProfile5{FRM_ParameterProfile, "OPT_ParameterProfile", "Steady-State Solver (Invisible)", 5};
  ui::CheckBox CHK_DesignAlerts2{TAB_Specs.page(2), "CHK_DesignAlerts", "&Cross-Plot Design Alert", 2};
  ui::CheckBox CHK_AnimateTime2{TAB_Specs.page(2), "CHK_AnimateTime", "Show Animation Time in Title", 2};
  ui::Label LBL_XUnits2{TAB_Specs.page(2), "LBL_XUnits", "Length Units", 2};
  ui::ComboBox CMB_XUnits2{TAB_Specs.page(2), "CMB_XUnits", 2};
  ui::Label LBL_YUnits2{TAB_Specs.page(2), "LBL_YUnits", "Units", 2};
  ui::ComboBox CMB_YUnits2{TAB_Specs.page(2), "CMB_YUnits", 2};

  // ---- gradelines ----
  ui::Frame FRM_GradelinePath{TAB_Specs.page(3), "FRM_GradelinePath"};
  ui::OptionButton OPT_GradelinePathSingle{FRM_GradelinePath, "OPT_GradelinePath", "Plot Single Path", 0};
  ui::OptionButton OPT_GradelinePathGroups{FRM_GradelinePath, "OPT_GradelinePath", "Plot Multiple Paths Using Groups", 1};
  ui::Label LBL_PipesGradeline{TAB_Specs.page(3), "LBL_PipesGradeline", "P&ipes"};
  ui::ListBox LST_PipesGradeline{TAB_Specs.page(3), "LST_PipesGradeline"};
  ui::FlexGrid GRD_PipesGradeline{TAB_Specs.page(3), "GRD_PipesGradeline"};
  ui::CommandButton BTN_SelectListGradeline0{TAB_Specs.page(3), "BTN_SelectListGradeline", "&All", 0};
  ui::CommandButton BTN_SelectListGradeline1{TAB_Specs.page(3), "BTN_SelectListGradeline", "&None", 1};
  ui::CommandButton BTN_SelectListGradeline2{TAB_Specs.page(3), "BTN_SelectListGradeline", "Invert", 2};
  ui::CommandButton BTN_SelectListGradeline3{TAB_Specs.page(3), "BTN_SelectListGradeline", "Workspace", 3};
  ui::CommandButton BTN_SelectListGradeline4{TAB_Specs.page(3), "BTN_SelectListGradeline", "Special...", 4};
  ui::Label LBL_ParametersGradeline{TAB_Specs.page(3), "LBL_ParametersGradeline", "Parameters:"};
  ui::ListBox LST_ParametersGradeline{TAB_Specs.page(3), "LST_ParametersGradeline"};
  ui::Frame FRM_ParameterGradeline{TAB_Specs.page(3), "FRM_ParameterGradeline", "Parameter Values"};
  ui::OptionButton OPT_ParameterGradeline0{FRM_ParameterGradeline, "OPT_ParameterGradeline", "&Maximum and Minimum", 0};
  ui::OptionButton OPT_ParameterGradeline1{FRM_ParameterGradeline, "OPT_ParameterGradeline", "&Maximum", 1};
  ui::OptionButton OPT_ParameterGradeline2{FRM_ParameterGradeline, "OPT_ParameterGradeline", "&Minimum", 2};
  ui::OptionButton OPT_ParameterGradeline4{FRM_ParameterGradeline, "OPT_ParameterGradeline", "Animate", 4};
  ui::OptionButton OPT_ParameterGradeline5{FRM_ParameterGradeline, "OPT_ParameterGradeline",
                                           "Steady-State Solver (Invisible)", 5};
  ui::CheckBox CHK_DesignAlerts3{TAB_Specs.page(3), "CHK_DesignAlerts", "&Cross-Plot Steady-State", 3};
  ui::CheckBox CHK_AnimateTime3{TAB_Specs.page(3), "CHK_AnimateTime", "Show Animation Time in Title", 3};
  ui::Label LBL_XUnits3{TAB_Specs.page(3), "LBL_XUnits", "Length Units", 3};
  ui::ComboBox CMB_XUnits3{TAB_Specs.page(3), "CMB_XUnits", 3};
  ui::Label LBL_YUnits3{TAB_Specs.page(3), "LBL_YUnits", "Gradeline Units", 3};
  ui::ComboBox CMB_YUnits3{TAB_Specs.page(3), "CMB_YUnits", 3};

  // ---- selected solutions ----
  ui::Frame FRM_ComponentsSelectedSolutions{TAB_Specs.page(4), "FRM_ComponentsSelectedSolutions"};
  ui::OptionButton OPT_ComponentsPipes{FRM_ComponentsSelectedSolutions, "OPT_ComponentsSelectedSolutions", "&Pipes", 0};
  ui::OptionButton OPT_ComponentsJunctions{FRM_ComponentsSelectedSolutions, "OPT_ComponentsSelectedSolutions", "&Junctions", 1};
  ui::ListBox LST_ComponentsSelectedSolutions{TAB_Specs.page(4), "LST_ComponentsSelectedSolutions"};
  ui::CommandButton BTN_SelectAllSelected{TAB_Specs.page(4), "BTN_SelectListSelected", "&All", 0};
  ui::CommandButton BTN_SelectNoneSelected{TAB_Specs.page(4), "BTN_SelectListSelected", "&None", 1};
  ui::CommandButton BTN_SelectInvertSelected{TAB_Specs.page(4), "BTN_SelectListSelected", "Invert", 2};
  ui::CommandButton BTN_SelectWorkspaceSelected{TAB_Specs.page(4), "BTN_SelectListSelected", "Workspace", 3};
  ui::CommandButton BTN_SelectSpecialSelected{TAB_Specs.page(4), "BTN_SelectListSelected", "Special...", 4};
  ui::Label LBL_ParametersSelectedSolutions{TAB_Specs.page(4), "LBL_ParametersSelectedSolutions", "&Graph Parameters:"};
  ui::ListBox LST_ParametersSelectedSolutions{TAB_Specs.page(4), "LST_ParametersSelectedSolutions"};
  ui::Frame FRM_FilterParamsSelectedSolutions{TAB_Specs.page(4), "FRM_FilterParamsSelectedSolutions", "Parameter Filter"};
  ui::OptionButton OPT_FilterOutputControl{FRM_FilterParamsSelectedSolutions, "OPT_FilterParamsSelectedSolutions",
                                           "O&utput Control Parameters", 0};
  ui::OptionButton OPT_FilterAll{FRM_FilterParamsSelectedSolutions, "OPT_FilterParamsSelectedSolutions",
                                 "All Availabl&e Parameters", 1};
  ui::Label LBL_XUnits4{TAB_Specs.page(4), "LBL_XUnits", "X Axis", 4};
  ui::ComboBox CMB_XUnits4{TAB_Specs.page(4), "CMB_XUnits", 4};
  ui::Label LBL_YUnits4{TAB_Specs.page(4), "LBL_YUnits", "Units", 4};
  ui::ComboBox CMB_YUnits4{TAB_Specs.page(4), "CMB_YUnits", 4};

  // ---- time ----
  ui::Label LBL_TransientTypes{TAB_Specs.page(5), "LBL_TransientTypes", "Object Type:"};
  ui::ListBox LST_TransientTypes{TAB_Specs.page(5), "LST_TransientTypes"};
  ui::Frame FRM_TransientObjects{TAB_Specs.page(5), "FRM_TransientObjects", "Pipes or Junctions"};
  ui::OptionButton OPT_TransientObjects0{FRM_TransientObjects, "OPT_TransientObjects", "Show All Pipes", 0};
  ui::OptionButton OPT_TransientObjects1{FRM_TransientObjects, "OPT_TransientObjects", "Only Show Currently Selected Pipes", 1};
  ui::Label LBL_ObjectType{FRM_TransientObjects, "LBL_ObjectType", "Pipes:"};
  ui::ListBox LST_TransientObjects{FRM_TransientObjects, "LST_TransientObjects"};
  ui::CommandButton BTN_SelectListTransient0{FRM_TransientObjects, "BTN_SelectListTransient", "&All", 0};
  ui::CommandButton BTN_SelectListTransient1{FRM_TransientObjects, "BTN_SelectListTransient", "&None", 1};
  ui::CommandButton BTN_SelectListTransient2{FRM_TransientObjects, "BTN_SelectListTransient", "Invert", 2};
  ui::CommandButton BTN_SelectListTransient3{FRM_TransientObjects, "BTN_SelectListTransient", "Workspace", 3};
  ui::CommandButton BTN_SelectListTransient4{FRM_TransientObjects, "BTN_SelectListTransient", "Special...", 4};
  ui::Label LBL_TransientParameters{TAB_Specs.page(5), "LBL_TransientParameters", "Graph Parameters:"};
  ui::OptionButton OPT_TransientParameters0{TAB_Specs.page(5), "OPT_TransientParameters",
                                            "Parameters Selected in Output Control", 0};
  ui::OptionButton OPT_TransientParameters1{TAB_Specs.page(5), "OPT_TransientParameters", "All Output Control Parameters", 1};
  ui::ListBox LST_TransientParameters{TAB_Specs.page(5), "LST_TransientParameters"};
  ui::Label LBL_XUnits5{TAB_Specs.page(5), "LBL_XUnits", "Time Units", 5};
  ui::ComboBox CMB_XUnits5{TAB_Specs.page(5), "CMB_XUnits", 5};
  ui::Label LBL_YUnits5{TAB_Specs.page(5), "LBL_YUnits", "Units:", 5};
  ui::ComboBox CMB_YUnits5{TAB_Specs.page(5), "CMB_YUnits", 5};
  ui::Frame FRM_TimeFrame{TAB_Specs.page(5), "FRM_TimeFrame", "Graph Time Frame"};
  ui::OptionButton OPT_StartStopTimeObject0{FRM_TimeFrame, "OPT_StartStopTimeObject", "All Tim&es", 0};
  ui::OptionButton OPT_StartStopTimeObject1{FRM_TimeFrame, "OPT_StartStopTimeObject", "&User Specified Time Frame", 1};
  ui::Label LBL_StartTimeObject{FRM_TimeFrame, "LBL_StartTimeObject", "Start:"};
  ui::TextBox TXT_StartTimeObject{FRM_TimeFrame, "TXT_StartTimeObject"};
  ui::Label LBL_StopTimeObject{FRM_TimeFrame, "LBL_StopTimeObject", "Stop:"};
  ui::TextBox TXT_StopTimeObject{FRM_TimeFrame, "TXT_StopTimeObject"};
  ui::CheckBox CHK_DesignAlerts5{TAB_Specs.page(5), "CHK_DesignAlerts", "&Cross-Plot Design Alert", 5};

  // ---- slurry system curve ----
  ui::Label LBL_SlurryFlowParameter{TAB_Specs.page(6), "LBL_SlurryFlowParameter", "Flow Parameter:"};
  ui::ComboBox CMB_SlurryFlowParameter{TAB_Specs.page(6), "CMB_SlurryFlowParameter"};
  ui::Label LBL_SlurryPressureParameter{TAB_Specs.page(6), "LBL_SlurryPressureParameter", "Pressure/Head  Parameter:"};
  ui::ComboBox CMB_SlurryPressureParameter{TAB_Specs.page(6), "CMB_SlurryPressureParameter"};
  ui::Frame FRM_FlowRangeSlurry{TAB_Specs.page(6), "FRM_FlowRangeSlurry", "Flow Parameter Range"};
  ui::Label LBL_StartSlurry{FRM_FlowRangeSlurry, "LBL_StartSlurry", "Start:"};
  ui::TextBox TXT_StartSlurrySystemCurve{FRM_FlowRangeSlurry, "TXT_StartSlurrySystemCurve"};
  ui::Label LBL_StartSlurrySystemCurveUnits{FRM_FlowRangeSlurry, "LBL_StartSlurrySystemCurveUnits", ""};
  ui::Label LBL_EndSlurry{FRM_FlowRangeSlurry, "LBL_EndSlurry", "End:"};
  ui::TextBox TXT_EndSlurrySystemCurve{FRM_FlowRangeSlurry, "TXT_EndSlurrySystemCurve"};
  ui::Label LBL_EndSlurrySystemCurveUnits{FRM_FlowRangeSlurry, "LBL_EndSlurrySystemCurveUnits", ""};
  ui::Label LBL_DataPointsSlurry{TAB_Specs.page(6), "LBL_DataPointsSlurry", "Data Points Per C&urve:"};
  ui::ComboBox CMB_DataPointsSlurrySystem{TAB_Specs.page(6), "CMB_DataPointsSlurrySystem"};
  ui::Label LBL_OperatingPointSlurry{TAB_Specs.page(6), "LBL_OperatingPointSlurry", "Operating Point:"};
  ui::Label LBL_SlurryOperatingPoint{TAB_Specs.page(6), "LBL_SlurryOperatingPoint", ""};
  ui::Label LBL_VsmSlurry{TAB_Specs.page(6), "LBL_VsmSlurry", "Vsm:"};
  ui::Label LBL_SlurryVsm{TAB_Specs.page(6), "LBL_SlurryVsm", ""};
  ui::CheckBox CHK_ShowPumpCurveSlurry{TAB_Specs.page(6), "CHK_ShowPumpCurveSlurry", "Show Pump Curve"};
  ui::CheckBox CHK_ShowWaterCurveSlurry{TAB_Specs.page(6), "CHK_ShowWaterCurveSlurry", "Also Plot Water System Curve"};
  ui::Label LBL_XUnits6{TAB_Specs.page(6), "LBL_XUnits", "Flow Parameter Units", 6};
  ui::ComboBox CMB_XUnits6{TAB_Specs.page(6), "CMB_XUnits", 6};
  ui::Label LBL_SlurryInverseTime{TAB_Specs.page(6), "LBL_SlurryInverseTime", "-1"};
  ui::Label LBL_YUnits6{TAB_Specs.page(6), "LBL_YUnits", "Pressure/Head Units", 6};
  ui::ComboBox CMB_YUnits6{TAB_Specs.page(6), "CMB_YUnits", 6};

  // ---- window ----
  ui::CheckBox CHK_ShowLegend{*this, "CHK_ShowLegend", "Show Legend"};
  ui::CheckBox CHK_ResetAllColors{*this, "CHK_ResetAllColors", "Use Default Colors"};
  ui::CheckBox CHK_ResetAllLabels{*this, "CHK_ResetAllLabels", "Use Default Graph Labels"};
  ui::Label LBL_GraphSets{*this, "LBL_GraphSets", "Saved Graph Sets:"};
  ui::ListBox LST_GraphSets{*this, "LST_GraphSets"};
  ui::CommandButton BTN_LoadSet{*this, "BTN_LoadSet", "&Load Set"};
  ui::CommandButton BTN_SaveSet{*this, "BTN_SaveSet", "Save Se&t"};
  ui::CommandButton BTN_SaveSetAs{*this, "BTN_SaveSetAs", "Save Set &As..."};
  ui::CommandButton BTN_ChangeSetName{*this, "BTN_ChangeSetName", "&Change Set Name..."};
  ui::CommandButton BTN_DeleteSet{*this, "BTN_DeleteSet", "&Delete Set"};
  ui::CommandButton BTN_Info{*this, "BTN_Info", "?..."};
  ui::CommandButton BTN_Show{*this, "BTN_Show", "Sho&w", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- state kept between Shows ----
  std::int16_t GraphKind = kPumpSystem;
  std::int16_t LastShownKind = -1;
  bool ResetColorsPending = true;
  // A loaded graph set's colours stand: Show colours no series added since the last colouring.
  bool KeepSetColors = false;
  // How many series of the graph have had their colours from the graph preferences; a Show
  // colours only those after them and leaves the colours the user gave the others.
  std::size_t ColoredSeriesCount = 0;
  bool UseDefaultTitle = true, UseDefaultXTitle = true, UseDefaultYTitle = true, UseDefaultLegends = true;
  bool ResetYAxisScale = true;
  bool SelectionChanged = false;
  // A set has been loaded and applied: a later change of a choice detaches the window from it.
  bool SetLoadDone = false;
  // Records whether a choice changed; a change after a set was loaded leaves no set chosen.
  void SetSelectionChanged(bool changed);
  // The default titles of the last graph built.
  std::string DefaultTitle, DefaultXTitle, DefaultYTitle;
  // The cross-plot lines of the last profile or gradeline graph (design limits, or the steady
  // grade lines) and their legends.
  bool CrossPlotFirst = false, CrossPlotSecond = false;
  std::string CrossPlotFirstLegend, CrossPlotSecondLegend;
  // Every how many computed points of a path one was drawn in the last profile or gradeline graph.
  std::int64_t SkipData = 1;

  // The plot kind chosen in the Parameter Values frame of the profile or gradeline tab.
  std::int16_t PlotKind(bool gradeline) const;
  // The profile or gradeline tab is current and its Parameter Values option is "Animate".
  bool IsAnimateSelected() const;

  // Makes a graph kind current and prepares its tab.
  void ShowGraphTypes(std::int16_t kind);
  // The Show command: builds the graph of the current kind in the Graph Results window.
  void OnShow();
  // The choices of the curve tabs as the computations take them.
  GRAPHS::CurveSettings PumpCurveSettings() const;
  GRAPHS::CurveSettings SystemCurveSettings() const;
  // The pipe numbers selected in a pipe list, in list order.
  static std::vector<std::int16_t> GetSelectedPipeNumbers(const ui::ListBox& list);
  // The operating point of the last pump versus system graph (where its two curves cross).
  bool HasOperatingPoint = false;
  double OperatingFlow = 0.0, OperatingHead = 0.0;

  // The pump curve kind of the pump tab: 0 single, 1 parallel, 2 series.
  std::int16_t PumpSystemType() const;
  // The pumps chosen on the pump tab (numbers, in list order).
  std::vector<std::int16_t> SelectedPumpNumbers() const;
  // Whether the chosen pumps can be drawn with their curves, give one curve, one efficiency.
  bool PumpCurvesAvailable() const;
  bool SelectedPumpsHaveSameCurve() const;
  bool CanShowEfficiencyCurve() const;

  // The path of each row of a groups grid (row r is path r; slot 0 unused).
  std::vector<cFlowPath> ProfileGroupPaths{1}, GradelineGroupPaths{1};
  // Rebuilds a tab's groups grid and its paths: one row per group whose pipes form one path.
  void FillGroupsGrid(bool gradeline);
  // The cell of a groups grid whose drop-down list was opened (0, 0 when none).
  int EditRow = 0, EditCol = 0;

  // The data routines of the kinds: each returns true after a message, having drawn nothing.
  bool CreatePumpSystemCurve();
  bool GenerateSystemCurve();
  bool BuildProfileGraph();
  bool BuildGradelineGraph();
  bool BuildSelectedSolutionsGraph();
  bool ShowTimeGraph();
  bool GenerateSlurrySystemCurve();

  // The slurry tab: the run's operating point of the one flowing path, and the tab's choices.
  GRAPHS::SlurryOperatingPoint SlurryPoint;
  GRAPHS::SlurryCurveSettings SlurrySettings() const;

  // The time tab's object types (item data the type code: 31 pipes, 32 junctions, 33 pumps,
  // 35 valves, 34 heat exchangers, 36 reservoirs) and their names in labels and tips.
  void FillTimeObjectTypes();
  static std::string GetTransientObjectTypeName(std::int32_t typeCode);
  // The objects of the chosen type (item data the object index).
  void FillTransientObjectList();
  // The time tab's chosen object type code, 0 when none.
  std::int32_t TransientObjectType() const;

 private:
  void InitializeLists();
  void OnPathOption(bool gradeline);
  // The Parameter Values frames as the analysis allows: the plot kinds over time for an
  // extended-time analysis, the steady results alone otherwise.
  void SetupParameterValues();
  void OnParameterValues(bool gradeline);
  // Chooses a plot kind of a graph set where the analysis offers it.
  void SelectPlotKind(bool gradeline, std::int16_t kind);
  // The All (0), None (1), Invert (2) and Workspace (3) buttons beside a list of pipes or
  // junctions whose item data are object indexes.
  void HandleListButton(int button, ui::ListBox& list, bool junctions);
  // The same buttons on a tab's groups grid (Workspace has no meaning there) or its pipe list.
  void PathListButton(bool gradeline, int button);
  // After a curve graph of an extended-time or goal-seek run: the curves are those of the first
  // time step and the initial values, and how to get them from the final results.
  void WarnCurvesFromInitialValues() const;
  void OnGroupsBeforeEdit(bool gradeline, int row, int col, bool& cancel);
  void OnGroupsAfterEdit(bool gradeline, int row, int col);
  // The paths of the checked rows of a groups grid, aligned on their common pipes; false after
  // the message that none is checked.
  bool CheckedGroupPaths(bool gradeline, std::vector<cFlowPath>& paths);
  // The selected-solutions tab: its objects and its parameter list.
  void FillSelectedSolutionsObjects();
  void FillSelectedSolutionsParameters();
  void OnTransientTypeClick();
  void OnTransientObjectsOption();
  void OnTransientObjectClick();
  void FillTransientParameters();
  void OnTransientParameterClick();
  void OnTimeFrameOption();
  // The slurry tab: its set-up when the model offers it, and its parameter and unit choices.
  void SetupSlurryTab();
  void OnSlurryFlowParameter();
  void OnSlurryPressureParameter();
  void OnSlurryXUnits();
  // The objects chosen while only the selected ones are shown (item data); restored on "all".
  std::vector<std::int32_t> transientSelection_;
  int transientTypeShown_ = -1;
  // What the lists were filled from: the model file, its counts of pipes and junctions and the
  // analysis type.
  static std::string ModelStamp();
  void FillFlowUnits(ui::ComboBox& combo, bool mass);
  void FillHeadUnits(ui::ComboBox& combo, bool pressure);
  void SetAutomaticPumpRange();
  void OnPumpSystemType(std::int16_t kind);
  void OnMultiplePumpsClick();
  void UpdateEfficiencyCheck();
  void UpdateCombinationsCheck();
  // The legends of a pump versus system graph, the efficiency entry last when it is drawn.
  std::vector<std::string> PumpLegends(bool curves, std::size_t pumps, bool identical) const;
  // The default titles of a pump versus system graph of these pumps, and the axis titles of a
  // curve tab's settings.
  void SetPumpDefaultTitles(bool curve, const std::vector<std::int16_t>& pumps, const GRAPHS::CurveSettings& settings);
  void SetCurveAxisTitles(const GRAPHS::CurveSettings& settings);
  // The default titles of a selected-solutions graph whose first parameter is given.
  void SetSelectedSolutionsTitles(const std::string& firstParameter);
  // The legends of a slurry system curve graph of `count` curves (0: one per legend), its
  // default titles set.
  std::vector<std::string> SlurryLabels(const GRAPHS::SlurryCurveSettings& settings, std::size_t count);
  // A data routine's last step: the legend list, the colours as the window's state asks, the
  // titles and legends, the Y axis back to automatic when asked.
  void ApplyColorsTitlesAndLegends(const std::vector<std::string>& legends);
  // Mode 0: every curve its preference colour and thickness; mode -1: only the curves added
  // since the last colouring.
  void ApplyGraphColors(std::int16_t mode);
  // The default titles and legends where the window's flags (or `defaults`) ask for them, with
  // the chosen units in the axis titles.
  void ApplyTitlesAndLegends(bool defaults = false);
  // Sets up the default titles and legends of the window's choices without drawing (every kind
  // but the time graph); true (having said why) when the choices give no graph.
  bool BuildLabelsForSet();
  // The legend texts of the graph last built (empty without "Show Legend"); false.
  bool BuildSeriesLegends(const std::vector<std::string>& legends);
  // While the labels for a set are built, refusals say that no set can be made.
  bool countingOnly_ = false;
  std::string RefusalEnd() const { return countingOnly_ ? " Cannot create graph set." : " Cannot produce graph."; }
  void FillGraphSetList();
  void OnLoadSet();
  // The stored set into the working set, the graph's appearance and the window's controls.
  void LoadSettingsFromSet(const std::string& name);
  // The path option and the chosen groups or pipes of the profile or gradeline tab, into a set and back.
  void SavePathToSet(CGraphSet& working, bool gradeline) const;
  void LoadPathFromSet(const CGraphSet& working, bool gradeline);
  void OnSaveSetAs();
  void OnSaveSet();
  void OnChangeSetName();
  void EnableSetButtons();
  // The current tab's choices into a set.
  void SaveSettingsToSet(CGraphSet& working) const;
  // The name dialog of the set commands: a name no set has, or "" when the user cancelled.
  std::string AskSetName(const std::string& proposal);
  void OnDeleteSet();
  GRAPHS::CurveProgress Progress(const std::string& caption);
  void CloseProgress();
  // Runs a curve computation and closes its progress window: true when it gave its curves;
  // false after its own message, or after the message of an error it met.
  bool CurveComputed(const std::function<std::int16_t()>& compute);

  GraphForm& graph_;
  // The legends on the graph when Show began, and the colour and thickness of each curve.
  std::vector<std::string> shownLegends_;
  std::vector<std::pair<int, int>> shownLooks_;
  // An item of the curve tabs' lists: number, name and the junction's flow in the tab's unit.
  // A pump's item also keeps the flow it shows (0 when it shows none), from which a pump without
  // runout data takes its automatic end of the flow range.
  std::string CurveListText(std::int16_t number, bool pumpTab);
  std::map<std::int16_t, double> listedPumpFlow_;
  // The items of the pump tab's lists (pumps and control valves, every valve selected), or of
  // the system curve tab's junction list, with the flows in the tab's kind and unit.
  void RefreshCurveLists(bool pumpTab);
  // The flow unit beside the start and end of a curve tab's flow range.
  void ShowRangeUnits(bool pumpTab);
  // The kind's X and Y unit combos.
  ui::ComboBox& XUnitsCombo(std::int16_t kind);
  ui::ComboBox& YUnitsCombo(std::int16_t kind);
  std::unique_ptr<CancelForm> progress_;
  std::string listsStamp_;
  // The model's groups and their pipes when the groups grids were last filled: the grids (and a
  // starting or common pipe the user chose in them) stay until the groups change.
  std::string groupsStamp_;
  bool groupEditOpening_ = false;
  // Fills both groups grids again when the groups changed since they were filled.
  void RefillGroupsGridsIfChanged();
};
