#pragma once
// Conversion of an older additional-loss database: its "[LOSS DATA LIST]" section becomes an
// "[ADDITIONAL LOSSES]" section of additional-loss records; the other lines are copied trimmed.
namespace cvt::ConvertDatabases {

// Reads the run's open input and writes its open output; a damaged loss section raises a
// RunError (the run then keeps the input as it was).
void ConvertAdditionalLosses();

}  // namespace cvt::ConvertDatabases
