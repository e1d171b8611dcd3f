/*
 * Builds the garage's home page: the car switcher, the offers on the right, the footer with the
 * ways into the sections, and the Play button. AddHome creates them and returns the parts that
 * other screens need. Whether the switcher has a car is read each frame and decides between the
 * normal page and the invitation to the dealer. AddSponsorOffer adds a card whose rewarded ad runs
 * as a coroutine on the screen controller and reports back through a callback.
 */
#include "content/screens/garage/GarageScreens.h"
#include "game/garage/camera/GarageOrbitCamera.h"
#include "game/garage/containers/CampaignWidgets.h"
#include "game/garage/containers/ContainerAds.h"
#include "game/garage/containers/ContainerShopScreen.h"
#include "game/garage/containers/HomeCampaignSliderSnap.h"
#include "game/garage/effects/UIScaleEffects.h"
#include "game/garage/screen/GarageItemServiceScreen.h"
#include "game/garage/screen/GarageUIScreenController.h"
#include "game/garage/screen/PreviewAdapter.h"
#include "game/garage/shops/CarInfoView.h"
#include "packages/ads/Ads.h"

using namespace engine;

namespace content::garage_screens {
namespace {

constexpr float FooterHeight = 88;

void BuildSlide(Object& root) {
    const kit::TileParts tile = kit::TileOn(root, {}, theme::Accent);
    // A pressed scale of 1 keeps the slide at full size under a finger. Its width equals that of
    // the offers column, so one slide fills the view.
    tile.button.Width(SideWidth)->pressedScale = 1;
    tile.detail.Inactive();
    const PriceParts price = PriceTag(root, 20);
    price.row.Dock(Align::Bottom, 24, {12, 0, 12, 7});
    const kit::MarkParts discount = kit::Tag(root, "Discount", {}, theme::Bad);
    discount.face.At(Align::TopLeft, 14, 12);

    auto& slide = root.Add<CampaignSlideItemUI>();
    slide.clickButton = tile.button;
    slide.bannerImage = tile.picture;
    slide.campaignNameText = tile.title;
    slide.newPriceText = price.text;
    slide.discountRoot = discount.face;
    slide.discountText = discount.text;
}

void BuildDot(Object& root) {
    const auto area = kit::Plate(kit::Root(root).Size(18, 32), "Area", Color::Clear).Fill();
    auto& dot = root.Add<CampaignDotUI>();
    dot.button = kit::Clickable(area);
    dot.dotImage = kit::Circle(area, "Dot", theme::Ink, 9);
    // Too small for a thumb, and six would not fit as targets: they only show the page, which a swipe turns.
    area->raycastTarget = false;
}

void AddCampaignSlider(Object& offers) {
    const auto box = kit::Group(offers, "Campaigns").Height(224);
    // No gap between slides, so that one page is exactly one slide of SideWidth.
    const kit::ScrollParts list = kit::ScrollList(box, "Slides", Axis::X, 0);
    auto& slider = list.view.Add<HomeCampaignSliderSnap>();
    slider.scrollRect = list.view;
    slider.viewport = list.viewport;
    slider.content = list.content;
    slider.slidePrefab = {"Slide", BuildSlide};
    // Dots are 18 wide with no gap between them, so 160 holds eight of them (144).
    slider.dotsRoot = kit::Row(box, "Dots", 0, Align::Right).Size(160, 32).At(Align::BottomRight, 10, 2);
    slider.dotPrefab = {"Dot", BuildDot};
    slider.snapDuration = 0.6f;
}

kit::ButtonNode Shortcut(Object& row, std::string name, std::string_view text, std::string_view icon, Color color) {
    // Width 0 with Grow makes the shortcuts in a row equally wide, whatever their texts.
    const auto face = kit::Panel(row, std::move(name)).Rounded(theme::SmallRadius).Size(0, theme::Target).Grow();
    kit::Icon(face, icon, 30, color).At(Align::Left, 12);
    kit::Label(face, "Label", text).FontSize(18).Fill({50, 0, 8, 0});
    return kit::Clickable(face);
}

kit::RectNode AddOffers(GarageShell& shell, Object& page) {
    // The bottom margin keeps the column clear of the Play button, which is FooterHeight high in
    // the same corner.
    const auto offers =
        kit::Column(page, "Offers", 8).Dock(Align::Right, SideWidth, {0, 0, 0, FooterHeight + theme::Gap});
    AddCampaignSlider(offers);
    const auto row = kit::Row(offers, "Shortcuts", 8).Height(theme::Target);
    // The controller receives these buttons through its fields; no click handler is attached here.
    shell.screens.ChampaignButton_1 = Shortcut(row, "Deals", "GARAGE_TAB_FORYOU", "local_offer", theme::Good);
    shell.screens.ChampaignButton_2 = Shortcut(row, "Specials", "GARAGE_TAB_SPECIAL", "whatshot", theme::Gold);
    return offers;
}

GarageItemServiceScreen& AddSwitcher(GarageShell& shell, kit::RectNode page) {
    // The component sits on the controller's object, which is always active, and not on the page
    // that holds its widgets. It can therefore be asked for HasCar even while the page is hidden.
    auto& switcher = shell.screens.object().Add<GarageItemServiceScreen>();
    switcher.preview = shell.stage.preview;
    // Leaves out the offers column on the right and the footer below, so the pager at the bottom
    // left stands above the section buttons.
    const auto stage = kit::Group(page, "Switcher").Fill({0, 0, SideWidth + theme::Gap, FooterHeight});
    const auto plate = kit::Panel(stage, "Plate")
                           .At(Align::TopLeft)
                           .Height(theme::Target)
                           .AsRow(theme::Gap, {theme::Margin, 0})
                           .FitWidth();
    switcher.titleText = kit::Title(plate, "Name").FontSize(36).FitWidth();

    const auto facts = kit::Row(plate, "Facts", 12).Height(32).FitWidth();
    auto& info = facts.Add<CarInfoView>();
    info.classText = ClassTag(facts).text;
    info.idText = kit::Label(facts, "Figures").FontSize(20).Tint(theme::Muted).FitWidth();
    switcher.infoView = info;
    const kit::StepperParts pager = kit::Stepper(stage, "Pager");
    pager.face.Tint(theme::Glass).Width(248).At(Align::BottomLeft, 0, theme::Gap);
    switcher.counterText = pager.value;
    switcher.leftBtn = pager.previous.Named("PreviousCar");
    switcher.rightBtn = pager.next.Named("NextCar");
    // Without a car the pager and the facts go, but the plate with the title stays. The check
    // hangs on the stage, which is not one of the objects it switches off.
    OnEachFrame(stage, [&switcher, pager, facts] {
        pager.face.object().SetActive(switcher.HasCar());
        facts.object().SetActive(switcher.HasCar());
    });
    return switcher;
}

// Until there is a car, the stand and the Play button both lead to the dealer.
void AddPlayOrFirstCar(GarageShell& shell, kit::RectNode page, const GarageItemServiceScreen& switcher,
                       kit::ButtonNode customize) {
    // Both Play buttons come from here and share size and corner. As the welcome group fills the
    // page, they occupy the same spot, and swapping them looks like one button changing its text.
    const auto addPlay = [](Object& parent, std::string_view text, std::string_view icon) {
        const auto play = kit::Button(parent, "Play", text, Style::Primary, icon);
        play.Size(SideWidth, FooterHeight).At(Align::BottomRight).CenterPivot().Add<UIHoverEffect>();
        return play;
    };
    const auto play = addPlay(page, "GARAGE_PLAY", "play_arrow");
    kit::LabelOf(play).FontSize(36);
    kit::IconOf(play).Size(56);
    shell.screens.playButton = play;

    // Captures the controller itself and not the shell, so the handler does not depend on how long
    // the shell object lives.
    const auto toDealer = [&screens = shell.screens] { screens.SetCustomState(GarageUIState::Cars, -1); };
    const auto welcome = kit::Group(page, "Welcome").Fill().Inactive();
    addPlay(welcome, "GARAGE_GET_CAR", "directions_car").OnClick(&shell.screens, toDealer);
    // Shifting left by half of SideWidth + theme::Gap centres the card in the space beside the
    // right-hand column, not in the whole page.
    const auto card =
        kit::Panel(welcome, "FirstCar").Size(520, 336).At(Align::Center, -(SideWidth + theme::Gap) / 2, 16);
    kit::Glow(card, "Glow", theme::Accent.WithAlpha(0.3f), 260).At(Align::Top, 0, 0);
    kit::Picture(card, "Picture", Sprite::Find("pictures/car/pipit")).Fill({24, 8, 24, 104});
    kit::Heading(card, "Heading", "GARAGE_WELCOME").Centered().Dock(Align::Bottom, 40, {24, 0, 24, 60});
    kit::Caption(card, "Hint", "GARAGE_WELCOME_HINT").Centered().Dock(Align::Bottom, 28, {24, 0, 24, 28});
    kit::Clickable(card).OnClick(&shell.screens, toDealer);

    // Play and the welcome group are exact opposites, so one of them is showing at a time.
    // Customize stays visible but cannot be pressed without a car. The page hosts the check
    // because it is not switched by it.
    OnEachFrame(page, [&switcher, play, welcome, customize] {
        play.object().SetActive(switcher.HasCar());
        welcome.object().SetActive(!switcher.HasCar());
        customize->interactable = switcher.HasCar();
    });
}

// Asks for consent, loads a rewarded ad, shows it and waits for its end. Each way out calls finish
// once: with false if consent or loading fails, otherwise with whether the reward was earned.
Routine Advertise(ContainerAds::OnFinished finish) {
    const Future<> form = ads::ShowConsentFormIfRequired();
    co_await form.Finished();
    // Consent has to be settled before the ads library is initialized and a request goes out, so
    // this check comes first.
    if (form.Error() || !ads::CanRequestAds()) co_return finish(false);
    co_await ads::Initialize();
    const auto request = ads::Load(ads::Format::Rewarded, ads::TestRewardedUnit);
    co_await request.Finished();
    if (request.Error()) co_return finish(false);

    const Tracked listener;
    // Two flags, because the reward and the end are separate events. Reward then close gives true;
    // closing early or failing to show leaves earned false. The handlers refer to these locals, so
    // the coroutine must stay suspended until the ad is over.
    bool earned = false, over = false;
    ads::Ad& ad = *request.Result();
    ad.OnRewardEarned.Subscribe(&listener, [&earned] { earned = true; });
    ad.OnClosed.Subscribe(&listener, [&over] { over = true; });
    ad.OnFailed.Subscribe(&listener, [&over](const std::string&) { over = true; });
    // Comes after the subscriptions, so that no event of the ad can be missed.
    ad.Show();
    co_await Until([&over] { return over; });
    finish(earned);
}

}  // namespace

HomeParts AddHome(GarageShell& shell) {
    const auto root = kit::Group(shell.safe, "Home").Fill();
    shell.screens.buttons.push_back({.panel = {root}, .cameraRoot = shell.stage.orbit.object()});
    kit::BackButton(root).Named("Leave").OnClick(&shell.screens, [] { Scenes::Load("Title"); });
    // The left offset leaves room for a margin, the back button of theme::Target and another
    // margin.
    kit::Heading(root, "Title", "GARAGE_RETURN")
        .Height(theme::Target)
        .At(Align::TopLeft, 2 * theme::Margin + theme::Target, theme::Gap);

    const auto page = kit::Group(root, "Page").Fill({theme::Margin, theme::HeaderHeight, theme::Margin, theme::Margin});
    // The right margin keeps the row clear of the Play button, which is SideWidth wide.
    const auto footer =
        kit::Row(page, "Sections").Dock(Align::Bottom, FooterHeight, {8, 0, SideWidth + theme::Margin, 0}).Shrinking();
    const auto entrance = [&](std::string name, std::string_view text, std::string_view icon) {
        // Each button asks for 280 and may be squeezed to 168 when the row is too narrow for all
        // three.
        const auto button =
            kit::Button(footer, std::move(name), text, Style::Secondary, icon).Size(280, FooterHeight).Least(168);
        kit::IconOf(button).Tint(theme::Accent);
        kit::LabelOf(button).FontSize(24);
        button->disabledTint = Color::Grey;
        return button;
    };
    // Braced initializers run from left to right, so this order is also the order of the buttons
    // in the footer. The switcher and Customize must exist before AddPlayOrFirstCar, which watches
    // them.
    const HomeParts home{
        entrance("Store", "GARAGE_STORE", "storefront"), entrance("Customize", "GARAGE_CUSTOMIZE", "build"),
        entrance("Inventory", "GARAGE_INVENTORY", "inventory_2"), AddOffers(shell, page), AddSwitcher(shell, page)};
    AddPlayOrFirstCar(shell, page, home.switcher, home.customize);
    return home;
}

void AddSponsorOffer(GarageShell& shell, Object& offers, ContainerShopScreen& warehouse) {
    const auto card = kit::Panel(offers, "WatchAd").Rounded(theme::SmallRadius).Height(88);
    auto& offer = card.Add<ContainerAds>();
    offer.watchAdButton = kit::Clickable(card);
    // The picture spans 8 to 88, which is why the title and the small icon start at 96.
    offer.iconImage = kit::Picture(card, "Picture").Size(80).At(Align::Left, 8);
    offer.titleText = kit::Label(card, "Title").FontSize(18).Dock(Align::Top, 28, {96, 14, 8, 0});
    kit::Icon(card, "smart_display", 26, theme::Accent).At(Align::BottomLeft, 96, 16);
    offer.buttonText = kit::Caption(card, "Caption").Dock(Align::Bottom, 28, {128, 0, 8, 15});
    offer.containerShopScreen = warehouse;
    // The coroutine is started on the controller, which stays active, so it is not tied to the
    // card being shown. The callback is moved into it and lives in its frame.
    offer.advertiser = [&screens = shell.screens](ContainerAds::OnFinished finish) {
        screens.Start(Advertise(std::move(finish)));
    };
    shell.screens.object().Add<ContainerAdsSignalUIBinder>().targets = {{offer}};
}

}  // namespace content::garage_screens
