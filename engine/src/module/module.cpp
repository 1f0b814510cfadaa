// Opening modules with the system's dynamic loader, and the table of their top classes.

#include "engine/module.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

#include "engine/library.hpp"

namespace engine {

// An empty factory is refused here, so construct() can call whatever find() returns. Adding a name
// again replaces its earlier factory.
void ModuleClasses::add(const std::string& className, Factory factory) {
  if (!factory) throw ModuleError("the module class " + className + " has no constructor");
  factories_[className] = std::move(factory);
}

const ModuleClasses::Factory* ModuleClasses::find(const std::string& className) const {
  auto it = factories_.find(className);
  return it == factories_.end() ? nullptr : &it->second;
}

// Gives null for a name that is not in the table; an exception from the factory passes through to
// the caller.
std::shared_ptr<DisplayObject> ModuleClasses::construct(const std::string& className) const {
  const Factory* factory = find(className);
  return factory ? (*factory)() : nullptr;
}

std::vector<std::string> ModuleClasses::names() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

namespace {

// The dynamic loader's last complaint, or a stand-in when it has none.
std::string loaderReason() {
  // dlerror() hands out a message once and then forgets it, so the result is kept and not asked
  // for twice.
  const char* reason = dlerror();
  return reason ? reason : "no reason given by the system";
}

// Reads `n` bytes at `offset`; false when the file ends before them.
bool readAt(int fd, std::uint64_t offset, void* out, std::size_t n) {
  auto* p = static_cast<char*>(out);
  while (n > 0) {
    const ssize_t got = ::pread(fd, p, n, static_cast<off_t>(offset));
    // A signal may interrupt the read before any byte arrives; that is no failure, so the same
    // read is tried again. A short read is no failure either: the loop goes on from where it
    // stopped.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}

// Whether the file is a whole shared library of this system: the dynamic loader maps what the
// headers promise, and a file cut short (a copy interrupted, a full disk) would fault in the
// middle of loading instead of failing. Returns why not, or "".
std::string wholeLibraryFault(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  // Closes the file on every return below. The error texts are built from errno before this runs,
  // so close() cannot change them.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::strerror(errno);
  // Opening a folder for reading succeeds on Linux, so a folder named by mistake is caught here.
  if (!S_ISREG(st.st_mode)) return "it is not a file";
  const auto size = static_cast<std::uint64_t>(st.st_size);
  ElfW(Ehdr) header{};
  if (!readAt(fd, 0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return "it is not a shared library";
  // The word size must match the running program's, since a process cannot load a library of the
  // other size.
  if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) || header.e_type != ET_DYN)
    return "it is not a shared library for this system";
  const std::string cut = "the file is cut short (" + std::to_string(size) + " bytes";
  auto within = [&](std::uint64_t offset, std::uint64_t length) {
    // Written without offset + length, which could wrap round for huge values in a damaged header.
    // With a size of 1000, offset 900 and length 200, the test is 200 <= 100, so the range is
    // refused.
    return offset <= size && length <= size - offset;
  };
  // The entry size must be the expected one because the loop below steps through the table by
  // sizeof(ElfW(Phdr)).
  if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
      !within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)))) {
    return cut + ", shorter than its own table of contents)";
  }
  // An offset of 0 means the file has no section table, which is allowed: loading goes by the
  // program headers.
  if (header.e_shoff != 0 && !within(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize))
    return cut + ", shorter than its section table)";
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    if (!readAt(fd, header.e_phoff + std::uint64_t{i} * sizeof segment, &segment, sizeof segment))
      return cut + ")";
    // Only PT_LOAD segments are mapped from the file. p_filesz is the part stored in it; any
    // further memory the segment asks for is filled with zeros and needs no bytes here.
    if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz)) {
      return cut + ", and a part of it should reach to byte " +
             std::to_string(segment.p_offset + segment.p_filesz) + ")";
    }
  }
  return {};
}

}  // namespace

std::shared_ptr<LoadedModule> LoadedModule::open(const std::filesystem::path& path, AssetLibrary& library) {
  const std::string where = "the module " + path.string();
  if (path.empty()) throw ModuleError("no module file was named");
  if (const std::string why = wholeLibraryFault(path); !why.empty())
    throw ModuleError("cannot open " + where + ": " + why);
  dlerror();  // clear an earlier complaint
  // RTLD_NOW resolves the module's symbols at once, so a missing function fails here with a reason
  // and not later in the middle of play. RTLD_LOCAL keeps its names from being used to resolve
  // symbols of libraries loaded afterwards.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw ModuleError("cannot open " + where + ": " + loaderReason());

  dlerror();
  void* symbol = dlsym(handle, kModuleEntryName);
  if (!symbol) {
    throw ModuleError(where + " is not a game module: it has no entry " + std::string(kModuleEntryName) +
                      " (" + loaderReason() + ")");
  }
  ModuleEntry entry = nullptr;
  static_assert(sizeof(entry) == sizeof(symbol), "a function pointer fits a data pointer on this system");
  // The bytes are copied because C++ does not promise on every system a cast from a data pointer
  // to a function pointer.
  std::memcpy(&entry, &symbol, sizeof(entry));

  auto module = linked(path, entry, library);
  module->handle_ = handle;
  return module;
}

// The part of opening that needs no loader: it runs an entry function that the caller already has,
// which fills the new module's class table. open() ends here too and then adds the handle.
std::shared_ptr<LoadedModule> LoadedModule::linked(const std::filesystem::path& path, ModuleEntry entry,
                                                   AssetLibrary& library) {
  const std::string where = "the module " + path.string();
  std::shared_ptr<LoadedModule> module(new LoadedModule());
  module->path_ = path;
  try {
    entry(module->classes_, library);
  } catch (const std::exception& e) {
    // Whatever the entry throws becomes a ModuleError naming the module, so callers have one type
    // to catch.
    throw ModuleError("the registration of " + where + " failed: " + e.what());
  } catch (...) {
    throw ModuleError("the registration of " + where + " failed with an unknown exception");
  }
  return module;
}

std::filesystem::path executableDirectory() {
  std::error_code ec;
  // The overload with an error code does not throw, so a failure can be reported below as a
  // ModuleError.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) {
    throw ModuleError("cannot find the executable's own folder through /proc/self/exe: " +
                      (ec ? ec.message() : std::string("the system gave an empty path")));
  }
  return self.parent_path();
}

}  // namespace engine
