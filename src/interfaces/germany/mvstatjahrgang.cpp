#include "interfaces/germany/mvstatjahrgang.h"

#include <array>

namespace {

// Unit code by class grade code (index 0 stands for "none").
constexpr std::array<int, 29> kMvStatJahrgangsKarte{
    0,                                              // none
    0,  1,  1,  2,  3,  4,  7,  8,  10, 12, 16, 17, 18, 19,  // 1 .. 14
    20, 21, 24, 25, 26, 29, 30, 31, 32, 35, 36, 37, 38, 0,   // 15 .. 28
};

// One row of the combination table: a code so far in [aVon, aBis] and a
// next code in [bVon, bBis] (other than the code so far) give `ergebnis`.
struct MvStatJahrgangsPaar {
    int aVon;
    int aBis;
    int bVon;
    int bBis;
    int ergebnis;
};

constexpr std::array kMvStatJahrgangsPaare{
    MvStatJahrgangsPaar{2, 2, 3, 3, 5},
    MvStatJahrgangsPaar{3, 3, 2, 2, 5},    MvStatJahrgangsPaar{3, 3, 4, 4, 6},
    MvStatJahrgangsPaar{4, 4, 3, 3, 6},
    MvStatJahrgangsPaar{5, 5, 2, 3, 5},
    MvStatJahrgangsPaar{6, 6, 3, 4, 6},
    MvStatJahrgangsPaar{7, 7, 8, 8, 9},    MvStatJahrgangsPaar{7, 7, 10, 10, 15}, MvStatJahrgangsPaar{7, 7, 12, 12, 15},
    MvStatJahrgangsPaar{7, 7, 16, 21, 23},
    MvStatJahrgangsPaar{8, 8, 7, 7, 9},    MvStatJahrgangsPaar{8, 8, 10, 10, 11}, MvStatJahrgangsPaar{8, 8, 12, 12, 15},
    MvStatJahrgangsPaar{8, 8, 16, 21, 23},
    MvStatJahrgangsPaar{9, 9, 7, 8, 9},    MvStatJahrgangsPaar{9, 9, 10, 10, 15}, MvStatJahrgangsPaar{9, 9, 12, 12, 15},
    MvStatJahrgangsPaar{9, 9, 16, 21, 23},
    MvStatJahrgangsPaar{10, 10, 7, 7, 15}, MvStatJahrgangsPaar{10, 10, 8, 8, 11}, MvStatJahrgangsPaar{10, 10, 12, 12, 13},
    MvStatJahrgangsPaar{10, 10, 16, 21, 23},
    MvStatJahrgangsPaar{11, 11, 8, 8, 11}, MvStatJahrgangsPaar{11, 11, 10, 10, 11}, MvStatJahrgangsPaar{11, 11, 7, 7, 15},
    MvStatJahrgangsPaar{11, 11, 12, 12, 15}, MvStatJahrgangsPaar{11, 11, 16, 21, 23},
    MvStatJahrgangsPaar{12, 12, 7, 8, 15}, MvStatJahrgangsPaar{12, 12, 10, 10, 13}, MvStatJahrgangsPaar{12, 12, 16, 16, 14},
    MvStatJahrgangsPaar{12, 12, 17, 21, 23},
    MvStatJahrgangsPaar{13, 13, 10, 10, 13}, MvStatJahrgangsPaar{13, 13, 12, 12, 13}, MvStatJahrgangsPaar{13, 13, 7, 8, 15},
    MvStatJahrgangsPaar{13, 13, 16, 21, 23},
    MvStatJahrgangsPaar{14, 14, 12, 12, 14}, MvStatJahrgangsPaar{14, 14, 16, 16, 14}, MvStatJahrgangsPaar{14, 14, 7, 8, 23},
    MvStatJahrgangsPaar{14, 14, 10, 10, 23}, MvStatJahrgangsPaar{14, 14, 17, 21, 23},
    MvStatJahrgangsPaar{15, 15, 7, 8, 15}, MvStatJahrgangsPaar{15, 15, 10, 10, 15}, MvStatJahrgangsPaar{15, 15, 12, 12, 15},
    MvStatJahrgangsPaar{15, 15, 16, 21, 23},
    MvStatJahrgangsPaar{16, 16, 12, 12, 14}, MvStatJahrgangsPaar{16, 16, 7, 8, 23}, MvStatJahrgangsPaar{16, 16, 10, 10, 23},
    MvStatJahrgangsPaar{16, 16, 17, 21, 22}, MvStatJahrgangsPaar{16, 16, 24, 26, 28},
    MvStatJahrgangsPaar{17, 22, 7, 8, 23}, MvStatJahrgangsPaar{17, 22, 10, 10, 23}, MvStatJahrgangsPaar{17, 22, 12, 12, 23},
    MvStatJahrgangsPaar{17, 22, 16, 21, 22}, MvStatJahrgangsPaar{17, 22, 24, 26, 28},
    MvStatJahrgangsPaar{23, 23, 7, 8, 23}, MvStatJahrgangsPaar{23, 23, 10, 10, 23}, MvStatJahrgangsPaar{23, 23, 12, 12, 23},
    MvStatJahrgangsPaar{23, 23, 16, 21, 23},
    MvStatJahrgangsPaar{24, 27, 16, 21, 28}, MvStatJahrgangsPaar{24, 27, 24, 26, 27},
    MvStatJahrgangsPaar{28, 28, 16, 21, 28}, MvStatJahrgangsPaar{28, 28, 24, 26, 28},
    MvStatJahrgangsPaar{29, 33, 29, 32, 33},
};

}  // namespace

int MvStatEinheitJahrgang(int klassenJahrgang)
{
    if (klassenJahrgang < 0 || klassenJahrgang >= static_cast<int>(kMvStatJahrgangsKarte.size())) return 0;
    return kMvStatJahrgangsKarte[static_cast<std::size_t>(klassenJahrgang)];
}

int MergeJahrgang(int a, int b)
{
    if (a == b) return a;
    for (const MvStatJahrgangsPaar& paar : kMvStatJahrgangsPaare) {
        if (a >= paar.aVon && a <= paar.aBis && b >= paar.bVon && b <= paar.bBis) return paar.ergebnis;
    }
    return 0;
}
