#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

/// The parameters of a report, in the order they were first set.
class EventParameters {
public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entries::value_type> entries) : entries(entries) {}

  void Set(const std::string& key, std::string value);
  /// A copy with `more` set over it.
  EventParameters With(const EventParameters& more) const;

  const Entries& All() const { return entries; }
  /// A JSON object on one line; "null" when there is nothing.
  std::string ToString() const;

private:
  Entries entries;
};
