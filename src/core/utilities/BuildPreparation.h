#pragma once

#include "core/binding/DataBinder.h"
#include "engine/scene/Component.h"

/// Something in a scene that is there only for its makers, and must be undone before a build.
class IBuildPreparation {
public:
  virtual ~IBuildPreparation() = default;
  virtual void PrepareForBuild() = 0;
};

class DisableForBuild : public engine::Component, public IBuildPreparation {
public:
  void PrepareForBuild() override { Owner().SetActive(false); }
};

class NullifyForBuild : public engine::Component, public IBuildPreparation {
public:
  void PrepareForBuild() override {
    target.Init();
    target.SetValue({});
  }

  DataBinder::Member target;
};
