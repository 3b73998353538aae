/*
 * Steps from segment to segment by their stated lengths, reading two-byte numbers high byte first,
 * and copies the first frame header's fields out without decoding any image data.
 */
#include "platform/ui/JpegFrame.h"

namespace ui {

bool FindJpegFrame(const unsigned char* b, std::size_t n, JpegFrame& frame) {
  if (n < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= n) {
    if (b[i] != 0xFF) return false;
    const unsigned marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field after them.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // image data or end before a frame header
    const std::size_t length = (static_cast<std::size_t>(b[i + 2]) << 8) | b[i + 3];
    if (length < 2 || i + 2 + length > n) return false;
    // Start-of-frame markers, less the huffman-table, arithmetic-coding and restart ones.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // The length counts its own two bytes: 2 + 1 for precision + 4 for the size + 1 for
      // components = 8.
      if (length < 8) return false;
      frame.marker = marker;
      frame.precision = b[i + 4];
      frame.height = (b[i + 5] << 8) | b[i + 6];
      frame.width = (b[i + 7] << 8) | b[i + 8];
      frame.components = b[i + 9];
      return true;
    }
    i += 2 + length;
  }
  return false;
}

}  // namespace ui
