// What the garage's headers need in order to point at widgets, items and each other.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/services/GarageUIState.h"
#include "game/services/ServicesFwd.h"
#include "game/services/signal/SignalBus.h"
#include "game/services/signal/Signals.h"

namespace engine::ui {
// Names alone are enough for the pointers and Refs that headers hold; a source file that calls a
// member must include the widget's own header.
class Button;
class CanvasGroup;
class Dropdown;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine::ui

namespace Talvoric::Service::Item {
// Of these, CurrencyTrait, TextureTrait and ContainerRewardEntry get no using line below, so
// headers that rely on this one must write their full namespace.
class CarShopItemUI;
class ContainerTrait;
class CurrencyTrait;
class TextureTrait;
class VinilsTrait;
struct CarPartSlotCatalog;
struct ContainerRewardEntry;
}  // namespace Talvoric::Service::Item

// These live in the global namespace, so they must stay outside the blocks above.
class AxleModeSelectorUI;
class CarColorApplier;
class CarController;
class PreviewAdapter;

using Talvoric::Service::Item::CarPartSlotCatalog;
using Talvoric::Service::Item::CarShopItemUI;
using Talvoric::Service::Item::ContainerTrait;
using Talvoric::Service::Item::VinilsTrait;
using Talvoric::Service::Save::CurrencyType;
using Talvoric::Service::Save::Price;
using Talvoric::Service::Signal::GarageUIStateChangedSignal;
using Talvoric::Service::Signal::SubscriptionToken;
