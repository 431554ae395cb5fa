/*
 * Turns a script into commands, one for each line that is neither blank nor a comment. The first
 * word becomes the name and the rest the arguments, which stay text until `Number`, `Seconds` or
 * `Phrase` reads them.
 */
#include "replay/Script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace replay {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  while (in.good() && !(in >> std::ws).eof()) in >> std::quoted(words.emplace_back());
  return words;
}

}  // namespace

double Command::Number(std::size_t index) const {
  const std::string& word = arguments.at(index);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be a finite number: `12s` leaves a rest, `inf` parses but is not finite,
  // and `+5` fails because `from_chars` takes no plus sign.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw std::runtime_error(word + " is not a number");
  }
  return number;
}

double Command::Seconds(std::size_t index) const {
  if (Number(index) < 0) throw std::runtime_error("time does not run backwards");
  return Number(index);
}

std::string Command::Phrase(std::size_t first) const {
  std::string phrase;
  for (std::size_t i = first; i < arguments.size(); ++i) phrase += (i > first ? " " : "") + arguments[i];
  return phrase;
}

Script ReadScript(std::istream& in) {
  Script script;
  int line = 0;
  for (std::string text; std::getline(in, text);) {
    const auto words = Words(text);
    // Has to come before comments are skipped. The first two words are `#` and `flags:`, so the
    // flags begin at the third.
    if (++line == 1 && text.starts_with("# flags: ")) script.flags = {words.begin() + 2, words.end()};
    if (words.empty() || words[0].starts_with('#')) continue;
    script.commands.push_back({line, text, words[0], {words.begin() + 1, words.end()}});
  }
  return script;
}

}  // namespace replay
