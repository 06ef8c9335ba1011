#pragma once
// The values of the partial band optimisation's parameter dialog as OK
// takes them over: the clamps of the typed values and the three weights
// normalised to the largest of them.

class CFensterTeilOpt;
class CKursPlanung;

struct STeilOptGewichte {
    int maxProzent = 0;
    int minProzent = 0;
    int kollProzent = 0;
};

// B = max(A_max, A_min, K * 125 / 100); each weight in per cent of B, the
// collision weight at least 60 (integer arithmetic).
[[nodiscard]] STeilOptGewichte TeilOptGewichte(int aMax, int aMin, int k);

// The values as typed into the dialog.
struct STeilOptEingaben {
    int baender = 0;
    int optZahl = 0;
    int kurseJeBand = 0;
    int aMax = 0;
    int aMin = 0;
    int k = 0;
    int maxKollisionen = 0;
    bool neuZuordnen = true;
};

// The clamped values and the weights go into the descriptor; A_min and
// A_max, which the course optimisation shares, into the course planning.
// Bands: at least those taken over and at least 2, at most what a band set
// holds (32).
void TeilOptWerteUebernehmen(const STeilOptEingaben& eingaben, CFensterTeilOpt& fenster, CKursPlanung& planung);
