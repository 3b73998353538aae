// Entry point of the file converter.
#include "convert/frmVUDConverter.h"
#include "platform/qt/QtBackend.h"

int main() {
  ui::qt::QtBackend backend;
  ui::SetCurrentBackend(&backend);
  cvt::frmVUDConverter window(backend);
  window.show();
  if (window.loaded()) backend.runUntilUnloaded(window);
  return 0;
}
