// Run status texts and the status display at the end of a run.
#include "solver/SOLVMOD.h"

#include "common/CLanguage.h"
#include "common/GLOBAL.h"

#include <map>
#include <new>
#include <stdexcept>

namespace SOLVMOD {

// Holds the state a run shares with its display and turns status codes into text. A thrown
// exception becomes a positive run-time number through RunTimeErrorNumber, while the solver's own
// failures are negative codes. GetRunStatusText reads RunStatus and sends each sign to its own
// table, so the two number ranges must not overlap.
std::int16_t RunStage = 0;
std::int16_t NumRunWarnings = 0;
bool SolverErrorTrap = false;
// Starts with one empty entry, so element 0 exists before any message is added.
std::vector<std::string> ProgressMessages(1);
std::string ProgressCaption;

namespace {

// Without a language object the English text is returned unchanged, so status texts can be asked
// for before a language is loaded.
std::string Translate(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

// The table is built on the first call and keeps the English texts, which double as lookup keys
// for Translate. Rewording one here also changes the key it is looked up by. Some codes share a
// text, such as -103 and -104, so the text alone does not identify the code.
const std::map<std::int16_t, const char*>& StatusTexts() {
  static const std::map<std::int16_t, const char*> texts = {
      {-1, "Flow rate did not converge. Check Help for suggestions."},
      {-2, "Pressure/head did not converge. Check Help for suggestions."},
      {-4, "Temperature did not converge. Check Help for suggestions."},
      {-5, "General Error."},
      {-6, "Problem occurred calculating Temperature From Enthalpy."},
      {-7, "Problem occurred calculating heat exchanger conditions."},
      {-8, "Problem occurred calculating heat transfer in a pipe."},
      {-9, "Problem occurred calculating heat flux in a pipe."},
      {-16, "Problem occurred calculating temperature from enthalpy and pressure."},
      {-22, "Inconsistencies exist between steady-state and initial transient input."},
      {-30, "Some pipe costs have not been specified."},
      {-31, "Some junction costs have not been specified."},
      {-32, "There were errors in the model setup for optimization."},
      {-34, "Error unarchiving data."},
      {-35, "Pipe material not found in database."},
      {-37, "Reservoir with unknown initial liquid level had a liquid level below the pipe elevations, and the "
            "level could not be calculated."},
      {-38, "Reservoir with unknown initial surface pressure had a negative absolute pressure at the reservoir."},
      {-39, "Fluid groups not setup properly for multifluid heat transfer."},
      {-40, "Error setting up Goal Seek and Control."},
      {-50, "Error getting properties for ASME Steam/Water data."},
      {-52, "Error accessing Bayer Liquor Properties DLL"},
      {-53, "Error setting up flow path legs."},
      {-54, "Could not write to the .out file. Verify you have write permissions to the folder where the model "
            "file is located."},
      {-56, "There are areas in the model that do not have a reference pressure."},
      {-57, "Error with Solution Control parameters."},
      {-58, "Could not converge on friction factor."},
      {-101, "Error running the continuous optimization problem in WK dimension. Contact VUD for assistance."},
      {-102, "Error running the continuous optimization problem in upper and lower bounds. Contact VUD for "
             "assistance."},
      {-103, "Error running the continuous optimization problem in constraint gradient matrix size. Contact VUD "
             "for assistance."},
      {-104, "Error running the continuous optimization problem in constraint gradient matrix size. Contact VUD "
             "for assistance."},
      {-105, "No feasible design found for the continuous optimization problem."},
      {-200, "Error running the discrete optimization problem."},
      {-201, "Error running the discrete optimization problem in WK dimension. Contact VUD for assistance."},
      {-202, "Error running the discrete optimization problem in upper and lower bounds. Contact VUD for "
             "assistance."},
      {-203, "Error running the discrete optimization problem in constraint gradient matrix size. Contact VUD for "
             "assistance."},
      {-204, "Error running the discrete optimization problem in constraint gradient matrix size. Contact VUD for "
             "assistance."},
      {-205, "No feasible design found for the discrete optimization problem."},
  };
  return texts;
}

}  // namespace

// Numbers outside the table get the general text, so the result is never empty. These texts are
// returned in English, without passing through Translate.
std::string GetRunTimeErrorText(std::int16_t errorNumber) {
  static const std::map<std::int16_t, const char*> texts = {
      {5, "Invalid procedure call or argument"}, {6, "Overflow"},          {7, "Out of memory"},
      {9, "Subscript out of range"},             {11, "Division by zero"}, {13, "Type mismatch"},
      {53, "File not found"},                    {61, "Disk full"},        {70, "Permission denied"},
      {75, "Path/File access error"},            {91, "Object variable or With block variable not set"},
  };
  const auto it = texts.find(errorNumber);
  return it != texts.end() ? it->second : "Application-defined or object-defined error";
}

// The types tested are not derived from one another, so the order of the tests does not matter. A
// failed std::vector::at throws std::out_of_range and gives 9, which GetRunTimeErrorText shows as
// "Subscript out of range".
std::int16_t RunTimeErrorNumber(const std::exception& error) {
  if (dynamic_cast<const std::out_of_range*>(&error)) return 9;
  if (dynamic_cast<const std::bad_alloc*>(&error)) return 7;
  if (dynamic_cast<const std::overflow_error*>(&error) || dynamic_cast<const std::range_error*>(&error)) return 6;
  // Any other exception, a plain std::runtime_error for example, is reported as 5.
  return 5;
}

// Both 0 and -3 give an empty text, so a caller cannot tell them apart by the text alone.
std::string GetRunStatusText() {
  if (RunStatus == 0 || RunStatus == -3) return std::string();
  if (RunStatus > 0) return GetRunTimeErrorText(RunStatus);
  // Only the sentence up to "such as " is translated, trailing space included; the method's name
  // is appended in English.
  if (RunStatus == -20) {
    return Translate("An error occurred during matrix inversion. Try a different matrix method in Solution Control, "
                     "such as ") +
           "Gaussian Elimination With Pivoting" + ".";
  }
  // A negative code without an entry, such as -33, ends as "Unknown error." instead of failing.
  const auto it = StatusTexts().find(RunStatus);
  return Translate(it != StatusTexts().end() ? it->second : "Unknown error.");
}

}  // namespace SOLVMOD
