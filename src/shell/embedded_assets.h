#pragma once
// The pages built into the program (generated from dist/ at build time).
#include "context/asset_set.h"

namespace barnlow {

AssetSet embedded_asset_set();

}  // namespace barnlow
