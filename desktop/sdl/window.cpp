/*
 * Shows the stage in an SDL window. Video picks a driver and starts SDL before the window is
 * created. After that, present() lets the renderer update a cairo picture that lasts between
 * frames, and copies the changed rectangle to the window's surface. Drawing is measured in the
 * surface's pixels while mouse positions come in the window's own points, so each has its own
 * scaling to the stage.
 */
#include "desktop/sdl/window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace desktop {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Whether libwayland has any way to find a server. Asked without one, it prints a complaint of
/// its own before SDL moves on to the next driver.
bool waylandFindable() {
  // A relative WAYLAND_DISPLAY isn't enough, since such a name is looked up inside
  // XDG_RUNTIME_DIR.
  const auto absolute = [](const char* name) { return name && name[0] == '/'; };
  return SDL_getenv("WAYLAND_SOCKET") || absolute(SDL_getenv("WAYLAND_DISPLAY")) ||
         absolute(SDL_getenv("XDG_RUNTIME_DIR"));
}

/// Every video driver but Wayland's, in SDL's order. SDL_VIDEODRIVER, if set, still decides.
void skipWayland() {
  std::string others;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland") continue;
    if (!others.empty()) others += ',';
    others += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

display::Size phoneOnThisDesktop() {
  // These bounds stand if SDL can't tell the real ones. With them, unit is min(720 * 9 / 10 / 16,
  // 1280 / 9) = min(40, 142) = 40, which makes a window of 360 by 640.
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int unit = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
  return {9.0 * unit, 16.0 * unit};
}

/// The same pixels, as SDL sees them.
SdlSurface borrow(cairo_surface_t* surface, Uint32 format) {
  // The SDL surface doesn't own the pixels, so `surface` must outlive it.
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
      cairo_image_surface_get_height(surface), 32, cairo_image_surface_get_stride(surface),
      format));
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the pointer
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!waylandFindable()) skipWayland();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display");

  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL can settle on these drivers when no real one starts, so they count as no display unless
  // SDL_VIDEODRIVER is set. SDL_Quit() is called by hand because an object whose constructor
  // throws gets no destructor call.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    throw std::runtime_error("no display: neither an X nor a Wayland server answers");
  }
  // X takes our pixels as they are; a GL context for the job would double the game's memory.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(std::optional<display::Size> size) {
  if (!size) size = phoneOnThisDesktop();
  window_.reset(SDL_CreateWindow("Quill Haven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size->width), static_cast<int>(size->height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_.get(), 100, 100);
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

display::Size Window::size() const {
  // Fetched anew each time, because SDL replaces the surface when the window is resized.
  const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) fail("cannot draw in the window");
  return {1.0 * surface->w, 1.0 * surface->h};
}

display::Point Window::toStage(const display::Stage& stage, int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Adding a half aims at the middle of the point under the mouse rather than at its corner.
  return stage.toSurface({1.0 * width, 1.0 * height})
      .inverse()
      ->map(display::Point{x + 0.5, y + 0.5});
}

void Window::present(const display::Stage& stage) {
  const display::Size pixels = size();
  // The renderer repaints only what has changed, so the picture must survive between calls. A new
  // size needs a new picture, and makes the renderer paint all of it.
  if (!picture_ || sizeOf(picture_.get()) != pixels) picture_ = makeSurface(pixels);
  const display::Rect changed =
      renderer_.draw(stage.root(), stage.toSurface(pixels), picture_.get());
  if (changed.empty()) return;

  SDL_Rect area{static_cast<int>(changed.x), static_cast<int>(changed.y),
                static_cast<int>(changed.width), static_cast<int>(changed.height)};
  // A format without alpha makes this a plain copy, with no blending into the window's old pixels.
  SDL_BlitSurface(borrow(picture_.get(), SDL_PIXELFORMAT_XRGB8888).get(), &area,
                  SDL_GetWindowSurface(window_.get()), &area);
  SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1);
}

void Window::setIcon(display::Library& library) {
  constexpr display::Rect kIcon{0, 0, 128, 128};
  const std::shared_ptr<const display::Symbol> symbol = library.symbol("art/icon.svg");
  const auto& picture = std::get<0>(symbol->placements.at(0).content);
  // Painted directly, outside the renderer's cache. The icon's first placement has to be an
  // SvgPicture, or the cast throws std::bad_cast.
  Raster icon(dynamic_cast<const SvgPicture&>(*picture).markup(), {}, kIcon, kIcon);
  icon.finish();
  const SharedSurface pixels = icon.pixels();
  if (!pixels) return;
  SDL_SetWindowIcon(window_.get(), borrow(pixels.get(), SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::showHand(bool hand) {
  // The loop calls this every frame, so SDL is bothered only when the answer changes.
  if (std::exchange(hand_shown_, hand) == hand) return;
  SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace desktop
