/*
 * Declares the XML reader of the desktop, which keeps no state between calls.
 */
#pragma once

#include "platform/xml.h"

namespace desktop {

class PugiXmlReader final : public platform::XmlReader {
 public:
  std::optional<std::vector<platform::XmlElement>> childrenOfRoot(
      const std::string& text) const override;
};

}  // namespace desktop
