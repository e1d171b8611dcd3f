// The text fields of the data assets that must hold an item type or a mission type, and the lists that they pick from.
#pragma once

#include <string>
#include <vector>

// Fields of one asset, each as its path of keys. The path goes through lists, and "*" stands for any key.
struct MarkedFields {
    std::string asset;
    std::vector<std::string> paths;
};

struct ItemListAttribute {
    static std::vector<std::string> Choices();
    static std::vector<MarkedFields> Marked();
};

struct MissionListAttribute {
    static std::vector<std::string> Choices();
    static std::vector<MarkedFields> Marked();
};

// One line for each marked field that is neither empty nor among its choices, with its file and field.
std::vector<std::string> FindUnknownTypes();
