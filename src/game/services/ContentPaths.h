// Where the content databases lie among the data assets.
#pragma once

#include <string_view>

namespace Talvoric::Service::ContentPaths {

// Pairs each content folder with the path of the database inside it, as constants fixed at compile
// time. Database is a full path that repeats Root, so the two are not to be joined. The last part
// is spelled "DataBase" for Cars and Garage but "Database" for the others, so it cannot be derived
// from Root.
struct Folder {
    std::string_view Root;
    std::string_view Database;
};

inline constexpr Folder Cars{"CarDatabase", "CarDatabase/CarDataBase"};
inline constexpr Folder Garage{"GarageDatabase", "GarageDatabase/GarageDataBase"};
inline constexpr Folder Currency{"CurrencyDatabase", "CurrencyDatabase/CurrencyDatabase"};
inline constexpr Folder Container{"ContainerDatabase", "ContainerDatabase/ContainerDatabase"};
inline constexpr Folder Wheel{"WheelDatabase", "WheelDatabase/WheelDatabase"};
inline constexpr Folder Rim{"RimDatabase", "RimDatabase/RimDatabase"};
inline constexpr Folder Skin{"SkinDatabase", "SkinDatabase/SkinDatabase"};
inline constexpr Folder Performance{"CarPerformance", "CarPerformance/CarPerformanceDatabase"};
inline constexpr Folder Color{"ColorDatabase", "ColorDatabase/ColorDatabase"};

}  // namespace Talvoric::Service::ContentPaths
