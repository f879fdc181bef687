#pragma once
// The details behind a model's CG and the answers to its balance checks, as
// the details window and lumavek-calc --details show them. Plain C++.

#include <optional>
#include <string>
#include <vector>

#include "balance.h"
#include "details.h"
#include "evaluate.h"
#include "model.h"

namespace lumavek::model {

// The band of the model, 5 to 15 % when it has none.
TMarginBand MarginBandOf(const Model& model);

// The check's numbers from its texts; throws EConvertError for a text that
// is no number.
TBalanceInput BalanceInputOf(const BalanceEntry& entry);

struct BalanceAnswer {
    std::optional<std::string> error;  // Czech: why the check gives no answer
    TBalanceResult result;
};

struct DetailsEvaluation {
    std::optional<std::string> error;  // the calculation's failure, as Evaluate says it
    TDetails details;
    std::vector<BalanceAnswer> balance;  // one for each of the model's checks
};

DetailsEvaluation EvaluateDetails(const Model& model, Language language = Language::Czech);

// The details of a model whose evaluation e succeeded, by its layout's one
// computation (for the flying wing with the x/bSAT e used, the reading and
// the marker); throws the calculation's failures.
TDetails DetailsOf(const Model& model, const Evaluation& e);

// One check against the details.
BalanceAnswer AnswerBalance(const BalanceEntry& entry, const TDetails& details);

}  // namespace lumavek::model
