// The run state the model objects read and set: the junction run messages and the run status.
#include "model/SOLVMOD_Model.h"

namespace SOLVMOD {

TransientMessageList TransientMessages;

void AddTransientMessage(const std::string& text, std::int32_t jctNumber, float time) {
  TransientMessages.Text.push_back(text);
  TransientMessages.JctNumber.push_back(jctNumber);
  TransientMessages.Time.push_back(time);
  ++TransientMessages.Count;
}

void ClearTransientMessageList() { TransientMessages = TransientMessageList{}; }

std::int16_t RunStatus = 0;

}  // namespace SOLVMOD
