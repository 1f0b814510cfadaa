#pragma once
// A first look at an asset file without parsing it: whether it is text at all, and the names of
// its drawings and symbols, so that the library knows where each name lives before it reads the
// file in full.

#include <string>
#include <vector>

namespace engine {

// "" for text; for a file holding a NUL or another control byte (a picture, a binary file saved
// under the art's name), "not a text file: byte 0 at offset 0".
std::string notTextReason(const std::string& text);

struct SkimmedNames {
  std::vector<std::string> drawings;
  std::vector<std::string> symbols;
};

// The names of the "drawings" and "symbols" tables, read by walking over the values without
// building them. False when the text is not plainly such an object (another key at the top, a
// name written twice or with an escape, the text cut short): the full parse then says what is
// wrong. A true answer says nothing about the values themselves.
bool skimNames(const std::string& text, SkimmedNames& names);

}  // namespace engine
