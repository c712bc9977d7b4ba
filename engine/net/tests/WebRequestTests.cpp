/*
 * Exercises web requests end to end against a local test server. The fixture fills a temporary
 * folder, serves it, and creates an application with a client, which thereby becomes the current
 * one that WebRequest::Get uses. Requests advance only while the application is pumped, so the
 * tests start a request, pump until it is done and then read its response. Special paths and rules
 * make the server fail, stall or send too much. The last test builds its own client in an inner
 * scope to check what happens when it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/net/Net.h"
#include "tests/server/Pump.h"
#include "tests/server/TestServer.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using Vk::Test::PumpUntil;

namespace {

// An empty component, needed only as something to start a coroutine on.
struct Host : Component {};

// Member order matters: root must exist before server, whose initialiser writes files into it, and
// client holds a reference to app, so it is declared after app and destroyed first.
class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() : server(MakeRoot(root)) {}

    static std::filesystem::path MakeRoot(Vk::Test::TempDir& dir) {
        Vk::Test::WriteText(dir / "hello.txt", "hello, world\n");
        std::string bytes;
        // Every byte value once, including zero and line ends, so any text conversion or early
        // stop at a zero would show.
        for (int i = 0; i < 256; ++i)
            bytes.push_back(static_cast<char>(i));
        Vk::Test::WriteText(dir / "bytes.bin", bytes);
        // Large enough to arrive in several pieces, which the progress and sink tests rely on.
        Vk::Test::WriteText(dir / "big.bin", std::string(3 * 1024 * 1024, 'x'));
        return dir.Path();
    }

    // Returns a copy of the response, so it stays usable after the local request handle is gone.
    WebResponse Fetch(const std::string& path, WebRequestOptions options = {.timeoutSeconds = 5}) {
        auto request = WebRequest::Get(server.Url(path), options);
        EXPECT_TRUE(PumpUntil(app, [&] { return request.IsDone(); }));
        return request.Response();
    }

    Vk::Test::TempDir root;
    Vk::Test::TestServer server;
    Application app;
    WebClient client{app};
};

TEST_F(WebRequestTest, GetsTextAndBytesWhole) {
    auto text = Fetch("hello.txt");
    EXPECT_EQ(text.result, WebResult::Success);
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.Text(), "hello, world\n");
    EXPECT_TRUE(text.error.empty());

    auto bytes = Fetch("bytes.bin");
    ASSERT_TRUE(bytes.Ok());
    ASSERT_EQ(bytes.Bytes().size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(bytes.Bytes()[i], i);
    EXPECT_EQ(client.ActiveCount(), 0);
}

// Each row gives a path, the expected result and status, and a piece of the error text. The cut
// body still has status 200 because its headers arrived before the connection broke, while the
// slow answer has 0 because the time limit passed first.
TEST_F(WebRequestTest, FailuresSayWhatWentWrong) {
    struct Case {
        std::string path;
        WebResult result;
        long status;
        std::string errorFragment;
    };
    const Case cases[] = {
        {"missing.txt", WebResult::HttpError, 404, "404"},
        {"_status/404/hello.txt", WebResult::HttpError, 404, "404"},
        {"_status/500/hello.txt", WebResult::HttpError, 500, "500"},
        {"_cut/100/big.bin", WebResult::NetworkError, 200, ""},
        {"_slow/3000/hello.txt", WebResult::Timeout, 0, "timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = Fetch(c.path, {.timeoutSeconds = 0.3});
        EXPECT_EQ(r.result, c.result) << ToString(r.result) << " " << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.Ok());
        // Needed besides the fragment check, since the cut row's empty fragment is found in any
        // text.
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
    }
    EXPECT_EQ(client.ActiveCount(), 0);
}

// A status of 400 or above is still a complete transfer for curl, so the body is collected as
// usual.
TEST_F(WebRequestTest, HttpErrorKeepsTheBody) {
    auto r = Fetch("_status/500/x");
    EXPECT_EQ(r.result, WebResult::HttpError);
    EXPECT_EQ(r.Text(), "status 500\n");
}

TEST_F(WebRequestTest, NoServerIsANetworkError) {
    // Starting and stopping a server yields a port that was free a moment ago and has no listener
    // now.
    int deadPort = 0;
    {
        Vk::Test::TestServer stopped(root.Path());
        deadPort = stopped.Port();
    }
    auto request =
        WebRequest::Get("http://127.0.0.1:" + std::to_string(deadPort) + "/x", {.timeoutSeconds = 2});
    ASSERT_TRUE(PumpUntil(app, [&] { return request.IsDone(); }));
    EXPECT_EQ(request.Response().result, WebResult::NetworkError);
    EXPECT_EQ(request.Response().status, 0);
    EXPECT_FALSE(request.Response().error.empty());
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreAllowed) {
    // The file really exists, so the failure comes from the scheme and not from a missing file.
    Vk::Test::WriteText(root / "secret.txt", "secret");
    auto request = WebRequest::Get("file://" + (root / "secret.txt").string());
    ASSERT_TRUE(PumpUntil(app, [&] { return request.IsDone(); }));
    EXPECT_EQ(request.Response().result, WebResult::NetworkError);
    EXPECT_TRUE(request.Response().body.empty());
}

// The time limit on the real clock is measured once, in the document loader's tests.
TEST_F(WebRequestTest, NeverAnsweringServerEndsInATimeout) {
    auto r = Fetch("_hang/hello.txt", {.timeoutSeconds = 0.3});
    EXPECT_EQ(r.result, WebResult::Timeout);
    EXPECT_EQ(r.error, "Request timeout");
}

TEST_F(WebRequestTest, ReportsProgressInBytes) {
    auto request = WebRequest::Get(server.Url("big.bin"));
    // Get only queues the transfer; no poll has run yet, so no length is known.
    EXPECT_EQ(request.BytesTotal(), -1);
    ASSERT_TRUE(PumpUntil(app, [&] { return request.IsDone(); }));
    ASSERT_TRUE(request.Response().Ok());
    EXPECT_EQ(request.BytesDone(), 3u * 1024 * 1024);
    EXPECT_EQ(request.BytesTotal(), 3 * 1024 * 1024);
    EXPECT_EQ(request.Operation().Progress(), 1.0f);
}

// The small limit is tried on an ordinary file first: 3145728 bytes against 1000.
TEST_F(WebRequestTest, BodyAboveTheLimitIsRefused) {
    auto r = Fetch("big.bin", {.timeoutSeconds = 5, .maxBodyBytes = 1000});
    EXPECT_EQ(r.result, WebResult::NetworkError);
    EXPECT_NE(r.error.find("larger"), std::string::npos);
    // Bodies without end, however they come, stop at the limit long before the time limit.
    for (const char* mode : {"endless", "huge", "gzipbomb"}) {
        SCOPED_TRACE(mode);
        // Builds a JSON rule such as {"mode":"endless"} for the path requested below.
        server.SetRule("/bomb", std::string(R"({"mode":")") + mode + "\"}");
        // The time limit is generous so that a body stopped by time instead of size would show up
        // as Timeout and fail the test.
        auto bomb = Fetch("bomb", {.timeoutSeconds = 30, .maxBodyBytes = 1 << 20});
        EXPECT_EQ(bomb.result, WebResult::NetworkError);
        EXPECT_NE(bomb.error.find("larger than 1048576 bytes"), std::string::npos) << bomb.error;
        // OnBody drops the piece that would cross the limit, so what was kept can't exceed it.
        EXPECT_LE(bomb.body.size(), 1u << 20);
    }
}

TEST_F(WebRequestTest, ABodySinkGetsTheBytesAsTheyComeAndCanStopThem) {
    std::string got;
    int pieces = 0;
    // The sink captures locals by reference, which works because Fetch returns only after pumping
    // the request.
    auto r = Fetch("big.bin", {.timeoutSeconds = 5, .onBody = [&](std::string_view bytes) {
                                   got += bytes;
                                   ++pieces;
                                   return true;
                               }});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(got, std::string(3 * 1024 * 1024, 'x'));
    // More than one call shows the body was streamed and not handed over whole at the end.
    EXPECT_GT(pieces, 1);

    auto refused = Fetch("big.bin", {.timeoutSeconds = 5, .onBody = [](std::string_view) { return false; }});
    EXPECT_EQ(refused.result, WebResult::NetworkError);
    EXPECT_NE(refused.error.find("could not be stored"), std::string::npos) << refused.error;
}

// The first request never gets an answer, yet the second must finish while it is pending. Abort
// then completes the slow one at once, without another frame.
TEST_F(WebRequestTest, SlowRequestDoesNotHoldUpOthers) {
    auto slow = WebRequest::Get(server.Url("_hang/hello.txt"), {.timeoutSeconds = 5});
    auto fast = WebRequest::Get(server.Url("hello.txt"), {.timeoutSeconds = 5});
    ASSERT_TRUE(PumpUntil(app, [&] { return fast.IsDone(); }));
    EXPECT_TRUE(fast.Response().Ok());
    EXPECT_FALSE(slow.IsDone());
    slow.Abort();
    ASSERT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Response().error, "Request aborted");
    EXPECT_EQ(client.ActiveCount(), 0);
}

TEST_F(WebRequestTest, CallbackMayStartAndAbortOtherRequests) {
    // Both end in the same poll; the first one's callback aborts the second and starts a third.
    auto first = WebRequest::Get(server.Url("hello.txt"));
    auto second = WebRequest::Get(server.Url("bytes.bin"));
    WebRequest third;
    first.Operation().OnCompleted([&](const auto&) {
        // If the second has already been collected by the running poll, Finish later finds its
        // handle released and skips it, so it isn't completed twice.
        second.Abort();
        // Adds to the client's active list from inside Finish; the new transfer is taken up by a
        // later poll.
        third = WebRequest::Get(server.Url("hello.txt"));
    });
    ASSERT_TRUE(PumpUntil(app, [&] { return first.IsDone() && second.IsDone() && third.IsDone(); }));
    EXPECT_TRUE(first.Response().Ok());
    EXPECT_TRUE(third.Response().Ok());
    EXPECT_EQ(client.ActiveCount(), 0);
}

TEST_F(WebRequestTest, SequenceResumesInTheFrameAfterTheAnswer) {
    auto& host = app.GetWorld().CreateObject("host").AddComponent<Host>();
    std::string got;
    std::uint64_t doneFrame = 0, resumedFrame = 0;
    WebRequest request = WebRequest::Get(server.Url("hello.txt"), {.timeoutSeconds = 5});
    // Registered before any frame runs, so it records the frame in which the client completes the
    // request.
    request.Operation().OnCompleted([&](const auto&) { doneFrame = Time::FrameCount(); });
    host.StartCoroutine(Sequence([&]() -> Task<> {
        auto op = co_await request;
        got = std::string(op.Result().Text());
        resumedFrame = Time::FrameCount();
    }));
    ASSERT_TRUE(PumpUntil(app, [&] { return !got.empty(); }));
    EXPECT_EQ(got, "hello, world\n");
    // Completed in the network phase, before the frame's coroutines run.
    EXPECT_EQ(resumedFrame, doneFrame + 1);
}

// The request handle outlives its client, so the client's destructor has to complete it.
TEST(WebClientLifetime, DestroyingTheClientAbortsWhatRuns) {
    Vk::Test::TempDir root;
    Vk::Test::TestServer server(root.Path());
    Application app;
    WebRequest request;
    {
        WebClient client(app);
        request = WebRequest::Get(server.Url("_hang/x"));
        // One frame lets the transfer start, so the abort hits a running one.
        app.Step(1.0 / 60.0);
        EXPECT_FALSE(request.IsDone());
    }
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Response().result, WebResult::NetworkError);
    app.Step(1.0 / 60.0);  // the system is gone with the client

    // With no client current, Get completes the request on the spot and no pumping is needed.
    auto orphan = WebRequest::Get(server.Url("x"));
    ASSERT_TRUE(orphan.IsDone());
    EXPECT_EQ(orphan.Response().error, "No web client");
}

}  // namespace
