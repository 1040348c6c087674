// One renderer's texture generations by address.
#include "engine/sdl/TextureGenerations.h"

#include <SDL.h>

namespace eng {

void TextureGenerations::Destroy(SDL_Texture* texture) {
  if (!texture) return;
  Renew(texture);
  SDL_DestroyTexture(texture);
}

void TextureGenerations::Renew(const SDL_Texture* texture) {
  if (!texture) return;
  Slot* slot = &m_slots[SlotOf(texture)];
  if (!slot->address) {
    if (2 * (m_used + 1) > m_slots.size()) {
      Grow();
      slot = &m_slots[SlotOf(texture)];
    }
    slot->address = texture;
    ++m_used;
  }
  ++slot->generation;
}

uint64_t TextureGenerations::Of(const SDL_Texture* texture) const {
  const Slot& slot = m_slots[SlotOf(texture)];
  return slot.address ? slot.generation : 0;
}

size_t TextureGenerations::SlotOf(const SDL_Texture* texture) const {
  // Fibonacci hashing of the address (the top bits of its product with 2^64 / phi), then the
  // next slots in turn until the address or an empty slot.
  const size_t mask = m_slots.size() - 1;
  size_t i = static_cast<size_t>(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(texture)) * 0x9E3779B97F4A7C15ull >>
                                 (64 - m_slotBits));
  while (m_slots[i].address && m_slots[i].address != texture) i = (i + 1) & mask;
  return i;
}

void TextureGenerations::Grow() {
  std::vector<Slot> old(m_slots.size() * 2);
  old.swap(m_slots);
  ++m_slotBits;
  for (const Slot& slot : old)
    if (slot.address) m_slots[SlotOf(slot.address)] = slot;
}

}  // namespace eng
