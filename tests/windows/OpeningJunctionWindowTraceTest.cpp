// With the window-opening trace on (trace level 1), a junction window opened by a double click on
// the Workspace writes the opener's steps to the trace log, in order, around the window's own lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/AppFolders.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/TeeWyeForm.h"

namespace {

namespace fs = std::filesystem;

// Opens a copied sample model through the file dialog, double-clicks its tee with tracing on and
// cancels the window that appears. The log is then read back, stripped of its line prefixes and
// searched for the expected steps in order.
class OpeningJunctionWindowTrace : public WorkspaceFixture {};

TEST_F(OpeningJunctionWindowTrace, DoubleClickedJunctionWritesTheOpenersStepsToTheTraceLog) {
  const fs::path copy = fs::path(std::getenv("RUREVUV_HOME")) / "Tee Of Three Pipes.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "windows" / "Tee Of Three Pipes.qrl", copy,
                fs::copy_options::overwrite_existing);
  // The dialog's answer is queued before the command that asks for it.
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 4);

  const fs::path log = fs::path(AppFolders::UserDataFolder()) / "GeneralDebugFile.txt";
  // Lines left from earlier runs or from loading the model could otherwise satisfy the match.
  fs::remove(log);
  GLOBAL::DebugLevel = 1;
  h.onModal<TeeWyeForm>([](TeeWyeForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  h.router().dblClick(ws->PIC_Workspace, 3400, 1000);  // the tee, junction 2
  GLOBAL::DebugLevel = 0;
  h.verifyAllConsumed();

  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The separator is 5 characters long, so "x <->   Leaving ShowJctSpecForm" becomes "  Leaving
    // ShowJctSpecForm", keeping its two-space indent.
    const std::size_t at = line.find(" <-> ");
    lines.push_back(at == std::string::npos ? line : line.substr(at + 5));
  }
  const std::vector<std::string> expected = {
      "  Calling ShowJctSpecForm",    "  Loading property window",         "  Ready to show property window -- 0",
      "  Done showing property window",   "  Unloading property window",       "  Setting JctForm = nothing",
      "  Setting specific form = nothing", "  Leaving ShowJctSpecForm", "  Back from ShowJctSpecForm",
      "  Checking loop -- J0 -- P0"};
  // Counts the steps found so far; unrelated lines in between are skipped. If "Unloading" were
  // logged only before "Done showing", next would stop at 4 and the failure would name
  // "Unloading".
  std::size_t next = 0;
  for (const std::string& line : lines)
    if (next < expected.size() && line == expected[next]) ++next;
  std::string written;
  for (const std::string& line : lines) written += "\n" + line;
  EXPECT_EQ(next, expected.size()) << "missing from the log: " << (next < expected.size() ? expected[next] : "")
                                   << "\nthe log:" << written;
}

}  // namespace
