/*
 * Hands a resume of the application on to the time controller.
 */
#include "core/config/LifecycleHelper.h"

#include "core/time/TimeController.h"

void LifecycleHelper::OnResumed() { Pellum::TimeController::Instance().OptionalSynchronize(); }
