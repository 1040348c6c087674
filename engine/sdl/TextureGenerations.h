// Textures of one renderer told apart by address and generation. The address of a destroyed
// texture is often handed to the next one made; a frame compared with the one before must not
// take the new picture for the old, so every texture the renderer's drawing makes is destroyed
// through its book. The scene renderer keeps the book and hands it to every cache that makes
// its textures (the pictures' cache, the texts, the frames, the backdrop, the debug controls).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace eng {

/// One renderer's book. A texture drawn with a renderer is that renderer's, and is destroyed by a
/// cache of that renderer, so two textures met at one address by one renderer's frames always have
/// one of its destructions between them: the book needs no other renderer's, and no lock (a
/// renderer draws on one thread).
class TextureGenerations {
 public:
  TextureGenerations() = default;
  TextureGenerations(const TextureGenerations&) = delete;
  TextureGenerations& operator=(const TextureGenerations&) = delete;

  /// Destroys the texture (null does nothing) and moves its address on to a new generation.
  void Destroy(SDL_Texture* texture);
  /// The texture now holds another picture (its pixels were written anew): its address moves on
  /// to a new generation, as if it had been destroyed and made again there.
  void Renew(const SDL_Texture* texture);
  /// How many textures at this address have been destroyed through this book so far.
  uint64_t Of(const SDL_Texture* texture) const;

 private:
  // Every drawn picture asks for its generation every frame: the addresses are kept in one flat
  // table (open addressing, at most half full), where a look-up reads one or two slots.
  struct Slot {
    const SDL_Texture* address = nullptr;
    uint64_t generation = 0;
  };
  size_t SlotOf(const SDL_Texture* texture) const;
  void Grow();

  static constexpr int kFirstSlotBits = 10;
  std::vector<Slot> m_slots = std::vector<Slot>(size_t{1} << kFirstSlotBits);
  int m_slotBits = kFirstSlotBits;  ///< the table holds 2^m_slotBits slots
  size_t m_used = 0;
};

}  // namespace eng
