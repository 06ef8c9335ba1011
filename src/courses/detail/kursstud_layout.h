#pragma once
// The column layout of one pane of the course/student window, kept in the
// views settings' section "KURSSULER".

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "courses/kursstud_kern.h"
#include "grid/spaltenlayout.h"

struct CKursStudKern::CLayout {
    CLayout(std::string_view schluessel, int anzahl) : speicher("KURSSULER"), reihenfolge(anzahl), breiten(anzahl)
    {
        speicher.SetKeys(std::string("ColOrder") + std::string(schluessel) + "_3",
                         std::string("ColWidths") + std::string(schluessel) + "_3", {});
        speicher.Load(anzahl, reihenfolge, breiten, kursstud::kStandardBreite);
    }
    void Speichern() { speicher.Save(static_cast<int>(reihenfolge.size()), reihenfolge, breiten); }
    [[nodiscard]] int Summe() const { return std::accumulate(breiten.begin(), breiten.end(), 0); }

    CSpaltenLayout speicher;
    std::vector<int> reihenfolge;  // grid column of each logical column
    std::vector<int> breiten;      // twips of each logical column
};
