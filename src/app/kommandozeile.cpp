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

// The whole text as a number; nullopt when it is not one.
std::optional<int> Zahl(std::string_view text)
{
    int value = 0;
    const auto* ende = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), ende, value);
    if (ec != std::errc() || ptr != ende || text.empty()) return std::nullopt;
    return value;
}

// "value" or "value,number": the number after the last comma.
void WertMitNummer(std::string_view wert, CStartOptionen& optionen)
{
    const auto komma = wert.rfind(',');
    if (komma != std::string_view::npos) {
        if (const auto nummer = Zahl(wert.substr(komma + 1))) {
            optionen.m_nNummer = *nummer;
            wert = wert.substr(0, komma);
        }
    }
    optionen.m_strArgument = std::string(wert);
}

bool ParseOption(std::string_view arg, CKommandozeile& result)
{
    const auto gleich = arg.find('=');
    const std::string name = Klein(arg.substr(0, gleich));
    const bool hatWert = gleich != std::string_view::npos;
    const std::string_view wert = hatWert ? arg.substr(gleich + 1) : std::string_view();
    CStartOptionen& o = result.optionen;

    if (name == "h" || name == "help" || name == "?") {
        result.hilfe = true;
    } else if (BeginntMit(name, "cmp")) {
        o.m_bVergleich = 1;
    } else if (BeginntMit(name, "ro")) {
        o.m_bNurLesen = 1;
    } else if (BeginntMit(name, "ini")) {
        if (!hatWert) return false;
        result.ini = std::string(wert);
    } else if (BeginntMit(name, "exp") || BeginntMit(name, "imp")) {
        if (!hatWert) return false;
        const std::string_view nummer = std::string_view(name).substr(3);
        if (nummer == "*") {
            o.m_nNummer = -1;
        } else if (const auto n = Zahl(nummer)) {
            o.m_nNummer = *n;
        } else if (!nummer.empty()) {
            return false;
        }
        o.m_nAktion = BeginntMit(name, "exp") ? CStartOptionen::Export : CStartOptionen::Import;
        o.m_strArgument = std::string(wert);
    } else if (BeginntMit(name, "html") || BeginntMit(name, "xml")) {
        if (!hatWert) return false;
        o.m_nAktion = BeginntMit(name, "html") ? CStartOptionen::Html : CStartOptionen::Xml;
        WertMitNummer(wert, o);
    } else if (BeginntMit(name, "date")) {
        if (!hatWert) return false;
        const CDatum datum = DatumFromText(wert, 4);
        if (datum.IsEmpty()) return false;
        o.m_nDatum = datum.GetYmd();
    } else {
        return false;
    }
    return true;
}

}  // namespace

CKommandozeile ParseKommandozeile(const std::vector<std::string>& argumente)
{
    CKommandozeile result;
    for (const std::string& arg : argumente) {
        if (BeginntMit(arg, "-") && arg.size() > 1) {
            const std::string_view option = std::string_view(arg).substr(BeginntMit(arg, "--") ? 2 : 1);
            if (!ParseOption(option, result)) result.fehler.push_back(arg);
            continue;
        }
        std::string datei = arg;
        const std::string klein = Klein(datei);
        const auto info = klein.rfind(",info");
        if (info != std::string::npos && info + 5 >= klein.size() - 1) {
            if (info + 5 < datei.size()) result.infoModus = datei[info + 5];
            datei.resize(info);
        }
        if (!result.datei.empty()) {
            result.fehler.push_back(arg);
        } else {
            result.datei = datei;
        }
    }
    return result;
}

std::string KommandozeilenHilfe()
{
    return "Usage: horix [options] [data file[,INFO<letter>]]\n"
           "\n"
           "Without a batch option the program window opens (on the data file, if named).\n"
           "\n"
           "Options:\n"
           "  --cmp               start as the comparison partner of a running instance\n"
           "  --ro                open the data file read-only\n"
           "  --ini=FILE          use FILE as the program profile\n"
           "  --date=YYYYMMDD     work on this date\n"
           "  --exp<n>=FOLDER     batch: export through interface n (* for all)\n"
           "  --imp<n>=FOLDER     batch: import through interface n\n"
           "  --html=FOLDER[,n]   batch: write the HTML pages with profile n\n"
           "  --xml=FILE[,n]      batch: write the XML transfer file with profile n\n"
           "  -h, --help          show this text\n"
           "\n"
           "Environment:\n"
           "  HORIX_CONFIG_DIR    folder of the settings files (default ~/.config/kv-Horix)\n"
           "  HORIX_FRESH_SETTINGS=1  run with fresh, empty settings in a private temporary folder\n";
}
