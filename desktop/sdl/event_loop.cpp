/*
 * Drives the game, one pass per frame. A pass waits for SDL events until the frame pacer's
 * deadline and turns them into calls on the stage, host, window and audio. Then it delivers
 * replies, ticks the stage as often as is due, presents it and prepares coming pictures. While the
 * host is inactive, a pass ends after the events. The platform's browser and clock are served here
 * too, by SDL and the system clock.
 */
#include "desktop/sdl/event_loop.h"

#include <iostream>

#include "desktop/frame_pacer.h"

namespace desktop {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class EventLoop {
 public:
  EventLoop(Host& host, Window& window, MixerAudio& audio)
      : host_(host), stage_(host.stage()), window_(window), audio_(audio) {}

  void run() {
    window_.present(stage_);  // first, so that the player waits for nothing else
    window_.setIcon(stage_.library());
    audio_.open();
    FramePacer pacer(steady_clock::now());
    while (!closed_ && !host_.exited()) {
      takeEvents(pacer.next());
      if (!host_.active()) continue;
      host_.deliverReplies();
      host_.deliverAdvertNotices();
      for (int due = pacer.take(steady_clock::now()); due > 0; --due) stage_.tick();
      window_.present(stage_);
      window_.showHand(stage_.pointerOverButton());
      window_.prepareAhead(stage_);
    }
  }

 private:
  /// Sleeps until `deadline` or the first event; in the background, for as long as it takes.
  void takeEvents(FramePacer::Time deadline) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on a timeout of 0. A deadline
    // already past gives a negative count, which must become 0 because SDL takes -1 as no limit.
    const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now()).count();
    const int timeout = host_.active() ? std::max(0, static_cast<int>(left)) : -1;
    SDL_Event event;
    // Only the first event is waited for; the rest of the queue is drained before the frame goes
    // on.
    for (int got = SDL_WaitEventTimeout(&event, timeout); got; got = SDL_PollEvent(&event)) {
      handle(event);
    }
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT: handle(event.window); break;
      case SDL_MOUSEMOTION:
        stage_.movePointer(window_.toStage(stage_, event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handle(event.button); break;
      default: break;
    }
  }

  void handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // press() and release() take no position, so the pointer must be at the click before either
    // runs.
    stage_.movePointer(window_.toStage(stage_, event.x, event.y));
    event.state == SDL_PRESSED ? stage_.press() : stage_.release();
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        host_.setActive(false);
        // The next sound to be played opens the device again.
        audio_.close();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: host_.setActive(true); break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
      case SDL_WINDOWEVENT_LEAVE: stage_.losePointer(); break;
      default: break;
    }
  }

  Host& host_;
  display::Stage& stage_;
  Window& window_;
  MixerAudio& audio_;
  bool closed_ = false;
};

}  // namespace

void runEventLoop(Host& host, Window& window, MixerAudio& audio) {
  EventLoop(host, window, audio).run();
}

void SdlBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "quill-haven: cannot open a link: " << SDL_GetError() << '\n';
}

std::int64_t SystemClock::millisecondsSinceEpoch() const {
  // Wall-clock time, which can jump when the system's clock is set, so it doesn't measure elapsed
  // time.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<milliseconds>(now).count();
}

}  // namespace desktop
