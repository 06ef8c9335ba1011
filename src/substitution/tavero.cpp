#include "substitution/tavero.h"

#include <algorithm>

#include "base/fixfeld.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "model/vtreinstellungen.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "model/raumzuordnungsdialog.h"
#include "substitution/absenz.h"
#include "planning/diagitem.h"
#include "substitution/abszeitraum.h"
#include "substitution/stpelvtr.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"
#include "values/leglaettung.h"

CTavero::CTavero()
{
    DeleteAll(false);
    SetDefaults();
    if (CProgModus::IsLightModus()) m_Flags1 |= kFlags1Light;
}

CTavero::~CTavero() { DeleteAll(false); }

CTavero& TheTavero() { return TheSchule().Teil<CTavero>(); }

void CTavero::DeleteAll(bool behalten)
{
    m_Umnummerung.clear();
    m_Zustand.Clear();
    m_pAktAbsenz = nullptr;
    m_pAktVeranstaltung = nullptr;
    m_pAktVertretung = nullptr;
    m_pAktZeitraum = nullptr;
    m_apMarkiert.clear();
    m_bLoeschen = true;
    m_StpElVtr.clear();
    m_apAbsenzen.clear();
    m_pDefaultAbsenz.reset();
    m_VtrKopien.clear();
    EigeneTageLeeren();
    m_apVertretungen.clear();
    m_Zeitraeume.clear();
    m_apVerlegungen.clear();
    m_apVeranstaltungen.clear();
    m_Texte.clear();
    if (!behalten) {
        m_pWertKorr.reset();
        m_Gewichte.fill(0);
        m_StatKzText.clear();
    }
    m_bLoeschen = false;
}

void CTavero::Reset(int option)
{
    if ((m_Flags3 & kResetSperre) != 0) return;
    m_Umnummerung.clear();
    m_Flags2 &= static_cast<std::uint8_t>(~kFlags2Bit5);
    if ((m_Flags2 & kImport) != 0) {
        // The imported records join the ones held; the marks of the last
        // import go and a new diagnosis starts.
        ClearImportMarks();
        m_pImportDiag = std::make_unique<CDiagItemList>();
        m_Flags2 |= kLaden;
        return;
    }
    // The room window may serve a substitution that goes now.
    if (IRaumZuordnungsDialog* raumFenster = GetRaumZuordnungsDialog()) raumFenster->Schliessen();
    DeleteAll(true);
    m_pImportDiag.reset();
    CKalender& kalender = TheKalender();
    kalender.DeleteTage();
    kalender.Build();
    m_Flags2 |= kLaden;
    if ((option & kResetNeu) != 0) {
        m_nMaxAbsenz = 0;
        m_nVtrZaehler = 0;
        m_nMaxZeitraum = 0;
        m_nMaxVerlegung = 0;
        m_nAenderung = 0;
        m_nVAZaehler = 0;
        // The value corrections go with the old school year; a document
        // that had them is no longer being read.
        if (m_pWertKorr != nullptr) {
            m_pWertKorr.reset();
            m_Flags2 &= static_cast<std::uint8_t>(~kLaden);
        }
    }
    kalender.UpdateTagFlags();
}

void CTavero::SetDefaults()
{
    m_Gewichte = kStandardGewichte;
    m_StatKzText.clear();
    m_Vorschlag = {3, 10, 9, 99};
    m_Flags1 = kFlags1Standard;
    m_Flags4 &= static_cast<std::uint8_t>(~kFlags4Bit4);
}

void CTavero::ParseStatKzPunkte()
{
    m_StatKzBuchst.clear();
    m_StatKzPunkte.clear();
    std::string_view rest = m_StatKzText;
    for (int feld = 0; feld < kStatKzFelder && !rest.empty(); ++feld) {
        const std::size_t ende = rest.find(';');
        const std::string_view text = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (text.empty()) break;
        const std::size_t gleich = text.find('=');
        if (gleich == std::string_view::npos || gleich == 0) continue;
        m_StatKzBuchst.push_back(text[0]);
        m_StatKzPunkte.push_back(TextToInt(text.substr(gleich + 1)));
    }
}

CVertretung* CTavero::GetVtrKopie(const CVertretung* vertretung)
{
    if (vertretung == nullptr) return nullptr;
    for (const auto& kopie : m_VtrKopien) {
        if (kopie->m_nNummer == vertretung->m_nNummer) return kopie.get();
    }
    auto kopie = std::make_unique<CVertretung>();
    kopie->CopyFrom(*vertretung);
    kopie->m_nNummer = vertretung->m_nNummer;
    m_VtrKopien.push_back(std::move(kopie));
    return m_VtrKopien.back().get();
}

CAbsenz& CTavero::GetDefaultAbsenz()
{
    if (TheKalender().IstLeer()) TheKalender().Build();
    for (const auto& absenz : m_apAbsenzen) {
        if (absenz->m_nNummer == 0) return *absenz;
    }
    // The one made before stays: views and masks keep it.
    if (m_pDefaultAbsenz != nullptr) return *m_pDefaultAbsenz;
    m_pDefaultAbsenz = std::make_unique<CAbsenz>();
    m_pDefaultAbsenz->m_nStundeVon = 0;
    m_pDefaultAbsenz->m_nStundeBis = 0;
    return *m_pDefaultAbsenz;
}

CAbsenz& CTavero::CAbsenzNeu()
{
    auto absenz = std::make_unique<CAbsenz>();
    // Numbered at once, so that its row finds it; until it has an element
    // it is the unfinished absence.
    absenz->m_nNummer = NeueAbsenzNr();
    absenz->m_Von = GetKalenderTag();
    absenz->m_Bis = absenz->m_Von;
    absenz->m_nStundeVon = 1;
    absenz->m_nStundeBis = CAbsenz::StundenProTag();
    absenz->SetFlag(CAbsenz::kNeu, true);
    return AddAbsenz(std::move(absenz));
}

CAbsenz& CTavero::AddAbsenz(std::unique_ptr<CAbsenz> absenz)
{
    m_apAbsenzen.push_back(std::move(absenz));
    return *m_apAbsenzen.back();
}

CVeranstaltung& CTavero::NeueVeranstaltung()
{
    auto va = std::make_unique<CVeranstaltung>();
    va->m_Von = GetKalenderTag();
    va->m_Bis = va->m_Von;
    va->m_nStundeVon = 1;
    va->m_nStundeBis = std::max(1, TheZeitraster().m_nStundenProTag);
    va->SetFlag(CVeranstaltung::kNeu, true);
    m_apVeranstaltungen.push_back(std::move(va));
    return *m_apVeranstaltungen.back();
}

// In database mode a new number is reserved in the database for this user,
// so that two users who create absences or events at the same time never
// give them the same number; the counters follow the highest number known.
// Without a number from the database the counter gives the next one.
int CTavero::NeueAbsenzNr()
{
    if (const std::int32_t nummer = NeueDbNummer(CAbsenz::kDbAktion); nummer > 0) {
        m_nMaxAbsenz = std::max(m_nMaxAbsenz, nummer);
        return nummer;
    }
    return ++m_nMaxAbsenz;
}
int CTavero::NeueVANr()
{
    if (const std::int32_t nummer = NeueDbNummer(CVeranstaltung::kDbAktion); nummer > 0) {
        m_nVAZaehler = std::max(m_nVAZaehler, nummer);
        return nummer;
    }
    return ++m_nVAZaehler;
}
void CTavero::VANrZurueck()
{
    // A number the database reserved is not given back.
    if (IsUntDbModus()) return;
    if (m_nVAZaehler > 0) --m_nVAZaehler;
}

CAbsenz* CTavero::GetAbsenz(int nummer, int option) const
{
    if (m_apAbsenzen.empty()) return nullptr;
    for (const auto& absenz : m_apAbsenzen) {
        const bool passt =
            (option & kNachZeitraum) != 0
                ? nummer > 0 && (absenz->m_nZeitraumNr == nummer ||
                                 (absenz->m_pZeitraum != nullptr && absenz->m_pZeitraum->m_nNummer == nummer))
                : absenz->m_nNummer == nummer && nummer > 0;
        if (passt) return absenz.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}

CVerlegung* CTavero::GetVerlegung(int nummer, int option) const
{
    if (nummer <= 0) return nullptr;
    for (const auto& verlegung : m_apVerlegungen) {
        if (verlegung->m_nNummer == nummer) return verlegung.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}

CVerlegung& CTavero::AddVerlegung(std::unique_ptr<CVerlegung> verlegung)
{
    if (verlegung->m_nNummer <= 0) {
        verlegung->m_nNummer = ++m_nMaxVerlegung;
    } else {
        m_nMaxVerlegung = std::max(m_nMaxVerlegung, verlegung->m_nNummer);
    }
    m_apVerlegungen.push_back(std::move(verlegung));
    return *m_apVerlegungen.back();
}

CVeranstaltung& CTavero::AddVeranstaltung(std::unique_ptr<CVeranstaltung> veranstaltung)
{
    m_apVeranstaltungen.push_back(std::move(veranstaltung));
    return *m_apVeranstaltungen.back();
}

void CTavero::SortiereVeranstaltungen()
{
    std::stable_sort(m_apVeranstaltungen.begin(), m_apVeranstaltungen.end(),
                     [](const auto& a, const auto& b) { return a->m_nSortNr < b->m_nSortNr; });
}

CVeranstaltung* CTavero::GetVeranstaltung(int nummer, int option) const
{
    if (m_apVeranstaltungen.empty() || nummer == 0) return nullptr;
    for (const auto& va : m_apVeranstaltungen) {
        if (va->m_nNummer == nummer) return va.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    WriteLogLine("CTavero::GetVeranstaltung() missing VA " + std::to_string(nummer));
    return nullptr;
}

CAbsZeitraum* CTavero::GetAbsZeitraum(int nummer, int option) const
{
    if (nummer == 0) return nullptr;
    for (const auto& zeitraum : m_Zeitraeume) {
        if (zeitraum->m_nNummer == nummer) return zeitraum.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}

CAbsZeitraum& CTavero::AddZeitraum(std::unique_ptr<CAbsZeitraum> zeitraum)
{
    m_nMaxZeitraum = std::max(m_nMaxZeitraum, zeitraum->m_nNummer);
    m_Zeitraeume.push_back(std::move(zeitraum));
    return *m_Zeitraeume.back();
}

CAbsZeitraum* CTavero::FindZeitraum(const CUnt* unt, const CElement* element, int tag, int stunde) const
{
    for (const auto& zeitraum : m_Zeitraeume) {
        if (zeitraum->m_pUnt == unt && zeitraum->m_pElement == element && zeitraum->m_nTag == tag &&
            zeitraum->m_nStunde == stunde && !zeitraum->IsGeloescht()) {
            return zeitraum.get();
        }
    }
    return nullptr;
}

CAbsZeitraum* CTavero::GetZeitraum(const CElement* element, int tag, int stunde) const
{
    for (const auto& zeitraum : m_Zeitraeume) {
        if (zeitraum->m_pElement == element && zeitraum->m_nTag == tag && zeitraum->m_nStunde == stunde) {
            return zeitraum.get();
        }
    }
    return nullptr;
}

CAbsenz* CTavero::FindOffeneAbsenz() const
{
    for (auto it = m_apAbsenzen.rbegin(); it != m_apAbsenzen.rend(); ++it) {
        const CAbsenz& absenz = **it;
        if (absenz.m_nNummer > 0 && absenz.m_pElement == nullptr && !absenz.IsGeloescht()) return it->get();
    }
    return nullptr;
}

CVeranstaltung* CTavero::FindOffeneVeranstaltung() const
{
    for (const auto& va : m_apVeranstaltungen) {
        if (va->m_nNummer == 0 && !va->IsGeloescht()) return va.get();
    }
    return nullptr;
}

// ---- Substitutions ------------------------------------------------------------

CVertretung& CTavero::NeueVertretung(const CDatum& tag, int stunde)
{
    auto vertretung = std::make_unique<CVertretung>();
    vertretung->m_Tag = tag;
    vertretung->m_nStunde = stunde;
    vertretung->Setze(CVertretung::kNeu, true);
    return AddVertretung(std::move(vertretung));
}

CVertretung& CTavero::AddVertretung(std::unique_ptr<CVertretung> vertretung)
{
    if (vertretung->m_nNummer <= 0) {
        vertretung->m_nNummer = ++m_nVtrZaehler;
    } else {
        m_nVtrZaehler = std::max(m_nVtrZaehler, vertretung->m_nNummer);
    }
    m_apVertretungen.push_back(std::move(vertretung));
    Geaendert();
    return *m_apVertretungen.back();
}

CVertretung& CTavero::Teilen(const CVertretung& vertretung)
{
    auto kopie = std::make_unique<CVertretung>();
    kopie->CopyFrom(vertretung);
    kopie->m_nNummer = 0;
    kopie->m_pWeitere = nullptr;
    kopie->Setze(CVertretung::kTeilKopie, true);
    kopie->Setze(CVertretung::kGeaendert, true);
    return AddVertretung(std::move(kopie));
}

CVertretung* CTavero::GetVertretung(int nummer, int option) const
{
    for (const auto& vertretung : m_apVertretungen) {
        if (vertretung->m_nNummer == nummer && nummer > 0) return vertretung.get();
    }
    if ((option & kMelden) != 0) ShowMeldung(10018);
    return nullptr;
}
