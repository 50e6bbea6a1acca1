#include <map>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::Physics;

// Rows of unit boxes two apart, many joining the world in one step (the
// broadphase takes them as a batch), then fewer or more than are there,
// with others leaving in between: queries must find exactly what is there.
class BatchInsertionTest : public PhysicsTest {
protected:
    static constexpr int kRow = 40;

    void AddRows(int firstRow, int rows) {
        for (int r = firstRow; r < firstRow + rows; ++r)
            for (int c = 0; c < kRow; ++c) {
                const std::string name = std::to_string(r) + "," + std::to_string(c);
                boxes[name] = Box(name, At(r, c), glm::vec3(1.0f));
            }
    }
    static glm::vec3 At(int row, int column) { return {column * 2.0f, 0.0f, row * 2.0f}; }

    // Every place a box was ever put finds that box if it is still there and
    // nothing otherwise; a ray along each row hits its first live box.
    void ExpectExactlyWhatIsThere(const char* when) {
        eng.Step(kStepFrame);
        int wrong = 0;
        for (const auto& [name, box] : boxes) {
            const std::vector<Collider*> found = Physics::OverlapSphere(box->transform()->position(), 0.1f);
            const bool there = box->activeSelf();
            if (found.size() != (there ? 1u : 0u) || (there && found[0]->gameObject() != box)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << when;
        for (int r = 0; r < rows; ++r) {
            engine::RaycastHit hit;
            const bool any = Physics::Raycast(At(r, 0) - glm::vec3(5, 0, 0), {1, 0, 0}, 1000.0f, Physics::DefaultRaycastLayers, hit);
            std::string first;
            for (int c = 0; c < kRow && first.empty(); ++c) {
                GameObject* box = boxes[std::to_string(r) + "," + std::to_string(c)];
                if (box->activeSelf()) first = box->name();
            }
            EXPECT_EQ(any ? hit.collider->gameObject()->name() : "", first) << when << ", row " << r;
        }
    }

    std::map<std::string, GameObject*> boxes;
    int rows = 0;
};

TEST_F(BatchInsertionTest, QueriesFindExactlyTheCollidersThereAfterBatchesAndRemovals) {
    AddRows(0, 20);
    rows = 20;
    ExpectExactlyWhatIsThere("800 in one step");

    int i = 0;
    for (auto& [name, box] : boxes)
        if (i++ % 3 == 0) box->SetActive(false);
    ExpectExactlyWhatIsThere("a third gone");

    AddRows(20, 3);  // a batch smaller than the tree
    rows = 23;
    ExpectExactlyWhatIsThere("120 more");

    AddRows(23, 30);  // larger than the tree: all rebuilt together
    rows = 53;
    for (int r = 0; r < 5; ++r) boxes[std::to_string(r) + ",7"]->SetActive(true);
    ExpectExactlyWhatIsThere("1,200 more");

    boxes["30,0"]->transform()->SetPosition({-30, 0, 0});
    eng.Step(kStepFrame);
    EXPECT_EQ(Physics::OverlapSphere({-30, 0, 0}, 0.1f).size(), 1u) << "a batched collider moves";
}

}  // namespace
}  // namespace physics_test
