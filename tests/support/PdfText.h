#pragma once
// Reads back the text of a PDF file page by page, the way a text extractor does: the page tree
// gives the pages in order, each page its content stream, and the stream's text-showing
// operators their strings. Handles uncompressed streams, literal strings with escapes and the
// Tj and TJ operators; enough to check what a written PDF carries.
#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

struct PdfFileText {
  bool valid = false;
  std::vector<std::vector<std::string>> pages;
  std::string info;  // the document information dictionary as written
};

inline std::string PdfReadLiteral(const std::string& s, std::size_t& at) {
  // at is on "("; nested parentheses and escapes as the format defines them.
  std::string out;
  int depth = 0;
  for (; at < s.size(); ++at) {
    const char c = s[at];
    if (c == '\\' && at + 1 < s.size()) {
      const char n = s[++at];
      if (n >= '0' && n <= '7') {
        int value = 0, digits = 0;
        while (digits < 3 && at < s.size() && s[at] >= '0' && s[at] <= '7') {
          value = value * 8 + (s[at] - '0');
          ++at;
          ++digits;
        }
        --at;
        out += static_cast<char>(value);
      } else if (n == 'n') {
        out += '\n';
      } else if (n == 'r') {
        out += '\r';
      } else if (n == 't') {
        out += '\t';
      } else {
        out += n;
      }
      continue;
    }
    if (c == '(') {
      if (depth++ > 0) out += c;
      continue;
    }
    if (c == ')') {
      if (--depth == 0) {
        ++at;
        return out;
      }
      out += c;
      continue;
    }
    out += c;
  }
  return out;
}

inline PdfFileText ReadPdfText(const std::string& path) {
  PdfFileText result;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string file = buffer.str();
  if (file.rfind("%PDF-", 0) != 0) return result;
  // Objects by number.
  std::map<int, std::string> objects;
  for (std::size_t at = file.find(" 0 obj"); at != std::string::npos; at = file.find(" 0 obj", at + 1)) {
    std::size_t start = at;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(file[start - 1]))) --start;
    if (start == at) continue;
    const int number = std::stoi(file.substr(start, at - start));
    const std::size_t end = file.find("endobj", at);
    if (end == std::string::npos) break;
    objects[number] = file.substr(at + 6, end - at - 6);
  }
  auto reference = [](const std::string& body, const std::string& key) -> int {
    const std::size_t at = body.find(key);
    if (at == std::string::npos) return 0;
    return std::atoi(body.c_str() + at + key.size());
  };
  const std::size_t trailer = file.rfind("trailer");
  if (trailer == std::string::npos) return result;
  const int root = reference(file.substr(trailer), "/Root ");
  const int info = reference(file.substr(trailer), "/Info ");
  if (objects.count(info)) result.info = objects[info];
  const int tree = reference(objects[root], "/Pages ");
  const std::string& pagesBody = objects[tree];
  const std::size_t kids = pagesBody.find("/Kids [");
  if (kids == std::string::npos) return result;
  std::istringstream list(pagesBody.substr(kids + 7, pagesBody.find(']', kids) - kids - 7));
  int number = 0, generation = 0;
  std::string r;
  while (list >> number >> generation >> r) {
    const int contents = reference(objects[number], "/Contents ");
    const std::string& body = objects[contents];
    const std::size_t streamAt = body.find("stream\n");
    const std::size_t streamEnd = body.rfind("endstream");
    std::vector<std::string> texts;
    if (streamAt != std::string::npos && streamEnd != std::string::npos) {
      const std::string stream = body.substr(streamAt + 7, streamEnd - streamAt - 7);
      std::string pending;
      for (std::size_t at = 0; at < stream.size();) {
        if (stream[at] == '(') {
          pending += PdfReadLiteral(stream, at);
          continue;
        }
        if (stream.compare(at, 2, "Tj") == 0 || stream.compare(at, 2, "TJ") == 0) {
          texts.push_back(pending);
          pending.clear();
          at += 2;
          continue;
        }
        ++at;
      }
    }
    result.pages.push_back(texts);
  }
  result.valid = true;
  return result;
}

}  // namespace test_support
