/*
 * Runs the network against a server on this machine and checks what reaches the caller: the body
 * or picture on success, an empty answer on failure, and nothing once the request is dropped. The
 * fixture's helpers start a request and poll until its callback has run. The last test needs no
 * server and checks which addresses may be opened.
 */
#include <gmock/gmock.h>

#include <thread>

#include "desktop/web/curl_network.h"
#include "platform/address.h"
#include "tests/support/loopback_server.h"

namespace {

using testing::ElementsAre;

struct Network : testing::Test {
  template <class Answer, class Start>
  Answer await(Start start) {
    // The outer optional means "no answer yet". A failed post answers with an empty optional of
    // its own, which still fills this one and ends the loop.
    std::optional<Answer> answer;
    // Held until the answer is in, because dropping the request calls it off.
    const platform::Request request =
        start([&](Answer given) { answer.emplace(std::move(given)); });
    EXPECT_FALSE(answer) << "it answered within the call";
    while (!answer) {
      network.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *answer;
  }

  // The space and the ampersand in the value would break the form if sent unescaped.
  std::optional<std::string> post(const std::string& url) {
    return await<std::optional<std::string>>([&](auto reply) {
      return network.post(url, {{"id", "a b&c"}}, reply);
    });
  }

  std::shared_ptr<const display::Bitmap> imageOf(const std::string& bytes) {
    server.serve("/image", bytes);
    return await<std::shared_ptr<const display::Bitmap>>(
        [&](auto reply) { return network.loadImage(server.url() + "/image", reply); });
  }

  // Declared before the network, so destroyed after it: the server outlives the requests made to
  // it.
  LoopbackServer server;
  desktop::CurlNetwork network;
};

TEST_F(Network, PostsAFormAndFollowsARedirect) {
  server.redirect("/old", "/new");
  server.serve("/new", "hello");
  EXPECT_EQ(post(server.url() + "/old"), "hello");
  // The redirected post goes on as a GET, without its form.
  EXPECT_THAT(server.requests(), ElementsAre("POST /old id=a%20b%26c", "GET /new"));
}

TEST_F(Network, FailsOnErrorsHugeRepliesOtherSchemesAndUnknownCertificates) {
  LoopbackServer stranger(true);
  stranger.serve("/", "trust me");
  server.serve("/broken", "sorry", 500);
  // One byte over the limit, the smallest reply that must be refused.
  server.serve("/huge", std::string(desktop::CurlNetwork::kLargestReply + 1, 'x'));
  server.redirect("/to-file", "file:///etc/hostname");
  server.redirect("/circle", "/circle");
  for (const std::string& url :
       {server.url() + "/broken", server.url() + "/huge", server.url() + "/to-file",
        server.url() + "/circle", stranger.url() + "/", std::string("file:///etc/hostname"),
        std::string("http://127.0.0.1:1/"), std::string()}) {
    EXPECT_EQ(post(url), std::nullopt) << url;
  }
}

TEST_F(Network, AHangingRequestHoldsUpNoOtherAndADroppedOneNeverAnswers) {
  server.hang("/slow");
  server.serve("/quick", "here");
  platform::Request slow =
      network.post(server.url() + "/slow", {}, [](const auto&) { ADD_FAILURE(); });
  EXPECT_EQ(post(server.url() + "/quick"), "here");
  // The slow page gets its reply before the request is dropped, so an answer could still come. The
  // post that follows keeps polling and gives it the chance to.
  server.serve("/slow", "late");
  slow.reset();
  EXPECT_EQ(post(server.url() + "/quick"), "here");
}

TEST_F(Network, LoadsBitmapsOfAReasonableSizeAndNothingElse) {
  const auto bitmap = imageOf(pngOf(3, 2, 0x123456));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 3);
  // The colour 0x123456 comes back with full alpha in the top byte.
  EXPECT_THAT(bitmap->pixels, testing::Each(0xff123456));

  // A PNG cut off after 30 bytes, one 4000 pixels wide, and an SVG, which is a picture but no
  // bitmap, all give a null pointer.
  EXPECT_FALSE(imageOf(pngOf(40, 40, 0).substr(0, 30)));
  EXPECT_FALSE(imageOf(pngOf(4000, 1, 0)));
  EXPECT_FALSE(imageOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"));
}

TEST(Address, OnlyWebAndMarketAddressesAreOpened) {
  for (const char* url : {"http://a.example", "HTTPS://a.example/?x=1", "market://details?id=a"}) {
    EXPECT_TRUE(platform::isOpenable(url)) << url;
  }
  // A bare scheme without a host, a leading space and a line break inside the address are refused
  // as well as foreign schemes.
  for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:x()", "/bin/sh",
                          "--help", " http://a.example", "http://a.example/\nx"}) {
    EXPECT_FALSE(platform::isOpenable(url)) << url;
  }
  EXPECT_FALSE(platform::isWebAddress("market://details?id=a"));
}

}  // namespace
