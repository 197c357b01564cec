// The desktop's libraries and the browser engine keep a few blocks until the process ends; those are not ours to free.
// The Vorbis reader loses one small block over some damaged files.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:swrast_dri.so\nleak:libvorbisfile.so\n"
           "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libjavascriptcoregtk\nleak:libwebkit2gtk\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The leak check misreads the thread-local storage of libraries that are loaded late, such as the browser engine's.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
