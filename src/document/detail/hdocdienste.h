#pragma once
// Small helpers the parts of the document share: the batch flag and the
// program profile's [Settings] of the application object, single text lines
// for ShowMeldung and the comparison of two file paths.

#include <filesystem>
#include <string_view>

namespace hdoc_detail {

// A batch action of the command line runs.
[[nodiscard]] bool IstBatch();
// [Settings] `key` of the program profile; the default without an
// application object.
[[nodiscard]] int Einstellung(std::string_view key, int vorgabe);
// Line `zeile` of text `nr` as ShowMeldung takes a single line.
[[nodiscard]] constexpr int TextZeile(int nr, int zeile) { return -(nr * 100 + zeile); }
// True when both paths name the same file (the same file on disk when both
// exist, else the same absolute path).
[[nodiscard]] bool GleicheDatei(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace hdoc_detail
