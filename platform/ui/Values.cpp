#include "platform/ui/Values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace ui {

bool IsEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }

double ToDouble(const Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return *d;
  // strtod takes the leading number: "12abc" gives 12 and "abc" gives 0.
  if (auto* s = std::get_if<std::string>(&v)) return std::strtod(s->c_str(), nullptr);
  return 0.0;
}

std::int32_t ToInt(const Value& v) {
  double d = ToDouble(v);
  // The range is tested before narrowing, since the result must fit 32 bits; NaN and infinities
  // also give 0. Halves round away from zero: 2.5 gives 3.
  if (!std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0) return 0;
  return static_cast<std::int32_t>(std::lround(d));
}

std::string ToText(const Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", *d);
    return buf;
  }
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

namespace {
TextMeasure& DrawingMeasure() {
  static TextMeasure measure;
  return measure;
}
}  // namespace

void SetDrawingTextMeasure(TextMeasure measure) { DrawingMeasure() = std::move(measure); }

Twips DrawingTextWidth(const Font& font, const std::string& text) {
  const TextMeasure& m = DrawingMeasure();
  // Width and height fall back separately, so a measure may supply just one.
  return m.width ? m.width(font, text) : HeadlessTextWidth(font, text);
}

Twips DrawingTextHeight(const Font& font, const std::string& text) {
  const TextMeasure& m = DrawingMeasure();
  return m.height ? m.height(font, text) : HeadlessTextHeight(font, text);
}

Twips HeadlessTextWidth(const Font& font, const std::string& text) {
  // Widest line, 0.5 x size points per character.
  std::size_t widest = 0, run = 0;
  for (char c : text) {
    if (c == '\n') {
      widest = std::max(widest, run);
      run = 0;
    } else if (c != '\r') {
      ++run;
    }
  }
  widest = std::max(widest, run);
  // At 8 points, lines of 2 and 4 characters give 4 x 0.5 x 8 x 20 = 320 twips.
  return static_cast<double>(widest) * 0.5 * font.size * 20.0;
}

Twips HeadlessTextHeight(const Font& font, const std::string& text) {
  int lines = 1;
  for (char c : text)
    if (c == '\n') ++lines;
  return lines * 1.15 * font.size * 20.0;
}

std::vector<int> MessageBoxAnswers(int style) {
  switch (style & 7) {
    case MbOkCancel: return {MsgOK, MsgCancel};
    case MbAbortRetryIgnore: return {MsgAbort, MsgRetry, MsgIgnore};
    case MbYesNoCancel: return {MsgYes, MsgNo, MsgCancel};
    case MbYesNo: return {MsgYes, MsgNo};
    case MbRetryCancel: return {MsgRetry, MsgCancel};
    default: return {MsgOK};
  }
}

int MessageBoxDefaultAnswer(int style) {
  auto answers = MessageBoxAnswers(style);
  // Button 3 is tested first, and the index is capped below: MbYesNo with MbDefaultButton3 gives
  // 2, cut to 1, so MsgNo.
  std::size_t which = (style & MbDefaultButton3) ? 2 : (style & MbDefaultButton2) ? 1 : 0;
  return answers[std::min(which, answers.size() - 1)];
}

}  // namespace ui
