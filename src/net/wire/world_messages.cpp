/*
 * Encodes and decodes the statuses of objects, the requests for them and the state of heist sites.
 * Objects travel as fixed-size records, whereas each site is a block with its own length byte,
 * which `ReadSiteBlock` unpacks. Entries that fail their range checks are left out and the rest of
 * the message still counts.
 */
#include "net/wire/world_messages.h"

#include <algorithm>

#include "net/model/object_table.h"

namespace corvadine {
namespace {

// One byte for the id, four each for the money, the step and the seconds, which makes 13, and then
// one byte for each crew member.
constexpr std::size_t siteBlockSize = 13 + maxCrewMembers;

std::optional<JobData> ReadSiteBlock(ByteView block) {
    // Only a shorter block is refused. The surplus of a longer one is ignored, because the caller
    // has already taken the whole block off the message.
    if (block.size() < siteBlockSize) return std::nullopt;
    ByteReader reader(block, 0);
    JobData site{reader.Byte(), reader.Int(), reader.Int(), reader.Float()};
    for (int& member : site.crew) member = reader.Byte();
    // The id comes from an unsigned byte, so the upper bound is the only one to test.
    const bool inRange = site.jobId < heistSiteCount && std::ranges::all_of(site.crew, IsPlayerIdOrNobody);
    return inRange && reader.FloatsWereFinite() ? std::optional(site) : std::nullopt;
}

}  // namespace

Bytes NetMsg_ObjectUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Count(objects.size());
    for (const Record& record : objects) writer.Byte(record.objectId).Int(record.status);
    return writer.Take();
}

bool NetMsg_ObjectUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    for (int count = reader.Byte(); count > 0; --count) {
        const Record record{reader.Byte(), reader.Int()};
        if (IsObjectId(record.objectId)) objects.push_back(record);
    }
    return reader.IsIntact();
}

Bytes NetMsg_ObjectsUpdateRequest::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Count(objects.size());
    for (int objectId : objects) writer.Byte(objectId);
    return writer.Take();
}

bool NetMsg_ObjectsUpdateRequest::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    // The count holds only its low eight bits, so the size of the message says how many there are.
    reader.Byte();
    // With 300 ids the count byte would say 44, yet all 300 are read here, one byte each.
    for (int objectId : reader.Raw(reader.Remaining())) {
        if (IsObjectId(objectId)) objects.push_back(objectId);
    }
    return reader.IsIntact();
}

Bytes NetMsg_JobsUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Count(jobsData.size());
    for (const JobData& site : jobsData) {
        writer.Count(siteBlockSize).Byte(site.jobId).Int(site.currentMoney).Int(site.jobStep);
        writer.Float(site.secondsSinceFinish);
        for (int member : site.crew) writer.Byte(member);
    }
    return writer.Take();
}

bool NetMsg_JobsUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    for (int count = reader.Byte(); count > 0 && !reader.AtEnd(); --count) {
        const std::size_t length = reader.Byte();
        // A block that claims more than is left ends the loop, and the sites read before it stay
        // in the list.
        if (length > reader.Remaining()) break;
        if (const auto site = ReadSiteBlock(reader.Raw(length))) jobsData.push_back(*site);
    }
    return reader.IsIntact();
}

}  // namespace corvadine
