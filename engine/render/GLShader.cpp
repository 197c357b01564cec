#include "engine/render/GLShader.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

constexpr char kFolder[] = "Shaders/";
constexpr char kErrorTitle[] = "GLShader Error!";
constexpr size_t kMaxMessage = 2048;

constexpr std::pair<Attribute, const char*> kAttributeNames[] = {{Attribute::Tangent, "X7_tangent"},
                                                                 {Attribute::BoneWeight, "X7_boneWeight"},
                                                                 {Attribute::BoneIndex, "X7_boneIndex"}};

// GLSL wants its version first, and messages should count the file's own lines.
std::string WithPrelude(std::string text, ShaderVariant variant) {
    std::string version = "#version 120";
    if (const size_t start = text.find("#version"); start != text.npos) {
        version = text.substr(start, text.find('\n', start) - start);
        text.erase(start, version.size());
    }
    return version +
           platform::Printf(
               "\n#define X7_LIGHTING %d\n#define X7_LIGHT_COUNT %d\n#define X7_FOG %d\n"
               "#define X7_FOR_EACH_LIGHT for (int X7_light = 0; X7_light < X7_LIGHT_COUNT; ++X7_light)\n#line 0\n",
               variant.lighting, variant.lightCount, variant.fog) +
           text;
}

bool AttachStage(GLuint program, GLenum stage, const std::string& fileName, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char message[kMaxMessage] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        debug_out.Error(kErrorTitle, "cannot compile <%s>: %s", fileName.c_str(), message);
    }
    glDeleteShader(shader);
    return compiled;
}

bool Link(GLuint program, const String& name) {
    for (const auto& [attribute, attributeName] : kAttributeNames) {
        glBindAttribLocation(program, static_cast<GLuint>(attribute), attributeName);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxMessage] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        debug_out.Error(kErrorTitle, "cannot link <%s>: %s", name.c_str(), message);
    }
    return linked;
}

}  // namespace

bool GLShader::ReadSources() {
    const size_t plus = m_strName.View().find('+');
    m_vertex.fileName = kFolder + m_strName.Str().substr(0, plus) + ".vert";
    m_fragment.fileName = kFolder + m_strName.Str().substr(plus == String::kEnd ? 0 : plus + 1) + ".frag";
    for (Source* source : {&m_vertex, &m_fragment}) {
        std::optional<std::string> text = platform::ReadFile(source->fileName);
        if (!text) {
            debug_out.Error(kErrorTitle, "cannot read <%s>", source->fileName.c_str());
            return false;
        }
        source->text = std::move(*text);
    }
    return true;
}

GLShader::Program GLShader::_Build(ShaderVariant variant) const {
    Program program{glCreateProgram()};
    if (AttachStage(program.name, GL_VERTEX_SHADER, m_vertex.fileName, WithPrelude(m_vertex.text, variant)) &&
        AttachStage(program.name, GL_FRAGMENT_SHADER, m_fragment.fileName, WithPrelude(m_fragment.text, variant)) &&
        Link(program.name, m_strName)) {
        _Prepare(program);
        return program;
    }
    glDeleteProgram(program.name);
    return {};
}

// Lists the uniforms and gives the samplers their units.
void GLShader::_Prepare(Program& program) const {
    m_cache.UseProgram(program.name);
    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kMaxMessage] = {};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, sizeof name, nullptr, &length, &type, name);
        const GLint location = glGetUniformLocation(program.name, name);
        if (location < 0) continue;
        std::string_view plainName = name;
        if (plainName.ends_with("[0]")) plainName.remove_suffix(3);
        program.uniforms.emplace(plainName, Uniform{location, static_cast<uint32_t>(length)});
        if (type == GL_FLOAT_MAT4) {
            const std::vector<Matrix43> identities(length);
            glUniformMatrix4fv(location, length, GL_FALSE, identities[0].m);
        }
    }
    for (int unit = 0; unit < RenderMethod::kTextureUnits; ++unit) {
        glUniform1i(glGetUniformLocation(program.name, platform::Printf("X7_texture%d", unit).c_str()), unit);
    }
}

bool GLShader::Use(ShaderVariant variant, bool refresh) {
    const auto [entry, isNew] = m_programs.try_emplace(variant);
    if (isNew) entry->second = _Build(variant);
    const Program& program = entry->second;
    if (program.name == 0) return false;

    m_cache.UseProgram(program.name);
    if (std::exchange(m_pCurrent, &program) != &program || refresh) {
        for (const auto& [key, provider] : m_providers) _Upload(provider.uniform, provider.provide);
    }
    return true;
}

void GLShader::SetUniformProvider(std::string_view name, UniformProvider provider, uint32_t key) {
    m_providers[key] = {std::string(name), std::move(provider)};
}

bool GLShader::UpdateUniform(uint32_t key, const UniformProvider& provider) {
    const auto registered = m_providers.find(key);
    if (registered == m_providers.end()) return false;
    if (m_pCurrent) _Upload(registered->second.uniform, provider ? provider : registered->second.provide);
    return true;
}

void GLShader::_Upload(std::string_view uniformName, const UniformProvider& provide) {
    const auto found = m_pCurrent->uniforms.find(uniformName);
    if (found == m_pCurrent->uniforms.end() || !provide) return;
    const auto [location, arrayLength] = found->second;
    UniformValue value;
    value.count = arrayLength;
    provide(value);

    m_cache.UseProgram(m_pCurrent->name);
    using Type = UniformValue::Type;
    switch (value.type) {
        case Type::Float: return glUniform1fv(location, 1, value.data.data());
        case Type::Float2: return glUniform2fv(location, 1, value.data.data());
        case Type::Float3: return glUniform3fv(location, 1, value.data.data());
        case Type::Float4: return glUniform4fv(location, 1, value.data.data());
        case Type::Matrix: return glUniformMatrix4fv(location, 1, GL_FALSE, value.data.data());
        case Type::None:
            // A declined array must not keep the matrices of an earlier draw.
            if (arrayLength == 1) return;
            value.count = 0;
            break;
        case Type::MatrixArray: break;
    }
    m_paddedMatrices.assign(arrayLength, Matrix43());
    std::copy_n(static_cast<const Matrix43*>(value.pointer), std::min(value.count, arrayLength),
                m_paddedMatrices.begin());
    glUniformMatrix4fv(location, arrayLength, GL_FALSE, m_paddedMatrices[0].m);
}

void GLShader::ReleaseGl() {
    for (const auto& [variant, program] : m_programs) glDeleteProgram(program.name);
    m_programs.clear();
    m_pCurrent = nullptr;
}

}  // namespace X7
