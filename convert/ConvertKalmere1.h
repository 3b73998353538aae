#pragma once
// The sibling product's local user and custom databases (fluids and pipe materials) converted
// into its 2.0 layout: every fluid rebuilt as a custom-fluid record, every pipe-material entry a
// size line, preceded by a material line where a new material begins.
#include <cstdint>
#include <string>

#include "convert/InputFields.h"

namespace cvt::ConvertKalmere1 {

// Converts the open database; flag 0 a user database, non-zero a custom database.
void ConvertKalmereUserDatabase(std::int16_t flag);
// The custom-fluid record of one fluid line of the older layout.
std::string BuildKalmereFluidRecord(const std::string& line);
// Reads the next pipe-material entry: its size line, its material line (empty when the entry
// continues the previous material) and the previous material name, updated.
void ReadKalmerePipeMaterialEntry(InputFieldReader& fields, std::string& sizeLine, std::string& materialLine,
                                  std::string& previousMaterial);

}  // namespace cvt::ConvertKalmere1
