#pragma once
// CUSTOM: the engineering databases as the rest of the program uses them: the two standard
// connections, the reading of every connected database into the item lists of COMPDATA, the
// look-ups in those lists, the lists of available databases, and the writing of the user's own
// items into editable database files.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCustomJct;
class CFluid;
class CInsulation;
class CJctCommon;
class CSolids;
namespace READMOD {
class KeywordFile;
}

namespace CUSTOM {

// ---- standard connections and the reading chain ---------------------------------------------
// The title of the local user database: the application title in capitals followed by
// " LOCAL USER DATABASE".
std::string LocalUserDatabaseTitle();
// Replaces all connections by the internal database (1) and the local user database (2),
// creating either file, holding only its title line, when it is missing.
void ReadDatabaseList();
// Drops every connection and empties every item list read from the databases (as before the
// first reading).
void ClearDatabaseLists();
// Reads every connected database into the item lists (fluids, components, materials,
// insulation, solids, fittings), then drops and reports duplicate fluids and components.
void ReadUserDataFile();
void RebuildIndexes();
// What a new project reads: the lists as RebuildIndexes reads them, unless they are still what
// the last reading built. They are read again when a change was noted since (see below), when
// the connections differ from the ones read (their lines or files), or when a connected file's
// text differs from what was read; otherwise the reports of that reading (damaged sections,
// duplicates, damaged cost databases) are shown again, as a reading would show them.
void RebuildIndexesIfChanged();
// A count moved by every routine that changes the item lists, the fittings' library, the costs
// read with them or a database file in place: a list changed in memory (a window's edit, a model's
// own fitting added to the library) is never taken for what the files hold.
void NoteDatabaseListsChanged();
std::uint64_t DatabaseListsChangeCount();
void ReadFluidNames();
void ReadCompNames();
void ReadMaterialList();
void ReadInsulationNames();
void ReadSolids();
void ReadAddLosses();
void RemoveAllDBDups();
void ClearPipeMaterials();
// Merges one pipe material record line into the material library.
void AddCustomPipeMaterial(const std::string& line, std::int16_t connection);
// Duplicate removal; each dropped item adds its text and its connection's file name.
void RemoveDuplicateFluids(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames);
void RemoveDuplicateComponents(std::vector<std::string>& itemTexts, std::vector<std::string>& fileNames);
// The lines of the last duplicate report ("Duplicate custom data names were found for ..."),
// empty when the last reading found none.
const std::vector<std::string>& LastDuplicateReport();
// The damaged sections met by the last reading (heading, file and what is wrong); the user is
// shown them in one warning.
const std::vector<std::string>& LastDamagedSections();
// A database file opened at its first line for reading one item of it (a fluid's, a component's
// or an insulation's line): the file as the last reading of the lists or item read it, while its
// text is still the same; null when it cannot be read. The file is the reader's alone while it
// holds it.
std::shared_ptr<READMOD::KeywordFile> OpenDatabaseFile(const std::string& path);

// ---- look-ups (names without regard to case; 0 when not found) ---------------------------------
std::int16_t FindFluidIndex(const std::string& name);
std::int16_t FindInsulationIndex(const std::string& name);
std::int16_t FindSolidIndex(const std::string& name);
std::int16_t FindPipeMaterialIndex(const std::string& name);
std::int16_t FindCustomComponentIndex(const std::string& name);
std::int16_t FindCostDBIndex(const std::string& description);
std::int16_t FindDatabaseIndex(const std::string& description);
std::string GetCostDBDescFromFile(const std::string& fileName);
// Copies a database fluid (insulation) into the object and loads its data: errCode 2 when the
// name is not found (index 0), 1 for an index outside the list.
void LoadCustomFluid(const std::string& name, CFluid& fluid, std::int16_t listIndex, std::int16_t& errCode);
void LoadCustomInsulation(const std::string& name, CInsulation& insulation, std::int16_t listIndex,
                          std::int16_t& errCode);
double GetPipeTypeWallThicknessInches(const std::string& material, const std::string& size,
                                      const std::string& type);
double GetPipeTypeIDFeet(const std::string& material, const std::string& size, const std::string& type);
double GetPipeTypeNonCylinder1Feet(const std::string& material, const std::string& size,
                                   const std::string& type);
double GetPipeTypeNonCylinder2Feet(const std::string& material, const std::string& size,
                                   const std::string& type);
// 0 no thermal data, 1 specific heat and enthalpy, 2 also conductivity.
std::int16_t GetFluidThermalDataLevel(const CFluid* fluid);

struct ListEntry {
  std::string Text;
  std::int32_t ItemData = 0;
};
// The components of a junction type (of one connection, 0 = all); "None" alone (item data 0)
// when there are none and addNone is set.
std::vector<ListEntry> FillComponentListBox(std::int16_t connection, std::int16_t jctType, bool addNone);
// The editable databases of a category (1 engineering, 5 energy cost), item data the
// connection number.
std::vector<ListEntry> FillDatabaseCombo(std::int16_t section, bool includeUnconnectedLocal);
std::vector<ListEntry> FillEnergyCostDatabaseCombo(std::int16_t section, bool includeUnconnectedLocal);
// Reads one section's item lines of a file and their display names; errCode 1 (count 0) when
// the heading or count line is missing.
void ListDatabaseSectionItems(const std::string& fileName, std::int16_t section, std::int16_t jctType,
                              std::int16_t& count, std::vector<std::string>& itemLines,
                              std::vector<std::string>& displayNames, std::int16_t& errCode);

// ---- lists of available databases ------------------------------------------------------------
std::string GetDatabaseTitle(const std::string& path, bool scrambled);
// The title GetDatabaseTitle reads from a plain database file whose whole text is given.
std::string GetDatabaseTitleOfText(std::string_view text);
void ListDatabaseFiles(std::int16_t lowestLevel, std::int16_t& count, std::vector<std::string>& paths,
                       std::vector<std::string>& titles, std::vector<std::int16_t>& levels);
void ListCostDatabases(std::int16_t& count, std::vector<std::string>& paths, std::vector<std::int16_t>& kinds,
                       std::vector<std::string>& titles, std::vector<std::string>& parentPaths,
                       std::vector<std::string>& parentDescriptions, std::vector<std::int16_t>& levels);
void ListEnergyCostDatabases(std::int16_t level, std::int16_t& count, std::vector<std::string>& paths,
                             std::vector<std::string>& titles, std::vector<std::int16_t>& levels);
void AddToUserDatabaseList(std::int16_t count, const std::vector<std::string>& paths,
                           const std::vector<std::string>& titles, const std::vector<std::int16_t>& kinds,
                           const std::vector<std::string>& parentPaths,
                           const std::vector<std::string>& parentDescriptions);
struct DatabaseListEntries {
  std::vector<std::string> Paths;
  std::vector<std::int16_t> Levels;
  std::vector<std::string> ParentPaths;         // cost list only
  std::vector<std::string> ParentDescriptions;  // cost list only
};
void WriteUserDatabaseList(const DatabaseListEntries& engineering, const DatabaseListEntries& cost,
                           const DatabaseListEntries& energy);
std::string GetCostDatabaseFileName(const std::string& title);
bool CostDatabaseFileExists(const std::string& title);
// What the open dialog of a database category shows; an empty title for other categories.
struct DatabaseFileDialog {
  std::string Title;
  std::string Filter;
  std::string DefaultExtension;
  std::string FileName;
  std::int32_t Flags = 2070;
  std::int32_t HelpTopic = 511;
};
DatabaseFileDialog GetDatabaseFileDialog(std::int16_t category);
// Shows the open dialog of a database category (1, 2 or 5); the chosen file's full path, or
// "None" when cancelled or for another category.
std::string SelectDatabaseFile(std::int16_t category);
// Property of a database fluid: the polynomial c0 + c1 T + ... + c4 T^4, or the equation text
// when useEquation is set (-100000 after a warning when the equation cannot be evaluated).
float EvaluateDatabaseEquation(bool useEquation, float temperature, const float coefficients[5],
                               const std::string& equation);

// ---- writing items into database files (err 0 = success) ---------------------------------------
void AddCustomFluidToDatabase(CFluid& fluid);
void AddCustomInsulationToDatabase(CInsulation& insulation);
void AddCustomSolidToDatabase(std::int16_t connection, CSolids& solid);
void AddCustomFittingLossToDatabase(std::int16_t connection, std::int32_t listIndex, std::int16_t& err);
// Appends a component line: the name (line breaks made blanks; handed back so), then
// componentData (the version code, data version, raw data and type data, from its first comma).
void AddCustomComponentToDatabase(std::int16_t connection, std::int16_t jctType, std::string& name,
                                  const std::string& componentData, bool alreadyListed, std::int16_t& err);
void AddCustomPipeMaterialToDatabase();
void ChangeCustomFluidInDatabase(std::int16_t connection, const CFluid& fluid, const std::string& oldName);
void ChangeCustomInsulationInDatabase(std::int16_t connection, const CInsulation& insulation,
                                      const std::string& oldName);
void ChangeCustomSolidInDatabase(std::int16_t connection, CSolids& solid, const std::string& oldName);
void RenameCustomFluidInDatabase(std::int16_t connection, const std::string& oldName,
                                 const std::string& newName, std::int16_t& err);
void RenameCustomInsulationInDatabase(std::int16_t connection, const std::string& oldName,
                                      const std::string& newName, std::int16_t& err);
void RenameCustomComponentInDatabase(std::int16_t connection, const std::string& oldName,
                                     const std::string& newName, std::int16_t jctType, std::int16_t& err);
void DeleteCustomFluidFromDatabase(std::int16_t connection, const std::string& name);
void DeleteCustomInsulationFromDatabase(std::int16_t connection, const std::string& name);
void DeleteCustomSolidFromDatabase(std::int16_t connection, const std::string& name);
void DeleteCustomComponentFromDatabase(std::int16_t connection, const std::string& name, std::int16_t jctType,
                                       std::int16_t& err, bool updateList);
void DeleteFittingLossFromDatabase(std::int16_t connection, std::int32_t id);
std::int32_t CountPipeMaterialLines(std::int16_t connection);
// Whole sections (2: every component section): mode 0 copies the source's section into the
// target (items appended, a settings block replaced), 1 removes it from the target, 2 writes
// the target's section with each item's name into "qrltemp.fil" of search-path entry 3.
bool TransferDatabaseSection(const std::string& sourceFile, const std::string& targetFile, std::int16_t section,
                             std::int16_t mode);

// ---- library components ----------------------------------------------------------------------
struct ComponentTypeNode {
  std::int16_t JctType = 0;
  std::string Text;                          // type name, " (", count, ")"
  std::vector<std::int32_t> Components;      // indexes in COMPDATA::CustomJcts
};
// The check a junction window makes when it opens: the list index of the named component, to
// be selected in the window's list; 0 for "None"; for a name no connected database holds any
// more, 0 after a warning, and the name becomes "None".
std::int16_t CheckCustomComponentName(std::string& customName);
// The junction types that hold components of a connection, in type order.
std::vector<ComponentTypeNode> BuildComponentTree(std::int16_t connection);
// What follows a component's name in its line, built from a junction of the model: the version
// code, the junction data version, the junction's curve data sets (a pump's one per
// configuration, "None" where a configuration has none; another type's "1" and its set, or
// "0") and the junction's type data.
std::string BuildComponentData(CJctCommon& junction);
// Copies a library component's data, carried by the scratch junction in slot 0, into the listed
// junctions (indexes in GLOBAL::JctList) of its junction type whose component name is the
// component's (without regard to case). The component's curve data join the model's data sets
// and the junctions name them (a pump's configurations each its own); the junctions keep their
// optimization settings and the data a component does not define. A component index of 0 or
// below applies what slot 0 holds (index 0: to junctions naming no component, below 0: to every
// listed junction of slot 0's type). keepLoaded: the component is already set up and stays so;
// rebuildScratch: slot 0 is made afresh for the component and dropped afterwards. False when the
// component cannot be read from its database (the junctions are left as they were).
bool ApplyCustomComponent(std::int16_t componentIndex, const std::vector<std::int16_t>& jctIndexes,
                          bool keepLoaded = false, bool rebuildScratch = true);
// True when a junction's type data equal its component's in every field a component keeps.
bool JunctionMatchesComponent(CJctCommon& junction, CCustomJct& component);

}  // namespace CUSTOM
