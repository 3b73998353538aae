// The window layer's own reading of a picture file's size: the headers of PNG, GIF, BMP and JPEG
// files written byte by byte, and files that are none of these or are cut short or damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// High byte first, as PNG and JPEG store numbers; the cast keeps the low eight bits. 640 is 0x0280
// and becomes 02 80.
void Big16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}
void Big32(Bytes& b, std::uint32_t v) {
  Big16(b, v >> 16);
  Big16(b, v & 0xFFFF);
}
// Low byte first, as GIF and BMP store numbers: 320 is 0x0140 and becomes 40 01.
void Little16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
void Little32(Bytes& b, std::uint32_t v) {
  Little16(b, v & 0xFFFF);
  Little16(b, v >> 16);
}

// Signature and IHDR chunk only, 33 bytes with no image data, so a size read from it can only come
// from the header. The chunk length of 13 covers two sizes of 4 bytes and the 5 bytes after them.
Bytes Png(std::uint32_t w, std::uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Big32(b, 13);
  for (char c : std::string("IHDR")) b.push_back(static_cast<unsigned char>(c));
  Big32(b, w);
  Big32(b, h);
  for (unsigned char c : {8, 2, 0, 0, 0}) b.push_back(c);
  Big32(b, 0);  // check sum, not read
  return b;
}

Bytes Gif(std::uint32_t w, std::uint32_t h) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Little16(b, w);
  Little16(b, h);
  for (unsigned char c : {0, 0, 0}) b.push_back(c);
  return b;
}

// The sizes are signed because a negative height marks rows stored top down. The cast keeps the
// bit pattern: -50 is written as 0xFFFFFFCE.
Bytes Bmp(std::int32_t w, std::int32_t h) {
  Bytes b = {'B', 'M'};
  Little32(b, 54);
  Little32(b, 0);
  Little32(b, 54);
  Little32(b, 40);
  Little32(b, static_cast<std::uint32_t>(w));
  Little32(b, static_cast<std::uint32_t>(h));
  Little16(b, 1);
  Little16(b, 24);
  // Fills the info header up to its stated 40 bytes: 16 are written above, 24 here.
  for (int i = 0; i < 24; ++i) b.push_back(0);
  return b;
}

// A JPEG with an application segment before the frame header.
Bytes Jpeg(std::uint32_t w, std::uint32_t h) {
  Bytes b = {0xFF, 0xD8, 0xFF, 0xE0};
  // A segment's length counts its own two bytes, so 16 is followed by 14 bytes of filling.
  Big16(b, 16);
  for (int i = 0; i < 14; ++i) b.push_back('J');
  for (unsigned char c : {0xFF, 0xC0}) b.push_back(c);
  Big16(b, 17);
  b.push_back(8);
  // A JPEG frame gives the height first; swapping these two lines would swap the sizes the test
  // expects.
  Big16(b, h);
  Big16(b, w);
  for (int i = 0; i < 10; ++i) b.push_back(1);
  return b;
}

class PictureFile : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    // The process id keeps test programs running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("picture-file-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  ui::test::Harness h;
};

TEST_F(PictureFile, SizesComeFromTheHeadersOfTheKnownFormats) {
  struct Case {
    std::string name;
    Bytes bytes;
    double width, height;  // pixels
  };
  const std::vector<Case> cases = {
      {"plan.png", Png(640, 480), 640, 480},
      {"plan.gif", Gif(320, 200), 320, 200},
      {"plan.bmp", Bmp(100, 50), 100, 50},
      {"top-down.bmp", Bmp(100, -50), 100, 50},  // rows stored top down
      {"plan.jpg", Jpeg(1024, 768), 1024, 768},
      {"named wrongly.txt", Png(12, 34), 12, 34},  // the content decides, not the name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Twips w = 0, hgt = 0;
    std::string error;
    ASSERT_TRUE(h.pictureFileSize(Write(c.name, c.bytes), w, hgt, error)) << error;
    // The header holds pixels, but the service answers in twips.
    EXPECT_DOUBLE_EQ(w, c.width * ui::kTwipsPerPixel);
    EXPECT_DOUBLE_EQ(hgt, c.height * ui::kTwipsPerPixel);
  }
}

TEST_F(PictureFile, DamagedOrUnknownFilesAreRefusedWithAReason) {
  Bytes cutJpeg = Jpeg(10, 10);
  // Twelve bytes end inside the application segment, before the frame header is reached.
  cutJpeg.resize(12);
  Bytes cutPng = Png(10, 10);
  // Twenty bytes hold the signature, the chunk's length and name and the width, but not the
  // height.
  cutPng.resize(20);
  // A reader that steps ahead by the stated length would stand still here, so the length has to be
  // refused.
  Bytes loopingJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0, 0, 0, 0, 0, 0};  // a segment length of 0
  // Covers wrong content, no content, cut headers, a zero size and sizes too large to use.
  // INT32_MIN has no positive counterpart in 32 bits, so the height cannot simply be negated.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"notes.bmp", Bytes{'P', 'u', 'm', 'p', ' ', 'n', 'o', 't', 'e', 's'}},
      {"empty.png", Bytes{}},
      {"cut.png", cutPng},
      {"zero.png", Png(0, 10)},
      {"huge.png", Png(0x7FFFFFFF, 10)},
      {"huge.bmp", Bmp(0x7FFFFFFF, 10)},
      {"most negative.bmp", Bmp(10, INT32_MIN)},
      {"cut.jpg", cutJpeg},
      {"looping.jpg", loopingJpeg},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    ui::Twips w = -1, hgt = -1;
    std::string error;
    EXPECT_FALSE(h.pictureFileSize(Write(name, bytes), w, hgt, error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  ui::Twips w = 0, hgt = 0;
  // The only case whose exact wording is checked; those above need just some reason.
  EXPECT_FALSE(h.pictureFileSize("/no/such/folder/plan.png", w, hgt, error));
  EXPECT_EQ(error, "The file cannot be opened.");
}

}  // namespace
