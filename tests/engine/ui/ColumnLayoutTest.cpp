/*
 * Checks where ColumnLayout puts rows and how wide it makes its list. MakeList must come before
 * AddRows, which parents the rows to that list, and positions are read only after Frame has run
 * the layout. Expected places are built from kSpacing, so they follow a change of the spacing.
 */
#include <string>
#include <vector>

#include "Support/UITestSupport.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/ColumnLayout.h"

namespace ui_test {
namespace {

constexpr float kStep = 100.0f + engine::ColumnLayout::kSpacing;  // across, for rows 100 wide
constexpr float kRowStep = 50.0f + engine::ColumnLayout::kSpacing;

// A list area pinned 40 x 30 pixels from the screen's top-left corner,
// height pixels tall, its rows 100 x 50.
class ColumnLayoutTest : public UITest {
protected:
    void MakeList(float height) {
        list = UIFactory::Element(MakeCanvas(), "List", {0.0f, 0.0f}, {40.0f, 30.0f}, {100.0f, height});
        list->AddComponent<engine::ColumnLayout>()->SetRowSize({100.0f, 50.0f});
    }

    void AddRows(int count) {
        // The rows' own size of 10 x 10 and centred anchor are meant to be overruled by the
        // layout.
        for (int i = 0; i < count; ++i)
            rows.push_back(UIFactory::Element(list, "Row" + std::to_string(rows.size()), {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}));
    }

    Rect RowRect(int i) const { return rows[i]->GetComponent<RectTransform>()->screenRect(); }
    float ListWidth() const { return list->GetComponent<RectTransform>()->size().x; }

    GameObject* list = nullptr;
    std::vector<GameObject*> rows;
};

TEST_F(ColumnLayoutTest, FillsAColumnDownItsHeightThenGoesOnToTheRight) {
    // 300 pixels hold five rows of 50 with the spacing between them.
    MakeList(300.0f);
    AddRows(7);
    Frame();
    for (int i = 0; i < 7; ++i) {
        // Row 6, for example, lands in column 6 / 5 = 1 at place 6 % 5 = 1.
        const float column = static_cast<float>(i / 5), row = static_cast<float>(i % 5);
        ExpectRect(RowRect(i), Rect(40.0f + column * kStep, 30.0f + row * kRowStep, 100.0f, 50.0f));
    }
    // Spacing lies only between columns, so two columns are 200 plus one spacing wide.
    EXPECT_NEAR(ListWidth(), 2.0f * kStep - engine::ColumnLayout::kSpacing, 0.01f);
}

TEST_F(ColumnLayoutTest, ItsWidthFollowsTheColumnsAsRowsComeAndGo) {
    MakeList(300.0f);
    AddRows(11);
    Frame();
    EXPECT_NEAR(ListWidth(), 3.0f * kStep - engine::ColumnLayout::kSpacing, 0.01f);
    // Eleven rows fill columns of 5, 5 and 1; removing rows 10 down to 4 leaves four in a single
    // column.
    for (int i = 10; i >= 4; --i) engine::DestroyImmediate(rows[i]);
    // Drops the pointers to the destroyed rows, which must not be used again.
    rows.resize(4);
    Frame();
    EXPECT_NEAR(ListWidth(), 100.0f, 0.01f);
    ExpectRect(RowRect(3), Rect(40.0f, 30.0f + 3.0f * kRowStep, 100.0f, 50.0f));
}

TEST_F(ColumnLayoutTest, AnAreaShorterThanARowStillTakesOneRowAColumn) {
    MakeList(20.0f);
    AddRows(3);
    Frame();
    for (int i = 0; i < 3; ++i) ExpectRect(RowRect(i), Rect(40.0f + static_cast<float>(i) * kStep, 30.0f, 100.0f, 50.0f));
    EXPECT_NEAR(ListWidth(), 3.0f * kStep - engine::ColumnLayout::kSpacing, 0.01f);
}

}  // namespace
}  // namespace ui_test
