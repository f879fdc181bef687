#pragma once
// The windows' texts kept to be set again at a change of language
// (common/window_texts.h), under the forms kit's names.

#include "common/window_texts.h"

namespace forms {

using common::ApplyTexts;
using common::ApplyTextsOf;
using common::Retranslated;
using common::SetText;
using common::TextRole;
using common::TextsRetranslated;
using common::TranslatedToEnglish;
using common::TrText;
using common::WithText;

}  // namespace forms
