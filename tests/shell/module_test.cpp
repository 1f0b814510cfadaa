// Opening game modules: the classes a module registers, and the ways opening one fails.

#include "engine/module.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/library.hpp"
#include "engine/runtime.hpp"
#include "support/scratch.hpp"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Every variant of the fake module has the same file name, Quillaby.so, so each lies in a folder
// of its own and a test picks one by its folder.
const fs::path kModules = SHELL_TEST_MODULES;

class ModuleTest : public ::testing::Test {
 protected:
  // Made anew for each test, so FakeClip is unknown to its library until the test opens a module
  // that registers it.
  engine::Runtime rt;
};

TEST_F(ModuleTest, OpeningRunsTheEntryIntoTheLibraryAndTheClassTable) {
  auto module = engine::LoadedModule::open(kModules / "with-class" / "Quillaby.so", rt.library());
  EXPECT_EQ(module->fileName(), "Quillaby.so");
  EXPECT_THAT(module->classes().names(), ::testing::ElementsAre("Quillaby"));
  EXPECT_TRUE(rt.library().hasClass("FakeClip"));

  // Both objects are held at the same time. If the first were let go before the second was made,
  // the second could get the same address and the comparison would prove nothing.
  auto first = module->construct("Quillaby");
  auto second = module->construct("Quillaby");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second) << "each construction makes a new object";
  // An unknown name gives null and does not throw. "Quillab" shows that a prefix does not match,
  // and "quillaby" below that case counts.
  EXPECT_EQ(module->construct("Quillab"), nullptr);
  EXPECT_EQ(module->classes().find("quillaby"), nullptr) << "class names are exact";
}

TEST_F(ModuleTest, OpeningAgainRegistersIntoANewRuntimesLibrary) {
  const fs::path path = kModules / "with-class" / "Quillaby.so";
  // The returned module is dropped at once. What matters is the second open of the same path
  // below: the entry has to run again for the new library, even if the system still has the file
  // loaded.
  engine::LoadedModule::open(path, rt.library());
  engine::Runtime second;
  EXPECT_FALSE(second.library().hasClass("FakeClip"));
  auto again = engine::LoadedModule::open(path, second.library());
  EXPECT_TRUE(second.library().hasClass("FakeClip"));
  EXPECT_TRUE(again->hasClass("Quillaby"));
}

TEST_F(ModuleTest, TheGameModuleBesideTheExecutableHoldsTheControllerAndTheGameClasses) {
  auto module = engine::LoadedModule::open(engine::executableDirectory() / "Quillaby.so", rt.library());
  EXPECT_TRUE(module->hasClass("Quillaby"));
  EXPECT_TRUE(rt.library().hasClass("Quillaby"));
  EXPECT_TRUE(rt.library().hasClass("Container_Quillaby"));
}

TEST_F(ModuleTest, TheExecutablesFolderIsTheTestBinarysOwnNotTheWorkingDirectory) {
  const fs::path before = fs::current_path();
  // The working directory belongs to the whole process, so it is put back before the checks;
  // otherwise later tests in this binary would run in the temporary folder.
  fs::current_path(fs::temp_directory_path());
  const fs::path dir = engine::executableDirectory();
  fs::current_path(before);
  EXPECT_TRUE(dir.is_absolute());
  EXPECT_TRUE(fs::exists(dir / "shell_tests")) << dir;
}

// One way of failing to open. An empty path makes the test write `contents` to a scratch file;
// otherwise `contents` is ignored.
struct BadModule {
  const char* name;
  fs::path path;         // empty: a file the test writes
  const char* contents;  // what the test writes there
  const char* reason;    // part of the message
};

void PrintTo(const BadModule& c, std::ostream* os) {
  *os << c.name << ": refused for \"" << c.reason << '"';
}

class BadModuleTest : public ModuleTest, public ::testing::WithParamInterface<BadModule> {};

TEST_P(BadModuleTest, FailsWithTheFileAndTheReason) {
  const BadModule& c = GetParam();
  fs::path path = c.path;
  const test_support::ScratchDir scratch("module");
  if (path.empty()) {
    path = scratch / "Quillaby.so";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // module is opened.
    std::ofstream(path) << c.contents;
  }
  try {
    engine::LoadedModule::open(path, rt.library());
    // Reached only when nothing was thrown. An exception of another type passes the catch below
    // and fails the test through gtest.
    ADD_FAILURE() << "opened " << path;
  } catch (const engine::ModuleError& e) {
    EXPECT_THAT(e.what(), HasSubstr(path.string()));
    EXPECT_THAT(e.what(), HasSubstr(c.reason));
  }
  // Holds for the throwing entry too, which throws before it registers a class.
  EXPECT_FALSE(rt.library().hasClass("FakeClip"));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BadModuleTest,
    ::testing::Values(BadModule{"missing", kModules / "nowhere" / "Quillaby.so", "", "No such file"},
                      BadModule{"text", {}, "this is not a shared library\n", "cannot open"},
                      BadModule{"empty", {}, "", "cannot open"},
                      BadModule{"no_entry", kModules / "no-entry" / "Quillaby.so", "",
                                "no entry quillaby_module_register"},
                      BadModule{"throwing_entry", kModules / "throwing-entry" / "Quillaby.so", "",
                                "registration of the module"}),
    [](const auto& p) { return std::string(p.param.name); });

// A copy of a real module cut short, as an interrupted copy or a full disk leaves it, in `dir`.
fs::path cutModule(const fs::path& dir, double keep) {
  const fs::path whole = kModules / "with-class" / "Quillaby.so";
  const fs::path cut = dir / "Quillaby.so";
  fs::copy_file(whole, cut);
  const auto size = fs::file_size(whole);
  // `keep` is the share of the bytes that stays: 0.3 of a 10000-byte file leaves 3000. A value of
  // 1 would cut nothing, so it means one byte short, here 9999.
  fs::resize_file(cut, keep < 1 ? static_cast<std::uintmax_t>(size * keep) : size - 1);
  return cut;
}

// On Linux, touching a mapped page beyond the end of its file kills the process with SIGBUS, which
// no catch can handle. The refusal therefore has to come as a ModuleError before any mapping.
TEST_F(ModuleTest, AModuleCutShortIsRefusedBeforeTheSystemMapsIt) {
  for (const double keep : {0.01, 0.3, 0.6, 0.95, 1.0}) {
    SCOPED_TRACE(keep);
    // A new folder for each length, because copy_file throws when the target already exists.
    const test_support::ScratchDir dir("module-cut");
    const fs::path cut = cutModule(dir.path(), keep);
    try {
      engine::LoadedModule::open(cut, rt.library());
      ADD_FAILURE() << "opened " << cut;
    } catch (const engine::ModuleError& e) {
      EXPECT_THAT(e.what(), HasSubstr("cannot open the module " + cut.string() + ": "));
      // Either reason will do, as the cuts range from almost nothing left to one missing byte.
      EXPECT_THAT(e.what(),
                  ::testing::AnyOf(HasSubstr("the file is cut short"), HasSubstr("not a shared library")));
    }
    EXPECT_FALSE(rt.library().hasClass("FakeClip"));
  }
}

TEST(ModuleClassesTest, AClassWithoutAConstructorIsRefused) {
  engine::ModuleClasses classes;
  // A default-made Factory has nothing to call. Refusing it here keeps the failure at
  // registration, and the name must not stay in the table afterwards.
  EXPECT_THROW(classes.add("Quillaby", engine::ModuleClasses::Factory{}), engine::ModuleError);
  EXPECT_FALSE(classes.has("Quillaby"));
}

}  // namespace
