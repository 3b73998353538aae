#pragma once
// A program folder and a user data folder of each test's own, with the search paths set up
// over them, message boxes captured and the project and database lists cleared between tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CPathObj.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "tests/support/ProjectFixture.h"

class DatabaseFixture : public ProjectFixture {
 public:
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }

 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    savedHome_ = std::getenv("RUREVUV_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(savedHome_) / (std::string(info->test_suite_name()) + "." + info->name());
    program_ = root_ / "program";
    user_ = root_ / "user";
    std::filesystem::remove_all(root_);  // a repeated run starts from empty folders too
    std::filesystem::create_directories(program_);
    std::filesystem::create_directories(user_);
    setenv("RUREVUV_SHARE", program_.c_str(), 1);
    setenv("RUREVUV_HOME", user_.c_str(), 1);
    IOFILES::SetupGlobalPaths();
    Messages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
  }

  void TearDown() override {
    unsetenv("RUREVUV_SHARE");
    setenv("RUREVUV_HOME", savedHome_.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    ProjectFixture::TearDown();
  }

  // Writes a file with CR LF line ends.
  static void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    ASSERT_TRUE(DBText::WriteFileLines(file.string(), lines));
  }
  static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    DBText::ReadFileLines(file.string(), lines);
    return lines;
  }

  // Connects a file as the next connection with the given sections and source type.
  static std::int16_t Connect(const std::filesystem::path& file, std::int16_t sourceType,
                              const std::string& sections = "6,1,1,2,1,3,1,16,1,19,1,20,1") {
    auto connection = std::make_unique<CDatabaseObject>();
    connection->ParseDBInfo(sections + "," + CUSTOM::GetDatabaseTitle(file.string(), false) + ",1," +
                                std::to_string(sourceType) + ",None," + file.filename().string() + ",None",
                            file.string());
    return COMPDATA::AddDatabaseConnection(std::move(connection));
  }

  std::filesystem::path LocalUserDatabase() const { return user_ / "Qrl_User7.DAT"; }

  std::string savedHome_;
  std::filesystem::path root_;
  std::filesystem::path program_;
  std::filesystem::path user_;
};
