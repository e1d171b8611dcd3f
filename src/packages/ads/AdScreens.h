// The two modal screens of the stand-in. The game registers a template for each, with the component on its root.
#pragma once

#include "engine/core/Component.h"
#include "packages/ads/Ads.h"

namespace engine::ui {
class Slider;
}

namespace ads {

class ConsentForm : public engine::Component {
public:
    static constexpr const char* TemplateKey = "ads/ConsentForm";

    engine::Promise<> dismissed;

    void Answer(bool accepted);
};

// Closes by itself when its time is up.
class AdScreen : public engine::Component {
public:
    static constexpr const char* TemplateKey = "ads/AdScreen";

    float seconds = 3;  // real
    engine::Ref<engine::ui::Slider> progress;
    std::shared_ptr<Ad> ad;

    void Close();

    void OnUpdate() override;

private:
    float watched = 0;
};

}  // namespace ads
