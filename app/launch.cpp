/*
 * Binds names to the view classes that drive them, then adds the application symbol to the stage
 * as level_mc. The bindings come first so that they are in place when the symbol is added.
 */
#include "app/launch.h"

#include "app/endings.h"
#include "app/howto_window.h"
#include "app/loading_screen.h"
#include "app/notices.h"
#include "app/options_window.h"
#include "app/other_apps.h"
#include "app/room_list.h"
#include "app/startup_screen.h"
#include "app/title.h"
#include "app/transition.h"

namespace app {

void launch(display::Stage& stage, const platform::Device& device, const BuildSettings& settings) {
  display::Classes& classes = stage.classes();
  // The device and the settings go to the LevelRoot constructor; the other views reach them
  // through their LevelRoot.
  classes.bind<LevelRoot>("LevelRoot", device, settings);
  classes.bind<LoadingScreen>("ナウロー_アプリ本体_1");
  classes.bind<FooterLine>("アプリ_背景_コピーライト本体_2");
  classes.bind<IntroLogo>("アプリ_開始本体_4");
  classes.bind<MainContent>("メインコンテンツ_アプリ本体_11");
  classes.bind<StartupScreen>("アプリ_終了本体_12");
  classes.bind<Title>("タイトル_アプリ本体_13");
  classes.bind<OtherAppsPanel>("アプリ紹介_アプリ本体_14");
  classes.bind<HowtoWindow>("遊び方本体_25");
  classes.bind<OptionsWindow>("オプション_アプリ本体_32");
  classes.bind<RoomList>("部屋リスト本体_1996");
  classes.bind<TitleNotice>("インステ予告_タイトル本体_49");
  classes.bind<PlayNotice>("インステ予告_プレイ本体_455");
  // One class serves three transitions, told apart by a number and by the MainContent method that
  // carries the screen flow on.
  classes.bind<Transition>("シーン移動_入場本体_51", 22, &MainContent::sceneInFinishCheck);
  classes.bind<Transition>("シーン移動_退場本体_52", 31, &MainContent::sceneOutFinishCheck);
  classes.bind<Transition>("シーン移動_部屋切り替え_2008", 2,
                           &MainContent::sceneRoomChangeFinishCheck);
  classes.bind<RoomEnding>("ED_アプリ本体_114");
  classes.bind<FinalEnding>("最終回ED_アプリ本体_1992");

  stage.content().add(stage.library().symbol("art/application.svg"), "level_mc");
}

}  // namespace app
