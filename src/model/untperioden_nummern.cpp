// Unique lesson numbers of the period tables after loading: a table whose
// number an earlier table already holds gets a new one, and all its copies
// take it. The first table holding a number keeps it, so that the records
// which name lessons by number still find theirs.

#include <algorithm>
#include <functional>
#include <set>

#include "base/periodenzahl.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

// The number a table stands for: its key, else that of its first copy
// with a number.
int TabellenNummer(const CUntPerioden& tabelle)
{
    if (tabelle.m_nNummer != 0) return tabelle.m_nNummer;
    for (const CUnt* kopie : tabelle.m_apKopien) {
        if (kopie != nullptr && kopie->m_nNummer != 0) return kopie->m_nNummer;
    }
    return 0;
}

void NummerGeben(CUntPerioden& tabelle, int nummer)
{
    tabelle.m_nNummer = nummer;
    for (CUnt* kopie : tabelle.m_apKopien) {
        if (kopie != nullptr) kopie->m_nNummer = nummer;
    }
}

// Walks the tables in order: a table without number or whose number an
// earlier one holds gets `neueNummer(belegt)`; every copy takes its
// table's number. `belegt` starts with every number in use.
void NummernEindeutig(const std::function<int(const std::set<int>&)>& neueNummer)
{
    if (GetPeriodenZahl() < 2) return;
    auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
    std::set<int> belegt;
    if (const CUntListe* liste = GetUntListe()) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            const CUnt* unt = liste->GetUnt(i);
            if (unt->m_pPerioden == nullptr && unt->m_nNummer > 0) belegt.insert(unt->m_nNummer);
        }
    }
    for (const auto& tabelle : tabellen) {
        if (const int nummer = TabellenNummer(*tabelle); nummer > 0) belegt.insert(nummer);
    }
    std::set<int> vergeben;
    for (const auto& tabelle : tabellen) {
        int nummer = TabellenNummer(*tabelle);
        if (nummer <= 0 || vergeben.count(nummer) != 0) {
            nummer = neueNummer(belegt);
            belegt.insert(nummer);
        }
        vergeben.insert(nummer);
        NummerGeben(*tabelle, nummer);
    }
}

}  // namespace

void RenumberPeriodLessons()
{
    NummernEindeutig([](const std::set<int>& belegt) {
        int nummer = CUntPerioden::kErsteLeseNummer;
        while (belegt.count(nummer) != 0) ++nummer;
        return nummer;
    });
}

void CUntPerioden::MakeNumbersUnique()
{
    NummernEindeutig([](const std::set<int>& belegt) {
        const int hoechste = belegt.empty() ? 0 : *belegt.rbegin();
        return std::max(hoechste + 1, kErsteDbNummer);
    });
}
