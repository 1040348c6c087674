// Sleeping through frames in which nothing would change: how long the window's loop may wait
// after a frame, and how game time moves on when it wakes. Worked out from the engine's own clock,
// so that it can be followed frame by frame without a real one.
#pragma once

namespace eng {

class Engine;

/// The longest wait without a frame, even when nothing is due: the loop looks at the window again.
inline constexpr double kLongestRest = 1.0;

/// The seconds of one frame at the engine's frame rate.
double FrameSeconds(const Engine& engine);

/// After a frame: the seconds the loop may wait beyond the frame's usual share of a second before
/// the next frame is needed, at most kLongestRest; 0 when the next frame comes at the usual time
/// (drew: the frame changed the picture, or the drawing will change it by itself in the next
/// frames, as pictures settle; or something moves or is due within two frames). A wait that runs
/// its full length brings the next frame to the time something is due.
double RestAfterFrame(const Engine& engine, bool drew);

/// The loop woke `away` seconds after the last frame began, from a rest of `rest` seconds (cut
/// short by an event, or overslept): the game time the rest covered passes with no frame, and the
/// next frame's time is returned (the rest of `away`, at most `longest`).
float EndRest(Engine& engine, double rest, double away, float longest);

}  // namespace eng
