#pragma once
// Model files of the sibling products (product codes 6, 9 and 16): read after the user agrees,
// their scenarios taken over, and opened on the base scenario.
#include <cstdint>
#include <string>

namespace READMOD {
class KeywordFile;
}

namespace DIALOG {

// The question asked before such a file is read.
std::string OtherProductQuestion(std::int32_t productCode, float fileVersion);
// Reads the open file, positioned after its identifying line. Result 0 read, 1 the user
// declined (nothing changed), -1 failed (the message was shown and the model cleared).
void ReadOtherProductModelFile(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion,
                               std::int16_t& result);

}  // namespace DIALOG
