// Pictures in exported PDF files: drawn pictures as vector drawing, picture files as image
// objects, and picture files that cannot be read left out of a file that is still written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Drawing.h"
#include "platform/ui/PdfFile.h"

namespace fs = std::filesystem;

namespace {

// The smallest JPEG file the header reader takes: a baseline frame of the given size with three
// components, then the end marker.
std::string FrameJpeg(int width, int height, int components = 3) {
  std::string b = "\xFF\xD8";
  b += std::string("\xFF\xE0\x00\x04\x00\x00", 6);  // an application segment before the frame
  const int length = 8 + 3 * components;
  b += std::string("\xFF\xC0", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + '\x08';
  b += static_cast<char>(height >> 8);
  b += static_cast<char>(height & 0xFF);
  b += static_cast<char>(width >> 8);
  b += static_cast<char>(width & 0xFF);
  b += static_cast<char>(components);
  for (int c = 0; c < components; ++c) b += std::string{static_cast<char>(c + 1), '\x11', '\x00'};
  b += std::string("\xFF\xDA\x00\x02\x12\x34\xFF\xD9", 8);
  return b;
}

class PdfPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("rurevuv-pdf-pictures-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    ui::SetPdfPictureDecoder(nullptr);
    ui::PictureRegistry::instance().clear();
    fs::remove_all(folder);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // A one-page document (two when `pages` is 2) showing the registered picture `name` on each.
  std::string Export(const std::vector<std::string>& names, int pages = 1) {
    ui::PrintDocument doc;
    doc.startDoc();
    for (int p = 1; p <= pages; ++p) {
      if (p > 1) doc.newPage();
      for (const std::string& name : names) doc.picture(name, 1440, 1440, 3000, 1500);
    }
    doc.endDoc();
    const std::string path = (folder / "out.pdf").string();
    std::string error;
    EXPECT_TRUE(ui::WritePdfFile(doc, path, 0, 0, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  fs::path folder;
};

TEST_F(PdfPictures, DrawnPicturesAreVectorsAndAJpegFileIsOneSharedImage) {
  ui::DisplayList icon;
  ui::DrawOp box;
  box.kind = ui::DrawOp::FilledBox;
  box.points = {{0, 0}, {240, 240}};
  box.filled = true;
  box.fillColor = ui::Rgb(255, 0, 0);
  icon.add(box);
  ui::PictureRegistry::instance().addDrawing("icon", icon, 480, 480);
  ui::PictureRegistry::instance().add("plan", ui::PictureInfo{Write("plan.jpg", FrameJpeg(640, 480)), 9600, 7200, nullptr});

  const std::string pdf = Export({"icon", "plan"}, 2);
  // The drawing's red fill, scaled from its 480-twip square into the 3000 by 1500 box.
  EXPECT_EQ(CountOf(pdf, "1 0 0 rg\n"), 2u);
  EXPECT_EQ(CountOf(pdf, "6.25 0 0 3.125 1440 1440 cm\n"), 2u);
  // One image object in the file's own size, the JPEG bytes as they are, drawn on both pages
  // into the picture's box (its first row at the top).
  EXPECT_EQ(CountOf(pdf, "/Subtype /Image"), 1u);
  EXPECT_NE(pdf.find("/Subtype /Image /Width 640 /Height 480 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"),
            std::string::npos);
  EXPECT_NE(pdf.find(FrameJpeg(640, 480)), std::string::npos);
  EXPECT_EQ(CountOf(pdf, "3000 0 0 -1500 1440 2940 cm\n/Im1 Do\n"), 2u);
  EXPECT_EQ(CountOf(pdf, "/XObject << /Im1 "), 2u);
}

TEST_F(PdfPictures, PictureFilesThatCannotBeReadAreLeftOut) {
  std::string truncated = FrameJpeg(64, 48);
  truncated.resize(truncated.size() - 4);
  std::string noFrameSize = FrameJpeg(64, 48);
  noFrameSize[13] = noFrameSize[14] = 0;  // the frame's height
  std::string overlong = FrameJpeg(64, 48);
  overlong[10] = '\x7F';  // the frame's length runs past the end of the file
  const std::vector<std::pair<std::string, std::string>> files = {
      {"truncated.jpg", truncated},       {"height0.jpg", noFrameSize}, {"overlong.jpg", overlong},
      {"twelve-bit.jpg", [] { std::string j = FrameJpeg(8, 8); j[12] = 12; return j; }()},
      {"two-components.jpg", FrameJpeg(8, 8, 2)}, {"text.png", "not a picture at all"}, {"empty.bmp", ""}};
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) {
    ui::PictureRegistry::instance().add(name, ui::PictureInfo{Write(name, bytes), 600, 600, nullptr});
    names.push_back(name);
  }
  ui::PictureRegistry::instance().add("missing", ui::PictureInfo{(folder / "no-such.jpg").string(), 600, 600, nullptr});
  names.push_back("missing");
  // A decoder that claims more samples than it gives is not believed either.
  ui::SetPdfPictureDecoder([](const std::string&, ui::PdfImage& image) {
    image.width = 100;
    image.height = 100;
    image.data = "short";
    return true;
  });
  const std::string pdf = Export(names);
  EXPECT_EQ(pdf.rfind("%PDF-1.4", 0), 0u);
  EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
  EXPECT_EQ(pdf.find(" Do\n"), std::string::npos);
  EXPECT_EQ(pdf.find("/XObject"), std::string::npos);
}

TEST_F(PdfPictures, OtherFormatsGoThroughTheInstalledDecoder) {
  const std::string gif = Write("plan.gif", "GIF89a....");
  ui::PictureRegistry::instance().add("plan", ui::PictureInfo{gif, 300, 150, nullptr});
  EXPECT_EQ(Export({"plan"}).find("/Subtype /Image"), std::string::npos) << "no decoder: left out";

  std::vector<std::string> asked;
  ui::SetPdfPictureDecoder([&](const std::string& path, ui::PdfImage& image) {
    asked.push_back(path);
    image.width = 2;
    image.height = 1;
    image.colorSpace = "DeviceRGB";
    image.data = std::string("\xFF\x00\x00\x00\x00\xFF", 6);
    return true;
  });
  const std::string pdf = Export({"plan"});
  EXPECT_EQ(asked, std::vector<std::string>{gif});
  const std::string image = "/Width 2 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length 6 >>\nstream\n";
  EXPECT_NE(pdf.find(image + std::string("\xFF\x00\x00\x00\x00\xFF", 6)), std::string::npos);
}

}  // namespace
