// Fuzz target: the converter's older-format inputs (models, user and custom databases, settings,
// additional losses), each converted as the converter window converts a listed file: recognised
// for its kind, checked for the lists of its kind, then run into a fresh output. The first byte
// chooses the kind and target (modulo the table below); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "convert/ConvertState.h"
#include "convert/CvtFile.h"
#include "convert/FileKinds.h"
#include "convert/Units.h"

namespace {

struct Pair {
  std::int16_t kind;
  std::int16_t target;
  const char* fileName;  // the user databases of two kinds are recognised by their names
};

// Every kind the converter takes with each target it offers for it (the pairs that need no
// conversion left out). The seeds of corpus/convert_inputs/ start with the position here.
constexpr Pair kPairs[] = {
    {1, 3, "model.tsd"},       {1, 4, "model.tsd"},       {1, 31, "model.tsd"},     {2, 3, "model.tsd"},
    {2, 4, "model.tsd"},       {2, 31, "model.tsd"},      {3, 12, "model.tsd"},     {4, 12, "model.tsd"},
    {4, 13, "model.tsd"},      {31, 12, "model.qrl"},     {31, 13, "model.qrl"},    {11, 12, "model.rvt"},
    {12, 3, "model.rvt"},      {12, 4, "model.rvt"},      {12, 31, "model.rvt"},    {211, 12, "user.dat"},
    {212, 13, "user.dat"},     {223, 13, "custom.dat"},   {210, 3, "tsd_user.dat"}, {210, 31, "tsd_user.dat"},
    {221, 3, "custom.dat"},    {221, 31, "custom.dat"},   {213, 22, "klm_user.dat"}, {222, 22, "custom.dat"},
    {101, 3, "vozidi3.ini"},   {101, 4, "vozidi3.ini"},   {101, 31, "vozidi3.ini"}, {301, 5, "losses.dat"},
    {302, 5, "losses.dat"},
};
constexpr std::size_t kPairCount = sizeof kPairs / sizeof kPairs[0];

// A folder of its own, removed at exit, holding the curve files the database seeds name.
std::string folder;

const std::string& WorkFolder() {
  if (!folder.empty()) return folder;
  std::string pattern = (std::filesystem::temp_directory_path() / "rurevuv-fuzz-convert-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  folder = pattern;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  std::ofstream(folder + "/gate.crv", std::ios::binary) << "0,0\r\n100,2.5\r\n200,10\r\n";
  std::ofstream(folder + "/pump.crv", std::ios::binary) << "0,200\r\n100,180\r\n200,120\r\n";
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Pair& pair = kPairs[data[0] % kPairCount];
  const std::string input = WorkFolder() + "/" + pair.fileName;
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  cvt::ResetRunState();
  cvt::CurrentFolder = WorkFolder();
  cvt::InputFileName = input;
  cvt::SourceKind = pair.kind;
  cvt::TargetFormat = pair.target;
  cvt::Units::InitUnitFamilies();
  try {
    if (cvt::FileKinds::CheckForFileType(input, pair.kind) != 0) return 0;
  } catch (const cvt::RunError&) {
    return 0;
  }
  if (!cvt::InFile.Open(input)) return 0;
  if (cvt::FileKinds::HoldsListsOfKind(cvt::InFile, pair.kind) && cvt::OutFile.Open(WorkFolder() + "/converted.out")) {
    try {
      cvt::FileKinds::RunConverterOfKind(pair.kind);
    } catch (const cvt::RunError&) {
      // a damaged file: the run reports it and keeps the source
    }
  }
  cvt::InFile.Close();
  cvt::OutFile.Close();
  return 0;
}
