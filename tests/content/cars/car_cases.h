#pragma once
// Tests run once per car, parameterised by the car's name.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "content/cars/car_design.h"

namespace game::content::testing {

/// The design of the car called `name`.
inline const CarDesign& DesignOf(const std::string& name) {
  for (const CarDesign& design : CarDesigns()) {
    if (design.name == name) return design;
  }
  throw std::invalid_argument("no car design named " + name);
}

/// The car's shop index.
inline int IndexOf(const CarDesign& design) { return static_cast<int>(&design - CarDesigns().data()); }

inline std::string CaseName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace game::content::testing
