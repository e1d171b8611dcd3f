// Turns pro-material values into shader properties.
#pragma once

#include "engine/render/PropertyBlock.h"
#include "game/classic/core/records/ProMaterial.h"

engine::PropertyBlock SingleToneBlock(const ProMaterial& values);
engine::PropertyBlock DualToneBlock(const ProMaterial& values, bool dualOn);
