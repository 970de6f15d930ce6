#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/render/renderer.h"
#include "display/stage.h"

namespace desktop {

/// The game's window. Throws std::runtime_error when there is no display.
class Window {
 public:
  /// Without a `size`, it is shaped like a phone and fitted to the desktop.
  explicit Window(std::optional<display::Size> size);

  /// In pixels, of which a dense display has more than it has points.
  display::Size size() const;
  /// A position from a mouse event, in stage units.
  display::Point toStage(const display::Stage& stage, int x, int y) const;

  /// Shows what has changed on `stage` since the last call.
  void present(const display::Stage& stage);
  /// The desktop has lost the window's pixels.
  void invalidate() { renderer_.invalidate(); }
  void prepareAhead(const display::Stage& stage) { renderer_.prepareAhead(stage.root()); }

  void setIcon(display::Library& library);
  void showHand(bool hand);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Cursor, SDL_FreeCursor> hand_;
  bool hand_shown_ = false;
  Surface picture_;
  Renderer renderer_;
};

}  // namespace desktop
