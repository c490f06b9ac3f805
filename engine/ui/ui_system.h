#pragma once
// Wires the UI into the frame: fonts, the event system (taps, before Update) and the drawing of
// every canvas over the game.

namespace engine {

class Engine;
class Painter;
class World;

/// Registers the FontLibrary and EventSystem services and the UI subsystem. Install input first
/// (taps are read from the input sampled in the same phase). The canvases draw as an overlay of
/// the RenderSystem from the first frame it is registered; without one nothing is drawn.
void InstallUi(Engine& engine);

/// Draws every canvas of `world` into the painter's target, which shows the whole screen.
void DrawUi(const World& world, Painter& painter);

}  // namespace engine
