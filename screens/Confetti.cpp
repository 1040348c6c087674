// The confetti of a won level: shot, flown and taken away.
#include "screens/Confetti.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "screens/UiBuild.h"

namespace lk {

namespace {

// The board's warm palette: amber, coral, the red and blue of the two charges, mint, lilac.
constexpr std::array<eng::Color, 6> kPaper{{{1.0f, 0.82f, 0.23f, 1},
                                            {1.0f, 0.49f, 0.44f, 1},
                                            {0.96f, 0.27f, 0.42f, 1},
                                            {0.36f, 0.72f, 1.0f, 1},
                                            {0.45f, 0.9f, 0.66f, 1},
                                            {0.73f, 0.56f, 1.0f, 1}}};

// Paper is light: the air soon takes its speed, and it falls at about a quarter of the screen's
// height a second.
constexpr float kGravity = 1000;  // canvas units per second squared
constexpr float kDrag = 2.2f;     // share of the speed lost per second
constexpr float kPieceWidth = 40, kPieceHeight = 24;
constexpr std::array<float, 3> kSizes{0.8f, 1.0f, 1.25f};

}  // namespace

void Confetti::Burst() {
  eng::Scene& s = scene();
  eng::Random& random = engine().GetVisualRandom();
  for (Piece& piece : m_pieces)
    if (piece.object) s.Destroy(piece.object.get());
  m_pieces.clear();
  for (int popper = 0; popper < 2; ++popper) {
    const float side = popper == 0 ? -1.0f : 1.0f;
    for (int i = 0; i < PIECES_PER_POPPER; ++i) {
      // Three sizes of paper: each size is one raster of the picture.
      const float size = kSizes[static_cast<size_t>(random.Range(0, static_cast<int>(kSizes.size())))];
      eng::GameObject* o =
          ui::Element(s, &gameObject(), "paper", {{0.5f, 0.5f}, {0, 0}, {kPieceWidth * size, kPieceHeight * size}});
      const eng::Color paper = kPaper[static_cast<size_t>(random.Range(0, static_cast<int>(kPaper.size())))];
      ui::Picture(*o, "Sprites/UI/confetti", paper);
      // Up and in towards the middle, some steeper than others.
      const float angle = (90.0f + side * random.Range(8.0f, 38.0f)) * 3.14159265f / 180.0f;
      const float speed = random.Range(2100.0f, 3400.0f);
      Piece piece;
      piece.object = o->Self();
      piece.position = {side * random.Range(430.0f, 500.0f), random.Range(-760.0f, -700.0f)};
      piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
      piece.spin = random.Range(-520.0f, 520.0f);
      piece.flutterPhase = random.Range(0.0f, 6.283f);
      piece.flipSpeed = random.Range(5.0f, 11.0f);
      o->SetLocalRotation(random.Range(0.0f, 360.0f));
      o->SetLocalPosition({piece.position.x, piece.position.y, 0});
      m_pieces.push_back(piece);
    }
  }
  StopRoutine("Fly");
  StartRoutine("Fly", Fly());
}

eng::Routine Confetti::Fly() {
  for (float age = 0; age < LIFETIME; age += DeltaTime()) {
    const float dt = DeltaTime();
    bool anyLeft = false;
    for (Piece& piece : m_pieces) {
      eng::GameObject* o = piece.object.get();
      if (!o || !o->ActiveSelf()) continue;
      piece.velocity.y -= kGravity * dt;
      piece.velocity = piece.velocity * std::max(0.0f, 1 - kDrag * dt);
      // Paper sways from side to side as it falls.
      const float sway = 90 * std::sin(age * 4.0f + piece.flutterPhase);
      piece.position = piece.position + (piece.velocity + eng::Vec2{sway, 0}) * dt;
      o->SetLocalPosition({piece.position.x, piece.position.y, 0});
      o->Rotate(piece.spin * dt);
      // Turning over in the air: seen edge on now and then.
      o->SetLocalScale({1, 0.3f + 0.7f * std::fabs(std::cos(age * piece.flipSpeed + piece.flutterPhase))});
      if (piece.position.y < -1000)
        o->SetActive(false);
      else
        anyLeft = true;
    }
    if (!anyLeft) break;
    co_await eng::NextFrame();
  }
  for (Piece& piece : m_pieces)
    if (piece.object) scene().Destroy(piece.object.get());
  m_pieces.clear();
}

}  // namespace lk
