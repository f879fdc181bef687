#pragma once
// lumavek-calc --details: what the CG rests on and the answers to the model's
// balance checks, as text and as JSON members of a file's object.

#include <string>
#include <string_view>

#include "model_details.h"

namespace lumavek::cli {

// Czech text (the windows' words), numbers with the separator.
std::string DetailsText(const model::Model& m, const model::DetailsEvaluation& d, std::string_view separator);

// ", \"details\": {...}, \"balance\": [...]": members to append to the
// file's object; numbers at full double precision.
std::string DetailsJsonMembers(const model::Model& m, const model::DetailsEvaluation& d);

}  // namespace lumavek::cli
