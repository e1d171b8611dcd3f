/*
 * Maps a car's look and its owned parts to named fields in an archive, and derives a first set of
 * owned parts from a look. Each Fields method pairs a key with a member, so a key has to keep its
 * spelling for records that are already stored under it.
 */
#include "game/vehicle/records/CarCustomizeData.h"

#include "engine/storage/Record.h"

using namespace engine;

void SerilizeColor::Fields(Archive& a) {
    a("r", r)("g", g)("b", b);
}

// The keys mirror the member names exactly, including the capitals of BodyTextureIndex and
// VinilsTextureIndex. A new member needs a line here as well, or it is compared by operator== but
// not archived.
void CarCustomizeData::Fields(Archive& a) {
    a("bodyColor", bodyColor)("bodyColor2", bodyColor2);
    a("bodyMaterialIndex", bodyMaterialIndex)("bodyUV", bodyUV);
    a("frontRimColor", frontRimColor)("frontWheelMaterialIndex", frontWheelMaterialIndex);
    a("backRimColor", backRimColor)("rearWheelMaterialIndex", rearWheelMaterialIndex);
    a("glassColor", glassColor)("frontCalliperColor", frontCalliperColor);
    a("backCalliperColor", backCalliperColor)("wheelColorFront", wheelColorFront);
    a("wheelColorRear", wheelColorRear)("BodyTextureIndex", BodyTextureIndex);
    a("VinilsTextureIndex", VinilsTextureIndex)("frontWheelOffset", frontWheelOffset);
    a("frontWheelCamber", frontWheelCamber)("rearWheelOffset", rearWheelOffset);
    a("rearWheelCamber", rearWheelCamber)("fullBody", fullBody);
    a("fBumper", fBumper)("fFender", fFender);
    a("rFender", rFender)("rBumper", rBumper);
    a("hood", hood)("skirt", skirt);
    a("spoiler", spoiler)("frontRimIndex", frontRimIndex);
    a("backRimIndex", backRimIndex)("frontTiresType", frontTiresType);
    a("backTiresType", backTiresType)("frontRimSize", frontRimSize);
    a("backRimSize", backRimSize)("frontRimOffset", frontRimOffset);
    a("backRimOffset", backRimOffset);
}

// The braces list two elements, the worn index and stock: a bumper of 3 gives {3, 0}, and a stock
// one gives {0, 0}. Parentheses would instead make a vector of 3 zeros. Colours, materials and the
// body texture have no list, so nothing is recorded for them.
CarCustomizeHaveData::CarCustomizeHaveData(const CarCustomizeData& look)
    : fullBody{look.fullBody, 0},
      fBumper{look.fBumper, 0},
      fFender{look.fFender, 0},
      rFender{look.rFender, 0},
      rBumper{look.rBumper, 0},
      hood{look.hood, 0},
      skirt{look.skirt, 0},
      spoiler{look.spoiler, 0},
      vinils{look.VinilsTextureIndex, 0},
      frontRims{look.frontRimIndex, 0},
      rearRims{look.backRimIndex, 0},
      frontWheels{look.frontTiresType, 0},
      rearWheels{look.backTiresType, 0} {}

void CarCustomizeHaveData::Fields(Archive& a) {
    a("fullBody", fullBody)("fBumper", fBumper);
    a("fFender", fFender)("rFender", rFender);
    a("rBumper", rBumper)("hood", hood);
    a("skirt", skirt)("spoiler", spoiler);
    // Some lists differ in name from the look's members: vinils holds VinilsTextureIndex values,
    // and the wheels hold tyre types.
    a("vinils", vinils)("frontRims", frontRims);
    a("rearRims", rearRims)("frontWheels", frontWheels);
    a("rearWheels", rearWheels);
}
