/*
 * Holds the catalogue's unit lists, keeps the user's logons in one section of the settings file,
 * and turns a Request into the address that opens the catalogue. ReadLogons and WriteLogons share
 * the same line reader, heading test and comma coding, so what one writes the other can parse.
 * BuildRequestAddress checks the host name, then formats its numbers with RequestNumber and passes
 * them, the login ID and the password through PercentEncode.
 */
#include "model/curves/PumpCatalogue.h"

#include <cctype>
#include <fstream>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/shell/FileReplace.h"
#include "platform/shell/Shell.h"

namespace PumpCatalogue {

const std::vector<UnitCode>& HeadUnits() {
  static const std::vector<UnitCode> list = {{"feet", 17}, {"meters", 3}};
  return list;
}
const std::vector<UnitCode>& VolumetricFlowUnits() {
  static const std::vector<UnitCode> list = {{"barrels/day", 43}, {"barrels/min", 44}, {"ft3/min", 36},
                                             {"ft3/sec", 37},     {"liter/min", 39},   {"liter/sec", 40},
                                             {"m3/hr", 1},        {"m3/sec", 41},      {"gal-UK/min", 42},
                                             {"gal/min", 15}};
  return list;
}
const std::vector<UnitCode>& DensityUnits() {
  static const std::vector<UnitCode> list = {{"lbm/ft3", 64}, {"gram/cm3", 62}, {"kg/m3", 63},
                                             {"lbm/in3", 66}, {"lbm/gal", 67},  {"S.G. water", 61}};
  return list;
}
const std::vector<UnitCode>& PressureUnits() {
  static const std::vector<UnitCode> list = {{"bar", 9},  {"barG", 7},     {"kg/cm2", 47}, {"kg/cm2 (g)", 45},
                                             {"kPa", 77}, {"kPa (g)", 78}, {"MPa", 48},    {"MPa (g)", 49},
                                             {"psia", 23}, {"psig", 21}};
  return list;
}
const std::vector<UnitCode>& TemperatureUnits() {
  static const std::vector<UnitCode> list = {{"deg. C", 8}, {"deg. F", 22}, {"deg. K", 50}};
  return list;
}
const std::vector<UnitCode>& ViscosityUnits() {
  static const std::vector<UnitCode> list = {{"centipoise", 11}, {"centistokes", 12}};
  return list;
}

// The match is exact and case-sensitive. 0 can mean "not found" because no entry of the lists
// above uses it as a code; keep it that way when adding units.
int UnitCodeOf(const std::vector<UnitCode>& list, const std::string& unit) {
  for (const UnitCode& entry : list)
    if (unit == entry.Unit) return entry.Code;
  return 0;
}

// The two defaults are returned without a check against the list, so the caller must pass names
// that it holds. With HeadUnits, a preferred unit of "inches" and unit system 1, the result is the
// English default, "feet".
std::string ChooseUnit(const std::vector<UnitCode>& list, const std::string& preferred, int unitSystem,
                       const std::string& englishDefault, const std::string& siDefault) {
  if (list.empty()) return std::string();
  if (UnitCodeOf(list, preferred) != 0) return preferred;
  if (unitSystem <= 1) return englishDefault;
  if (unitSystem == 2) return siDefault;
  return list.front().Unit;
}

// ---- stored logons ----

namespace {

constexpr const char* kCatalogueSection = "[Intelliquip]";
constexpr std::size_t kCatalogueMaxLine = 4096;

std::string CatalogueTrim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Expects a line already trimmed by CatalogueReadLines, as the whole line must equal the heading.
// Letter case does not matter. The cast to unsigned char is needed because toupper is undefined
// for negative char values.
bool CatalogueIsHeading(const std::string& line) {
  std::string upper;
  for (char c : line) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "[INTELLIQUIP]";
}

// Splits at every comma, so a value must go through CatalogueField before it is written. The
// result has at least one field, and empty fields are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> CatalogueFields(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

std::string CatalogueField(const std::string& text) { return CommonStrings::EncodeCommas(text, std::string(), true); }

std::vector<std::string> CatalogueReadLines(const std::string& path, bool& exists) {
  std::vector<std::string> lines;
  // Binary mode leaves the "\r" of each line end in place; the trim below removes it, and
  // WriteLogons adds "\r\n" again.
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  std::string line;
  while (exists && std::getline(in, line)) {
    if (line.size() > kCatalogueMaxLine) line.resize(kCatalogueMaxLine);
    lines.push_back(CatalogueTrim(line));
  }
  return lines;
}

}  // namespace

void ReadLogons(const std::string& settingsPath, std::vector<Logon>& logons, std::string& lastLogin) {
  logons.clear();
  lastLogin.clear();
  bool exists = false;
  const std::vector<std::string> lines = CatalogueReadLines(settingsPath, exists);
  bool inSection = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line.front() == '[') {
      // The next heading ends the section, so a second section of the same name further down is
      // not read.
      if (inSection) break;
      inSection = CatalogueIsHeading(line);
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = CatalogueTrim(line.substr(0, equals));
    const std::string value = line.substr(equals + 1);
    if (key == "Last Login") {
      lastLogin = CommonStrings::DecodeCommas(value, true);
      continue;
    }
    // Entry keys must be digits, but their value is not used: the logons keep the order of their
    // lines.
    if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::vector<std::string> fields = CatalogueFields(value);
    // The line "2=Plant,user1,,host1" gives the description "Plant", the login ID "user1" and the
    // host "host1". The third field is skipped on reading and left empty on writing, but it must
    // be there, since the host is taken from the fourth.
    if (fields.size() < 4 || logons.size() >= kMaxStoredLogons) continue;
    Logon logon;
    logon.Description = CommonStrings::DecodeCommas(fields[0], true);
    logon.LoginID = CommonStrings::DecodeCommas(fields[1], true);
    logon.HostName = CommonStrings::DecodeCommas(fields[3], true);
    if (logon.Description.empty()) continue;
    logons.push_back(logon);
  }
}

// Builds the new file in memory in this order: the old lines up to and including the heading, the
// fresh entries, a spacer, then the old lines from the next heading on. The old entries in between
// are dropped. Without a heading, the section is added at the end.
bool WriteLogons(const std::string& settingsPath, const std::vector<Logon>& logons, const std::string& lastLogin,
                 std::string& message) {
  message.clear();
  bool exists = false;
  const std::vector<std::string> lines = CatalogueReadLines(settingsPath, exists);
  std::vector<std::string> out;
  std::size_t i = 0;
  bool found = false;
  for (; i < lines.size(); ++i) {
    out.push_back(lines[i]);
    if (CatalogueIsHeading(lines[i])) {
      found = true;
      ++i;
      break;
    }
  }
  if (!found) {
    out.push_back(" ");
    out.push_back(kCatalogueSection);
  }
  std::size_t number = 0;
  for (const Logon& logon : logons) {
    // Built-in logons are passed over before the count goes up, so the written entries are
    // numbered 1, 2, 3 without gaps.
    if (logon.BuiltIn) continue;
    if (++number > kMaxStoredLogons) break;
    out.push_back(std::to_string(number) + "=" + CatalogueField(logon.Description) + "," +
                  CatalogueField(logon.LoginID) + ",," + CatalogueField(logon.HostName));
  }
  // The last login is written only together with at least one stored logon.
  if (number > 0) out.push_back("Last Login=" + CatalogueField(lastLogin));
  // The spacer reads back as an empty line inside the section and is dropped with the old entries
  // at the next rewrite, so spacers do not pile up.
  out.push_back(" ");
  while (found && i < lines.size() && (lines[i].empty() || lines[i].front() != '[')) ++i;
  for (; found && i < lines.size(); ++i) out.push_back(lines[i]);

  std::string text;
  for (const std::string& line : out) {
    text += line;
    text += "\r\n";
  }
  const FileReplace::Outcome outcome = FileReplace::ReplaceFile(settingsPath, text, "qrltemp.fil");
  if (!outcome.replaced) {
    // Error 75 is the file access error the other settings rewrites report.
    message = "Error updating initialization file IQ loging information. User updates not made. Error #75: " +
              (outcome.readOnly ? outcome.errorText : std::string("Path/File access error"));
    return false;
  }
  return true;
}

// ---- the request ----

std::string RequestNumber(float value) {
  // The formatted text may carry the user's own separators. With "." for thousands and "," for
  // decimals, "1.234" becomes "1234" and "12,35" becomes "12.35".
  std::string text = COMPDATA::FormatNumberForOutput(value, value, value, 4);
  const std::string thousands = GLOBAL::ThousandsChar;
  const std::string decimal = GLOBAL::DecimalChar.empty() ? std::string(".") : GLOBAL::DecimalChar;
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string c(1, text[i]);
    // When both settings name the same character it counts as the decimal character and is kept.
    if (!thousands.empty() && c == thousands && c != decimal) continue;
    result += c == decimal ? std::string(".") : c;
  }
  return result;
}

std::string PercentEncode(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned so that c >> 4 stays within 0 to 15 as an index into kHex. A
  // space, 0x20, becomes "%20"; a character of several bytes is encoded byte by byte.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool IsValidHostName(const std::string& host) {
  // The length limit covers the whole text, port included.
  if (host.empty() || host.size() > 253) return false;
  const std::size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '-' || c == '.')) return false;
  if (colon == std::string::npos) return true;
  // Everything after the first colon must be one to five digits, so "host1:8080" passes while
  // "host1:" and "host1:80:90" fail.
  const std::string port = host.substr(colon + 1);
  return !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos;
}

std::string BuildRequestAddress(const Request& r, std::string& message) {
  message.clear();
  // The host name goes into the address without encoding, so it must pass this check before the
  // address is put together.
  if (!IsValidHostName(r.logon.HostName)) {
    message = "The catalogue host name '" + r.logon.HostName + "' is not a valid host name.";
    return std::string();
  }
  // Digits, "-" and "." pass the encoding unchanged. A "+" in an exponent would become "%2B",
  // since a bare "+" in a query is commonly read as a space.
  const auto num = [](float value) { return PercentEncode(RequestNumber(value)); };
  const auto code = [](int value) { return std::to_string(value); };
  std::string a = "http://" + r.logon.HostName + "/IEQ_HydSel/HydSel_JSP/App/start?ieq_userid=" +
                  PercentEncode(r.logon.LoginID) + "&ieq_pw=" + PercentEncode(r.logon.Password);
  a += "&flowRated=" + num(r.Flow) + "&unitsFlow=" + code(r.FlowCode);
  a += "&headRated=" + num(r.Head) + "&unitsHead=" + code(r.HeadCode);
  // NPSHA is given in the head unit, so it is sent with the head's unit code.
  if (r.HasNPSHA) a += "&npshaRated=" + num(r.NPSHA) + "&unitsNPSH=" + code(r.HeadCode);
  // The one density serves as both the rated and the maximum value, and the unit code is repeated
  // after each. The suction pressure below is sent the same way.
  a += "&sgRated=" + num(r.Density) + "&unitsSG=" + code(r.DensityCode) + "&sgMax=" + num(r.Density) +
       "&unitsSG=" + code(r.DensityCode);
  if (r.HasTemperature) a += "&tempMax=" + num(r.Temperature) + "&unitsTemperature=" + code(r.TemperatureCode);
  a += "&viscosityRated=" + num(r.Viscosity) + "&unitsViscosity=" + code(r.ViscosityCode);
  a += "&pressureSuctionRated=" + num(r.SuctionPressure) + "&unitsPressure=" + code(r.PressureCode) +
       "&pressureSuctionMax=" + num(r.SuctionPressure) + "&unitsPressure=" + code(r.PressureCode);
  return a;
}

bool OpenRequestAddress(const std::string& address) {
  // An empty address is what BuildRequestAddress returns on failure.
  if (address.empty()) return false;
  return Shell::OpenWithDesktop(address);
}

}  // namespace PumpCatalogue
