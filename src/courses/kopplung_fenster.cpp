// The band-condition window's state and edits.

#include "courses/kopplung_fenster.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "courses/band_listen.h"
#include "courses/kursbestand.h"
#include "courses/kurs_marken.h"
#include "document/fensterliste.h"
#include "model/bandbedingung.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "optimiser/optimierung.h"

namespace {

bool DarfBandBedAendern() { return CDbTabUser::CheckEdit(nullptr, CDb::kAktionBandBed, 0, 0) != 0; }

// Keys that find no course stand as empty entries.
bool OhneKurse(const CBandBed& bed)
{
    return std::all_of(bed.m_apKurse.begin(), bed.m_apKurse.end(), [](const CKurs* kurs) { return kurs == nullptr; });
}

bool IstLeer(const CBandBed& bed) { return OhneKurse(bed) && bed.m_aNummern.empty(); }

// The links point into the list: after it changed each is looked up again.
void BandBedLinksAuffrischen()
{
    auto& liste = TheBandBedingungen();
    for (CBandBed& bed : liste) {
        bed.m_pVerknuepft = nullptr;
        if (bed.m_nVerknuepftNr == 0) continue;
        const auto it = std::find_if(liste.begin(), liste.end(),
                                     [&bed](const CBandBed& andere) { return andere.m_nNummer == bed.m_nVerknuepftNr; });
        if (it != liste.end()) bed.m_pVerknuepft = &*it;
    }
}

}  // namespace

std::string KbdPruefText(const CBandBed& bedingung, const CUnt* unt)
{
    if (unt == nullptr) return {};
    for (const CUntFolg* band : FillModellBaender(0, unt, nullptr, 0)) {
        std::string text = bedingung.DiagnoseText(*band, 0);
        if (!text.empty()) return text;
    }
    return {};
}

CKbdFenster::CKbdFenster() : CStatischesFenster("Kb", 'B', Saetze::Haupt)
{
    m_nX = 5;
    m_nY = 5;
    m_nBreite = 500;
    m_nHoehe = 500;
    m_aPane[kPaneForm] = 15;
    m_aPane[kPaneMitte] = 300;
    m_aPane[kPaneBedingungen] = 300;
    GrundstellungMerken();
    FensterZurueck();
}

void CKbdFenster::Reset()
{
    Grundstellung();
    TheBandBedingungen().clear();
}

void CKbdFenster::Grundstellung()
{
    CStatischesFenster::Grundstellung();
    FensterZurueck();
}

void CKbdFenster::FensterZurueck()
{
    m_nJahrgang = kJahrgangAlle;
    m_pKlasse = nullptr;
    m_apAngebot.clear();
    m_pErsterAngebot = nullptr;
    m_nAktuell = -1;
    m_nAngebotGeneration = 0;
}

void CKbdFenster::Open(int argument)
{
    TheOptimierung().Vorbereiten();
    CStatischesFenster::Open(argument);
}

void CKbdFenster::LinksAuffrischen() { BandBedLinksAuffrischen(); }

void BandBedingungenAufloesen()
{
    auto& liste = TheBandBedingungen();
    for (CBandBed& bed : liste) bed.Resolve();
    if (liste.size() > 1) {
        liste.erase(std::remove_if(liste.begin() + 1, liste.end(), [](const CBandBed& bed) { return OhneKurse(bed); }),
                    liste.end());
    }
    BandBedLinksAuffrischen();
}

void CKbdFenster::ResolveAll()
{
    BandBedingungenAufloesen();
    auto& liste = TheBandBedingungen();
    if (m_nAktuell >= static_cast<int>(liste.size())) m_nAktuell = liste.empty() ? -1 : 0;
}

CBandBed* CKbdFenster::FindByNummer(int nummer) const
{
    for (CBandBed& bed : TheBandBedingungen()) {
        if (bed.m_nNummer == nummer) return &bed;
    }
    return nullptr;
}

CBandBed* CKbdFenster::FindById(int dbNummer, bool ohneGeloeschte) const
{
    for (CBandBed& bed : TheBandBedingungen()) {
        if (ohneGeloeschte && (bed.m_nFlags & CBandBed::kGeloescht) != 0) continue;
        if (bed.m_nDbNummer == dbNummer) return &bed;
    }
    return nullptr;
}

bool CKbdFenster::NeueBedingung()
{
    if (!DarfBandBedAendern()) return false;
    auto& liste = TheBandBedingungen();
    if (!liste.empty() && IstLeer(liste.back())) return false;
    int groesste = 0;
    for (const CBandBed& bed : liste) groesste = std::max<int>(groesste, bed.m_nNummer);
    const int alteAnzahl = static_cast<int>(liste.size());
    CBandBed& neu = liste.emplace_back();
    neu.m_nNummer = static_cast<std::int16_t>(groesste + 1);
    if (m_nAktuell < alteAnzahl) m_nAktuell = 0;
    LinksAuffrischen();  // the list may have moved
    return true;
}

void CKbdFenster::SetAktuell(int index)
{
    const int anzahl = static_cast<int>(TheBandBedingungen().size());
    if (index < 0) {
        if (m_nAktuell < 0 && anzahl > 0) m_nAktuell = 0;
        return;
    }
    if (index >= anzahl) {
        if (NeueBedingung()) m_nAktuell = static_cast<int>(TheBandBedingungen().size()) - 1;
        return;
    }
    m_nAktuell = index;
}

CBandBed* CKbdFenster::GetAktuell() const
{
    auto& liste = TheBandBedingungen();
    if (m_nAktuell < 0 || m_nAktuell >= static_cast<int>(liste.size())) return nullptr;
    return &liste[static_cast<std::size_t>(m_nAktuell)];
}

bool CKbdFenster::AddKurse(const std::vector<CKurs*>& kurse)
{
    if (kurse.empty() || m_nAktuell < 0 || !DarfBandBedAendern()) return false;
    if (m_nAktuell >= static_cast<int>(TheBandBedingungen().size())) SetAktuell(m_nAktuell);
    CBandBed* bed = GetAktuell();
    if (bed == nullptr) return false;
    for (const CKurs* kurs : kurse) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        const auto nummer = static_cast<std::uint16_t>(kurs->m_pUnt->m_nNummer);
        const std::string fach = kurs->GetFachName();
        bool schonDa = false;
        for (std::size_t i = 0; i < bed->m_aNummern.size() && !schonDa; ++i) {
            schonDa = bed->m_aNummern[i] == nummer && i < bed->m_aTexte.size() && bed->m_aTexte[i] == fach;
        }
        if (schonDa) continue;  // the file keeps a key once: so does the list
        bed->m_aNummern.push_back(nummer);
        bed->m_aTexte.push_back(fach);
    }
    bed->Resolve();
    LinksAuffrischen();
    return true;
}

bool CKbdFenster::RemoveKurse(int index, std::vector<int> positionen)
{
    auto& liste = TheBandBedingungen();
    if (index < 0 || index >= static_cast<int>(liste.size())) return true;
    if (!DarfBandBedAendern()) return false;
    CBandBed& bed = liste[static_cast<std::size_t>(index)];
    std::sort(positionen.begin(), positionen.end(), std::greater<>());
    positionen.erase(std::unique(positionen.begin(), positionen.end()), positionen.end());
    for (const int position : positionen) {
        const auto p = static_cast<std::size_t>(position);
        if (position < 0 || p >= bed.m_aNummern.size()) continue;
        bed.m_aNummern.erase(bed.m_aNummern.begin() + position);
        if (p < bed.m_aTexte.size()) bed.m_aTexte.erase(bed.m_aTexte.begin() + position);
    }
    bed.Resolve();
    if (IstLeer(bed)) {
        bed.m_nFlags |= CBandBed::kGeloescht;
        liste.erase(liste.begin() + index);
        if (m_nAktuell >= static_cast<int>(liste.size())) m_nAktuell = static_cast<int>(liste.size()) - 1;
    }
    LinksAuffrischen();
    return true;
}

CBandBed* CKbdFenster::BedingungFuerZeile(int index)
{
    auto& liste = TheBandBedingungen();
    while (index >= static_cast<int>(liste.size()) && NeueBedingung()) {
    }
    if (index < 0 || index >= static_cast<int>(liste.size())) return nullptr;
    return &liste[static_cast<std::size_t>(index)];
}

int CKbdFenster::SetMaximum(int index, int maximum)
{
    CBandBed* gefunden = BedingungFuerZeile(index);
    if (gefunden == nullptr) return 0;
    CBandBed& bed = *gefunden;
    bed.m_nMaxKurse = static_cast<std::int16_t>(maximum);
    return maximum >= static_cast<int>(bed.m_apKurse.size()) ? kMeldungMaximum : 0;
}

int CKbdFenster::SetVerknuepfung(int index, int nummer)
{
    CBandBed* gefunden = BedingungFuerZeile(index);
    if (gefunden == nullptr) return 0;
    CBandBed& bed = *gefunden;
    bed.m_nVerknuepftNr = static_cast<std::int16_t>(nummer);
    bed.m_pVerknuepft = FindByNummer(nummer);
    return bed.m_pVerknuepft == nullptr && nummer != 0 ? kMeldungKeineNummer : 0;
}

int CKbdFenster::FillAuswahl(CKla* klasse, int jahrgang)
{
    m_pKlasse = klasse;
    m_nJahrgang = jahrgang;
    CKursBestand& bestand = TheKursBestand();
    bestand.EnsureKurse();
    if (m_nAngebotGeneration != bestand.GetGeneration()) m_pErsterAngebot = nullptr;
    m_apAngebot = klasse != nullptr ? bestand.FillKurse(kursbestand::kKlasse, klasse, 0)
                                    : bestand.FillKurse(kursbestand::kJahrgang, nullptr, jahrgang);
    m_nAngebotGeneration = bestand.GetGeneration();
    if (m_pErsterAngebot == nullptr && !m_apAngebot.empty()) m_pErsterAngebot = m_apAngebot.front();
    return static_cast<int>(m_apAngebot.size());
}

bool CKbdFenster::AngebotGueltig() const { return m_nAngebotGeneration == TheKursBestand().GetGeneration(); }

int CKbdFenster::MarkAngebot() const
{
    if (!AngebotGueltig()) return 0;
    const std::vector<CKurs*> keine;
    const CBandBed* bed = GetAktuell();
    return MarkKurseInListe(m_apAngebot, bed != nullptr ? &bed->m_apKurse : &keine,
                            kursmarken::kNeuMarkieren | kursmarken::kOhneMarke);
}

CKbdFenster* GetKbdFenster() { return FindEigenesFenster<CKbdFenster>("Kb"); }

void KbdFensterAnmelden()
{
    EigenesFensterEinsetzen<CKbdFenster>("Kb");
}
