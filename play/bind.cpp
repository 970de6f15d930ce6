/*
 * Ties symbol names to the classes that give their views behaviour, one binding a line.
 */
#include "play/bind.h"

#include "play/code_widget.h"
#include "play/fruit_counter.h"
#include "play/hint_window.h"
#include "play/item_bar.h"
#include "play/object_clip.h"
#include "play/start_card.h"

namespace play {

void bind(display::Classes& classes) {
  classes.bind<ItemBar>("メニュー本体_121");
  classes.bind<FruitCounter>("フルーツ本体_125");
  // Two symbols share this class, so a change to FruitGet reaches both.
  classes.bind<FruitGet>("FruitGet");
  classes.bind<FruitGet>("KeyTurn");
  classes.bind<HintWindow>("ヒント本体_129");
  classes.bind<StartCard>("プレイ_開始前本体_453");
  classes.bind<CircularHitArea>("ボタン_480x490_丸共通_1201");
  // These three differ in their dials, the room fields they work on and the place's callback.
  classes.bind<DigitWidget>("入力補助_4桁本体_80");
  classes.bind<ColorWidget>("入力補助_カラー4色本体_497");
  classes.bind<MarkWidget>("部屋27_入力補助_マーク本体_1977");
  classes.bind<EscapeClip>("escape-clip");  // for a door that has no symbol name of its own
}

}  // namespace play
