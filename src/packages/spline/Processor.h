// The base of components that make something from a spline and keep it up to date.
#pragma once

#include "packages/spline/Spline.h"

namespace spline {

class Processor : public engine::Component {
public:
    // The one on its own object, unless set before it is enabled.
    engine::Ref<Spline> spline;

    // Called at the start, when enabled again, and whenever the spline has changed.
    virtual void Refresh() = 0;

    void OnEnable() override {
        if (!spline) spline = Get<Spline>();
        if (spline) spline->onChanged.Subscribe(this, &Processor::Refresh);
        if (started) Refresh();
    }
    void OnStart() override {
        started = true;
        Refresh();
    }
    void OnDisable() override {
        if (spline) spline->onChanged.Unsubscribe(this);
    }

private:
    bool started = false;
};

}  // namespace spline
