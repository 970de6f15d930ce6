#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace display {

class View;

/// The pointer events name the innermost target and bubble; the others reach one view only.
enum class Event { Press, Release, RollOut, Tap, Tick, Removed };

/// A method or lambda with the object it serves. It may take the event's target, or nothing.
/// Two handlers are the same when they are one method or function, or one lambda with the same
/// captures, for one owner. Captures are compared as bytes where they fit and have no padding;
/// two lambdas of one type for one owner with other captures can't be told apart.
class Handler {
 public:
  template <class Owner, class Function>
  Handler(Owner* owner, Function function) : owner_(owner), type_(&typeid(Function)) {
    constexpr bool kAsBytes =
        std::is_trivially_copyable_v<Function> && sizeof(Function) <= sizeof(code_) &&
        (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function> ||
         std::has_unique_object_representations_v<Function>);
    if constexpr (kAsBytes) std::memcpy(code_.data(), &function, sizeof function);
    known_ = kAsBytes || std::is_empty_v<Function>;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      call_ = adapt(std::bind_front(function, owner));
    } else {
      call_ = adapt(std::move(function));
    }
  }

  void operator()(View& target) const { call_(target); }

  /// Whether `other` is this handler: certainly, if it is known, and otherwise perhaps.
  bool operator==(const Handler& other) const {
    return owner_ == other.owner_ && *type_ == *other.type_ && code_ == other.code_;
  }
  /// False for a lambda whose captures can't be compared: its twin with others would be equal.
  bool known() const { return known_; }

 private:
  template <class Function>
  static std::function<void(View&)> adapt(Function function) {
    if constexpr (std::is_invocable_v<Function, View&>) {
      return function;
    } else {
      return [function](View&) { function(); };
    }
  }

  const void* owner_;
  const std::type_info* type_;
  std::array<char, 2 * sizeof(void*)> code_{};  // a method, a function or a lambda's captures
  bool known_ = true;
  std::function<void(View&)> call_;
};

}  // namespace display
