// The canvas walk: placements, clipping by scroll lists, switched-off tap receivers.
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"

namespace eng {

// Placements are built from the root canvas downwards, each pairing a rectangle in canvas units
// with a transform to screen pixels. CollectUiElements takes the canvases from ActiveCanvases in
// drawing order, and Walk flattens each tree, handing clip, tap state and scale from parent to
// child. PlaceElement follows the chain of a single object through the same PlaceCanvasRoot and
// PlaceChild, so it agrees with the walk's tap placement.
std::array<Vec2, 4> UiPlacement::ScreenCorners() const {
  Vec2 lo = rect.min, hi = rect.Max();
  return {toScreen.Apply(lo), toScreen.Apply({hi.x, lo.y}), toScreen.Apply(hi), toScreen.Apply({lo.x, hi.y})};
}

// For a turned element this is the upright box around it, larger than the element: a square of
// side 2 turned by 45 degrees gives a box about 2.83 wide.
UiRect UiPlacement::ScreenBounds() const {
  auto corners = ScreenCorners();
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

// The point is taken back into the rectangle's own units, so a turned element is tested by its
// true outline and not by ScreenBounds.
bool UiPlacement::ContainsScreenPoint(Vec2 screen) const { return rect.Contains(toScreen.Inverse().Apply(screen)); }

UiPlacement PlaceCanvasRoot(const Canvas& canvas, Vec2 screenSize) {
  float s = canvas.ScaleFactor(screenSize);
  return {{{0, 0}, canvas.CanvasSize(screenSize)}, Affine2::FromTRS({0, 0}, 0, {s, s})};
}

// Rotation and scale go only into the transform; the rectangle stays upright in canvas units, so
// grandchildren are laid out against an unturned parent. The child's turn applies first, then the
// parent's transform.
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child, Vec2 extraScale) {
  RectLayout layout = LayoutOf(child);
  UiRect rect = LayoutRect(parent.rect, layout);
  Vec2 scale = child.LocalScale();
  Affine2 turn =
      TurnAbout(PointAt(rect, layout.pivot), child.LocalRotation(), {scale.x * extraScale.x, scale.y * extraScale.y});
  return {rect, parent.toScreen * turn};
}

namespace {

/// About as many elements as a page shows at once: the list is made once, not moved as it grows.
constexpr size_t kTypicalElements = 128;

// The search includes the object itself, which is why IsRootCanvas starts it from the parent.
const Canvas* CanvasAbove(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool IsRootCanvas(const Canvas& c) {
  const GameObject* parent = c.gameObject().Parent();
  return !parent || !CanvasAbove(*parent);
}

Vec2 PressedSquash(const GameObject& o) {
  auto* button = o.GetComponent<UiButton>();
  if (!button || !button->IsPressed()) return {1, 1};
  return {button->pressedScale, button->pressedScale};
}

// An object without a receiver keeps its taps; only a live, disabled receiver turns them off.
bool SwitchesTapsOff(const GameObject& o) {
  auto* receiver = o.GetComponent<TapReceiver>();
  return receiver && receiver->IsAlive() && !receiver->Enabled();
}

/// Adds an element and, depth first, its active children.
void Walk(GameObject& object, const UiElement& self, std::vector<UiElement>& out) {
  out.push_back(self);
  std::optional<UiRect> childClip = self.clip;
  if (auto* list = object.GetComponent<ScrollList>(); list && list->Enabled()) {
    UiRect view = self.placement.ScreenBounds();
    // The clip is for the children, not the list itself. A list inside another shows only where
    // both views overlap.
    childClip = childClip ? childClip->Intersect(view) : view;
  }
  for (GameObject* child : object.Children()) {
    // Skipping a child here drops its whole subtree.
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    UiElement e;
    e.object = child;
    e.canvas = self.canvas;
    e.canvasScale = self.canvasScale;
    e.placement = PlaceChild(self.placement, *child);
    // The squash runs through a separate chain of transforms, so descendants are drawn squashed
    // too while the tap placement keeps full size. At 0.92 a button 100 wide is drawn 92 wide but
    // still takes taps over 100; otherwise a finger near the edge would lose the button by
    // pressing it.
    UiPlacement drawn = PlaceChild({self.placement.rect, self.drawToScreen}, *child, PressedSquash(*child));
    e.drawToScreen = drawn.toScreen;
    e.clip = childClip;
    e.takesTaps = self.takesTaps && !SwitchesTapsOff(*child);
    Walk(*child, e, out);
  }
}

}  // namespace

std::optional<UiPlacement> PlaceElement(const GameObject& object, Vec2 screenSize) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    chain.push_back(o);
    // There is no early exit, so a canvas higher up replaces a nested one.
    if (auto* c = o->GetComponent<Canvas>()) canvas = c;
  }
  if (!canvas) return std::nullopt;
  // Start from the outermost canvas, as the drawing walk does.
  while (chain.back() != &canvas->gameObject()) chain.pop_back();
  UiPlacement p = PlaceCanvasRoot(*canvas, screenSize);
  // The first entry from the back is the canvas object, already placed by PlaceCanvasRoot, so the
  // loop starts one after it.
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) p = PlaceChild(p, **it);
  return p;
}

std::vector<Canvas*> ActiveCanvases(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (const Scene::ComponentEntry& entry : scene.OfKind(ComponentKind::Canvas)) {
    auto* canvas = static_cast<Canvas*>(entry.Live());
    // The last test accepts only the canvas that GetComponent returns, so an object holding two is
    // not walked twice.
    if (!canvas || !canvas->IsActiveAndEnabled() || canvas->gameObject().GetComponent<Canvas>() != canvas) continue;
    // A nested canvas is reached by its root's walk; listing it here would collect its elements
    // again.
    if (IsRootCanvas(*canvas)) canvases.push_back(canvas);
  }
  // Equal orders draw in the order their objects were made.
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->gameObject().CreationOrder() < b->gameObject().CreationOrder();
  });
  return canvases;
}

std::vector<UiElement> CollectUiElements(const Scene& scene, Vec2 screenSize) {
  std::vector<UiElement> out;
  out.reserve(kTypicalElements);
  for (Canvas* canvas : ActiveCanvases(scene)) {
    UiElement root;
    root.object = &canvas->gameObject();
    root.canvas = canvas;
    root.canvasScale = canvas->ScaleFactor(screenSize);
    root.placement = PlaceCanvasRoot(*canvas, screenSize);
    root.drawToScreen = root.placement.toScreen;
    root.takesTaps = !SwitchesTapsOff(*root.object);
    Walk(*root.object, root, out);
  }
  return out;
}

}  // namespace eng
