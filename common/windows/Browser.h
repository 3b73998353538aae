#pragma once
// Browser: lets the user pick a folder.
#include <cstdint>
#include <string>

namespace Browser {

// The chosen folder's path, or "*/*Error" when the user cancelled or no browser could start
// (callers test the first three characters). An empty start folder means the program's folder.
// Every mode chooses file-system folders.
std::string BrowseForFolder(std::int16_t mode, const std::string& title,
                            const std::string& startFolder = {});

}  // namespace Browser
