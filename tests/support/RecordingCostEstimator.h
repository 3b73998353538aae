#pragma once
// A stand-in for the outside cost-estimating program: a project in memory that records every
// call the link makes, keeps the items and their fields, rejects the field texts it is told to,
// and reports the costs a test gives it. Its state outlives each connection, as the program's
// project outlives each run of the link.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/links/CostEstimator.h"

namespace test_support {

class RecordingCostEstimator final : public CostEstimator::Connection {
 public:
  struct State {
    std::string OpenError;                   // "" opens the project
    std::vector<std::string> Calls;          // "Create 1705 P1/P1 - R1 - 2 in" and so on
    std::set<std::string> Items;             // keys of the items that exist
    std::map<std::string, std::map<std::string, std::string>> Fields;  // item key -> field -> text
    std::map<std::string, int> Saves;        // item key -> saves
    std::set<std::string> Rejected;          // field texts the program refuses
    std::map<std::string, std::vector<CostEstimator::ComponentCost>> Costs;  // component name -> costs
    bool Open = false;
    int Opens = 0;
    bool NoResults = false;                  // the evaluated results cannot be loaded
    // With MatchModelCodes a component is found only under the model code it was made with.
    bool MatchModelCodes = false;
    std::map<std::string, std::string> ModelCodes;  // item key -> model code it was made with
  };

  explicit RecordingCostEstimator(std::shared_ptr<State> state) : s_(std::move(state)) {}

  static std::string Key(const CostEstimator::Item& item) {
    return std::to_string(item.Kind) + " " + item.Parent + "/" + item.Name;
  }
  static std::string ComponentKey(const std::string& area, const std::string& name) {
    return Key({name, CostEstimator::kComponent, area, std::string()});
  }

  std::string OpenProject(const std::string& projectName) override {
    s_->Calls.push_back("Open " + projectName);
    ++s_->Opens;
    s_->Open = s_->OpenError.empty();
    name_ = projectName;
    return s_->OpenError;
  }
  void CloseProject() override {
    if (s_->Open) s_->Calls.push_back("Close");
    s_->Open = false;
  }
  std::string ProjectName() const override { return name_; }
  bool FindItem(const CostEstimator::Item& item) override {
    s_->Calls.push_back("Find " + Key(item));
    if (s_->MatchModelCodes && item.Kind == CostEstimator::kComponent) {
      const auto made = s_->ModelCodes.find(Key(item));
      if (made == s_->ModelCodes.end() || made->second != item.ModelCode) return false;
    }
    return s_->Items.count(Key(item)) > 0;
  }
  bool CreateItem(const CostEstimator::Item& item) override {
    s_->Calls.push_back("Create " + Key(item) + (item.ModelCode.empty() ? "" : " [" + item.ModelCode + "]"));
    s_->Items.insert(Key(item));
    s_->ModelCodes[Key(item)] = item.ModelCode;
    s_->Fields[Key(item)].clear();
    return true;
  }
  void DeleteItem(const CostEstimator::Item& item) override {
    s_->Calls.push_back("Delete " + Key(item));
    s_->Items.erase(Key(item));
    s_->Fields.erase(Key(item));
  }
  std::vector<std::string> Children(const CostEstimator::Item& item) override {
    std::vector<std::string> names;
    const std::string prefix = std::to_string(CostEstimator::kComponent) + " " + item.Name + "/";
    for (const std::string& key : s_->Items) {
      if (key.rfind(prefix, 0) == 0) names.push_back(key.substr(prefix.size()));
    }
    return names;
  }
  bool SetField(const CostEstimator::Item& item, const std::string& field, const std::string& text) override {
    if (s_->Rejected.count(text) > 0) return false;
    s_->Fields[Key(item)][field] = text;
    return true;
  }
  void SetFieldInUnits(const CostEstimator::Item& item, const std::string& field, const std::string& unitCode,
                       double value) override {
    char text[64];
    std::snprintf(text, sizeof text, "%g %s", value, unitCode.c_str());
    s_->Fields[Key(item)][field] = text;
  }
  std::string GetField(const CostEstimator::Item& item, const std::string& field) override {
    const auto found = s_->Fields.find(Key(item));
    if (found == s_->Fields.end()) return std::string();
    const auto value = found->second.find(field);
    return value == found->second.end() ? std::string() : value->second;
  }
  // Fields set in units hold "<number> <unit code>"; the stand-in keeps one unit per field.
  bool GetFieldInUnits(const CostEstimator::Item& item, const std::string& field, const std::string& /*unitCode*/,
                       double& value) override {
    const std::string text = GetField(item, field);
    if (text.empty()) return false;
    value = std::strtod(text.c_str(), nullptr);
    return true;
  }
  void Save(const CostEstimator::Item& item) override { ++s_->Saves[Key(item)]; }
  CostEstimator::RunResult Scan(const std::string& reportFile) override {
    s_->Calls.push_back("Scan " + reportFile);
    return {true, 0, 0, static_cast<long>(s_->Items.size())};
  }
  CostEstimator::RunResult Evaluate(const std::string& reportFile) override {
    s_->Calls.push_back("Evaluate " + reportFile);
    return {true, 0, 0, static_cast<long>(s_->Items.size())};
  }
  bool LoadResults() override {
    s_->Calls.push_back("Load results");
    return !s_->NoResults;
  }
  std::vector<CostEstimator::ComponentCost> Costs(const CostEstimator::Item& component) override {
    const auto found = s_->Costs.find(component.Name);
    return found == s_->Costs.end() ? std::vector<CostEstimator::ComponentCost>{} : found->second;
  }

  // Makes every connection of the link a connection to this project.
  static std::shared_ptr<State> Install() {
    auto state = std::make_shared<State>();
    CostEstimator::SetConnectionFactory([state] { return std::make_unique<RecordingCostEstimator>(state); });
    return state;
  }

 private:
  std::shared_ptr<State> s_;
  std::string name_;
};

}  // namespace test_support
