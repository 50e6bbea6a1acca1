#include <cinttypes>
#include <cstdio>

#include <gtest/gtest.h>

#include "Support/GeneratorTest.h"
#include "MapHash.h"
#include "engine/math/Random.h"

namespace {

struct Recorded {
    int stage, width, height, seed, sharedSeed;
    std::uint64_t hash;
};

// Hashes of main maps recorded from this generator. A change here means a
// pass now draws, scans or rounds differently: if that was meant, record the
// new values (the test prints them). The first two hold nothing that the
// fitting to the finished hall changes; the last three have large pools
// whose islands, helices, doorway ceilings or ways out of the water it mends,
// and the fourth a leaf of level 0 whose cells a neighbour raised.
const Recorded kCatalogue[] = {
    {1, 20, 20, 12345, 0, 0x59de777cc81ce875ull},
    {2, 40, 40, 7, 1, 0x2b83e899589f247ull},
    {4, 64, 64, 99, 2, 0xf9918362bd08e8f9ull},
    {5, 33, 47, 2024, 3, 0x69ce27ffe28c3d1full},
    {6, 52, 24, -17, 4, 0x91ff217956bcb2c1ull},
};

}  // namespace

class DeterminismTest : public GeneratorTest {
protected:
    std::uint64_t Generate(const Recorded& r) {
        gen->stageNo = r.stage;
        gen->width = r.width;
        gen->height = r.height;
        gen->seed = r.seed;
        gen->currentNodeNo = 0;
        engine::Random::InitState(r.sharedSeed);
        auto m = gen->GenerateMainMap();
        EXPECT_TRUE(m);
        return m ? MapHash::Of(*m) : 0;
    }
};

TEST_F(DeterminismTest, SameSettingsAndSharedSeedGiveTheRecordedMaps) {
    GiveTemplates();
    for (const Recorded& r : kCatalogue) {
        const std::uint64_t hash = Generate(r);
        EXPECT_EQ(Generate(r), hash) << "a repeat run differs";
        EXPECT_EQ(hash, r.hash) << "stage " << r.stage << " " << r.width << "x" << r.height << " seed " << r.seed
                                << " now hashes to 0x" << std::hex << hash;
    }
}

TEST_F(DeterminismTest, OtherSeedsGiveOtherMaps) {
    GiveTemplates();
    Recorded r = kCatalogue[1];
    const std::uint64_t base = Generate(r);
    r.seed += 1;
    EXPECT_NE(Generate(r), base);
    r.seed -= 1;
    r.sharedSeed += 1;
    EXPECT_NE(Generate(r), base) << "the x cuts and slide names come from the shared generator";
}
