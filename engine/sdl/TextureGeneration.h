// Textures told apart by address and generation. The address of a destroyed texture is often
// handed to the next one made; a frame compared with the one before must not take the new
// picture for the old, so every texture the engine draws is destroyed through here.
#pragma once

#include <cstdint>

struct SDL_Texture;

namespace eng {

/// Destroys the texture (null does nothing) and moves its address on to a new generation.
void DestroyTexture(SDL_Texture* texture);
/// How many textures at this address have been destroyed so far.
uint64_t TextureGeneration(const SDL_Texture* texture);

}  // namespace eng
