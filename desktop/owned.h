#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};

/// A unique_ptr for an object of a C library, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace desktop
