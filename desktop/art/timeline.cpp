/*
 * Gives the frames of a view their labels and reads the frame lists and tweens that mention them.
 * Labels are first gathered from all elements, then `settle` places those without frames, and only
 * then can `frames` and `tween` look any label up. Each frame mentioned on the way passes through
 * `frame`, which checks its range and lengthens the view to include it.
 */
#include "desktop/art/timeline.h"

#include <algorithm>

#include "desktop/text.h"

namespace desktop {
namespace {

using display::Easing;
using display::Label;

// Marks a label still without a frame. Real frames start at 1, so 0 cannot be mistaken for one.
constexpr int kUnsettled = 0;

void applyWord(const Element& element, const std::string& word, display::Tween::Key& key) {
  static const std::map<std::string, Easing> kEasings{
      {"in", Easing::In}, {"out", Easing::Out}, {"in-out", Easing::InOut}, {"back", Easing::Back}};
  using display::Pose;
  // A multimap, because "scale" sets two fields: "scale=2" finds both scale_x and scale_y.
  static const std::multimap<std::string, double Pose::*> kFields{
      {"x", &Pose::x},           {"y", &Pose::y},           {"sx", &Pose::scale_x},
      {"sy", &Pose::scale_y},    {"scale", &Pose::scale_x}, {"scale", &Pose::scale_y},
      {"turn", &Pose::rotation}, {"skew", &Pose::skew},     {"alpha", &Pose::alpha}};

  if (const auto easing = kEasings.find(word); easing != kEasings.end()) {
    key.easing = easing->second;
    return;
  }
  const size_t equals = word.find('=');
  const auto [first, last] = kFields.equal_range(word.substr(0, equals));
  // Without "=", the value is the word itself, which is no number, so a lone "x" fails below.
  const std::optional<double> value = toNumber(word.substr(equals + 1));
  if (first == last || !value) element.fail("cannot read \"" + word + "\" in the tween");
  for (auto field = first; field != last; ++field) key.pose.*(field->second) = *value;
}

}  // namespace

// Elements may declare the same label repeatedly. The first declaration with frames settles where
// it lies; later ones must leave the frames out or repeat them exactly.
void Timeline::declare(const Element& element, const std::string& labels) {
  for (const std::string& word : split(labels)) {
    const size_t colon = word.find(':');
    Label label{"", kUnsettled, kUnsettled};
    if (colon != std::string::npos) label = span(element, word.substr(colon + 1));
    label.name = word.substr(0, colon);

    const auto known = std::ranges::find(labels_, label.name, &Label::name);
    if (known == labels_.end()) {
      labels_.push_back(label);
    } else if (known->first == kUnsettled) {
      *known = label;
    } else if (label.first != kUnsettled &&
               (label.first != known->first || label.last != known->last)) {
      element.fail("the label \"" + label.name + "\" lies on other frames already");
    }
  }
}

// With "main:1 open escape:3-5 close", "open" gets frame 2 and "close" gets 6. A label just placed
// covers its own frame, which pushes the next one on, while unsettled labels lie at 0 and block
// nothing.
void Timeline::settle() {
  int free = 2;
  const auto covers = [&](const Label& label) { return label.first <= free && free <= label.last; };
  for (Label& label : labels_) {
    if (label.first != kUnsettled) continue;
    while (std::ranges::any_of(labels_, covers)) ++free;
    label.first = label.last = free;
    length_ = std::max(length_, free);
  }
  // Stable, so labels that start on the same frame stay in the order of declaration.
  std::ranges::stable_sort(labels_, {}, &Label::first);
}

display::FrameSet Timeline::frames(const Element& element, const std::string& list) {
  display::FrameSet wanted, unwanted;
  for (const std::string& word : split(list)) {
    const bool negated = word.starts_with('!');
    const Label range = span(element, word.substr(negated ? 1 : 0));
    for (int i = range.first; i <= range.last; ++i) (negated ? unwanted : wanted).set(i);
  }
  // A list that names no frames to include starts from all of them, so "!open" means everywhere
  // but on "open". Exclusions win wherever they stand: "5-9 !7" gives 5, 6, 8 and 9.
  if (wanted.none()) wanted.set();
  return wanted & ~unwanted;
}

display::Tween Timeline::tween(const Element& element) {
  display::Tween tween;
  if (element.has("data-pivot")) {
    const std::vector<double> pivot = element.numbers(element.get("data-pivot"));
    if (pivot.size() != 2) element.fail("data-pivot must be two numbers");
    tween.pivot = {pivot[0], pivot[1]};
  }
  for (const std::string& text : split(element.get("data-tween"), ";")) {
    const std::vector<std::string> words = split(text);
    display::Tween::Key key;
    key.frame = frame(element, words.front());
    if (!tween.keys.empty()) {
      if (key.frame <= tween.keys.back().frame) element.fail("a tween's frames must rise");
      // A key starts from the pose before it and lists only what changes: after "10 x=50; 20
      // alpha=0", x is still 50 at frame 20. The easing is not carried over.
      key.pose = tween.keys.back().pose;
    }
    for (size_t i = 1; i < words.size(); ++i) applyWord(element, words[i], key);
    tween.keys.push_back(key);
  }
  if (tween.keys.empty()) element.fail("the tween has no keys");
  return tween;
}

Label Timeline::span(const Element& element, const std::string& word) {
  const auto label = std::ranges::find(labels_, word, &Label::name);
  // Whole names come first, so a label may contain a dash. A label gives its full range here, but
  // at either end of a range such as "open-9" it counts as its first frame.
  if (label != labels_.end()) return *label;
  const size_t dash = word.find('-');
  const int first = frame(element, word.substr(0, dash));
  const int last = dash == std::string::npos ? first : frame(element, word.substr(dash + 1));
  if (last < first) element.fail("the frames " + word + " run backwards");
  return {"", first, last};
}

int Timeline::frame(const Element& element, const std::string& word) {
  std::optional<int> number = toInteger(word);
  if (!number) {  // "label" or "label+3"
    const size_t plus = word.find('+');
    const auto label = std::ranges::find(labels_, word.substr(0, plus), &Label::name);
    const auto offset = plus == std::string::npos ? 0 : toInteger(word.substr(plus + 1));
    if (label == labels_.end() || !offset) element.fail("no data-labels declares \"" + word + '"');
    // Offsets count from the label's first frame: with "open" at 6, "open+3" is 9.
    number = label->first + *offset;
  }
  if (*number < 1 || *number > display::kLastFrame) element.fail("there is no frame " + word);
  length_ = std::max(length_, *number);
  return *number;
}

}  // namespace desktop
