#pragma once
// The model's database connections and the item lists read from the connected databases.
// All lists are 1-based: slot 0 is present and empty, the count is size() - 1.
#include <cstdint>
#include <memory>
#include <vector>

class CDatabaseObject;
class CFluid;
class CCustomJct;
class CPipeMaterial;
class CInsulation;
class CSolids;
class CAddLossMgr;

namespace COMPDATA {

extern std::vector<std::unique_ptr<CDatabaseObject>> DatabaseConnections;
extern std::int16_t NumDatabaseConnections;
extern std::int16_t NumStandardDatabaseConnections;

extern std::vector<std::unique_ptr<CFluid>> CustomFluidNames;
extern std::vector<std::unique_ptr<CCustomJct>> CustomJcts;
extern std::vector<std::unique_ptr<CPipeMaterial>> PipeMaterials;
extern std::int16_t NumPipeMaterials;
extern std::vector<std::unique_ptr<CInsulation>> InsulationNames;
extern std::vector<std::unique_ptr<CSolids>> Solids;
extern std::unique_ptr<CAddLossMgr> AddLossMgr;

// The connection of a number, nullptr outside 1..NumDatabaseConnections.
CDatabaseObject* Connection(std::int32_t number);
// The source type of a connection, 0 outside the list.
std::int16_t ConnectionSourceType(std::int32_t number);
// Appends a connection (after the standard ones) and returns its number.
std::int16_t AddDatabaseConnection(std::unique_ptr<CDatabaseObject> connection);

}  // namespace COMPDATA
