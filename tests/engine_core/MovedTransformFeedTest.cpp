/*
 * Checks how a MovedTransformFeed collects the transforms that moved and hands them out on Drain.
 * The tests build small hierarchies, move parts of them and compare the names a drain visits with
 * those expected. Feeds are independent readers of the same moves, so one feed's drain must not
 * use up what another has yet to see. The last test covers lifetimes on both sides: transforms
 * that die while noted, and a feed that dies with notes pending.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/MovedTransformFeed.h"

using namespace engine;

namespace {

// The names of the watched transforms a drain visits, each once, sorted.
std::vector<std::string> Drained(MovedTransformFeed& feed) {
    std::vector<std::string> names;
    feed.Drain([&](Transform& t) { names.push_back(t.gameObject()->name()); });
    // std::unique removes neighbouring duplicates only, so the names have to be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

GameObject* Watched(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->transform()->AddMoveWatcher();
    if (parent) go->transform()->SetParent(parent);
    return go;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(CoreTest, AFeedReportsWatchedTransformsMovedDirectlyOrThroughAnAncestor) {
    GameObject* root = GameObject::Create("Root");  // not watched itself
    GameObject* child = Watched("Child", root->transform());
    GameObject* grandchild = Watched("Grandchild", child->transform());
    Watched("Still");
    MovedTransformFeed feed;

    EXPECT_EQ(Drained(feed), Names{});
    // Root has no watcher, but its move shifts the two watched transforms below it. Still lies
    // outside that hierarchy and must not appear.
    root->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(Drained(feed), (Names{"Child", "Grandchild"}));
    EXPECT_EQ(Drained(feed), Names{}) << "a drain starts afresh";

    // Every kind of change counts, and many moves make one note.
    const std::vector<std::function<void(Transform*)>> changes = {
        [](Transform* t) { t->SetLocalPosition({0, 2, 0}); },
        [](Transform* t) { t->SetLocalRotation(glm::quat(0, 0, 1, 0)); },
        [](Transform* t) { t->SetLocalScale(glm::vec3(2)); },
        [](Transform* t) { t->SetLocalEulerAngles({0, 45, 0}); },
        [](Transform* t) { t->Rotate({0, 10, 0}); },
        [](Transform* t) { t->LookAt({5, 0, 5}); },
        [](Transform* t) { t->SetParent(nullptr, false); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // The change is made twice so that notedCount can show the repeats fold into one note;
        // Drained could not show it, since it removes duplicates itself. The reparenting comes
        // last because it detaches the grandchild.
        changes[i](grandchild->transform());
        changes[i](grandchild->transform());
        EXPECT_EQ(feed.notedCount(), 1u) << "change " << i;
        EXPECT_EQ(Drained(feed), Names{"Grandchild"}) << "change " << i;
    }
}

TEST_F(CoreTest, FeedsDrainIndependentlyAndUnwatchedLeavesAreNotNoted) {
    GameObject* mover = Watched("Mover");
    GameObject* loose = GameObject::Create("Loose");
    MovedTransformFeed physics, render;

    loose->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(physics.notedCount(), 0u) << "nothing watches it and it has no children";

    mover->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(Drained(physics), Names{"Mover"});
    mover->transform()->SetPosition({2, 0, 0});
    // This feed has not drained since either move and still reports Mover once, although the
    // physics feed drained in between.
    EXPECT_EQ(Drained(render), Names{"Mover"});
    EXPECT_EQ(Drained(physics), Names{"Mover"});

    mover->transform()->RemoveMoveWatcher();
    mover->transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(Drained(render), Names{});
}

TEST_F(CoreTest, AFeedForgetsTransformsThatDieAndTransformsOutliveFeeds) {
    GameObject* doomed = Watched("Doomed");
    GameObject* kept = Watched("Kept");
    auto feed = std::make_unique<MovedTransformFeed>();
    doomed->transform()->SetPosition({1, 0, 0});
    kept->transform()->SetPosition({1, 0, 0});
    // Doomed is already noted in the feed when it dies, so the drain below must leave it out.
    DestroyImmediate(doomed);
    eng.Step(0.0f);  // frees it
    EXPECT_EQ(Drained(*feed), Names{"Kept"});

    // Leaves a note pending in the old feed as it goes, which must not turn up in the one created
    // next.
    kept->transform()->SetPosition({2, 0, 0});
    feed.reset();
    MovedTransformFeed next;  // takes the freed slot with nothing in it
    EXPECT_EQ(Drained(next), Names{});
    kept->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(Drained(next), Names{"Kept"});
}
