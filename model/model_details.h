#pragma once
// The details behind a model's CG and the answers to its balance checks, as
// the details window and lumavek-calc --details show them. Plain C++.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/balance.h"
#include "calc/details.h"
#include "model/evaluate.h"
#include "model/model.h"
#include "calc/texts.h"

namespace lumavek::model {

// The band of the model, 5 to 15 % when it has none.
TMarginBand MarginBandOf(const Model& model);

// The check's numbers from its texts; throws EConvertError for a text that
// is no number.
TBalanceInput BalanceInputOf(const BalanceEntry& entry);

// The reference of a check as the file keeps it, and back.
BalanceReferenceTexts ReferenceTexts(const TBalanceReference& reference);
TBalanceReference ReferenceOf(const BalanceReferenceTexts& texts);

// A check made now against the details: keeps their reference and, held at
// the target, the place it was held at.
void KeepReference(BalanceEntry& entry, const TDetails& details);

struct BalanceAnswer {
    // Why the check gives no answer, as the windows say it (Czech) ...
    std::optional<std::string> error;
    // ... and as a text, for an input the check cannot take (none for a
    // failure of the calculation, whose messages are the same in every
    // language).
    std::optional<TText> errorText;
    TBalanceResult result;             // from its readings against its reference
    TBalanceReference reference;       // its own; the model's of today for a check that kept none
    bool referenceKept = false;
    bool heldAtKept = true;  // held at the target: false when the place was not kept
    bool differsToday = false;  // its reference is not the model's of today
    // Its CG against the model's numbers of today, when they differ.
    std::optional<double> todayMargin;
    std::optional<TVerdict> todayVerdict;
    std::optional<double> todayTarget;  // the model's target of today, when it is another
};

// What the answer rests on, when it is not plainly the model of today, in
// parts: "změřeno při jiných rozměrech modelu", "podle dnešních rozměrů
// rezerva …", "rozměry při měření nejsou uloženy", the held place not kept.
// Empty otherwise.
std::vector<TText> BalanceNotes(const BalanceAnswer& answer);
// The parts in one line, "; " between them.
std::string BalanceNote(const BalanceAnswer& answer, const TFormat& format);

struct DetailsEvaluation {
    std::optional<std::string> error;  // the calculation's failure, as Evaluate says it
    TDetails details;
    std::vector<BalanceAnswer> balance;  // one for each of the model's checks
};

// The calculation's failure is said in format's language; the details are
// computed from the file's texts.
DetailsEvaluation EvaluateDetails(const Model& model, const TFormat& format = {});

// The details of a model whose evaluation e succeeded, by its layout's one
// computation (for the flying wing with the x/bSAT e used, the reading and
// the marker); throws the calculation's failures.
TDetails DetailsOf(const Model& model, const Evaluation& e);

// One check, against its own reference; details: the model's of today.
BalanceAnswer AnswerBalance(const BalanceEntry& entry, const TDetails& details);

}  // namespace lumavek::model
