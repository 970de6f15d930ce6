/*
 * Parses XML with pugixml and lists the elements directly under the root, with their names,
 * attributes and text. Broken XML gives nullopt, a root without child elements an empty list.
 */
#include "desktop/web/pugi_xml_reader.h"

#include <pugixml.hpp>

#include "desktop/text.h"

namespace desktop {

std::optional<std::vector<platform::XmlElement>> PugiXmlReader::childrenOfRoot(
    const std::string& text) const {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  if (document.first_child() != document.last_child()) return std::nullopt;  // two roots

  std::vector<platform::XmlElement> elements;
  for (const pugi::xml_node node : document.document_element()) {
    if (node.type() != pugi::node_element) continue;
    platform::XmlElement& element = elements.emplace_back();
    element.name = node.name();
    // Takes the element's own text, not that of elements nested in it.
    element.text = trimmed(node.text().get());
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // A repeated attribute keeps its last value.
      element.attributes[attribute.name()] = attribute.value();
    }
  }
  return elements;
}

}  // namespace desktop
