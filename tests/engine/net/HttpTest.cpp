/*
 * Sends requests to a server on the same machine and checks what it saw and what the listeners
 * got. Transfers go on beside the frames, but listeners are called within a frame, so an answer
 * that has arrived still waits for the next step. The helpers send and download wait for that and
 * return the latest response; tests about order and timing step through the frames themselves.
 */
#include "engine/net/Http.hpp"

#include "support/EngineTest.hpp"
#include "support/ScopedVariable.hpp"
#include "support/server/LoopbackServer.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct HttpTest : test::EngineTest {
    Http& http() { return engine().http; }
    Http::Listener keep()
    {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }

    HttpResponse send(HttpRequest request)
    {
        // The empty first argument gives the request no owner, so nothing ends it early.
        http().request({}, std::move(request), keep());
        waitForNetwork();
        // If nothing has been answered at all, at() throws, which fails the test instead of
        // reading from an empty list.
        return responses.at(responses.size() - 1);
    }

    HttpResponse download(const std::string& path, const std::string& fileName)
    {
        http().download({}, {.url = server.url(path)}, fileName, Directory::temporary, keep());
        waitForNetwork();
        return responses.at(responses.size() - 1);
    }

    test::LoopbackServer server;
    std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, MethodHeadersAndBodyReachTheServer)
{
    server.answer("/a", {.status = 201, .body = "made"});
    // The length is given because the text holds a zero byte, at which it would otherwise end
    // after "x=1".
    const std::string body("x=1\0y", 5);

    for (const HttpMethod method : {HttpMethod::get, HttpMethod::post, HttpMethod::put}) {
        const HttpResponse response = send({server.url("/a?q=1"), method, {{"User-Agent", "gloop"}}, body});

        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method, nameOf(method));
        EXPECT_EQ(seen.target, "/a?q=1");
        EXPECT_EQ(seen.headers.at("User-Agent"), "gloop");
        // A body given with a GET is left out.
        EXPECT_EQ(seen.body, method == HttpMethod::get ? "" : body);
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.body, "made");
        EXPECT_FALSE(response.hasFailed());
    }
}

TEST_F(HttpTest, ARefusalIsAnAnswerThatHasFailed)
{
    server.answer("/a", {.status = 400, .body = "why"});

    const HttpResponse response = send({server.url("/a")});

    // The server did answer, so this is no error of the transfer; hasFailed also covers a status
    // such as 400.
    EXPECT_FALSE(response.isError);
    EXPECT_TRUE(response.hasFailed());
    EXPECT_EQ(response.body, "why");
}

TEST_F(HttpTest, AnEmptyAddressFailsInALaterFrameWithoutATrace)
{
    std::vector<std::string> sent;
    http().sent.connect(Lifetime(), [&](const HttpRequest& request) { sent.push_back(request.url); });

    http().get({}, "", [&](const HttpResponse& response) {
        responses.push_back(response);
        // Asked for while an answer is being delivered, this one must wait for a later frame, so a
        // single step brings only one response.
        http().get({}, "", keep());
    });
    EXPECT_THAT(responses, IsEmpty());
    host().step();

    ASSERT_EQ(responses.size(), 1);
    EXPECT_TRUE(responses[0].isError);
    send({server.url("/real")});
    // Requests with an empty address are not announced as sent; only the real one is.
    EXPECT_THAT(sent, ElementsAre(server.url("/real")));
}

TEST_F(HttpTest, AnswersComeInAFrameAndInOrderWhateverAListenerThrows)
{
    server.answer("/second", {.body = "second"});
    http().get({}, server.url("/first"), [](const HttpResponse&) { throw std::runtime_error("first"); });
    // Writes to the list in which the message of the thrown error also ends up, so one list shows
    // the order of both.
    http().get({}, server.url("/second"), [&](const HttpResponse& response) { errors.push_back(response.body); });

    ASSERT_TRUE(host().finishRequests(20s));
    // Both transfers are done, but no listener runs before the next step.
    EXPECT_THAT(errors, IsEmpty());
    host().step();

    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("first", "second"));
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrItsConnection)
{
    server.answer("/hang", {.hangs = true});
    auto owner = std::make_unique<Tracked>();
    http().get(owner->lifetime(), server.url("/hang"), keep());
    Connection later;
    // The listener holds a reference to the connection, which is filled in on the next line; that
    // is in time, as answers come in a later frame. It then cuts off the second request just
    // before its answer is due.
    http().get({}, "", [&](const HttpResponse&) { later.disconnect(); });
    later = http().get({}, "", keep());

    host().step();
    // With its owner gone the hanging request is dropped, so the wait below can end although the
    // server never answers.
    owner.reset();
    waitForNetwork();

    EXPECT_THAT(responses, IsEmpty());
}

TEST_F(HttpTest, AHangingServerHoldsUpNeitherFramesNorOtherRequestsNorTheExit)
{
    server.answer("/hang", {.hangs = true});
    // The timeout is far too long to end this request during the test, so only the shutdown can.
    http().request({}, {.url = server.url("/hang"), .timeout = 3'600'000}, keep());
    http().get({}, server.url("/other"), keep());

    // Goes on until the hanging request has reached the server too, so that the shutdown meets it
    // under way.
    while (responses.empty() || server.requests("/hang").empty()) {
        EXPECT_FALSE(host().finishRequests(1ms));
        host().step();
    }
    shutDown();

    ASSERT_EQ(responses.size(), 1);
    // The server was given no answer for "/other", and its 404 is the only response; the request
    // cut off by the shutdown reports nothing.
    EXPECT_EQ(responses[0].status, 404);
}

TEST_F(HttpTest, WhatIsUnsafeOrEndlessIsAnError)
{
    // The file really exists, so an error with an empty body shows that it was refused and not
    // merely missing.
    engine().files.write("secret", Directory::documents, "secret");
    const std::string file = "file://" + (documents.path() / "secret").string();
    server.answer("/toFile", {.status = 302, .headers = {{"Location", file}}});
    server.answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // 17 << 20 bytes are 17 MiB, more than a response may hold.
    server.answer("/huge", {.body = std::string(17 << 20, 'x')});
    server.answer("/hang", {.hangs = true});

    for (const HttpRequest& request : std::vector<HttpRequest>{
             {file},
             {server.url("/toFile")},
             {server.url("/loop")},
             {server.url("/huge")},
             {.url = server.url("/hang"), .timeout = 20},
             {.url = server.url("/injected"), .headers = {{"A", "1\r\nB: 2"}}},
         }) {
        const HttpResponse response = send(request);
        EXPECT_TRUE(response.isError) << request.url;
        EXPECT_THAT(response.body, IsEmpty()) << request.url;
    }
    // The line break in the header's value would have begun a second header, so the request is
    // refused before it reaches the server.
    EXPECT_THAT(server.requests("/injected"), IsEmpty());
}

TEST_F(HttpTest, RedirectsAreFollowedAndLoopbackPassesByTheProxy)
{
    server.answer("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    server.answer("/new", {.body = "moved"});
    // The variables name a proxy on port 1 and exempt only another host, so the request arrives
    // only if loopback addresses go round the proxy by themselves.
    const test::ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const test::ScopedVariable exempted("no_proxy", "example.org");

    EXPECT_EQ(send({server.url("/old")}).body, "moved");
}

TEST_F(HttpTest, OnlyAGoodDownloadReachesItsFile)
{
    server.answer("/picture", {.body = "pixels"});

    EXPECT_FALSE(download("/picture", "a.png").hasFailed());
    EXPECT_TRUE(download("/missing", "a.png").hasFailed());
    // The failed download had the same file name, yet the earlier content is still there.
    EXPECT_EQ(engine().files.read("a.png", Directory::temporary), "pixels");

    // The server would answer this well; it is the name leading out of the directory that makes it
    // an error.
    EXPECT_TRUE(download("/picture", "../a.png").isError);
}

} // namespace
} // namespace engine
