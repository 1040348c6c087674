// What the board needs of a level test-played from the level editor. The editor implements it and
// the game scene hands it to the board, so the board knows nothing of the editor itself.
#pragma once

namespace lk {

class TestPlay {
 public:
  virtual ~TestPlay() = default;
  /// The board of the test play is being created: the editor's own board steps aside.
  virtual void TestPlayStarted() = 0;
  /// Every accepted battery tap is recorded as a hint.
  virtual bool RecordingHints() const = 0;
  /// The level's hints play themselves, one tap a second.
  virtual bool SimulatingHints() const = 0;
  /// One accepted battery tap while recording, by the battery's index in the board's list.
  virtual void RecordHintTap(int batteryIndex) = 0;
  /// The test play is over and the editor comes back: a recording ends, the editor's board returns.
  virtual void TestPlayEnded() = 0;
  /// False once the editor is destroyed: the board holds it through an eng::Ref, which tests this.
  virtual bool IsAlive() const = 0;
};

}  // namespace lk
