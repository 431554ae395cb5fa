#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding/DataBinder.h"

/// One member name of a dotted path.
struct DataNode {
  static std::vector<DataNode> Parse(std::string_view path) {
    if (path.empty()) throw std::invalid_argument("Path is invalid");
    std::vector<DataNode> nodes;
    for (std::size_t start = 0; start <= path.size();) {
      const std::size_t end = std::min(path.find('.', start), path.size());
      nodes.push_back({std::string(path.substr(start, end - start))});
      start = end + 1;
    }
    return nodes;
  }

  std::string name;
};

/// Reads a T from any object along a dotted path, for code that has no `DataBinder`.
template <class T>
class Binder {
public:
  explicit Binder(std::string_view path) : nodes(DataNode::Parse(path)) {}

  /// T's default where the path breaks off.
  T GetValue(engine::Value data) const {
    for (const DataNode& node : nodes) {
      DataBinder::Wrapper link;
      link.Init(data.GetType(), node.name);
      data = link.GetValue(data);
    }
    return data.As<T>();
  }

private:
  std::vector<DataNode> nodes;
};
