#pragma once

#include "engine/routines/Routine.h"

namespace standins {

/// The store's in-app review. Each step says whether it went through; neither says whether the player rated.
class ReviewService {
public:
  virtual ~ReviewService() = default;

  virtual engine::Task<bool> RequestInfo();
  /// Shows nothing on a desktop, as it may on a phone.
  virtual engine::Task<bool> Launch();
};

}  // namespace standins
