/*
 * Checks the feed that tells a consumer which watched transforms have moved since its last drain.
 * A transform counts as moved when it or an ancestor changes, and each feed keeps its own notes,
 * so draining one leaves the others alone. The helpers create watched objects and turn a drain
 * into a sorted list of names, which the tests compare after each move.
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
    // Sorting and removing repeats keeps the tests independent of the order of visits and of a
    // child being reached both directly and through its ancestor.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

GameObject* Watched(MovedTransformFeed& feed, const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    // Watching comes before parenting, so the change of parent is itself noted. An object created
    // without a parent has not moved and does not show up in the first drain.
    feed.Watch(*go->transform());
    if (parent) go->transform()->SetParent(parent);
    return go;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(CoreTest, AFeedReportsWatchedTransformsMovedDirectlyOrThroughAnAncestor) {
    MovedTransformFeed feed;
    GameObject* root = GameObject::Create("Root");  // not watched itself
    GameObject* child = Watched(feed, "Child", root->transform());
    GameObject* grandchild = Watched(feed, "Grandchild", child->transform());
    Watched(feed, "Still");
    EXPECT_EQ(Drained(feed), (Names{"Child", "Grandchild"})) << "parenting moved them";

    EXPECT_EQ(Drained(feed), Names{});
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
        // Each change is made twice before the count is read, to show that a transform already
        // noted is not noted again.
        changes[i](grandchild->transform());
        changes[i](grandchild->transform());
        EXPECT_EQ(feed.notedCount(), 1u) << "change " << i;
        EXPECT_EQ(Drained(feed), Names{"Grandchild"}) << "change " << i;
    }
}

TEST_F(CoreTest, FeedsDrainIndependentlyAndUnwatchedLeavesAreNotNoted) {
    MovedTransformFeed physics, render;
    GameObject* mover = Watched(physics, "Mover");
    render.Watch(*mover->transform());
    GameObject* drawnOnly = Watched(render, "DrawnOnly");
    GameObject* loose = GameObject::Create("Loose");

    loose->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(physics.notedCount(), 0u) << "nothing watches it and it has no children";

    mover->transform()->SetPosition({1, 0, 0});
    drawnOnly->transform()->SetPosition({1, 0, 0});
    EXPECT_EQ(Drained(physics), Names{"Mover"}) << "each feed visits what it watches";
    // The render feed has not been drained yet, so it holds both moves of Mover and reports it
    // once, next to DrawnOnly from before the physics drain.
    mover->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(Drained(render), (Names{"DrawnOnly", "Mover"}));
    EXPECT_EQ(Drained(physics), Names{"Mover"});

    physics.Unwatch(*mover->transform());
    render.Unwatch(*mover->transform());
    mover->transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(Drained(render), Names{});
    EXPECT_EQ(Drained(physics), Names{});
    render.Unwatch(*drawnOnly->transform());
}

TEST_F(CoreTest, AFeedForgetsTransformsThatDieAndTransformsOutliveFeeds) {
    auto feed = std::make_unique<MovedTransformFeed>();
    GameObject* doomed = Watched(*feed, "Doomed");
    GameObject* kept = Watched(*feed, "Kept");
    doomed->transform()->SetPosition({1, 0, 0});
    kept->transform()->SetPosition({1, 0, 0});
    DestroyImmediate(doomed);
    // A destroyed object's memory is kept until the end of the frame, so a zero-length step is
    // needed before the drain can show that the feed no longer refers to it.
    eng.Step(0.0f);  // frees it
    EXPECT_EQ(Drained(*feed), Names{"Kept"});

    // This move is never drained. The feed created next must not inherit the note, and the
    // transform must still be able to join it.
    kept->transform()->SetPosition({2, 0, 0});
    feed->Unwatch(*kept->transform());
    feed.reset();
    MovedTransformFeed next;  // takes the freed slot with nothing in it
    EXPECT_EQ(Drained(next), Names{});
    next.Watch(*kept->transform());
    kept->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(Drained(next), Names{"Kept"});
    next.Unwatch(*kept->transform());
}
