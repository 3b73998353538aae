// The shipped examples opened one after another through File > Open and run: each gives the
// same output as when it was the first model opened, whatever model was read before it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"


namespace {

class ModelsOpenedInTurnTest : public RunningProgramFixture {
 protected:
  ModelsOpenedInTurnTest() : RunningProgramFixture("models-opened-in-turn") {}

  // File > Open of the example, Run, and the texts of its pipe and junction output tables.
  std::vector<std::string> OpenAndRun(const std::string& name) {
    OpenShippedExample(name);
    EXPECT_TRUE(main->ModelReady()) << name;
    RunToOutput();
    std::vector<std::string> texts;
    for (const ui::FlexGrid* grid : {&main->OutputWindow()->GRD_PipeOutput, &main->OutputWindow()->GRD_JunctionOutput[0]}) {
      for (int r = 0; r < grid->rows(); ++r) {
        for (int c = 0; c < grid->cols(); ++c) texts.push_back(grid->textMatrix(r, c));
      }
    }
    return texts;
  }
};

TEST_F(ModelsOpenedInTurnTest, EachModelReadsAsWhenOpenedFirst) {
  const std::vector<std::string> names = {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl",
                                          "Heat Exchanger Line.qrl"};
  std::map<std::string, std::vector<std::string>> first;
  for (const std::string& name : names) first[name] = OpenAndRun(name);
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    SCOPED_TRACE(*it);
    const std::vector<std::string> again = OpenAndRun(*it);
    EXPECT_GT(again.size(), 4u);
    EXPECT_EQ(again, first[*it]);
  }
}

}  // namespace
