/*
 * Checks how object trees are copied, parented and searched. Templates are built first and stay
 * silent; Instantiate then makes running copies whose settings match and whose references into the
 * template lead into the copy. The remaining tests cover what SetParent does to world placement
 * and which objects component lookups take into account.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

// Points at a child of its own object; a copy must point at the copied child.
class Pointer : public Behaviour<Pointer> {
public:
    Ref<GameObject> target;
    Ref<GameObject> outside;
    // Called with the map from originals to copies. A reference to something that was not copied
    // comes back unchanged, so both fields can go through the map without asking which side they
    // point to.
    void RemapReferences(const CloneMap& map) override {
        target = map.Remap(target);
        outside = map.Remap(outside);
    }
};

}  // namespace

TEST_F(CoreTest, InstantiateCopiesHierarchyComponentsAndSettings) {
    GameObject* templ = GameObject::CreateTemplate("Floor");
    templ->SetTag("Water");
    templ->SetLayer(4);
    GameObject* child = GameObject::CreateTemplate("Tile");
    child->transform()->SetParent(templ->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    auto* rec = child->AddComponent<Recorder>();
    rec->setting = 42;
    rec->journal = &journal;
    rec->label = "copy";
    EXPECT_TRUE(journal.empty());  // templates do not run

    GameObject* parent = GameObject::Create("Root");
    parent->transform()->SetPosition({100, 0, 0});
    // The position is given in world space even though a parent is passed: under a root at x = 100
    // the copy still stands at (3, 0, 4), not at (103, 0, 4).
    GameObject* copy = Instantiate(templ, {3, 0, 4}, Quaternion::Euler(0, 90, 0), parent->transform());

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tag(), "Water");
    EXPECT_EQ(copy->layer(), 4);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_NEAR(glm::distance(copy->transform()->position(), glm::vec3(3, 0, 4)), 0.0f, 1e-4f);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    auto* copiedRec = copy->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>();
    ASSERT_NE(copiedRec, nullptr);
    EXPECT_NE(copiedRec, rec);
    EXPECT_EQ(copiedRec->setting, 42);
    // The label shows up already in the Awake entry, so the settings are copied before the
    // callbacks run. Start is not there yet because no frame has been stepped.
    EXPECT_EQ(journal, (std::vector<std::string>{"copy:Awake", "copy:OnEnable"}));
    // The child's world position follows the copy's rotation: (0,1,0) stays up.
    EXPECT_NEAR(glm::distance(copy->transform()->GetChild(0)->position(), glm::vec3(3, 1, 4)), 0.0f, 1e-4f);
}

TEST_F(CoreTest, InstantiateRemapsReferencesIntoTheCopy) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* templ = GameObject::CreateTemplate("Player");
    GameObject* cam = GameObject::CreateTemplate("CameraRoot");
    cam->transform()->SetParent(templ->transform());
    auto* p = templ->AddComponent<Pointer>();
    p->target = Ref<GameObject>(cam);
    p->outside = Ref<GameObject>(outsider);

    GameObject* copy = Instantiate(templ);
    auto* cp = copy->GetComponent<Pointer>();
    EXPECT_EQ(cp->target.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(cp->outside.get(), outsider);
}

TEST_F(CoreTest, SetParentKeepsOrDropsTheWorldPlacement) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition({1, 2, 3});
    // Keeping the world placement means the local one is recomputed against the moved and turned
    // parent. With false, below, the local values stay and the world position changes.
    a->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(glm::distance(a->transform()->position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);

    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({0, 0, 1});
    b->transform()->SetParent(parent->transform(), false);
    // Local (0,0,1) under a parent turned to the East lands one unit East of it.
    EXPECT_NEAR(glm::distance(b->transform()->position(), glm::vec3(11, 0, 0)), 0.0f, 1e-4f);
    // Children are listed in the order they were attached.
    EXPECT_EQ(parent->transform()->GetChild(0), a->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), b->transform());
}

TEST_F(CoreTest, ComponentLookupsSearchDescendantsInOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* c1 = GameObject::Create("c1");
    GameObject* c2 = GameObject::Create("c2");
    c1->transform()->SetParent(root->transform());
    c2->transform()->SetParent(root->transform());
    auto* r1 = MakeRecorder("r1", c1);
    auto* r2 = MakeRecorder("r2", c2);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r1);
    // With c1 inactive, the lookup passes over it and finds r2. Passing true brings inactive
    // objects back in, hence two results, while FindObjectsOfType counts just the active one.
    c1->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r2);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The search upward begins at the object itself, so c2 finds its own transform rather than the
    // root's.
    EXPECT_EQ(c2->GetComponentInParent<Transform>(), c2->transform());
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
}
