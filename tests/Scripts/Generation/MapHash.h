#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Scripts/MapModel/PoolMapData.h"
#include "Scripts/MapModel/ValueFields.h"

// FNV-1a over everything a map holds, field by field through the field
// tables: numbers by their bits, a text or grid after its length, a list's
// records one after another, an absent partition child as nothing.
class MapHash {
public:
    static std::uint64_t Of(const PoolMapData& m) {
        MapHash h;
        // The recorded catalogue hashes the name after the seed.
        VisitFields(m, [&](std::string_view name, const auto& field) {
            if (name == "mapName") return;
            h.Add(field);
            if (name == "seed") h.Add(m.mapName);
        });
        return h.hash_;
    }

private:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001B3ull;
        }
    }

    template <typename T>
    void Add(const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            Bytes(&value, sizeof value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Add(value ? 1 : 0);
        } else if constexpr (std::is_enum_v<T>) {
            Add(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            std::uint32_t bits;
            std::memcpy(&bits, &value, sizeof bits);
            Bytes(&bits, sizeof bits);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Add(static_cast<int>(value.size()));
            Bytes(value.data(), value.size());
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            Add(static_cast<int>(value.size()));
            for (int v : value) Add(v);
        } else if constexpr (ListField<T>) {
            for (const auto& element : value) Add(element);
        } else if constexpr (LinkField<T>) {
            if (value) Add(*value);
        } else {
            // The recorded catalogue hashes a slide's points after its other fields.
            constexpr auto isPointList = [](const auto& field) {
                return std::is_same_v<std::remove_cvref_t<decltype(field)>, std::vector<glm::vec3>>;
            };
            VisitFields(value, [&](std::string_view, const auto& field) {
                if (!isPointList(field)) Add(field);
            });
            VisitFields(value, [&](std::string_view, const auto& field) {
                if (isPointList(field)) Add(field);
            });
        }
    }

    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};
