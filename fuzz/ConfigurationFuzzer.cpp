// The input as a configuration in each of its three forms.
#include "platform/FileSystem.h"
#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/Utility/GUtMemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GUtConfiguration configuration;
    configuration.ParseString(bytes);

    GUtMemoryStream stream(std::span(data, size));
    configuration.UnpackFrom(stream);

    // A key of one zero byte leaves the input as it is.
    platform::WriteFile("input.bcc", bytes);
    configuration._Parse("input.bcc", std::string_view("\0", 1));
    return 0;
}
