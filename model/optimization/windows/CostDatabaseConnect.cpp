/*
 * Tells whether a database description is already known and, once the user agrees, lists a saved
 * file as available and connects it to the model. Offer does not look for duplicates itself, so
 * DescriptionKnown has to be asked first.
 */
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
  // Connections count from 1. Case is ignored, and the listed files are consulted after the
  // connected ones.
  for (std::int32_t i = 1; i <= COMPDATA::NumDatabaseConnections; ++i) {
    const CDatabaseObject* c = COMPDATA::Connection(i);
    if (c && DBText::EqualNoCase(c->Description, description)) return true;
  }
  return CUSTOM::CostDatabaseFileExists(description);
}

void Offer(const std::string& question, const std::string& fileName, int category, const std::string& parentFile,
           const std::string& parentDescription, const std::string& connectionRecord) {
  if (COMMON::ShowMessageBox(question, kYesNo + COMMON::kMsgQuestion) != kAnswerYes) return;
  // The arguments are parallel lists of the one entry announced by the count 1.
  CUSTOM::AddToUserDatabaseList(1, {fileName}, {std::string()}, {static_cast<std::int16_t>(category)}, {parentFile},
                                {parentDescription});
  auto connection = std::make_unique<CDatabaseObject>();
  // The record is parsed before the connection is handed over, because the pointer is empty after
  // the move.
  connection->ParseDBInfo(connectionRecord, fileName);
  COMPDATA::AddDatabaseConnection(std::move(connection));
}

}  // namespace CostDatabaseConnect
