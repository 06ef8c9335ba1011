#pragma once
// The small school of the DIF/ASCII tests: the model-test school with its
// members filled so that every column of the classic files carries a value
// (some left "not given"), a department, break supervisions and lessons.

#include <filesystem>

#include "support/schuljahrschule.h"

class CAbt;
class CUnt;

namespace difschule {

struct Zusatz {
    CAbt* abt = nullptr;
    CUnt* unt1 = nullptr;  // 3 periods, classes 1a and 1b, Hugo, DE, R101; placed twice
    CUnt* unt2 = nullptr;  // a half period: 3 stored periods, 2a, Maier, MA
    CUnt* unt3 = nullptr;  // ignored in the timetable
    CUnt* unt4 = nullptr;  // deleted
};

Zusatz Fuellen(const fixture::Schule& s);

}  // namespace difschule

// The school of the model tests in the school year 2024/25; the aliases the
// files name go with the school.
class DifSchulTest : public SchuljahrSchulTest {
protected:
    void TearDown() override;
    // Files of the test in a fresh folder.
    std::filesystem::path Ordner();
};
