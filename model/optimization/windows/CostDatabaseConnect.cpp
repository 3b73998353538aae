#include "model/optimization/windows/CostDatabaseConnect.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "common/COMMON.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"

namespace CostDatabaseConnect {

namespace {
constexpr int kYesNo = 4, kAnswerYes = 6;
}

bool DescriptionKnown(const std::string& description) {
  for (std::int32_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    const CDatabaseObject* c = COMPDATA::Connection(i);
    if (c && DBText::EqualNoCase(c->Description, description)) return true;
  }
  return CUSTOM::CostDatabaseFileExists(description);
}

void Offer(const std::string& question, const std::string& fileName, int category, const std::string& parentFile,
           const std::string& parentDescription, const std::string& connectionRecord) {
  if (COMMON::ShowMessageBox(question, kYesNo + COMMON::kMsgQuestion) != kAnswerYes) return;
  CUSTOM::AddToUserDatabaseList(1, {fileName}, {std::string()}, {static_cast<std::int16_t>(category)}, {parentFile},
                                {parentDescription});
  auto connection = std::make_unique<CDatabaseObject>();
  connection->ParseDBInfo(connectionRecord, fileName);
  COMPDATA::AddDatabaseConnection(std::move(connection));
}

bool OfferShownCostDatabase(const std::string& question, const std::string& fileName, int category,
                            const std::string& description, const std::string& engineeringDescription) {
  if (DBText::Trim(description).empty() || CUSTOM::FindCostDBIndex(description) > 0) return false;
  const CDatabaseObject* engineering = COMPDATA::Connection(CUSTOM::FindCostDBIndex(engineeringDescription));
  if (engineering == nullptr || engineering->DBCategory != 1) return false;
  if (COMMON::ShowMessageBox(question, kYesNo + COMMON::kMsgQuestion) != kAnswerYes) return false;
  // The level of the list that names it already, else the user's own list, to which it is added.
  std::int16_t count = 0;
  std::vector<std::string> paths, titles, parentPaths, parentDescriptions;
  std::vector<std::int16_t> kinds, levels;
  CUSTOM::ListCostDatabases(count, paths, kinds, titles, parentPaths, parentDescriptions, levels);
  std::int16_t level = 0;
  for (std::size_t i = 0; i < paths.size() && i < levels.size(); ++i)
    if (DBText::EqualNoCase(paths[i], fileName)) level = levels[i];
  if (level == 0) {
    level = 4;
    CUSTOM::AddToUserDatabaseList(1, {fileName}, {std::string()}, {static_cast<std::int16_t>(category)},
                                  {engineering->FileName}, {engineering->Description});
  }
  auto connection = std::make_unique<CDatabaseObject>();
  connection->ParseDBInfo("4,11,1,12,1,13,1,14,1," + description + "," + std::to_string(category) + "," +
                              std::to_string(level) + "," + engineering->Description + "," + fileName + "," +
                              engineering->FileName,
                          fileName);
  COMPDATA::AddDatabaseConnection(std::move(connection));
  return true;
}

}  // namespace CostDatabaseConnect
