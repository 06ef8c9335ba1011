// The path of the page script stays in this source, compiled on its own.
#include "seitenpruefung.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/dateitext.h"
#include "support/prozessausgabe.h"

namespace fs = std::filesystem;

namespace {

std::string Quotiert(const std::string& text) { return "'" + text + "'"; }

// The browsers' fresh profiles for as long as the object lives: in memory
// when the machine has a memory file system (a profile is some hundred
// files), else in the working folder.
class CProfile {
public:
    explicit CProfile(const fs::path& arbeitsOrdner)
    {
        std::string muster = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : arbeitsOrdner) / "horix-browser-XXXXXX";
        m_Ordner = ::mkdtemp(muster.data()) != nullptr ? fs::path(muster) : arbeitsOrdner / "browser-profile";
        fs::create_directories(m_Ordner);
    }
    ~CProfile()
    {
        std::error_code fehler;
        fs::remove_all(m_Ordner, fehler);
    }
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;

    [[nodiscard]] fs::path Neu(const std::string& name) const
    {
        fs::create_directories(m_Ordner / name);
        return m_Ordner / name;
    }

private:
    fs::path m_Ordner;
};

// The browser's switches for a machine without network and without a user:
// no sandbox as root, no connections, a fresh profile each run. The limit
// only ends a browser that hangs: seven of them start at once, and on a busy
// machine the page with every file in a frame takes more than a minute.
std::string BrowserBefehl(const CProfile& profile, const std::string& profil)
{
    const fs::path profilOrdner = profile.Neu(profil);
    return "timeout 300 " + Quotiert(ChromiumProgramm().string()) +
           " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run --disable-background-networking"
           " --disable-component-update --disable-sync --allow-file-access-from-files --user-data-dir=" +
           Quotiert(profilOrdner.string());
}

std::string DateiUrl(const fs::path& pfad) { return "file://" + fs::absolute(pfad).string(); }

// A file: address as a path: the query and fragment dropped, %XX decoded.
fs::path AlsDatei(const std::string& url)
{
    std::string pfad = url.substr(std::string("file://").size());
    pfad = pfad.substr(0, pfad.find_first_of("?#"));
    std::string aus;
    for (std::size_t i = 0; i < pfad.size(); ++i) {
        if (pfad[i] == '%' && i + 2 < pfad.size()) {
            aus += static_cast<char>(std::stoi(pfad.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            aus += pfad[i];
        }
    }
    return aus;
}

// The text of a serialised text node: the references the serialiser writes.
std::string OhneReferenzen(const std::string& text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            aus += text[i];
            continue;
        }
        const std::size_t ende = text.find(';', i);
        const std::string name = ende == std::string::npos ? "" : text.substr(i + 1, ende - i - 1);
        if (name == "amp") aus += '&';
        else if (name == "lt") aus += '<';
        else if (name == "gt") aus += '>';
        else if (name == "quot") aus += '"';
        else if (name == "nbsp") aus += "\xC2\xA0";
        else {
            aus += '&';
            continue;
        }
        i = ende;
    }
    return aus;
}

void Utf8Anhaengen(std::string& aus, unsigned code)
{
    if (code < 0x80) {
        aus += static_cast<char>(code);
    } else if (code < 0x800) {
        aus += static_cast<char>(0xC0 | (code >> 6));
        aus += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        aus += static_cast<char>(0xE0 | (code >> 12));
        aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A string as JSON.stringify writes it (the quotes included).
std::string AusJson(const std::string& json)
{
    std::string aus;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        if (json[i] != '\\') {
            aus += json[i];
            continue;
        }
        const char c = json[++i];
        switch (c) {
        case 'n': aus += '\n'; break;
        case 't': aus += '\t'; break;
        case 'r': aus += '\r'; break;
        case 'b': aus += '\b'; break;
        case 'f': aus += '\f'; break;
        case 'u':
            Utf8Anhaengen(aus, static_cast<unsigned>(std::stoul(json.substr(i + 1, 4), nullptr, 16)));
            i += 4;
            break;
        default: aus += c;
        }
    }
    return aus;
}

void ZeileLesen(const std::string& zeile, CBrowserBericht& bericht)
{
    const std::size_t blank = zeile.find(' ');
    const std::string art = zeile.substr(0, blank);
    const std::string wert = blank == std::string::npos ? "" : zeile.substr(blank + 1);
    if (art == "SEITE") {
        bericht.seiten.push_back({});
        bericht.seiten.back().datei = AlsDatei(wert);
        return;
    }
    if (art == "FEHLER" || bericht.seiten.empty()) {
        bericht.fehler += zeile + "\n";
        return;
    }
    CGeseheneSeite& seite = bericht.seiten.back();
    const bool ok = wert.rfind("ok ", 0) == 0;
    const std::string adresse = wert.substr(wert.find(' ') + 1);
    if (art == "ZEICHENSATZ") seite.zeichensatz = wert;
    else if (art == "TEXT") seite.text = AusJson(wert);
    else if (art == "ALT") seite.bildTexte.push_back(AusJson(wert));
    else if (art == "BILD" && !ok) seite.fehlendeBilder.push_back(adresse);
    else if (art == "STIL" && !ok) seite.fehlendeStile.push_back(adresse);
    else if (art == "LINK" && wert.rfind("file://", 0) == 0) seite.ziele.push_back(AlsDatei(wert));
    else if (art == "LINK") seite.fremdeZiele.push_back(wert);
}

}  // namespace

fs::path ChromiumProgramm() { return "/usr/bin/chromium"; }

CBrowserBericht SeitenImBrowser(const std::vector<fs::path>& seiten, const std::vector<CBildschirmfoto>& fotos,
                                const fs::path& arbeitsOrdner)
{
    const fs::path pruefung = arbeitsOrdner / "seitenpruefung.htm";
    {
        std::ofstream aus(pruefung, std::ios::binary);
        aus << "<html><head><meta charset=\"utf-8\"><script>\n" << DateiText(HORIX_SEITENPRUEFUNG)
            << "</script></head><body>\n";
        for (const fs::path& seite : seiten) aus << "<iframe src=\"" << DateiUrl(seite) << "\"></iframe>\n";
        aus << "<pre id=\"bericht\"></pre></body></html>\n";
    }
    // The test page and the screenshots in browsers of their own, side by
    // side.
    const CProfile profile(arbeitsOrdner);
    const fs::path domDatei = arbeitsOrdner / "seitenpruefung.dom";
    std::string befehl = BrowserBefehl(profile, "seiten") + " --dump-dom " + Quotiert(DateiUrl(pruefung)) + " >" +
                         Quotiert(domDatei.string()) + " 2>/dev/null &\n";
    for (std::size_t i = 0; i < fotos.size(); ++i) {
        std::error_code fehler;
        fs::remove(fotos[i].png, fehler);
        befehl += BrowserBefehl(profile, "bild" + std::to_string(i)) +
                  " --window-size=1200,900 --hide-scrollbars --screenshot=" + Quotiert(fotos[i].png.string()) + " " +
                  Quotiert(DateiUrl(fotos[i].seite)) + " >/dev/null 2>&1 &\n";
    }
    ProzessAusgabe(befehl + "wait");

    CBrowserBericht bericht;
    for (const CBildschirmfoto& foto : fotos) {
        std::error_code fehler;
        if (!fs::exists(foto.png, fehler) || fs::file_size(foto.png, fehler) < 1000)
            bericht.fehlendeFotos.push_back(foto.png);
    }
    const std::string dom = DateiText(domDatei);
    const std::string anfang = "<pre id=\"bericht\">";
    const std::size_t von = dom.find(anfang);
    const std::size_t bis = dom.find("</pre>", von);
    if (von == std::string::npos || bis == std::string::npos) {
        bericht.fehler = "the browser gave no report:\n" + dom.substr(0, 2000);
        return bericht;
    }
    std::istringstream zeilen(OhneReferenzen(dom.substr(von + anfang.size(), bis - von - anfang.size())));
    for (std::string zeile; std::getline(zeilen, zeile);) ZeileLesen(zeile, bericht);
    return bericht;
}
