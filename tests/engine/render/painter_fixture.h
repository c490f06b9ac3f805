#pragma once
// A painter on SDL's software renderer drawing into a small surface in memory.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace engine::testing {

// A software renderer drawing into a small surface in memory, the same way headless runs draw.
class PainterTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;
  PainterTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    device_ = std::make_shared<RenderDevice>(RenderDevice{SDL_CreateSoftwareRenderer(surface_)});
    painter_ = std::make_unique<Painter>(device_);
    painter_->Clear(kWhite);
  }
  ~PainterTest() override {
    painter_.reset();
    SDL_DestroyRenderer(device_->renderer);
    device_->renderer = nullptr;
    SDL_FreeSurface(surface_);
  }
  Rgba8 Pixel(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Rgba8 kWhitePx{255, 255, 255, 255};
  static constexpr Rgba8 kRedPx{255, 0, 0, 255};
  SDL_Surface* surface_ = nullptr;
  std::shared_ptr<RenderDevice> device_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine::testing
