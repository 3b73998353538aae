#include <cstdio>

#include "common/COMMON.h"

namespace COMMON {

namespace {

void RingTerminalBell() { std::fputc('\a', stderr); }

BeepHandler g_beep = &RingTerminalBell;

}  // namespace

void SetBeepHandler(BeepHandler handler) { g_beep = handler ? handler : &RingTerminalBell; }

void Beep() { g_beep(); }

}  // namespace COMMON
