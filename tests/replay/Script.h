#pragma once

#include <istream>
#include <string>
#include <vector>

namespace replay {

/// One line of a script: words separated by spaces, or held together by double quotes.
struct Command {
  int line = 0;
  std::string text;
  std::string name;
  std::vector<std::string> arguments;

  /// Throws unless that argument is a number.
  double Number(std::size_t index) const;
  /// The same, and throws when it is negative.
  double Seconds(std::size_t index) const;
  /// The arguments from `first` on as one text, so that a phrase needs no quotes.
  std::string Phrase(std::size_t first = 0) const;
};

struct Script {
  std::vector<std::string> flags;  ///< For the runner, from a first line that begins "# flags:".
  std::vector<Command> commands;
};

/// Leaves out blank lines, and lines that begin with `#`.
Script ReadScript(std::istream& in);

}  // namespace replay
