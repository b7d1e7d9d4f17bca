#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "server/web/http.h"

namespace corvadine::server {

/// What the web server allows its clients.
struct WebLimits {
    int connections = 512;
    int connectionsPerAddress = 32;
    /// From the opening of a connection, or from its last reply, until the next request has come whole.
    int requestSeconds = 10;
    /// For a connection on which nothing moves, even while a reply waits to be read.
    int idleSeconds = 5;
};

/// Serves the requests under "/cv3/" on a thread of its own, for as long as it lives. All connections share one event
/// loop, so a slow client holds a socket and never a thread; one address holds only a few of them, and a request that
/// has not come whole by its deadline is cut off.
class WebServer {
public:
    /// Is called on the server's thread, one request at a time.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes a free one.
    static Result<std::unique_ptr<WebServer>> Start(const std::string& address, int port, Handler handler,
                                                    WebLimits limits = {});
    /// Closes every connection, and waits for a request that is being answered.
    ~WebServer();

    int Port() const { return port; }
    /// What a client is given as the web API's address.
    std::string BaseAddress() const;

private:
    struct State;

    WebServer(std::unique_ptr<State> state, std::string address, int port);

    std::unique_ptr<State> state;
    std::string address;
    int port;
};

}  // namespace corvadine::server
