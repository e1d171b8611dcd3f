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
    const ByCategory* table = FindTable(size, lanes);
    if (table && !table->IsEmpty() && category == RoadEventCategory::None) {
        RandomStream& random = Utils::systemRandom();
        const auto drawnSize = static_cast<RoadEventSize>(random.Range(0, static_cast<int>(size) + 1));
        category = table->EntryAt(random.Range(0, table->Count())).first;
        table = FindTable(drawnSize, lanes);
    }
    return table ? table->Find(category) : nullptr;
}

Future<Ref<Object>> RoadEventBuilder::AddRoadEvent(RoadEventSize size, int lanes, RoadEventCategory category) {
    const Promise<Ref<Object>> promise;
    const std::vector<Template>* candidates = DrawCandidates(size, lanes, category);
    if (!candidates || candidates->empty()) {
        promise.Resolve();
        return promise.GetFuture();
    }
    if (!hiddenParent) hiddenParent = CreateHiddenContainer("TEMPORARY ROAD EVENT SPAWNER CONTAINER");
    const InstanceHandle handle = Loader::InstantiateAsync(Random::Stream().Pick(*candidates), {hiddenParent});
    handle.OnCompleted(this, [=] { promise.Resolve(handle.Result()); });
    return promise.GetFuture();
}

}  // namespace Dorvu
