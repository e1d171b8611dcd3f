// Types that say what a plain field stands for, to whoever authors it. They change nothing at run time.
#pragma once

#include <string>

// An enumeration field that holds a set of flags.
template <class E>
using EnumFlagsAttribute = E;
// A physics layer's number.
using LayerAttribute = int;
// An object tag.
using TagAttribute = std::string;
