// A GLSL program from "Shaders/", compiled when it is first drawn with. The graphics manager owns it. Only the main
// thread uses it, apart from its name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/basic/String.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

// What a provider fills in.
struct UniformValue {
    enum class Type { None = 0, Float = 1, Float2 = 2, Float3 = 3, Float4 = 4, Matrix = 16, MatrixArray = 48 };

    std::array<float, 16> data{};  // every type but MatrixArray
    Type type = Type::None;
    // MatrixArray: `count` elements of Matrix43. The count arrives as the length of the shader's array, so that a
    // provider with more can decline by leaving the type None. Elements that it does not give are the identity.
    const void* pointer = nullptr;
    uint32_t count = 0;
};

using UniformProvider = std::function<void(UniformValue& value)>;

class IShader : public GUtWeakTarget {
public:
    virtual ~IShader() = default;

    virtual const String& GetName() const = 0;

    // If the program has a uniform of that name, the provider is called whenever a material with this shader is
    // applied. It replaces an earlier one of the same key.
    virtual void SetUniformProvider(std::string_view name, UniformProvider provider, uint32_t key) = 0;
    // For the shader of the applied material: calls the key's provider, or the one given in its place, if the program
    // has the uniform. False when nothing is registered under the key.
    virtual bool UpdateUniform(uint32_t key, const UniformProvider& provider = nullptr) = 0;

    // Free for the shader's users; 0 at first.
    uint32_t GetFlags() const { return m_uFlags; }
    void SetFlags(uint32_t flags) { m_uFlags = flags; }

private:
    uint32_t m_uFlags = 0;
};

}  // namespace X7
