#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zundrel::Engine {

// Navigation areas: every polygon and off-mesh link of the mesh belongs to one area (0..31). Queries and
// agents choose the areas they may use with a mask (bit i = area i) and pay a cost per metre in each.
inline constexpr int kNavAreaCount = 32;
inline constexpr int kNavAreaWalkable = 0;
// Geometry of this area produces no mesh; a link of this area can never be crossed.
inline constexpr int kNavAreaNotWalkable = 1;
inline constexpr int kNavAreaJump = 2;
inline constexpr uint32_t kNavAllAreas = 0xFFFFFFFFu;

constexpr uint32_t NavAreaBit(int area) {
    return area >= 0 && area < kNavAreaCount ? (1u << area) : 0u;
}

// What a path or sampling query may use: an area mask, the agent type the mesh was built for, and the
// cost per metre of each area (costs below 1 are raised to 1: the search needs them at least 1).
struct NavMeshQueryFilter {
    uint32_t areaMask = kNavAllAreas;
    int agentTypeID = 0;
    std::array<float, kNavAreaCount> areaCosts = Ones();

    void SetAreaCost(int area, float cost) {
        if (area >= 0 && area < kNavAreaCount) {
            areaCosts[static_cast<size_t>(area)] = cost;
        }
    }
    // Every area at the same cost (the radar's single cost for all 32 areas).
    void SetAllAreaCosts(float cost) { areaCosts.fill(cost); }

private:
    static constexpr std::array<float, kNavAreaCount> Ones() {
        std::array<float, kNavAreaCount> a{};
        a.fill(1.0f);
        return a;
    }
};

}  // namespace Zundrel::Engine
