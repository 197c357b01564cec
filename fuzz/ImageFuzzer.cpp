// Image files of any content either decode to a picture of a permitted size or are refused.

#include <cstdlib>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<X7::Image> image = X7::Image::Decode({reinterpret_cast<const char*>(data), size}, error);
    if (!image) {
        if (error.empty()) std::abort();
    } else if (image->IsEmpty() || image->GetWidth() > X7::Image::kMaxSide ||
               image->GetHeight() > X7::Image::kMaxSide) {
        std::abort();
    }
    return 0;
}
