#pragma once
// A clean model for pipe tests: unit tables built, preferences at their defaults, an empty pipe
// list with its scratch pipe and a fresh number register; messages are captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"

class PipeTest : public ::testing::Test {
 protected:
  static std::vector<std::string>& Messages() {
    static std::vector<std::string> messages;
    return messages;
  }
  // The title each message box was shown under ("" for the application's own).
  static std::vector<std::string>& MessageTitles() {
    static std::vector<std::string> titles;
    return titles;
  }

  void SetUp() override {
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::InputPrefs.PreferredUnits[Units::kPercent] = "Percent";
    COMPDATA::InputPrefs.PreferredUnits[Units::kTimeLong] = "years";
    COMPDATA::SysProps = SysPropsData{};
    COMPDATA::WorkspacePrefs = WorkspacePrefsData{};
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList[0]->ThisIsATempObj = true;
    GLOBAL::NumPipes = 0;
    GLOBAL::LabelsChanged = false;
    Messages().clear();
    MessageTitles().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string& title, int) {
      Messages().push_back(text);
      MessageTitles().push_back(title);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
  }

  void TearDown() override {
    COMMON::SetMessageBoxHandler(nullptr);
    COMMON::SetBeepHandler(nullptr);
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
  }

  // Appends a pipe to the model with its number registered.
  CPipe& AddPipe(std::int16_t number) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    return pipe;
  }

  // A straight cylindrical pipe: 100 feet in one segment, 6 inches inside diameter.
  static void MakeSimple(CPipe& pipe) {
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("feet");
    pipe.AddLengthSegment(100.0f, 0.0f);
    pipe.SetID(6.0f);
    pipe.SetIDUnits("inches");
    pipe.SetRoughnessUnits("inches");
    pipe.SetRoughness(0.0018f);
    pipe.UpstreamJctLabel = 1;
    pipe.DownstreamJctLabel = 2;
  }
};
