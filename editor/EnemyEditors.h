// The editor's widgets of lone charges (drawn at the size of their field) and insulators (the
// two-point one with a line to the cell it patrols to).
#pragma once

#include "editor/PieceEditor.h"

namespace lk {

class LoneStaticEditor : public CellPieceEditor {
 public:
  int m_color = 1;
  float m_fieldStrength = 0.5f;
  /// At its cell, scaled by its strength.
  void Place() override;
};

class LoneVaryEditor : public CellPieceEditor {
 public:
  int m_color = 1;
  float m_fieldStrengthStart = 0.5f;
  float m_fieldStrengthEnd = 1.0f;
  /// At its cell, scaled by its end strength.
  void Place() override;
};

/// The strength keys' step: one tenth up or down from the value as it is, kept within 0.5 to 3.
float StepFieldStrength(float strength, int tenths);

class InsStaticEditor : public CellPieceEditor {};

class InsVaryEditor : public TargetPieceEditor {
 public:
  float m_speed = 0.5f;
  float m_waitTime = 1.0f;
};

}  // namespace lk
