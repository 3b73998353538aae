#pragma once
// The pipe library windows over the shipped standard database: a program folder holding a copy of
// it, an empty local user database, every list read, and the program's message boxes answered by
// the headless harness.
#include <filesystem>

#include "common/AppFolders.h"
#include "common/CommonMessages.h"
#include "platform/ui/Harness.h"
#include "tests/model/DatabaseFixture.h"

class LibraryWindowTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    const auto shipped =
        std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv" / "Rurevuv7.dat";
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    std::filesystem::copy_file(shipped, program_ / "Rurevuv7.dat");
    CUSTOM::ReadDatabaseList();
    CUSTOM::ReadUserDataFile();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
  }
  void TearDown() override {
    COMMON::SetBeepHandler(nullptr);
    DatabaseFixture::TearDown();
  }

  ui::test::Harness h;
};
