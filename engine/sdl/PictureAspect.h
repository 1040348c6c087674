// The natural width-to-height ratio of a picture resource, for images that keep it.
#pragma once

#include <string>

namespace eng {

class Resources;

/// Width over height of the picture at its natural size (read once per path), or 0 when the
/// picture does not exist or cannot be read.
float PictureAspect(const Resources& resources, const std::string& imagePath);

}  // namespace eng
