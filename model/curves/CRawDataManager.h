#pragma once
// CRawDataManager: the register of the model's shared X-Y data sets. Junctions and pump
// configurations hold only the key of a set; the set lives here once, with the list of
// junction numbers that use it in each scenario. The register writes and reads the model
// file's "[RAW DATA SETS]" and "[RAW DATA REFERENCES]" sections.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CRawDataSet;
namespace READMOD {
class KeywordFile;
}

class CRawDataManager {
 public:
  CRawDataManager();
  ~CRawDataManager();
  CRawDataManager(const CRawDataManager&) = delete;
  CRawDataManager& operator=(const CRawDataManager&) = delete;

  std::int16_t NumRawDataSets() const { return static_cast<std::int16_t>(sets_.size() - 1); }
  // The set at the index; null outside 1..count.
  CRawDataSet* RawDataSet(std::int16_t index) const;
  // Index of the first set with the key (exact compare); 0 when none.
  std::int16_t GetDataSetIndex(const std::string& key) const;
  // 0 when a set with the key exists; else appends a new empty set with the key.
  std::int16_t CreateRawDataSet(const std::string& key);
  // The first free key "RDS" n, n = 1, 2, ...
  std::string GetNextRawDataRef() const;
  void DestroyRawDataSet(std::int16_t index);
  void ClearAllRawDataSets();
  void ClearUnusedDataSets();

  // -1 for object 0; 0 for an unknown key; else the set's AddRefObj result.
  std::int16_t AddRawDataReference(const std::string& key, std::int16_t object,
                                   std::int16_t scenario, std::int16_t kind);
  void RemoveRawDataReference(const std::string& key, std::int16_t object, std::int16_t scenario);
  void RemoveAllReferencesOfTag(std::int16_t object, std::int16_t kind, std::int16_t scenario);
  bool IsObjectReferenced(const std::string& key, std::int16_t object) const;
  void ClearAllReferences(std::int16_t scenario);
  void DeleteAndShiftScenarioReferences(std::int16_t scenario);
  void ChangeRawDataRefsOnDataSetChange(std::int16_t object, std::int16_t kind,
                                        const std::string& previousKey, const std::string& newKey);
  void UpdateDataForAllReferences(std::int16_t currentJctIndex, std::int16_t kind,
                                  const std::string& oldKey, const std::string& newKey,
                                  std::int16_t dataKind);

  // Model file sections (lines end with CR LF).
  void WriteAllRawDataSets(std::ostream& file);
  void WriteAllRawDataReferences(std::ostream& file, bool includedScenariosOnly) const;
  // A set whose line is refused is not kept; ReadErrors() lists the reasons of the last reading.
  void ReadAllRawDataSets(READMOD::KeywordFile& file);
  const std::vector<std::string>& ReadErrors() const { return readErrors_; }
  void ReadRawDataReferences(READMOD::KeywordFile& file);
  void PrintRawDataReferences(std::int16_t /*first*/, std::int16_t /*last*/) const {}

 private:
  // Each set's key with its index (the first set of a key when two share it).
  std::unordered_map<std::string, std::int16_t> KeyIndexes() const;
  std::vector<std::unique_ptr<CRawDataSet>> sets_;  // slot 0 unused
  std::vector<std::string> readErrors_;
};
