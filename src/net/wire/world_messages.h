#pragma once

#include <array>

#include "net/model/ids.h"
#include "net/wire/net_msg.h"

// The state of doors, job props and heist sites.

namespace corvadine {

struct NetMsg_ObjectUpdate {
    static constexpr NetOp OP = NetOp::ObjectUpdate;
    static constexpr std::size_t maxRecords = 51;

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    struct Record {
        int objectId = 0;
        int status = 0;

        bool operator==(const Record&) const = default;
    };
    std::vector<Record> objects;
};

/// Asks for the statuses of objects that have streamed in.
struct NetMsg_ObjectsUpdateRequest {
    static constexpr NetOp OP = NetOp::ObjectsUpdateRequest;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    std::vector<int> objects;
};

/// The server's record of one heist site.
struct JobData {
    /// The steps from 4 up to `Finished` are each site's own objectives.
    enum Step { Idle = 0, Gathering = 1, Started = 2, UnderWay = 3, Finished = 1337 };

    int jobId = 0;
    int currentMoney = 0;
    int jobStep = Idle;
    /// 0 unless the step is `Finished`.
    float secondsSinceFinish = 0;
    /// Connection ids; 0 for a free place.
    std::array<int, maxCrewMembers> crew{};
};

struct NetMsg_JobsUpdate {
    static constexpr NetOp OP = NetOp::JobsUpdate;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    std::vector<JobData> jobsData;
};

}  // namespace corvadine
