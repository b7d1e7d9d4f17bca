/*
 * Turns the comma-separated replies of the web API into the structs that the menu shows.
 * ReadServerList is all or nothing: FieldReader hands out fields in order and remembers the first
 * failure, after which no further field is used up. ReadTopLists is lenient and keeps the pairs it
 * can form.
 */
#include "online/menu/menu_replies.h"

#include "net/model/web_text.h"
#include "platform/base/text.h"

namespace corvadine {
namespace {

constexpr std::size_t shortestListReply = 11;
constexpr int highestPort = 65535;

/// Hands out the fields of a comma list. After one that is missing or bad, the whole is not sound.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : fields(Split(text, ",")) {}

    bool IsSound() const { return sound; }

    std::string Text() {
        Expect(next < fields.size());
        return sound ? fields[next++] : "";
    }

    int Int() {
        const std::optional<int> number = ParseInt(Text());
        Expect(number.has_value());
        return number.value_or(0);
    }

    /// What is no number counts as 0.
    int Count() {
        // A field that is missing still spoils the reply, because Text() notes it.
        const int count = ParseInt(Text()).value_or(0);
        Expect(count >= 0);
        return count;
    }

    void Expect(bool condition) { sound = sound && condition; }

private:
    std::vector<std::string> fields;
    std::size_t next = 0;
    bool sound = true;
};

}  // namespace

std::optional<ServerList> ReadServerList(std::string_view reply) {
    FieldReader in(reply);
    in.Expect(reply.size() >= shortestListReply && in.Text().starts_with(std::to_string(webSuccess)));
    ServerList list;
    // A count larger than the reply can fill ends the loop at the first missing field.
    for (int left = in.Count(); left > 0 && in.IsSound(); --left) {
        // Braces evaluate left to right, so the calls must keep the order of ListedServer's
        // members, seven fields to a server.
        list.servers.push_back({in.Int(), in.Text(), in.Int(), in.Text(), in.Text(), in.Text(), in.Int()});
        in.Expect(list.servers.back().port > 0 && list.servers.back().port <= highestPort);
    }
    for (int left = in.Count(); left > 0 && in.IsSound(); --left) {
        list.friends.push_back({in.Int(), in.Text(), in.Int(), in.Int()});
    }
    if (!in.IsSound()) return std::nullopt;
    return list;
}

std::optional<TopLists> ReadTopLists(std::string_view reply) {
    const std::vector<std::string> groups = Split(reply, "{}", EmptyFields::Drop);
    if (groups.empty()) return std::nullopt;
    TopLists lists;
    // Groups past the sixth are ignored, and lists without a group stay empty.
    for (std::size_t group = 0; group < groups.size() && group < lists.size(); ++group) {
        const std::vector<std::string> fields = Split(groups[group], ",");
        for (std::size_t i = 0; i + 1 < fields.size(); i += 2) lists[group].push_back({fields[i], fields[i + 1]});
    }
    return lists;
}

}  // namespace corvadine
