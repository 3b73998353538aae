#pragma once
// Offering a cost or energy cost database just saved to the model: when no database of its
// description is known yet, the user is asked whether to list it as available and connect it.
#include <string>

namespace CostDatabaseConnect {

// True when a connected database or a listed one has this description.
bool DescriptionKnown(const std::string& description);

// Asks the question; on Yes the file is added to the user's list of available databases
// (category 2 cost, 5 energy cost, with its engineering database for a cost database) and a
// connection is appended to the model's connections from the record given.
void Offer(const std::string& question, const std::string& fileName, int category, const std::string& parentFile,
           const std::string& parentDescription, const std::string& connectionRecord);

// A cost database shown in its window that the model does not use yet (no connection has its
// description) while its engineering database is connected: the same question; on Yes it is
// connected under that engineering database with its pipe, junction, fitting and table sections,
// and listed as available first when no list names it. True when it was connected.
bool OfferShownCostDatabase(const std::string& question, const std::string& fileName, int category,
                            const std::string& description, const std::string& engineeringDescription);

}  // namespace CostDatabaseConnect
