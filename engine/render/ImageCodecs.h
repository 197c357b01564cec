// The built-in image decoders. Callers go through Image::Decode.
#pragma once

#include "engine/render/Image.h"

namespace X7 {

std::optional<Image> DecodePng(std::string_view bytes, std::string& error);
std::optional<Image> DecodeJpeg(std::string_view bytes, std::string& error);

}  // namespace X7
