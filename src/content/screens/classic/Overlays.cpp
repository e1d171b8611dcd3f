/*
 * Builds what lies over the classic scenes' own screens and hands each piece to the component that
 * runs it. The builders create nodes, add a component and fill its references, so the order is
 * nodes first, wiring second. BuildOverlays puts the car-loading screen, the dialog and the
 * scene-leaving screen on one canvas, while the toasts go into a column in the caller's safe area.
 * Toasts, blinking prompts and the two advertising screens are passed on as build functions under
 * a name or key. LoadingBackdrop is shared by the leaving screen and the loader, and Wordmark is
 * open to other screens too.
 */
#include "content/screens/classic/Overlays.h"

#include "engine/storage/Prefs.h"
#include "engine/storage/Scenes.h"
#include "game/classic/core/loading/LoadingPanel.h"
#include "game/classic/core/loading/SceneLoad.h"
#include "game/classic/core/loading/SceneLoaderManager.h"
#include "game/classic/core/notifications/GameNotificationManager.h"
#include "game/classic/core/notifications/NotificationManager.h"
#include "game/classic/core/notifications/ProgressNotice.h"
#include "game/classic/core/widgets/InfoPanel.h"
#include "game/classic/core/widgets/LocalizationHelper.h"
#include "game/classic/core/widgets/PanelOpen.h"
#include "packages/ads/AdScreens.h"

using namespace engine;
using ui::Align;
namespace theme = kit::theme;

namespace content {
namespace {

// Higher orders lie on top: the overlays at 100, the progress notice at 150, the consent form and
// the advertisement at 200. Keep that ranking when adding a canvas.
constexpr int OverlayOrder = 100, AdOrder = 200;
// Over the dialogs and the loading screen, since the store is written as scenes change; under the advertisements.
constexpr int ProgressNoticeOrder = 150;
constexpr float ToastLaneTop = 120;
constexpr float LoadingInset = 64;

// The title, description and button labels are left empty here. InfoPanel gets each of the four
// texts together with a localization helper on the same object, so a text and its helper must stay
// paired.
void BuildDialog(Object& canvas) {
    const kit::DialogParts parts = kit::Dialog(canvas, "Dialog", {});
    Fading(parts.screen);
    auto& dialog = parts.screen.Add<InfoPanel>();
    // Created before Button1, so it comes first among the buttons and the primary one comes last.
    const auto second = kit::Button(parts.buttons, "Button2", {}).OnClick(&dialog, &InfoPanel::Button2);
    const auto first =
        kit::Button(parts.buttons, "Button1", {}, kit::Style::Primary).OnClick(&dialog, &InfoPanel::Button1);
    dialog.button2 = second;
    dialog.titleText = parts.title;
    dialog.descriptionText = kit::Paragraph(parts.body, "Description").Height(88).FontSize(22).Centered();
    dialog.button1Text = kit::LabelOf(first);
    dialog.button2Text = kit::LabelOf(second);
    dialog.titleLoc = LocalizationHelper::AddTo(dialog.titleText->object());
    dialog.desLoc = LocalizationHelper::AddTo(dialog.descriptionText->object());
    dialog.button1Loc = LocalizationHelper::AddTo(dialog.button1Text->object());
    dialog.button2Loc = LocalizationHelper::AddTo(dialog.button2Text->object());
}

// The same on leaving a scene and in the loader, so that the two read as one screen. Gives the "Loading" text.
kit::TextNode LoadingBackdrop(Object& screen) {
    // The scrim is opaque and must be created first, because later children draw over earlier ones
    // and it would otherwise cover the stripes and the wordmark.
    kit::Scrim(screen).Tint(theme::Dusk.WithAlpha(1))->shade = {0.3f, 0.3f, 0.35f, 1};
    for (int stripe = 0; stripe < 3; ++stripe) {
        // The bands get thinner and fainter as they go: widths 120, 88 and 56 with alphas 0.2,
        // 0.08 and 0.05. The insets of -8 run them past the screen's edges. A fifth band would
        // have a width of -8, so the formula holds for four at most.
        const auto band = kit::Plate(screen, "Stripe", theme::Accent.WithAlpha(0.2f / (1 + 1.5f * stripe)));
        band.Dock(Align::Right, 120 - 32.0f * stripe, {0, -8, 40 + 150.0f * stripe, -8})->slant = theme::Slant;
    }
    Wordmark(screen).At(Align::Center, 0, 64);
    return kit::Heading(screen, "Loading", "Loading").Width(400).At(Align::BottomLeft, LoadingInset, 88);
}

void BuildCarLoading(Object& canvas) {
    const auto screen = kit::Screen(canvas, "CarLoading");
    kit::Scrim(screen, "Scrim", 0.35f);
    auto& panel = screen.Add<LoadingPanel>();
    // Fading closes the screen as well as adding the PanelOpen, so the overlay starts hidden and
    // LoadingPanel gets the means to open it.
    panel.panelOpen = Fading(screen);
    // Where the car will stand, and clear of the buttons at the bottom that stay on screen.
    const auto text = kit::Heading(screen, "Loading", "Loading").Width(400).Centered().At(Align::Center);
    panel.loadingText = text;
    panel.locHelper = LocalizationHelper::AddTo(text);
}

void BuildBlink(Object& root) {
    auto& blink = kit::Root(root).Floating().Add<UINotification>();
    // The frame reaches 8 beyond the root on each side. The component sits on the root and the
    // frame is a child, so the frame can be hidden without switching off the component.
    blink.blinkImage = kit::Frame(root, "Highlight", theme::Gold, 6, Infinity).Fill(-8);
    blink.notificationPanel = blink.blinkImage->object();
}

void BuildConsentForm(Object& root) {
    auto& form = root.Add<ads::ConsentForm>();
    const kit::DialogParts dialog = kit::Dialog(kit::Canvas(root, "Canvas", AdOrder), "Consent", "AD_CONSENT_TITLE");
    kit::Paragraph(dialog.body, "Description", "AD_CONSENT_DES").Height(120).Centered();
    // Both buttons end in the same Answer call and differ only in the flag. The component lives on
    // the root, above the canvas, and is also the owner that the click is bound to.
    kit::Button(dialog.buttons, "Decline", "DECLINE").OnClick(&form, [&form] { form.Answer(false); });
    kit::Button(dialog.buttons, "Accept", "ACCEPT", kit::Style::Primary).OnClick(&form, [&form] { form.Answer(true); });
}

void BuildAdScreen(Object& root) {
    auto& ad = root.Add<ads::AdScreen>();
    const auto canvas = kit::Canvas(root, "Canvas", AdOrder);
    kit::Scrim(canvas, "Scrim", 1);
    kit::Glow(canvas, "Glow", theme::Info.WithAlpha(0.25f), 640).At(Align::Center);
    kit::Icon(canvas, "ondemand_video", 128, theme::Info).At(Align::Center, 0, 128);
    kit::Title(canvas, "Title", "TEST_AD_TITLE").Width(900).Centered().At(Align::Center, 0, 8);
    kit::Paragraph(canvas, "Description", "TEST_AD_DES").Size(720, 64).Centered().At(Align::Center, 0, -64);
    ad.progress = kit::Bar(canvas, "Progress", theme::Info).Width(480).At(Align::Center, 0, -136);
    // The one part placed in the safe area, since it sits in a corner where a screen cut-out could
    // cover it. The rest is centred on the full canvas.
    kit::IconButton(kit::Safe(canvas), "CloseAd", "close")
        .At(Align::TopRight, theme::Margin, theme::Gap)
        .OnClick(&ad, &ads::AdScreen::Close);
}

}  // namespace

kit::RectNode Wordmark(Object& parent) {
    // No gap between the two words and widths fitted to their text, so they read as one centred
    // name in two colours. The titles are 140 high in a row of 120 and stand out above and below
    // it.
    const auto mark = kit::Row(parent, "Wordmark", 0, Align::Center).Size(720, 120);
    kit::Title(mark, "Slip", "SLIP").FontSize(112).Height(140).FitWidth().Shadowed();
    kit::Title(mark, "Angle", "ANGLE").FontSize(112).Height(140).FitWidth().Shadowed().Tint(theme::Accent);
    return mark;
}

void BuildOverlays(Object& root) {
    const auto canvas = kit::Canvas(root, "Overlays", OverlayOrder);
    BuildCarLoading(canvas);
    BuildDialog(canvas);
    // Built last so that it draws over the car-loading screen and the dialog. It is closed
    // directly, not through Fading, because SceneLoad is given the screen's canvas group and needs
    // no PanelOpen.
    const auto leaving = kit::Screen(canvas, "SceneLoad").Closed();
    auto& sceneLoad = leaving.Add<SceneLoad>();
    sceneLoad.CanvasGroup = leaving;
    sceneLoad.loadingText = LoadingBackdrop(leaving);
}

void BuildToast(Object& root) {
    const auto toast = kit::Root(root).Size(ToastWidth, 64);
    auto& item = root.Add<GameNotificationItem>();
    item.maxWidth = ToastWidth;
    item.layoutElement = root.Add<ui::LayoutElement>();
    item.canvasGroup = root.Add<ui::CanvasGroup>();
    // Toasts lie over live controls, so taps have to pass through them.
    item.canvasGroup->blocksRaycasts = false;
    const auto face = kit::Panel(toast, "Face").Fill();
    // The message keeps a fixed size while the face follows the toast's width, so the mask cuts
    // off what a narrower toast has no room for.
    face.Add<ui::Mask>();
    kit::Icon(face, "info", 28, theme::Accent).At(Align::Left, theme::Gap);
    // With a toast of 520 the message is 520 - 72 = 448 wide. It starts at 56, after the icon, and
    // ends at 504, which leaves 16 free on the right.
    const auto message = kit::Paragraph(face, "Message")
                             .Size(ToastWidth - ToastMessageInset, 56)
                             .At(Align::Left, 56)
                             .Aligned(Align::Left);
    item.messageText = message.Tint(theme::Ink);
    item.locHelper = LocalizationHelper::AddTo(message);
}

kit::RectNode BuildToasts(Object& safeArea) {
    // Room for three toasts: 3 * 64 plus two gaps of 8 makes 208 of the 216.
    const auto toasts =
        kit::Column(safeArea, "Toasts", 8, Align::Top).Size(ToastWidth, 216).At(Align::Top, 0, ToastLaneTop);
    auto& manager = toasts.Add<GameNotificationManager>();
    manager.notificationContainer = toasts;
    manager.notificationPrefab = Template("Toast", BuildToast);
    toasts.Add<NotificationManager>().blinkPrefab = Template("Blink", BuildBlink);
    return toasts;
}

// The component goes on the root and only the lane is under the canvas. The lane is 64 high, the
// height of a single toast. The caller still has to set writeFailing.
ProgressNotice& AddProgressNotice(Object& root, std::string name, int order) {
    const auto canvas = kit::Canvas(root, std::move(name), order);
    const auto lane =
        kit::Column(kit::Safe(canvas), "Toasts", 8, Align::Top).Size(ToastWidth, 64).At(Align::Top, 0, ToastLaneTop);
    auto& notice = root.Add<ProgressNotice>();
    notice.lane = lane.object();
    notice.toastPrefab = Template("Toast", BuildToast);
    return notice;
}

void BuildProgressNotice(Object& root) {
    auto& notice = AddProgressNotice(root, "Progress Notice", ProgressNoticeOrder);
    notice.lasting = true;
    // The newer garage's scenes, which have no index, tell of their own save.
    notice.writeFailing = []() -> std::optional<bool> {
        // An empty result is a third answer, neither failing nor fine, so a scene without an index
        // says nothing about the preferences.
        if (Scenes::ActiveIndex() == Scenes::NoIndex) return std::nullopt;
        return Prefs::WriteFailing();
    };
}

void BuildLoaderScreen(Object& root, SceneLoaderManager& loader) {
    const auto canvas = kit::Canvas(root);
    loader.locHelper = LocalizationHelper::AddTo(LoadingBackdrop(canvas));
    // The tip is centred 56 below the middle and spans 20 to 92 below it. The wordmark's lower
    // edge is 4 above the middle, so 24 stay free between them.
    loader.tipText = kit::Paragraph(canvas, "Tip").Size(800, 72).FontSize(22).Centered().At(Align::Center, 0, -56);
    // Mirrors the "Loading" text: the same inset of 64 from the side and the same 88 from the
    // bottom.
    loader.progressText =
        kit::Number(canvas, "Percent", {}, 28).Aligned(Align::Right).At(Align::BottomRight, LoadingInset, 88);
    loader.progressBar = kit::Bar(canvas, "Progress").Dock(Align::Bottom, 12, LoadingInset);
}

void RegisterAdScreens() {
    // Hands over the builders under the keys that the advertising types define, so this has to run
    // before either screen is asked for by its key.
    Template::Register(ads::ConsentForm::TemplateKey, BuildConsentForm);
    Template::Register(ads::AdScreen::TemplateKey, BuildAdScreen);
}

}  // namespace content
