#include "platform/ui/Services.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/shell/Shell.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/JpegFrame.h"

namespace ui {

namespace {
std::string g_appTitle = "Rurevuv";
}

void SetApplicationTitle(const std::string& title) { g_appTitle = title; }
const std::string& ApplicationTitle() { return g_appTitle; }

// The opener and the help pages live in the shell library; the window layer hands them on.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
  return Shell::SpawnDetached(program, args);
}

bool OpenWithDesktop(const std::string& target) { return Shell::OpenWithDesktop(target); }

std::string HelpPageFor(const std::string& helpDir, int contextId) {
  return Shell::HelpPageFor(helpDir, contextId);
}

int CommonMessageBoxHandler(const std::string& text, int buttons, const std::string& title, int helpTopic) {
  Backend* b = CurrentBackend();
  if (!b) return MessageBoxDefaultAnswer(buttons);
  return b->services().messageBox(text, buttons, title, helpTopic);
}

namespace {

// The largest side of a picture taken, in pixels: anything larger is a damaged header.
constexpr std::uint32_t kMaxPictureSide = 65535;

std::uint32_t Big16(const std::vector<unsigned char>& b, std::size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 8) | b[at + 1];
}
std::uint32_t Big32(const std::vector<unsigned char>& b, std::size_t at) {
  return (Big16(b, at) << 16) | Big16(b, at + 2);
}
std::uint32_t Little16(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}
std::int64_t Little32Signed(const std::vector<unsigned char>& b, std::size_t at) {
  const std::uint32_t u = Little16(b, at) | (Little16(b, at + 2) << 16);
  return static_cast<std::int32_t>(u);
}

// The pixel size from the header of a PNG, GIF, BMP or JPEG file; false when the bytes are none
// of these or the size is out of range.
bool HeaderPictureSize(const std::vector<unsigned char>& b, std::uint32_t& w, std::uint32_t& h) {
  const std::size_t n = b.size();
  if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G' && b[12] == 'I' && b[13] == 'H' &&
      b[14] == 'D' && b[15] == 'R') {
    w = Big32(b, 16);
    h = Big32(b, 20);
  } else if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') {
    w = Little16(b, 6);
    h = Little16(b, 8);
  } else if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    const std::int64_t bw = Little32Signed(b, 18), bh = Little32Signed(b, 22);
    w = static_cast<std::uint32_t>(bw < 0 ? 0 : std::min<std::int64_t>(bw, kMaxPictureSide + 1));
    h = static_cast<std::uint32_t>(std::min<std::int64_t>(bh < 0 ? -bh : bh, kMaxPictureSide + 1));
  } else if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    JpegFrame frame;
    if (!FindJpegFrame(b.data(), n, frame)) return false;
    w = static_cast<std::uint32_t>(frame.width);
    h = static_cast<std::uint32_t>(frame.height);
  } else {
    return false;
  }
  return w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

}  // namespace

bool Services::pictureFileSize(const std::string& path, Twips& width, Twips& height, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "The file cannot be opened.";
    return false;
  }
  // The headers sought lie near the start; a JPEG's frame header may follow large metadata.
  std::vector<unsigned char> bytes(1 << 20);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::uint32_t w = 0, h = 0;
  if (!HeaderPictureSize(bytes, w, h)) {
    error = "The file is not a picture of a known format.";
    return false;
  }
  width = static_cast<Twips>(w) * kTwipsPerPixel;
  height = static_cast<Twips>(h) * kTwipsPerPixel;
  return true;
}

}  // namespace ui
