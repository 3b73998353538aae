#pragma once
// OUTPUT: helpers of the output window and its control record.
namespace OUTPUT {

// True when the model's system properties use a heat-transfer model.
bool IsHeatTransferModel();

}  // namespace OUTPUT
