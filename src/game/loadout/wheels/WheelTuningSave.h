// A car's wheel tuning in the save: five values between 0 and 1 for each axle.
#pragma once

#include "game/services/ServicesFwd.h"
#include "game/services/save/SaveData.h"

enum class WheelAxle { Front, Rear };
ENUM_NAMES(WheelAxle, Front, Rear)

struct WheelTuningSave {
    using Tuning = Talvoric::Service::Save::WheelTuningAxleSave;
    using Value = float Tuning::*;
    using CarId = const std::string&;

    static constexpr float DefaultSize = Tuning{}.size01;
    static constexpr float DefaultWidth = Tuning{}.width01;
    static constexpr float DefaultThird = Tuning{}.third01;
    static constexpr float DefaultCamber = Tuning{}.camber01;
    static constexpr float DefaultOffset = Tuning{}.offset01;

    // Null without a save or a car id, and for a car that has no record unless `create` is set.
    static Talvoric::Service::Save::CarStateSave* GetCar(ISaveService* save, CarId carId, bool create);
    static Tuning* GetAxleSave(ISaveService* save, CarId carId, WheelAxle axle, bool create);

    // The defaults for a car that has no record.
    static Tuning Read(ISaveService* save, CarId carId, WheelAxle axle);
    // Clamps the value and writes the file. Throws without a save or a car id.
    static void Write(ISaveService* save, CarId carId, WheelAxle axle, Value which, float value);

    static float GetSize01(ISaveService* s, CarId car, WheelAxle axle) { return Read(s, car, axle).size01; }
    static float GetWidth01(ISaveService* s, CarId car, WheelAxle axle) { return Read(s, car, axle).width01; }
    static float GetThird01(ISaveService* s, CarId car, WheelAxle axle) { return Read(s, car, axle).third01; }
    static float GetCamber01(ISaveService* s, CarId car, WheelAxle axle) { return Read(s, car, axle).camber01; }
    static float GetOffset01(ISaveService* s, CarId car, WheelAxle axle) { return Read(s, car, axle).offset01; }

    static void SetSize01(ISaveService* s, CarId car, WheelAxle a, float v) { Write(s, car, a, &Tuning::size01, v); }
    static void SetWidth01(ISaveService* s, CarId car, WheelAxle a, float v) { Write(s, car, a, &Tuning::width01, v); }
    static void SetThird01(ISaveService* s, CarId car, WheelAxle a, float v) { Write(s, car, a, &Tuning::third01, v); }
    static void SetCamber01(ISaveService* s, CarId car, WheelAxle a, float v) {
        Write(s, car, a, &Tuning::camber01, v);
    }
    static void SetOffset01(ISaveService* s, CarId car, WheelAxle a, float v) {
        Write(s, car, a, &Tuning::offset01, v);
    }
};
