/*
 * Keeps a Detour mesh in step with a bake and the holes and links laid over it. Adding or removing
 * one only marks the tiles it touches, and Rebuild later replaces such a tile with polygons made
 * from its baked cells and everything that touches it now. Tiles marked for links are rebuilt
 * before any query is handed out, those for holes one per call of RebuildOneTile. References to
 * polygons in a rebuilt tile go stale, which callers notice by the revision.
 */
#include "platform/navigation/detail/live_mesh.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cstring>

namespace corvadine {
namespace {

// A polygon's reference has 22 bits for these two.
constexpr int maxLayers = 1 << 12;
// 12 bits for layers and 10 for polygons use up all 22, so doubling either limit means halving the
// other, or the mesh fails to initialise.
constexpr int maxPolygonsPerLayer = 1 << 10;

// A search that runs out of nodes ends with a path to the nearest point it reached.
constexpr int shortSearchNodes = 2048;
constexpr int longSearchNodes = 16384;

constexpr float nearSnapRadius = 1.5f;
constexpr float farSnapRadius = 12;
constexpr float snapInset = 0.01f;

}  // namespace

dtQueryFilter MakeFilter(AreaMask areas, const AreaCosts& costs) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    for (int area = 0; area < navAreaCount; ++area) filter.setAreaCost(area, costs[area]);
    return filter;
}

LiveMesh::LiveMesh() {
    SetGround(nullptr);
}

// The queries point into the mesh, so both are set up again whenever it is replaced. Without
// ground the mesh still has room for one tile, so queries work and find nothing. The baked
// polygons know no holes or links, hence the tiles under the surviving ones are marked at the end.
void LiveMesh::SetGround(std::shared_ptr<const BakedNavMesh> ground) {
    baked = std::move(ground);
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = navTileSize;
    params.maxTiles = baked ? maxLayers : 1;
    params.maxPolys = maxPolygonsPerLayer;
    if (baked) std::ranges::copy_n(&baked->origin.x, 3, params.orig);
    mesh = std::make_unique<dtNavMesh>();
    mesh->init(&params);
    shortQuery.init(mesh.get(), shortSearchNodes);
    longQuery.init(mesh.get(), longSearchNodes);
    staleForHoles.clear();
    staleForLinks.clear();
    ++revision;
    if (!baked) return;

    for (const std::vector<TileLayer>& tile : baked->tiles) {
        for (const TileLayer& layer : tile) AddLayer(layer.polygons);
    }
    for (const auto& [id, hole] : holes)
        std::ranges::copy(TilesOf(hole), std::inserter(staleForHoles, staleForHoles.end()));
    for (const auto& [id, link] : links)
        std::ranges::copy(TilesOf(link), std::inserter(staleForLinks, staleForLinks.end()));
}

unsigned LiveMesh::AddHole(const NavBox& box) {
    for (int tile : TilesOf(box)) staleForHoles.insert(tile);
    // Holes and links share one counter that starts at 1, which leaves 0 free to mean "no link" in
    // LinkOf. Without ground no tile is marked, but the hole is kept for the next SetGround.
    holes[++lastId] = box;
    return lastId;
}

void LiveMesh::RemoveHole(unsigned id) {
    // The tiles have to be found before the box is erased. An unknown id throws.
    for (int tile : TilesOf(holes.at(id))) staleForHoles.insert(tile);
    holes.erase(id);
}

unsigned LiveMesh::AddLink(LinkShape link) {
    for (int tile : TilesOf(link)) staleForLinks.insert(tile);
    link.id = ++lastId;
    links[link.id] = link;
    return link.id;
}

void LiveMesh::RemoveLink(unsigned id) {
    for (int tile : TilesOf(links.at(id))) staleForLinks.insert(tile);
    links.erase(id);
}

std::vector<int> LiveMesh::TilesOf(const NavBox& hole) const {
    if (!baked) return {};
    // Rebuild uses the same test as AddHole, so a tile marked for a hole also picks that hole up.
    return baked->TilesUnder(GroundRect::Around(hole.Footprint(), 2 * walkerRadius));
}

std::vector<int> LiveMesh::TilesOf(const LinkShape& link) const {
    if (!baked) return {};
    return baked->TilesUnder(GroundRect::Around(std::array{link.start, link.end}));
}

void LiveMesh::RebuildOneTile() {
    if (!staleForLinks.empty()) {
        Rebuild(*staleForLinks.begin());
    } else if (!staleForHoles.empty()) {
        Rebuild(*staleForHoles.begin());
    }
}

void LiveMesh::RebuildLinkTiles() {
    while (!staleForLinks.empty()) Rebuild(*staleForLinks.begin());
}

void LiveMesh::Rebuild(int tile) {
    // One rebuild takes in both holes and links, so it settles both marks. Erasing them is also
    // what ends the loop in RebuildLinkTiles.
    staleForHoles.erase(tile);
    staleForLinks.erase(tile);
    ++revision;

    const auto touchesTile = [&](const auto& thing) { return std::ranges::count(TilesOf(thing), tile) > 0; };
    std::vector<NavBox> ownHoles;
    std::vector<LinkShape> ownLinks;
    for (const auto& [id, hole] : holes) {
        if (touchesTile(hole)) ownHoles.push_back(hole);
    }
    for (const auto& [id, link] : links) {
        if (touchesTile(link)) ownLinks.push_back(link);
    }

    // There is ground here: without it TilesOf names no tiles, and SetGround clears the old marks.
    const std::vector<TileLayer>& layers = baked->tiles[tile];
    for (int storey = 0; storey < std::ssize(layers); ++storey) {
        // Tiles are numbered row by row: with 10 columns, tile 23 is column 3 of row 2. The old
        // layers must go first, as Detour refuses a tile whose place is taken.
        if (const dtTileRef old = mesh->getTileRefAt(tile % baked->columns, tile / baked->columns, storey))
            mesh->removeTile(old, nullptr, nullptr);
    }
    // With nothing left on the tile the baked polygons serve again, which spares a build.
    const bool untouched = ownHoles.empty() && ownLinks.empty();
    for (const TileLayer& layer : layers)
        AddLayer(untouched ? layer.polygons : BuildTilePolygons(layer.cells, ownHoles, ownLinks));
}

void LiveMesh::AddLayer(const Bytes& polygons) {
    if (polygons.empty()) return;
    // Detour writes into a tile as it joins it to its neighbours, so it gets a copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    std::memcpy(copy, polygons.data(), polygons.size());
    // The flag hands the copy over to the mesh, which frees it with the tile. If adding fails it
    // is still ours to free.
    if (dtStatusFailed(mesh->addTile(copy, static_cast<int>(polygons.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(copy);
        LogError("The navigation mesh has no room for another tile");
    }
}

dtNavMeshQuery& LiveMesh::Query() {
    RebuildLinkTiles();
    return shortQuery;
}

dtNavMeshQuery& LiveMesh::LongQuery() {
    RebuildLinkTiles();
    return longQuery;
}

std::optional<MeshPoint> LiveMesh::Nearest(Vec3 point, float radius, const dtQueryFilter& filter) {
    const Vec3 reach = Vec3::one * radius;
    MeshPoint found;
    Query().findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
    // Detour searches a box, whose corners lie 1.73 times the radius away. With radius 1.5 a point
    // 1.4 off along both x and z is inside the box but 1.98 away, and is turned down.
    if (found.polygon == 0 || Distance(point, found.position) > radius) return std::nullopt;
    return found;
}

// The small search comes first because it looks at fewer polygons. The point found then moves 1 cm
// towards the polygon's centre, which stays inside since Detour's polygons are convex.
std::optional<MeshPoint> LiveMesh::Snap(Vec3 point, const dtQueryFilter& filter) {
    std::optional<MeshPoint> found = Nearest(point, nearSnapRadius, filter);
    if (!found) found = Nearest(point, farSnapRadius, filter);
    // A ray from exactly on an edge misses its own polygon as often as not.
    if (found) found->position = MoveTowards(found->position, CentreOf(found->polygon), snapInset);
    return found;
}

// The lookup does not check the reference, so it must come from the mesh as it is now, with no
// rebuild in between.
Vec3 LiveMesh::CentreOf(dtPolyRef polygon) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* shape = nullptr;
    mesh->getTileAndPolyByRefUnsafe(polygon, &tile, &shape);
    Vec3 sum;
    for (int i = 0; i < shape->vertCount; ++i) {
        const float* vertex = &tile->verts[size_t{3} * shape->verts[i]];
        sum += Vec3{vertex[0], vertex[1], vertex[2]};
    }
    return sum / static_cast<float>(shape->vertCount);
}

int LiveMesh::AreaOf(dtPolyRef polygon) const {
    // Stays 0 if the reference is no longer valid.
    unsigned char area = 0;
    mesh->getPolyArea(polygon, &area);
    return area;
}

unsigned LiveMesh::LinkOf(dtPolyRef polygon) const {
    const dtOffMeshConnection* connection = mesh->getOffMeshConnectionByRef(polygon);
    return connection ? connection->userId : 0;
}

}  // namespace corvadine
