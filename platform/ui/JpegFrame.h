#pragma once
// The frame header of a JPEG file: the size and sample layout that sit in front of the image data.
#include <cstddef>

namespace ui {

struct JpegFrame {
  unsigned marker = 0;  // the start-of-frame marker (0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...)
  int precision = 0, height = 0, width = 0, components = 0;
};

// Walks the segments of the JPEG bytes to the first frame header. False when the bytes are not a
// JPEG, a segment is damaged or runs past the bytes given, or the image data or the end come first.
bool FindJpegFrame(const unsigned char* bytes, std::size_t size, JpegFrame& frame);

}  // namespace ui
