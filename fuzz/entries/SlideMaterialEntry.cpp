/*
 * Gives the bytes to the slide material reader and checks the outcome: a refusal must have logged
 * an error, an accepted material must hold to its ranges.
 */
#include <memory>
#include <string>

#include "Scripts/Building/SlideMaterialLibrary.h"
#include "engine/render/Material.h"
#include "fuzz/entries/FuzzRun.h"
#include "fuzz/entries/FuzzTargets.h"

namespace {

// Passed to the reader and then looked for in the log, so both must use the same name.
const std::string kName = "fuzz/SlideFuzz";

template <class Vec>
bool Within(const Vec& v, float low, float high) {
    // The test is for being inside, then negated, so a NaN, which fails both comparisons, counts
    // as outside. The smoothness check below is written the same way.
    for (int i = 0; i < Vec::length(); ++i)
        if (!(v[i] >= low && v[i] <= high)) return false;
    return true;
}

}  // namespace

// An accepted document gives a material with a shader and the ranges the
// library promises.
std::string FuzzSlideMaterial(std::string_view bytes) {
    FuzzRun::Begin();
    const std::shared_ptr<engine::Material> material = SlideMaterialLibrary::FromJson(std::string(bytes), kName);
    if (!material) return FuzzRun::RefusalFault(kName);
    if (!material->shader()) return "an accepted material has no shader";
    if (!Within(material->color(), 0.0f, 1.0f)) return "an accepted colour lies outside 0..1";
    if (!(material->smoothness() >= 0.0f && material->smoothness() <= 1.0f))
        return "an accepted smoothness lies outside 0..1";
    if (!Within(material->emissionColor(), 0.0f, 100.0f)) return "an accepted emission lies outside 0..100";
    return {};
}
