/*
 * Answers the game's requests about its surroundings through SDL and POSIX calls. A link is
 * checked once in the base class and then handed to the virtual Browse, so the system's desktop
 * and the virtual one refuse the same links.
 */
#include "platform/Desktop.h"

#include <algorithm>
#include <memory>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {

bool Desktop::OpenLink(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  // The byte is unsigned so that UTF-8 bytes from 0x80 up pass; as signed chars they would count
  // as less than a space.
  const bool printable = std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
  if (web && printable && Browse(url)) return true;
  log::Warning("This link was not opened: " + url);
  return false;
}

void SystemDesktop::Notify(const std::string& title, const std::string& message) {
  // The "--" ends the options, so a title that starts with a dash is still taken as text.
  const char* command[] = {"notify-send", "--", title.c_str(), message.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, command[0], nullptr, nullptr, const_cast<char**>(command), environ) != 0) {
    return log::Warning("This notification was not shown: " + message);
  }
  // A child that has ended stays a zombie until it is waited for; a detached thread does that, so
  // the caller goes on at once.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string SystemDesktop::Language() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends the list with an entry whose language is null, so an empty list also gives "en".
  if (!preferred || !preferred->language) return "en";
  if (!preferred->country) return preferred->language;
  return fmt::format("{}-{}", preferred->language, preferred->country);
}

bool SystemDesktop::Reachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Let the request find out.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    const bool up = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    // An entry may carry no address at all, and other families than IP are listed too; neither
    // shows a usable network.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    if (up && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

std::string SystemDesktop::OperatingSystem() const {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", &system.sysname[0], &system.release[0]);
}

int SystemDesktop::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

// SDL hands the link to xdg-open as one argument, through no shell.
bool SystemDesktop::Browse(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool VirtualDesktop::Browse(const std::string& url) {
  log::Info("Opened the link " + url);
  openedLinks.push_back(url);
  return true;
}

}  // namespace platform
