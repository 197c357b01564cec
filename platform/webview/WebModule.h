// What the browser module offers the program that loads it. Texts are UTF-8.
#pragma once

#include <cstdint>

namespace platform {

struct WebPage;

struct WebModule {
    using Notify = void (*)(void* context);
    using TakeText = void (*)(void* context, const char* text);

    void (*pump)();
    void (*setCookie)(const char* site, const char* name, const char* value);
    WebPage* (*create)(uint64_t parent, Notify onLoaded, void* context);
    void (*destroy)(WebPage* page);
    void (*move)(WebPage* page, int x, int y, int width, int height);
    void (*setVisible)(WebPage* page, bool visible);
    void (*navigate)(WebPage* page, const char* url);
    // Calls `take` before it returns, unless the script fails.
    void (*evaluate)(WebPage* page, const char* script, TakeText take, void* context);
};

}  // namespace platform

// Null when there is no X11 display.
extern "C" const platform::WebModule* OpenWebModule();
