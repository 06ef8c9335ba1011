// Binding SchueSta's library, opening and closing the connection, and
// reading the student records.

#include "interfaces/austria/schuesta.h"

#include <cstring>
#include <utility>

#include "base/codepage.h"
#include "base/linguaformat.h"
#include "base/textrand.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "interfaces/imexsatz.h"
#include "interfaces/pluginbibliothek.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/importuebernahme.h"
#include "model/kla.h"

namespace {

constexpr int kSchueStaKeineBibliothek = 40030;
constexpr int kSchueStaVeraltet = 40031;
constexpr int kSchueStaSatzStudent = 10;

constexpr const char* kSchueStaBibliothekName = "swtokv.so";

template <typename Fn>
Fn SchueStaEintrag(const CPluginBibliothek& bibliothek, const char* name)
{
    return reinterpret_cast<Fn>(bibliothek.Eintrag(name));
}

// Fields of a record, numbered from 1 (index 0 unused).
std::vector<std::string> SchueStaFelder(std::string_view satz, char trenner)
{
    std::vector<std::string> felder(1);
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = satz.find(trenner, anfang);
        felder.emplace_back(satz.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return felder;
}

std::string SchueStaFeld(const std::vector<std::string>& felder, std::size_t n)
{
    return n < felder.size() ? felder[n] : std::string();
}

}  // namespace

std::filesystem::path SchueStaBibliothek(const std::filesystem::path& programmOrdner)
{
    return programmOrdner / kSchueStaBibliothekName;
}

int SchueStaVersion(const std::filesystem::path& programmOrdner)
{
    const CPluginBibliothek bibliothek(SchueStaBibliothek(programmOrdner));
    if (!bibliothek.IsGeladen()) return 0;
    const auto version = SchueStaEintrag<swtokv::VersionFn>(bibliothek, "SwToKvVersion");
    return version == nullptr ? 100 : version();
}

CSchueSta::CSchueSta(char modus, std::string ordner, int jahr, bool anlegen, int namensModus, bool schalter)
    : CImExBase(modus),
      m_strOrdner(std::move(ordner)),
      m_nJahr(jahr),
      m_bAnlegen(anlegen),
      m_nNamensModus(namensModus),
      m_bSchalter(schalter)
{
    // The views are refreshed by the page after the whole exchange.
    SetBeforeImport(0);
    SetAfterImport(0);
    // A student record that cannot be taken fails the whole exchange.
    SetAblehnungScheitert(true);
    const std::string ordnerBytes = NachBibliothek(m_strOrdner);
    m_aOrdner.assign(swtokv::kOrdnerGroesse, '\0');
    std::memcpy(m_aOrdner.data(), ordnerBytes.data(), std::min(ordnerBytes.size(), m_aOrdner.size() - 1));
}

CSchueSta::~CSchueSta()
{
    if (m_bOffen) Close();
}

int CSchueSta::LoadDll(const std::filesystem::path& programmOrdner)
{
    auto bibliothek = std::make_unique<CPluginBibliothek>(SchueStaBibliothek(programmOrdner));
    if (!bibliothek->IsGeladen()) {
        ShowMeldung(kSchueStaKeineBibliothek, {}, 0, {}, 0, MB_ICONEXCLAMATION);
        return kOhneBibliothek;
    }
    m_pVersion = SchueStaEintrag<swtokv::VersionFn>(*bibliothek, "SwToKvVersion");
    m_nVersion = m_pVersion == nullptr ? 100 : m_pVersion();
    m_pAnlegen = SchueStaEintrag<swtokv::AnlegenFn>(*bibliothek, "SwToKvAnlegen");
    m_pLesen = SchueStaEintrag<swtokv::LesenFn>(*bibliothek, "SwToKvLesen");
    m_pLoeschen = SchueStaEintrag<swtokv::LoeschenFn>(*bibliothek, "SwToKvLoeschen");
    m_pLehrFach = SchueStaEintrag<swtokv::LehrFachFn>(*bibliothek, "KvToSwLehrFach");
    m_pLehrer = SchueStaEintrag<swtokv::LehrerFn>(*bibliothek, "KvToSwLehrer");
    if (m_pAnlegen == nullptr || m_pLesen == nullptr || m_pLoeschen == nullptr || m_pLehrFach == nullptr ||
        m_pLehrer == nullptr) {
        ShowMeldung(kSchueStaVeraltet, {}, 0, {}, 0, MB_ICONEXCLAMATION);
        return kOhneFunktion;
    }
    m_pKanon = SchueStaEintrag<swtokv::KanonFn>(*bibliothek, "KvToSwKanon");
    m_pBibliothek = std::move(bibliothek);
    return 0;
}

std::string CSchueSta::NachBibliothek(std::string_view text) const { return Utf8ToCodepage(text, Codepage::Cp1252); }

void CSchueSta::Protokoll(std::string_view text)
{
    if (!m_bDebug) return;
    m_strLog += text;
    m_strLog += "\r\n";
}

int CSchueSta::Open(int /*art*/)
{
    if (m_pBibliothek == nullptr) return kOhneBibliothek;
    if (m_bOffen) return 0;
    const std::string jahr = std::to_string(((m_nJahr % 100) + 100) % 100);
    const std::string jahrText = jahr.size() < 2 ? "0" + jahr : jahr;
    m_nVerbindung = m_pAnlegen(m_pFenster, jahrText.c_str(), m_aOrdner.data(), 0);
    m_bOffen = true;
    m_aPuffer.assign(swtokv::kPufferGroesse, '\0');
    m_bEnde = false;
    m_nSatz = 0;
    // Every class's counts come anew from the exchange; classes it skips
    // keep theirs.
    for (const auto& element : TheDaten().GetListe('K')->Elemente()) {
        auto* kla = dynamic_cast<CKla*>(element.get());
        if (kla == nullptr || kla->IsIgnoriert()) continue;
        kla->m_nMaennlich = 0;
        kla->m_nWeiblich = 0;
        kla->m_nKlaFlagsA |= CKla::kMaennlichLeer | CKla::kWeiblichLeer;
    }
    return 0;
}

int CSchueSta::Close()
{
    if (!m_bOffen) return 0;
    m_aPuffer.clear();
    m_aPuffer.shrink_to_fit();
    m_pLoeschen(m_nVerbindung);
    m_bOffen = false;
    return 0;
}

char CSchueSta::Trenner(std::string_view satz) const
{
    if (m_nVersion > 400 && satz.find('\t') != std::string_view::npos) return '\t';
    return ',';
}

int CSchueSta::IsImportEnd(CImExSatz& /*satz*/) { return m_bEnde ? 1 : 0; }

int CSchueSta::WriteRecord(CImExSatz& /*satz*/) { return 0; }

int CSchueSta::ReadRecord(CImExSatz& satz)
{
    if (!m_bOffen || m_aPuffer.empty()) {
        m_bEnde = true;
        return 1;
    }
    std::fill(m_aPuffer.begin(), m_aPuffer.end(), '\0');
    if (m_pLesen(m_nVerbindung, m_aPuffer.data()) <= 0) {
        m_bEnde = true;
        return 1;
    }
    ++m_nSatz;
    // Only up to the first zero byte inside the buffer, whatever the
    // library wrote.
    const auto* ende = static_cast<const char*>(std::memchr(m_aPuffer.data(), '\0', m_aPuffer.size()));
    const std::size_t laenge = ende == nullptr ? m_aPuffer.size() : static_cast<std::size_t>(ende - m_aPuffer.data());
    const std::string zeile = CodepageToUtf8(std::string_view(m_aPuffer.data(), laenge), Codepage::Cp1252);
    Protokoll(zeile);

    const auto felder = SchueStaFelder(zeile, Trenner(zeile));
    if (SchueStaFeld(felder, 1) != "ST") return 1;
    const std::string nummer = SchueStaFeld(felder, 2);
    const std::string geschlecht = SchueStaFeld(felder, 5);
    const std::string klasse = SchueStaFeld(felder, 6);
    const bool maennlich = geschlecht == "m";
    // A student without number cannot be found again nor told apart.
    if (Getrimmt(nummer).empty()) {
        AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, 2));
        return -1;
    }

    if (klasse != m_strLetzteKlasse || m_pLetzteKlasse == nullptr) {
        const int flags = CElListe::kNameStill | (m_bSchalter ? CElListe::kNameGrossKlein : 0);
        m_pLetzteKlasse = dynamic_cast<CKla*>(TheDaten().GetListe('K')->FindByName(klasse, flags));
        m_strLetzteKlasse = klasse;
    }
    if (m_pLetzteKlasse != nullptr) {
        if (maennlich) {
            ++m_pLetzteKlasse->m_nMaennlich;
            m_pLetzteKlasse->m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kMaennlichLeer);
        } else {
            ++m_pLetzteKlasse->m_nWeiblich;
            m_pLetzteKlasse->m_nKlaFlagsA &= static_cast<std::uint8_t>(~CKla::kWeiblichLeer);
        }
    }

    satz.ClearFelder();
    satz.SetZeile(0, nummer, 0);
    satz.SetFeld(CElFeld::Name, nummer);
    satz.SetFeld(CStudentFeld::IdNummer, "");
    satz.SetFeld(CElFeld::Langname, SchueStaFeld(felder, 3));
    satz.SetFeld(CStudentFeld::Vorname, SchueStaFeld(felder, 4));
    satz.SetFeld(CStudentFeld::Geschlecht, geschlecht);
    satz.SetFeld(CStudentFeld::Klasse, klasse);

    for (std::size_t n = 8; n < felder.size() && !felder[n].empty(); n += 3) {
        CSchueStaWahl wahl;
        wahl.m_cArt = felder[n].front();
        wahl.m_strKlasse = klasse;
        wahl.m_strKlasseWeiter = SchueStaFeld(felder, 7);
        wahl.m_strFach = ImportFachName(SchueStaFeld(felder, n + 1));
        wahl.m_strLehrer = SchueStaFeld(felder, n + 2);
        wahl.m_strSchluessel = wahl.m_strKlasse + "," + wahl.m_strLehrer + "," + wahl.m_strFach;
        WahlHinzufuegen(std::move(wahl), nummer, maennlich);
    }
    return 0;
}

void CSchueSta::WahlHinzufuegen(CSchueStaWahl wahl, const std::string& student, bool maennlich)
{
    CSchueStaWahl* gruppe = nullptr;
    for (auto& vorhanden : m_aWahlen) {
        if (vorhanden.m_strSchluessel == wahl.m_strSchluessel) {
            gruppe = &vorhanden;
            break;
        }
    }
    if (gruppe == nullptr) gruppe = &m_aWahlen.emplace_back(std::move(wahl));
    gruppe->m_astrStudenten.push_back(student);
    if (maennlich)
        ++gruppe->m_nMaennlich;
    else
        ++gruppe->m_nWeiblich;
}

int CSchueSta::Importieren()
{
    // The students, the class counts Open empties and the finish are one
    // import: an exchange that fails leaves the school as it was.
    CImportLauf lauf;
    const int ergebnis = Run(kSchueStaSatzStudent, 1, m_bSchalter ? kOptionenGrossKlein : 0);
    if (ergebnis < 0) {
        if (m_strFehler.empty()) m_strFehler = LaufFehlerText();
        return ergebnis;
    }
    ImportAbschluss();
    lauf.Uebernehmen();
    return ergebnis;
}
