#pragma once

#include <vector>

namespace engine {

/// The instances of T that have signed on, oldest first; usually the enabled ones.
template <class T>
class Roster {
public:
  static const std::vector<T*>& All() { return List(); }
  static void Join(T* member) { List().push_back(member); }
  static void Leave(T* member) { std::erase(List(), member); }

private:
  static std::vector<T*>& List() {
    // Never destroyed: whatever outlives `main` still signs off here.
    static auto* list = new std::vector<T*>;
    return *list;
  }
};

}  // namespace engine
