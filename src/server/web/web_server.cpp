/*
 * Runs an HTTP server on libmicrohttpd from a single thread that polls the library's epoll
 * descriptor and an eventfd. Start binds the socket, starts the daemon and then the thread; from
 * there on the library calls back into State from within Run. Answer is called several times for
 * one request and keeps its progress in an Exchange, which OnRequestEnd frees. The map of watches,
 * which gives each connection its deadline, needs no lock, as it is touched only by the callbacks
 * and the loop, and by the daemon's shutdown after the thread was joined.
 */
#include "server/web/web_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "platform/base/text.h"

namespace corvadine::server {
namespace {

using Clock = std::chrono::steady_clock;

// Held against both the announced length and the bytes that really arrive. Exactly 4096 still
// passes, as both tests ask for more than this.
constexpr std::size_t largestFormBytes = 4096;
constexpr std::string_view basePath = "/cv3/";
constexpr std::size_t longestStem = 32;
/// What a form field's value is handed over in.
constexpr std::size_t formPieceBytes = 1024;

/// Such as "getid.php": a few lower-case letters and underscores.
bool IsRequestName(std::string_view name) {
    // "getid.php" leaves the stem "getid" and passes. ".php" alone leaves an empty stem and fails,
    // as does any name with a digit, a slash or a capital.
    constexpr std::string_view suffix = ".php";
    if (!name.ends_with(suffix)) return false;
    const std::string_view stem = name.substr(0, name.size() - suffix.size());
    return !stem.empty() && stem.size() <= longestStem &&
           std::ranges::all_of(stem, [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

/// An open connection, and when its request must have come whole.
struct Watch {
    // Belongs to the library, which also closes it. It is kept here only to shut the stream down.
    int socket;
    Clock::time_point deadline;
};

/// A request while it comes in.
struct Exchange {
    // Has to be spelled out, because the deleted copy constructor suppresses the implicit one. A
    // copy would destroy the form processor twice, and the processor keeps a pointer to this very
    // object.
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    ~Exchange() {
        if (form) MHD_destroy_post_processor(form);
    }

    HttpRequest request;
    /// Of a POST whose body is a form.
    MHD_PostProcessor* form = nullptr;
    // Counts what arrives even when it is not parsed, so a body without an announced length is
    // measured too.
    std::size_t bodyBytes = 0;
    /// The value that a form field is arriving into, or null when an earlier one of that name was kept.
    std::string* field = nullptr;
};

// The first value of a name wins: "id=1&id=2" leaves "1". A key without "=" comes with a null
// value and is stored as an empty string.
MHD_Result TakeQueryField(void* fields, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                          std::size_t valueSize) {
    auto& map = *static_cast<std::map<std::string, std::string, std::less<>>*>(fields);
    map.try_emplace(std::string(key, keySize), value ? std::string(value, valueSize) : std::string());
    return MHD_YES;
}

/// A field's value may come in several pieces.
MHD_Result TakeFormField(void* exchange, MHD_ValueKind, const char* key, const char*, const char*, const char*,
                         const char* data, std::uint64_t offset, std::size_t size) {
    auto& into = *static_cast<Exchange*>(exchange);
    // Offset 0 marks the start of a new value. A value of 1500 bytes cannot fit one piece of 1024,
    // so its later pieces come with a higher offset and are appended through the pointer chosen
    // here. If the name is already present, from the query or from an earlier field, the pointer
    // is null and all pieces of the new value are dropped.
    if (offset == 0) {
        const auto [entry, added] = into.request.fields.try_emplace(key);
        into.field = added ? &entry->second : nullptr;
    }
    if (into.field && data) into.field->append(data, size);
    return MHD_YES;
}

// Gives an empty string when the address is not known or not IPv4. Listen only opens IPv4 sockets.
std::string ClientAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr || info->client_addr->sa_family != AF_INET) return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
    return text;
}

// A missing header and an empty one look the same to the caller. The view points into the
// library's memory for this request, so what must outlast it has to be copied.
std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

// The text is copied into the response, since the reply is often a temporary that is gone before
// the library has sent it. MHD_NO makes the library drop the connection.
MHD_Result Send(MHD_Connection* connection, const HttpReply& reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.text.size(), const_cast<char*>(reply.text.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain");
    const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
    // Gives up only our own reference; a queued response is kept alive by the library until it is
    // sent.
    MHD_destroy_response(response);
    return queued;
}

/// What a request that the handler never sees is told, if anything.
std::optional<HttpReply> Refusal(std::string_view method, std::string_view path, std::string_view length) {
    // The path is tested first, so an unknown name gets "not found" whatever its method. Answer
    // relies on this test when it cuts the base path off.
    if (!path.starts_with(basePath) || !IsRequestName(path.substr(basePath.size())))
        return HttpReply{"no such request", HttpReply::NotFound};
    if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_POST)
        return HttpReply{"only GET and POST", MHD_HTTP_METHOD_NOT_ALLOWED};
    // A length that is absent or does not parse gets through here, the latter because it counts as
    // -1. The bytes counted in Answer then decide.
    if (!length.empty() && ParseInt(length).value_or(-1) > static_cast<int>(largestFormBytes))
        return HttpReply{"the request is too large", MHD_HTTP_CONTENT_TOO_LARGE};
    return std::nullopt;
}

/// Binds a listening TCP socket, or gives -1.
int Listen(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    // Non-blocking, because the one thread that accepts connections must never hang in accept.
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener >= 0) {
        // Only so that a restart need not wait for the old connections to time out: a port in use is still refused.
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // The exchange closes the socket and leaves -1 in the variable, so that failure too runs
        // through the freeing of the address list below.
        if (bind(listener, found->ai_addr, found->ai_addrlen) < 0 || listen(listener, SOMAXCONN) < 0)
            close(std::exchange(listener, -1));
    }
    freeaddrinfo(found);
    return listener;
}

// Asks the system, because with port 0 the number is only known after binding.
int BoundPort(int listener) {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin_port);
}

}  // namespace

struct WebServer::State {
    State(Handler handler, WebLimits limits) : handler(std::move(handler)), limits(limits) {}
    ~State();

    static MHD_Result Answer(void* state, MHD_Connection* connection, const char* path, const char* method,
                             const char* version, const char* upload, std::size_t* uploadSize, void** exchange);
    static void OnConnection(void* state, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code);
    static void OnRequestEnd(void* state, MHD_Connection* connection, void** exchange, MHD_RequestTerminationCode);

    void Run();
    /// Closes the connections whose request is late, and gives the next deadline.
    Clock::time_point CutOffLateRequests();
    Clock::time_point NextDeadline() const { return Clock::now() + std::chrono::seconds(limits.requestSeconds); }

    Handler handler;
    WebLimits limits;
    MHD_Daemon* daemon = nullptr;
    // Wakes the loop out of poll when the server is to stop. It may be -1 after a failure, which
    // Start checks before it launches the thread.
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::atomic<bool> stopping = false;
    /// Of each open connection. Only the loop's thread uses them.
    std::map<MHD_Connection*, Watch> watches;
    std::jthread loop;
};

// The order matters. The flag is set before the wake-up, so the loop sees it when poll returns.
// The thread is joined before the daemon stops, because it may still be inside MHD_run. Stopping
// the daemon calls OnRequestEnd and OnConnection for what is still open, which need the watches,
// and these live until this body ends.
WebServer::State::~State() {
    stopping = true;
    eventfd_write(wake, 1);
    if (loop.joinable()) loop.join();
    if (daemon) MHD_stop_daemon(daemon);
    close(wake);
}

// The library calls this first with the headers alone, then once for each piece of the body, and
// last with an upload size of 0. The pointer behind `exchange` is null on the first call and tells
// it from the others. MHD_YES without a queued response means "go on".
MHD_Result WebServer::State::Answer(void* state, MHD_Connection* connection, const char* path, const char* method,
                                    const char*, const char* upload, std::size_t* uploadSize, void** exchange) {
    auto& self = *static_cast<State*>(state);
    auto* taking = static_cast<Exchange*>(*exchange);
    if (!taking) {
        // The headers are in.
        if (const auto refusal = Refusal(method, path, Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH)))
            return Send(connection, *refusal);
        // Owned through the library's per-request pointer until OnRequestEnd deletes it. A refused
        // request never gets one.
        taking = new Exchange;
        *exchange = taking;
        HttpRequest& request = taking->request;
        request.method =
            std::string_view(method) == MHD_HTTP_METHOD_POST ? HttpRequest::Method::Post : HttpRequest::Method::Get;
        request.name = std::string_view(path).substr(basePath.size());
        const std::string_view host = Header(connection, MHD_HTTP_HEADER_HOST);
        // "localhost:8080" becomes "localhost". Without a colon, find gives npos and the whole
        // host is kept.
        request.host = host.substr(0, host.find(':'));
        request.clientAddress = ClientAddress(connection);
        // The query is read before the body, so a query field wins over a form field of the same
        // name.
        MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, TakeQueryField, &request.fields);
        // The result is null if the body is not of a form type. The body is then only counted, and
        // the handler still gets the query fields.
        if (request.method == HttpRequest::Method::Post)
            taking->form = MHD_create_post_processor(connection, formPieceBytes, TakeFormField, taking);
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        taking->bodyBytes += *uploadSize;
        // The piece that takes the total over the limit is not parsed, nor are those after it.
        // Setting the size to 0 below tells the library that the piece was used up; otherwise it
        // would offer the same bytes again.
        if (taking->form && taking->bodyBytes <= largestFormBytes) MHD_post_process(taking->form, upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }

    // The request has come whole: from here on only the idle time-out applies, however long the answer takes.
    if (const auto found = self.watches.find(connection); found != self.watches.end())
        found->second.deadline = Clock::time_point::max();
    // Catches bodies that Refusal could not measure beforehand. A body of 5000 bytes sent in
    // chunks without a length is read to its end and then refused here.
    if (taking->bodyBytes > largestFormBytes)
        return Send(connection, {"the request is too large", MHD_HTTP_CONTENT_TOO_LARGE});
    // Runs on the loop's thread, so no other connection is served until the handler returns.
    return Send(connection, self.handler(taking->request));
}

// The deadline starts when the connection opens, before a byte has come, so a client that connects
// and stays silent is cut off as well.
void WebServer::State::OnConnection(void* state, MHD_Connection* connection, void**,
                                    MHD_ConnectionNotificationCode code) {
    auto& self = *static_cast<State*>(state);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        // Must happen at the close: the system may give the same descriptor number to the next
        // connection, and a stale watch would shut that one down.
        self.watches.erase(connection);
        return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (info) self.watches[connection] = {info->connect_fd, self.NextDeadline()};
}

// Is also called for refused requests, whose pointer is still null; deleting null does nothing.
void WebServer::State::OnRequestEnd(void* state, MHD_Connection* connection, void** exchange,
                                    MHD_RequestTerminationCode) {
    auto& self = *static_cast<State*>(state);
    delete static_cast<Exchange*>(*exchange);
    *exchange = nullptr;
    // A connection that is kept open has the same time for its next request.
    if (const auto found = self.watches.find(connection); found != self.watches.end())
        found->second.deadline = self.NextDeadline();
}

void WebServer::State::Run() {
    // The daemon has no thread of its own. Its epoll descriptor becomes readable when one of its
    // sockets needs attention, so polling this one descriptor covers them all.
    const MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
    pollfd events[] = {{.fd = info->epoll_fd, .events = POLLIN}, {.fd = wake, .events = POLLIN}};
    while (!stopping) {
        MHD_run(daemon);
        const Clock::time_point next = CutOffLateRequests();
        long long wait = -1;
        if (next != Clock::time_point::max()) {
            // Rounded up: with 7.2 ms left it waits 8, as 7 would wake the loop just before the
            // deadline with nothing to cut off.
            wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        }
        if (MHD_UNSIGNED_LONG_LONG libraryWait = 0; MHD_get_timeout(daemon, &libraryWait) == MHD_YES) {
            // The sooner of the two counts: with 3000 ms to our deadline and 1200 ms to the
            // library's, it is 1200. Without a deadline of ours, the library's stands alone.
            wait = wait < 0 ? static_cast<long long>(libraryWait) : std::min(wait, static_cast<long long>(libraryWait));
        }
        // What poll reports is not looked at, since the next round runs the daemon and checks the
        // deadlines in any case. The upper bound also keeps the value within an int.
        poll(events, std::size(events), static_cast<int>(std::clamp(wait, -1LL, 60'000LL)));
    }
}

// Gives the greatest time point when no connection has a deadline, which Run takes as "none".
Clock::time_point WebServer::State::CutOffLateRequests() {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (auto& [connection, watch] : watches) {
        if (watch.deadline <= now) {
            // The library sees the end of the stream, and closes the connection as if the client had.
            shutdown(watch.socket, SHUT_RDWR);
            // Keeps the connection from being shut down again on each round until the library has
            // closed it and OnConnection has removed the watch.
            watch.deadline = Clock::time_point::max();
        }
        next = std::min(next, watch.deadline);
    }
    return next;
}

Result<std::unique_ptr<WebServer>> WebServer::Start(const std::string& address, int port, Handler handler,
                                                    WebLimits limits) {
    const Failure cannotListen{fmt::format("cannot listen on {}, TCP port {}", address, port)};
    const int listener = Listen(address, port);
    if (listener < 0) return cannotListen;
    const int bound = BoundPort(listener);

    auto state = std::make_unique<State>(std::move(handler), limits);
    // The callbacks get the bare address of the State. It stays valid when the unique_ptr is moved
    // into the WebServer, because the State itself does not move. The casts matter, as the library
    // reads these variadic arguments as unsigned.
    state->daemon = MHD_start_daemon(
        MHD_USE_EPOLL, 0, nullptr, nullptr, &State::Answer, state.get(), MHD_OPTION_LISTEN_SOCKET, listener,
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits.connections), MHD_OPTION_PER_IP_CONNECTION_LIMIT,
        static_cast<unsigned>(limits.connectionsPerAddress), MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(limits.idleSeconds), MHD_OPTION_NOTIFY_CONNECTION, &State::OnConnection, state.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &State::OnRequestEnd, state.get(), MHD_OPTION_END);
    if (!state->daemon || state->wake < 0) {
        // Once there is a daemon it owns the listening socket, and ~State closes it by stopping
        // the daemon. Closing it here as well would close it twice.
        if (!state->daemon) close(listener);
        return cannotListen;
    }
    // Comes last, because Run uses the daemon and the eventfd from its first line. The bare
    // pointer holds because ~State joins the thread.
    state->loop = std::jthread([raw = state.get()] { raw->Run(); });
    return std::unique_ptr<WebServer>(new WebServer(std::move(state), address, bound));
}

WebServer::WebServer(std::unique_ptr<State> state, std::string address, int port)
    : state(std::move(state)), address(std::move(address)), port(port) {}

// Defined here, where State is complete; the header only declares it, and unique_ptr cannot delete
// an incomplete type.
WebServer::~WebServer() = default;

// Uses the bound port, so a start with port 0 names the one the system chose. The path has to stay
// equal to basePath, or clients are sent to requests that Refusal turns away.
std::string WebServer::BaseAddress() const {
    return fmt::format("http://{}:{}/cv3/", address, port);
}

}  // namespace corvadine::server
