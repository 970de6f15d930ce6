#pragma once

#include <filesystem>

#include "desktop/art/svg_library.h"
#include "desktop/file_store.h"
#include "desktop/house_adverts.h"
#include "desktop/web/curl_network.h"
#include "desktop/web/html_view.h"
#include "desktop/web/pugi_xml_reader.h"
#include "display/stage.h"
#include "platform/device.h"

namespace desktop {

/// The stage and the device, as far as they are the same with a window and without one.
class Host final : private platform::Application {
 public:
  struct Options {
    std::string application_id;
    display::Size screen;
    std::filesystem::path data_folder, save_folder;
    bool house_adverts = true;
  };

  /// The three services must outlive the host.
  Host(const Options& options, platform::Audio& audio, platform::Browser& browser,
       platform::Clock& clock, display::Stage::Reporter report);
  ~Host() override;

  display::Stage& stage() { return stage_; }
  const platform::Device& device() const { return device_; }

  // Between frames.
  void deliverReplies();
  void deliverAdvertNotices() { adverts_.deliver(); }

  /// Goes to the background or returns from it. Saying what holds already does nothing.
  void setActive(bool active);
  bool active() const { return active_; }
  bool exited() const { return exited_; }

 private:
  std::string id() const override { return application_id_; }
  int loadedPercent() const override { return 100; }  // an installed game is all there
  void listen(std::function<void()> deactivated, std::function<void()> activated) override;
  void exit() override { exited_ = true; }

  std::string application_id_;
  SvgLibrary library_;
  FileStorage storage_;
  CurlNetwork network_;
  PugiXmlReader xml_;
  display::Stage stage_;
  HtmlView web_view_;
  HouseAdverts adverts_;
  platform::Device device_;

  std::function<void()> deactivated_, activated_;
  bool active_ = true;
  bool exited_ = false;
};

/// Reads "720x1280", whose sides are from 100 to 8192. Throws std::invalid_argument that says, for
/// a person, what is wrong with any other text.
display::Size parseScreen(std::string_view text);

}  // namespace desktop
