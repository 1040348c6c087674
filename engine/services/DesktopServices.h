// What the desktop backend of the outside services needs from the window system.
#pragma once

#include <string>

namespace eng {

/// Opens an address in the desktop's browser; false when that failed.
bool OpenInBrowser(const std::string& address);

}  // namespace eng
