/*
 * Runs an HTTP server on the loopback in a thread of its own, which records each GET, POST and PUT
 * and answers it from a script. The test's thread and the handlers share the answers, the recorded
 * requests and the stop flag, all guarded by one mutex. The constructor returns once the server is
 * running, and the destructor releases hanging answers before it joins the thread.
 */
#include "support/server/LoopbackServer.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";

} // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response)
    {
        // Held to the end of the answer, so requests are recorded and served one at a time, except
        // while one hangs.
        std::unique_lock lock(mutex);
        requests.push_back({.method = request.method,
                            .target = request.target,
                            .path = request.path,
                            .params = {request.params.begin(), request.params.end()},
                            .headers = {request.headers.begin(), request.headers.end()},
                            .body = request.body});

        // Looked up by path without the query, so "/a?x=1" gets the answer set for "/a".
        const auto scripted = answers.find(request.path);
        // A copy, because the wait below gives up the mutex and a test may replace the script
        // meanwhile.
        const Answer answer = scripted == answers.end() ? otherAnswer : scripted->second;
        // Hangs until the destructor sets the flag, then still fills in the response. The
        // predicate covers false wake-ups and a stop that came before the wait.
        if (answer.hangs)
            stopping.wait(lock, [this] { return isStopping; });
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        for (const auto& [name, value] : answer.headers)
            response.set_header(name, value);
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Answer> answers;
    Answer otherAnswer{.status = 404};
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>())
{
    httplib::Server& server = state_->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state_->serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server.set_keep_alive_max_count(1); // A connection that is kept open would hold up the server's end.
    server.set_tcp_nodelay(true);

    // The system picks a free port, so servers in parallel tests do not collide. url() must be
    // asked for the address.
    state_->port = server.bind_to_any_port(kHost);
    if (state_->port < 0)
        throw std::runtime_error("no free port on the loopback");
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // A stop that came any earlier would be lost.
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the mutex, so a handler cannot check the flag, miss the notification and then
        // sleep for good.
        const std::lock_guard lock(state_->mutex);
        state_->isStopping = true;
    }
    // Must come before the join: the listening thread ends only after its handlers do, and a
    // hanging one would hold it up.
    state_->stopping.notify_all();
    state_->server.stop();
    // The state must outlive the thread that uses it, and destroying a thread that is not joined
    // would terminate the program.
    state_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return std::string("http://") + kHost + ":" + std::to_string(state_->port) + path;
}

void LoopbackServer::answer(const std::string& path, Answer answer)
{
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

void LoopbackServer::answerOthers(Answer answer)
{
    const std::lock_guard lock(state_->mutex);
    state_->otherAnswer = std::move(answer);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(state_->mutex);
    // Copied under the lock, so a test can look through the list while more requests arrive.
    return state_->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const
{
    // The other overload takes the lock. Taking it here as well would deadlock, since the mutex is
    // not recursive.
    std::vector<Request> matches = requests();
    std::erase_if(matches, [&](const Request& request) { return request.path != path; });
    return matches;
}

} // namespace test
