/*
 * Reads a file into memory under a size limit, reporting failure as a message, and makes text
 * printable by escaping control characters.
 */
#include "engine/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Uses a larger unit only when it divides evenly: 2048 gives "2 KB", but 1536 stays "1536 bytes".
std::string sizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

// An empty return value means success. On failure `text` is left empty, since it is filled only
// after the whole read has worked.
std::string readWholeFile(const std::filesystem::path& file, std::size_t limit, std::string& text) {
  text.clear();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot read the file: ") + std::strerror(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved first, because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    return std::string("cannot read the file: ") + std::strerror(err);
  }
  // Opening a folder read-only can succeed, so it has to be caught here.
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return "cannot read the file: it is a folder";
  }
  const std::string tooLarge =
      "the file is larger than " + sizeText(limit) + ", the most this kind of file may hold";
  if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    return tooLarge;
  }
  // Read in pieces up to one byte past the limit: a device or a pipe tells no size beforehand.
  std::string out;
  if (S_ISREG(st.st_mode)) out.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return std::string("cannot read the file: ") + std::strerror(err);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    // A file of exactly `limit` bytes is accepted.
    if (out.size() > limit) {
      ::close(fd);
      return tooLarge;
    }
  }
  ::close(fd);
  text = std::move(out);
  return {};
}

// The limit counts output characters and is checked before each input byte, so a last escape and
// the "..." may run past it.
std::string printable(const std::string& text, std::size_t limit) {
  std::string out;
  for (const char ch : text) {
    if (out.size() >= limit) {
      out += "...";
      break;
    }
    // Where char is signed, bytes from 0x80 up would be negative and be escaped as control
    // characters; as unsigned they pass through unchanged.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace engine
