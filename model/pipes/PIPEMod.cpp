/*
 * Resolves pipe material, size and type names to library indexes, compares schedule names, and
 * upgrades stored fitting lists in two stages. ConvertImportedLossCodes widens the oldest codes to
 * six digits through ConvertOldLossCode and writes fixed-column items; ConvertImportedLossItems
 * reads those same columns and writes colon-separated items. A column changed in one converter
 * must therefore change in the other. The code keeps no state between calls, and text positions in
 * the helpers count from 1.
 */
#include "model/pipes/PIPEMod.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/CommonNumbers.h"
#include "common/READMOD_Fields.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"

namespace PIPEMod {

void FindPipeSizeIndexes(const std::string& materialName, const std::string& sizeName,
                         const std::string& typeName, std::int16_t& materialIndex,
                         std::int16_t& sizeIndex, std::int16_t& typeIndex) {
  // The outputs are filled only after the last look-up succeeds, so a caller never sees a material
  // index paired with a missing size or type. Each look-up depends on the one before it, since
  // sizes belong to a material and types to a size.
  materialIndex = sizeIndex = typeIndex = 0;
  const std::int16_t m = CUSTOM::FindPipeMaterialIndex(DBText::Trim(materialName));
  if (m == 0) return;
  const CPipeMaterial* material = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
  const std::int16_t s = material->GetSizeIndex(DBText::Trim(sizeName));
  if (s == 0) return;
  const std::int16_t t = material->PipeSize(s)->GetTypeIndex(DBText::Trim(typeName));
  if (t == 0) return;
  materialIndex = m;
  sizeIndex = s;
  typeIndex = t;
}

namespace {
bool BeginsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}
}  // namespace

std::string GetScheduleBaseName(const std::string& typeName) {
  if (BeginsWith(typeName, "STD")) return "STD";
  if (BeginsWith(typeName, "XXS")) return "XXS";
  // A name starting with "XXS" cannot start with "XS", so the extra search only rejects names that
  // mention "XXS" further on.
  if (BeginsWith(typeName, "XS") && typeName.find("XXS") == std::string::npos) return "XS";
  return typeName;
}

// The arguments are not interchangeable: schedule "STD" accepts type "STD 40", but schedule "STD
// 40" does not accept type "STD".
bool IsSameScheduleName(const std::string& scheduleName, const std::string& typeName) {
  if (DBText::EqualNoCase(scheduleName, typeName)) return true;
  if (DBText::EqualNoCase(scheduleName, "STD")) return BeginsWith(typeName, "STD");
  if (DBText::EqualNoCase(scheduleName, "XXS")) return BeginsWith(typeName, "XXS");
  if (DBText::EqualNoCase(scheduleName, "XS")) {
    return BeginsWith(typeName, "XS") && typeName.find("XXS") == std::string::npos;
  }
  return false;
}

namespace {

// The blank-separated items of a fitting list, read while the position stands before the last
// character, up to the first empty item.
std::vector<std::string> ReadItems(const std::string& text) {
  std::vector<std::string> items;
  std::int32_t position = 1;
  const auto length = static_cast<std::int32_t>(text.size());
  while (position < length) {
    std::string item;
    int status = 0;
    READMOD::ReadNextTextField(text, position, 1, item, status, true);
    if (status != 0) break;
    items.push_back(item);
  }
  return items;
}

std::string Mid(const std::string& text, std::size_t start1, std::size_t length) {
  // Items may end before a later column; returning an empty string here keeps substr from throwing
  // on a start beyond the end.
  if (start1 == 0 || start1 > text.size()) return std::string();
  return text.substr(start1 - 1, length);
}

std::string From(const std::string& text, std::size_t start1) {
  if (start1 == 0 || start1 > text.size()) return std::string();
  return text.substr(start1 - 1);
}

std::int32_t IntOf(const std::string& text) { return CommonNumbers::ParseLongValue(text, false); }

std::string SixDigits(std::int32_t code) {
  char buffer[16];
  // Leading zeros keep the columns that follow the code in place.
  std::snprintf(buffer, sizeof buffer, "%06d", code);
  return buffer;
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "" : " ") + item;
  return text;
}

}  // namespace

std::int32_t ConvertOldLossCode(std::int32_t oldCode, std::int32_t angle) {
  const std::string s = std::to_string(oldCode);
  const std::int32_t a = s.size() < 2 ? 0 : IntOf(s.substr(0, 2));
  if (a >= 1 && a <= 9) return oldCode;
  // The inserted zero turns 800 into 8000.
  if (a >= 80) return IntOf(s.substr(0, 1) + "0" + s.substr(1));
  if (s.size() < 4) return oldCode;
  // General case: a zero goes after each of the first two digits, followed by the last two digits,
  // so 2003 becomes 200003.
  std::int32_t code = IntOf(s.substr(0, 1) + "0" + s.substr(1, 1) + "0" + s.substr(s.size() - 2));
  if (oldCode == 1001) {
    if (angle == 45) code += 3;
  } else if (oldCode == 1101) {
    // The position in the table is the offset from the base code: 1101 becomes 101001, and with 30
    // degrees 101002. An angle not listed keeps the base code.
    static const std::int32_t kAngles[] = {15, 30, 45, 60, 75};
    for (std::int32_t i = 0; i < 5; ++i) {
      if (angle == kAngles[i]) code += i + 1;
    }
  } else if (oldCode >= 1201 && oldCode <= 1212) {
    // The last two digits plus one become the middle pair of the new code: 1205 gives n = 6 and
    // 106001, 1212 gives 113001. A listed angle then adds its offset, so 1205 at 45 degrees ends
    // as 106004.
    const std::int32_t n = IntOf(s.substr(2, 2)) + 1;
    code = IntOf(s.substr(0, 1) + (n < 10 ? "0" : "") + std::to_string(n) + "001");
    static const std::int32_t kAngles[] = {15, 30, 45, 60, 75, 105, 120, 135, 150, 165};
    for (std::int32_t i = 0; i < 10; ++i) {
      if (angle == kAngles[i]) code += i + 1;
    }
  }
  return code;
}

std::string ConvertImportedLossCodes(const std::string& text) {
  if (CommonStrings::IsTextUnspecified(text)) return std::string();
  std::vector<std::string> converted;
  for (const auto& s : ReadItems(text)) {
    std::int32_t category = 0;
    std::int32_t oldCode = 0;
    if (s[0] == '8' || !std::isdigit(static_cast<unsigned char>(s[0]))) {
      oldCode = 800;
      category = 80;
    } else {
      category = IntOf(s.substr(0, 2));
      oldCode = IntOf(s.substr(0, 4));
    }
    if (category >= 1 && category <= 4) {
      // These items keep their layout and only gain a third category digit: "0109005002" becomes
      // "00109005002", read later as category 1, angle 90, ratio 0.50 and quantity 2.
      converted.push_back("0" + s);
      continue;
    }
    const std::int32_t angle = s.size() >= 7 ? IntOf(Mid(s, 5, 3)) : 0;
    const std::int32_t code = ConvertOldLossCode(oldCode, angle);
    if (category >= 80) {
      // The first character gives way to the new code, so "81.5" becomes "80001.5"; the second
      // stage reads the K value from character 4, "01.5".
      converted.push_back(std::to_string(code) + From(s, 2));
    } else if (category >= 10 && category <= 12) {
      // The angle is now part of the code, so its three columns are zeroed to hold the quantity at
      // column 10: "110103002" becomes "10100200002".
      converted.push_back(SixDigits(code) + "000" + (s.size() < 8 ? std::string() : From(s, 8)));
    } else {
      // No angle columns here; the quantity directly follows the code, as in "200302" to
      // "20000302".
      converted.push_back(SixDigits(code) + From(s, 5));
    }
  }
  return Join(converted);
}

std::string ConvertImportedLossItems(const std::string& text) {
  if (CommonStrings::IsTextUnspecified(text)) return std::string();
  std::vector<std::string> converted;
  // Declared outside the loop, so an item in none of the ranges below keeps the quantity of the
  // item before it.
  float quantity = 0.0f;
  for (const auto& s : ReadItems(text)) {
    const std::int32_t d = IntOf(Mid(s, 1, 3));
    std::int32_t f = IntOf(Mid(s, 1, 6));
    float angle = 0.0f;
    float ratio = 0.0f;
    std::string kValue;
    if (d >= 1 && d <= 4) {
      angle = CommonNumbers::ParseSingleValue(Mid(s, 4, 3), true, false);
      ratio = CommonNumbers::ParseSingleValue(Mid(s, 7, 3), true, false) / 100.0f;
      quantity = CommonNumbers::ParseSingleValue(Mid(s, 10, 2), true, false);
    } else if (d >= 100 && d <= 199) {
      quantity = CommonNumbers::ParseSingleValue(Mid(s, 10, 2), true, false);
    } else if (d >= 200 && d <= 699) {
      quantity = CommonNumbers::ParseSingleValue(Mid(s, 7, 2), true, false);
    } else if (d >= 800) {
      kValue = CommonNumbers::FileNumberText(CommonNumbers::ParseSingleValue(From(s, 4), true, false));
      quantity = 1.0f;
      ratio = -1.0f;
      f = 99999;
    }
    std::int32_t g = d;
    // For categories 1 to 4 the six characters include angle digits and reach at most 004999, so
    // this test leaves them with their category as code. Larger codes stand for themselves unless
    // they fall in a group that is merged into its first member, such as 200007 into 200003.
    if (f > 4999) {
      if (f == 99999) g = 800;
      else if (f >= 200004 && f <= 200012) g = 200003;
      else if (f == 202002 || f == 202003) g = 202001;
      else if (f >= 205005 && f <= 205013) g = 205004;
      else if (f >= 205015 && f <= 205019) g = 205014;
      else if (f >= 300004 && f <= 300009) g = 300003;
      else if (f == 302002 || f == 302003) g = 302001;
      else if (f == 302005 || f == 302006) g = 302004;
      else g = f;
    }
    std::string item = std::to_string(g) + ":" + CommonNumbers::FileNumberText(quantity);
    // Six-digit codes are written with a quantity only; shorter ones, including 800, also carry
    // the angle or K value and the ratio.
    if (g <= 99999) {
      item += ":" + (kValue.empty() ? CommonNumbers::FileNumberText(angle) : kValue) + ":" +
              CommonNumbers::FileNumberText(ratio);
    }
    converted.push_back(item);
  }
  return Join(converted);
}

}  // namespace PIPEMod
