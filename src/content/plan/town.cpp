/*
 * Derives the town's lots, junctions and streets from a map of letters. The Town constructor first
 * collects lots and junctions, then joins the junctions by streets, and last decides which have
 * lights, since each stage reads the one before. Its nodes run parallel to the junctions, so one
 * index serves both. The town is built on the first query and kept, and the queries hand out
 * references and pointers into it.
 */
#include <cctype>
#include <string_view>

#include "content/plan/grid.h"
#include "content/plan/island.h"

namespace corvadine::plan {
namespace {

/// One letter for each cell of the grid, north at the top: Downtown, Shops, Housing, Wharves, Park. A capital is a lot
/// of its own; neighbouring cells of one small letter are a single lot. Streets run round every lot.
constexpr std::array<std::string_view, grid::rows> townMap{
    "...SSS..",  //
    "..HSSDS.",  //
    ".HHhSS..",  //
    "HHHhSSH.",  //
    "HppSDDSh",  //
    ".ppDDDSh",  //
    ".HSDDDSH",  //
    ".HSSDDS.",  //
    "hHSSSWW.",  //
    "hHSSWWW.",  //
    ".HHWW.w.",  //
    "..Www.w.",  //
};
constexpr char sea = '.';

char CellAt(int column, int row) {
    // Cells off the map count as sea, so code that looks at neighbours needs no special case at
    // the edges.
    if (column < 0 || column >= grid::columns || row < 0 || row >= grid::rows) return sea;
    // Row 0 is the southernmost, which is the map's last line.
    return townMap[grid::rows - 1 - row][column];
}

// Sea would come out as Housing here, so callers rule it out first.
District DistrictOf(char cell) {
    switch (std::toupper(cell)) {
    case 'D': return District::Downtown;
    case 'S': return District::Shops;
    case 'W': return District::Harbour;
    case 'P': return District::Park;
    default: return District::Housing;
    }
}

bool SameLot(char cell, char neighbour) {
    // Two capitals side by side stay separate lots even when they are the same letter.
    return cell == neighbour && std::islower(cell);
}
bool StreetBetween(char cell, char neighbour) {
    // A street runs along the shore, but not between two cells of sea or through a merged lot.
    return (cell != sea || neighbour != sea) && !SameLot(cell, neighbour);
}

/// A point where two grid lines cross.
struct Node {
    // These count grid lines, not cells. The cell with the same numbers lies north-east of the
    // node, and the last lines lie one past the last cells.
    int column, row;

    // Tells whether a street leaves northward, by comparing the cells to the west and east of that
    // stretch. StreetEast does the same with the cells south and north of its own.
    bool StreetNorth() const { return StreetBetween(CellAt(column - 1, row), CellAt(column, row)); }
    bool StreetEast() const { return StreetBetween(CellAt(column, row - 1), CellAt(column, row)); }
    // It takes a street on both axes, so a corner counts as a junction, while a point halfway
    // along a straight street does not.
    bool IsJunction() const {
        return (StreetNorth() || Node{column, row - 1}.StreetNorth()) &&
               (StreetEast() || Node{column - 1, row}.StreetEast());
    }
    int CellsOf(District district) const {
        const char cells[] = {CellAt(column, row), CellAt(column - 1, row), CellAt(column, row - 1),
                              CellAt(column - 1, row - 1)};
        return static_cast<int>(
            std::ranges::count_if(cells, [&](char cell) { return cell != sea && DistrictOf(cell) == district; }));
    }
    bool operator==(const Node&) const = default;
};

class Town {
public:
    std::vector<Lot> lots;
    std::vector<Junction> junctions;
    std::vector<Street> streets;

    Town() {
        // Both loops run one step past the cells to reach the outermost grid lines. AddLotFrom
        // reads sea there and adds nothing.
        for (int row = 0; row <= grid::rows; ++row) {
            for (int column = 0; column <= grid::columns; ++column) {
                AddLotFrom(column, row);
                if (const Node node{column, row}; node.IsJunction()) {
                    nodes.push_back(node);
                    junctions.push_back({.position = {grid::x[column], streetLevel, grid::z[row]}});
                }
            }
        }
        // This needs the full list of nodes, as a street looks up its far end in it. Looking just
        // east and north adds a street once, from its west or south end.
        for (int i = 0; i < std::ssize(nodes); ++i) {
            if (nodes[i].StreetEast()) AddStreetFrom(i, true);
            if (nodes[i].StreetNorth()) AddStreetFrom(i, false);
        }
        for (int i = 0; i < std::ssize(nodes); ++i) {
            const int busyCells = nodes[i].CellsOf(District::Downtown) + nodes[i].CellsOf(District::Shops);
            // Arms are filled in by AddStreetFrom, so they can't be counted before the loop above
            // is done.
            junctions[i].hasLights = junctions[i].ArmCount() == 4 && busyCells >= 2;
        }
    }

private:
    /// Adds the lot whose south-west cell this is, if there is one.
    void AddLotFrom(int column, int row) {
        const char cell = CellAt(column, row);
        // Any other cell of a merged lot has its own letter to the west or south, and so is passed
        // over.
        if (cell == sea || SameLot(cell, CellAt(column - 1, row)) || SameLot(cell, CellAt(column, row - 1))) return;
        // The lot is measured along its first row and first column alone, so a group of small
        // letters has to form a full rectangle. The four p cells give one lot of two by two.
        int endColumn = column + 1, endRow = row + 1;
        while (SameLot(cell, CellAt(endColumn, row))) ++endColumn;
        while (SameLot(cell, CellAt(column, endRow))) ++endRow;
        const Area cells{grid::x[column], grid::z[row], grid::x[endColumn], grid::z[endRow]};
        lots.push_back({cells.Grown(-streetHalfWidth), DistrictOf(cell)});
    }

    void AddStreetFrom(int from, bool eastWest) {
        Node end = nodes[from];
        // The walk ends because a street can't stop dead: where it goes no further, another leaves
        // it sideways, and that makes a junction.
        do {
            ++(eastWest ? end.column : end.row);
        } while (!end.IsJunction());
        const int to = static_cast<int>(std::ranges::find(nodes, end) - nodes.begin());

        const int arm = eastWest ? 1 : 0;
        // Arms 0 to 3 are north, east, south and west. An eastward street is arm 1 where it starts
        // and arm 3, the opposite one, where it ends.
        junctions[from].streets[arm] = junctions[to].streets[arm + 2] = static_cast<int>(streets.size());
        const Area a = junctions[from].Square(), b = junctions[to].Square();
        // The carriageway fills just the gap between the two junction squares, which is why IsRoad
        // tests the squares as well.
        streets.push_back({from, to, eastWest,
                           eastWest ? Area{a.maxX, a.minZ, b.minX, a.maxZ} : Area{a.minX, a.maxZ, a.maxX, b.minZ}});
    }

    std::vector<Node> nodes;
};

const Town& TheTown() {
    static const Town town;
    return town;
}

}  // namespace

int Junction::ArmCount() const {
    return static_cast<int>(std::ssize(streets) - std::ranges::count(streets, noStreet));
}

const std::vector<Lot>& Lots() {
    return TheTown().lots;
}
const std::vector<Junction>& Junctions() {
    return TheTown().junctions;
}
const std::vector<Street>& Streets() {
    return TheTown().streets;
}

const Lot* LotAt(Vec3 point) {
    const auto lot = std::ranges::find_if(Lots(), [&](const Lot& each) { return each.area.Contains(point); });
    // Null means that the point is on a street or off the island. Any other result points into the
    // kept list and stays valid.
    return lot == Lots().end() ? nullptr : &*lot;
}

bool IsRoad(Vec3 point) {
    return std::ranges::any_of(Streets(), [&](const Street& street) { return street.carriageway.Contains(point); }) ||
           std::ranges::any_of(Junctions(),
                               [&](const Junction& junction) { return junction.Square().Contains(point); });
}

}  // namespace corvadine::plan
