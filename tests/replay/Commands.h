#pragma once

#include "replay/Script.h"

namespace replay {

class Session;

/// Throws when the command is unknown or has the wrong number of arguments.
void Check(const Command& command);

/// Throws, saying what was seen, when the command fails. `restart` and `kill` are left to the caller.
void Perform(const Command& command, Session& session);

}  // namespace replay
