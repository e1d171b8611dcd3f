// Where the graphics device keeps its copy of a mesh or texture. A copy of the owner starts without one.
#pragma once

#include <memory>

namespace engine {

class GpuSlot {
public:
    struct Resource {
        virtual ~Resource() = default;
    };

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        stale = true;
        return *this;
    }

    std::unique_ptr<Resource> resource;
    bool stale = true;
};

}  // namespace engine
