/*
 * Sets up one engine's resources for the game: first the named drawing layers, then a table from
 * type names to component classes, by which a template's type name leads to its class.
 * RegisterScenes calls it before it registers the scenes that instantiate templates.
 */
#include "scenes/GameComponents.h"

#include "board/Charge.h"
#include "board/Node.h"
#include "board/SegmentLine.h"
#include "engine/resources/Resources.h"
#include "pieces/AmbientParticleLayer.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"
#include "pieces/SemiconductorBody.h"

namespace lk {

void RegisterGameComponents(eng::Resources& resources) {
  resources.UseSortingLayers({{"Background", "Default", "Board", "Pieces", "String", "Charges", "ParticleFX", "UI_2"},
                              "Default",
                              "String",
                              "ParticleFX"});
  eng::ComponentRegistry& registry = resources.Components();
  registry.Register<Charge>("Charge");
  registry.Register<Node>("Node");
  registry.Register<Battery>("Battery");
  registry.Register<Bulb>("Bulb");
  registry.Register<ParticleSortLayer>("ParticleSortLayer");
  registry.Register<SemiconductorBody>("SemiconductorBody");
  // Two type names share one class: a template naming either gets a SegmentLine.
  registry.Register<SegmentLine>("ChargeLine");
  registry.Register<SegmentLine>("NodeLine");
}

}  // namespace lk
