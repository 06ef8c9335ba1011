#include "publishing/infomail_texte.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "base/dateiablage.h"
#include "base/datum.h"
#include "model/le.h"
#include "model/student.h"

namespace {

std::string MailKlein(std::string_view text)
{
    std::string aus(text);
    for (char& c : aus) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return aus;
}

bool MailNameUnsicher(std::string_view name)
{
    return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
           name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos;
}

// The regular files directly in `ordner` whose name begins with `anfang`
// (without regard to case; "" takes all), sorted by name.
std::vector<std::filesystem::path> MailDateienMit(const std::filesystem::path& ordner, const std::string& anfang)
{
    std::vector<std::filesystem::path> dateien;
    std::error_code fehler;
    if (ordner.empty() || !std::filesystem::is_directory(ordner, fehler)) return dateien;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        if (!it->is_regular_file(fehler) || it->is_symlink(fehler)) continue;
        const std::string name = MailKlein(it->path().filename().string());
        if (name.rfind(anfang, 0) == 0) dateien.push_back(it->path());
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

}  // namespace

SMailEmpfaenger MailEmpfaenger(const CElement& element)
{
    SMailEmpfaenger e{element.m_strName, element.m_strLangname, {}, {}};
    if (const auto* le = dynamic_cast<const CLe*>(&element)) {
        e.vorname = le->m_strVorname;
        e.titel = le->m_strTitel;
    } else if (const auto* student = dynamic_cast<const CStudent*>(&element)) {
        e.vorname = student->m_strVorname;
    }
    return e;
}

std::string MailAdresseVon(const CElement& element)
{
    if (const auto* le = dynamic_cast<const CLe*>(&element)) return le->m_strEmail;
    if (const auto* student = dynamic_cast<const CStudent*>(&element)) return student->m_strEmail;
    return {};
}

std::string ErsetzeMailPlatzhalter(std::string_view text, const SMailEmpfaenger& empfaenger, const CDatum& maildatum,
                                   std::time_t jetzt)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '^') {
            aus += text[i];
            continue;
        }
        if (++i >= text.size()) break;
        switch (text[i]) {
        case '^': aus += '^'; break;
        case 'a': {
            std::tm teile{};
            localtime_r(&jetzt, &teile);
            char puffer[64] = {};
            std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d %02d:%02d", teile.tm_mday, teile.tm_mon + 1,
                          teile.tm_year + 1900, teile.tm_hour, teile.tm_min);
            aus += puffer;
            break;
        }
        case 'd': {
            const int ymd = maildatum.IsEmpty() ? 0 : maildatum.GetYmd();
            if (ymd != 0) aus += std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
            break;
        }
        case 'f': aus += empfaenger.vorname; break;
        case 'l': aus += empfaenger.lang; break;
        case 's': aus += empfaenger.kurz; break;
        case 't': aus += empfaenger.titel; break;
        default: break;
        }
    }
    return aus;
}

std::string MailDateiName(std::string_view kurz)
{
    std::string name = MailKlein(kurz);
    if (name == "con" || name == "prn") name += '_';
    return name;
}

std::filesystem::path MailAnhangOrdner()
{
    const std::string anhang = GetDateiablagePfad(kAblageAnhang);
    if (!anhang.empty()) return AblageOrdner(anhang);
    const std::string imex = GetDateiablagePfad(kAblageImEx);
    if (imex.empty()) return {};
    return AblageOrdner(imex) / "Mail";
}

std::vector<std::filesystem::path> SammleMailAnhaenge(const std::filesystem::path& ordner, std::string_view dateiName,
                                                      bool lehrer, std::string_view prefix)
{
    std::vector<std::filesystem::path> anhaenge;
    if (ordner.empty()) return anhaenge;
    const auto dazu = [&anhaenge](const std::vector<std::filesystem::path>& neu) {
        anhaenge.insert(anhaenge.end(), neu.begin(), neu.end());
    };
    const bool nameSicher = !dateiName.empty() && !MailNameUnsicher(dateiName);
    if (nameSicher) dazu(MailDateienMit(ordner, MailKlein(dateiName) + "."));
    dazu(MailDateienMit(ordner / (lehrer ? "teacher" : "student"), ""));
    if (nameSicher && !prefix.empty() && !MailNameUnsicher(prefix))
        dazu(MailDateienMit(ordner, MailKlein(prefix) + MailKlein(dateiName) + "."));
    return anhaenge;
}

std::string MailTextZumSpeichern(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            aus += "\\n";
            ++i;
        } else if (text[i] == '\n') {
            aus += "\\n";
        } else {
            aus += text[i];
        }
    }
    return aus;
}

std::string MailTextAusSpeicher(std::string_view gespeichert)
{
    std::string aus;
    for (std::size_t i = 0; i < gespeichert.size(); ++i) {
        if (gespeichert[i] == '\\' && i + 1 < gespeichert.size() && gespeichert[i + 1] == 'n') {
            aus += "\r\n";
            ++i;
        } else {
            aus += gespeichert[i];
        }
    }
    return aus;
}
