#include "views/wunschdruck.h"

#include <algorithm>
#include <cstdio>

#include "base/minutentext.h"
#include "base/tageswerte.h"
#include "base/texttabelle.h"
#include "base/zeitwunscharray.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/minutenstundenplan.h"
#include "model/unt.h"
#include "model/unterrichtmit.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "optimiser/zeitwunschtext.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maske.h"
#include "views/maskeunt.h"

namespace {

constexpr std::uint32_t kWunschTitelFormat = 0xF7000002;
constexpr std::uint32_t kWunschKopfFormat = 0xF7000003;
constexpr std::uint32_t kWunschTabellenFormat = 0xF7000030;
constexpr std::uint32_t kWunschTextOption = 0xFB000001;
constexpr std::uint32_t kWunschAbstand = 0x10;
constexpr std::uint32_t kWunschTagRegel = 0x8000;
constexpr std::uint32_t kWunschHalbtagRegel = 0x10000;
constexpr std::uint32_t kWunschBreite = 0x400000;
constexpr std::uint32_t kWunschProzent = 0x2;
constexpr std::uint32_t kWunschFett = 0x4;
constexpr std::uint32_t kWunschEinzug = 0x8;
// Codes of the per-day word: whole day, forenoon, afternoon (as stored).
constexpr int kWunschTagGanz = CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag;
constexpr int kWunschTagVm = CTagesWerte::kGespeichert + CTagesWerte::kVormittag;
constexpr int kWunschTagNm = CTagesWerte::kGespeichert + CTagesWerte::kNachmittag;

bool WunschVormittag(const CZrStunde& slot) { return slot.m_nHalbtag % 2 == 1; }

// The code of a slot: the period code, replaced by the day's whole-day
// code and then by its half-day code, each when not 0.
std::uint8_t WunschCode(const CZeitwunschArray& wuensche, const CTagesWerte* tage, const CZrStunde& slot)
{
    std::uint8_t code = wuensche.Get(slot.m_nStunde);
    if (tage == nullptr || slot.m_nTag >= CTagesWerte::kWochentage) return code;
    const std::uint32_t wort = tage->m_Tag[slot.m_nTag];
    if (const std::uint8_t ganz = TagesCode(wort, kWunschTagGanz); ganz != 0) code = ganz;
    const std::uint8_t halb = TagesCode(wort, WunschVormittag(slot) ? kWunschTagVm : kWunschTagNm);
    if (halb != 0) code = halb;
    return code;
}

bool WunschAbneigung(std::uint8_t code) { return code >= 1 && code <= 3; }

const CTagesWerte* WunschTageswerte(const CElement& element, char maskArt)
{
    if ((maskArt != 'K' && maskArt != 'L') || (element.m_cArt != 'K' && element.m_cArt != 'L')) return nullptr;
    return &static_cast<const CKlaLe&>(element).m_TagesWerte;
}

}  // namespace

CWunschDruck::CWunschDruck(CListe& liste, CMaske& maske) : m_Liste(liste), m_Maske(maske) {}

CWunschDruck::~CWunschDruck() = default;

int CWunschDruck::Spalte(int n) const
{
    return n >= 0 && n < static_cast<int>(m_aSpalten.size()) ? m_aSpalten[static_cast<std::size_t>(n)] : 0;
}

void CWunschDruck::SetSpalte(int n, int zelle)
{
    if (n >= static_cast<int>(m_aSpalten.size())) m_aSpalten.resize(static_cast<std::size_t>(n) + 1, 0);
    m_aSpalten[static_cast<std::size_t>(n)] = zelle;
}

void CWunschDruck::ListenTitel(int art)
{
    const int band = m_Liste.Teil(0, 4);
    m_Liste.SetTeilFormat(band, 0, 1, kWunschTitelFormat);
    const int zelle = m_Liste.NeueZelle(band);
    m_Liste.SetZellFormat(zelle, 15, kWunschEinzug);
    m_Liste.SetZellFormat(zelle, 150, kWunschProzent);
    std::string text;
    switch (art) {
    case kTageswuensche: text = LinguaText(21007, 5); break;
    case kKlassenlehrer: text = LinguaText(21007, 3); break;
    case kLehrerteams: text = LinguaText(21007, 4); break;
    case kZusatzwuensche: text = LinguaText(16504, 1); break;
    default: text = LinguaText(21007, 2); break;
    }
    m_Liste.SetText(zelle, text);
}

void CWunschDruck::KopfUndTabelle(const std::string& name)
{
    m_nKopfZeile1 = m_Liste.Teil(1, 8);
    m_nKopfZeile2 = m_Liste.Teil(1, 8);
    m_nTabelle = m_Liste.Teil(1, 1);
    m_Liste.SetTeilFormat(m_nTabelle, 3, 0, kWunschTabellenFormat);
    m_Liste.NeueZelle(m_nKopfZeile1);
    m_Liste.SetText(m_Liste.NeueZelle(m_nKopfZeile2), name);
    m_aSpalten.clear();
    SetSpalte(0, m_Liste.NeueZelle(m_nTabelle));
}

void CWunschDruck::ZeitrasterKopf(int art)
{
    m_nMinutenProSpalte = kMinutenProSpalte;
    KopfUndTabelle(m_Maske.GetTyp() == masktyp::kUn ? LinguaText(19054, 2) : LinguaText(6520, 1));
    const CZeitraster& raster = TheZeitraster();
    if (!IsMinutenStundenplan()) {
        for (int p = 1; p <= raster.GetStunden(); ++p) {
            const CZrStunde& slot = *raster.GetStunde(p);
            const int k1 = m_Liste.NeueZelle(m_nKopfZeile1);
            const int k2 = m_Liste.NeueZelle(m_nKopfZeile2);
            const int spalte = m_Liste.NeueZelle(m_nTabelle);
            SetSpalte(p, spalte);
            for (const int zelle : {k1, k2, spalte}) m_Liste.SetZellFormat(zelle, 0, kWunschAbstand);
            if (slot.m_nTagBeginn == slot.m_nStunde) {
                for (const int zelle : {k1, k2, spalte}) m_Liste.SetZellFormat(zelle, 0, kWunschTagRegel);
                m_Liste.SetText(k1, slot.m_strTag);
            }
            if (slot.m_nHalbtagBeginn == slot.m_nStunde || art == kStundenwuensche) {
                m_Liste.SetZellFormat(k2, 0, kWunschHalbtagRegel);
                m_Liste.SetZellFormat(spalte, 0, kWunschHalbtagRegel);
            }
            m_Liste.SetText(k2, slot.m_strLabel);
        }
        return;
    }

    // Minute timetable: quarter-hour columns from the earliest start to the
    // latest end of the days.
    int frueh = 0;
    int spaet = 0;
    bool erster = true;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr) continue;
        frueh = erster ? def->m_aBereich[0] : std::min<int>(frueh, def->m_aBereich[0]);
        spaet = erster ? def->m_aBereich[1] : std::max<int>(spaet, def->m_aBereich[1]);
        erster = false;
    }
    const int von = ZeitZahl(MinutesToText16(static_cast<std::int16_t>(frueh)));
    const int bis = ZeitZahl(MinutesToText16(static_cast<std::int16_t>(spaet)));
    m_nErsteStunde = von / 100 * 100;
    m_nEndStunde = (bis + 99) / 100 * 100;
    m_nStundenProTag = (m_nEndStunde - m_nErsteStunde) / 100;
    m_nViertelProTag = m_nStundenProTag * 4;
    m_nViertel = m_nViertelProTag * raster.GetTage();
    for (int q = 0; q < m_nViertel; ++q) {
        const int k1 = m_Liste.NeueZelle(m_nKopfZeile1);
        const int k2 = m_Liste.NeueZelle(m_nKopfZeile2);
        m_Liste.SetZellFormat(k1, 0, kWunschAbstand);
        m_Liste.SetZellFormat(k2, 0, kWunschAbstand);
        m_Liste.SetZellFormat(k2, 1, kWunschBreite);
        const int vorige = Spalte(q);
        SetSpalte(q + 1, m_Liste.NeueZelle(m_nTabelle));
        m_Liste.SetZellFormat(vorige, 0, kWunschAbstand | kWunschHalbtagRegel);
        if (q > 0) m_Liste.SetZellFormat(vorige, 1, kWunschBreite);
        const int imTag = q % m_nViertelProTag;
        if (imTag == 0) {
            const CZrTagDef* def = raster.GetTagDef(q / m_nViertelProTag + 1);
            m_Liste.SetText(k1, def != nullptr ? def->m_strKurz : std::string());
        }
        if (imTag % 4 == 0) m_Liste.SetText(k2, ZeitText(m_nErsteStunde + 100 * (imTag / 4)), kWunschTextOption);
    }
}

void CWunschDruck::StundenwunschZeile(int haelfte, const std::string& name, const CZeitwunschArray& wuensche,
                                      const CTagesWerte* tageswerte)
{
    if (haelfte == 0) m_Liste.SetText(Spalte(0), name);
    const CZeitraster& raster = TheZeitraster();
    for (int p = 1; p <= raster.GetStunden(); ++p) {
        const std::string text = ZeitwunschText(WunschCode(wuensche, tageswerte, *raster.GetStunde(p)));
        if (text.empty() || Spalte(p) == 0) continue;
        m_Liste.SetText(Spalte(p), haelfte == 0 ? text.substr(0, 1) : text.substr(text.size() - 1));
    }
    m_Liste.NeueZeile(m_nTabelle, haelfte == 0 ? kZeileVorzeichen : kZeileStaerke);
}

void CWunschDruck::MinutenwunschZeile(int haelfte, const std::string& name, std::span<const CMinutenWunsch> wuensche)
{
    if (haelfte == 0) m_Liste.SetText(Spalte(0), name);
    const int ersteMinute = m_nErsteStunde / 100 * 60;
    for (int q = 0; q < m_nViertel && m_nViertelProTag > 0; ++q) {
        const int tag = q / m_nViertelProTag + 1;
        const int beginn = ersteMinute + (q % m_nViertelProTag) * m_nMinutenProSpalte;
        const bool belegt = std::any_of(wuensche.begin(), wuensche.end(), [&](const CMinutenWunsch& w) {
            return w.nTag == tag && w.nVon < beginn + m_nMinutenProSpalte && w.nBis > beginn;
        });
        if (belegt) m_Liste.SetText(Spalte(q + 1), haelfte == 0 ? "X" : "3");
    }
    m_Liste.NeueZeile(m_nTabelle, haelfte == 0 ? kZeileVorzeichen : kZeileStaerke);
}

void CWunschDruck::WunschListeDrucken(int art)
{
    ListenTitel(art);
    if (art == kZusatzwuensche)
        ZusatzwunschKopf();
    else if (art == kStundenwuensche)
        ZeitrasterKopf(art);
    else
        TageswunschKopf();

    CElement* vorher = m_Maske.m_pAktElement;
    const char maskArt = m_Maske.GetArt();
    for (CElement* element : TheAnsichtenVerw().m_ElementAuswahl.m_apElemente) {
        if (element == nullptr) continue;
        m_Maske.m_pAktElement = element;
        const std::string& name = element->m_strName;
        const CTagesWerte* tage = WunschTageswerte(*element, maskArt);
        if (art == kZusatzwuensche) {
            ZusatzwunschZeile(name, tage);
        } else if (art == kStundenwuensche) {
            if (IsMinutenStundenplan()) {
                MinutenwunschZeile(0, name, MinutenWuensche(*element));
            } else {
                StundenwunschZeile(0, name, element->m_Zeitwunsch, tage);
                StundenwunschZeile(1, name, element->m_Zeitwunsch, tage);
            }
        } else {
            TageswunschZeile(0);
        }
    }
    m_Maske.m_pAktElement = vorher;
}

void CWunschDruck::KlassenlehrerKopf()
{
    m_nKopfTeil = m_Liste.Teil(1, 4);
    m_Liste.SetTeilFormat(m_nKopfTeil, 1, 1, kWunschKopfFormat);
    m_nTitelZelle = m_Liste.NeueZelle(m_nKopfTeil);
    m_Liste.SetZellFormat(m_nTitelZelle, 200, kWunschProzent | kWunschFett);
    m_nTitelZelle2 = m_Liste.NeueZelle(m_nKopfTeil);
    m_Liste.SetZellFormat(m_nTitelZelle2, 150, kWunschProzent);
    ZeitrasterKopf(kKlassenlehrer);
}

void CWunschDruck::KlassenlehrerZeilen()
{
    const CElement* klasse = m_Maske.m_pAktElement;
    if (klasse == nullptr) return;
    m_Liste.SetText(m_nTitelZelle, klasse->m_strName);
    m_Liste.SetText(m_nTitelZelle2, klasse->m_strLangname);
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    const CZeitraster& raster = TheZeitraster();
    bool erster = true;
    for (const auto& el : lehrer->Elemente()) {
        if (el == nullptr || el->IsGeloescht() || !HatUnterrichtMit(*el, *klasse)) continue;
        const auto& le = static_cast<const CKlaLe&>(*el);
        m_Liste.SetText(Spalte(0), le.m_strName);
        for (int p = 1; p <= raster.GetStunden(); ++p) {
            const CZrStunde& slot = *raster.GetStunde(p);
            const bool abneigung = WunschAbneigung(le.m_Zeitwunsch.Get(p)) ||
                                   WunschAbneigung(WunschCode(CZeitwunschArray(), &le.m_TagesWerte, slot));
            m_Liste.SetText(Spalte(p), abneigung ? "x" : " ");
        }
        m_Liste.NeueZeile(m_nTabelle, erster ? kZeileErsterLehrer : kZeileStaerke);
        erster = false;
    }
}

void CWunschDruck::KlassenlehrerDrucken()
{
    ListenTitel(kKlassenlehrer);
    KlassenlehrerKopf();
    CElement* vorher = m_Maske.m_pAktElement;
    for (CElement* element : TheAnsichtenVerw().m_ElementAuswahl.m_apElemente) {
        if (element == nullptr) continue;
        m_Maske.m_pAktElement = element;
        KlassenlehrerZeilen();
    }
    m_Maske.m_pAktElement = vorher;
}

void CWunschDruck::UnterrichtWunschListe()
{
    ListenTitel(kStundenwuensche);
    ZeitrasterKopf(kStundenwuensche);

    const auto* maske = dynamic_cast<const CMaskeUnt*>(&m_Maske);
    if (maske == nullptr) return;
    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        const CUnt* unt = eintrag.get();
        if (unt == nullptr || unt->IsGeloescht() || unt->m_Zeitwunsch.GetSize() == 0 || !unt->m_Zeitwunsch.HasValues())
            continue;
        if (std::find(maske->m_aUntZeilen.begin(), maske->m_aUntZeilen.end(), unt) == maske->m_aUntZeilen.end()) continue;
        const std::string name = std::to_string(unt->m_nNummer);
        StundenwunschZeile(0, name, unt->m_Zeitwunsch, nullptr);
        StundenwunschZeile(1, name, unt->m_Zeitwunsch, nullptr);
    }
}

int CWunschDruck::ZeitZahl(std::string_view text)
{
    const std::size_t punkt = text.find('.');
    if (punkt != std::string_view::npos && punkt >= 1 && punkt <= 2 && text.size() == punkt + 3) {
        std::string ziffern(text.substr(0, punkt));
        ziffern += text.substr(punkt + 1);
        return std::atoi(ziffern.c_str());
    }
    return std::atoi(std::string(text.substr(0, 2)).c_str());
}

std::string CWunschDruck::ZeitText(int wert)
{
    char puffer[24];
    std::snprintf(puffer, sizeof puffer, "%d.%.2d", static_cast<int>(static_cast<std::int16_t>(wert / 100)), wert % 100);
    return puffer;
}

CMaskDruck& CWunschDruck::TagesDruck()
{
    CMaskDruck* druck = m_Maske.GetDruck();
    if (druck == nullptr) {
        if (!m_pEigenerDruck) m_pEigenerDruck = std::make_unique<CMaskDruck>(&m_Maske);
        druck = m_pEigenerDruck.get();
    }
    druck->SetListe(&m_Liste);
    return *druck;
}

void CWunschDruck::TageswunschKopf() { TagesDruck().TageswunschKopf(); }

void CWunschDruck::TageswunschZeile(std::uint32_t flags)
{
    if (m_Maske.m_pAktElement != nullptr) TagesDruck().TageswunschZeile(*m_Maske.m_pAktElement, flags);
}

void CWunschDruck::ZusatzwunschKopf() { TagesDruck().ZusatzwunschKopf(); }

void CWunschDruck::ZusatzwunschZeile(const std::string& name, const CTagesWerte* tageswerte)
{
    TagesDruck().ZusatzwunschZeile(name, tageswerte != nullptr ? tageswerte->m_Frei.data() : nullptr);
}

std::vector<CMinutenWunsch> CWunschDruck::MinutenWuensche(const CElement& element) const
{
    std::vector<CMinutenWunsch> wuensche;
    if (element.m_pZeitSpannen == nullptr) return wuensche;
    for (const CZeitSpanne& spanne : element.m_pZeitSpannen->m_aSpannen) {
        wuensche.push_back({static_cast<std::int16_t>(spanne.m_nTag), static_cast<std::int16_t>(spanne.m_nBeginn),
                            static_cast<std::int16_t>(spanne.Ende())});
    }
    return wuensche;
}

