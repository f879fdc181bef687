#pragma once
// lumavek-calc --details: what the CG rests on and the answers to the model's
// balance checks, as text and as JSON members of a file's object.

#include <string>

#include "model/model_details.h"
#include "numbers/text_format.h"

namespace lumavek::cli {

// The details as text in the run's format.
std::string DetailsText(const model::Model& m, const model::DetailsEvaluation& d, const TFormat& format);

// ", \"details\": {...}, \"balance\": [...]": members to append to the
// file's object; numbers at full double precision, the texts in format's
// language (numbers in them with its separator, the point for JSON).
std::string DetailsJsonMembers(const model::Model& m, const model::DetailsEvaluation& d, const TFormat& format);

}  // namespace lumavek::cli
