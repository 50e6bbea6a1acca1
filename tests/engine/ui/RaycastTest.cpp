/*
 * Checks which elements a pointer position hits and in what order. Boxes are laid out by centre
 * and size on one or two canvases, and NamesAt lists the names of the hits at a pixel, topmost
 * first. The order comes from the canvas's sorting order first, then from the hierarchy: children
 * lie over parents and later siblings over earlier ones with their children.
 */
#include <gmock/gmock.h>

#include "Support/UITestSupport.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(UITest, RaycastListsEveryElementUnderThePointTopmostFirst) {
    GameObject* back = MakeCanvas("Back", 0);
    GameObject* front = MakeCanvas("Front", 5);
    Box(back, "Floor", {500, 500}, {800, 800});
    engine::Image* panel = Box(back, "Panel", {500, 500}, {400, 400});
    // The child's position counts from the panel's top-left corner at (300, 300), so its centre is
    // again (500, 500) and it spans 450 to 550. That is why (350, 350) meets the panel but not the
    // child.
    Box(panel->gameObject(), "PanelChild", {200, 200}, {100, 100});  // child over its parent
    Box(back, "Later", {500, 500}, {200, 200});                       // later sibling over the panel's tree
    Box(front, "Overlay", {500, 500}, {50, 50});                      // a higher canvas over everything

    EXPECT_THAT(NamesAt({500, 500}), ElementsAre("Overlay", "Later", "PanelChild", "Panel", "Floor"));
    EXPECT_THAT(NamesAt({350, 350}), ElementsAre("Panel", "Floor"));
    EXPECT_THAT(NamesAt({1500, 900}), IsEmpty());
    const auto hits = EventSystem::RaycastAll({500, 500});
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].index, static_cast<int>(i));
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_GT(hits[1].depth, hits[2].depth);
}

TEST_F(UITest, RaycastSkipsWhatCannotTakeThePointer) {
    GameObject* canvas = MakeCanvas();
    Box(canvas, "Base", {500, 500}, {600, 600});

    engine::Image* hidden = Box(canvas, "HiddenPanel", {500, 500}, {300, 300});
    Box(hidden->gameObject(), "HiddenChild", {150, 150}, {100, 100});
    hidden->gameObject()->SetActive(false);

    engine::Image* faded = Box(canvas, "FadedBanner", {500, 500}, {300, 300});
    auto* group = faded->gameObject()->AddComponent<CanvasGroup>();
    // Alpha 0 is what removes the banner from the hits. Raised to 0.3 below it is hit again
    // although the group is still not interactable, so taking the pointer and reacting to it are
    // separate.
    group->SetAlpha(0.0f);
    group->SetInteractable(false);

    engine::Image* passThrough = Box(canvas, "PassThrough", {500, 500}, {300, 300});
    passThrough->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);

    Box(canvas, "Decoration", {500, 500}, {300, 300})->SetRaycastTarget(false);
    Box(canvas, "Switched", {500, 500}, {300, 300})->SetEnabled(false);
    // Invisible by its own colour still takes fingers (touch areas).
    Box(canvas, "TouchArea", {500, 500}, {300, 300})->SetColor({1, 1, 1, 0});

    EXPECT_THAT(NamesAt({500, 500}), ElementsAre("TouchArea", "Base"));

    hidden->gameObject()->SetActive(true);
    group->SetAlpha(0.3f);
    EXPECT_THAT(NamesAt({500, 500}), ElementsAre("TouchArea", "FadedBanner", "HiddenChild", "HiddenPanel", "Base"));
    canvas->SetActive(false);
    EXPECT_THAT(NamesAt({500, 500}), IsEmpty());
}

TEST_F(UITest, RoundedCornersAreNotHit) {
    engine::Image* pill = Box(MakeCanvas(), "Pill", {500, 500}, {400, 100});
    pill->SetCornerRadius(50.0f);
    EXPECT_TRUE(EventSystem::IsPointerOverUI({500, 500}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI({305, 500}));   // the round end's middle
    // The left end is a circle of radius 50 around (350, 500). This point is 48 away on both axes,
    // about 67.9 in all, so it misses; (305, 500) is 45 away and hits.
    EXPECT_FALSE(EventSystem::IsPointerOverUI({302, 452}));  // the corner cut away
    EXPECT_TRUE(EventSystem::IsPointerOverUI({500, 452}));   // the straight edge
}

TEST_F(UITest, RaycastFollowsTheCanvasScale) {
    UISystem::SetHeadlessScreenSize({960.0f, 540.0f});  // half the reference: units are half a pixel
    GameObject* canvas = MakeCanvas();
    UIFactory::Element(canvas, "Corner", {1.0f, 1.0f}, {0.0f, 0.0f}, {200.0f, 200.0f})
        ->AddComponent<engine::Image>();
    // At scale 0.5 the 200 units are 100 pixels, so the box covers 860 to 960 across and 440 to
    // 540 down. The probes lie just inside and just outside its left edge.
    EXPECT_THAT(NamesAt({959, 539}), ElementsAre("Corner"));
    EXPECT_THAT(NamesAt({861, 441}), ElementsAre("Corner"));
    EXPECT_THAT(NamesAt({859, 441}), IsEmpty());
}

}  // namespace
}  // namespace ui_test
