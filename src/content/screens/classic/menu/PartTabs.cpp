// The tabs of upgrades, body parts, tyres, rims and vinyls.
#include "content/screens/classic/menu/CustomizeTabs.h"
#include "content/screens/classic/menu/MenuScreens.h"
#include "game/classic/core/audio/SoundManagerScene.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/ScrollSelector.h"
#include "game/classic/core/widgets/SelectedHelper.h"
#include "game/classic/menu/customize/AxlePartPanels.h"
#include "game/classic/menu/customize/CarCustomizePerformancePanel.h"
#include "game/classic/menu/customize/CarCustomizeVinils.h"
#include "game/classic/menu/customize/CarStatsPanel.h"
#include "game/classic/menu/customize/CustomizeBodyPanel.h"
#include "game/classic/menu/shell/MenuUIManager.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

// The first stage is the stock one. The bars of a type and the row of stage tabs both use this
// count, so they stay equal in number.
constexpr int StageCount = 5;
// Both the height of an entry and that of the list that holds it.
constexpr float EntryHeight = 140;

// Scrolls a list of entries just far enough to show the selected one whole, each time the selection moves: a tab
// opens on the part in use, which may lie beyond the right end.
class SelectionInView : public Component {
public:
    // Has to be set before the first late update, as it is used there without a check.
    Ref<ui::ScrollView> view;

    // Acts only when the selected entry differs from the last one shown, so the player can scroll
    // away from the selection without being pulled back.
    void OnLateUpdate() override {
        const Ref<Object> selected = Selected();
        if (!selected || selected == shown || !BringIntoView(selected->Get<ui::RectTransform>()->WorldCorners()))
            return;
        // Remembered only after a successful scroll, so a list without a layout is tried again on
        // the next update.
        shown = selected;
    }

private:
    // Takes the first active child that carries a selected helper, and gives an empty reference if
    // there is none. The helper has to sit on the entry's root, where MakeEntry puts it.
    Ref<Object> Selected() const {
        for (const Ref<Object>& entry : view->content->object().Children()) {
            const Ref<SelectedHelper> helper = entry->Get<SelectedHelper>();
            if (entry->IsActive() && helper && helper->Selected()) return entry;
        }
        return {};
    }

    // False while the list is not laid out yet.
    bool BringIntoView(const std::array<Vec3, 4>& entry) const {
        // Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges.
        const auto left = [](const std::array<Vec3, 4>& corners) { return corners[0].x; };
        const auto right = [](const std::array<Vec3, 4>& corners) { return corners[2].x; };
        const std::array<Vec3, 4> window = view->viewport->WorldCorners(), list = view->content->WorldCorners();
        // The distance the list can move behind its window, which is what scroll positions 0 to 1
        // stand for.
        const float travel = (right(list) - left(list)) - (right(window) - left(window));
        // An entry without width, or a list narrower than its own entry, means that the layout has
        // not run.
        if (right(list) - left(list) < right(entry) - left(entry) || right(entry) <= left(entry)) return false;
        // The whole list fits, so there is nothing to scroll, and the division below would fail on
        // a travel of 0.
        if (travel <= 0) return true;
        // Positive when the entry sticks out on the right, negative on the left, and 0 when it is
        // whole. With a window from 0 to 800, a list from 0 to 1200 and an entry from 900 to 1028,
        // `past` is 228 and travel 400, so the position moves from 0 to 0.57.
        const float past = std::max(right(entry) - right(window), 0.0f) + std::min(left(entry) - left(window), 0.0f);
        view->SetHorizontalPosition(Clamp01(view->HorizontalPosition() + past / travel));
        return true;
    }

    // The entry last brought into view. It is kept while nothing is selected, so choosing the same
    // entry again does not scroll.
    Ref<Object> shown;
};

void AddUpgradeType(CarCustomizePerformancePanel& panel, Object& column, std::string name, std::string_view text,
                    std::string_view icon, ImageList& bars) {
    // Has to be read before AddTab appends the new highlight: the count so far is the index of
    // this tab, and the number its handler passes to SetType.
    const int index = Count(panel.typeHelper);
    const auto tab = AddTab(panel.typeHelper, column, std::move(name), text, icon).Height(76);
    tab.OnClick(&panel, [&panel, index] { panel.SetType(index); });
    kit::LabelOf(tab).FontSize(19).Aligned(Align::Left).Dock(Align::Top, 32, {68, 10, 8, 0});
    const auto well = kit::Plate(tab, "Stages", theme::Night.WithAlpha(0.75f), 4)
                          .Dock(Align::Bottom, 16, {64, 0, 24, 14})
                          .AsRow(4, 4);
    // The bars are appended from left to right, so the position in `bars` is the stage's index.
    // Each type needs a list of its own.
    for (int i = 0; i < StageCount; ++i) bars.push_back(kit::Plate(well, "Bar", Color::White, 2).Size(0, 8).Grow());
}

// Stages count from 0 in the handlers and from 1 on screen: the tab named "Stage1" reads STOCK and
// calls SetStage(0), while "Stage5" calls SetStage(4).
void AddStages(CarCustomizePerformancePanel& panel, Object& page) {
    const auto row =
        kit::Row(page, "Stages", 8).Dock(Align::Bottom, 88, {8, 0, SettingsWidth + theme::Margin, 0}).Stretched();
    // The row's own helper takes the first place in `lockStage`, so the lock of stage i is found
    // at i + 1.
    panel.lockStage.emplace_back(row.Add<SelectedHelper>());
    for (int i = 0; i < StageCount; ++i) {
        const std::string number = std::to_string(i + 1);
        const auto tab = AddTab(panel.stageHelper, row, "Stage" + number, i == 0 ? "STOCK" : "STAGE").Width(0).Grow();
        tab.OnClick(&panel, [&panel, i] { panel.SetStage(i); });
        kit::LabelOf(tab).FontSize(18).Dock(Align::Top, 28, {8, 8});
        kit::Number(tab, "Number", number, 38).Centered().Dock(Align::Bottom, 48, {0, 6});
        // The tab already carries the helper for its highlight, so the lock's helper goes on an
        // object of its own.
        const auto holder = kit::Group(tab, "Lock").Size(24).At(Align::BottomRight, 10, 8);
        panel.lockStage.emplace_back(Selectable(holder, kit::Icon(holder, "lock", 24).Inactive()));
    }
}

void BuildDot(Object& root) {
    // Has to equal DotSize in AddVariantSelector, whose window and padding are worked out from it.
    kit::Root(root).Size(48);
    auto& highlight = root.Add<SelectedHelper>();
    highlight.image = {kit::Circle(root, "Dot", theme::Muted, 18)};
    highlight.selectedColorInde = {palette::Accent};
}

// Builds a vertical picker in which the dots scroll past a fixed slot. The buttons and the end of
// a drag both go to the ScrollSelector, which fills the list from the dot template.
ScrollSelector& AddVariantSelector(Object& page) {
    // Three slots: the chosen style and one either side, all between the two buttons.
    constexpr float DotSize = 48, Window = 3 * DotSize;
    const auto panel =
        kit::Panel(page, "Variants").Size(112, Window + 2 * theme::Target + 48).At(Align::TopLeft, 0, TabBarHeight);
    auto& selector = panel.Add<ScrollSelector>();
    kit::Heading(panel, "Title", "VARIANT").FontSize(18).Centered().Dock(Align::Top, 40, {4, 4});
    kit::IconButton(panel, "PreviousPart", "expand_less")
        .Width(88)
        .At(Align::Top, 0, 44)
        .OnClick(&selector, &ScrollSelector::PrewButton);
    kit::IconButton(panel, "NextPart", "expand_more")
        .Width(88)
        .At(Align::Bottom, 0, 12)
        .OnClick(&selector, &ScrollSelector::NextButton);
    // The upper button starts 44 from the top and the lower one ends 12 from the bottom, so the
    // middle between them lies (44 - 12) / 2 = 16 below the panel's centre. The dots' window takes
    // the same offset, which puts its middle dot on the slot.
    kit::Plate(panel, "Slot", theme::Track, theme::SmallRadius).Size(88, DotSize).At(Align::Center, 0, -16);
    const kit::ScrollParts dots = kit::ScrollList(panel, "Dots", ui::Axis::Y, 0);
    dots.view.Size(88, Window).At(Align::Center, 0, -16);
    // Padding of (144 - 48) / 2 = 48 above and below lets the first and the last dot reach the
    // slot too.
    dots.content.AsColumn(0, {0, (Window - DotSize) / 2}, Align::Top);
    dots.view->onEndDrag.Bind(&selector, &ScrollSelector::OnEndDrag);
    selector.scrollRect = dots.view;
    selector.content = dots.content;
    selector.dotPrefab = Template("Dot", BuildDot);
    return selector;
}

struct EntryParts {
    kit::ButtonNode button;
    kit::ImageNode picture;
    kit::TextNode name;
    LocalizationHelper& label;
};

// Turns a tile into a list entry: the unused detail and stripe are hidden, and the lowest 36 units
// are kept for the name, with the picture above them. The caller adds its own item component and
// links these parts to it.
EntryParts MakeEntry(Object& root, std::string_view word, float width) {
    constexpr float Footer = 36;
    const kit::TileParts tile = kit::TileOn(root, word);
    tile.detail.Inactive();
    tile.stripe.Inactive();
    kit::Root(*tile.glow.object().Parent()).Fill({1, 1, 1, Footer});
    // SelectionInView looks for this helper on the direct children of the list, so it has to be on
    // the root.
    Selectable(root, tile.selected);
    return {tile.button.Size(width, EntryHeight), tile.picture.Fill({6, 6, 6, Footer + 2}),
            tile.title.FontSize(18).Centered().Dock(Align::Bottom, Footer, {4, 0}),
            LocalizationHelper::AddTo(tile.title)};
}

// The word is captured by value, because entries are made from the template long after this call
// has returned.
Template AxleEntry(std::string word) {
    return {"Entry", [word](Object& root) {
                const EntryParts parts = MakeEntry(root, word, 128);
                auto& entry = root.Add<CustomizeBottonItem>();
                entry.icon = parts.picture;
                entry.nameText = parts.name;
                entry.locHelper = parts.label;
                parts.button.OnClick(&entry, &CustomizeBottonItem::ButtonClick);
            }};
}

void BuildVinylEntry(Object& root) {
    const EntryParts parts = MakeEntry(root, "VINIL", 188);
    auto& entry = root.Add<VinilsItem>();
    entry.image = parts.picture;
    entry.nameText = parts.name;
    entry.locHelper = parts.label;
    parts.button.OnClick(&entry, &VinilsItem::ButtonClick);
}

// Gives the content object, which the panel fills with entries. The right inset keeps the list
// clear of the settings column.
kit::RectNode AddEntryList(Object& page) {
    const kit::ScrollParts list = kit::ScrollList(page, "Entries", ui::Axis::X, 8);
    list.view.Dock(Align::Bottom, EntryHeight, {0, 0, SettingsWidth + theme::Gap, 0});
    list.view.Add<SelectionInView>().view = list.view;
    return list.content;
}

// Gives a function that adds one of its sliders.
auto MakeAxleTab(Object& page, AxlePartPanel& panel, std::string word) {
    // The returned function refers to this column and to the panel, so it is of use only while the
    // tab is being built.
    Object& settings = SettingsColumn(page);
    panel.content = AddEntryList(page);
    panel.tireItem = AxleEntry(std::move(word));
    // Added before any slider, so the choice of axle comes first in the column.
    panel.frontRearType = AddAxleChoice(settings);
    return [&panel, &settings](std::string name, std::string_view text, float least, float most) {
        const auto slider = AddNamedSlider(settings, std::move(name), text, least, most);
        // All sliders of a tab report to the same method. Binding comes after the range is set, so
        // that nothing raised during the set-up reaches the panel.
        slider->onValueChanged.Bind(&panel, &AxlePartPanel::OnChangeSlider);
        return slider;
    };
}

}  // namespace

void BuildPerformanceTab(Object& page) {
    auto& panel = page.Add<CarCustomizePerformancePanel>();
    panel.carCustomizeSetting = &Assets::Require<CarCustomizeSetting>(CarCustomizeSetting::Path);
    panel.inventorySetting = &ItemSetting();
    panel.stageColor = theme::Good;
    panel.carStat = BuildCarStats(page);
    panel.carStatPanel = panel.carStat->Get<PanelOpen>();

    const auto types = kit::Column(page, "Types", 6).Width(248).FitHeight().At(Align::TopLeft, 4, TabBarHeight);
    // The order of these calls numbers the types from Engine as 0 to Aero as 4, and SetType gets
    // that number. Moving a line changes what its tab selects, so each must stay matched with its
    // list of images.
    AddUpgradeType(panel, types, "Engine", "UPGRADE_ENGINE", "speed", panel.engineStageImage);
    AddUpgradeType(panel, types, "Differential", "UPGRADE_DIFFERENTIAL", "settings", panel.diffStageImage);
    AddUpgradeType(panel, types, "Suspension", "UPGRADE_SUSPENSION", "compress", panel.susStageImage);
    AddUpgradeType(panel, types, "Brakes", "UPGRADE_BRAKES", "album", panel.brakeStageImage);
    AddUpgradeType(panel, types, "Aero", "UPGRADE_AERO", "air", panel.airStageImage);
    AddStages(panel, page);

    const auto actions = ActionColumn(page);
    const PriceButton price = AddPriceButton(actions, "BuyStage", "BUY", kit::Style::Primary);
    panel.buyButton = price.button.OnClick(&panel, &CarCustomizePerformancePanel::BuyButton);
    panel.buyIcon = price.icon;
    panel.buyAmount = price.amount;
    panel.installButton = kit::Button(actions, "Install", "INSTALL", kit::Style::Positive, "check")
                              .OnClick(&panel, &CarCustomizePerformancePanel::InstallButton);
    panel.installButton->Add<ButtonHelper>();
}

void BuildBodyTab(Object& page) {
    auto& panel = page.Add<CustomizeBodyPanel>();
    panel.scrollSelector = AddVariantSelector(page);
    const auto rows = kit::Column(page, "Parts", 6)
                          .Dock(Align::Bottom, 2 * CompactTarget + 6, {8, 0, SettingsWidth + theme::Margin, 0});
    // The rows belong to the object tree, so these pointers stay good after the temporary nodes
    // are gone.
    const std::array<Object*, 2> lines{&kit::Row(rows, "Upper", 6).Height(CompactTarget).object(),
                                       &kit::Row(rows, "Lower", 6).Height(CompactTarget).object()};
    // The order has to follow CustomizePartType: the position is cast to that type for the label
    // and is also passed to SetPart and SetCameraPose.
    const std::array names{"Kit", "FrontBumper", "RearBumper", "FrontFender", "RearFender", "Hood", "Skirt", "Spoiler"};
    for (int part = 0; part < Count(names); ++part) {
        const std::string text = "PART_" + EnumName(static_cast<CustomizePartType>(part));
        // Splits the eight parts evenly over the two rows: 2 * 3 / 8 is 0, so part 3 is the last
        // of the upper row, and 2 * 4 / 8 is 1, so part 4 starts the lower one.
        AddBarTab(panel.selectedHelper, *lines[2 * part / Count(names)], names[part], text)
            .OnClick(&panel, [&panel, part] {
                panel.SetPart(part);
                MenuUIManager::Instance->SetCameraPose(part);
            });
    }
}

void BuildWheelsTab(Object& page) {
    auto& panel = page.Add<CarCustomizeWheel>();
    // Each call of `addSlider` appends one slider, so the order below is the order in the column.
    const auto addSlider = MakeAxleTab(page, panel, "ENTRY_TYRE");
    panel.wheelOffset = addSlider("Offset", "TUNE_OFFSET", -0.1f, 0.8f);
    panel.wheelCamber = addSlider("Camber", "TUNE_CAMBER", -12, 4);
    panel.wheelSize = addSlider("Width", "TUNE_WIDTH", -20, 60);
    panel.wheelHeight = addSlider("Height", "TUNE_HEIGHT", -0.04f, 0.06f);
}

void BuildRimsTab(Object& page) {
    auto& panel = page.Add<CarCustomizeRim>();
    const auto addSlider = MakeAxleTab(page, panel, "ENTRY_RIM");
    // Both sliders run from 0 to 1, unlike those for tyres, which carry their own ranges.
    panel.rimSize = addSlider("RimSize", "TUNE_RIM_SIZE", 0, 1);
    panel.rimOffset = addSlider("RimDepth", "TUNE_RIM_DEPTH", 0, 1);
}

void BuildVinylTab(Object& page) {
    auto& panel = page.Add<CarCustomizeVinils>();
    // Vinyls have no axle choice and no sliders, so only the list and its template are needed.
    panel.content = AddEntryList(page);
    panel.vinilsItem = Template("Entry", BuildVinylEntry);
}

}  // namespace content
