// libFuzzer entry: every layout from the entered texts to the shown results.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return lumavek::fuzz::LayoutsTarget(data, size);
}
