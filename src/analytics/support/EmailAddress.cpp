/*
 * Checks an address by decoding it to code points, splitting it at the first @ and then at the
 * dots, and testing each run of characters against the set allowed in its place. The runs are
 * views into the decoded text, so that must outlive them.
 */
#include "analytics/support/EmailAddress.h"

#include <algorithm>
#include <locale>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"

// By hand, as std::regex recurses on every character and a long address would overflow the stack.
namespace {

using Run = std::u32string_view;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool InDomain(char32_t c) {
  // Static, so the locale is built once and not for each character.
  static const std::locale unicode("C.UTF-8");
  return c == '_' || c == '-' || std::isalnum(static_cast<wchar_t>(c), unicode);
}

bool InName(char32_t c) { return InDomain(c) || Run(U"!#$%&'*+/=?^`{|}~").find(c) != Run::npos; }

bool MadeOf(Run run, bool (*allowed)(char32_t), std::size_t least = 1, std::size_t most = Run::npos) {
  return run.size() >= least && run.size() <= most && std::ranges::all_of(run, allowed);
}

// Keeps empty runs: `a..b` gives `a`, an empty run and `b`. MadeOf() wants at least one character
// by default, so leading, trailing and doubled dots are refused.
std::vector<Run> SplitAtDots(Run text) {
  std::vector<Run> runs;
  for (std::size_t dot = 0; (dot = text.find('.')) != Run::npos; text.remove_prefix(dot + 1)) {
    runs.push_back(text.substr(0, dot));
  }
  runs.push_back(text);
  return runs;
}

}  // namespace

bool IsEmailAddress(std::string_view address) {
  using std::ranges::all_of;
  const std::u32string text = engine::utf8::Decode(address);
  // A second @ ends up in a label, where InDomain() refuses it.
  const std::size_t at = text.find('@');
  if (at == Run::npos) return false;
  if (!all_of(SplitAtDots(Run(text).substr(0, at)), [](Run run) { return MadeOf(run, InName); }))
    return false;

  const std::vector<Run> labels = SplitAtDots(Run(text).substr(at + 1));
  // Four labels that are not all digits, as in `mail.shop.example.com`, go on to the rule below.
  if (labels.size() == 4 && all_of(labels, [](Run run) { return MadeOf(run, IsDigit, 1, 3); })) return true;
  return labels.size() >= 2 && MadeOf(labels.back(), IsLetter, 2, 4) &&
         all_of(labels, [](Run run) { return MadeOf(run, InDomain); });
}
