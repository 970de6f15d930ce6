/*
 * Turns an SVG element into a display symbol in two passes. The first walks down through unnamed
 * groups and uses, declares their labels on the timeline, and records a draft for each picture,
 * hit area or named child, together with the steps that led to it. The second, in finish(),
 * settles the timeline and works out frames and mounts from those steps. Neighbouring plain
 * elements are merged into one picture, and named children are compiled later, by a compiler of
 * their own.
 */
#include "desktop/art/compiler.h"

#include <algorithm>
#include <utility>

#include "desktop/art/shapes.h"
#include "desktop/art/svg_picture.h"
#include "desktop/art/timeline.h"
#include "desktop/text.h"

namespace desktop {
namespace {

using display::LazySymbol;
using display::Placement;
using display::Symbol;

bool isContainer(const Element& element) {
  return element.tag() == "g" || element.tag() == "svg" || element.tag() == "use";
}

/// True when all of `element` can be part of one picture.
bool isPlain(const Element& element) {
  for (auto attribute = element.node().first_attribute(); attribute;
       attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    const bool harmless = name == "data-still" || name == "data-repeat" || name == "data-else";
    if (name.starts_with("data-") && !harmless) return false;
  }
  // A still use is plain whatever its target holds, so the search does not enter it. Other
  // containers are plain only if all they hold is, and the contents of a use are its target.
  if (!isContainer(element) || isStill(element)) return true;
  return !element.isCamera() && std::ranges::all_of(element.contents(), isPlain);
}

Inherited inherit(Inherited inherited, const Element& element) {
  for (const pugi::xml_attribute attribute : element.node().attributes()) {
    const std::string name = attribute.name();
    if (name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") ||
        name == "color" || name == "text-anchor" || name == "letter-spacing" ||
        name == "paint-order") {
      // Resolved here because the value may rest on this element's parameters and on its file's
      // folder, while the picture that uses it may come from another file.
      inherited[name] = element.absolute(element.fillIn(attribute.value()));
    }
  }
  return inherited;
}

/// Builds one symbol. Unnamed groups dissolve into it, so it first walks them all to learn the
/// labels, and then works out on which frames, and where, each thing lies.
class Compiler {
 public:
  /// The view that the named `element` stands for. Its parent has placed it already.
  static std::shared_ptr<const Symbol> named(const Element& element, const Inherited& inherited) {
    Compiler compiler(element);
    // The trail starts without a step for the element itself. The parent's draft has that step,
    // and a second one would apply its position and frames twice.
    compiler.enter(element, {{}, inherited});
    return compiler.finish();
  }

  static std::shared_ptr<const Symbol> used(const Element& element) {
    Compiler compiler(element);
    compiler.addUsed(element, {});
    return compiler.finish();
  }

 private:
  struct Step {
    Element element;
    // Kept as text until finish(), since it may name labels that are declared further on in the
    // walk.
    std::string frames;
  };
  /// The way from the view down to an element.
  struct Trail {
    std::vector<Step> steps;
    Inherited inherited;
  };

  // Follows a chain of uses and collects the id of each link, so the symbol carries the ids of the
  // uses as well as that of the final target. A still use ends the chain after its own id.
  explicit Compiler(Element element) {
    while (true) {
      if (element.has("id")) symbol_->ids.push_back(element.get("id"));
      if (element.tag() != "use" || isStill(element)) break;
      element = element.target();
    }
  }

  void addContents(const Element& container, Trail trail) {
    // From here on the contents are split into separate placements, so an attribute that treats
    // the group as one picture is refused with an error.
    for (const char* attribute : {"clip-path", "mask", "data-repeat"}) {
      if (container.has(attribute)) {
        container.fail(std::string(attribute) + " works only on a group without data- attributes");
      }
    }
    trail.inherited = inherit(std::move(trail.inherited), container);
    if (container.tag() == "use") return addUsed(container.target(), std::move(trail));

    std::vector<Element> run;
    // Closes the current run of plain elements as one picture and leaves `run` empty for the next.
    const auto endRun = [&] {
      if (!run.empty()) addPicture(std::exchange(run, {}), false, trail);
    };
    for (const Element& element : container.contents()) {
      if (isPlain(element)) {
        run.push_back(element);
        continue;
      }
      // Done before the other element is added, to keep the drawing order: two paths, a named
      // group and a path become a picture, a view and a picture.
      endRun();
      if (element.has("data-each")) {
        addSeries(element, trail);
      } else {
        add(element, element.get("data-frames"), trail);
      }
    }
    endRun();
  }

  /// A name and frames belong to where an element stands, so a use of it leaves them behind.
  void addUsed(const Element& element, Trail trail) {
    if (isPlain(element)) return addPicture({element}, false, trail);
    trail.steps.push_back({element, ""});
    enter(element, std::move(trail));
  }

  void add(const Element& element, std::string frames, Trail trail) {
    trail.steps.push_back({element, std::move(frames)});
    // A hit area takes its name from data-hit unless data-name gives another.
    const std::string name = element.get(element.has("data-name") ? "data-name" : "data-hit");
    if (name.empty()) {
      if (element.has("data-hidden")) element.fail("data-hidden needs a data-name");
      return enter(element, std::move(trail));
    }
    // The closure holds a copy of the element, and with it a share of its document, so the file
    // stays loaded until the child can be compiled.
    LazySymbol child([element, inherited = trail.inherited] { return named(element, inherited); });
    place({.content = std::move(child), .name = name, .hidden = element.has("data-hidden")}, trail);
  }

  /// One copy of `element` for each frame that its `data-each` lists.
  void addSeries(const Element& element, const Trail& trail) {
    const std::string list = element.get("data-each");
    std::vector<std::string> members;
    // "3" gives the members 1, 2 and 3, while a list of words also declares those words as labels.
    // Each member then serves as the frames text of its own copy.
    if (const std::optional<int> count = toInteger(list)) {
      for (int number = 1; number <= *count; ++number) members.push_back(std::to_string(number));
    } else {
      timeline_.declare(element, list);
      members = split(list);
    }
    const size_t first = drafts_.size();
    for (const std::string& member : members) add(element.member(member), member, trail);
    // Only the drafts added by this series are marked, hence the index taken before the loop.
    for (size_t i = first; i < drafts_.size(); ++i) drafts_[i].placement.one_of_many = true;
  }

  /// Adds what `element` is or holds. `trail` has placed it.
  void enter(const Element& element, Trail trail) {
    // Declared on the way in, so that all labels of the symbol are known before finish() reads any
    // frames.
    timeline_.declare(element, element.get("data-labels"));
    if (element.has("data-play")) {
      const std::string how = element.get("data-play");
      if (how != "once" && how != "loop") element.fail("data-play is \"once\" or \"loop\"");
      symbol_->playback = how == "loop" ? display::Playback::Loop : display::Playback::Once;
    }
    if (element.has("data-hit")) {
      place({.content = outlineOf(element)}, trail);
    } else if (isContainer(element) && !isStill(element)) {
      addContents(element, std::move(trail));
    } else {
      addPicture({element}, true, trail);
    }
  }

  // `mounted` is true when the single element already has its step, in this trail or in the
  // parent's. Plain elements have no step of their own and pass false.
  void addPicture(std::vector<Element> elements, bool mounted, const Trail& trail) {
    auto picture = std::make_shared<SvgPicture>(std::move(elements), trail.inherited, mounted);
    place({.content = std::move(picture)}, trail);
  }

  void place(Placement placement, const Trail& trail) {
    drafts_.push_back({std::move(placement), trail.steps});
  }

  std::shared_ptr<const Symbol> finish() {
    // Has to come before the loop, which reads frames against the complete set of labels.
    timeline_.settle();
    for (auto& [placement, steps] : drafts_) {
      for (const auto& [element, frames] : steps) {
        // A thing shows only where all its steps do: a group on frames 1 to 3 around an element on
        // frames 2 to 5 leaves frames 2 and 3.
        placement.frames &= timeline_.frames(element, frames);
        display::Mount mount = mountOf(element);
        if (element.has("data-tween")) mount.tween = timeline_.tween(element);
        // A mount that changes nothing is left out. The others stay in order from the outermost
        // step to the innermost.
        if (mount.matrix != display::Matrix() || mount.alpha != 1 || mount.clip || mount.tween) {
          placement.mounts.push_back(std::move(mount));
        }
      }
      symbol_->placements.push_back(std::move(placement));
    }
    symbol_->labels = timeline_.labels();
    symbol_->length = timeline_.length();
    return symbol_;
  }

  struct Draft {
    Placement placement;
    std::vector<Step> steps;
  };

  std::shared_ptr<Symbol> symbol_ = std::make_shared<Symbol>();
  Timeline timeline_;
  std::vector<Draft> drafts_;
};

}  // namespace

std::shared_ptr<const Symbol> compileUsed(const Element& element) {
  return Compiler::used(element);
}

bool isStill(const Element& element) { return element.has("data-still"); }

}  // namespace desktop
