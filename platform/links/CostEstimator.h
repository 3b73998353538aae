#pragma once
// CostEstimator: our layer over the outside capital-cost estimating program. A project of that
// program holds areas, components in the areas (each of one of the program's models) and the
// cost-adjustment record of a component; each item has named fields. The program evaluates the
// project and reports the material and installation costs of every component.
//
// The program is a desktop automation server that this system cannot reach, so the connection
// made by default answers "not available" when a project is opened. Tests install a connection
// of their own (SetConnectionFactory).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CostEstimator {

// Item kinds of a project.
constexpr int kArea = 155;
constexpr int kComponent = 1705;
constexpr int kCostAdjustment = 7105;

// One item: its name, kind and parent (the parent's name; empty for an area, whose parent is the
// project). A component carries the code of its model.
struct Item {
  std::string Name;
  int Kind = kComponent;
  std::string Parent;
  std::string ModelCode;
};

// The outcome of a scan or an evaluation: whether it ran, and its counts of errors, warnings
// and items.
struct RunResult {
  bool Succeeded = false;
  long Errors = 0;
  long Warnings = 0;
  long Items = 0;
};

// One cost of a component as the evaluation reports it: its cost category (0 equipment to
// 8 paint) and the material and labour amounts in the project's currency.
struct ComponentCost {
  int Category = 0;
  double Material = 0.0;
  double Labor = 0.0;
};

class Connection {
 public:
  virtual ~Connection() = default;
  // Starts the program, logs on and opens, checks and activates the project: "" when it is
  // open, else why it is not.
  virtual std::string OpenProject(const std::string& projectName) = 0;
  // Closes the project and logs off; nothing when none is open.
  virtual void CloseProject() = 0;
  virtual std::string ProjectName() const = 0;

  // True when the item exists (find), or was made (create; an existing item of that name is
  // replaced).
  virtual bool FindItem(const Item& item) = 0;
  virtual bool CreateItem(const Item& item) = 0;
  virtual void DeleteItem(const Item& item) = 0;
  // The names of the items under an item.
  virtual std::vector<std::string> Children(const Item& item) = 0;
  // Sets a field from a text; false (the field unchanged) when the program rejects the text.
  virtual bool SetField(const Item& item, const std::string& field, const std::string& text) = 0;
  // Sets a field to a number in one of the program's unit codes ("FEET", "IN DIAM", "GPM", "HP").
  virtual void SetFieldInUnits(const Item& item, const std::string& field, const std::string& unitCode,
                               double value) = 0;
  // The text of a field ("" when it has none).
  virtual std::string GetField(const Item& item, const std::string& field) = 0;
  // The number of a field in one of the program's unit codes; false when the field holds none.
  virtual bool GetFieldInUnits(const Item& item, const std::string& field, const std::string& unitCode,
                               double& value) = 0;
  // Stores the fields set on the item.
  virtual void Save(const Item& item) = 0;

  // Scans the project (report file "Result.scn") and evaluates it ("Result.ccp").
  virtual RunResult Scan(const std::string& reportFile) = 0;
  virtual RunResult Evaluate(const std::string& reportFile) = 0;
  // Loads the project's evaluated results, from which the costs are read; false when it has none.
  virtual bool LoadResults() = 0;
  // The evaluated costs of a component after an evaluation; empty when it has none.
  virtual std::vector<ComponentCost> Costs(const Item& component) = 0;
};

// The message of a connection that cannot reach the program.
extern const char kNotAvailable[];

// A new connection: by default one that is never available.
std::unique_ptr<Connection> MakeConnection();
using Factory = std::function<std::unique_ptr<Connection>()>;
// Installs the maker of connections (null restores the default).
void SetConnectionFactory(Factory factory);

}  // namespace CostEstimator
