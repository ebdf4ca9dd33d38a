/*
 * Reads the page's address from the environment at each call; an unset variable and an empty one
 * both count as no address.
 */
#include "Classes/Util/IcpInfo.h"

#include <cstdlib>
#include <string>

#include "engine/app/Browser.h"

namespace Helper {
namespace {

std::string IcpAddress() {
  const char* address = std::getenv("BRACKENHOLT_ICP_URL");
  return address ? address : "";
}

}  // namespace

bool HasIcpInfo() {
  return !IcpAddress().empty();
}

void ShowIcpInfo() {
  if (HasIcpInfo()) engine::openInBrowser(IcpAddress());
}

}  // namespace Helper
