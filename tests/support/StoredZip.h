/*
 * Builds the whole archive in memory and writes it to disk in one go. The workbook writer turns
 * sheets and shared texts into named XML parts and hands them to the zip writer, which checksums
 * each part, appends it behind a local header and collects a matching directory record. The
 * directory and its end record follow the last entry, because they hold offsets known only by
 * then.
 */
#pragma once
// Writes a zip archive whose entries are stored uncompressed: enough to make small workbooks of
// XML parts in a test without a zip library.
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Bitwise CRC-32 in the reflected form zip uses, without a lookup table. Empty data gives 0, and
// "123456789" gives 0xCBF43926.
inline std::uint32_t ZipCrc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // mixed in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// entries: (name, content) pairs in archive order.
inline bool WriteStoredZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out, central;
  // Zip fields are little-endian whatever the host: 0x04034b50 goes out as 50 4B 03 04, the "PK"
  // signature.
  auto put16 = [](std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
  };
  for (const auto& [name, data] : entries) {
    // Taken before the local header is appended, since the directory record must point at that
    // header's first byte.
    const auto offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = ZipCrc32(data);
    const auto size = static_cast<std::uint32_t>(data.size());
    put32(out, 0x04034b50);
    // Method 0 means stored; 0x21 is the DOS date 1 January 1980 (month 1 << 5 | day 1).
    put16(out, 20); put16(out, 0); put16(out, 0); put16(out, 0); put16(out, 0x21);
    // Compressed and uncompressed sizes are equal because nothing is compressed.
    put32(out, crc); put32(out, size); put32(out, size);
    put16(out, static_cast<std::uint32_t>(name.size())); put16(out, 0);
    out += name + data;
    put32(central, 0x02014b50);
    put16(central, 20); put16(central, 20); put16(central, 0); put16(central, 0); put16(central, 0);
    put16(central, 0x21);
    put32(central, crc); put32(central, size); put32(central, size);
    put16(central, static_cast<std::uint32_t>(name.size()));
    put16(central, 0); put16(central, 0); put16(central, 0); put16(central, 0);
    put32(central, 0); put32(central, offset);
    central += name;
  }
  // Must be read before the directory is appended, while the size of out is still the directory's
  // start.
  const auto centralOffset = static_cast<std::uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0); put16(out, 0);
  put16(out, static_cast<std::uint32_t>(entries.size())); put16(out, static_cast<std::uint32_t>(entries.size()));
  put32(out, static_cast<std::uint32_t>(central.size())); put32(out, centralOffset);
  put16(out, 0);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out;
  return static_cast<bool>(file);
}

// A workbook of XML parts with the named sheets; each sheet's rows are given as the XML of its
// <sheetData> element; shared texts as the <si> items' texts.
inline bool WriteXlsx(const std::string& path, const std::vector<std::pair<std::string, std::string>>& sheets,
                      const std::vector<std::string>& sharedTexts = {}) {
  std::string workbook =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
      "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<sheets>";
  std::string rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                     "openxmlformats.org/package/2006/relationships\">";
  std::vector<std::pair<std::string, std::string>> entries;
  // The 1-based number ties the parts together: the first sheet has rId1, which resolves to
  // worksheets/sheet1.xml relative to xl/. Names and row XML are inserted unescaped, so callers
  // pass them already valid as XML.
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    workbook += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    rels += "<Relationship Id=\"rId" + n + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    entries.emplace_back("xl/worksheets/sheet" + n + ".xml",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas."
                         "openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
                             sheets[i].second + "</sheetData></worksheet>");
  }
  workbook += "</sheets></workbook>";
  rels += "</Relationships>";
  entries.emplace_back("xl/workbook.xml", workbook);
  entries.emplace_back("xl/_rels/workbook.xml.rels", rels);
  if (!sharedTexts.empty()) {
    std::string sst = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/"
                      "spreadsheetml/2006/main\">";
    // Order matters: a cell refers to a shared text by its zero-based position here.
    for (const std::string& t : sharedTexts) sst += "<si><t>" + t + "</t></si>";
    sst += "</sst>";
    entries.emplace_back("xl/sharedStrings.xml", sst);
  }
  return WriteStoredZip(path, entries);
}

}  // namespace testsupport
