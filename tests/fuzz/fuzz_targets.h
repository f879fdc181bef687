#pragma once
// Inputs for the fuzz targets, shared by the libFuzzer builds and the replay
// of the checked-in corpus in the ordinary test run.
//
// layouts input: the first byte chooses the layout (byte % 4: 0 classic,
// 1 biplane, 2 canard, 3 flying wing) and the decimal separator ((byte / 4)
// % 2: 0 comma, 1 full stop), so "0" is classic with a comma; then, after a
// line break, the field texts one per line in the window's order; missing
// fields are empty. For the flying wing one more line gives the chart row
// read off in stage 2.
#include <cstddef>
#include <cstdint>

namespace lumavek::fuzz {

int TextToNumberTarget(const std::uint8_t* data, std::size_t size);
int LayoutsTarget(const std::uint8_t* data, std::size_t size);

}  // namespace lumavek::fuzz
