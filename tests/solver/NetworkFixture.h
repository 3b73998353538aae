#pragma once
// Small networks for the solver tests, drawn through the pipe and junction objects: junctions
// of a type code with their numbers, pipes between junction numbers (0 for an end connected to
// nothing), and a compact text of every leg the solver built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"

// Junction type codes the tests draw with.
enum NetworkJctType : std::int16_t {
  kBranch = 1, kReservoir = 2, kAssignedFlow = 3, kAssignedPressure = 4, kAreaChange = 5, kElbow = 6, kTeeWye = 7,
  kValve = 8, kControlValve = 9, kCheckValve = 10, kDeadEnd = 11, kOrifice = 12, kVenturi = 13, kScreen = 14,
  kHeatExchanger = 15, kSpray = 16, kPump = 17, kJetPump = 18, kVolumeBalance = 19, kGeneralComponent = 20,
  kReliefValve = 21, kThreeWayValve = 27
};

// Water as the tests take it: density (lbm/ft3) and the gravitational constant (lbm ft/lbf s2).
inline constexpr double kRho = 62.4;
inline constexpr double kGc = 32.17404;

class NetworkFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::PipeTagRegister = std::make_unique<CTagRegister>();
    COMPDATA::PipeTagRegister->RegisterType = 2;
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
    SOLVMOD::ClearLegObjects();
    SOLVMOD::NumIsolatedPressures = 0;  // a run's flow-path checks find them afresh
    SOLVMOD::RunStatus = 0;
  }
  void TearDown() override {
    SOLVMOD::ClearLegObjects();
    SOLVMOD::NumIsolatedPressures = 0;
    SOLVMOD::RunStatus = 0;
    ProjectFixture::TearDown();
  }

  CJctCommon& Jct(std::int16_t type, std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->UpdateTagOnly(number);
    jct->InitializeJctType(type);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }

  // An inline-exit relief valve as a valve is made (open), cracking at 1 psid and discharging
  // through a Cv of 20 to 20 psia: it stays open wherever its line gives it more than 21 psia.
  CJctReliefValve& InlineExitReliefValve(std::int16_t number) {
    CJctReliefValve& relief = *Jct(kReliefValve, number).TypedSlot<CJctReliefValve>(kReliefValve);
    relief.ValveType = 3;
    relief.LossType = 0;
    relief.SetLossValueUser(20.0f);
    relief.CrackPressureType = 1;
    relief.CrackPressure = 1.0f;
    relief.CrackPressureUnits = "psid";
    relief.BackPressure = 20.0f;
    relief.BackPressureUnits = "psia";
    return relief;
  }

  static CJctCommon* JctByNumber(std::int16_t number) {
    for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i) {
      if (GLOBAL::JctList[i]->Number() == number) return GLOBAL::JctList[i].get();
    }
    return nullptr;
  }

  // A pipe from junction `up` to junction `down` (numbers; 0 connects nothing).
  CPipe& Pipe(std::int16_t number, std::int16_t up, std::int16_t down) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    pipe.UpstreamJctLabel = up;
    pipe.DownstreamJctLabel = down;
    if (CJctCommon* j = JctByNumber(up)) j->AddPipe(static_cast<std::int16_t>(-number), false, true);
    if (CJctCommon* j = JctByNumber(down)) j->AddPipe(number, false, true);
    return pipe;
  }

  static CPipe& PipeAt(std::int16_t index) { return *GLOBAL::PipeList[static_cast<std::size_t>(index)]; }
  static CJctCommon& JctAt(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }

  // Legs as text: first junction number ("-" when missing), then each pipe with its sign and the
  // junction at its far end ("-" when missing).
  static std::vector<std::string> LegTexts() {
    std::vector<std::string> texts;
    for (std::int16_t i = 1; i <= SOLVMOD::NumLegs; ++i) {
      const CLegObject& leg = *SOLVMOD::Leg(i);
      auto jctText = [](std::int16_t index) {
        return index == 0 ? std::string("-") : std::to_string(JctAt(index).Number());
      };
      std::string text = jctText(leg.FirstJctIndex());
      for (std::int16_t k = 1; k <= leg.NumPipes(); ++k) {
        const std::int16_t p = leg.PipeIndexSigned(k);
        text += std::string(p < 0 ? " -" : " +") + std::to_string(leg.PipeTag(k)) + " " +
                (k == leg.NumPipes() ? jctText(leg.LastJctIndex()) : jctText(leg.JctIndex(k)));
      }
      texts.push_back(text);
    }
    return texts;
  }

  static std::vector<std::int16_t> LegsAt(const CJctCommon& jct) {
    std::vector<std::int16_t> legs;
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) legs.push_back(jct.LegsAtJctSigned(i));
    return legs;
  }
};
