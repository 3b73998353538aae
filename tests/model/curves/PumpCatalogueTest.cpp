// The online pump catalogue: unit choices, stored logons in the settings file and the request
// address with every user value percent-encoded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/GLOBAL.h"
#include "model/curves/PumpCatalogue.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns that the checks on "\r\n" below look for; a file that
// cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PumpCatalogueUnits, PreferredUnitOrTheSystemsDefault) {
  using PumpCatalogue::ChooseUnit;
  const auto& flow = PumpCatalogue::VolumetricFlowUnits();
  // ChooseUnit returns the preferred unit when the list holds it. "acre-ft/day" is not taken, so
  // the system number decides: 1 gives the first fallback, 2 the second, and 3 neither of them but
  // "barrels/day".
  EXPECT_EQ(ChooseUnit(flow, "gal/min", 1, "ft3/sec", "m3/sec"), "gal/min");
  EXPECT_EQ(ChooseUnit(flow, "acre-ft/day", 1, "ft3/sec", "m3/sec"), "ft3/sec");
  EXPECT_EQ(ChooseUnit(flow, "acre-ft/day", 2, "ft3/sec", "m3/sec"), "m3/sec");
  EXPECT_EQ(ChooseUnit(flow, "acre-ft/day", 3, "ft3/sec", "m3/sec"), "barrels/day");
  EXPECT_EQ(PumpCatalogue::UnitCodeOf(PumpCatalogue::PressureUnits(), "kPa (g)"), 78);
  EXPECT_EQ(PumpCatalogue::UnitCodeOf(PumpCatalogue::DensityUnits(), "S.G. water"), 61);
}

// Gives each test its own folder, named after the test, so that tests running at the same time do
// not delete each other's settings.ini.
class PumpCatalogueFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* home = std::getenv("RUREVUV_HOME");
    folder_ = fs::path(home != nullptr ? home : fs::temp_directory_path().string()) /
              (std::string("catalogue.") + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    settings_ = folder_ / "settings.ini";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_, settings_;
};

TEST_F(PumpCatalogueFiles, StoredLogonsKeepNoPasswordAndTheRestOfTheFile) {
  {
    std::ofstream out(settings_, std::ios::binary);
    out << "[General]\r\nNumFlashes=3\r\n[Intelliquip]\r\n1=Old,old-id,secret,old.example.com\r\n"
           "Last Login=Old\r\n \r\n[Fonts]\r\nSize=8\r\n";
  }
  std::vector<PumpCatalogue::Logon> logons;
  std::string last;
  PumpCatalogue::ReadLogons(settings_.string(), logons, last);
  ASSERT_EQ(logons.size(), 1u);
  EXPECT_EQ(logons[0].LoginID, "old-id");
  EXPECT_EQ(logons[0].Password, "");  // a password found in an older file is not taken
  EXPECT_EQ(last, "Old");

  PumpCatalogue::Logon mine{"Mine, plant 2", "me", "pa$$word", "cat.example.com", false};
  PumpCatalogue::Logon builtIn{"Vendor public", "vendor-id", "x", "vendor.example.com", true};
  std::string message;
  ASSERT_TRUE(PumpCatalogue::WriteLogons(settings_.string(), {mine, builtIn}, "Mine, plant 2", message)) << message;
  const std::string text = ReadAll(settings_);
  EXPECT_EQ(text.find("pa$$word"), std::string::npos);
  EXPECT_EQ(text.find("secret"), std::string::npos);
  // The entry whose last member is true is left out of the file: its ID and its host both contain
  // "vendor" in lower case, so a failed search shows that neither was written.
  EXPECT_EQ(text.find("vendor"), std::string::npos);
  EXPECT_NE(text.find("NumFlashes=3\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Fonts]\r\nSize=8\r\n"), std::string::npos);

  // The vector still holds "Old" from the first read, so a count of 1 shows that reading replaces
  // its content instead of appending to it.
  PumpCatalogue::ReadLogons(settings_.string(), logons, last);
  ASSERT_EQ(logons.size(), 1u);
  EXPECT_EQ(logons[0].Description, "Mine, plant 2");
  EXPECT_EQ(logons[0].HostName, "cat.example.com");
  EXPECT_EQ(last, "Mine, plant 2");
}

TEST_F(PumpCatalogueFiles, MissingFileIsCreatedAndOnlyTheLastLoginLineYieldsNoLogons) {
  std::string message;
  ASSERT_TRUE(PumpCatalogue::WriteLogons(settings_.string(), {}, "", message)) << message;
  EXPECT_TRUE(fs::exists(settings_));
  {
    std::ofstream out(settings_, std::ios::binary);
    // Neither entry counts as a logon: "2=broken" has one field instead of four, and "x=a,b,c,d"
    // has the four but no number as its key. The last login is read all the same.
    out << "[Intelliquip]\r\nLast Login=Someone\r\n2=broken\r\nx=a,b,c,d\r\n";
  }
  std::vector<PumpCatalogue::Logon> logons;
  std::string last;
  PumpCatalogue::ReadLogons(settings_.string(), logons, last);
  EXPECT_TRUE(logons.empty());
  EXPECT_EQ(last, "Someone");
}

TEST(PumpCatalogueRequest, AddressCarriesEncodedValuesWithPointDecimals) {
  const std::string savedDecimal = GLOBAL::DecimalChar, savedThousands = GLOBAL::ThousandsChar;
  GLOBAL::DecimalChar = ",";
  GLOBAL::ThousandsChar = ".";
  PumpCatalogue::Request r;
  r.logon = {"Mine", "me&you", "p w=1", "cat.example.com", false};
  r.Flow = 1234.5f;  // four digits, no thousands separator, "." decimals whatever the regional setting
  r.FlowCode = 15;
  r.Head = 100.0f;
  r.HeadCode = 17;
  r.Density = 1.0f;
  r.DensityCode = 61;
  r.ViscosityCode = 11;
  r.PressureCode = 21;
  std::string message;
  const std::string address = PumpCatalogue::BuildRequestAddress(r, message);
  GLOBAL::DecimalChar = savedDecimal;
  GLOBAL::ThousandsChar = savedThousands;
  // A search with rfind from 0 can match only at the beginning, which makes this a prefix check.
  // The flow of 1234.5 rounds up to 1235, where rounding half to even would give 1234, and "&",
  // the space and "=" in the logon become %26, %20 and %3D.
  EXPECT_EQ(address.rfind("http://cat.example.com/IEQ_HydSel/HydSel_JSP/App/start?ieq_userid=me%26you&ieq_pw=p%20w%3D1"
                          "&flowRated=1235&unitsFlow=15&headRated=100.0&unitsHead=17",
                          0),
            0u)
      << address;
  EXPECT_EQ(address.find("npshaRated"), std::string::npos);
  EXPECT_EQ(address.find("tempMax"), std::string::npos);
  EXPECT_NE(address.find("&sgRated=1.000&unitsSG=61&sgMax=1.000&unitsSG=61"), std::string::npos) << address;

  // A host name that could carry more than a host is refused.
  for (const char* host : {"evil.com/x?", "a b", "", "host:80x", "user@host"}) {
    // In an address, "/x?" would push the fixed path into the query, "user@" would be read as user
    // information in front of the host, and a port takes digits only.
    r.logon.HostName = host;
    EXPECT_EQ(PumpCatalogue::BuildRequestAddress(r, message), "") << host;
    EXPECT_FALSE(message.empty());
  }
}

}  // namespace
