/*
 * The target holds one share of its lifeline and every set Ref another; whoever lets go last frees
 * it.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

void detail::FreeLifeline(Lifeline* line) {
    delete line;
}

void detail::ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "Followed a reference to something destroyed" : "Followed an unset reference");
}

Tracked::Tracked() : lifeline(new detail::Lifeline) {
    static std::uint64_t lastId = 0;
    trackedId = ++lastId;
}

Tracked::~Tracked() {
    // Refs that remain then test false.
    CutRefs();
    if (--lifeline->holders == 0) delete lifeline;
}

}  // namespace engine
