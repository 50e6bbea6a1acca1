/*
 * Drives the map picker against a temporary resource folder and a working builder, checking which
 * buttons appear and what a click does to the built pieces. The fixture wires generator, builder,
 * build root and button template first, and the picker itself is given only its content parent and
 * its button template. A test then writes its maps and runs one frame, after which the buttons can
 * be read through Labels() and pressed through ButtonAt().
 */
#include "Support/GameTestSupport.h"
#include "Scripts/Game/MapSelectUI.h"
#include "Scripts/Generation/PoolMapGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class MapSelectUITest : public GameTest {
protected:
    MapSelectUITest() {
        engine::GameObject* gen = engine::GameObject::Create("Generator");
        generator = gen->AddComponent<PoolMapGenerator>();
        generator->builder = gen->AddComponent<PoolMapBuilder>();
        root = engine::GameObject::Create("BuildRoot");
        generator->builder->buildRoot = root->transform();
        generator->builder->floorPrefab = engine::GameObject::CreateTemplate("Floor");

        // The button template: a button with its label one level down.
        buttonTemplate = engine::GameObject::CreateTemplate("MapButton");
        buttonTemplate->AddComponent<engine::Button>();
        engine::GameObject* label = engine::GameObject::CreateTemplate("Label");
        label->transform()->SetParent(buttonTemplate->transform());
        label->AddComponent<engine::Text>();

        picker = engine::GameObject::Create("MapSelect")->AddComponent<MapSelectUI>();
        content = engine::GameObject::Create("Content");
        picker->contentParent = content->transform();
        picker->buttonPrefab = buttonTemplate;
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (int i = 0; i < content->transform()->childCount(); ++i)
            out.push_back(content->transform()->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>()->text());
        return out;
    }
    engine::Button* ButtonAt(int i) const {
        return content->transform()->GetChild(i)->gameObject()->GetComponent<engine::Button>();
    }

    TempResources resources;
    PoolMapGenerator* generator = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* content = nullptr;
    MapSelectUI* picker = nullptr;
};

TEST_F(MapSelectUITest, AnEmptyMapsFolderMakesNoButtons) {
    Frames(1);
    EXPECT_EQ(content->transform()->childCount(), 0);
}

TEST_F(MapSelectUITest, OneButtonPerMapAndAClickReplacesTheBuild) {
    resources.Write("Maps/alpha", *FloorMap(3, 3));
    resources.Write("Maps/beta", *FloorMap(4, 2));
    Frames(1);
    const std::vector<std::string> expected = {"alpha", "beta"};
    ASSERT_EQ(Labels(), expected);

    // Counts by name prefix, so a piece counts whatever follows "Floor" in its name.
    auto floors = [&] {
        int n = 0;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            n += root->transform()->GetChild(i)->gameObject()->name().rfind("Floor", 0) == 0;
        return n;
    };
    ButtonAt(1)->onClick().Invoke();
    EXPECT_TRUE(engine::Debug::Contains("Selected map: beta", engine::LogLevel::Info));
    EXPECT_EQ(floors(), 16);  // a ground piece and a floor tile per cell
    // Beta has 4 x 2 = 8 cells, so 16 pieces; a build left standing would make 32. No frame runs
    // between click and count, so the old pieces must leave the root during the click itself.
    ButtonAt(1)->onClick().Invoke();
    EXPECT_EQ(floors(), 16) << "the second click cleared the first build";
    // Alpha has 3 x 3 = 9 cells and gives 18 pieces, against 34 if beta's were still there.
    ButtonAt(0)->onClick().Invoke();
    EXPECT_EQ(floors(), 18);
    EXPECT_EQ(generator->builder->mapData->width, 3);
}

TEST_F(MapSelectUITest, AMapThatCannotBeReadClearsAndLeavesTheBuilderError) {
    resources.Write("Maps/gone", *FloorMap(3, 3));
    Frames(1);
    ButtonAt(0)->onClick().Invoke();
    // Proves there is something to clear, without which the final count of zero would mean
    // nothing.
    ASSERT_GT(root->transform()->childCount(), 0);
    // The file goes only after the button was made, so the click still names a map that can no
    // longer be loaded.
    std::filesystem::remove(engine::Resources::Root() + "/Maps/gone.json");
    ButtonAt(0)->onClick().Invoke();
    EXPECT_TRUE(engine::Debug::Contains("Failed to load map: gone", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Debug::Contains("mapData is null", engine::LogLevel::Error));
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
