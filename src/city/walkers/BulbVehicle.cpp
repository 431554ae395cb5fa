/*
 * Shows the vehicle that fits a type and glides the model to the height of its deck. Every change
 * ends in `LiftModel`, which remembers the height last asked for.
 */
#include "city/walkers/BulbVehicle.h"

#include <algorithm>
#include <utility>

#include "engine/reflection/Registry.h"
#include "engine/tween/Tween.h"

void BulbVehicle::Register(engine::Registry& types) {
  types.Class<Vehicle>("BulbVehicle.Vehicle")
      .Field("type", &Vehicle::type)
      .Field("vehicle", &Vehicle::vehicle)
      .Field("offsetY", &Vehicle::offsetY);
  types.Class<BulbVehicle, engine::Component>("BulbVehicle")
      .Field("rootView", &BulbVehicle::rootView)
      .Field("vehicles", &BulbVehicle::vehicles);
}

bool BulbVehicle::ChangeVehicle(Vehicle::Type type) {
  const auto boarded = std::ranges::find(vehicles, type, &Vehicle::type);
  if (boarded == vehicles.end()) {
    HideAll();
    return false;
  }
  for (const Vehicle& each : vehicles) each.vehicle->SetActive(&each == &*boarded);
  LiftModel(boarded->offsetY);
  return true;
}

void BulbVehicle::HideAll() {
  for (const Vehicle& each : vehicles) each.vehicle->SetActive(false);
  LiftModel(0);
}

void BulbVehicle::LiftModel(float height) {
  // Asking for the same height again must not restart a glide that is under way. For a new height
  // the old tween is killed first, so that two do not pull at the model.
  if (std::exchange(modelHeight, height) == height) return;
  engine::Tween::Kill(*rootView);
  engine::Tween(*rootView).LocalMoveY(height, 0.5f);
}
