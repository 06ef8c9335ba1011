// The planning descriptor: its rows, their rebuild from the lessons, the
// element rows of the right view and the registration with the data file.

#include "calendar/fensterperfin.h"

#include <algorithm>

#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "calendar/perfinhaken.h"
#include "calendar/fenster_sjkalender.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/perfindienste.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"

namespace {

constexpr int kStandardPerioden[] = {6, 2};
constexpr int kWarnung = 48;
constexpr int kJaNein = 4;
constexpr int kJaNeinAbbrechen = 3;

bool IstSchwerpunktKopie(const CUnt& unt)
{
    return unt.m_pGru != nullptr || (unt.m_GruBereiche.has_value() && !unt.m_GruBereiche->empty());
}

// The row standing for the lesson's number in the rows.
CPerFinZeile* ZeileDerNummer(const std::vector<std::unique_ptr<CPerFinZeile>>& zeilen, const CUnt& unt)
{
    for (const auto& zeile : zeilen) {
        if (zeile->m_pUnt == &unt) return zeile.get();
        if (zeile->m_pUnt == nullptr && zeile->m_nUntNr == unt.m_nNummer) return zeile.get();
    }
    return nullptr;
}

}  // namespace

CFensterPerFin::CFensterPerFin(int art) : m_nArt(art == kSchwerpunkt ? kSchwerpunkt : kJahr)
{
    for (std::size_t i = 0; i < m_apFragen.size(); ++i) {
        m_apFragen[i] = std::make_unique<CNachfrage>(i == kFrageBlockBilden ? kJaNeinAbbrechen : kJaNein, kWarnung);
    }
    Reset();
}

CFensterPerFin::~CFensterPerFin() = default;

std::string CFensterPerFin::GetName() const { return m_nArt == kJahr ? "PerFin" : "Schwerpunkt"; }

void CFensterPerFin::AfterRead()
{
    if (m_nPerioden < 2) m_nPerioden = kStandardPerioden[m_nArt];
}

void CFensterPerFin::Reset()
{
    m_apElemente.clear();
    m_nKurswahlenIgnorieren = 0;
    m_nAnzeigeModus = 0;
    m_nBaender = 0;
    m_nDebug = 0;
    m_nAktSchwerpunkt = 0;
    m_nDbAktion = 0;
    m_nDbUnter = 0;
    m_pKalender.reset();
    m_apSchwerpunkte.clear();
    m_nPerioden = kStandardPerioden[m_nArt];
    m_apZeilen.clear();
    m_apOptSettings.clear();
    m_apLast.clear();
    m_strElement.clear();
    m_pElement = nullptr;
    m_nFlags = 0;
    m_cArt = 'K';
    m_nX = 100;
    m_nY = 100;
    m_nBreite = 730;
    m_nHoehe = 500;
    m_aPane = {400, 300, 0, 0};
    m_nTyp = FensterTyp(m_nArt == kJahr ? "fP" : "xE");
}

bool CFensterPerFin::IstGrundstellung() const
{
    const bool schwerpunkte = m_apSchwerpunkte.empty();
    return m_apZeilen.empty() && m_apOptSettings.empty() && schwerpunkte && m_nPerioden == kStandardPerioden[m_nArt] &&
           m_nAnzeigeModus == 0 && m_nBaender == 0 && m_nKurswahlenIgnorieren == 0 && m_nX == 100 && m_nY == 100 &&
           m_nBreite == 730 && m_nHoehe == 500 && m_aPane[0] == 400 && m_aPane[1] == 300 && m_aPane[2] == 0 &&
           (m_nFlags & (kOffen | kMinimiert)) == 0;
}

void CFensterPerFin::SetPeriodenAnzahl()
{
    for (const auto& zeile : m_apZeilen) {
        if (static_cast<int>(zeile->m_aEintraege.size()) != m_nPerioden) zeile->SetPeriodenAnzahl(m_nPerioden);
    }
}

CPerFinZeile& CFensterPerFin::NeueZeile(CUnt* unt)
{
    auto zeile = std::make_unique<CPerFinZeile>();
    zeile->SetPeriodenAnzahl(m_nPerioden);
    if (unt != nullptr) {
        zeile->m_pUnt = unt;
        zeile->m_nUntNr = unt->m_nNummer;
    }
    m_apZeilen.push_back(std::move(zeile));
    return *m_apZeilen.back();
}

void CFensterPerFin::LinkUnt()
{
    if (ThePeriodenVerw().m_nAktivIndex != 0) return;
    CUntListe& liste = TheUntListe();
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_nUntNr != 0) zeile->m_pUnt = liste.FindByNr(zeile->m_nUntNr, 0);
        zeile->m_apSchwerpunkt.clear();
        for (const int nummer : zeile->m_aSchwerpunktNr) {
            if (CUnt* kopie = liste.FindByNr(nummer, 0)) zeile->m_apSchwerpunkt.push_back(kopie);
        }
    }
}

void CFensterPerFin::UntNummernUebernehmen()
{
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_pUnt != nullptr) zeile->m_nUntNr = zeile->m_pUnt->m_nNummer;
        for (std::size_t i = 0; i < zeile->m_apSchwerpunkt.size() && i < zeile->m_aSchwerpunktNr.size(); ++i) {
            zeile->m_aSchwerpunktNr[i] = zeile->m_apSchwerpunkt[i]->m_nNummer;
        }
    }
}

CPerFinZeile* CFensterPerFin::FindZeile(CUnt& unt)
{
    CPerFinZeile* gefunden = nullptr;
    for (const auto& zeile : m_apZeilen) {
        if (zeile->m_pUnt != nullptr && zeile->m_nUntNr != zeile->m_pUnt->m_nNummer) {
            zeile->m_nUntNr = zeile->m_pUnt->m_nNummer;
        }
        if (zeile->GetUntNr() == unt.m_nNummer) {
            gefunden = zeile.get();
            break;
        }
    }
    if (gefunden != nullptr) gefunden->m_pUnt = &unt;
    return gefunden;
}

void CFensterPerFin::AufbauPeriodenKopien()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    CUntListe& liste = TheUntListe();
    bool kopiert = false;
    for (const auto& tabelle : verw.m_apUntPerioden) {
        if (tabelle == nullptr || tabelle->m_apKopien.empty()) continue;
        CUnt* erste = tabelle->m_apKopien[0];
        if (erste != nullptr && !erste->IsGeloescht()) continue;
        CUnt* quelle = nullptr;
        for (std::size_t p = 1; p < tabelle->m_apKopien.size() && quelle == nullptr; ++p) {
            CUnt* kopie = tabelle->m_apKopien[p];
            if (kopie != nullptr && !kopie->IsGeloescht()) quelle = kopie;
        }
        if (quelle == nullptr || liste.FindByNr(quelle->m_nNummer, 0) != nullptr) continue;
        CUnt* neu = liste.AddKopie(CUnt::Clone(*quelle, CUnt::kCloneOhneKurswahlen | CUnt::kCloneMitNummern));
        neu->m_nStunden = 0;
        neu->m_nFlags2 = static_cast<std::uint8_t>(neu->m_nFlags2 & ~CUnt::kGeloescht);
        tabelle->SetUnt(neu, 0);
        neu->ResetStd();
        neu->RecountOffen();
        kopiert = true;
    }
    if (kopiert && verw.m_apPerioden.size() >= 2) {
        verw.SetAktivePeriode(static_cast<int>(verw.m_apPerioden.size()) - 1);
        verw.SetAktivePeriode(0);
    }
}

void CFensterPerFin::Aufbau()
{
    const int perioden = GetPeriodenZahl();
    if (m_nArt == kJahr && perioden >= 2) AufbauPeriodenKopien();
    LinkUnt();
    if (m_nArt == kSchwerpunkt) SchwerpunktZuordnungPruefen();

    std::vector<std::unique_ptr<CPerFinZeile>> alte = std::move(m_apZeilen);
    m_apZeilen.clear();
    m_apZeilen.reserve(static_cast<std::size_t>(TheUntListe().GetCount()));
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt* unt = eintrag.get();
        if (unt == nullptr || unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        if (m_nArt == kSchwerpunkt && IstSchwerpunktKopie(*unt)) continue;
        CPerFinZeile& zeile = NeueZeile(unt);
        if (const CPerFinZeile* alt = ZeileDerNummer(alte, *unt)) {
            zeile.CopyFrom(*alt);
        } else if (m_nArt == kSchwerpunkt) {
            zeile.m_nGesamt = unt->m_nStunden;
            zeile.m_nRest = unt->m_nStunden;
            zeile.m_cGruppe = ' ';
            if (const CPerFinSchwerpunkt* akt = GetSchwerpunkt(m_nAktSchwerpunkt, false)) akt->SetZeile(zeile, 0, 1);
        }
    }
    if (m_nArt != kJahr || perioden < 2) return;
    for (const auto& zeile : m_apZeilen) {
        const CUntPerioden* tabelle = zeile->m_pUnt->m_pPerioden;
        if (tabelle == nullptr) continue;
        int summe = 0;
        for (int i = 0; i < static_cast<int>(zeile->m_aEintraege.size()); ++i) {
            const CUnt* kopie = static_cast<std::size_t>(i) < tabelle->m_apKopien.size() ? tabelle->m_apKopien[static_cast<std::size_t>(i)] : nullptr;
            const int stunden = kopie != nullptr && !kopie->IsGeloescht() ? kopie->m_nStunden : 0;
            zeile->m_aEintraege[static_cast<std::size_t>(i)].m_nStunden = static_cast<std::int16_t>(stunden);
            summe += stunden;
        }
        zeile->m_nGesamt = std::max(zeile->m_nGesamt, summe);
    }
}

void CFensterPerFin::ZeilenSortieren()
{
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (std::size_t i = 1; i < m_apZeilen.size(); ++i) {
            if (m_apZeilen[i - 1]->GetUntNr() > m_apZeilen[i]->GetUntNr()) {
                std::swap(m_apZeilen[i - 1], m_apZeilen[i]);
                getauscht = true;
            }
        }
    }
}

void CFensterPerFin::AnzeigeAufbauen()
{
    m_apElemente.clear();
    if (const CElListe* liste = TheDaten().GetListe(m_cArt)) {
        for (const auto& eintrag : liste->Elemente()) {
            CElement* element = eintrag.get();
            if (element == nullptr || element->IsGeloescht() || element->IsIgnoriert()) continue;
            auto zeilen = std::make_unique<CPerFinElement>();
            zeilen->m_pElement = element;
            for (const auto& zeile : m_apZeilen) {
                const CUnt* unt = zeile->m_pUnt;
                if (unt == nullptr || !unt->IsBeteiligt(element, nullptr, CUnt::kBetRaeume)) continue;
                if (std::find(zeilen->m_apZeilen.begin(), zeilen->m_apZeilen.end(), zeile.get()) != zeilen->m_apZeilen.end()) continue;
                if (m_cArt == 'K') {
                    const auto gruppe = [element](const CUnt& u) -> std::uint8_t {
                        const auto it = std::find(u.m_apKla.begin(), u.m_apKla.end(), element);
                        const auto pos = static_cast<std::size_t>(it - u.m_apKla.begin());
                        return it != u.m_apKla.end() && pos < u.m_aKlaZeichen.size() ? u.m_aKlaZeichen[pos] : 0;
                    };
                    const std::uint8_t code = gruppe(*unt);
                    const bool parallel = code > '0' && std::any_of(zeilen->m_apZeilen.begin(), zeilen->m_apZeilen.end(),
                                                                     [&](const CPerFinZeile* andere) {
                                                                         return andere->m_pUnt != nullptr && gruppe(*andere->m_pUnt) == code;
                                                                     });
                    if (parallel) continue;
                }
                zeilen->m_apZeilen.push_back(zeile.get());
                zeilen->m_nGesamt += zeile->m_nGesamt;
                zeilen->m_nRest += zeile->m_nRest;
                for (int i = 0; i < m_nPerioden; ++i) zeilen->AddStunden(i, zeile->GetStunden(i), m_nPerioden);
            }
            m_apElemente.push_back(std::move(zeilen));
        }
    }
    PerFinAnsichtAktualisieren(*this);
}

std::string CFensterPerFin::GetPeriodenText(int i, int was) const
{
    if (m_nArt == kJahr) {
        if ((was & 1) != 0 || GetPeriodenZahl() < 2) return std::to_string(i + 1);
        return ThePeriodenVerw().GetPeriodenName(i, 0);
    }
    const std::string buchstabe(1, static_cast<char>('A' + i));
    if ((was & 1) != 0) return buchstabe;
    const auto it = std::find_if(m_apSchwerpunkte.begin(), m_apSchwerpunkte.end(),
                                 [this](const auto& s) { return s->m_nNummer == m_nAktSchwerpunkt; });
    if (it != m_apSchwerpunkte.end() && i >= 0 && i < static_cast<int>((*it)->m_apZeitraeume.size()) &&
        (*it)->m_apZeitraeume[static_cast<std::size_t>(i)] != nullptr) {
        return (*it)->m_apZeitraeume[static_cast<std::size_t>(i)]->m_strName;
    }
    return LinguaText(61825, 2) + " " + buchstabe;
}

// ---- distribution settings ----

CPerFinOptSettings* CFensterPerFin::GetOptSettings(char art, bool anlegen)
{
    for (const auto& settings : m_apOptSettings) {
        if (settings->m_cArt == art) return settings.get();
    }
    if (!anlegen) return nullptr;
    auto neu = std::make_unique<CPerFinOptSettings>();
    neu->m_cArt = art;
    m_apOptSettings.push_back(std::move(neu));
    return m_apOptSettings.back().get();
}

void CFensterPerFin::SetOptSettings(const CPerFinOptSettings& settings)
{
    if (settings.m_cArt == 0 || CPerFinOptSettings::kArten.find(settings.m_cArt) == std::string_view::npos) return;
    GetOptSettings(settings.m_cArt, true)->CopyFrom(settings);
}

std::string CFensterPerFin::GetOptSettingsText(char art) const
{
    for (const auto& settings : m_apOptSettings) {
        if (settings->m_cArt == art) return settings->GetText();
    }
    return {};
}

// ---- the school's descriptors ----

namespace {

struct CPerFinPaar {
    CFensterPerFin jahr{CFensterPerFin::kJahr};
    CFensterPerFin schwerpunkt{CFensterPerFin::kSchwerpunkt};
};

CPerFinPaar& Paar() { return TheSchule().Teil<CPerFinPaar>(); }

// The registration outlives every school; the descriptors are the current
// school's.
class CPerFinWeiterleitung final : public IPerFinDienste {
public:
    void LinkUnt() override
    {
        Paar().jahr.LinkUnt();
        Paar().schwerpunkt.LinkUnt();
    }
    void UntNummernUebernehmen() override
    {
        Paar().jahr.UntNummernUebernehmen();
        Paar().schwerpunkt.UntNummernUebernehmen();
    }
    bool ReadLine(char buchstabe, std::string_view line) override
    {
        return ThePerFin(buchstabe == 'x' ? CFensterPerFin::kSchwerpunkt : CFensterPerFin::kJahr).ReadLine(line);
    }
    void WriteRecords(char buchstabe, CAsciZeilen& zeilen) override
    {
        ThePerFin(buchstabe == 'x' ? CFensterPerFin::kSchwerpunkt : CFensterPerFin::kJahr).WriteRecords(zeilen);
    }
    void FensterSpalten(char buchstabe, IFensterSpalten& spalten) override
    {
        ThePerFin(buchstabe == 'x' ? CFensterPerFin::kSchwerpunkt : CFensterPerFin::kJahr).DbSpalten(spalten);
    }
    void Reset() override
    {
        Paar().jahr.Reset();
        Paar().schwerpunkt.Reset();
    }
};

}  // namespace

CFensterPerFin& ThePerFin(int art) { return art == CFensterPerFin::kSchwerpunkt ? Paar().schwerpunkt : Paar().jahr; }

void PerFinDiensteAnmelden() { SetPerFinDienste(&TheDienste().Objekt<CPerFinWeiterleitung>()); }
