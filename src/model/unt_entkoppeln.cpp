// Splitting a coupled lesson: a new lesson from parts of an old one
// (InsertNew) and the single lessons of one coupling line (EntkoppelnZeile).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

CUnt* CUnt::InsertNew(std::unique_ptr<CUnt> unt, int position, CLe* le, CFa* fa, CKla* kla)
{
    CUntListe* liste = GetUntListe();
    if (unt == nullptr || liste == nullptr) return nullptr;
    unt->m_apFa.clear();
    unt->m_apKla.clear();
    unt->m_apLe.clear();
    unt->m_aKlaZeichen.clear();
    unt->m_aKoppZeilen.assign(1, CKoppZeile());
    // The number and the database row are the new lesson's own.
    unt->m_nNummer = 0;
    unt->m_nDbNummer = 0;
    unt->m_nDbZaehler = 0;
    unt->AssignNr(1);
    for (CElement* element : {static_cast<CElement*>(le), static_cast<CElement*>(fa), static_cast<CElement*>(kla)}) {
        unt->SetErstesElement(element);
    }
    unt->m_aKlaZeichen.assign(unt->m_apKla.size(), ' ');
    CUnt* neu = liste->Insert(position, std::move(unt));
    liste->SetAenderung(CUntListe::kUntNeu);
    MarkDokumentGeaendert();
    // Whether the new lesson also goes into the following periods is the
    // lesson input's question (CMaskeUnt::SaveUnt, a drop on the coupling
    // lines); the model only makes it.
    return neu;
}

CElement* CUnt::GetZeilenElement(char art, int zeile) const
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aKoppZeilen.size()) return nullptr;
    const CKoppZeile& koppZeile = m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    switch (art) {
    case 'F':
    case 'L':
        return koppZeile.GetElement(*this, art);
    case 'K':
        return koppZeile.m_aKlaIndex.empty() ? nullptr : GetKla(koppZeile.m_aKlaIndex.front());
    default:
        return nullptr;
    }
}

CUnt* CUnt::EntkoppelnZeile(int zeile, const CElement* element, CUntFolg* folge)
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aKoppZeilen.size()) return nullptr;
    const CKoppZeile quelle = m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    auto* le = static_cast<CLe*>(GetZeilenElement('L', zeile));
    auto* fa = static_cast<CFa*>(GetZeilenElement('F', zeile));
    CRaum* raum = GetRaumOfZeile(zeile);

    std::vector<CKla*> klassen;
    quelle.GetKlassen(*this, klassen);
    std::erase(klassen, nullptr);
    const bool ohneKlassen = klassen.empty();
    if (ohneKlassen) klassen.push_back(nullptr);

    CUnt* ergebnis = nullptr;
    for (CKla* kla : klassen) {
        CUnt* neu = InsertNew(CloneBasis(), -1, le, fa, kla);
        if (neu == nullptr) continue;
        if (!ohneKlassen) {
            CopyKurswahlen(*neu);
            if (klassen.size() == 1) {
                CKoppZeile& ziel = neu->m_aKoppZeilen.front();
                ziel.m_nSchueler1 = quelle.m_nSchueler1;
                ziel.m_nSchueler2 = quelle.m_nSchueler2;
                if (ziel.m_nSchueler1 != 0) ziel.m_nFlags &= static_cast<std::uint8_t>(~CKoppZeile::kAnzahl1Leer);
                if (ziel.m_nSchueler2 != 0) ziel.m_nFlags &= static_cast<std::uint8_t>(~CKoppZeile::kAnzahl2Leer);
            }
        }
        if (raum != nullptr) neu->SetRaumFuerElement(raum, fa);
        neu->CalcWertFaktor();
        neu->ResetStd();
        if (folge != nullptr) folge->AddUnt(neu);
        if (element != nullptr && neu->HasElement(element, 0)) ergebnis = neu;
    }
    return ergebnis;
}
