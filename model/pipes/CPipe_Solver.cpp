// The solver's working values and results of a pipe, its archive line and its error list.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "common/READMOD_Fields.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"

namespace {
constexpr double kInchPerFoot = 0.08333333;
}  // namespace

void CPipe::SetNewRho(float value) {
  rho_ = value;
  hToP_ = static_cast<float>(rho_ * COMPDATA::SysProps.Gravity * kInchPerFoot * kInchPerFoot);
}

double CPipe::OutputPressureStatic(std::int16_t location) const {
  const double pStag = OutputPressureStag(location);
  const double area = Area(3);
  if (rho_ == 0.0f || area == 0.0) return 0.0;
  const double velocity = OutputFlowPipe / (rho_ * area);
  return pStag - 0.5 * rho_ * velocity * velocity * kInchPerFoot * kInchPerFoot / 32.17404;
}

double CPipe::OutputPipePressureAverage(std::int16_t sectionNumber) const {
  const double p1 = pStag_[0], p2 = pStag_[1];
  if (p1 + p2 == 0.0) return 14.7;
  if (sectionNumber < 0) return (p1 + p2) / 2.0;
  const double span = 2.0 * PipeWallHT().NumSections();
  if (span == 0.0) return p1;
  return p1 + sectionNumber * (p2 - p1) / span;
}

float CPipe::PressureStagMaxMin(std::int16_t maxMinFlag) const {
  const double h = rho_ * COMPDATA::SysProps.Gravity * kInchPerFoot * kInchPerFoot;
  const double p1 = pStag_[0], p2 = pStag_[1];
  const double total = lengthTotalFeet_;
  const double zBegin = beginElevFeet_;
  const double zEnd = numLengthSegments_ > 0 ? segEndElevFeet(numLengthSegments_) : zBegin;
  double running = p1;
  double cumulative = 0.0;
  for (std::int16_t i = 1; i <= numLengthSegments_; ++i) {
    cumulative += segLengthFeet(i);
    const double fraction = total != 0.0 ? cumulative / total : 0.0;
    const double zLine = zBegin + (zEnd - zBegin) * fraction;
    const double pLine = p1 + (p2 - p1) * fraction;
    const double pi = pLine + (zLine - segEndElevFeet(i)) * h;
    running = maxMinFlag == 1 ? std::min(running, pi) : std::max(running, pi);
  }
  return static_cast<float>(running);
}

std::string CPipe::ArchiveOutput() const {
  using namespace PipeText;
  std::string s = IntText(number_);
  for (double v : {OutputFlowPipe, OutputRPipe, pStag_[0], pStag_[1], temp_[0], temp_[1]})
    s += "," + DoubleText(v);
  for (float v : {rho_, mu, vp_[0], vp_[1], cp, kt}) s += "," + SingleText(v);
  s += "," + IntText(ModelStatus);
  const std::int16_t model = COMPDATA::SysProps.PropertyVariation;
  if ((model == 2 || model == 3) && HeatTransferModel != 0)
    s += "," + PipeWallHT().ArchiveOutput();
  else
    s += ",0";
  return s;
}

void CPipe::UnarchiveOutput(const std::string& line) {
  std::int32_t at = 1;
  int status = 0;
  std::int16_t number = 0;
  READMOD::ReadNextIntegerField(line, at, 0, number, status);
  READMOD::ReadNextDoubleField(line, at, 0, OutputFlowPipe, status);
  READMOD::ReadNextDoubleField(line, at, 0, OutputRPipe, status);
  READMOD::ReadNextDoubleField(line, at, 0, pStag_[0], status);
  READMOD::ReadNextDoubleField(line, at, 0, pStag_[1], status);
  READMOD::ReadNextDoubleField(line, at, 0, temp_[0], status);
  READMOD::ReadNextDoubleField(line, at, 0, temp_[1], status);
  float density = rho_;
  READMOD::ReadNextSingleField(line, at, 0, density, status);
  Setrho(density);
  READMOD::ReadNextSingleField(line, at, 0, mu, status);
  READMOD::ReadNextSingleField(line, at, 0, vp_[0], status);
  READMOD::ReadNextSingleField(line, at, 0, vp_[1], status);
  READMOD::ReadNextSingleField(line, at, 0, cp, status);
  READMOD::ReadNextSingleField(line, at, 0, kt, status);
  // A shorter line leaves the status as it was (the integer reader gives 0 past the end).
  std::int16_t modelStatus = ModelStatus;
  READMOD::ReadNextIntegerField(line, at, 0, modelStatus, status);
  if (status != 1) ModelStatus = modelStatus;
  PipeWallHT().UnarchiveOutput(line, at);
}

void CPipe::SaveRecentOutputToTempVars() {
  if (!recent_) recent_ = std::make_unique<std::array<double, 5>>();
  *recent_ = {OutputFlowPipe, pStag_[0], pStag_[1], temp_[0], temp_[1]};
}

void CPipe::LoadRecentOutputFromTempVars() {
  const std::array<double, 5> recent = recent_ ? *recent_ : std::array<double, 5>{};
  OutputFlowPipe = recent[0];
  pStag_ = {recent[1], recent[2]};
  temp_ = {recent[3], recent[4]};
}

void CPipe::ClearOutput() {
  OutputFlowPipe = OutputRPipe = 0.0;
  pStag_ = {0.0, 0.0};
  temp_ = {0.0, 0.0};
  OutputFlowAccPipe = OutputSolidMassFlowAcc = OutputSolidVolFlowAcc = 0.0;
}

CPipe::Messages& CPipe::EditMessages() {
  if (!messages_) messages_ = std::make_unique<Messages>();
  return *messages_;
}

void CPipe::ClearErrorArray() {
  if (messages_) messages_->errors.assign(1, "");
}

void CPipe::AddToErrorArray(const std::string& newErrorString) {
  EditMessages().errors.push_back(newErrorString);
}

std::string CPipe::GetErrorArray(std::int16_t index) const {
  return index >= 1 && index <= GetNumErrorArray() ? messages_->errors[static_cast<std::size_t>(index)] : "";
}

std::string CPipe::GetErrorString() {
  std::string text;
  if (messages_) text.swap(messages_->pendingError);
  return text;
}

void CPipe::SetErrorString(const std::string& text) {
  if (messages_ || !text.empty()) EditMessages().pendingError = text;
}
