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

// Where the Info part of a file name begins: the separator before
// "SESSION=", else a trailing ",INFO" or " INFO" with at most one letter.
std::optional<std::size_t> InfoBeginn(const std::string& klein, char& modus, const std::string& datei)
{
    if (const auto session = klein.find("session="); session != std::string::npos) {
        const bool trenner = session > 0 && (klein[session - 1] == ',' || klein[session - 1] == ' ');
        return trenner ? session - 1 : session;
    }
    for (const std::string_view suffix : {",info", " info"}) {
        const auto pos = klein.rfind(suffix);
        if (pos == std::string::npos || klein.size() - pos - suffix.size() > 1) continue;
        if (pos + suffix.size() < datei.size()) modus = datei[pos + suffix.size()];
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
            if (tag.IsEmpty()) result.fehler.push_back("cannot read the date '" + std::string(*datum) + "'");
            else o.m_nDatum = tag.GetYmd();
        }
    } else if (BeginntMit(klein, "xml")) {
        o.m_nAktion = CStartOptionen::Xml;
        PfadMitNummer(text, o);
    } else {
        return false;
    }
    return true;
}

bool InfoSuffixAbschneiden(std::string& datei, char& modus)
{
    // The "SESSION=" part goes first; an "INFO" suffix may stand before it.
    bool gefunden = false;
    while (const auto beginn = InfoBeginn(Klein(datei), modus, datei)) {
        datei.resize(*beginn);
        gefunden = true;
    }
    return gefunden;
}

CKommandozeile ParseKommandozeile(const std::vector<std::string>& argumente)
{
    CKommandozeile result;
    for (const std::string& arg : argumente) {
        if (arg == "-h" || arg == "--help" || arg == "-?") {
            result.hilfe = true;
        } else if (BeginntMit(arg, "-") && arg.size() > 1) {
            if (!ParseOption(std::string_view(arg).substr(BeginntMit(arg, "--") ? 2 : 1), result)) {
                result.fehler.push_back("unknown option " + arg);
            }
        } else if (result.datei.empty()) {
            // The first plain argument is the data file; further ones are
            // ignored.
            result.datei = arg;
            result.info = InfoSuffixAbschneiden(result.datei, result.infoModus);
        }
    }
    return result;
}

std::string KommandozeilenHilfe()
{
    return "Usage: horix [options] [data file[,INFO<letter>]]\n"
           "\n"
           "Without a batch option the program window opens (on the data file, if named);\n"
           "it needs a display (DISPLAY or WAYLAND_DISPLAY). The interface is German.\n"
           "A batch option runs on the data file without a window and ends the program.\n"
           "An option is recognised by its first letters (--roxyz is --ro); an option\n"
           "that is not listed here, or a date that cannot be read, ends the program\n"
           "with exit code 2.\n"
           "\n"
           "Options:\n"
           "  --cmp               start as the comparison partner of a running instance\n"
           "  --ro                open the data file read-only\n"
           "  --ini=FILE          use FILE as the program profile\n"
           "  --date=YYYYMMDD     make the period that holds this day the active one\n"
           "  --exp<n>=PATH       batch: export through interface n (* for 1 to 19 into folder PATH)\n"
           "  --imp<n>=FILE       batch: import through interface n and save the data file\n"
           "                      (--imp* imports 1 to 19 from their default files)\n"
           "  --html[=FOLDER][,n] batch: write the HTML pages of info profile n (1 to 8, else 1)\n"
           "  --xml=FILE          batch: write the XML transfer file\n"
           "  -h, --help          show this text\n"
           "\n"
           "Exit codes of a batch run: 0 done, 1 the data file cannot be opened, 2 nothing\n"
           "to do (no interface number, no data file to import into), 3 the action is not\n"
           "available in this build, 4 a file could not be read, written or saved.\n"
           "\n"
           "Environment:\n"
           "  HORIX_CONFIG_DIR    folder of the settings files (default ~/.config/kv-Horix)\n"
           "  HORIX_FRESH_SETTINGS=1  run with fresh, empty settings in a private temporary folder\n"
           "                      (the real settings folder is left untouched)\n"
           "  HORIX_KEYS          keys held down at start, separated by commas: shift (no autoload),\n"
           "                      ctrl (the About box in its support view), d (fresh settings,\n"
           "                      as HORIX_FRESH_SETTINGS=1), r (register the grid again)\n";
}
