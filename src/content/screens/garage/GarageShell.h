// The frame round the newer garage's screens: the header with the wallet, and a rail of tabs for each section.
#pragma once

#include "content/scenes/garage/GarageStage.h"
#include "content/screens/garage/GarageWidgets.h"

class GarageUIScreenController;

namespace content::garage_screens {

class GarageShell {
public:
    GarageShell(engine::Object& root, const GarageStage& stage);

    struct Section {
        kit::RectNode root, rail;
    };

    // A section's title and its empty rail, which `entrance` opens.
    Section AddSection(GarageUIState state, kit::ButtonNode entrance, std::string_view title);
    // A tab on the rail, named as its state, and its page, which starts hidden.
    kit::RectNode AddTab(const Section& section, GarageUIState state, std::string_view icon);
    kit::RectNode AddPage(engine::Object& parent, std::string name);
    // Also shows this with the state that was added last.
    void AlsoShow(engine::Object& panel);
    // Hides the showroom behind the state that was added last.
    void DimBackdrop() { AlsoShow(backdrop); }

    GarageStage stage;
    GarageUIScreenController& screens;  // on an object that is always active
    kit::Node<engine::ui::Canvas> canvas;
    kit::ImageNode backdrop;
    kit::RectNode safe, header;
    kit::RectNode dialogs;  // covers the screen, above all else

private:
    void AddHeader();
    void AddWallet();
    void AddShortOfMoneyDialog();
    void Bind(GarageUIState state, kit::ButtonNode button, engine::Object& panel, bool isSection);
    void FreeCameraOn(kit::ButtonNode button);
};

}  // namespace content::garage_screens
