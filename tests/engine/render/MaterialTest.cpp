/*
 * Checks the rules of materials, their shaders and their textures without drawing anything.
 * Shaders are looked up by name and shared, while materials are separate objects that take
 * defaults from their shader. Bad input is reported as an error in the log and replaced or
 * ignored, so many tests check both the resulting object and the captured log.
 */
#include <gtest/gtest.h>

#include "Support/LogCapture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color32;
using engine::Debug;
using engine::LogLevel;
using engine::Material;
using engine::Shader;
using engine::Texture2D;

// GoogleTest makes a new fixture for each test, so each has its own log capture.
class MaterialTest : public ::testing::Test {
protected:
    LogCapture capturedLog;
};

TEST_F(MaterialTest, BuiltInShadersAreFoundByName) {
    struct Case {
        const char* name;
        bool lit;
        bool blended;
        int queue;
    };
    const Case cases[] = {
        {"Standard", true, false, engine::RenderQueue::Geometry},
        {"Unlit", false, false, engine::RenderQueue::Geometry},
        {"Transparent", true, true, engine::RenderQueue::Transparent},
        {"Unlit/Transparent", false, true, engine::RenderQueue::Transparent},
    };
    for (const Case& c : cases) {
        auto shader = Shader::Find(c.name);
        // A null shader must end the test here, since the lines below dereference it.
        ASSERT_NE(shader, nullptr) << c.name;
        EXPECT_EQ(shader->name(), c.name);
        EXPECT_EQ(shader->isLit(), c.lit) << c.name;
        EXPECT_EQ(shader->isAlphaBlended(), c.blended) << c.name;
        EXPECT_EQ(shader->renderQueue(), c.queue) << c.name;
        // Compares pointers: a second lookup must return the same object, not an equal one.
        EXPECT_EQ(Shader::Find(c.name), shader) << "one shared shader per name";
    }
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0);
}

TEST_F(MaterialTest, UnknownShaderIsAnErrorAndTheMaterialFallsBackToStandard) {
    // Names are case-sensitive, so "standard" does not find "Standard".
    EXPECT_EQ(Shader::Find("standard"), nullptr);
    EXPECT_TRUE(Debug::Contains("Shader not found: standard", LogLevel::Error));
    Debug::Clear();
    // Create still returns a usable material, and the error names the shader that was asked for.
    auto material = Material::Create("Legacy/Bumped", "Tiles");
    EXPECT_EQ(material->shader()->name(), "Standard");
    EXPECT_TRUE(Debug::Contains("Legacy/Bumped", LogLevel::Error));
}

TEST_F(MaterialTest, LogFormIsTheNameFollowedByMaterial) {
    auto material = Material::Create("Standard", "SlideBlue");
    EXPECT_EQ(material->ToString(), "SlideBlue (Material)");
}

TEST_F(MaterialTest, RenderQueueComesFromTheShaderUnlessSet) {
    auto water = Material::Create("Transparent", "Water");
    EXPECT_TRUE(water->isTransparent());
    // Transparency follows the queue in force, not the shader's blending: this material keeps its
    // blended shader and yet stops counting as transparent.
    water->SetRenderQueue(engine::RenderQueue::Geometry);
    EXPECT_FALSE(water->isTransparent());
    // -1 removes the override, and the shader's own queue applies again.
    water->SetRenderQueue(-1);
    EXPECT_EQ(water->renderQueue(), engine::RenderQueue::Transparent);

    auto tile = Material::Create("Standard", "Tile");
    // The first queue past GeometryLast already counts as transparent, even with the opaque
    // Standard shader.
    tile->SetRenderQueue(engine::RenderQueue::GeometryLast + 1);
    EXPECT_TRUE(tile->isTransparent());
}

TEST_F(MaterialTest, ACopyKeepsTheSettingsButIsAMaterialOfItsOwn) {
    auto original = Material::Create("Standard", "Floor");
    original->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    original->SetMainTexture(Texture2D::Create(4, 4));
    original->SetMainTextureScale({3, 3});
    original->SetSmoothness(0.8f);
    original->SetDoubleSided(true);
    const Material copy(*original);
    // A copy gets an id of its own, but the texture is shared: both materials point to the same
    // one.
    EXPECT_NE(copy.id(), original->id());
    EXPECT_EQ(copy.name(), "Floor");
    EXPECT_EQ(copy.color(), original->color());
    EXPECT_EQ(copy.mainTexture(), original->mainTexture());
    EXPECT_EQ(copy.mainTextureScale(), glm::vec2(3, 3));
    EXPECT_FLOAT_EQ(copy.smoothness(), 0.8f);
    EXPECT_TRUE(copy.doubleSided());
}

TEST_F(MaterialTest, TexturePixelsAreSetAndReadWithClampedCoordinates) {
    auto texture = Texture2D::Create(2, 2, false, "Check");
    texture->SetPixel(1, 0, Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(1, 0), Color32(255, 0, 0, 255));
    // Each coordinate is clamped by itself: x from 5 to 1, y from -3 to 0.
    EXPECT_EQ(texture->GetPixel(5, -3), Color32(255, 0, 0, 255)) << "clamped to (1, 0)";
    EXPECT_EQ(texture->GetPixel(0, 1), Color32(255, 255, 255, 255)) << "a new texture is white";

    const auto version = texture->version();
    // A 2 x 2 texture needs four pixels. A wrong count is refused as a whole, so the version stays
    // as it was.
    texture->SetPixels(std::vector<Color32>(3));
    EXPECT_TRUE(Debug::Contains("3 pixels given for a 2 x 2 texture", LogLevel::Error));
    EXPECT_EQ(texture->version(), version);
    // A change of filter raises the version too, though no pixel changes.
    texture->SetFilterMode(engine::FilterMode::Point);
    EXPECT_GT(texture->version(), version);
}

TEST_F(MaterialTest, TextureOfNoSizeIsRefusedAsOnePixel) {
    // Both sides are raised to 1, and this one call logs two errors.
    auto texture = Texture2D::Create(0, -4);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 2);
}

}  // namespace
