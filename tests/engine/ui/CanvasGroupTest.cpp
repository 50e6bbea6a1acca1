/*
 * Builds small object trees and checks how groups and canvases decide what is drawn and what may
 * be touched. The static CanvasGroup queries answer as soon as a group changes, while the draw
 * lists and stats() describe the last built frame. A test that reads those therefore calls
 * BuildFrame again after each change.
 */
#include "Support/UITestSupport.h"
#include "engine/ui/internal/UIDrawList.h"

namespace ui_test {
namespace {

TEST_F(UITest, GroupAlphaMultipliesDownTheHierarchy) {
    GameObject* canvas = MakeCanvas();
    engine::Image* outer = Box(canvas, "Outer", {500, 500}, {400, 400});
    engine::Image* inner = Box(outer->gameObject(), "Inner", {200, 200}, {200, 200});
    engine::Image* leaf = Box(inner->gameObject(), "Leaf", {100, 100}, {100, 100});
    leaf->SetColor({1, 1, 1, 0.8f});
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    // Alphas multiply from the leaf up: 0.5 x 0.5 = 0.25. The leaf's own colour alpha of 0.8 is
    // not part of this query and only shows in the vertices below.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*leaf->gameObject()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*outer->gameObject()), 0.5f);

    ui->BuildFrame();
    const auto& vertices = ui->canvasLists().at(0).vertices();
    // Three boxes at four vertices each, parents before children, so vertices 0, 4 and 8 begin
    // outer, inner and leaf.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].color.w, 128);  // 0.5
    EXPECT_EQ(vertices[4].color.w, 64);   // 0.25
    EXPECT_EQ(vertices[8].color.w, 51);   // 0.8 x 0.25

    innerGroup->SetEnabled(false);  // a disabled group has no effect
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*leaf->gameObject()), 0.5f);
    outerGroup->SetAlpha(0.0f);  // faded out: nothing is drawn
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().quads, 0);
    // Out-of-range alphas are clamped, so 7 is stored as 1.
    outerGroup->SetAlpha(7.0f);
    EXPECT_EQ(outerGroup->alpha(), 1.0f);
}

TEST_F(UITest, GroupInteractionAndRaycastFlagsCombine) {
    GameObject* canvas = MakeCanvas();
    engine::Image* panel = Box(canvas, "Panel", {500, 500}, {400, 400});
    engine::Image* child = Box(panel->gameObject(), "Child", {200, 200}, {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*child->gameObject()));
    group->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*child->gameObject()));
    // A group acts on its own object and those below it, never on its parent.
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*canvas));
    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*child->gameObject()));
    // Both flags are still false here; disabling the group is enough to lift them.
    group->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*child->gameObject()));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*child->gameObject()));
}

TEST_F(UITest, HiddenPanelsAndDisabledCanvasesDrawNothing) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = UIFactory::Panel(canvas, "Menu");
    UIFactory::Button(panel, "Resume", "RESUME", {0.5f, 0.5f});
    ui->BuildFrame();
    EXPECT_GT(ui->stats().quads, 2);
    EXPECT_EQ(ui->stats().canvases, 1);
    panel->SetActive(false);
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().quads, 0);
    // An inactive panel only empties the canvas, but a disabled canvas is no longer counted
    // either.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    ui->BuildFrame();
    EXPECT_EQ(ui->stats().canvases, 0);
}

TEST_F(UITest, CanvasesDrawInSortingOrderThenEnableOrder) {
    GameObject* top = MakeCanvas("Top", 10);
    GameObject* first = MakeCanvas("First", 0);
    GameObject* second = MakeCanvas("Second", 0);
    GameObject* nested = MakeCanvas("Nested", 99);
    // Once it has a parent canvas, Nested leaves the root list, whatever its order of 99. First
    // and Second tie at 0 and keep the order in which they were made.
    nested->transform()->SetParent(first->transform(), false);
    std::vector<std::string> names;
    for (const Canvas* canvas : Canvas::rootCanvases()) names.push_back(canvas->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Top"}));
    (void)top;
    (void)second;
}

}  // namespace
}  // namespace ui_test
