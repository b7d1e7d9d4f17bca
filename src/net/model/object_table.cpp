/*
 * Builds, on first use, a table from object id to site, element number and access, out of one list
 * of objects per site. An object's place in its list is its element number, and places below the
 * site's door count are doors. Both lookups rest on these lists, so reordering one renumbers its
 * elements.
 */
#include "net/model/object_table.h"

#include <array>
#include <vector>

namespace corvadine {
namespace {

struct SiteObjects {
    int doors;
    std::vector<int> objectIds;
};

/// Indexed by site id + 1.
const std::vector<SiteObjects>& Sites() {
    static const std::vector<SiteObjects> sites = {
        {2, {72, 24}},
        {3, {28, 59, 70, 102, 81, 54, 6, 105}},
        {3, {89, 15, 9, 29, 74, 32, 37, 43}},
        {2, {2, 33, 126, 110, 39, 125}},
        {4, {25, 53, 12, 42, 108, 64, 10, 109, 57, 69, 115}},
        {5, {127, 18, 20, 27, 14, 30, 96, 116, 106, 107, 84}},
        {5, {103, 104, 76, 77, 80, 79, 46, 7, 100, 101, 78}},
        {3, {26, 3, 5, 35, 98, 49}},
        {9, {8, 62, 4, 17, 31, 94, 93, 92, 65, 75, 19}},
        {25, {87,  38,  11, 73, 99, 97, 122, 121, 120, 118, 117, 119, 111, 114,
              113, 112, 63, 0,  86, 21, 45,  13,  68,  41,  71,  124, 123}},
        {25,
         {91, 50, 90, 22, 60, 56, 52, 55, 40, 85, 67, 36, 23, 47, 83, 48, 16, 51, 88, 95, 34, 82, 61, 44, 66, 58, 1}},
    };
    return sites;
}

/// Four doors of each police station open for cops only.
bool IsPoliceDoor(int jobId, int elementId) {
    // In site 8 these are objects 63, 0, 86 and 21.
    return (jobId == 8 || jobId == 9) && elementId >= 16 && elementId <= 19;
}

std::array<MpObjectInfo, networkObjectCount> BuildTable() {
    std::array<MpObjectInfo, networkObjectCount> table;
    int jobId = noSite;
    for (const SiteObjects& site : Sites()) {
        int elementId = 0;
        for (int objectId : site.objectIds) {
            const bool isDoor = elementId < site.doors;
            // The index is unchecked, so listed ids must stay below `networkObjectCount`. Each id
            // is listed once; one left out would keep the default entry, with object id 0.
            table[objectId] = {.type = isDoor ? MpObjectTypes::Door : MpObjectTypes::Other,
                               .objectId = objectId,
                               .jobId = jobId,
                               .elementId = elementId,
                               .availableForCops = isDoor,
                               .availableForRobbers = isDoor && !IsPoliceDoor(jobId, elementId)};
            ++elementId;
        }
        ++jobId;
    }
    return table;
}

}  // namespace

const MpObjectInfo& ObjectInfo(int objectId) {
    static const auto table = BuildTable();
    return table.at(objectId);
}

std::span<const int> SiteObjectIds(int jobId) {
    // Site -1 reads row 0 and site 9 row 10; outside that range `at` throws. The span views a
    // static list, so it stays valid.
    return Sites().at(jobId - noSite).objectIds;
}

}  // namespace corvadine
