#include "app/kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/datum.h"

namespace {

std::string Klein(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string KommandoGross(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool BeginntMit(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The leading decimal number of the text (blanks and a sign allowed before
// it); 0 when it does not begin with one.
int FuehrendeZahl(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
    if (BeginntMit(text, "+")) text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The text after the first "="; none when the text holds none.
std::optional<std::string_view> NachGleich(std::string_view text)
{
    const auto gleich = text.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return text.substr(gleich + 1);
}

// "exp" and "imp": the number between the word and "=", then the path.
void Schnittstelle(std::string_view text, CStartOptionen& o)
{
    o.m_nAktion = (text.front() == 'E' || text.front() == 'e') ? CStartOptionen::Export : CStartOptionen::Import;
    const auto gleich = text.find('=');
    const std::string_view nummer = gleich == std::string_view::npos ? text.substr(3) : text.substr(3, gleich - 3);
    if (nummer.empty()) {
        o.m_nNummer = 0;
    } else if (nummer.front() == '*') {
        o.m_nNummer = -1;
    } else {
        o.m_nNummer = FuehrendeZahl(nummer);
    }
    if (const auto pfad = NachGleich(text)) o.m_strArgument = std::string(*pfad);
}

// "html" and "xml": "=" and a path, optionally "," and a number.
void PfadMitNummer(std::string_view text, CStartOptionen& o)
{
    if (const auto komma = text.find(','); komma != std::string_view::npos) {
        o.m_nNummer = FuehrendeZahl(text.substr(komma + 1));
    }
    if (const auto pfad = NachGleich(text)) o.m_strArgument = std::string(pfad->substr(0, pfad->find(',')));
}

// A trailing ",INFO" or " INFO" with at most one character after it, found
// in any letter case: its position and that character (0 without).
std::optional<std::size_t> InfoEndung(const std::string& gross, char& zeichen)
{
    for (const std::string_view suffix : {",INFO", " INFO"}) {
        const auto pos = gross.rfind(suffix);
        if (pos == std::string::npos || gross.size() - pos - suffix.size() > 1) continue;
        zeichen = pos + suffix.size() < gross.size() ? gross[pos + suffix.size()] : 0;
        return pos;
    }
    return std::nullopt;
}

}  // namespace

bool ParseOption(std::string_view text, CKommandozeile& result)
{
    CStartOptionen& o = result.optionen;
    const std::string klein = Klein(text);
    if (BeginntMit(klein, "cmp")) {
        o.m_bVergleich = 1;
    } else if (BeginntMit(klein, "ro")) {
        o.m_bNurLesen = 1;
    } else if (BeginntMit(klein, "ini")) {
        // "ini=" alone leaves the profile where it is.
        if (const auto pfad = NachGleich(text); pfad && !pfad->empty()) result.ini = std::string(*pfad);
    } else if (BeginntMit(klein, "exp") || BeginntMit(klein, "imp")) {
        Schnittstelle(text, o);
    } else if (BeginntMit(klein, "html")) {
        o.m_nAktion = CStartOptionen::Html;
        PfadMitNummer(text, o);
    } else if (BeginntMit(klein, "date")) {
        if (const auto datum = NachGleich(text); datum && !datum->empty()) {
            const CDatum tag = DatumFromText(*datum, 0);
            if (tag.IsEmpty()) result.fehler.push_back("das Datum '" + std::string(*datum) + "' lässt sich nicht lesen");
            else o.m_nDatum = tag.GetYmd();
        }
    } else if (BeginntMit(klein, "xml")) {
        o.m_nAktion = CStartOptionen::Xml;
        PfadMitNummer(text, o);
    } else if (BeginntMit(klein, "check")) {
        o.m_nAktion = CStartOptionen::Pruefen;
    } else {
        return false;
    }
    return true;
}

bool InfoSuffixAbschneiden(std::string& datei, char& modus, std::string& session)
{
    // "SESSION=" first: the name runs to the first blank, else to the first
    // comma; the file name ends one separator before it.
    if (const auto p = KommandoGross(datei).find("SESSION="); p != std::string::npos) {
        const std::string rest = datei.substr(p + 8);
        std::size_t ende = rest.find(' ');
        if (ende == std::string::npos) ende = rest.find(',');
        session = rest.substr(0, ende);
        datei.resize(p > 0 ? p - 1 : 0);
    }
    char zeichen = 0;
    const auto q = InfoEndung(KommandoGross(datei), zeichen);
    if (!q) return false;
    datei.resize(*q);
    modus = zeichen;
    return true;
}

std::string InfoAbschnitt(char modus)
{
    std::string abschnitt = "Info";
    if (modus != 0) abschnitt += modus;
    return abschnitt;
}

CKommandozeile ParseKommandozeile(const std::vector<std::string>& argumente)
{
    CKommandozeile result;
    for (const std::string& arg : argumente) {
        if (arg == "-h" || arg == "--help" || arg == "-?") {
            result.hilfe = true;
        } else if (BeginntMit(arg, "-") && arg.size() > 1) {
            if (!ParseOption(std::string_view(arg).substr(BeginntMit(arg, "--") ? 2 : 1), result)) {
                result.fehler.push_back("unbekannte Option " + arg);
            }
        } else if (result.datei.empty()) {
            // The first plain argument is the data file; further ones are
            // ignored.
            result.datei = arg;
            result.info = InfoSuffixAbschneiden(result.datei, result.infoModus, result.infoSession);
        }
    }
    return result;
}

std::string KommandozeilenHilfe()
{
    return "Aufruf: horix [Optionen] [Datendatei[,INFO<Buchstabe>]]\n"
           "\n"
           "Ohne Batch-Option öffnet sich das Programmfenster (mit der Datendatei, wenn\n"
           "eine genannt ist); es braucht eine Anzeige (DISPLAY oder WAYLAND_DISPLAY).\n"
           "Eine Batch-Option arbeitet ohne Fenster auf der Datendatei und beendet das\n"
           "Programm. Eine Option wird an ihren ersten Buchstaben erkannt (--roxyz ist\n"
           "--ro); eine Option, die hier nicht steht, oder ein Datum, das sich nicht lesen\n"
           "lässt, beendet das Programm mit dem Rückgabewert 2.\n"
           "\n"
           "Optionen:\n"
           "  --cmp               als Vergleichspartner eines laufenden Programms starten\n"
           "  --ro                die Datendatei schreibgeschützt öffnen\n"
           "  --ini=DATEI         DATEI als Programmprofil verwenden\n"
           "  --date=JJJJMMTT     die Periode, die diesen Tag enthält, zur aktuellen machen\n"
           "  --exp<n>=PFAD       Batch: Export über Schnittstelle n (* für 1 bis 19 in den\n"
           "                      Ordner PFAD)\n"
           "  --imp<n>=DATEI      Batch: Import über Schnittstelle n, dann die Datendatei\n"
           "                      speichern (--imp* importiert 1 bis 19 aus ihren Standarddateien)\n"
           "  --html[=ORDNER][,n] Batch: die HTML-Seiten des Info-Profils n schreiben (1 bis 8,\n"
           "                      sonst 1)\n"
           "  --xml=DATEI         Batch: die XML-Transferdatei schreiben\n"
           "  --check             Batch: die Fehler und Kennzahlen des Stundenplans der\n"
           "                      Datendatei ausgeben (Kollisionen, gesperrte Stunden,\n"
           "                      offene Stunden, Hohlstunden, Fach zweimal am Tag,\n"
           "                      geteilte Doppelstunden und Blöcke, Doppelstunden über\n"
           "                      dem Maximum)\n"
           "  -h, --help          diesen Text zeigen\n"
           "\n"
           "Rückgabewerte eines Batch-Laufs: 0 erledigt, 1 die Datendatei lässt sich nicht\n"
           "öffnen, 2 nichts zu tun (keine Schnittstellennummer, keine Datendatei für den\n"
           "Import), 3 die Aktion gibt es in diesem Programm nicht, 4 eine Datei ließ sich\n"
           "nicht lesen, schreiben oder speichern.\n"
           "\n"
           "Umgebung:\n"
           "  HORIX_CONFIG_DIR    Ordner der Einstellungsdateien (sonst ~/.config/kv-Horix)\n"
           "  HORIX_FRESH_SETTINGS=1  mit frischen, leeren Einstellungen in einem eigenen\n"
           "                      temporären Ordner arbeiten (der echte Einstellungsordner\n"
           "                      bleibt unberührt)\n"
           "  HORIX_KEYS          beim Start gehaltene Tasten, durch Kommas getrennt: shift\n"
           "                      (keine Datei automatisch laden), ctrl (das Info-Fenster in\n"
           "                      seiner Support-Ansicht), d (frische Einstellungen, wie\n"
           "                      HORIX_FRESH_SETTINGS=1), r (das Raster neu registrieren)\n";
}
