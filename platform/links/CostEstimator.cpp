#include "platform/links/CostEstimator.h"

#include <utility>

namespace CostEstimator {

const char kNotAvailable[] = "The cost-estimating program is not available on this system.";

namespace {

// The only connection this system has: the program cannot be reached, so no project opens and
// nothing else is ever asked of it.
class NotAvailable final : public Connection {
 public:
  std::string OpenProject(const std::string& /*projectName*/) override { return kNotAvailable; }
  void CloseProject() override {}
  std::string ProjectName() const override { return std::string(); }
  bool FindItem(const Item& /*item*/) override { return false; }
  bool CreateItem(const Item& /*item*/) override { return false; }
  void DeleteItem(const Item& /*item*/) override {}
  std::vector<std::string> Children(const Item& /*item*/) override { return {}; }
  bool SetField(const Item& /*item*/, const std::string& /*field*/, const std::string& /*text*/) override {
    return false;
  }
  void SetFieldInUnits(const Item& /*item*/, const std::string& /*field*/, const std::string& /*unitCode*/,
                       double /*value*/) override {}
  std::string GetField(const Item& /*item*/, const std::string& /*field*/) override { return std::string(); }
  bool GetFieldInUnits(const Item& /*item*/, const std::string& /*field*/, const std::string& /*unitCode*/,
                       double& /*value*/) override {
    return false;
  }
  void Save(const Item& /*item*/) override {}
  RunResult Scan(const std::string& /*reportFile*/) override { return {}; }
  RunResult Evaluate(const std::string& /*reportFile*/) override { return {}; }
  bool LoadResults() override { return false; }
  std::vector<ComponentCost> Costs(const Item& /*component*/) override { return {}; }
};

Factory& InstalledFactory() {
  static Factory factory;
  return factory;
}

}  // namespace

std::unique_ptr<Connection> MakeConnection() {
  if (InstalledFactory()) return InstalledFactory()();
  return std::make_unique<NotAvailable>();
}

void SetConnectionFactory(Factory factory) { InstalledFactory() = std::move(factory); }

}  // namespace CostEstimator
