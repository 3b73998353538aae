#pragma once
// What the cost windows do alike: the keys they answer, the unit lists of their grids, and
// their file commands (choosing a database to open or a file to save it as, the question about
// unsaved changes and what closing a database leaves behind).
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

// F1 presses the window's Help button, Ctrl+K starts the calculator.
void InstallCostWindowKeys(ui::Form& form, ui::CommandButton& help);
// The save dialog for a list written as a text file ("*.txt", or a data file), asking before an
// existing file is replaced.
ui::FileDialogResult AskTextFileToSave(ui::Services& services, const std::string& title);

// The user's preferred unit of a family, else the family's default.
std::string CostPreferredUnit(int family);
// The units in use of a family joined for a cell's drop-down list ("a|b|c").
std::string CostUnitList(int family);

// The file commands of a kind of cost database: its database category (2 cost, 5 energy cost)
// and its dialogs.
struct CostDatabaseFiles {
  int category = 2;
  std::string openTitle;   // "Ope&n Any..."
  std::string saveTitle;   // "Save As"
  std::string openFilter;
  std::string saveFilter;
  std::string extension;   // without the dot
  // The lowest level the list of available databases offers; 6 adds the current scenario's
  // cost-link output file when it is named and exists.
  std::int32_t listLevel = 1;
};
// "&Open Available..." (index 0, the list of available databases of the category) or
// "Ope&n Any..." (1, the open dialog): the chosen path, "" when cancelled.
std::string AskCostDatabaseToOpen(ui::Form& owner, const CostDatabaseFiles& files, int index);
// The save dialog; "" when cancelled.
std::string AskCostDatabaseToSave(ui::Services& services, const CostDatabaseFiles& files);
// "The Cost database has been modified. Do you want to save it?": the answer (Yes, No, Cancel).
int AskSaveModifiedCostDatabase();
// After a cost window lets its database go: the model's database lists are read again and, when
// a save in the window changed what the model's costs mean, the current results are cleared.
void ReleaseCostDatabase(bool resultsAffected);
