#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/service.h"

namespace corvadine {

/// One field of a query or a form.
struct WebField {
    WebField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    WebField(std::string name, int value) : WebField(std::move(name), std::to_string(value)) {}

    std::string name;
    std::string value;
};
using WebFields = std::vector<WebField>;

/// A request under way, which a routine can await. It ends on a later frame, even when it fails at once, and goes on
/// when nobody holds it any more.
class WebRequest {
public:
    bool IsDone() const { return outcome->done; }
    /// No whole reply came: no connection, a bad certificate, a time-out, or too large a body.
    bool IsNetworkError() const { return outcome->networkError; }
    /// The server answered with a status other than success.
    bool IsErrorStatus() const { return outcome->errorStatus; }
    bool Failed() const { return IsNetworkError() || IsErrorStatus(); }
    /// The reply's body, once it is done.
    const std::string& Text() const { return outcome->text; }

private:
    friend class Web;

    struct Outcome {
        bool done = false;
        bool networkError = false;
        bool errorStatus = false;
        std::string text;
    };

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

/// Requests to http and https addresses. Addresses and forms carry credentials, so none is ever logged.
class Web : public Service<Web> {
public:
    /// Game time.
    static constexpr float timeoutSeconds = 15;
    static constexpr std::size_t maxReplySize = 256 * 1024;

    /// With `waitForReplies` a prompt server answers by the next frame, however fast the frames run.
    explicit Web(bool waitForReplies);
    ~Web();

    /// The fields keep their order and are percent-encoded.
    static WebRequest Get(std::string_view address, const WebFields& query = {});
    static WebRequest Post(std::string_view address, const WebFields& form);

    /// The engine calls this at the start of each frame.
    void Advance(float elapsedSeconds);

private:
    struct Transfer;

    WebRequest Begin(const std::string& address, const std::string* form);
    void Drive();

    bool waitForReplies;
    /// libcurl's multi handle, made at the first request.
    void* session = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace corvadine
