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

}  // namespace CostDatabaseConnect
