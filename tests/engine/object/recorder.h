#pragma once
// A component that writes every lifecycle call it gets into a shared journal, and runs optional
// hooks from inside those calls (to create, destroy or disable things mid-frame).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine::testing {

/// Entries such as "A.Awake", in call order.
struct Journal {
  std::vector<std::string> entries;
  void Add(const std::string& entry) { entries.push_back(entry); }
  /// The entries of one component, without its name: {"Awake", "OnEnable", ...}.
  std::vector<std::string> Of(const std::string& who) const {
    std::vector<std::string> found;
    for (const auto& entry : entries) {
      if (entry.rfind(who + ".", 0) == 0) found.push_back(entry.substr(who.size() + 1));
    }
    return found;
  }
  /// The entries that are not per-frame calls (Update, LateUpdate, FixedUpdate).
  std::vector<std::string> WithoutFrameCalls() const {
    std::vector<std::string> found;
    for (const auto& entry : entries) {
      const auto call = entry.substr(entry.find('.') + 1);
      if (call != "Update" && call != "LateUpdate" && call != "FixedUpdate") found.push_back(entry);
    }
    return found;
  }
  void Clear() { entries.clear(); }
};

class Recorder : public Component {
 public:
  using Hook = std::function<void(Recorder&)>;

  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  /// Runs `hook` (after recording) every time `call` ("Update", "Start", ...) is made; an empty
  /// hook removes it.
  Recorder& On(const std::string& call, Hook hook) {
    hooks_[call] = std::move(hook);
    return *this;
  }
  const std::string& name() const { return name_; }
  Journal& journal() const { return journal_; }

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& call) {
    journal_.Add(name_ + "." + call);
    auto it = hooks_.find(call);
    if (it != hooks_.end() && it->second) {
      Hook hook = it->second;  // the hook may replace itself
      hook(*this);
    }
  }

  Journal& journal_;
  std::string name_;
  std::map<std::string, Hook> hooks_;
};

}  // namespace engine::testing
