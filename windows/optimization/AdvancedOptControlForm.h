#pragma once
// AdvancedOptControlForm ("Advanced Optimization Control"): the parameter tables of the search
// control record Optimization::OptControl that the chosen search method uses: the gradient
// method's iterations, convergence, gradient, scaling, discrete and penalty parameters on one
// page, the genetic algorithm's population, stopping and control parameters on the other, the
// constraint tolerances and the debug reports. Which parts are open follows the method and the
// optimization type chosen in the optimization control window (MethodChosen, TypeChosen). OK
// stores the open parts when their numbers pass their checks; Cancel changes nothing.
#include <cstdint>
#include <vector>

#include "model/optimization/OptControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "windows/optimization/OptSearchFields.h"

class AdvancedOptControlForm : public ui::Form {
 public:
  explicit AdvancedOptControlForm(ui::Backend& backend);
  ~AdvancedOptControlForm() override;

  bool Cancelled = false;
  // The method (1 to 9) and the optimization type option (0 to 3) of the optimization control
  // window; set before the window loads.
  std::int16_t MethodChosen = 1;
  std::int16_t TypeChosen = 3;
  // Which parts of the tables the method uses (set when the window is filled).
  bool GeneticActive = true, GradientActive = true, DiscreteActive = true, PenaltyActive = true;

  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs", {"  &Gradient Method Control  ", "  G&enetic Algorithm Control   "}};
  ui::Frame FRM_TabFolder0{TAB_Specs.page(0), "FRM_TabFolder0"};
  OptimizationWindows::SearchFields Search{FRM_TabFolder0, true};
  ui::Frame FRM_Scaling{FRM_TabFolder0, "FRM_Scaling", "Scaling Parameters"};
  ui::Label LBL_ObjScaledValue{FRM_Scaling, "LBL_ObjScaledValue", "Desi&red Objective Scaled Value:"};
  ui::TextBox TXT_ObjScaledValue{FRM_Scaling, "TXT_ObjScaledValue"};
  ui::Label LBL_ConstraintScaleFactor{FRM_Scaling, "LBL_ConstraintScaleFactor", "Additio&nal Constraint Scale Factor:"};
  ui::TextBox TXT_ConstraintScaleFactor{FRM_Scaling, "TXT_ConstraintScaleFactor"};
  ui::Label LBL_ConstraintTolScaleFactor{FRM_Scaling, "LBL_ConstraintTolScaleFactor",
                                         "Additional Constraint Tolerance Scale &Factor:"};
  ui::TextBox TXT_ConstraintTolScaleFactor{FRM_Scaling, "TXT_ConstraintTolScaleFactor"};
  ui::Frame FRM_Discrete{FRM_TabFolder0, "FRM_Discrete", "Discrete Control Parameters"};
  ui::Label LBL_MaxBranchAndBoundDesignVars{FRM_Discrete, "LBL_MaxBranchAndBoundDesignVars",
                                            "M&aximum Design Variables for Branch and Bound:"};
  ui::TextBox TXT_MaxBranchAndBoundDesignVars{FRM_Discrete, "TXT_MaxBranchAndBoundDesignVars"};
  ui::Frame FRM_Penalty{FRM_Discrete, "FRM_Penalty", "Modern Penalty Method Parameters"};
  ui::Label LBL_DiscretesAroundPenalty{FRM_Penalty, "LBL_DiscretesAroundPenalty", "Di&scretes Around Penalty Method Continuous:"};
  ui::ComboBox CMB_DiscretesAroundPenalty{FRM_Penalty, "CMB_DiscretesAroundPenalty"};
  ui::Label LBL_InitialPenaltyMultiplier{FRM_Penalty, "LBL_InitialPenaltyMultiplier", "Initial Penalt&y Multiplier:"};
  ui::TextBox TXT_InitialPenaltyMultiplier{FRM_Penalty, "TXT_InitialPenaltyMultiplier"};
  ui::Label LBL_PenaltyParameterMultiplier{FRM_Penalty, "LBL_PenaltyParameterMultiplier", "Penalty Parameter Mult&iplier:"};
  ui::TextBox TXT_PenaltyParameterMultiplier{FRM_Penalty, "TXT_PenaltyParameterMultiplier"};

  ui::Frame FRM_TabFolder1{TAB_Specs.page(1), "FRM_TabFolder1"};
  ui::Frame FRM_Population{FRM_TabFolder1, "FRM_Population", "Population Size"};
  ui::ControlArray<ui::OptionButton> OPT_GAPopulation{
      FRM_Population, "OPT_GAPopulation", {"User Speci&fied Multiplier", "User Specified &Population", "&Automatic"}};
  ui::TextBox TXT_GAPopulationMultiplier{FRM_Population, "TXT_GAPopulationMultiplier"};
  ui::TextBox TXT_GAPopulation{FRM_Population, "TXT_GAPopulation"};
  ui::Label LBL_GANumDiscreteAboveOptimum{FRM_Population, "LBL_GANumDiscreteAboveOptimum",
                                          "Nu&mber of Discrete Sizes Above Continuous Optimum:"};
  ui::ComboBox CMB_GANumDiscreteAboveOptimum{FRM_Population, "CMB_GANumDiscreteAboveOptimum"};
  ui::Frame FRM_Generations{FRM_TabFolder1, "FRM_Generations", "Stopping Criteria"};
  ui::ControlArray<ui::OptionButton> OPT_GAGenerations{
      FRM_Generations, "OPT_GAGenerations", {"Con&secutive Unimproved Generations", "F&ixed Number of Generations"}};
  ui::TextBox TXT_GenerationsConsecutive{FRM_Generations, "TXT_GenerationsConsecutive"};
  ui::TextBox TXT_Generations{FRM_Generations, "TXT_Generations"};
  ui::Frame FRM_GAControl{FRM_TabFolder1, "FRM_GAControl", "Control Parameters"};
  ui::Label LBL_GARandomNumberSeed{FRM_GAControl, "LBL_GARandomNumberSeed", "Random &Number Seed:"};
  ui::TextBox TXT_GARandomNumberSeed{FRM_GAControl, "TXT_GARandomNumberSeed"};
  ui::Label LBL_GACrossoverRate{FRM_GAControl, "LBL_GACrossoverRate", "&Crossover Rate:"};
  ui::TextBox TXT_GACrossoverRate{FRM_GAControl, "TXT_GACrossoverRate"};
  ui::Label LBL_GAMutationRate{FRM_GAControl, "LBL_GAMutationRate", "Mutation &Rate:"};
  ui::TextBox TXT_GAMutationRate{FRM_GAControl, "TXT_GAMutationRate"};
  ui::Label LBL_GAPenaltyFactor{FRM_GAControl, "LBL_GAPenaltyFactor", "Penalt&y Factor:"};
  ui::TextBox TXT_GAPenaltyFactor{FRM_GAControl, "TXT_GAPenaltyFactor"};
  ui::Label LBL_GABonusFactor{FRM_GAControl, "LBL_GABonusFactor", "&Bonus Factor:"};
  ui::TextBox TXT_GABonusFactor{FRM_GAControl, "TXT_GABonusFactor"};

  ui::Frame FRM_Constraints{*this, "FRM_Constraints", "Constraint Tolerances"};
  ui::Label LBL_ActiveConstraintTol{FRM_Constraints, "LBL_ActiveConstraintTol", "Active Constraint To&lerance:"};
  ui::TextBox TXT_ActiveConstraintTol{FRM_Constraints, "TXT_ActiveConstraintTol"};
  ui::Label LBL_ViolatedConstraintTol{FRM_Constraints, "LBL_ViolatedConstraintTol", "&Violated Constraint Tolerance:"};
  ui::TextBox TXT_ViolatedConstraintTol{FRM_Constraints, "TXT_ViolatedConstraintTol"};
  OptimizationWindows::DebugFields Debug{*this};
  ui::Label LBL_Description{*this, "LBL_Description", "Description:"};
  ui::CommandButton BTN_Defaults{*this, "BTN_Defaults", "&Defaults"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Sets the part switches and the page from the method and fills the open parts from the record.
  void ShowParameters(const Optimization::OptControlData& record);
  // Checks the numbers of the open parts; false (the focus on the refused box) at the first fault.
  bool ValidateParameters();
  // Stores the open parts into the record.
  void SaveParameters(Optimization::OptControlData& record);

 private:
  struct Field {
    ui::TextBox* box;
    std::int16_t line;
    bool genetic;
    int part;  // 0 always, 1 gradient, 2 discrete, 3 penalty, 4 genetic
    int rule;  // 0 none, 1 not negative, 2 greater than 0, 3 greater than 0 and not above 1
  };
  void OnOk();
  void OnDefaults();
  void OnPopulation(int index);
  void OnGenerations(int index);
  void Describe(std::int16_t line, bool genetic);
  bool PartOpen(int part) const;
  std::vector<Field> fields_;
  bool loading_ = false;
};
