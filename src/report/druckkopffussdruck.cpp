#include "report/druckkopffussdruck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "base/happ.h"
#include "base/schriftkontext.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "model/aktuelleperiode.h"
#include "model/druckkopffuss.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schule.h"

namespace {

constexpr std::string_view kTrenner = "   ";

std::string_view Getrimmt(std::string_view text)
{
    constexpr std::string_view kLeer = " \t\r\n";
    const std::size_t anfang = text.find_first_not_of(kLeer);
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(kLeer) - anfang + 1);
}

std::string Zeitformat(std::time_t zeit, const char* format)
{
    std::tm tm{};
    localtime_r(&zeit, &tm);
    std::array<char, 32> puffer{};
    const std::size_t laenge = std::strftime(puffer.data(), puffer.size(), format, &tm);
    return {puffer.data(), laenge};
}

// The text with one integer put into a printf-style format ("Seite %3d").
// Only one integer conversion (flags, width, 'd' or 'i') is filled in; "%%"
// gives '%' and any other conversion is kept as plain text, so no format
// can read beyond the one number.
std::string Formatiert(std::string_view format, int zahl)
{
    std::string text;
    bool gefuellt = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            text += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            text += '%';
            ++i;
            continue;
        }
        std::size_t ende = i + 1;
        while (ende < format.size() && std::string_view("-+ 0#").find(format[ende]) != std::string_view::npos) ++ende;
        while (ende < format.size() && format[ende] >= '0' && format[ende] <= '9') ++ende;
        if (gefuellt || ende >= format.size() || (format[ende] != 'd' && format[ende] != 'i') || ende - i > 8) {
            text += format[i];
            continue;
        }
        std::string spec(format.substr(i, ende - i));
        spec += 'd';
        std::array<char, 64> puffer{};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        const int laenge = std::snprintf(puffer.data(), puffer.size(), spec.c_str(), zahl);
#pragma GCC diagnostic pop
        if (laenge > 0) text.append(puffer.data(), std::min<std::size_t>(static_cast<std::size_t>(laenge), puffer.size() - 1));
        gefuellt = true;
        i = ende;
    }
    return text;
}

// One header column: two texts over each other.
struct CSpalte {
    std::string oben;
    std::string unten;
};

}  // namespace

CDruckKopfFussDruck::CDruckKopfFussDruck() : m_strProgrammTitel(CHApp::ProgramTitle())
{
    ResetSeitenFormat();
}

const CDruckKopfFuss& CDruckKopfFussDruck::Daten()
{
    return TheDruckKopfFuss();
}

void CDruckKopfFussDruck::Begin(const CSchrift& listenSchrift, int modus, std::time_t zeit)
{
    m_ListenSchrift = listenSchrift;
    m_UeberschriftSchrift = listenSchrift;
    m_nModus = modus;
    m_Zeit = zeit;
}

void CDruckKopfFussDruck::ResetSeitenFormat()
{
    m_strSeitenFormat = LinguaText(1654, 1) + " %d";
}

std::string CDruckKopfFussDruck::GetSeitenText(int seite) const
{
    if (m_strSeitenFormat.empty()) return {};
    return Formatiert(m_strSeitenFormat, seite);
}

void CDruckKopfFussDruck::SetFusszeile(std::string_view text)
{
    TheDruckKopfFuss().SetFusszeile(text);
}

void CDruckKopfFussDruck::EndeDruck()
{
    m_bDruckAktiv = 0;
    m_strZeitraum.clear();
    m_strPeriode.clear();
}

std::string CDruckKopfFussDruck::GetOptionLetters() const
{
    return Daten().GetOptionsText();
}

void CDruckKopfFussDruck::SetOptionLetters(std::string_view text)
{
    TheDruckKopfFuss().SetOptionsText(text);
}

bool CDruckKopfFussDruck::Option(char buchstabe) const
{
    const std::size_t index = CDruckKopfFuss::kOptionsBuchstaben.find(buchstabe);
    return index != std::string_view::npos && Daten().GetOption(static_cast<int>(index));
}

void CDruckKopfFussDruck::SetPeriodenText(const CTageSpanne* spanne)
{
    m_strPeriode.clear();
    const auto& perioden = ThePeriodenVerw().m_apPerioden;
    if (perioden.empty()) return;
    int index = AktuellePeriode();
    if (spanne != nullptr && spanne->bis < spanne->von + 8) {
        const CSjTag* tag = AktuellesSchuljahr().GetTagRecord(spanne->von);
        if (tag != nullptr) index = tag->m_nPeriode;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= perioden.size()) {
        throw std::invalid_argument("period index outside the period table");
    }
    const CPeriode& periode = *perioden[static_cast<std::size_t>(index)];
    m_strPeriode = Utf8Zeichenzahl(periode.m_strLangName) > 15 ? periode.m_strName : periode.m_strLangName;
}

std::string CDruckKopfFussDruck::TagText(int tag) const
{
    const CTagInfo info(tag);
    std::string text;
    if (Option(kOptDatum)) {
        text = std::to_string(info.m_nMonatsTag) + "." + std::to_string(info.m_nMonat) + "." +
               std::to_string(info.m_nJahr);
    }
    if (Option(kOptWoche) && AktuellesSchuljahr().m_nWochenTypen > 1 && info.m_cWochenTyp != ' ' &&
        info.m_cWochenTyp != '\0') {
        text += ' ';
        text += info.m_cWochenTyp;
    }
    if (Option(kOptKw)) text += " (" + std::to_string(info.m_nKW) + ")";
    if (Option(kOptSchulwoche)) text += " (" + std::to_string(info.m_nSchulwoche) + ")";
    return text;
}

void CDruckKopfFussDruck::SetZeitraumText(const CTageSpanne* spanne)
{
    m_strZeitraum.clear();
    if (spanne == nullptr) return;
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    if (spanne->von <= schuljahr.GetBeginn().GetTag() && spanne->bis >= schuljahr.GetEnde().GetTag()) return;
    m_strZeitraum = TagText(spanne->von);
    const std::string letzter = TagText(spanne->bis);
    if (letzter != m_strZeitraum) m_strZeitraum += " - " + letzter;
}

std::string CDruckKopfFussDruck::BuildZeile(bool zusatz, bool periode, bool datum) const
{
    std::string zeile;
    if (periode && Option(kOptPeriode)) {
        if (!m_strPeriode.empty()) {
            zeile += m_strPeriode;
            zeile += kTrenner;
        } else if (ThePeriodenVerw().m_apPerioden.size() > 1) {
            const CPeriode* aktuell = ThePeriodenVerw().GetPeriode(AktuellePeriode());
            if (aktuell != nullptr) {
                zeile += aktuell->m_strName;
                zeile += kTrenner;
            }
        }
    }
    if (datum && !m_strZeitraum.empty() &&
        (Option(kOptDatum) || Option(kOptSchulwoche) || Option(kOptKw) || Option(kOptWoche))) {
        zeile += m_strZeitraum;
        zeile += kTrenner;
    }
    zeile += Daten().GetFusszeile();
    if (zusatz && !m_strZusatz.empty() && Option(kOptZusatz)) {
        zeile += kTrenner;
        zeile += m_strZusatz;
    }
    return zeile;
}

std::string CDruckKopfFussDruck::GetFusszeile(int flags) const
{
    if ((flags & kVolleZeile) == 0) return Daten().GetFusszeile();
    return BuildZeile(true, true, true);
}

std::vector<CKopfText> CDruckKopfFussDruck::KopfTexte(const CKopfMasse& masse, int breite, int seite) const
{
    const CDruckKopfFuss& daten = Daten();
    const int h = masse.zeilenHoehe;
    const int abstand = 2 * masse.zeichenBreite;
    std::vector<CKopfText> texte;
    int x = 0;

    const auto spaltenBreite = [&](const CSpalte& spalte) {
        return std::max(masse.textBreite(spalte.oben), masse.textBreite(spalte.unten));
    };
    const auto setze = [&](const CSpalte& spalte, int b) {
        if (!spalte.oben.empty()) texte.push_back({spalte.oben, {x, 0, x + b, -h}});
        if (!spalte.unten.empty()) texte.push_back({spalte.unten, {x, -h, x + b, -2 * h}});
        x += b + abstand;
    };
    // Columns 3 and 4 are drawn only when they fit into what is left.
    const auto passt = [&](const CSpalte& spalte) {
        const int b = spaltenBreite(spalte);
        if (b + abstand >= breite - x) return false;
        setze(spalte, b);
        return true;
    };

    const CSpalte programm{m_strProgrammTitel, Formatiert("%3d", daten.m_nNummer)};
    setze(programm, spaltenBreite(programm));
    const CSpalte kopf{std::string(Utf8Anfang(Getrimmt(daten.m_strTitel), kKopfZeileLaenge)),
                       std::string(Utf8Anfang(Getrimmt(daten.m_strGueltig), kKopfZeileLaenge))};
    setze(kopf, spaltenBreite(kopf));

    if (!passt({daten.m_strSchule, daten.m_strSchule2})) return texte;

    const std::string datum = Option(kOptDruckDatum) ? Zeitformat(m_Zeit, "%d.%m.%y") : std::string();
    const std::string uhrzeit = Option(kOptUhrzeit) ? Zeitformat(m_Zeit, "%H:%M") : std::string();
    CSpalte zeit;
    if (!m_strTitel.empty()) {
        zeit.oben = datum;
        if (!datum.empty() && !uhrzeit.empty()) zeit.oben += "  ";
        zeit.oben += uhrzeit;
        zeit.unten = m_strTitel;
    } else {
        zeit = {datum, uhrzeit};
    }
    if (!passt(zeit)) return texte;

    if ((m_nModus & kSeitenNummerInEcke) == 0 && Option(kOptSeite)) {
        const std::string seitenText = GetSeitenText(seite);
        const int b = masse.textBreite(seitenText);
        if (!seitenText.empty() && b < breite - x) texte.push_back({seitenText, {x, 0, x + b, -h}});
    }
    return texte;
}

CKopfMasse KopfMasse(const CSchrift& schrift, CSchriftKontext& kontext)
{
    const SchriftMetrik metrik = kontext.Messen(schrift);
    return {metrik.zeichenBreite, metrik.zeilenHoehe,
            [&schrift, &kontext](std::string_view text) { return kontext.TextBreite(schrift, text); }};
}

void CDruckKopfFussDruck::DrawHeader(CSchriftKontext& kontext, int breite, int seite) const
{
    for (const CKopfText& text : KopfTexte(KopfMasse(m_UeberschriftSchrift, kontext), breite, seite)) {
        kontext.Text(m_UeberschriftSchrift, {text.rechteck.left, text.rechteck.top}, false, text.rechteck,
                     m_UeberschriftSchrift.m_TextFarbe, text.text);
    }
}

void CDruckKopfFussDruck::DrawFooter(CSchriftKontext& kontext, int y, int breite) const
{
    if ((m_nModus & kOhneFusszeile) != 0) return;
    const std::string zeile = GetFusszeile(kVolleZeile);
    if (zeile.empty()) return;
    const CKopfMasse masse = KopfMasse(m_UeberschriftSchrift, kontext);
    const int x = (breite - masse.textBreite(zeile)) / 2;
    const CRect band{0, y, breite, y - masse.zeilenHoehe};
    kontext.Text(m_UeberschriftSchrift, {x, y}, false, band, m_UeberschriftSchrift.m_TextFarbe, zeile);
}

void CDruckKopfFussDruck::DrawSeitenText(int seite, const CSchrift& schrift, const CRect& rechteck,
                                         CSchriftKontext& kontext) const
{
    const std::string text = GetSeitenText(seite);
    if (text.empty()) return;
    kontext.Text(schrift, {rechteck.left, rechteck.top}, false, rechteck, schrift.m_TextFarbe, text);
}

CRect CDruckKopfFussDruck::DrawPageNumber(int seite, int seitenBreite, int seitenHoehe,
                                          CSchriftKontext& kontext) const
{
    const std::string text = GetSeitenText(seite);
    if (text.empty() || !Option(kOptSeite)) return {};
    const CKopfMasse kopf = KopfMasse(m_UeberschriftSchrift, kontext);
    const int listenZeile = kontext.Messen(m_ListenSchrift).zeilenHoehe;
    const int rechts = seitenBreite - kopf.zeichenBreite;
    const int oben = seitenHoehe + (listenZeile + 2 * kopf.zeilenHoehe) / 2;
    const CRect rechteck{rechts - kopf.textBreite(text), oben, rechts, oben - kopf.zeilenHoehe};
    DrawSeitenText(seite, m_UeberschriftSchrift, rechteck, kontext);
    return rechteck;
}

CDruckKopfFussDruck::SDruckStand CDruckKopfFussDruck::GetDruckStand() const
{
    return SDruckStand{m_ListenSchrift, m_UeberschriftSchrift, m_nModus,   m_Zeit,        m_strTitel,
                       m_strSeitenFormat, m_strPeriode,          m_strZeitraum, m_bDruckAktiv};
}

void CDruckKopfFussDruck::SetDruckStand(const SDruckStand& stand)
{
    m_ListenSchrift = stand.listenSchrift;
    m_UeberschriftSchrift = stand.ueberschriftSchrift;
    m_nModus = stand.modus;
    m_Zeit = stand.zeit;
    m_strTitel = stand.titel;
    m_strSeitenFormat = stand.seitenFormat;
    m_strPeriode = stand.periode;
    m_strZeitraum = stand.zeitraum;
    m_bDruckAktiv = stand.druckAktiv;
}

CDruckKopfFussDruck& TheDruckKopfFussDruck() { return TheSchule().Teil<CDruckKopfFussDruck>(); }
