// Scroll list offset and clamping.
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"

namespace eng {

// Slides a content object inside its viewport by writing its local position. Content picks the
// object and records its resting coordinate; SetOffset clamps against MaxOffset and places the
// content from that rest, so repeated calls do not add up.
GameObject* ScrollList::Content() {
  if (!content) {
    for (GameObject* child : gameObject().Children())
      if (child->IsAlive()) {
        content = child->Self();
        break;
      }
  }
  GameObject* c = content.get();
  // New content starts at offset 0 from wherever it stands now.
  if (c && c != m_restOf) {
    m_restOf = c;
    m_rest = horizontal ? c->LocalPosition().x : c->LocalPosition().y;
    m_offset = 0;
  }
  return c;
}

float ScrollList::MaxOffset() {
  GameObject* c = Content();
  if (!c) return 0;
  Vec2 screen{static_cast<float>(engine().ScreenWidth()), static_cast<float>(engine().ScreenHeight())};
  auto view = PlaceElement(gameObject(), screen);
  if (!view) return 0;
  // Content 900 tall at scale 1 in a viewport of 600 can move by 300; shorter content gives 0.
  UiRect laid = LayoutRect(view->rect, LayoutOf(*c));
  if (horizontal) return std::max(0.0f, laid.size.x * c->LocalScale().x - view->rect.size.x);
  return std::max(0.0f, laid.size.y * c->LocalScale().y - view->rect.size.y);
}

void ScrollList::SetOffset(float offset) {
  GameObject* c = Content();
  if (!c) return;
  m_offset = std::clamp(offset, 0.0f, MaxOffset());
  Vec3 p = c->LocalPosition();
  if (horizontal)
    c->SetLocalPosition({m_rest - m_offset, p.y, p.z});
  else
    c->SetLocalPosition({p.x, m_rest + m_offset, p.z});
}

}  // namespace eng
