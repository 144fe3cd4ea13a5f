// One thing to ask of the social network, and what comes of it.
#pragma once

#include "engine/base/Json.hpp"
#include "engine/native/SocialNetwork.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rk {

using Permissions = std::vector<std::string>;

struct RKFBAnswer {
    /// The network refused, the player cancelled, the session ended, or nothing came in time.
    bool isError = false;
    /// The decoded answer, where the request decodes it, else its text. After a login, the list of permissions.
    engine::Json response;
    /// Set when the session's end is the answer.
    std::optional<engine::SessionPhase> phase;
    /// Nothing came in time, which is an error that says nothing of what was asked.
    bool timedOut = false;
};

using RKFBCallback = std::function<void(const RKFBAnswer&)>;

struct RKFBRequest {
    enum class Type { login, logout, graph, dialog };

    /// How the answer's text is read.
    enum class Handler {
        text,
        json,
        /// Follows the pages, and gathers the elements of their `data` that match the filters.
        paged,
        /// A dialog's answer, which is an error unless it names the new post.
        post
    };

    Type type = Type::graph;
    /// A graph path with its query, or a dialog's name.
    std::string path;
    engine::HttpMethod httpMethod = engine::HttpMethod::get;
    engine::SocialParams params;
    /// What a login asks for, and what any other request needs.
    Permissions permissions;
    Handler processResponse = Handler::text;
    engine::Json filters;
    /// Goes before every request that is waiting.
    bool queuePush = false;
    RKFBCallback callback;

    // The session's own notes.
    bool requestedPermissions = false;
    engine::Json gathered;
};

} // namespace rk
