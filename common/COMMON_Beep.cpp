#include <cstdio>

#include "common/COMMON.h"

namespace COMMON {

namespace {

void RingTerminalBell() { std::fputc('\a', stderr); }

BeepHandler g_beep = &RingTerminalBell;
unsigned long long g_noticesGiven = 0;

}  // namespace

void SetBeepHandler(BeepHandler handler) { g_beep = handler ? handler : &RingTerminalBell; }

void Beep() {
  CountNotice();
  g_beep();
}

unsigned long long NoticesGiven() { return g_noticesGiven; }

void CountNotice() { ++g_noticesGiven; }

}  // namespace COMMON
