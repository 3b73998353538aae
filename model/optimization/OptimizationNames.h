#pragma once
// Display names of the optimizer's search methods, objective kinds, pipe optimization types and
// gradient methods, and the help texts of the optimizer parameters.
#include <cstdint>
#include <string>

namespace Optimization {

// 1 to 9; method 1 with " (Default)" when markDefault; empty for any other method.
std::string GetOptimizationMethodName(std::int16_t method, bool markDefault);
// The method as the progress window names it: the method's name; for a genetic method (5 to 9)
// " - Population = " and the population, and ", Generations = " and the generation limit when the
// search does not stop on unimproved generations.
std::string GetMethodProgressText(std::int16_t method, std::int32_t population);
// 10 "Monetary Cost", 11 "Engineering Parameter", 12 "Non-Monetary Parameter"; else empty.
std::string GetObjectiveKindName(std::int32_t kind);
// 0 "None" ... 5 "Discrete Optimization"; "N/A" for any other type.
std::string GetPipeOptimizationTypeName(std::int16_t type);
// 0 "Forward Difference" (" (Default)" when markDefault), -1 "Central Difference"; else empty.
std::string GetGradientMethodName(std::int32_t value, bool markDefault);
// Goal seek's methods 1 ("MMFD") and 3 ("SQP"): form 0 the long name, 1 the short name with the
// long one in parentheses, 2 the short name, 3 the long name with the short one in parentheses;
// empty for other methods or forms.
std::string GetVRKMethodName(std::int16_t method, std::int16_t form);
// The reverse of GetObjectiveKindName for kinds 10 and 11; 0 otherwise.
std::int32_t GetObjectiveKindFromName(const std::string& name);
// Whether the optimization's method is a genetic one (5 to 9), and one that starts with a
// continuous search (6 to 9).
bool IsGeneticMethod();
bool IsGeneticWithContinuousStart();
// The help text of a parameter line by its optimizer index and kind (0 and 1 the optimizer's
// integer and real parameters, 2 and 3 this program's own); empty for pairs without one.
std::string GetOptimizationParameterDescription(std::int16_t index, std::int16_t kind, bool shortForm);
std::string GetGeneticParameterDescription(std::int16_t index, std::int16_t kind);

}  // namespace Optimization
