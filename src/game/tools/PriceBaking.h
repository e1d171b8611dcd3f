// Runs the price calculator over the data files.
#pragma once

#include <string>
#include <vector>

// Bakes the prices and rewrites, under Files::assetFolder, the files in which one has changed; all else in them stays.
// Gives their paths. Throws std::runtime_error, with every file as it was, when that cannot be done.
std::vector<std::string> BakePrices();
