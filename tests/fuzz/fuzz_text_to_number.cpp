// libFuzzer entry: the conversion of a field's text to a number.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return lumavek::fuzz::TextToNumberTarget(data, size);
}
