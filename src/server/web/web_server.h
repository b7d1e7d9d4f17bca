#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/base/result.h"
#include "server/web/http.h"

namespace httplib {
class Server;
}

namespace corvadine::server {

/// Serves the requests under "/cv3/" on threads of its own, for as long as it lives.
class WebServer {
public:
    /// Is called from several threads at once.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes a free one.
    static Result<std::unique_ptr<WebServer>> Start(const std::string& address, int port, Handler handler);
    ~WebServer();

    int Port() const { return port; }
    /// What a client is given as the web API's address.
    std::string BaseAddress() const;

private:
    WebServer(std::unique_ptr<httplib::Server> boundServer, std::string address, int port);

    std::unique_ptr<httplib::Server> http;
    std::string address;
    int port;
    std::jthread listener;
};

}  // namespace corvadine::server
