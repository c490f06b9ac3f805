#pragma once
// The device's network reachability, as the ad handlers ask it before loading. Set by tests and
// by the ad modes' "offline".

namespace engine {

enum class Reachability {
  NotReachable,
  ViaCarrierDataNetwork,  ///< mobile data
  ViaLocalAreaNetwork,    ///< Wi-Fi or cable
};

class Network {
 public:
  Reachability reachability() const { return reachability_; }
  bool isReachable() const { return reachability_ != Reachability::NotReachable; }
  void SetReachability(Reachability reachability) { reachability_ = reachability; }
  /// Reachable through the local network, or not at all.
  void SetReachable(bool reachable) {
    reachability_ = reachable ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
  }

 private:
  Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

}  // namespace engine
