// Writing a file whole inside a folder, safely against crashes and against links planted in the
// folder: the bytes go to a new temporary file of a fresh name that is then renamed over the old.
#pragma once

#include <string>

namespace eng {

/// Writes bytes as the file fileName (a plain name, no folders) inside folder, replacing any file
/// or link of that name; a crash leaves the old file or the new one, never half of one. The
/// temporary file is created exclusively, never through a link, and the rename happens relative
/// to the folder opened once. On failure returns false with one line in error; nothing is left.
bool ReplaceFileInFolder(const std::string& folder, const std::string& fileName, const std::string& bytes,
                         std::string& error);

}  // namespace eng
