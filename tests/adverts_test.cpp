/*
 * Drives the game's adverts through taps and ticks and checks when they are asked for, announced
 * and paid out. The first group runs against a scripted service, whose callbacks a test fires by
 * hand to choose each answer and its moment; the second uses the house adverts, which are tapped
 * on the stage itself. Times are in ticks, 24 to the second.
 */
#include "tests/support/game_fixture.h"

namespace {

using testing::ElementsAre;

struct Advertising : GameFixture {
  Advertising() { options.adverts = &scripted; }

  void launchWithService() {
    launchToTitle();
    scripted.startService();
  }

  void revisitTitle() { play("tap rooms_btn; tap back_btn"); }
};

TEST_F(Advertising, NothingStartsUntilConsentIsSettled) {
  // Consent is needed and a form exists, so the service has to wait for the form to be dismissed,
  // not just loaded.
  scripted.required = scripted.form_available = true;
  launchToTitle();
  scripted.give(scripted.updated, true);
  scripted.give(scripted.form_loaded, false);
  play("tap play_btn");  // asks again
  scripted.give(scripted.updated, true);
  scripted.give(scripted.form_loaded, true);
  EXPECT_EQ(scripted.starts + scripted.interstitial.loads, 0);

  // The dismissal now finds consent settled, which lets the one start through.
  scripted.required = false;
  scripted.give(scripted.form_dismissed);
  scripted.startService();
  EXPECT_EQ(std::tuple(scripted.starts, scripted.banners, scripted.interstitial.loads,
                       scripted.video.loads),
            std::tuple(1, 1, 1, 1));

  scripted.give(scripted.form_loaded, true);
  EXPECT_FALSE(scripted.form_dismissed);  // kept for the options
  // Going through the form again from the options must not start the service a second time.
  play("until open_btn; tap open_btn; tap consent_btn");
  scripted.give(scripted.form_dismissed);
  scripted.give(scripted.updated, true);
  EXPECT_EQ(scripted.starts, 1);
}

TEST_F(Advertising, AFailedSetUpOrUpdateStillStartsTheService) {
  scripted.set_up_fails = true;
  launchToTitle();
  scripted.give(scripted.updated, false);
  EXPECT_EQ(scripted.starts, 1);
}

TEST_F(Advertising, AFailedBannerIsTriedAgainAndALoadedOneHidesTheFooter) {
  launchWithService();
  scripted.give(scripted.banner_loaded, false);
  // The failed banner is asked for again on tick 241, not before; once loaded, 500 more ticks
  // bring no third request.
  play("tick 240 => copyright_mc=shown");
  EXPECT_EQ(scripted.banners, 1);
  play("tick 1");
  scripted.give(scripted.banner_loaded, true);
  play("tick 500 => copyright_mc=hidden");
  EXPECT_EQ(scripted.banners, 2);
}

TEST_F(Advertising, ABannerTooTallForTheScreenIsNeverLoaded) {
  const std::pair<display::Size, double> kAllowed[] = {
      {{720, 1600}, 328}, {{1080, 1920}, 180}, {{800, 540}, 60}};
  for (const auto& [screen, height] : kAllowed) {
    // Half a unit either side brackets the limit: on 720 by 1600, 327.5 is loaded and 328.5 is
    // not.
    for (const double excess : {-0.5, 0.5}) {
      options.screen = screen;
      scripted.banner_height = height + excess;
      // Cleared because a callback left by the previous pass would look like a new request.
      scripted.banner_loaded = nullptr;
      launchWithService();
      EXPECT_EQ(scripted.banner_loaded != nullptr, excess < 0) << screen.height;
    }
  }
}

TEST_F(Advertising, TheTitleAnnouncesAnInterstitialAtMostEveryNinetySeconds) {
  launchWithService();
  revisitTitle();
  play("=> notice_mc=hidden");
  scripted.interstitial.answer(true);
  revisitTitle();
  // The notice stands for 48 ticks, two seconds, and then the advert shows.
  play("tick 47 => notice_mc=shown; tick 1 => notice_mc=hidden");
  EXPECT_EQ(scripted.interstitial.shows, 1);

  scripted.interstitial.notices.closed();
  EXPECT_EQ(scripted.interstitial.loads, 2);
  scripted.interstitial.answer(true);
  // Ninety seconds are 2160 ticks, so this stops one short and the single tick below completes
  // them.
  play("tick 2159");
  revisitTitle();
  play("=> notice_mc=hidden; tick 1");
  revisitTitle();
  play("=> notice_mc=shown");
}

TEST_F(Advertising, PlayAnnouncesOneAfterEachClearWhateverThePacing) {
  launchWithService();
  scripted.interstitial.answer(true);
  // Shows one advert directly, so the pacing would hold back the next.
  level().advertising().admobInterstitialViewCheck();
  scripted.interstitial.answer(true);
  play("start => notice_mc=hidden; tap open_btn; tap title_btn");

  // The clear earns a notice at the next play although ninety seconds have not passed; the play
  // after that has no new clear and gets none.
  content().roomClearCheck(1);
  play("tap play_btn; tick 30; tick 71 => notice_mc=shown; tick 1");
  EXPECT_EQ(scripted.interstitial.shows, 2);
  scripted.interstitial.answer(true);
  play(
      "tap open_btn; tap title_btn => notice_mc=hidden; tap play_btn; tick 30 => notice_mc=hidden");
}

struct HouseAdverts : GameFixture {
  HouseAdverts() { options.house_adverts = true; }
};

TEST_F(HouseAdverts, AskForConsentOnceWhicheverTheAnswer) {
  launch();
  play(
      "tick 100 => banner_mc=absent; tap consent_decline_btn; tick 1 => banner_mc=shown "
      "copyright_mc=hidden");
  // The second launch finds the answer already given, so the banner comes without asking.
  launch();
  play("tick 100 => consent_mc=absent banner_mc=shown");
  play("tap open_btn; tap consent_btn; tap consent_accept_btn => consent_mc=absent");
}

TEST_F(HouseAdverts, TheRewardedClipPaysOnlyAfterFiveSeconds) {
  launch();
  // 119 ticks fall one short of five seconds: closing brings the music back and an alert, but no
  // hint. At 120 the hint unlocks.
  play("start; tap hint_open_btn; tap watch_btn; tick 119");
  EXPECT_THAT(game->audio.music(), ElementsAre(0));
  play("tap ad_close_btn => silent alert_mc=1");
  EXPECT_THAT(game->audio.music(), ElementsAre(0.8));
  play("tap watch_btn; tick 120; tap ad_close_btn => se_event_unlock window_mc=hint_unlock");
}

TEST_F(HouseAdverts, AnEmptyUnitNeverFills) {
  options.settings.admob_banner_code = options.settings.admob_interstitial_code = "";
  options.settings.admob_video_reward_code = "";
  launchToTitle();
  play("tap rooms_btn; tap back_btn => notice_mc=hidden");
  // 600 ticks outlast the 240 after which a failed banner is asked for again above.
  play("start; tick 600 => banner_mc=absent copyright_mc=shown hint_mc=hidden");
}

}  // namespace
