// The desktop's libraries keep a few blocks until the process ends; those are not ours to free.
// The Vorbis reader loses one small block over some damaged files.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:swrast_dri.so\nleak:libvorbisfile.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
