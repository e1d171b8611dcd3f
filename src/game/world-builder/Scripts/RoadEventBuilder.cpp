/*
 * Picks a road event template from nested tables and loads it without blocking the caller.
 * AddRoadEvent gets its list from DrawCandidates, which looks the tables up through FindTable, and
 * then picks one entry at random. The returned future is also resolved when there is nothing to
 * load, so a routine that awaits it goes on with an empty reference.
 */
#include "game/world-builder/Scripts/RoadEventBuilder.h"

#include "engine/storage/Loader.h"
#include "game/universal/Instances.h"

using namespace engine;

namespace Dorvu {

const RoadEventBuilder::ByCategory* RoadEventBuilder::FindTable(RoadEventSize size, int lanes) const {
    const ByLanes* byLanes = buildedAssets.Find(size);
    return byLanes ? byLanes->Find(lanes) : nullptr;
}

const std::vector<Template>* RoadEventBuilder::DrawCandidates(RoadEventSize size, int lanes,
                                                              RoadEventCategory category) const {
    static const std::vector<Template> none;
    const ByCategory* table = FindTable(size, lanes);
    if (table && category == RoadEventCategory::None) {
        if (table->IsEmpty()) return &none;
        RandomStream& random = Utils::systemRandom();
        // The cast relies on the enumerators running from small to large: a request for M draws 0
        // or 1, so S or M.
        const auto drawnSize = static_cast<RoadEventSize>(random.Range(0, static_cast<int>(size) + 1));
        // The category comes from the requested size's table but is looked up in the drawn size's.
        // If that size lacks it, the result is the empty list and no event.
        category = table->EntryAt(random.Range(0, table->Count())).first;
        const ByCategory* drawn = FindTable(drawnSize, lanes);
        const std::vector<Template>* candidates = drawn ? drawn->Find(category) : nullptr;
        return candidates ? candidates : &none;
    }
    return table ? table->Find(category) : nullptr;
}

Future<Ref<Object>> RoadEventBuilder::AddRoadEvent(RoadEventSize size, int lanes, RoadEventCategory category) {
    const Promise<Ref<Object>> promise;
    const std::vector<Template>* candidates = DrawCandidates(size, lanes, category);
    if (candidates && !hiddenParent) hiddenParent = CreateHiddenContainer("TEMPORARY ROAD EVENT SPAWNER CONTAINER");
    if (!candidates || candidates->empty()) {
        promise.Resolve();
        return promise.GetFuture();
    }
    const InstanceHandle handle = Loader::InstantiateAsync(Random::Stream().Pick(*candidates), {hiddenParent});
    handle.OnCompleted(this, [=] { promise.Resolve(handle.Result()); });
    return promise.GetFuture();
}

}  // namespace Dorvu
