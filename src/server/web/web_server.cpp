#include "server/web/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace corvadine::server {
namespace {

constexpr std::size_t largestFormBytes = 4096;

HttpRequest Translate(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    return {.method = request.method == "POST" ? HttpRequest::Method::Post : HttpRequest::Method::Get,
            .name = request.matches[1],
            .fields = {request.params.begin(), request.params.end()},
            .host = host.substr(0, host.find(':'))};
}

/// The library's default lets a second server share a port that is in use.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

Result<std::unique_ptr<WebServer>> WebServer::Start(const std::string& address, int port, Handler handler) {
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const HttpReply reply = handler(Translate(request));
        response.status = reply.status;
        response.set_content(reply.text, "text/plain");
    };
    auto http = std::make_unique<httplib::Server>();
    http->Get(R"(/cv3/([a-z_]{1,32}\.php))", answer).Post(R"(/cv3/([a-z_]{1,32}\.php))", answer);
    http->set_payload_max_length(largestFormBytes).set_tcp_nodelay(true).set_socket_options(ReuseAddressOnly);
    // An idle connection would hold one of the few threads, and hold up the shutdown.
    http->set_keep_alive_max_count(1);

    const int bound = port == 0 ? http->bind_to_any_port(address) : http->bind_to_port(address, port) ? port : -1;
    if (bound < 0) return Failure{fmt::format("cannot listen on {}, TCP port {}", address, port)};
    return std::unique_ptr<WebServer>(new WebServer(std::move(http), address, bound));
}

WebServer::WebServer(std::unique_ptr<httplib::Server> boundServer, std::string address, int port)
    : http(std::move(boundServer)),
      address(std::move(address)),
      port(port),
      listener([this] { http->listen_after_bind(); }) {
    // A server that is told to stop before it runs would never hear of it.
    while (!http->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    http->stop();
}

std::string WebServer::BaseAddress() const {
    return fmt::format("http://{}:{}/cv3/", address, port);
}

}  // namespace corvadine::server
