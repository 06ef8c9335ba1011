// A teacher's flag letters in its main record: the class-and-teacher
// letters, then A, B, C, D, n and W.

#include "base/kennbuchstaben.h"
#include "model/le.h"

namespace {
constexpr FlagBuchstabe kLeBuchstaben[] = {
    {'A', CLe::kFlagA},     {'B', CLe::kFlagB},        {'C', CLe::kFlagC},
    {'D', CLe::kFlagD},     {'n', CLe::kMaennlich},    {'W', CLe::kWeiblich},
};
}  // namespace

void CLe::WriteFlagLetters(std::string& text) const
{
    CKlaLe::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nLeFlagsA, kLeBuchstaben);
}

void CLe::ReadFlagLetters(std::string_view text)
{
    CKlaLe::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nLeFlagsA, kLeBuchstaben);
}
