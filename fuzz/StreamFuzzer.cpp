// The first bytes choose a series of reads; the rest is the stream that they meet.
#include "zumi/Utility/GUtMemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kScriptSize = 16;
    if (size < kScriptSize) return 0;
    GUtMemoryStream stream(std::span(data, size).subspan(kScriptSize));

    for (size_t step = 0; step < kScriptSize; step += 2) {
        const int bitCount = data[step + 1] - 2;
        stream.SetTypeInfo(data[step] & 0x80);
        int32_t number = 0;
        int64_t wide = 0;
        float real = 0;
        GUtString text;
        GUtMemoryStream embedded(16);
        switch (data[step] % 6) {
            case 0: stream.ReadInt(number, bitCount); break;
            case 1: stream.ReadLongLong(wide, bitCount); break;
            case 2: stream.ReadFloat(real, bitCount); break;
            case 3: stream.ReadString(text); break;
            case 4: stream.ReadStream(embedded, bitCount, false); break;
            default: stream.ReadStream(embedded, bitCount, true); break;
        }
        if (stream.GetPos() < 0) __builtin_trap();
    }
    return 0;
}
