/*
 * Pins the seeded generator and the draw helpers built on it, both in the values they return and
 * in how many draws they use. The count matters because one extra or missing draw shifts every
 * later result of the same seed. Most tests run a second generator with the same seed in step and
 * compute the expected value from its raw draws.
 */
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "Scripts/Generation/SeededRandom.h"

TEST(SeededRandomTest, SameSeedReplaysTheSequenceAndOtherSeedsDiffer) {
    // The seed -42 is included to show that the sign of a seed is not dropped.
    SeededRandom a(42), b(42), c(43), d(-42);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.NextDouble();
        EXPECT_EQ(x, b.NextDouble());
        const double y = c.NextDouble();
        const double z = d.NextDouble();
        differs = differs || x != y || x != z;
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandomTest, IntegerDrawIsMinPlusTruncatedScaledUnitDraw) {
    SeededRandom units(7), ints(7);
    for (const auto& [lo, hi] : std::vector<std::pair<int, int>>{{0, 10}, {-5, 5}, {8, 9}, {-2000000000, 2000000000}}) {
        for (int i = 0; i < 200; ++i) {
            const double u = units.NextDouble();
            const int v = ints.Next(lo, hi);
            // The width is computed as a double because 2000000000 - (-2000000000) does not fit in
            // an int. For the range -5 to 5 a unit draw of 0.5 gives -5 + 5 = 0. The comparison
            // also needs each integer draw to use exactly one unit draw, or the two generators
            // would drift apart.
            EXPECT_EQ(v, lo + static_cast<long long>(u * (static_cast<double>(hi) - lo)));
            EXPECT_GE(v, lo);
            EXPECT_LT(v, hi);
        }
    }
}

TEST(SeededRandomTest, IntegerDrawCoversItsWholeRange) {
    SeededRandom r(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(r.Next(3, 9));
    // The upper bound 9 is excluded, while both 3 and 8 have to turn up.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8}));
}

TEST(SeededRandomTest, ReversedRangeThrows) {
    SeededRandom r(1);
    EXPECT_THROW(r.Next(5, 4), std::invalid_argument);
}

class SeededDrawsTest : public GeneratorTest {};

TEST_F(SeededDrawsTest, EmptyRangeYieldsMinAndStillTakesADraw) {
    access->Reseed(99);
    EXPECT_EQ(access->Draws().RandInt(5, 5), 5);
    EXPECT_EQ(DrawsTakenSince(99), 1);
}

TEST_F(SeededDrawsTest, ShuffleDrawsOncePerElementIncludingTheLast) {
    struct Case {
        std::vector<glm::ivec2> cells;
        int draws;
    };
    // Each case is copied because the shuffle changes its cells. The last element still costs a
    // draw although it can only swap with itself, so the number of draws equals the length.
    for (Case c : std::vector<Case>{{{}, 0}, {{{1, 1}}, 1}, {{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 4}}) {
        access->Reseed(5);
        const std::vector<glm::ivec2> before = c.cells;
        access->Draws().Shuffle(c.cells);
        EXPECT_EQ(DrawsTakenSince(5), c.draws) << "length " << before.size();
        EXPECT_TRUE(std::is_permutation(c.cells.begin(), c.cells.end(), before.begin(), before.end()));
        if (before.size() == 1) {
            EXPECT_EQ(c.cells, before);
        }
    }
}

TEST_F(SeededDrawsTest, ShuffleSwapsWithTheDrawnIndex) {
    access->Reseed(11);
    std::vector<glm::ivec2> cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    access->Draws().Shuffle(cells);
    SeededRandom reference(11);
    std::vector<glm::ivec2> expected{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Position i swaps with an index from i up to the end, so places already filled are not
    // touched again.
    for (int i = 0; i < 4; ++i) std::swap(expected[i], expected[reference.Next(i, 4)]);
    EXPECT_EQ(cells, expected);
}

TEST_F(SeededDrawsTest, HelpersNarrowTheUnitDraw) {
    access->Reseed(3);
    SeededRandom reference(3);
    const float u0 = static_cast<float>(reference.NextDouble());
    EXPECT_EQ(access->Draws().Rand01(), u0);
    const float u1 = static_cast<float>(reference.NextDouble());
    EXPECT_FLOAT_EQ(access->Draws().RandRange(10.0f, 20.0f), 10.0f * u1 + 10.0f);
    const float u2 = static_cast<float>(reference.NextDouble());
    // The comparison is strict, so a draw of exactly 0.5 gives false.
    EXPECT_EQ(access->Draws().RandBool(), u2 > 0.5f);
}

TEST_F(SeededDrawsTest, RandElementDrawsOnlyForAFilledList) {
    access->Reseed(8);
    // The element type has to be spelled out, since it cannot be deduced from nullptr. Null and
    // empty lists both give the default value and leave the sequence where it was.
    EXPECT_EQ(access->Draws().RandElement<int>(nullptr), 0);
    const std::vector<int> empty;
    EXPECT_EQ(access->Draws().RandElement(&empty), 0);
    EXPECT_EQ(DrawsTakenSince(8), 0);

    access->Reseed(8);
    const std::vector<int> values{10, 20, 30, 40};
    SeededRandom reference(8);
    EXPECT_EQ(access->Draws().RandElement(&values), values[reference.Next(0, 4)]);
}

TEST_F(SeededDrawsTest, TheRecipesRunBeforeAnyMainMapStartTheGeneratorFromSeed) {
    EXPECT_FALSE(access->HasRng());
    // The seed has to be set before the first draw, because that draw creates the generator from
    // it.
    gen->seed = 77;
    EXPECT_EQ(access->Draws().Rand01(), static_cast<float>(SeededRandom(77).NextDouble()));
}
