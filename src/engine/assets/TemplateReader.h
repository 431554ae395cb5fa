#pragma once

#include "engine/assets/Reader.h"
#include "engine/assets/Template.h"

namespace engine {

/// Builds a template's tree of objects from data.
class TemplateReader {
public:
  static void Read(const Node& document, Template& into, Reader::Agenda& agenda);

private:
  TemplateReader(Template& asset, Reader::Agenda& agenda) : asset(asset), agenda(agenda) {}

  void ReadObject(const Node& node, SceneObject& object);
  void ReadComponents(const Node& node, SceneObject& object);

  Template& asset;
  Reader::Agenda& agenda;
};

}  // namespace engine
