#include "core/numbers/SecuredDouble.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/format/NumberFormat.h"

namespace {

using Unit = SecuredDouble::Unit;
using UnitTable = std::vector<Unit>;

constexpr int LetterTable = 0;
constexpr int ExponentTable = 1;
constexpr int FirstExponentShown = 15;
constexpr int ExponentRowOffset = 10;

int activeTable = 2;

UnitTable Thousands(const std::vector<std::string>& names) {
  UnitTable table;
  for (const auto& name : names) table.push_back({3 * static_cast<int>(table.size()), name});
  return table;
}

UnitTable LetterUnits() {
  std::vector<std::string> names{"", "K", "M", "B", "T"};
  for (int i = 0; names.size() < 120; ++i) {
    names.push_back({static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)});
  }
  return Thousands(names);
}

UnitTable ExponentUnits() {
  UnitTable table = Thousands({"", "K", "M", "B", "T"});
  for (int e = FirstExponentShown; table.size() < 304; ++e) table.push_back({e, "e" + std::to_string(e)});
  return table;
}

const UnitTable& ActiveUnits() {
  static const UnitTable letters = LetterUnits();
  static const UnitTable exponents = ExponentUnits();
  static const UnitTable words =
      Thousands({"",  "k",  "m",  "b",  "t",  "q",  "Q",  "s",  "S",  "o",  "n", "d",
                 "u", "Du", "Tr", "Qu", "Qi", "Sx", "Sp", "Oc", "No", "Vi", "Ce"});
  return activeTable == LetterTable ? letters : activeTable == ExponentTable ? exponents : words;
}

}  // namespace

void SecuredDouble::SetUnit(int u) { activeTable = u; }

std::vector<std::string> SecuredDouble::UnitNames() {
  std::vector<std::string> names;
  for (const Unit& unit : ActiveUnits())
    if (!unit.name.empty()) names.push_back(unit.name);
  std::ranges::stable_sort(names, std::greater{}, &std::string::size);
  return names;
}

const Unit& SecuredDouble::FindUnit() const {
  static const Unit overflow{0, "(VeryBIG)"};
  const UnitTable& units = ActiveUnits();
  const double size = std::abs(Value());
  if (size < 1) return units.front();
  if (!std::isfinite(size)) return overflow;

  const int n = static_cast<int>(std::log10(size));
  const int row = activeTable == ExponentTable && n >= FirstExponentShown ? n - ExponentRowOffset : n / 3;
  return row < std::ssize(units) ? units[row] : overflow;
}

std::string SecuredDouble::ToString(const Unit& unit, std::string_view format) const {
  if (!std::isfinite(Value())) return "Infinity or NaN";
  return engine::FormatNumber(Value() / std::pow(10.0, unit.exponent), format) + unit.name;
}

std::string SecuredDouble::ToPlainString() const { return engine::FormatNumber(Value()); }
