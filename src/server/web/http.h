#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvadine::server {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Empty for a missing field.
    std::string_view Field(std::string_view key) const {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string_view() : found->second;
    }

    Method method = Method::Get;
    /// What follows the base path, such as "getid.php".
    std::string name;
    /// Of the query or the form, decoded.
    std::map<std::string, std::string, std::less<>> fields{};
    /// The name by which the client reached this machine.
    std::string host{};
    /// The IPv4 address that the request came from, such as "192.0.2.7".
    std::string clientAddress{};
};

struct HttpReply {
    enum Status {
        Ok = 200,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        Conflict = 409,
        TooMany = 429,
        ServerError = 500
    };

    std::string text;
    int status = Ok;
};

}  // namespace corvadine::server
