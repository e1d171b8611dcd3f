// Static helpers that traffic and world building share: timing, numbers, texts, objects and the platform.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Future.h"
#include "engine/core/Lists.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Random.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Dorvu {

struct ScriptType;

// How Utils::WaitAndDo waits and repeats.
struct WaitOptions {
    bool waitEndOfFrame = true;  // overrides waitSeconds
    float waitSeconds = 0;       // below 0: one frame
    bool repeating = false;
    float repeatUntilSeconds = 0;  // counted in waitSeconds per cycle; 0 for no end
    bool waitAfterAction = false;
    bool useRealTime = false;

    static WaitOptions After(float seconds) { return {.waitEndOfFrame = false, .waitSeconds = seconds}; }
};

struct SnackbarStyle {
    std::optional<engine::Vec3> endPosition{};
    std::string barColor = "#000";
    std::string textColor = "#FFF";
    float upOrDownDistance = 40;
    float lerpDuration = 0.2f;  // s
    float waitTime = 3;         // s
    float opacity = 1;
};

class Utils {
public:
    enum class RotationRange { Negative180ToPlus180, ZeroTo360 };
    // clang-format off
    enum class Easings {
        Linear, EaseInSine, EaseOutSine, EaseInCubic, EaseOutCubic, EaseInCirc, EaseOutCirc, EaseInExpo, EaseOutExpo,
        EaseInBack, EaseOutBack
    };
    // clang-format on
    enum class MotraBool { Undefined, False, True };
    enum class MotraShadow { Undefined, Off, On, TwoSided, ShadowsOnly };
    enum class MotraReflection { Undefined, Off, On };
    enum class MotraColliders {
        Undefined,
        Mesh,
        Convex_Mesh,
        Convex_Mesh_Trigger,
        Box,
        Box_Trigger,
        Sphere,
        Sphere_Trigger,
        None
    };
    enum class MotraAxis { Undefined, X, Y, Z, W };

    struct ScriptPropertyData {
        std::string name;  // a field, or a path of fields joined by '.'
        std::string value;

        void Fields(auto& archive) { archive("name", name)("value", value); }
    };

    using MaterialCopies = engine::OrderedMap<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>;

    static constexpr float MPH_TO_KMH = 1.609344f, KMH_TO_MPH = 0.6213712f, KMH_TO_MS = 0.2777778f, MS_TO_KMH = 3.6f,
                           MS_TO_MPH = 2.236936f;
    static constexpr engine::LayerMask clearLayerMask = 0;
    static constexpr std::string_view defaultDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr engine::Vec3 defaultSnackbarPosition{0, 80, 0};
    static inline const engine::Wait waitFrameEnd = engine::EndOfFrame(), waitFixedUpdate = engine::NextPhysicsStep();

    // Timing and pools.

    // Seeded from the game's stream at first use.
    static engine::RandomStream& systemRandom();
    // A routine for the caller to start.
    static engine::Routine WaitAndDo(engine::Action action, WaitOptions options = {});
    // The action gets another that ends the repeating; an empty one when it does not repeat.
    static engine::Routine WaitAndDo(std::function<void(engine::Action stop)> action, WaitOptions options = {});
    static const engine::Wait& GetWaitFromPool(float waitSeconds = 0, bool useRealTime = false);
    // As a time, a number up to 9 gets a leading zero. A custom text counts only the first time.
    static const std::string& GetStringFromPool(float number, bool isTime = false,
                                                const std::optional<std::string>& customText = {});
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = {}) {
        if (list.size() < 2) return;
        engine::RandomStream seeded(seed.value_or(0));
        engine::RandomStream& random = seed ? seeded : systemRandom();
        for (int i = engine::Count(list) - 1; i >= 1; --i) std::swap(list[i], list[random.Range(0, i + 1)]);
    }

    // Queues a short message. The object needs a layout box, an image, a fade group, and a text on or below it.
    static void ShowSnackbar(engine::Component& instance, engine::Object& snackbarObject, const std::string& text,
                             const SnackbarStyle& style = {});
    // Empties the queue of snackbars.
    static void Initialize();

    // Numbers and texts.

    // Not clamped.
    static float ScaleRange(float currentValue, float oldMinValue, float oldMaxValue, float newMinValue,
                            float newMaxValue);
    static float FixRotationDegrees(float degrees, RotationRange rotationRange = RotationRange::Negative180ToPlus180);
    static bool ContainsLayer(engine::LayerMask mask, int layer);
    // Drops "(Clone)", outer white space and whatever a file name cannot hold.
    static const std::string& SanitizeText(const std::string& text, bool allowNumbers = true);
    static const std::string& CamelCaseToTitleCase(const std::string& text);
    static const std::string& PascalCaseToSnakeCase(const std::string& text);
    static std::string RandomGUID();
    static float Easing(float input, Easings easingMethod);

    // Objects.

    // Depth first; an ignored name hides its whole subtree.
    static void GetChildrenRecursively(std::vector<engine::Ref<engine::Object>>& list,
                                       const engine::Ref<engine::Object>& target,
                                       const std::vector<std::string>& ignoreNames = {}, bool appendTarget = false);
    // Puts a copy in place of each key of `materials`; the copies are made once and kept as its values.
    static void GetInstancedMaterials(MaterialCopies& materials, engine::Object& target, bool nameAddInstance = true);
    static std::shared_ptr<engine::Texture> TextureResizer(const engine::Texture& texture2D, int targetX, int targetY);
    // Only listeners that the scene bound count as being there already.
    template <class... Args>
    static void AddListenerOnce(engine::ui::UiEvent<Args...>& motraEvent, const engine::Tracked* target,
                                typename engine::Event<Args...>::Handler motraAction) {
        if (!motraEvent.IsBoundTo(target)) motraEvent.Add(target, std::move(motraAction));
    }
    // Materials need no such upkeep in the running game.
    static void FindOrRevertMaterials(bool /*revert*/ = false, bool /*log*/ = false) {}
    // "Dorvu.Rope"; null when there is none.
    static const ScriptType* GetTypeByName(std::string_view fullName);
    // Throws for a field that does not exist or a value that does not fit.
    static void AddScript(engine::Object& target, const std::string& className,
                          const std::vector<ScriptPropertyData>& properties = {});

    // The platform.

    static bool IsConnectedToInternet();
    // The Android system's version, read once through `readSDKLevel`; 0 on any other system.
    static int GetSDKLevel();
    static std::function<int()> readSDKLevel;
    static std::string ResolveAndroidFolderPath(const std::string& uri);
    // Null, with a warning, when it cannot be had.
    static engine::Future<std::shared_ptr<engine::Texture>> GetRemoteTexture(const std::string& url);
    // Releases the loader's resources up to the first load that is pending or made an object.
    static engine::Routine ReleaseAllAsyncOperations(engine::Action callback = {});
};

ENUM_NAMES(Utils::MotraAxis, Undefined, X, Y, Z, W)

}  // namespace Dorvu
