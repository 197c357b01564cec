#include <thread>

#include <epoxy/gl.h>

#include "engine/basic/TreeNode.h"
#include "engine/render/ILight.h"
#include "engine/render/IShader.h"
#include "engine/render/ITechnique.h"
#include "platform/FileSystem.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/LogCapture.h"

namespace X7 {
namespace {

constexpr Color4ub kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

MATCHER_P3(Shows, r, g, b, "") {
    return test::IsNear(arg, Color4ub(r, g, b), 4);
}

struct Lamp : ILight {
    Color4f ambient, diffuse, specular;
    Vector3f position, direction;
    std::optional<Vector3f> attenuation;

    Type GetType() const override { return attenuation ? Type::Point : Type::Directional; }
    Color4f GetAmbient() const override { return ambient; }
    Color4f GetDiffuse() const override { return diffuse; }
    Color4f GetSpecular() const override { return specular; }
    Vector3f GetPosition() const override { return position; }
    Vector3f GetDirection() const override { return direction; }
    const Vector3f* GetAttenuation() const override { return attenuation ? &*attenuation : nullptr; }
    const Spot* GetSpot() const override { return nullptr; }
};

// The eye is at the origin and looks along +Y with a right angle of view, so (x, y, z) is drawn at the pixel
// (50 + 50 x / y, 50 - 50 z / y).
class Graphics : public testing::Test {
protected:
    Graphics() {
        graphics.SetCameraRange({1, 100, 180});
        Image quarters(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) quarters.At(x, y) = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
        }
        test::SavePng(quarters, "quarters.png");
    }
    ~Graphics() override { EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)); }

    void Load(const std::string& keys, bool force = false) {
        TreeNode node;
        ASSERT_TRUE(node.ParseText("Graphics\n{\n" + keys + "\n}\n"));
        ASSERT_TRUE(graphics.Load(node, force));
    }

    // An "Opaque" material called "M".
    void Define(const std::string& method, const std::string& surface = "") {
        Load("Material = \"M\"\n{\n" + surface + "\nTechnique = \"Opaque\"\n{\n" + method + "\n}\n}", true);
    }

    bool Apply() {
        graphics.ApplyTechnique(graphics.GetTechnique("Opaque"));
        return graphics.ApplyMaterial(graphics.GetMaterial("M"));
    }

    // A square of half-size 1 that faces the eye.
    int DrawSquare(const Vector3f& centre) {
        static constexpr Vector3f kCorners[] = {{-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {1, 0, 1}};
        static constexpr Vector3f kNormals[] = {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}};
        static constexpr Vector2f kCoordinates[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        graphics.SetWorldMatrix(Matrix44::FromPositionScale(centre, 1));
        graphics.SetVertexAttribute(Attribute::Position, kCorners, DataType::Float, 3, sizeof(Vector3f));
        graphics.SetVertexAttribute(Attribute::Normal, kNormals, DataType::Float, 3, sizeof(Vector3f));
        graphics.SetVertexAttribute(Attribute::TexCoord0, kCoordinates, DataType::Float, 2, sizeof(Vector2f));
        return graphics.DrawArrays(PrimitiveType::Quads, 4);
    }

    void DrawSquare(const Vector3f& centre, const Color4f& color) {
        graphics.SetColor(color);
        DrawSquare(centre);
    }

    void DrawRectangle(Vector2f from, Vector2f to, Color4ub color, ITexture* texture = nullptr) {
        const Vertex2D quad[] = {{from, {0, 0}, color},
                                 {{from.x, to.y}, {0, 1}, color},
                                 {to, {1, 1}, color},
                                 {{to.x, from.y}, {1, 0}, color}};
        graphics.DrawQuads2D(quad, texture);
    }

    Image MaterialFrame() {
        return screen.Frame([&] {
            ASSERT_TRUE(Apply());
            EXPECT_EQ(DrawSquare({0, 2, 0}), 2);
        });
    }

    test::Screen screen{{100, 100}};
    GLGraphics& graphics = screen.graphics;
};

TEST_F(Graphics, ScreenQuadsAreExactBlendAndLeaveDepthAlone) {
    const Image frame = screen.Frame([&] {
        DrawSquare({0, 4, 0}, {0, 0, 1});
        DrawRectangle({2, 3}, {18, 19}, kWhite, graphics.GetTexture("quarters"));
        DrawRectangle({45, 45}, {55, 55}, {255, 0, 0, 128});
    });
    EXPECT_EQ(test::CountPixels(frame, {2, 3}, {10, 11}, kRed), 64);
    EXPECT_EQ(test::CountPixels(frame, {10, 11}, {18, 19}, kWhite), 64);
    EXPECT_EQ(test::CountPixels(frame, {0, 0}, {30, 30}, kBlack), 30 * 30 - 16 * 16);
    EXPECT_THAT(frame.At(50, 50), Shows(128, 0, 127));
    EXPECT_EQ(graphics.GetFrameStats().drawCalls, 3);

    // The centre of that pixel is 2.5 right of and 2.5 above the middle.
    EXPECT_LT(graphics.ConvertTo3D({52, 47}).GetDistanceTo(0.2f, 4, 0.2f), 0.01f);
    EXPECT_NEAR(graphics.ConvertTo3D({95, 95}).y, 100, 0.1);
    EXPECT_NEAR(graphics.ConvertTo3D({-5, 500}).y, 100, 0.1);
}

TEST_F(Graphics, LightsATexturedMeshAlikeWithAndWithoutAShader) {
    // 60 degrees off the normal lights it by a half.
    Lamp sun;
    sun.ambient = {0, 0, 0.25f};
    sun.diffuse = {1, 1, 1};
    sun.direction = {0, 0.5f, -0.866f};
    graphics.SetLight(2, &sun);
    graphics.SetLight(IGraphics::kMaxLights, &sun);

    for (const std::string shader : {"", "Shader = \"Lit\"", "Shader = \"Skinned+Lit\""}) {
        SCOPED_TRACE(shader);
        Define("Texture = \"quarters\"\n" + shader, "Diffuse = 1.0 0.5 1.0 1.0");
        const Image frame = MaterialFrame();
        EXPECT_THAT(frame.At(37, 37), Shows(128, 0, 0));
        EXPECT_THAT(frame.At(62, 37), Shows(0, 64, 0));
        EXPECT_THAT(frame.At(62, 62), Shows(128, 64, 191));
        EXPECT_EQ(test::CountPixels(frame, kBlack), 100 * 100 - 50 * 50);

        Define(shader, "Diffuse = 1.0 0.0 0.0 1.0\nGlow = 0.25");
        EXPECT_THAT(MaterialFrame().At(50, 50), Shows(191, 0, 0));
    }
}

TEST_F(Graphics, APointLightFadesOverItsRangeAndStaysPutWhenTheCameraMoves) {
    Lamp bulb;
    bulb.diffuse = {1, 1, 1, 4};
    bulb.specular.a = 2;
    bulb.attenuation = Vector3f(4, 2, 0);
    bulb.position = {0, 1, 0};
    graphics.SetLight(0, &bulb);
    Define("Shader = \"Lit\"");

    // (1 - 1/4) squared.
    EXPECT_THAT(MaterialFrame().At(50, 50), Shows(143, 143, 143));
    graphics.SetCameraOrientation({0, -1, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_THAT(MaterialFrame().At(50, 50), Shows(143, 143, 143));
    graphics.SetLight(0, nullptr);
    EXPECT_THAT(MaterialFrame().At(50, 50), Shows(0, 0, 0));
}

TEST_F(Graphics, TechniquesDecideDepthBlendingAndCulling) {
    Load("Technique = \"Opaque\"\n{\nLighting = false\n}");
    const auto overBlue = [&](const char* technique, float distance, bool mirror = false) {
        return screen
            .Frame([&] {
                graphics.ApplyTechnique(graphics.GetTechnique("Opaque"));
                DrawSquare({0, 4, 0}, {0, 0, 1});
                graphics.ApplyTechnique(graphics.GetTechnique(technique), mirror);
                DrawSquare({0, distance, 0}, {1, 0, 0, 0.5f});
            })
            .At(50, 50);
    };
    EXPECT_THAT(overBlue("Opaque", 3), Shows(255, 0, 0));
    EXPECT_THAT(overBlue("Opaque", 5), Shows(0, 0, 255));
    EXPECT_THAT(overBlue("Opaque", 3, true), Shows(0, 0, 255));
    EXPECT_THAT(overBlue("Particle", 3), Shows(128, 0, 128));
    EXPECT_NEAR(graphics.ConvertTo3D({50, 50}).y, 4, 0.01);
    EXPECT_THAT(overBlue("Glow", 5), Shows(0, 0, 255));
    EXPECT_THAT(overBlue("Glare", 5), Shows(128, 0, 255));
    EXPECT_THAT(overBlue("Depth", 3), Shows(0, 0, 255));
    graphics.SetADT(0.6f);
    EXPECT_THAT(overBlue("Particle", 3), Shows(0, 0, 255));
}

TEST_F(Graphics, APointIsVisibleOnlyOnTheScreenAndUncovered) {
    const Image frame = screen.Frame([&] {
        DrawSquare({0, 4, 0}, {0, 0, 1});
        EXPECT_TRUE(graphics.IsPointVisible({0, 3, 0}));
        EXPECT_FALSE(graphics.IsPointVisible({0, 5, 0}));
        EXPECT_TRUE(graphics.IsPointVisible({3, 5, 0}));
        EXPECT_FALSE(graphics.IsPointVisible({6, 5, 0}));
        EXPECT_FALSE(graphics.IsPointVisible({0, -3, 0}));
    });
    EXPECT_EQ(test::CountPixels(frame, kBlack) + test::CountPixels(frame, kBlue), 100 * 100);
}

TEST_F(Graphics, AProviderFeedsTheBonesOfTheShader) {
    static constexpr Color4f kWeights[] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {0.5, 0.5, 0, 0}, {0.5, 0.5, 0, 0}};
    static constexpr Color4ub kIndices[] = {{1, 0, 0}, {1, 0, 0}, {1, 200, 0}, {1, 200, 0}};
    const Matrix43 bones[] = {{}, Matrix43::FromPositionScale({0.8f, 0, 0}, 1)};
    Define("Shader = \"Skinned+Lit\"", "Glow = 1.0");
    IShader& shader = *graphics.GetShader("Skinned+Lit");

    const Image frame = screen.Frame([&] {
        ASSERT_TRUE(Apply());
        EXPECT_FALSE(shader.UpdateUniform(1));
        shader.SetUniformProvider(
            "absent", [](UniformValue&) { ADD_FAILURE(); }, 2);
        shader.SetUniformProvider(
            "X7_boneTransforms",
            [&](UniformValue& value) {
                value = {{}, UniformValue::Type::MatrixArray, bones, 2};
            },
            1);
        EXPECT_TRUE(shader.UpdateUniform(1) && shader.UpdateUniform(2));
        graphics.SetVertexAttribute(Attribute::BoneWeight, kWeights, DataType::Float, 4, sizeof(Color4f));
        graphics.SetVertexAttribute(Attribute::BoneIndex, kIndices, DataType::UnsignedByte, 4, sizeof(Color4ub));
        DrawSquare({0, 2, 0});
    });
    // The left edge moves by 0.8 and the right one by half of that.
    EXPECT_EQ(test::CountPixels(frame, {45, 25}, {85, 75}, kWhite), 40 * 50);
    EXPECT_EQ(test::CountPixels(frame, kWhite), 40 * 50);
    EXPECT_EQ(test::CountPixels(MaterialFrame(), {25, 25}, {75, 75}, kWhite), 50 * 50);
}

TEST_F(Graphics, BadShadersAreReportedAndTheFrameGoesOn) {
    test::LogCapture log;
    Define("Shader = \"Absent\"", "Glow = 1.0");
    EXPECT_TRUE(log.Contains("Shaders/Absent.vert"));
    EXPECT_THAT(MaterialFrame().At(50, 50), Shows(255, 255, 255));

    platform::WriteFile("Shaders/Broken.frag", "#version 120\n\nvoid main() { nonsense; }\n");
    Define("Shader = \"Lit+Broken\"");
    EXPECT_FALSE(Apply());
    EXPECT_THAT(log.Text(), testing::HasSubstr("<Shaders/Broken.frag>: 0:3("));
    log.Clear();
    EXPECT_FALSE(Apply());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(Graphics, EveryKeyOfTheNodeHasItsEffect) {
    Load("Background Color = 0.0 0.0 1.0 1.0\nFog Range = 1.0 5.0");
    for (const std::string shader : {"", "Shader = \"Lit\""}) {
        Define(shader, "Diffuse = 1.0 0.0 0.0 1.0\nGlow = 1.0");
        const Image foggy = MaterialFrame();
        EXPECT_THAT(foggy.At(5, 5), Shows(0, 0, 255));
        EXPECT_THAT(foggy.At(50, 50), Shows(191, 0, 64)) << shader;
    }

    Load("Fog Range = 0.0 0.0\nThickness = 4.0\nAnisotropic Filter = 4");
    const Image axes = screen.Frame([&] {
        graphics.SetWorldMatrix(Matrix44::FromPositionScale({0, 2, 0}, 1));
        EXPECT_EQ(graphics.DrawGizmo(Gizmo::Axes), 3);
    });
    EXPECT_EQ(test::CountPixels(axes, {60, 0}, {70, 100}, kRed), 4 * 10);

    Define("Texture = \"quarters\"");
    MaterialFrame();
    GLint anisotropy = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    EXPECT_EQ(anisotropy, 4);
}

TEST_F(Graphics, TheSkyboxSurroundsTheEyeBehindEverything) {
    platform::CopyFile("quarters.png", "sky_front.png");
    test::SavePng(Image(1, 1, {9, 99, 199}), "sky_right.png");
    Load("Skybox = \"sky\"");

    const Image ahead = screen.Frame([&] { DrawSquare({0, 90, 0}, {0, 0, 0}); });
    EXPECT_THAT(ahead.At(0, 0), Shows(255, 0, 0));
    EXPECT_THAT(ahead.At(99, 0), Shows(0, 255, 0));
    EXPECT_THAT(ahead.At(50, 50), Shows(0, 0, 0));
    graphics.SetCameraOrientation({500, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(test::CountPixels(screen.Frame([] {}), {9, 99, 199}), 100 * 100);
}

TEST_F(Graphics, SavesWhatIsSerializableAndCopiesMaterialsUnderTheirOwnName) {
    Load("Default AF = 8\nTechnique = \"Water\"\n{\nBlending = \"Add\"\nSorting = \"Back to Front\"\n}");
    Define("Shader = \"Lit\"\nTexture 1 = \"quarters\"", "Glow = 0.5");
    Load("Material = \"M\"\n{\nGlow = 1.0\n}\nSerializable = false\nMaterial = \"Private\"");
    TreeNode saved;
    graphics.Save(saved);

    GLGraphics other;
    other.Load(saved.GetChild(0));
    EXPECT_EQ(other.GetMaterial("Private", false), nullptr);
    EXPECT_EQ(other.GetTechnique("Water")->GetSorting(), Sorting::BackToFront);
    TreeNode savedAgain;
    other.Save(savedAgain);
    EXPECT_TRUE(savedAgain == saved);

    TreeNode node;
    other.GetMaterial("M")->Save(node);
    IMaterial& copy = *other.GetMaterial("Copy");
    copy.Load(node.GetChild(0));
    EXPECT_EQ(copy.GetName(), "Copy");
    EXPECT_EQ(copy.GetSurface().glow, 0.5f);
    EXPECT_EQ(copy.GetTechniqueMask(), other.GetTechnique("opaque")->GetMask());
    EXPECT_EQ(copy.GetTechniqueMask() & other.GetTechnique("Water")->GetMask(), 0u);
    EXPECT_EQ(copy.GetMethods().at(0).textures[1], other.GetTexture("quarters"));
}

TEST_F(Graphics, DrawsIntoATextureTheRightWayUp) {
    ITexture* target = graphics.CreateTexture("Mirror");
    target->SetImage(Image(20, 20));
    const Image frame = screen.Frame([&] {
        graphics.SetRenderTarget(target);
        graphics.Clear();
        graphics.SetCulling(Culling::Back);
        DrawSquare({-1, 2, 1}, {1, 0, 0});
        graphics.SetRenderTarget(nullptr);
        DrawRectangle({80, 80}, {100, 100}, kWhite, target);
    });
    EXPECT_EQ(test::CountPixels(frame, {80, 80}, {90, 90}, kRed), 100);
    EXPECT_EQ(test::CountPixels(frame, kRed), 100);
}

TEST_F(Graphics, ALoaderThreadsBuffersAndTexturesOutlastTheContext) {
    IVBO* vertices = nullptr;
    IVBO* indices = nullptr;
    bool worked = false;
    std::thread([&] {
        const Vector3f corners[] = {{}, {-1, 2, 1}, {-1, 2, -1}, {1, 2, -1}, {1, 2, 1}};
        const uint16_t order[] = {0, 1, 2, 0, 2, 3};
        (vertices = graphics.CreateVertexBuffer())->Lock();
        std::memcpy(vertices->Map(sizeof corners, IVBO::Kind::Vertex), corners, sizeof corners);
        vertices->Unmap();
        (indices = graphics.CreateVertexBuffer())->Lock();
        indices->SetData(order, sizeof order, IVBO::Kind::Index);
        indices->Unlock();
        graphics.GetTexture("quarters");
        graphics.QueueWork([&] { worked = true; });
    }).join();
    EXPECT_FALSE(worked);

    const auto draw = [&] {
        graphics.SetVertexAttribute(Attribute::Position, vertices, sizeof(Vector3f), DataType::Float, 3, 0);
        EXPECT_EQ(graphics.DrawIndexed(indices, PrimitiveType::Triangles, 9), 0);
        EXPECT_EQ(graphics.DrawIndexed(indices, PrimitiveType::Triangles, 6), 2);
        DrawRectangle({0, 0}, {16, 16}, kWhite, graphics.GetTexture("quarters", false));
    };
    EXPECT_EQ(test::CountPixels(screen.Frame(draw), kWhite), 50 * 50 + 64);
    EXPECT_TRUE(worked);
    screen.window.Close();
    ASSERT_TRUE(screen.window.Create("Again", 0, 0, 100, 100));
    EXPECT_EQ(test::CountPixels(screen.Frame(draw), kWhite), 50 * 50 + 64);

    const GUtWeak<ITexture> texture = graphics.GetTexture("quarters");
    graphics.BindTexture(texture);
    graphics.QueueWork([] { ADD_FAILURE(); });
    graphics.ReleaseAll();
    EXPECT_EQ(texture.Get(), nullptr);
    EXPECT_EQ(test::CountPixels(screen.Frame(draw), kWhite), 50 * 50 + 16 * 16);
    graphics.DestroyVertexBuffer(vertices);
    screen.Frame([&] { EXPECT_EQ(graphics.DrawIndexed(indices, PrimitiveType::Triangles, 6), 0); });
}

// Counts the calls of one GL function in place of making them.
template <class... Arguments>
[[nodiscard]] std::shared_ptr<void> Intercept(void (*&function)(Arguments...), int& counter) {
    static int* calls;
    calls = &counter;
    const auto original = std::exchange(
        function, +[](Arguments...) { ++*calls; });
    return {nullptr, [&function, original](void*) { function = original; }};
}

TEST_F(Graphics, SettingAStateToItsValueMakesNoGlCall) {
    Lamp sun;
    Define("Shader = \"Lit\"\nTexture = \"quarters\"");
    const auto draw = [&] {
        graphics.SetViewport({100, 100});
        graphics.SetCameraOrientation({}, {0, 1, 0}, {0, 0, 1});
        graphics.SetLight(0, &sun);
        Apply();
        graphics.SetBlending(Blending::Add);
        DrawSquare({0, 2, 0});
    };
    draw();

    int calls = 0;
    const auto intercepts = [&](auto&... functions) { return std::vector{Intercept(functions, calls)...}; }(
                                glEnable, glDisable, glDepthMask, glColorMask, glAlphaFunc, glBlendFunc, glCullFace,
                                glViewport, glLoadMatrixf, glLightfv, glMaterialfv, glColor4fv, glUseProgram,
                                glActiveTexture, glBindTexture, glTexParameteri, glBindBuffer, glEnableClientState,
                                glDisableClientState, glVertexPointer, glTexCoordPointer, glLineWidth);
    draw();
    EXPECT_EQ(calls, 0);
    graphics.SetDepthWrite(false);
    DrawSquare({0, 2, 0});
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace X7
