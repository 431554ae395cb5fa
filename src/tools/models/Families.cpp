#include "tools/models/Families.h"

namespace tools::models {

std::span<const Family> Families() {
  static const Family families[] = {
      {"cottage", 5, {0.6, -1.3}, Cottage},
      {"shop", 5, {0.35, -1.4}, Shop},
      {"apartments", 5, {0.3, -1.5}, Apartments},
      {"tower", 5, {0.15, -2}, Tower},
  };
  return families;
}

}  // namespace tools::models
