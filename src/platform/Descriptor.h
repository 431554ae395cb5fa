#pragma once

#include <utility>

#include <unistd.h>

namespace platform {

/// Owns a file descriptor; false when it has none.
class Descriptor {
public:
  explicit Descriptor(int number = -1) : number(number) {}
  Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number, other.number);
    return *this;
  }
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  explicit operator bool() const { return number >= 0; }
  int operator*() const { return number; }

private:
  int number;
};

}  // namespace platform
