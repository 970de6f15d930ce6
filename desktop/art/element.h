#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/art/document.h"

namespace desktop {

/// False for text, comments, an editor's notes, and definitions, which wait to be referred to.
bool isDrawn(pugi::xml_node node);

/// An SVG element as one use of it sees it: with the `--parameters` that apply there.
class Element {
 public:
  /// The element at `address` ("art/props.svg#frog"; without "#id", the file's root).
  static Element at(Documents& documents, const std::string& address);

  std::string_view tag() const { return node_.name(); }
  pugi::xml_node node() const { return node_; }
  /// An `<svg>` inside a file: it shows its viewBox and nothing outside it.
  bool isCamera() const { return tag() == "svg" && node_ != document_->root(); }

  bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
  /// The attribute with its parameters filled in; empty when absent.
  std::string get(const char* attribute) const;
  double number(const char* attribute, double otherwise = 0) const;
  /// The list of numbers in `text`, which belongs to this element.
  std::vector<double> numbers(std::string_view text) const;
  /// Replaces each `var(--name)` or `var(--name, default)`.
  std::string fillIn(std::string_view text) const;

  Element child(pugi::xml_node node) const;
  /// What the element draws: its children without definitions, or the target of a `<use>`.
  std::vector<Element> contents() const;
  /// What the `href` names, or `data-else` while that file does not exist.
  Element target() const;
  /// What `reference` names: "#id", "file.svg", "file.svg#id", or one of these in "url()".
  Element follow(std::string_view reference) const;
  /// `value`, with a "url(...)" rewritten to mean the same in every file.
  std::string absolute(std::string_view value) const;

  /// One of the copies that `data-each` asks for.
  Element member(const std::string& each) const;

  [[noreturn]] void fail(const std::string& what) const { document_->fail(node_, what); }

 private:
  struct Parameter {
    std::string name, value;
    std::shared_ptr<const Parameter> outer;
  };
  struct Address {
    std::string path, id;
  };

  Element(Documents& documents, std::shared_ptr<const Document> document, pugi::xml_node node,
          const Element* outer);

  void readParameters();
  void setParameter(std::string name, std::string value);
  Address resolve(std::string_view reference) const;
  const std::string* parameter(std::string_view name) const;

  Documents* documents_;
  std::shared_ptr<const Document> document_;  ///< Kept while anything read from it is.
  pugi::xml_node node_;
  std::shared_ptr<const Parameter> parameters_;
  int depth_ = 0;
};

}  // namespace desktop
