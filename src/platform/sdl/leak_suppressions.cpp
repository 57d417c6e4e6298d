/// Asked for by the leak sanitizer. SDL opens the session bus to keep the screen awake, and that library never frees
/// its state.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
