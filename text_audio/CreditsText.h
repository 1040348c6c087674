// The credits page's text in the chosen language: who made the game, the libraries it is made
// with and the font, each under its heading.
#pragma once

#include <string>

namespace lk {

class LocalisationManager;

/// The credits with the headings and licence words of the texts' language; the names of the
/// game, the libraries and the font are names in every language.
std::string CreditsText(const LocalisationManager& texts);

}  // namespace lk
