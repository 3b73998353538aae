// Entry point of the pipe-flow design program.
#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
  std::fputs("Rurevuv: the main window is not available in this build yet.\n", stderr);
  return 1;
}
