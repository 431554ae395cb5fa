/*
 * Plays a script through a chain of processes. `Run` checks every command first, then forks once
 * for each launch. The child performs commands until a `restart`, a `kill` or the end of the
 * script, and leaves its position and circumstances in shared memory, where the next child picks
 * them up.
 */
#include "replay/Runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <system_error>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/LogFile.h"
#include "replay/Commands.h"

namespace replay {
namespace {

constexpr std::size_t LogBytes = 256 << 20;

/// Memory that a child process writes and its parent reads. It lasts as long as they do.
template <class T>
T& Share(const T& initial) {
  // Ordinary memory would be copied at the fork, and the child's changes lost to the parent. `T`
  // has to hold its data in itself, since a pointer into one process's heap means nothing in the
  // other.
  void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return *new (memory) T(initial);
}

}  // namespace

int Runner::Run() {
  for (const Command& command : script) {
    try {
      Check(command);
    } catch (const std::exception& error) {
      Report(&command, error);
      return 1;
    }
  }

  std::optional<platform::TemporaryFolder> temporary;
  // The folder belongs to `Run`, so it outlasts the single launches. The children leave through
  // exit calls that do not unwind the stack, and so do not delete it.
  if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
  if (is_regular_file(logFile)) resize_file(logFile, 0);

  Progress& progress = Share(Progress{circumstances});
  while (!progress.finished) {
    const pid_t child = fork();
    if (child == 0) Launch(progress);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category());
    if (WIFSIGNALED(status)) {
      // `next` moves on before its command is performed, so the one that was running is at `next -
      // 1`. At 0 no command had begun.
      Report(progress.next > 0 ? &script[progress.next - 1] : nullptr,
             std::runtime_error(fmt::format("the game died of signal {}", WTERMSIG(status))));
    }
    if (status != 0) return 1;
  }
  return 0;
}

void Runner::Launch(Progress& progress) const {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::optional<platform::LogFile> log;
  std::optional<Session> session;
  const Command* command = nullptr;
  try {
    if (!logFile.empty()) log.emplace(logFile, LogBytes);
    session.emplace(options, progress.circumstances, realtime);
    while (true) {
      // A script that ends in `restart` gets one more launch: `finished` was still false when that
      // command was taken, and the new child sets it.
      progress.finished = progress.next == script.size();
      command = progress.finished ? nullptr : &script[progress.next++];
      if (!command || command->name == "restart" || command->name == "kill") break;
      Perform(*command, *session);
    }
    progress.circumstances = session->HandOver();
    // A `kill` skips `Close` and all destructors, so the handover has to come first.
    if (command && command->name == "kill") std::_Exit(0);
    session->Close();
  } catch (const std::exception& error) {
    Report(command, error);
    std::_Exit(1);
  }
  if (session->UsedGl()) std::_Exit(0);  // Skips the leak check, which the GL driver would fail.
  std::exit(0);
}

void Runner::Report(const Command* command, const std::exception& error) const {
  const std::string place = command ? fmt::format(":{}: {}", command->line, command->text) : "";
  fmt::print(stderr, "{}{}: {}\n", scriptName, place, error.what());
}

}  // namespace replay
