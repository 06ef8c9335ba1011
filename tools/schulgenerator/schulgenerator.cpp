#include "schulgenerator/schulgenerator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "base/datumformat.h"
#include "base/land.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "schulgenerator/schulnamen.h"

namespace {

// Time-request value codes.
constexpr std::uint8_t kMinus3 = CZeitwunschArray::kGesperrt;
constexpr std::uint8_t kMinus1 = 3;
constexpr std::uint8_t kPlus1 = 4;

constexpr int kGanzeTage = 6;  // grades 5 to 10

template <class T>
T* Anlegen(char art, const std::string& name)
{
    return static_cast<T*>(TheDaten().GetListe(art)->GetOrCreate(name, 0, nullptr));
}

int Slot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

bool IstNegativ(std::uint8_t wert) { return wert >= kMinus3 && wert <= kMinus1; }

// The subject's index in the generated list, -1 when it was not made.
int FachIndex(const std::vector<CFa*>& faecher, std::string_view kurz)
{
    for (std::size_t i = 0; i < faecher.size(); ++i) {
        if (faecher[i]->m_strName == kurz) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void FerienAnlegen(std::string_view name, std::string_view lang, std::string_view von, std::string_view bis, bool feiertag)
{
    CElListe& liste = TheFerienListe();
    std::unique_ptr<CElement> element = CElListe::NewElement(liste.m_cArt);
    auto* ferien = dynamic_cast<CFerien*>(element.get());
    if (ferien == nullptr) return;
    ferien->m_strName = std::string(name);
    ferien->m_strLangname = std::string(lang);
    ferien->m_Von = DatumFromText(von, 8);
    ferien->m_Bis = DatumFromText(bis, 8);
    ferien->m_nFlagF = feiertag ? 1 : 0;
    liste.Add(std::move(element));
}

CSchulGenerator::CSchulGenerator(std::uint32_t seed, const SchulGroesse& groesse)
    : m_Groesse(groesse), m_Zufall(seed), m_OberZufall(seed + kOberstufenSaat)
{
}

int CSchulGenerator::Zufall(int n)
{
    // The plain remainder: the same on every standard library, unlike the
    // distributions.
    return n <= 1 ? 0 : static_cast<int>(m_Zufall() % static_cast<std::uint32_t>(n));
}

int CSchulGenerator::OberZufall(int n)
{
    return n <= 1 ? 0 : static_cast<int>(m_OberZufall() % static_cast<std::uint32_t>(n));
}

void CSchulGenerator::Erzeuge()
{
    SetLandKz("DE");
    BaueZeitraster();
    BaueSchuljahr();
    BaueRaeume();
    BaueFaecher();
    BaueKlassen();
    BaueLehrer();
    // After the classes have taken their rooms.
    if (m_Groesse.stundentafel && HatOberstufe()) BaueOberstufenRaeume();

    const int slots = TheZeitraster().GetStunden() + 1;
    m_aBelegtKla.assign(m_apKla.size(), std::vector<bool>(static_cast<std::size_t>(slots)));
    m_aBelegtLe.assign(m_apLe.size(), std::vector<bool>(static_cast<std::size_t>(slots)));
    m_aBelegtRaum.assign(m_apRaum.size(), std::vector<bool>(static_cast<std::size_t>(slots)));
    if (m_Groesse.stundentafel) {
        BaueStundentafel();
    } else {
        for (int i = 0; i < m_Groesse.unterrichte; ++i) BaueUnterricht(i);
    }
    if (m_Groesse.kurse > 0) BaueKurse();
    if (m_Groesse.stundentafel && HatOberstufe()) BaueOberstufe();
    // The lists the school leaves empty get their placeholders, as every
    // loaded or new school has them.
    TheDaten().CreateDefaultElements();
    // Written in the header layout a load brings every file to.
    TheDaten().m_nKopfVersion = 7;
}

void CSchulGenerator::BaueZeitraster()
{
    CZeitraster& raster = TheZeitraster();
    const int vormittag = kPerioden - kNachmittag;
    raster.SetGrunddaten(kTage, kPerioden, kNachmittag, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= kTage; ++tag) {
        raster.SetTagesbereich(tag, 1, vormittag, vormittag + 1, kPerioden, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

void CSchulGenerator::BaueSchuljahr()
{
    FerienAnlegen("Herbst", "Herbstferien", "20241028", "20241101");
    FerienAnlegen("Weihn", "Weihnachtsferien", "20241223", "20250103");
    FerienAnlegen("Ostern", "Osterferien", "20250414", "20250425");
    CSchuljahr& schuljahr = TheSchuljahr();
    schuljahr.SetBeginnText("20240902");
    schuljahr.SetEndeText("20250627");
    schuljahr.BerechneWochen();
    schuljahr.BuildKalender();
}

void CSchulGenerator::BaueRaeume()
{
    // A third of the rooms are specialist rooms, the rest class rooms; with
    // the curriculum every class has a room and the others are specialist
    // rooms.
    const auto fachraeume = schulnamen::Fachraeume();
    const int fach = m_Groesse.stundentafel ? m_Groesse.raeume - m_Groesse.klassen : m_Groesse.raeume / 3;
    const int anzahlFach = std::clamp<int>(fach, 0, static_cast<int>(fachraeume.size()));
    for (int i = 0; i < anzahlFach; ++i) {
        auto* raum = Anlegen<CRaum>('R', std::string(fachraeume[static_cast<std::size_t>(i)].kurz));
        raum->m_strLangname = std::string(fachraeume[static_cast<std::size_t>(i)].lang);
        m_apRaum.push_back(raum);
    }
    for (int i = 0; i < m_Groesse.raeume - anzahlFach; ++i) {
        auto* raum = Anlegen<CRaum>('R', schulnamen::Raum(i));
        raum->m_strLangname = "Raum " + raum->m_strName.substr(1);
        m_apRaum.push_back(raum);
    }
}

void CSchulGenerator::BaueFaecher()
{
    const auto faecher = schulnamen::Faecher();
    for (int i = 0; i < m_Groesse.faecher; ++i) {
        CFa* fa = nullptr;
        int stunden = 1;
        if (i < static_cast<int>(faecher.size())) {
            const schulnamen::Fach& fach = faecher[static_cast<std::size_t>(i)];
            fa = Anlegen<CFa>('F', std::string(fach.kurz));
            fa->m_strLangname = std::string(fach.lang);
            if (!fach.fachraum.empty()) fa->m_pRaum = TheDaten().GetListe('R')->FindByName(fach.fachraum, 0);
            stunden = fach.wochenstunden;
        } else {
            fa = Anlegen<CFa>('F', schulnamen::ZusatzFach(i - static_cast<int>(faecher.size())));
            fa->m_strLangname = "Wahlpflichtfach " + fa->m_strName.substr(2);
        }
        m_apFa.push_back(fa);
        m_aFachStunden.push_back(stunden);
    }
}

void CSchulGenerator::BaueKlassen()
{
    m_nParallel = std::max(1, (m_Groesse.klassen + kGanzeTage - 1) / kGanzeTage);
    const auto anzahlFach = static_cast<int>(
        std::count_if(m_apRaum.begin(), m_apRaum.end(), [](const CRaum* raum) { return raum->m_strName[0] != 'R'; }));
    for (int i = 0; i < m_Groesse.klassen; ++i) {
        auto* kla = Anlegen<CKla>('K', schulnamen::Klasse(i, m_nParallel));
        kla->m_strLangname = "Klasse " + kla->m_strName;
        const int raum = anzahlFach + i;
        if (raum < static_cast<int>(m_apRaum.size())) kla->m_pRaum = m_apRaum[static_cast<std::size_t>(raum)];
        // The two lowest grades have no afternoon lessons.
        if (i / m_nParallel < 2) {
            for (int tag = 1; tag <= kTage; ++tag) {
                for (int periode = kPerioden - kNachmittag + 1; periode <= kPerioden; ++periode) {
                    kla->m_Zeitwunsch.Set(Slot(tag, periode), kMinus3);
                }
            }
        }
        if (m_Groesse.stundentafel) {
            kla->m_nJahrgang = static_cast<std::uint8_t>(5 + i / m_nParallel);
            kla->m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
        }
        m_apKla.push_back(kla);
    }
    if (m_Groesse.stundentafel && HatOberstufe()) BaueOberstufenKlassen();
}

void CSchulGenerator::BaueLehrer()
{
    const auto nachnamen = schulnamen::Nachnamen();
    const auto vornamen = schulnamen::Vornamen();
    const auto anzahl = static_cast<int>(nachnamen.size());
    for (int i = 0; i < m_Groesse.lehrer; ++i) {
        const std::string_view nachname = nachnamen[static_cast<std::size_t>(i % anzahl)];
        // The first short name no element has yet.
        std::string kurz;
        for (int variante = 0; kurz.empty() || TheDaten().GetListe('L')->FindByName(kurz, CElListe::kNameStill); ++variante) {
            kurz = schulnamen::LehrerKurz(nachname, variante);
        }
        auto* le = Anlegen<CLe>('L', kurz);
        le->m_strLangname = std::string(nachname);
        le->m_strVorname = std::string(vornamen[static_cast<std::size_t>((i * 7) % static_cast<int>(vornamen.size()))]);
        // Some teachers have a free afternoon, some prefer the first periods.
        // The upper school draws from its own numbers, so that the grades
        // below it come out as they would without it.
        const bool oberstufe = IstOberstufenLehrer(static_cast<std::size_t>(i));
        switch (oberstufe ? OberZufall(4) : Zufall(4)) {
        case 0: {
            const int tag = 1 + (oberstufe ? OberZufall(kTage) : Zufall(kTage));
            for (int periode = kPerioden - kNachmittag - 1; periode <= kPerioden; ++periode) {
                le->m_Zeitwunsch.Set(Slot(tag, periode), kMinus3);
            }
            break;
        }
        case 1:
            for (int tag = 1; tag <= kTage; ++tag) le->m_Zeitwunsch.Set(Slot(tag, 1), kPlus1);
            break;
        default:
            break;
        }
        m_apLe.push_back(le);
        m_aLehrerStunden.push_back(0);
    }
}

CLe* CSchulGenerator::WaehleLehrer(const CLe* ausser)
{
    int beste = -1;
    for (int versuch = 0; versuch < 3; ++versuch) {
        const int i = Zufall(static_cast<int>(m_apLe.size()));
        if (m_apLe[static_cast<std::size_t>(i)] == ausser) continue;
        if (beste < 0 || m_aLehrerStunden[static_cast<std::size_t>(i)] < m_aLehrerStunden[static_cast<std::size_t>(beste)]) {
            beste = i;
        }
    }
    if (beste < 0) {
        // Three draws of the excluded teacher: its neighbour.
        const auto it = std::find(m_apLe.begin(), m_apLe.end(), ausser);
        beste = static_cast<int>((it - m_apLe.begin() + 1) % static_cast<std::ptrdiff_t>(m_apLe.size()));
    }
    return m_apLe[static_cast<std::size_t>(beste)];
}

// Lesson i: the lessons walk the subjects of the classes (5a D, 5b D, ...,
// 5a M, ...). Religion and sports are coupled for two parallel classes:
// religion beside ethics, sports with two teachers in the hall. After the
// last subject the walk starts again with one-period support lessons.
void CSchulGenerator::BaueUnterricht(int i)
{
    const auto klassen = static_cast<int>(m_apKla.size());
    const auto faecher = static_cast<int>(m_apFa.size());
    if (klassen == 0 || faecher == 0 || m_apLe.empty()) return;
    const int platz = m_nPlatz;
    const int runde = platz / (klassen * faecher);
    const int f = (platz / klassen) % faecher;
    const int k = platz % klassen;
    CFa* fa = m_apFa[static_cast<std::size_t>(f)];
    const bool koppeln = runde == 0 && (fa->m_strName == "REL" || fa->m_strName == "SP") && m_nParallel > 1 &&
                         k % m_nParallel % 2 == 0 && k % m_nParallel + 1 < m_nParallel && k + 1 < klassen;
    m_nPlatz += koppeln ? 2 : 1;
    const int stunden = runde == 0 ? m_aFachStunden[static_cast<std::size_t>(f)] : 1;

    CLe* le = WaehleLehrer(nullptr);
    CUnt& unt = NeuerUnterricht(fa, m_apKla[static_cast<std::size_t>(k)], le, stunden);
    if (runde > 0) unt.m_strText1 = "Förderunterricht";
    if (koppeln) {
        CLe* zweiter = WaehleLehrer(le);
        const int ethik = fa->m_strName == "REL" ? FachIndex(m_apFa, "ETH") : -1;
        Koppeln(unt, m_apKla[static_cast<std::size_t>(k + 1)], zweiter,
                ethik >= 0 ? m_apFa[static_cast<std::size_t>(ethik)] : nullptr);
    }
    Abschliessen(unt);

    const int jeder = m_Groesse.platzierteUnterrichte > 0
                          ? std::max(1, m_Groesse.unterrichte / m_Groesse.platzierteUnterrichte)
                          : 0;
    if (jeder > 0 && i % jeder == 0 && i / jeder < m_Groesse.platzierteUnterrichte) Platziere(unt);
}

CUnt& CSchulGenerator::NeuerUnterricht(CFa* fa, CKla* kla, CLe* le, int stunden)
{
    CUnt& unt = *TheUntListe().NewUnt();
    unt.AssignNr(0);
    unt.m_nStunden = static_cast<std::uint8_t>(stunden);
    unt.AddToErsteZeile(fa);
    unt.AddToErsteZeile(kla);
    unt.AddToErsteZeile(le);
    AddLehrerStunden(le, stunden);
    return unt;
}

void CSchulGenerator::Koppeln(CUnt& unt, CKla* partner, CLe* zweiter, CFa* zweitesFach)
{
    unt.m_apKla.push_back(partner);
    unt.m_aKoppZeilen.front().m_aKlaIndex.push_back(2);
    unt.m_apLe.push_back(zweiter);
    AddLehrerStunden(zweiter, unt.m_nStunden);
    CKoppZeile zeile;
    zeile.m_nLeIndex = 2;
    zeile.m_aKlaIndex = {1, 2};
    zeile.m_nFaIndex = 1;
    zeile.m_nRaumIndex = unt.m_aKoppZeilen.front().m_nRaumIndex;
    if (zweitesFach != nullptr) {
        unt.m_apFa.push_back(zweitesFach);
        zeile.m_nFaIndex = 2;
        // The second subject in the partner's class room.
        if (partner->m_pRaum != nullptr) {
            unt.SetZeilenAnzahl(static_cast<int>(unt.m_aRaumZeilen.size()) + 1, 1);
            unt.m_aRaumZeilen.back().m_pRaum = static_cast<CRaum*>(partner->m_pRaum);
            zeile.m_nRaumIndex = static_cast<std::uint8_t>(unt.m_aRaumZeilen.size());
        }
    }
    unt.m_aKoppZeilen.push_back(zeile);
}

void CSchulGenerator::Abschliessen(CUnt& unt)
{
    // Sports not in the first period.
    if (!unt.m_apFa.empty() && unt.m_apFa.front()->m_strName == "SP") {
        for (int tag = 1; tag <= kTage; ++tag) unt.m_Zeitwunsch.Set(Slot(tag, 1), kMinus1);
    }
    // As the lesson mask stores a lesson: its entries and the periods its
    // rooms hold, so that a placement takes its rooms.
    unt.EnsureStdAnzahl();
    unt.ResetStd();
    unt.Recalc();
}

void CSchulGenerator::AddLehrerStunden(const CLe* le, int stunden)
{
    const auto it = std::find(m_apLe.begin(), m_apLe.end(), le);
    if (it != m_apLe.end()) m_aLehrerStunden[static_cast<std::size_t>(it - m_apLe.begin())] += stunden;
}

bool CSchulGenerator::IstFrei(const CUnt& unt, int slot) const
{
    if (IstNegativ(unt.m_Zeitwunsch.Get(slot))) return false;
    for (const CKla* kla : unt.m_apKla) {
        const auto i = static_cast<std::size_t>(std::find(m_apKla.begin(), m_apKla.end(), kla) - m_apKla.begin());
        if (m_aBelegtKla[i][static_cast<std::size_t>(slot)] || IstNegativ(kla->m_Zeitwunsch.Get(slot))) return false;
    }
    for (const CLe* le : unt.m_apLe) {
        const auto i = static_cast<std::size_t>(std::find(m_apLe.begin(), m_apLe.end(), le) - m_apLe.begin());
        if (m_aBelegtLe[i][static_cast<std::size_t>(slot)] || IstNegativ(le->m_Zeitwunsch.Get(slot))) return false;
    }
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum == nullptr) continue;
        const auto i = static_cast<std::size_t>(std::find(m_apRaum.begin(), m_apRaum.end(), zeile.m_pRaum) - m_apRaum.begin());
        if (m_aBelegtRaum[i][static_cast<std::size_t>(slot)]) return false;
    }
    return true;
}

void CSchulGenerator::Belege(const CUnt& unt, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    for (const CKla* kla : unt.m_apKla) {
        m_aBelegtKla[static_cast<std::size_t>(std::find(m_apKla.begin(), m_apKla.end(), kla) - m_apKla.begin())][s] = true;
    }
    for (const CLe* le : unt.m_apLe) {
        m_aBelegtLe[static_cast<std::size_t>(std::find(m_apLe.begin(), m_apLe.end(), le) - m_apLe.begin())][s] = true;
    }
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum == nullptr) continue;
        m_aBelegtRaum[static_cast<std::size_t>(std::find(m_apRaum.begin(), m_apRaum.end(), zeile.m_pRaum) -
                                               m_apRaum.begin())][s] = true;
    }
}

// The double periods first, then each single period, every block on
// another day in the morning, at the first slot from a drawn one where
// every element is free.
void CSchulGenerator::Platziere(CUnt& unt)
{
    std::vector<bool> tagBelegt(kTage + 1);
    const int doppel = std::min<int>(unt.m_nDoppelMin, unt.m_nStunden / 2);
    for (int n = 0; n < doppel; ++n) {
        if (!PlatziereBlock(unt, 2, tagBelegt)) return;
    }
    for (int n = 2 * doppel; n < unt.m_nStunden; ++n) {
        if (!PlatziereBlock(unt, 1, tagBelegt)) return;
    }
}

bool CSchulGenerator::PlatziereBlock(CUnt& unt, int laenge, std::vector<bool>& tagBelegt)
{
    const int vormittag = kPerioden - kNachmittag;
    const int start = Zufall(kTage * vormittag);
    for (int versuch = 0; versuch < kTage * vormittag; ++versuch) {
        const int platz = (start + versuch) % (kTage * vormittag);
        const int tag = 1 + platz / vormittag;
        const int periode = 1 + platz % vormittag;
        if (tagBelegt[static_cast<std::size_t>(tag)] || periode + laenge - 1 > vormittag) continue;
        bool frei = true;
        for (int p = periode; p < periode + laenge && frei; ++p) frei = IstFrei(unt, Slot(tag, p));
        if (!frei) continue;
        for (int p = periode; p < periode + laenge; ++p) {
            bool neu = false;
            CUntStd* std = unt.PlaceAt(tag, p, 0, neu);
            if (std == nullptr) return false;
            std->SetRaeume(unt, 0);
            unt.RegisterStd(*std, 0);
            Belege(unt, Slot(tag, p));
        }
        tagBelegt[static_cast<std::size_t>(tag)] = true;
        return true;
    }
    return true;
}
