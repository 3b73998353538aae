#include "solver/SOLVMOD.h"

namespace SOLVMOD {

TransientMessageList TransientMessages;

void AddTransientMessage(const std::string& text, std::int32_t jctNumber, float time) {
  TransientMessages.Text.push_back(text);
  TransientMessages.JctNumber.push_back(jctNumber);
  TransientMessages.Time.push_back(time);
  ++TransientMessages.Count;
}

void ClearTransientMessageList() { TransientMessages = TransientMessageList{}; }

}  // namespace SOLVMOD
