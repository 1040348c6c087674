// The natural width-to-height ratio of a picture resource, for images that keep it.
#pragma once

#include <functional>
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
  /// The ratios of one assets folder's pictures, by path (looked up every frame without
  /// building a key).
  std::string m_assetsDir;
  std::map<std::string, float, std::less<>> m_known;
};

}  // namespace eng
