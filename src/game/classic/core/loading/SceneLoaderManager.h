// The loader scene's work: frees what the last scene left behind, then opens the next one.
#pragma once

#include "engine/core/Component.h"
#include "game/classic/core/widgets/WidgetsFwd.h"

namespace engine {
struct SceneChange;
}

class SceneLoaderManager : public engine::Component {
public:
    // The scene that was last loaded by key, until the next run of the loader lets it go.
    static inline std::shared_ptr<engine::SceneChange> lastKeyedSceneHandle;
    static inline bool hasLastKeyedScene = false;

    bool openScene = false;  // always opens the menu
    engine::Ref<engine::ui::Text> tipText;
    std::vector<std::string> tips;         // keys of the string table
    std::vector<std::string> keyedScenes;  // scene names, by build index
    // All optional.
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Ref<engine::ui::Text> progressText, loadingText;
    engine::Ref<LocalizationHelper> locHelper;

    void LoadScene(int sceneIndex);

    void OnStart() override;

private:
    void ShowDots(const std::string& dots) const;
    engine::Routine LoadAsynchronously(int sceneIndex);
};
