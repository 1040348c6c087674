// The natural width-to-height ratio of a picture resource, for images that keep it.
#pragma once

#include <map>
#include <string>

namespace eng {

class Resources;

/// The ratios read so far; one per renderer's interface drawing, so engines never share it.
class PictureAspects {
 public:
  /// Width over height of the picture at its natural size (read once per path), or 0 when the
  /// picture does not exist or cannot be read.
  float Of(const Resources& resources, const std::string& imagePath);

 private:
  std::map<std::string, float> m_known;
};

}  // namespace eng
