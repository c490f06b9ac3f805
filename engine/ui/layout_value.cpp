/*
 * Holds one process-wide counter; relaxed atomics keep its count exact without ordering any other
 * memory.
 */
#include "engine/ui/layout_value.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> revision{0};

}  // namespace

std::uint64_t UiLayoutRevision() { return revision.load(std::memory_order_relaxed); }

void NoteUiLayoutChange() { revision.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine
