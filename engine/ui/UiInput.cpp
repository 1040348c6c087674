// Hit testing and the press, drag and release of fingers on the interface.
#include "engine/ui/UiInput.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

/// How far (canvas units) a finger travels before a press inside a scroll list becomes a drag.
constexpr float kDragStart = 24.0f;

bool IsTapTarget(const GameObject& o) {
  if (auto* c = o.GetComponent<UiImage>(); c && c->Enabled() && c->raycastTarget) return true;
  if (auto* c = o.GetComponent<UiText>(); c && c->Enabled() && c->raycastTarget) return true;
  if (auto* c = o.GetComponent<UiButton>(); c && c->Enabled()) return true;
  if (auto* c = o.GetComponent<ScrollList>(); c && c->Enabled()) return true;
  if (auto* c = o.GetComponent<TapReceiver>(); c && c->Enabled() && c->block) return true;
  return false;
}

/// The topmost element that catches a tap at p, or null.
const UiElement* HitTest(const std::vector<UiElement>& elements, Vec2 p) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const UiElement& e = *it;
    if (!e.takesTaps || !e.object->IsAlive() || !IsTapTarget(*e.object)) continue;
    if (e.clip && !e.clip->Contains(p)) continue;
    if (e.placement.ContainsScreenPoint(p)) return &e;
  }
  return nullptr;
}

/// The button and scroll list that handle a tap on an element: the nearest enabled ones on it
/// or above it in its canvas. A button that is not interactable takes the tap and does nothing.
UiPress HandlersOf(const UiElement& hit) {
  UiPress press;
  bool buttonFound = false;
  const GameObject* top = &hit.canvas->gameObject();
  for (GameObject* o = hit.object; o; o = o == top ? nullptr : o->Parent()) {
    if (auto* b = o->GetComponent<UiButton>(); b && b->Enabled() && !buttonFound) {
      buttonFound = true;
      if (b->interactable) press.button = b->RefTo<UiButton>();
    }
    if (auto* s = o->GetComponent<ScrollList>(); s && s->Enabled() && !press.scroll)
      press.scroll = s->RefTo<ScrollList>();
  }
  return press;
}

UiButton* ButtonAt(const std::vector<UiElement>& elements, Vec2 p) {
  const UiElement* hit = HitTest(elements, p);
  return hit ? HandlersOf(*hit).button.get() : nullptr;
}

/// Lets go of a finger's press (on every canvas, active or not).
void Forget(const Scene& scene, int finger) {
  for (const Scene::ComponentEntry& entry : scene.OfKind(ComponentKind::Canvas)) {
    auto* canvas = static_cast<Canvas*>(entry.Live());
    if (!canvas) continue;
    if (auto it = canvas->presses.find(finger); it != canvas->presses.end()) {
      if (auto* b = it->second.button.get()) b->SetPressed(false);
      canvas->presses.erase(it);
    }
  }
}

/// The press of a finger on an active canvas, with that canvas.
std::pair<Canvas*, UiPress*> FindPress(const std::vector<Canvas*>& canvases, int finger) {
  for (Canvas* c : canvases)
    if (auto it = c->presses.find(finger); it != c->presses.end()) return {c, &it->second};
  return {nullptr, nullptr};
}

class Router {
 public:
  Router(Scene& scene, Vec2 screen)
      : m_scene(scene),
        m_screen(screen),
        m_canvases(ActiveCanvases(scene)),
        m_elements(CollectUiElements(scene, screen)) {}

  bool HasCanvas() const { return !m_canvases.empty(); }

  void Route(const Touch& t) {
    switch (t.phase) {
      case TouchPhase::Began: Press(t.fingerId, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(t.fingerId, t.position); break;
      case TouchPhase::Ended: Release(t.fingerId, t.position, true); break;
      case TouchPhase::Canceled: Release(t.fingerId, t.position, false); break;
    }
  }

 private:
  void Press(int finger, Vec2 p) {
    Forget(m_scene, finger);
    const UiElement* hit = HitTest(m_elements, p);
    UiPress press = hit ? HandlersOf(*hit) : UiPress{};
    press.start = press.last = p;
    if (auto* b = press.button.get()) b->SetPressed(true);
    // The canvas that was hit keeps the press; a press on no element still counts as a finger
    // that went down, so that coming up over a button later does not click it.
    Canvas* owner = hit ? const_cast<Canvas*>(hit->canvas) : m_canvases.back();
    owner->presses[finger] = press;
  }

  void Move(int finger, Vec2 p) {
    auto [canvas, press] = FindPress(m_canvases, finger);
    if (!press) return;
    float scale = canvas->ScaleFactor(m_screen);
    if (ScrollList* list = press->scroll.get()) {
      const bool across = list->horizontal;
      const float travel = across ? p.x - press->start.x : p.y - press->start.y;
      if (!press->dragging && std::fabs(travel) > kDragStart * scale) {
        press->dragging = true;
        if (auto* b = press->button.get()) b->SetPressed(false);
        press->button.reset();
        press->last = press->start;
      }
      if (press->dragging) {
        auto view = PlaceElement(list->gameObject(), m_screen);
        // Finger travel in the list's own units (its scale and the canvas's taken out).
        Vec2 viewScale = view ? view->toScreen.Scale() : Vec2{scale, scale};
        list->DragBy(across ? (p.x - press->last.x) / viewScale.x : (p.y - press->last.y) / viewScale.y);
      }
    }
    press->last = p;
    if (UiButton* b = press->button.get()) b->SetPressed(ButtonAt(m_elements, p) == b);
  }

  void Release(int finger, Vec2 p, bool mayClick) {
    auto [canvas, press] = FindPress(m_canvases, finger);
    UiButton* clicked = nullptr;
    if (press && mayClick && !press->dragging) {
      UiButton* b = press->button.get();
      if (b && ButtonAt(m_elements, p) == b) clicked = b;
    }
    Ref<UiButton> keep = clicked ? clicked->RefTo<UiButton>() : Ref<UiButton>();
    Ref<ScrollList> dragged = press && press->dragging ? press->scroll : Ref<ScrollList>();
    Forget(m_scene, finger);
    if (auto* b = keep.get()) b->Click();
    if (auto* list = dragged.get(); list && list->onDragEnd) list->onDragEnd();
  }

  Scene& m_scene;
  Vec2 m_screen;
  std::vector<Canvas*> m_canvases;
  std::vector<UiElement> m_elements;
};

Vec2 ScreenOf(const Scene& scene) {
  const Engine& engine = scene.GetEngine();
  return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

}  // namespace

std::optional<Vec2> TapPointOf(Scene& scene, const GameObject& element) {
  const std::vector<UiElement> elements = CollectUiElements(scene, ScreenOf(scene));
  for (const UiElement& e : elements) {
    if (e.object != &element) continue;
    Vec2 centre = e.placement.ScreenBounds().Center();
    UiButton* button = ButtonAt(elements, centre);
    if (!button) return std::nullopt;
    for (const GameObject* o = &element; o; o = o->Parent())
      if (o == &button->gameObject()) return centre;
    return std::nullopt;
  }
  return std::nullopt;
}

void RouteUiInput(Scene& scene) {
  const Input& input = scene.GetEngine().GetInput();
  if (input.TouchCount() == 0) return;
  Router router(scene, ScreenOf(scene));
  if (!router.HasCanvas()) return;
  for (int i = 0; i < input.TouchCount(); ++i) router.Route(input.GetTouch(i));
}

bool IsPointerOverUi(Scene& scene, Vec2 screenPos) {
  return HitTest(CollectUiElements(scene, ScreenOf(scene)), screenPos) != nullptr;
}

}  // namespace eng
