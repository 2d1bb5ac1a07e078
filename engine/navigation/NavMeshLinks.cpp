// Off-mesh links: their stubs in the tiles, the patching of their far ends, and their upkeep.

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshInternal.h"

namespace Zundrel::Engine {

// Registering and changing links only marks them: the mesh takes them in at the next Update (or
// build), so fields set just after the component was added count, and many links share tile rebuilds.
void NavMesh::Register(OffMeshLink& link) {
    for (const LinkRecord& record : links_) {
        if (record.used && record.link.Get() == &link) {
            return;
        }
    }
    size_t slot = links_.size();
    for (size_t i = 0; i < links_.size(); ++i) {
        if (!links_[i].used) {
            slot = i;
            break;
        }
    }
    if (slot == links_.size()) {
        links_.emplace_back();
    }
    LinkRecord& r = links_[slot];
    r = LinkRecord{};
    r.link = &link;
    r.used = true;
}

void NavMesh::Unregister(OffMeshLink& link) {
    for (LinkRecord& record : links_) {
        if (record.used && record.link.Get() == &link) {
            record.link = nullptr;  // taken out at the next Update
            return;
        }
    }
}

void NavMesh::Snapshot(LinkRecord& r, OffMeshLink& link) {
    r.start = link.StartPosition();
    r.end = link.EndPosition();
    r.startObject = link.startTransform.GetHandle();
    r.endObject = link.endTransform.GetHandle();
    r.startPoint = link.startPoint;
    r.endPoint = link.endPoint;
    r.biDirectional = link.biDirectional;
    r.area = link.area;
    r.costOverride = link.costOverride;
    r.activated = link.activated;
    if (r.area < 0 || r.area >= kNavAreaCount) {
        Log::Warning("OffMeshLink '" + link.gameObject().name + "': area " + std::to_string(r.area) +
                     " is not an area (0..31); the link is closed");
        r.area = kNavAreaNotWalkable;
    }
    r.detourArea = DetourAreaForLink(r.area, r.costOverride);
    r.info = LinkInfo{&link, r.area, r.biDirectional};
    r.applied = true;
}

void NavMesh::SnapshotLinks() {
    for (LinkRecord& r : links_) {
        if (!r.used) {
            continue;
        }
        if (OffMeshLink* link = r.link.Get()) {
            Snapshot(r, *link);
        } else {
            r = LinkRecord{};
        }
    }
}

void NavMesh::QueueTiles(const Vector3& point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) {
        return;
    }
    int tx = 0;
    int ty = 0;
    TileOf(point, tx, ty);
    if (tx < 0 || ty < 0 || tx >= tilesX_ || ty >= tilesZ_) {
        return;
    }
    for (const auto& [x, y] : tilesToRebuild_) {
        if (x == tx && y == ty) {
            return;
        }
    }
    tilesToRebuild_.emplace_back(tx, ty);
}

void NavMesh::UpdateLinks() {
    for (LinkRecord& r : links_) {
        if (!r.used) {
            continue;
        }
        OffMeshLink* link = r.link.Get();
        if (link == nullptr) {
            if (r.applied) {
                QueueTiles(r.start);
                QueueTiles(r.end);
            }
            r = LinkRecord{};
            continue;
        }
        if (r.applied) {
            const bool sourceChanged = !(link->startTransform.GetHandle() == r.startObject) ||
                                       !(link->endTransform.GetHandle() == r.endObject) ||
                                       link->startPoint != r.startPoint || link->endPoint != r.endPoint;
            const bool moved = (sourceChanged || link->autoUpdatePositions) &&
                               (glm::distance(link->StartPosition(), r.start) > 1.0e-3f ||
                                glm::distance(link->EndPosition(), r.end) > 1.0e-3f);
            const int area = link->area >= 0 && link->area < kNavAreaCount ? link->area : kNavAreaNotWalkable;
            const bool changed = sourceChanged || moved || link->biDirectional != r.biDirectional ||
                                 area != r.area || link->costOverride != r.costOverride ||
                                 link->activated != r.activated;
            if (!changed) {
                continue;
            }
            // Stubs live in the tiles of both ends: rebuild the old ones and the new ones.
            QueueTiles(r.start);
            QueueTiles(r.end);
        }
        Snapshot(r, *link);
        QueueTiles(r.start);
        QueueTiles(r.end);
        linksChanged_.push_back(static_cast<size_t>(&r - links_.data()));
    }
    for (const auto& [tx, ty] : tilesToRebuild_) {
        tileCache_->buildNavMeshTilesAt(tx, ty, navMesh_);
        tilesRebuilt_ = true;
    }
    tilesToRebuild_.clear();
}

float NavMesh::LinkRadius() const {
    return std::max(built_.agentRadius * 2.0f, built_.cellSize * 2.0f);
}

// Points each link stub's far end at the polygon under the link's real end. Runs after every tile
// change: a rebuilt tile gets new polygon ids, and a stub must never keep an id that is gone.
void NavMesh::PatchLinks() {
    if (navMesh_ == nullptr) {
        return;
    }
    dtQueryFilter any;
    any.setIncludeFlags(0xffff);
    const float radius = LinkRadius();
    const Vector3 extents{radius, tileCache_->getParams()->walkableClimb, radius};
    for (size_t slot = 0; slot < links_.size(); ++slot) {
        LinkRecord& r = links_[slot];
        r.startOnMesh = false;
        r.endOnMesh = false;
        if (!r.used || !r.applied || !r.activated) {
            continue;
        }
        for (int direction = 0; direction < (r.biDirectional ? 2 : 1); ++direction) {
            const Vector3& from = direction == 0 ? r.start : r.end;
            const Vector3& to = direction == 0 ? r.end : r.start;
            const unsigned int id = LinkUserId(slot, direction == 1);
            int tx = 0;
            int ty = 0;
            TileOf(from, tx, ty);
            const dtMeshTile* tiles[32];
            const int count = static_cast<const dtNavMesh*>(navMesh_)->getTilesAt(tx, ty, tiles, 32);
            for (int t = 0; t < count; ++t) {
                // Detour hands out const tiles; the stub's own link and vertex are ours to edit.
                auto* tile = const_cast<dtMeshTile*>(tiles[t]);
                for (int c = 0; c < tile->header->offMeshConCount; ++c) {
                    dtOffMeshConnection& connection = tile->offMeshCons[c];
                    if (connection.userId != id) {
                        continue;
                    }
                    dtPoly& poly = tile->polys[connection.poly];
                    // One link per end: Detour may have added another far end when it joined a tile
                    // of the same column, and that one must go too.
                    unsigned int startLink = DT_NULL_LINK;
                    unsigned int endLink = DT_NULL_LINK;
                    unsigned int previous = DT_NULL_LINK;
                    for (unsigned int k = poly.firstLink; k != DT_NULL_LINK;) {
                        const unsigned int next = tile->links[k].next;
                        unsigned int& keep = tile->links[k].edge == 0 ? startLink : endLink;
                        if (keep == DT_NULL_LINK) {
                            keep = k;
                            previous = k;
                        } else {
                            (previous == DT_NULL_LINK ? poly.firstLink : tile->links[previous].next) = next;
                            tile->links[k].next = tile->linksFreeList;
                            tile->linksFreeList = k;
                        }
                        k = next;
                    }
                    if (startLink == DT_NULL_LINK) {
                        continue;  // its start is not on the mesh: Detour left it unconnected
                    }
                    if (endLink == DT_NULL_LINK) {
                        // Some Detour versions drop links into a neighbour tile they rebuild: take a
                        // free link back (the dropped one went to this tile's free list).
                        endLink = tile->linksFreeList;
                        if (endLink == DT_NULL_LINK) {
                            poly.flags = 0;
                            continue;
                        }
                        tile->linksFreeList = tile->links[endLink].next;
                        dtLink& added = tile->links[endLink];
                        added.ref = tile->links[startLink].ref;
                        added.edge = 1;
                        added.side = 0xff;
                        added.bmin = 0;
                        added.bmax = 0;
                        added.next = poly.firstLink;
                        poly.firstLink = endLink;
                    }
                    if (direction == 0) {
                        r.startOnMesh = true;
                    }
                    Vector3 nearest{0.0f};
                    const dtPolyRef target = FindNearestPolygon(to, extents, any, nearest);
                    const bool reached = target != 0 && glm::distance(Vector2(nearest.x, nearest.z),
                                                                      Vector2(to.x, to.z)) <= radius;
                    if (!reached) {
                        // Closed, and pointing back at its own start so no id in it can go stale.
                        poly.flags = 0;
                        tile->links[endLink].ref = tile->links[startLink].ref;
                        continue;
                    }
                    tile->links[endLink].ref = target;
                    tile->links[endLink].side = 0xff;
                    // The connection keeps both recorded ends at its start, so Detour never joins
                    // it to anything itself; only the polygon's end vertex moves.
                    float* v = &tile->verts[poly.verts[1] * 3];
                    dtVcopy(v, Ptr(nearest));
                    poly.flags = FlagForArea(r.area);
                    if (direction == 0) {
                        r.endOnMesh = true;
                    }
                }
            }
        }
    }
}

// Says when a link's ends did not land on the mesh, which would leave it unusable without a word.
void NavMesh::ReportLink(const LinkRecord& record) const {
    const OffMeshLink* link = record.link.Get();
    if (navMesh_ == nullptr || link == nullptr || !record.activated) {
        return;
    }
    const std::string name = link->gameObject().name;
    if (!record.startOnMesh) {
        Log::Warning("OffMeshLink '" + name + "': its start " + DescribePoint(record.start) +
                     " is not on the navigation mesh; the link cannot be used");
    } else if (!record.endOnMesh) {
        Log::Warning("OffMeshLink '" + name + "': its end " + DescribePoint(record.end) +
                     " is not on the navigation mesh; the link cannot be used");
    }
}

}  // namespace Zundrel::Engine
