/// Asked for by the leak sanitizer. SDL opens the session bus to keep the screen awake, and that library never frees
/// its state.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#ifdef __has_feature
#if __has_feature(address_sanitizer)
/// What the graphics driver keeps in its own variables would look leaked once it is unloaded, so here it never is.
extern "C" int dlclose(void*) { return 0; }
#endif
#endif
