#pragma once

/// Something in the city that answers a tap on its collider, or on a child's.
class ITapable {
public:
  virtual ~ITapable() = default;

  virtual void OnTapped() = 0;
};
