// Keeps track of which triggers overlap what. Only shapes that have moved are looked at, and only against the
// neighbours that they found when they last left their roomy bounds.
#pragma once

#include <vector>

#include "engine/physics/internal/ShapeIndex.h"

namespace engine::physics {

struct TriggerPair {
    Shape* a;
    Shape* b;
    bool overlapping = false;
    bool reportsStay = false;
    // Nothing can change before the two have travelled this far between them.
    double settledUntil = 0;
};

class TriggerPass {
public:
    explicit TriggerPass(const ShapeIndex& index) : index(index) {}

    void Moved(Shape& shape);
    // Forgets its pairs without a report.
    void Remove(Shape& shape);
    void Run();
    void Dispatch();

private:
    using Callback = void (Component::*)(Collider&);
    struct Side {
        Ref<Collider> collider;
        std::uint32_t activation;

        bool IsCurrent() const;
    };
    struct Report {
        Side a, b;
        Callback callback;
    };

    void FindNeighbours(Shape& shape);
    void Test(TriggerPair& pair);
    void Erase(TriggerPair* pair);
    void SetReportsStay(TriggerPair& pair, bool value);
    void Queue(const TriggerPair& pair, Callback callback);
    static void Deliver(const Side& to, const Side& other, Callback callback);

    const ShapeIndex& index;
    std::vector<Shape*> moved;
    std::vector<TriggerPair*> staying;
    std::vector<Report> reports;
    // For each layer, those on which some shape has included it.
    std::array<LayerMask, 32> includedBy{};
    std::uint64_t visit = 0;
};

}  // namespace engine::physics
