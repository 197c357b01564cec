#include "zumi/main/GUtCrashFiles.h"

#include <cinttypes>

#include <zlib.h>

#include "zumi/main/GUtFixedText.h"

namespace {

// Holds the largest report: 100 frames of 257 bytes and texts of at most 8 KB.
constexpr size_t kMaxContent = 48 * 1024;

GUtFixedText<kMaxContent> g_content;
char g_compressed[kMaxContent + 1024];
alignas(std::max_align_t) char g_zlibArena[320 * 1024];

template <class T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

void AppendText(std::string_view text) {
    g_content.Append(BytesOf(static_cast<uint32_t>(text.size())));
    g_content.Append(text);
}

void* AllocateFromArena(void* state, uInt count, uInt size) {
    size_t& used = *static_cast<size_t*>(state);
    const size_t start = used;
    used += (size_t{count} * size + 15) / 16 * 16;
    return used <= sizeof g_zlibArena ? g_zlibArena + start : nullptr;
}

// Empty on failure.
std::string_view Compress(std::string_view content) {
    size_t arenaUsed = 0;
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data())),
                    .avail_in = static_cast<uInt>(content.size()),
                    .next_out = reinterpret_cast<Bytef*>(g_compressed),
                    .avail_out = sizeof g_compressed,
                    .zalloc = AllocateFromArena,
                    .zfree = [](void*, void*) {},
                    .opaque = &arenaUsed};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK || deflate(&stream, Z_FINISH) != Z_STREAM_END) return {};
    return {g_compressed, stream.total_out};
}

}  // namespace

bool GUtWriteCallStackFile(const char* nativePath, const platform::Crash& crash, const GUtCrashTexts& texts) {
    AppendText(texts.buildDate);
    AppendText(texts.version);
    AppendText(texts.system);
    g_content.Append(BytesOf(crash.fault));
    g_content.Append(BytesOf(crash.registers));
    for (const platform::StackFrame& frame : crash.frames) {
        g_content.Append(BytesOf(true));
        g_content.Append(BytesOf(frame));
    }
    g_content.Append(BytesOf(false));
    AppendText(texts.assertion);
    if (texts.errorLog) AppendText(*texts.errorLog);

    const std::string_view block = Compress(g_content);
    platform::CrashFile file(nativePath);
    return !block.empty() && file.Write(BytesOf(static_cast<uint32_t>(block.size()))) && file.Write(block) &&
           file.Write(BytesOf(static_cast<uint32_t>(g_content.View().size())));
}

bool GUtWriteDumpFile(const char* nativePath, const platform::Crash& crash) {
    GUtFixedText<kMaxContent> text;
    text.AppendFormat("signal %d at 0x%" PRIX64 "\n\nregisters\n", crash.fault.signal, crash.fault.address);
    for (uint64_t value : crash.registers) text.AppendFormat("%016" PRIX64 "\n", value);
    text.Append("\nframes\n");
    for (const platform::StackFrame& frame : crash.frames) {
        text.AppendFormat("%016" PRIX64 " %s+0x%" PRIx64 "\n", frame.address, frame.module, frame.moduleOffset);
    }
    text.Append("\nmodules\n");
    platform::CrashFile file(nativePath);
    return file.Write(text) && file.WriteModuleMap();
}
