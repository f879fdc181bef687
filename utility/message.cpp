/*
 * Copies a wording character by character, putting an argument in place of each marker that has
 * one.
 */
#include "utility/message.h"

namespace utility {

std::string Substitute(std::string_view wording, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(wording.size());
    for (std::size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' && wording[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(wording[i + 1] - '1');
            // With two arguments %3 stays as written; %12 is %1 followed by a 2.
            if (n < arguments.size()) {
                text += arguments[n];
                ++i;
                continue;
            }
        }
        text += wording[i];
    }
    return text;
}

}  // namespace utility
