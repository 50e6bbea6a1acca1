/*
 * Walks the game through its screens on several phone shapes and checks the layout of each one.
 * The test moves the game on by calling its managers directly, lets frames run so the interface
 * settles, and then calls Check. Check gathers the visible elements afresh, sorts out labels and
 * reachable touch targets, and applies the rules on edges, sizes, captions and overlaps. Steps
 * depend on the ones before them, since each screen is opened from the state the last one left.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "GameOnScreen.h"
#include "Scenes/Player/MobileControls.h"
#include "Scripts/Game/TitleManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/TextLayout.h"
#include "engine/ui/internal/UITreeWalker.h"

namespace {

using engine::GameObject;
using engine::Rect;

// A phone 360 dp across at 1080 pixels: 48 dp are 144 pixels.
constexpr float kDpi = 480.0f;
constexpr float kMinTouchPixels = 48.0f * kDpi / 160.0f;
constexpr float kSlack = 0.5f;  // pixels of rounding

// One visible element as it stood when the tree was walked, with its rect in screen pixels. The
// pointers are borrowed from the scene, so an Element must not be followed once its objects are
// destroyed.
struct Element {
    GameObject* object;
    Rect rect;
    const engine::Canvas* canvas;
};

// The shared area must be more than kSlack both wide and high. Boxes that touch or share half a
// pixel pass: 0 to 100 against 99.5 to 200 does not count, against 99 to 200 does.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > kSlack;
}

// Starts at the parent, so an object is not its own ancestor; callers test for equality
// separately.
bool IsAncestor(const GameObject* above, const GameObject* below) {
    for (const engine::Transform* t = below->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == above) return true;
    return false;
}

bool IsTouchTarget(const GameObject& object) {
    return object.GetComponent<engine::Button>() || object.GetComponent<engine::OnScreenButton>() ||
           object.GetComponent<engine::OnScreenStick>();
}

// Every screen of the game, driven to as its buttons drive it, on the
// phone shapes from 16:9 to 21:9 held either way: each element inside the
// screen, each caption inside its box, the backdrops over the whole screen,
// and every button a finger can reach at least 48 dp high and clear of the
// other buttons, of the labels beside it and of the advert banner.
class ScreenShapesTest : public GameOnScreenTest, public ::testing::WithParamInterface<ScreenShape> {
protected:
    // Visible elements of every root canvas, in drawing order.
    static std::vector<Element> Elements() {
        std::vector<Element> out;
        for (const engine::Canvas* canvas : engine::Canvas::rootCanvases())
            engine::UITreeWalker::Walk(*canvas, [&](const engine::UIElement& e) {
                if (e.alpha > 0.0f) out.push_back({e.object, e.rect, canvas});
            });
        return out;
    }

    // The target a finger at its centre lands on is itself (or its caption).
    static bool Reachable(const Element& target) {
        const auto hits = engine::EventSystem::RaycastAll(target.rect.center());
        // The front hit is the one that takes the tap. A caption drawn on its button counts as the
        // button, but a panel lying over it does not. Covered buttons thus drop out of the target
        // checks, and only the names in mustReach turn that into a failure.
        return !hits.empty() && (hits.front().gameObject == target.object || IsAncestor(target.object, hits.front().gameObject.get()));
    }

    // The buttons a finger can reach.
    std::vector<Element> Check(const std::string& screenName, const std::vector<std::string>& mustReach) {
        // Adds the screen's name to each failure reported from here on, the helpers included.
        SCOPED_TRACE(screenName);
        const std::vector<Element> elements = Elements();
        const Rect whole(0.0f, 0.0f, screen.x, screen.y);
        std::vector<Element> targets, labels;
        for (const Element& e : elements) {
            const std::string& name = e.object->name();
            EXPECT_TRUE(e.rect.x >= -kSlack && e.rect.y >= -kSlack && e.rect.xMax() <= screen.x + kSlack &&
                        e.rect.yMax() <= screen.y + kSlack)
                << name << " runs off the screen";
            if (name == "Hall" || name == "Dim" || name == "Black" || name == "Canvas NowLoading")
                EXPECT_EQ(e.rect, whole) << name << " does not fill the screen";
            // Water may begin at any height, but it must span the full width and reach the bottom
            // edge.
            if (name == "Water") EXPECT_TRUE(e.rect.x == 0.0f && e.rect.width == screen.x && e.rect.yMax() == screen.y);
            if (auto* text = e.object->GetComponent<engine::Text>(); text && !text->text().empty()) {
                ExpectFits(*text, e);
                labels.push_back(e);
            }
            // Labels are kept above even when something covers them, whereas buttons have to be
            // reachable to count.
            if (IsTouchTarget(*e.object) && Reachable(e)) targets.push_back(e);
        }
        for (const std::string& name : mustReach)
            EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const Element& t) { return t.object->name() == name; }))
                << name << " cannot be reached";
        // Null when no active banner is on this screen; the banner check is then left out.
        GameObject* banner = Named("Banner", "AdBanner");
        for (size_t i = 0; i < targets.size(); ++i) {
            const Element& a = targets[i];
            EXPECT_GE(a.rect.height, kMinTouchPixels - kSlack) << a.object->name() << " is under 48 dp high";
            if (banner)
                EXPECT_FALSE(Overlap(a.rect, engine::RectTransform::ScreenRectOf(*banner))) << a.object->name() << " under the banner";
            for (size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(Overlap(a.rect, targets[j].rect)) << a.object->name() << " overlaps " << targets[j].object->name();
        }
        ExpectApart(labels, targets);
        return targets;
    }

    // A caption at the size it is drawn at lies inside its box.
    static void ExpectFits(const engine::Text& text, const Element& e) {
        const std::shared_ptr<engine::Font> font = text.font();
        // Ends this helper only, and Check goes on with the other elements.
        ASSERT_NE(font, nullptr);
        const float scale = e.canvas->scaleFactor();
        // Rects are in screen pixels but text is laid out in canvas units, so the box is scaled
        // back: at a factor of 2, 300 pixels are 150 units.
        const glm::vec2 box = e.rect.size() / scale;
        const float size = text.FittedFontSize(box);
        // Text that does not wrap gets 0 in place of the box width, so a caption that is too long
        // shows up as a line wider than its box.
        const auto lines = engine::TextLayout::BreakLines(*font, text.text(), size, text.wrap() ? box.x : 0.0f);
        float widest = 0.0f;
        for (const auto& line : lines) widest = std::max(widest, line.width);
        const float height = engine::TextLayout::BlockHeight(*font, static_cast<int>(lines.size()),
                                                             engine::TextSettings{size, text.alignment(), text.wrap(), text.lineSpacing()});
        EXPECT_LE(widest, box.x + 0.01f) << '"' << text.text() << "\" is wider than its box";
        EXPECT_LE(height, box.y + 0.01f) << '"' << text.text() << "\" is taller than its box";
    }

    // Labels of one layer keep clear of each other and of the buttons beside them.
    static void ExpectApart(const std::vector<Element>& labels, const std::vector<Element>& targets) {
        // Labels come first, so an index means the same element in both lists, and starting j at i
        // + 1 takes each pair once. Two labels and three targets make 4 + 3 = 7 pairs. Pairs of
        // two targets are left to Check.
        std::vector<Element> content = labels;
        content.insert(content.end(), targets.begin(), targets.end());
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < content.size(); ++j) {
                const Element& a = labels[i];
                const Element& b = content[j];
                // Skips what may rightly overlap: one object listed as both label and target,
                // elements of different canvases, and a caption inside its own button.
                if (a.object == b.object || a.canvas != b.canvas || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object))
                    continue;
                EXPECT_FALSE(Overlap(a.rect, b.rect)) << a.object->name() << " overlaps " << b.object->name();
            }
    }

    // Numbers start at 1, so a count of 10 ends in ButtonStage10.
    static std::vector<std::string> Buttons(const std::string& prefix, int count) {
        std::vector<std::string> names;
        for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n));
        return names;
    }
};

TEST_P(ScreenShapesTest, EveryScreenFitsAndEveryButtonTakesAFinger) {
    Start(GetParam().size, true, true, kDpi);
    SceneRegistry::StartIn(SceneNames::kTitleScene);
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("AdBanner") != nullptr; }, 120)) << "the banner shows";
    Check("title", {"ButtonStart", "ButtonExit", "ButtonMapPicker"});

    auto* title = engine::FindObjectOfType<TitleManager>();
    title->ButtonStart();
    Frames(1);
    std::vector<std::string> stages = Buttons("ButtonStage", 10);
    stages.push_back("ButtonBack");
    Check("stage select", stages);

    title->OnClickStage(1);
    Frames(1);
    // The loading screen is short-lived, so this confirms it is still up before its layout is
    // judged.
    ASSERT_TRUE(title->isLoading());
    Check("loading", {});

    // The game manager is fetched only after this wait, once the stage has loaded and its instance
    // exists.
    ASSERT_TRUE(RunUntil([] { return StageLoaded(1); }, 300));
    Frames(2);
    const std::vector<std::string> controls = {MobileControls::kMoveStick, MobileControls::kJumpButton,
                                               MobileControls::kSprintButton, MobileControls::kRideButton,
                                               MobileControls::kMenuButton};
    Check("in-game controls", controls);

    GameManager* gm = GameManager::Instance.get();
    const std::vector<std::string> menu = {"ButtonBACK TO GAME", "ButtonRETRY", "ButtonTITLE"};
    gm->OpenMenu();
    Frames(1);
    Check("menu", menu);
    // The menu is closed first so that the clear panel is judged without it on top.
    gm->BackGame();
    gm->OnGoalReached();
    Frames(1);
    Check("clear panel", {"ButtonNEXT STAGE", "ButtonRETRY", "ButtonTITLE"});

    GameStageContext::selectedStageIndex = 99;
    gm->RetryStage();
    // Waits for loading to end rather than for StageLoaded, which needs a logged success that a
    // failed load does not give.
    ASSERT_TRUE(RunUntil([gm] { return !gm->isLoadingStage(); }, 30));
    gm->OpenMenu();
    Frames(1);
    Check("menu over a failed load", menu);

    engine::SceneManager::LoadScene("MapSelectScene");
    Frames(3);
    const std::vector<Element> picker = Check("map picker", {"ButtonTitle"});
    // rfind with position 0 tests for a prefix. The list holds reachable targets only, so the
    // count matches the number of maps only if a finger can get to each one's button.
    const auto maps = std::count_if(picker.begin(), picker.end(),
                                    [](const Element& e) { return e.object->name().rfind("MapButton", 0) == 0; });
    EXPECT_EQ(maps, engine::Resources::CountText("Maps")) << "every shipped map in reach";
}

// Each shape runs as a test of its own at the same density, so the 144 pixel minimum holds for all
// six. The shape's name becomes part of the test's name and must therefore be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapesTest,
                         ::testing::Values(ScreenShape{"Wide16by9", {1920, 1080}}, ScreenShape{"Wide20by9", {2400, 1080}},
                                           ScreenShape{"Wide21by9", {2560, 1080}}, ScreenShape{"Upright9by16", {1080, 1920}},
                                           ScreenShape{"Upright9by20", {1080, 2400}},
                                           ScreenShape{"Upright9by21", {1080, 2520}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
