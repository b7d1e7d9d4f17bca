/*
 * Exchanges real HTTP with a loopback socket and checks the bytes sent and how each outcome is
 * classed. Serve alternates advancing the requests with non-blocking socket calls, since one
 * thread plays both ends. Time passes for a request just by what Advance is given, so timeouts
 * need no waiting.
 */
#include "platform/web/web.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/text.h"

namespace corvadine {
namespace {

/// The other end is a bare socket on the same thread, so that the test sees the request's own bytes.
class WebRequests : public testing::Test {
protected:
    WebRequests() {
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        // The kernel completes connections into the backlog without an accept, so a request that
        // is not served still connects and simply hears nothing.
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 4) == 0);
        // Port 0 was bound, so the system chose a free one; this call writes it into `place`.
        getsockname(listener, generic, &size);
        address = fmt::format("http://127.0.0.1:{}/cv3/a.php", ntohs(place.sin_port));
    }
    ~WebRequests() override { close(listener); }

    /// Answers once the request has come as far as `ending`, and returns its text.
    std::string Serve(const WebRequest& request, std::string_view ending, int status, const std::string& body) {
        std::string received;
        std::string reply = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                                        body.size(), body);
        int link = -1;
        for (int round = 0; !request.IsDone() && round < 100000; ++round) {
            web.Advance(0);
            if (link < 0) link = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            char buffer[1024];
            // Before a connection, and whenever no bytes wait, read gives -1, which the max turns
            // into appending nothing.
            received.append(buffer, std::max(read(link, buffer, sizeof buffer), ssize_t{0}));
            // A send may take part of the reply: that part is erased and the rest goes next round.
            // MSG_NOSIGNAL keeps a client that hangs up early from ending the process with
            // SIGPIPE.
            if (received.ends_with(ending))
                reply.erase(0, std::max(send(link, reply.data(), reply.size(), MSG_NOSIGNAL), ssize_t{0}));
        }
        close(link);
        return received;
    }

    static constexpr char endOfHead[] = "\r\n\r\n";

    Web web{false};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string address;
};

TEST_F(WebRequests, FieldsKeepTheirOrderAndEveryValueIsEncoded) {
    // `z` before `a` would expose sorting; é becomes its two UTF-8 bytes, %C3%A9.
    const WebFields fields{{"z", "[X] Ann&a=é+"}, {"a", -5}};
    const std::string encoded = "z=%5BX%5D%20Ann%26a%3D%C3%A9%2B&a=-5";

    const WebRequest get = Web::Get(address, fields);
    EXPECT_FALSE(get.IsDone());
    EXPECT_TRUE(Serve(get, endOfHead, 200, "1337").starts_with("GET /cv3/a.php?" + encoded + " HTTP"));
    EXPECT_FALSE(get.Failed());
    EXPECT_EQ(get.Text(), "1337");

    const std::string post = Serve(Web::Post(address, fields), encoded, 200, "");
    EXPECT_TRUE(post.starts_with("POST /cv3/a.php HTTP") && post.ends_with(endOfHead + encoded)) << post;
    EXPECT_TRUE(ContainsText(post, "Content-Type: application/x-www-form-urlencoded"));
}

TEST_F(WebRequests, AnErrorStatusIsToldFromAReplyThatNeverCameWhole) {
    const WebRequest forbidden = Web::Get(address);
    Serve(forbidden, endOfHead, 403, "no");
    EXPECT_TRUE(forbidden.IsErrorStatus() && !forbidden.IsNetworkError());

    const WebRequest oversized = Web::Get(address);
    Serve(oversized, endOfHead, 200, std::string(Web::maxReplySize + 1, 'x'));
    EXPECT_TRUE(oversized.IsNetworkError() && oversized.Text().empty());

    const WebRequest localFile = Web::Get("file:///etc/passwd");
    const WebRequest unanswered = Web::Get(address);
    EXPECT_FALSE(localFile.IsDone()) << "even a failure comes on a later frame";
    // One second short of the limit; the further second reaches it exactly, which already counts
    // as a timeout.
    web.Advance(Web::timeoutSeconds - 1);
    EXPECT_TRUE(localFile.IsNetworkError());
    EXPECT_FALSE(unanswered.IsDone());
    web.Advance(1);
    EXPECT_TRUE(unanswered.IsNetworkError());
}

}  // namespace
}  // namespace corvadine
