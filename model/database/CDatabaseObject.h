#pragma once
// CDatabaseObject: one database file connected to the model (engineering, cost or energy cost
// database): which of its sections the model uses, its title, category and source type, and
// for cost databases the cost multipliers and scale-table flags. It turns itself into the
// one-line connection text that model files and scenarios store, and back.
#include <array>
#include <cstdint>
namespace READMOD { class KeywordFile; }
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/FileStamp.h"

class CDatabaseObject {
 public:
  static constexpr std::int16_t NumberOfFields = 21;
  static constexpr std::int16_t NumUserCostMultipliers = 10;
  static constexpr std::int16_t NumScaleTableFlags = 2;

  CDatabaseObject();

  std::string Description;             // the database's title
  std::string FileName = "None";       // full path; only its file-name part is stored
  std::int16_t DBCategory = 1;         // 1 engineering, 2 cost, 3 Means cost, 4 Kbase, 5 energy
  std::int16_t DBSourceType = 4;       // 1 internal, 2 local user, 3 network list, 4 user's list
  std::string DBParentDesc = "None";
  std::string DBParentFileName = "None";
  bool DBDeletedFlag = false;

  // Section status: -1 absent, 0 present and not used, 1 connected, 2 inactive.
  std::int16_t DBField(std::int16_t index) const;
  void SetDBField(std::int16_t index, std::int16_t status);
  bool IsDBFieldConnected(std::int16_t field) const { return DBField(field) == 1; }
  std::int16_t NumberOfFieldsConnectedOrInactive() const;

  void InitTempFields();
  std::int16_t GetTempField(std::int16_t field) const;
  // Sets a temporary status unless the section is absent; true when a preference section
  // (4 to 10, 17, 18, 21) becomes connected.
  bool SetTempField(std::int16_t field, std::int16_t setting);
  // Commits the temporary statuses; true when any changed.
  bool TransferTempFields();

  float UserCostMultiplier(std::int16_t index) const;
  void SetUserCostMultiplier(std::int16_t index, float value);
  std::int16_t ScaleTableFlag(std::int16_t tableType) const;
  void SetScaleTableFlag(std::int16_t tableType, std::int16_t value);

  // The connection text of the object.
  std::string BuildDBString() const;
  // Fills the object from a connection text; with a specified file path the file is scanned
  // for the sections it holds.
  void ParseDBInfo(const std::string& dbInfo, const std::string& fileName);
  // A file's text as a reader has just read it, with the file's stamp from before the reading.
  struct ReadText {
    FileStamp stamp;
    std::string_view text;
  };
  // The same for the file fileName whose text the caller has read: the sections are looked for
  // in that text instead of the file being read again.
  void ParseDBInfo(const std::string& dbInfo, const std::string& fileName, const ReadText& read);
  bool IsValidDBFile() const;
  // Makes FileName point to the file whose title is Description and returns it.
  std::string CheckDBFileName();
  // Searches an open file for the component heading of any available junction type: errFlag
  // 0 when one is found, -1 when none is.
  void FindAnyComponentField(READMOD::KeywordFile& file, std::int16_t& errFlag) const;
  // The sections to offer in a list: (text, item data) pairs, by flag -2 (every present
  // section but 14) or -1 (the sections the file holds; with showComponentTypes one entry per
  // component section, item data 200 + type code).
  std::vector<std::pair<std::string, std::int32_t>> FillDBSections(
      std::int16_t flag, const std::string& fileName, bool showComponentTypes) const;

  static std::string GetDBListNames(std::int16_t section);
  static std::string GetDBSectionHeader(std::int16_t section, std::int16_t strip = 0);
  static std::string GetCategoryHeader(std::int32_t category);
  static std::int16_t GetEngFieldFromCost(std::int16_t costField);

 private:
  void ParseInfo(const std::string& dbInfo, const std::string& fileName, const ReadText* read);
  void ScanFileSections(const ReadText* read);

  std::array<std::int16_t, NumberOfFields + 1> fields_{};
  std::array<std::int16_t, NumberOfFields + 1> tempFields_{};
  std::array<float, NumUserCostMultipliers + 1> multipliers_{};
  std::array<std::int16_t, NumScaleTableFlags> scaleFlags_{};
};
