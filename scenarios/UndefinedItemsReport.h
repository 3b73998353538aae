#pragma once
// The report windows of a loading scenario's pipe fittings and losses and handbook valves that
// the fittings library does not define: "Undefined Custom Fittings & Losses" and "Undefined
// Handbook Valves", each an information window asking Yes (remove), No (keep) or Cancel (stop
// loading).
#include <string>
#include <vector>

class InfoForm;

namespace UndefinedItemsReport {

// Sets a loaded window's caption and labels and fills its list with the explanation and then
// the found lines; valves picks the handbook-valve window.
void Prepare(InfoForm& form, bool valves, const std::vector<std::string>& found);

}  // namespace UndefinedItemsReport
