// The editing operations of the course band matrix on the model's bands.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "courses/bandmatrix_kern.h"
#include "courses/kurs_kollisionen.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_refresh.h"
#include "model/splitunt.h"
#include "model/untliste.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"

namespace {

bool BandHatUnt(const CUntFolg& band, const CUnt* unt)
{
    return std::find(band.m_apUnterrichte.begin(), band.m_apUnterrichte.end(), unt) != band.m_apUnterrichte.end();
}


// The number behind a leading "C" of the name; -1 when there is none.
int BandNummerNachC(const std::string& name)
{
    if (name.size() < 2 || name[0] != 'C') return -1;
    int nummer = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) return -1;
        nummer = std::min(nummer * 10 + (name[i] - '0'), 1000000);
    }
    return nummer;
}

}  // namespace

std::string TeilBandName(std::string_view name)
{
    std::string neu(name);
    const std::size_t strich = neu.rfind('_');
    const bool ziffern = strich != std::string::npos &&
                         std::all_of(neu.begin() + static_cast<std::ptrdiff_t>(strich) + 1, neu.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    if (!ziffern) neu += "_1";
    return neu;
}

int CBandMatrix::BandAktion(int kurs, int band, int aktion, int flags)
{
    if (aktion == kNeu) {
        if (CDbTabUser::HatRecht(249, 0, 2) == 0 || CDbTabUser::CheckRecht(249) == 0) return -1;
        Neu();
        return 0;
    }
    CUntFolg* b = GetBand(band);
    if (b == nullptr || GetKurs(kurs) == nullptr) return -1;
    if (CDbTabUser::CheckEdit(b, CDb::kAktionUntGruppe, 0, 0) == 0) return 0;
    int ergebnis = 0;
    switch (aktion) {
    case kHinzu: ergebnis = KursHinzu(kurs, *b, flags); break;
    case kEntfernen: ergebnis = KursEntfernen(kurs, *b, flags); break;
    case kUmschalten:
        ergebnis = BandHatUnt(*b, GetKurs(kurs)->m_pUnt) ? KursEntfernen(kurs, *b, flags) : KursHinzu(kurs, *b, flags);
        break;
    case kLoeschen:
        b->m_nFlags1 |= CUntFolg::kGeloescht;
        if ((flags & kSerie) == 0) {
            m_bGeaendert = true;
            FillBaender();
        }
        break;
    case kFixieren:
        b->m_nFlags1 ^= CUntFolg::kFixiert;
        if ((flags & kSerie) == 0) Berechne();
        break;
    default: return -1;
    }
    if (ergebnis == 0 && (flags & kSerie) == 0) MarkDokumentGeaendert();
    return ergebnis;
}

int CBandMatrix::KursHinzu(int kurs, CUntFolg& band, int flags)
{
    CKurs* k = GetKurs(kurs);
    CUnt* unt = k->m_pUnt;
    const int offen = k->m_nOffen;
    if (offen == 0) {
        ShowMeldung(40070);
        return -1;
    }
    CKursKollisionen kollisionen;
    const int befund = TheKursBestand().FindKollisionen(&band.m_apUnterrichte, k, kollisionen);
    if ((befund & 0x100) != 0) {
        ShowMeldungText(FormatLinguaText(40073, 1, k->GetLehrerName().c_str()));
        return -1;
    }
    if ((befund & 0x200) != 0) {
        const std::string frage = FormatLinguaText(40072, 1, kollisionen.Summe(CKursKollisionen::kStudenten)) + "\n" +
                                  LinguaText(40072, 2);
        if (ShowMeldungText(frage, MB_YESNO | MB_ICONQUESTION) != IDYES) return -1;
    }
    if (band.m_nGleichzeitig == 0) band.m_nGleichzeitig = static_cast<std::uint8_t>(offen);
    if (offen < band.m_nGleichzeitig) {
        if (ShowMeldung(40071, {}, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) return -1;
        TeileBand(band, offen);
    }
    if (m_pUndo != nullptr) {
        m_pUndo->BeginStep();
        m_pUndo->AddBandAenderung(CUndoEintrag::kBandHinzu, band.m_strName, *unt, k->m_pFa);
    }
    band.AddUnt(unt);
    NachAenderung(band, flags);
    return 0;
}

int CBandMatrix::KursEntfernen(int kurs, CUntFolg& band, int flags)
{
    CKurs* k = GetKurs(kurs);
    if (m_pUndo != nullptr) {
        m_pUndo->BeginStep();
        m_pUndo->AddBandAenderung(CUndoEintrag::kBandEntfernt, band.m_strName, *k->m_pUnt, k->m_pFa);
    }
    std::erase(band.m_apUnterrichte, k->m_pUnt);
    NachAenderung(band, flags);
    return 0;
}

void CBandMatrix::NachAenderung(CUntFolg& band, int flags)
{
    band.UpdateKlassen();
    band.CheckGleichzeitig(CUntFolg::kNurPruefen | CUntFolg::kStudentenZaehlen);
    if ((flags & kSerie) == 0) {
        Berechne();
        m_bGeaendert = true;
    }
}

void CBandMatrix::Neu()
{
    auto& folgen = TheDaten().m_apUntFolgen;
    std::string name = "C" + std::to_string(folgen.size());
    const auto lebend = [](const auto& f) { return f != nullptr && !f->IsGeloescht(); };
    if (std::any_of(folgen.begin(), folgen.end(), [&](const auto& f) { return lebend(f) && f->m_strName == name; })) {
        int groesste = 0;
        for (const auto& f : folgen) {
            if (lebend(f)) groesste = std::max(groesste, BandNummerNachC(f->m_strName));
        }
        name = "C" + std::to_string(groesste + 1);
    }
    CUntFolg* band = NewUntGruppe(CUntFolg::kKursband, name);
    band->m_nGleichzeitig = 0;
    FillBaender();
    m_bGeaendert = true;
    MarkDokumentGeaendert();
}

CUntFolg* CBandMatrix::TeileBand(CUntFolg& band, int stunden)
{
    CUntFolg* neu = NewUntGruppe(CUntFolg::kKursband, TeilBandName(band.m_strName));
    neu->m_apUnterrichte = band.m_apUnterrichte;
    neu->m_nGleichzeitig = static_cast<std::uint8_t>(std::max(0, band.m_nGleichzeitig - stunden));
    band.m_nGleichzeitig = static_cast<std::uint8_t>(std::clamp(stunden, 0, 255));
    neu->UpdateKlassen();
    FillBaender();
    m_bGeaendert = true;
    MarkDokumentGeaendert();
    return neu;
}

CUntFolg* CBandMatrix::Bandteilung(int band, int stunden, bool kopien)
{
    CUntFolg* alt = GetBand(band);
    if (alt == nullptr || stunden < 1 || stunden >= alt->m_nGleichzeitig) return nullptr;
    CUntFolg* neu = NewUntGruppe(CUntFolg::kKursband, TeilBandName(alt->m_strName));
    neu->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
    alt->m_nGleichzeitig = static_cast<std::uint8_t>(alt->m_nGleichzeitig - stunden);
    if (kopien) {
        const std::vector<CUnt*> mitglieder = alt->m_apUnterrichte;
        for (CUnt* unt : mitglieder) {
            if (unt == nullptr || unt->IsGeloescht()) continue;
            if (CUnt* teil = SplitUnt(*unt, stunden, nullptr, kSplitDavor | kSplitMitStudenten | kSplitStdBehalten)) {
                neu->AddUnt(teil);
            }
        }
        RefreshKursDaten();
        CUntListe& liste = TheUntListe();
        if (liste.HatAenderung(CUntListe::kGeaendert)) {
            liste.UpdateIfChanged(0);
            liste.ClearAenderung(CUntListe::kGeaendert);
        }
        TheKursBestand().RebuildKurse();
    } else {
        neu->m_apUnterrichte = alt->m_apUnterrichte;
    }
    neu->UpdateKlassen();
    FillKurse();
    FillBaender();
    m_bGeaendert = true;
    MarkDokumentGeaendert();
    return neu;
}

int CBandMatrix::JoinBaender()
{
    int verbunden = 0;
    for (std::size_t a = 0; a < m_apBaender.size(); ++a) {
        CUntFolg& erstes = *m_apBaender[a];
        if (erstes.IsGeloescht() || erstes.m_apUnterrichte.empty()) continue;
        for (std::size_t b = a + 1; b < m_apBaender.size(); ++b) {
            CUntFolg& zweites = *m_apBaender[b];
            if (zweites.IsGeloescht() || zweites.m_apUnterrichte.empty()) continue;
            auto x = erstes.m_apUnterrichte;
            auto y = zweites.m_apUnterrichte;
            std::sort(x.begin(), x.end());
            std::sort(y.begin(), y.end());
            x.erase(std::unique(x.begin(), x.end()), x.end());
            y.erase(std::unique(y.begin(), y.end()), y.end());
            if (x != y) continue;
            erstes.m_nGleichzeitig = static_cast<std::uint8_t>(std::min(255, erstes.m_nGleichzeitig + zweites.m_nGleichzeitig));
            zweites.m_nFlags1 |= CUntFolg::kGeloescht;
            ++verbunden;
        }
    }
    if (verbunden == 0) {
        ShowMeldung(40231);
        return 0;
    }
    ShowMeldungText(FormatLinguaText(40230, 1, verbunden));
    FillBaender();
    m_bGeaendert = true;
    MarkDokumentGeaendert();
    return verbunden;
}

bool CBandMatrix::SetBandStunden(int band, int stunden)
{
    CUntFolg* b = GetBand(band);
    if (b == nullptr || stunden <= 0 || stunden == b->m_nGleichzeitig) return false;
    if (CDbTabUser::CheckEdit(b, CDb::kAktionUntGruppe, 0, 0) == 0) return false;
    if (stunden > 255) return false;
    if (stunden > b->m_nGleichzeitig) {
        const int mehr = stunden - b->m_nGleichzeitig;
        for (const CUnt* unt : b->m_apUnterrichte) {
            for (std::size_t r = 0; r < m_apKurse.size(); ++r) {
                if (m_apKurse[r]->m_pUnt == unt && m_aOffen[r] < mehr) {
                    ShowMeldung(40074);
                    return false;
                }
            }
        }
    }
    b->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
    Berechne();
    m_bGeaendert = true;
    MarkDokumentGeaendert();
    return true;
}

bool CBandMatrix::SetBandName(int band, std::string_view name)
{
    CUntFolg* b = GetBand(band);
    if (b == nullptr || name == b->m_strName) return false;
    if (CDbTabUser::CheckEdit(b, CDb::kAktionUntGruppe, 0, 0) == 0) return false;
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        ShowMeldung(-4007501);
        return false;
    }
    const CUntFolg* anderes = FindUntGruppe(name, CUntFolg::kKursband);
    if (anderes != nullptr && anderes != b) {
        ShowMeldungText(FormatLinguaText(40075, 2, std::string(name).c_str()));
        return false;
    }
    b->m_strName.assign(name);
    m_bGeaendert = true;
    MarkDokumentGeaendert();
    return true;
}

int CBandMatrix::BandNachKlassen(const std::vector<int>& baender)
{
    std::vector<CUntFolg*> auswahl;
    for (int i : baender) {
        if (CUntFolg* b = GetBand(i)) auswahl.push_back(b);
    }
    if (auswahl.empty()) return 0;
    int geteilt = 0;
    {
        const CDbAktionsKlammer aktion(37);
        for (CUntFolg* alt : auswahl) {
            alt->UpdateKlassen();
            if (alt->m_aKlassen.size() < 2) continue;
            const std::string basis = TeilBandName(alt->m_strName);
            alt->m_strName.clear();
            // The key is the lesson's first grade; the lessons without one
            // (no class, or classes without a grade) share a band of their own.
            std::map<int, CUntFolg*> nachKlasse;
            std::vector<std::uint8_t> indexe;
            for (CUnt* unt : alt->m_apUnterrichte) {
                if (unt == nullptr) continue;
                unt->GetKlaIndexes(indexe);
                const int schluessel = indexe.empty() ? -1 : indexe.front();
                CUntFolg*& ziel = nachKlasse[schluessel];
                if (ziel == nullptr) {
                    ziel = NewUntGruppe(CUntFolg::kKursband, basis);
                    ziel->m_nGleichzeitig = alt->m_nGleichzeitig;
                }
                ziel->AddUnt(unt);
            }
            for (auto& [schluessel, neu] : nachKlasse) neu->UpdateKlassen();
            alt->m_nFlags1 |= CUntFolg::kGeloescht;
            ++geteilt;
        }
        FillKurse();
        FillBaender();
    }
    if (geteilt > 0) {
        m_bGeaendert = true;
        MarkDokumentGeaendert();
    }
    return geteilt;
}

void CBandMatrix::BandnamenInText(const std::vector<int>& baender)
{
    for (int i : baender) {
        const CUntFolg* b = GetBand(i);
        if (b == nullptr) continue;
        for (CUnt* unt : b->m_apUnterrichte) {
            if (unt == nullptr) continue;
            if (!unt->m_strText1.empty()) unt->m_strText1 += ", ";
            unt->m_strText1 += b->m_strName;
        }
    }
    m_bGeaendert = true;
    MarkDokumentGeaendert();
}
