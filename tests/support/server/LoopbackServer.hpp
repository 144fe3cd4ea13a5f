// A real web server on this machine, with scripted answers.
//
//     LoopbackServer server;
//     server.answer("/offers.json", {.body = "[]"});
//     config.settings.set("promoHost", server.url());
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::map<std::string, std::string> headers;
        /// Says nothing for as long as the server lives.
        bool hangs = false;
    };

    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        /// The path alone, decoded.
        std::string path;
        /// The pairs of the query and of a form, decoded.
        std::map<std::string, std::string> params;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:" with the port and the path.
    std::string url(const std::string& path = "") const;
    /// Answers every request of the path so from now on, whatever its method and query. Other paths get 404.
    void answer(const std::string& path, Answer answer);
    /// What the other paths get in place of 404.
    void answerOthers(Answer answer);

    /// All that has come in so far, oldest first.
    std::vector<Request> requests() const;
    /// The same, for one path.
    std::vector<Request> requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace test
