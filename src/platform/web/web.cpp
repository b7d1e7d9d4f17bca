/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own.
 * `Begin` sets up a transfer, and `Advance` moves all of them on and finishes those that ended or
 * ran out of time. The caller's `WebRequest` and the transfer share one outcome, which is how the
 * result gets across. Replies are therefore seen only after a call to `Advance`.
 */
#include "platform/web/web.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace corvadine {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr long connectionsPerHost = 4;
/// How long a frame that waits for replies gives a server before it takes it for a silent one.
constexpr auto patience = std::chrono::seconds(2);
constexpr int pollMilliseconds = 10;

std::string PercentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string Encode(const WebFields& fields) {
    std::string text;
    for (const WebField& field : fields) {
        if (!text.empty()) text += '&';
        text += PercentEncode(field.name) + '=' + PercentEncode(field.value);
    }
    return text;
}

/// Taking less than was offered makes libcurl give up on the transfer.
std::size_t Append(char* data, std::size_t, std::size_t size, void* reply) {
    auto& text = *static_cast<std::string*>(reply);
    // The limit is checked before the chunk is added, so the text never grows past it, and a body
    // of exactly that size still passes.
    if (text.size() + size > Web::maxReplySize) return 0;
    text.append(data, size);
    return size;
}

}  // namespace

struct Web::Transfer {
    explicit Transfer(CURLM* session) : session(session) {}
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(session, handle);
        curl_easy_cleanup(handle);
    }

    void Finish(CURLcode result) const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        WebRequest::Outcome& outcome = *request.outcome;
        outcome.done = true;
        outcome.networkError = result != CURLE_OK;
        // The division leaves 2 for 200 to 299, so 204 is a success and 404, which gives 4, is an
        // error. The body of an error reply is kept, while a network error clears whatever part
        // had arrived.
        outcome.errorStatus = !outcome.networkError && status / 100 != 2;
        if (outcome.networkError) outcome.text.clear();
    }

    CURLM* session;
    CURL* handle = curl_easy_init();
    WebRequest request;
    float age = 0;
    RealClock::time_point waitUntil = RealClock::now() + patience;
};

Web::Web(bool waitForReplies) : waitForReplies(waitForReplies) {}

Web::~Web() {
    // Each transfer's destructor still uses the session, so they must go before it is cleaned up.
    transfers.clear();
    if (!session) return;
    curl_multi_cleanup(session);
    curl_global_cleanup();
}

WebRequest Web::Get(std::string_view address, const WebFields& query) {
    return Current().Begin(std::string(address) + (query.empty() ? "" : "?") + Encode(query), nullptr);
}

WebRequest Web::Post(std::string_view address, const WebFields& form) {
    // A local is enough, since libcurl makes its own copy of the form.
    const std::string body = Encode(form);
    return Current().Begin(std::string(address), &body);
}

WebRequest Web::Begin(const std::string& address, const std::string* form) {
    if (!session) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        session = curl_multi_init();
        curl_multi_setopt(session, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    }
    const Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>(session));
    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    // libcurl writes straight into the shared outcome. The transfer holds a share of it, so the
    // pointer stays valid when the caller drops the request or the vector grows.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.request.outcome->text);
    // This also sets the content type to that of a URL-encoded form.
    if (form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, form->c_str());
    curl_multi_add_handle(session, handle);
    return transfer.request;
}

void Web::Advance(float elapsedSeconds) {
    // This also keeps `Drive` from running before the first request has made the session.
    if (transfers.empty()) return;
    Drive();
    const auto isAwaited = [](const auto& transfer) { return RealClock::now() < transfer->waitUntil; };
    // Patience is real time counted from the start of each request, not from this frame. A server
    // silent for two seconds no longer holds up frames, though its request goes on until
    // `timeoutSeconds`.
    while (waitForReplies && std::ranges::any_of(transfers, isAwaited)) {
        curl_multi_poll(session, nullptr, 0, pollMilliseconds, nullptr);
        Drive();
    }
    // Replies that came in were removed by `Drive`, so only unfinished transfers age here, and a
    // time-out can't overwrite a result.
    std::erase_if(transfers, [elapsedSeconds](const auto& transfer) {
        transfer->age += elapsedSeconds;
        if (transfer->age >= timeoutSeconds) transfer->Finish(CURLE_OPERATION_TIMEDOUT);
        return transfer->request.IsDone();
    });
}

void Web::Drive() {
    int count = 0;
    curl_multi_perform(session, &count);
    while (const CURLMsg* message = curl_multi_info_read(session, &count)) {
        const auto ended = std::ranges::find(transfers, message->easy_handle, &Transfer::handle);
        (*ended)->Finish(message->data.result);
        // Erasing removes the handle from the session, after which `message` is no longer valid,
        // so its result has to be read first.
        transfers.erase(ended);
    }
}

}  // namespace corvadine
