// The decorative body drawn round a run of semiconductor cells (two, three or four cells for body
// types 0, 1 and 2). It can wobble: a squash and stretch that slows down towards its end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace lk {

class SemiconductorBody : public eng::Component {
 public:
  void Configure(const nlohmann::json& fields) override;
  /// Starts the wobble (one second and a little more); the body's scale is back to 1 at its end.
  void WobbleBody();

  int m_type = 0;

 private:
  eng::Routine Wobble();
};

}  // namespace lk
