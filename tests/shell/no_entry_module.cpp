// A shared library that is not a game module: it has no registration entry.

extern "C" int shell_test_not_a_module() {
  return 1;
}
