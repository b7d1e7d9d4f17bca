/*
 * Gives tests two ways to ask a running server's web API. Get and Post use the game's own web
 * client and wait in Await, which turns a failure into one fixed word. Ask writes the request to a
 * socket itself, so that a test can choose the source address and see the status. The remaining
 * helpers build the forms and queries of common requests on top of Get and Post.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/model/special_items.h"
#include "net/model/web_text.h"
#include "platform/base/text.h"
#include "platform/web/web.h"
#include "server/server_test.h"

namespace corvadine {

// What Await returns for a failed request, whatever the reason. Tests that must tell one status
// from another use Ask.
inline constexpr char refused[] = "refused";

/// The web API over real HTTP, as the game asks it.
class WebApiTest : public ServerTest {
protected:
    struct Answer {
        int status = 0;
        std::string text;
    };

    std::string Get(std::string_view name, const WebFields& query = {}) {
        return Await(Web::Get(server.WebApi() + std::string(name), query));
    }
    std::string Post(std::string_view name, const WebFields& form) {
        return Await(Web::Post(server.WebApi() + std::string(name), form));
    }

    /// From any loopback address, which the game's web client cannot choose; a status of 0 when nothing came back.
    Answer Ask(std::string_view source, std::string_view method, std::string_view name,
               const std::string& form = {}) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The source port stays 0, which lets the system pick a free one.
        sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET};
        inet_pton(AF_INET, std::string(source).c_str(), &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        const std::string base = server.WebApi();
        const std::size_t port = base.rfind(':') + 1;
        to.sin_port = htons(static_cast<std::uint16_t>(*ParseInt(base.substr(port, base.find('/', port) - port))));
        std::string reply;
        // Binding before connecting is what fixes the source address. If either call fails, the
        // reply stays empty and the status is 0.
        if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
            connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            // The server is asked to close the connection, as the loop below reads until the end
            // of the stream.
            const std::string request = fmt::format(
                "{} /cv3/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                method, name, form.size(), form);
            // Without this flag, a connection closed by the server could end the test process with
            // SIGPIPE.
            send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            char buffer[4096];
            for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
        }
        close(socket);
        const auto body = reply.find("\r\n\r\n");
        if (!reply.starts_with("HTTP/1.1 ") || body == std::string::npos) return {};
        // The status is the three digits after the nine characters of "HTTP/1.1 ", and the body
        // starts after the blank line.
        return {ParseInt(reply.substr(9, 3)).value_or(0), reply.substr(body + 4)};
    }

    Answer PostFrom(std::string_view source, std::string_view name, const std::string& form) const {
        return Ask(source, "POST", name, form);
    }
    Answer GetFrom(std::string_view source, std::string_view name) const { return Ask(source, "GET", name); }

    KeyedText Login(const std::string& uid) {
        // Asks for the single-player save too, which adds the fields that begin with "sg_". A
        // reply that cannot be parsed makes value() throw and fails the test.
        return KeyedText::Parse(Post("client_login.php", {{"multiplayerId", uid}, {"getSingleplayerProgress", 1}}))
            .value();
    }

    /// A save that a real game could make, with some of its fields replaced.
    static WebFields SaveForm(const std::string& uid, int progress, const WebFields& replaced = {}) {
        WebFields form{{"multiplayerId", uid}, {"progress", progress}};
        for (const char* list : {"robber_weapons", "cop_weapons"}) form.emplace_back(list, "-1337,30");
        form.emplace_back("score_achievements", "0,30");
        for (const char* number : {"robber_money", "cop_money", "r_jobs_status_1", "r_jobs_status_2", "r_jobs_status_3",
                                   "c_jobs_status_1", "c_jobs_status_2", "c_jobs_status_3"}) {
            form.emplace_back(number, 5);
        }
        for (const char* items : {"robber_s_weapons", "cop_s_weapons"}) form.emplace_back(items, noSpecialItems);
        for (const WebField& field : replaced) {
            // Changes the field in place, so the form never holds a name twice. The name must be
            // one of those added above.
            std::ranges::find(form, field.name, &WebField::name)->value = field.value;
        }
        return form;
    }
    std::string Save(const std::string& uid, int progress, const std::string& money) {
        // The money is text, so that a test can also send what is not a number.
        return Post("singleplayersave.php", SaveForm(uid, progress, {{"robber_money", money}}));
    }

    std::string Lists(int accountId, const std::string& uid, int version = clientVersion) {
        return Get("masterserver.php", {{"action", "get"}, {"version", version}, {"pid", accountId}, {"aid", uid}});
    }

    std::string Await(const WebRequest& request) {
        while (!request.IsDone()) web.Advance(0);
        // A refusal is a valid outcome that the caller compares, but a broken connection fails the
        // test at once.
        EXPECT_FALSE(request.IsNetworkError());
        return request.Failed() ? refused : request.Text();
    }

    Web web{true};
};

}  // namespace corvadine
