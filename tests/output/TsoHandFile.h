#pragma once
// Time-series output files laid out by hand for the reader tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

// A file written record by record: 1-based records, little-endian singles.
struct TsoHandFile {
  std::vector<float> records{0.0f};
  void Add(float v) { records.push_back(v); }
  void Set(std::size_t r, float v) {
    if (records.size() <= r) records.resize(r + 1, 0.0f);
    records[r] = v;
  }
  void Save(const std::filesystem::path& path, std::size_t keepRecords = static_cast<std::size_t>(-1), std::size_t extraBytes = 0) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::size_t last = std::min(keepRecords, records.size() - 1);
    for (std::size_t r = 1; r <= last; ++r) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &records[r], 4);
      const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                             static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
      out.write(bytes, 4);
    }
    for (std::size_t i = 0; i < extraBytes; ++i) out.put('\x7f');
  }
};

// The reference layout: 2 pipes (numbers 10 and 20), 1 junction (5), a three-way valve 8 (two
// valve entries), pipe parameters 3 and 7 each step and 102 once, junction parameter 1, valve
// parameter 2, pipe cost kind 1 and junction cost kind 9; 20 time steps stored every 5th
// (steps 0, 5, 10, 15, 20). Records: header 1-47, lists 48-54, objects 55-59, static 60-61,
// steps from 62 (7 records each), cost block from 97 to 101.
inline TsoHandFile TsoReferenceFile(int version = 5) {
  TsoHandFile f;
  std::map<int, float> h = {{1, 5.0f},  {2, 11.0f}, {3, 7.0f},  {5, 2.0f},  {6, 1.0f},  {7, 2.0f},  {8, 1.0f},
                            {9, 0.0f},  {10, 1.0f}, {13, 2.0f}, {14, 1.0f}, {21, 4.0f}, {22, 0.0f}, {23, 14.7f},
                            {24, 1.0f}, {27, 20.0f}, {28, 5.0f}, {29, 2.0f}, {30, 0.0f}, {31, 40.0f}, {46, 1.0f},
                            {47, 1.0f}};
  for (int r = 1; r <= 47; ++r) f.Add(h.count(r) ? h[r] : 0.0f);
  f.records[1] = static_cast<float>(version);
  for (const float id : {3.0f, 7.0f, 102.0f, 1.0f, 2.0f, 1.0f, 9.0f}) f.Add(id);
  for (const float number : {10.0f, 20.0f, 5.0f, 8.0f, -8.0f}) f.Add(number);
  while (f.records.size() <= 101) f.Add(static_cast<float>(f.records.size()) + 0.25f);
  return f;
}

