#pragma once

#include <string>

namespace engine {

// Hands a web address to the desktop's browser. Anything but http and https is passed over.
void openInBrowser(const std::string& address);

}  // namespace engine
