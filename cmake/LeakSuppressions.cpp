// The graphics driver keeps a few allocations for good, which look leaked once it has been unloaded.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}
