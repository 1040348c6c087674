// A proofreading sheet: chosen texts of the player's language drawn over the scene in real text
// widgets with best fit, each under its key, so a translator sees how a text sets and fits.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace lk {

/// At most this many texts on one sheet (a 1920-unit tall canvas).
inline constexpr size_t kTextSheetMaxKeys = 10;

/// The keys of a comma-separated list ("m_strGameLost,m_strTrickyPart"); an error line when a
/// key is unknown or there are none or too many.
std::vector<std::string> ParseTextSheetKeys(const std::string& list, std::string& error);

/// Adds the sheet to the scene, filled from its localisation manager; false when it has none.
bool AddTextSheet(eng::Scene& scene, const std::vector<std::string>& keys);

}  // namespace lk
