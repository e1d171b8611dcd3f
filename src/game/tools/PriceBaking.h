// Runs the price calculator over the data files.
#pragma once

#include <string>
#include <vector>

// Bakes the prices and rewrites, under Files::assetFolder, the files in which one has changed; all else in them stays.
// A car on the price list that has no parts in the customisation settings gets the first car's, priced for it.
// Gives their paths. Throws std::runtime_error, with every file as it was, when that cannot be done.
std::vector<std::string> BakePrices();
