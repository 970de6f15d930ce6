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
/// Two handlers are equal when they are the same method, or the same lambda, of one owner.
class Handler {
 public:
  template <class Owner, class Function>
  Handler(Owner* owner, Function function) : owner_(owner), type_(&typeid(Function)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      static_assert(sizeof function <= sizeof method_);
      std::memcpy(method_.data(), &function, sizeof function);
      call_ = adapt(std::bind_front(function, owner));
    } else {
      call_ = adapt(std::move(function));
    }
  }

  void operator()(View& target) const { call_(target); }

  bool operator==(const Handler& other) const {
    return owner_ == other.owner_ && *type_ == *other.type_ && method_ == other.method_;
  }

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
  std::array<char, 2 * sizeof(void*)> method_{};
  std::function<void(View&)> call_;
};

}  // namespace display
