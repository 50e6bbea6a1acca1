/*
 * Walks two values of one type in step, picking the way to compare them by type at compile time.
 * Lists, links and records recurse with a path that grows on the way down, and the first non-empty
 * text found below is passed back up unchanged.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ValueFields.h"

// The first field, through the field tables, in which two maps or records
// differ: "slides[1].points[3].x is 2 here, 2.5 there"; empty when they hold
// the same. Floats compare by their bits, so -0 is not 0; partition children
// compare in full.
template <typename T>
std::string FirstDifference(const T& here, const T& there, const std::string& path = "") {
    const std::string where = path.empty() ? "the record" : path;
    if constexpr (std::is_enum_v<T>) {
        return FirstDifference(static_cast<int>(here), static_cast<int>(there), path);
    } else if constexpr (ListField<T>) {
        // Equal sizes are needed before the loop, which indexes both lists by the length of here.
        if (here.size() != there.size())
            return fmt::format("{} has {} entries here, {} there", where, here.size(), there.size());
        for (size_t i = 0; i < here.size(); ++i) {
            if (std::string d = FirstDifference(here[i], there[i], fmt::format("{}[{}]", path, i)); !d.empty())
                return d;
        }
        return {};
    } else if constexpr (LinkField<T>) {
        // Two null links are equal; past this line both can be dereferenced.
        if (!here || !there) return here == there ? std::string() : where + " is absent on one side only";
        return FirstDifference(*here, *there, path);
    } else if constexpr (HasFields<T>) {
        std::string difference;
        // Answering false after a mismatch asks the visit to end, before a later field overwrites
        // the text.
        VisitFieldPairs(here, there, [&](std::string_view name, const auto& mine, const auto& theirs) {
            difference = FirstDifference(mine, theirs, path.empty() ? std::string(name) : path + "." + std::string(name));
            return difference.empty();
        });
        return difference;
    } else if constexpr (std::is_same_v<T, float>) {
        // A NaN equals a NaN of the same bits, which == would deny.
        if (std::bit_cast<std::uint32_t>(here) == std::bit_cast<std::uint32_t>(there)) return {};
        return fmt::format("{} is {} here, {} there", where, here, there);
    } else {
        if (here == there) return {};
        return fmt::format("{} is {} here, {} there", where, here, there);
    }
}
