// A shader of the OpenGL device: two GLSL sources, and a program for each set of conditions that it is drawn under.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/GLStateCache.h"
#include "engine/render/IShader.h"

namespace X7 {

// What a program is compiled for.
struct ShaderVariant {
    bool lighting = false;
    int lightCount = 0;
    bool fog = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

class GLShader : public IShader {
public:
    GLShader(std::string_view name, GLStateCache& cache) : m_strName(name), m_cache(cache) {}
    ~GLShader() override { ReleaseGl(); }

    // "Lit" is Shaders/Lit.vert with Shaders/Lit.frag; "Skinned+Lit" is Skinned.vert with Lit.frag.
    bool ReadSources();

    const String& GetName() const override { return m_strName; }
    void SetUniformProvider(std::string_view name, UniformProvider provider, uint32_t key) override;
    bool UpdateUniform(uint32_t key, const UniformProvider& provider = nullptr) override;

    // Makes the variant's program current. The providers run when that is another than last time, or on `refresh`.
    // False when it does not compile, which is logged once.
    bool Use(ShaderVariant variant, bool refresh);
    void ReleaseGl();

private:
    struct Source {
        std::string fileName;
        std::string text;
    };
    struct Uniform {
        int location = -1;
        uint32_t arrayLength = 1;
    };
    struct Program {
        GLName name = 0;  // 0 when broken
        std::map<std::string, Uniform, std::less<>> uniforms;
    };
    struct Provider {
        std::string uniform;
        UniformProvider provide;
    };

    Program _Build(ShaderVariant variant) const;
    void _Prepare(Program& program) const;
    void _Upload(std::string_view uniformName, const UniformProvider& provide);

    const String m_strName;
    GLStateCache& m_cache;
    Source m_vertex;
    Source m_fragment;
    std::map<ShaderVariant, Program> m_programs;
    const Program* m_pCurrent = nullptr;
    std::map<uint32_t, Provider> m_providers;
    std::vector<Matrix43> m_paddedMatrices;
};

}  // namespace X7
