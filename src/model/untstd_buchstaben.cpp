// The flag letters of a placement entry.

#include "base/kennbuchstaben.h"
#include "model/untstd.h"

namespace {
constexpr FlagBuchstabe kStdBuchstaben[] = {
    {'B', CUntStd::kZweiteHaelfte}, {'E', CUntStd::kErsteHaelfte}, {'F', CUntStd::kFixiert}, {'K', CUntStd::kMarkeK}};
}  // namespace

void CUntStd::WriteFlagLetters(std::string& text) const { AppendFlagLetters(text, m_nFlags, kStdBuchstaben); }

void CUntStd::ReadFlagLetters(std::string_view text) { ReadFlagLetterBits(text, m_nFlags, kStdBuchstaben); }
