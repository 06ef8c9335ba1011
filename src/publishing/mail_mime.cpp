#include "publishing/mail_mime.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

constexpr std::string_view kMailBase64Zeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string MailBase64Zeile(std::string_view daten)
{
    std::string aus;
    aus.reserve((daten.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < daten.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(daten[i]) << 16U) |
                           (static_cast<unsigned char>(daten[i + 1]) << 8U) | static_cast<unsigned char>(daten[i + 2]);
        aus += kMailBase64Zeichen[(n >> 18U) & 63U];
        aus += kMailBase64Zeichen[(n >> 12U) & 63U];
        aus += kMailBase64Zeichen[(n >> 6U) & 63U];
        aus += kMailBase64Zeichen[n & 63U];
    }
    if (i < daten.size()) {
        unsigned n = static_cast<unsigned char>(daten[i]) << 16U;
        if (i + 1 < daten.size()) n |= static_cast<unsigned char>(daten[i + 1]) << 8U;
        aus += kMailBase64Zeichen[(n >> 18U) & 63U];
        aus += kMailBase64Zeichen[(n >> 12U) & 63U];
        aus += i + 1 < daten.size() ? kMailBase64Zeichen[(n >> 6U) & 63U] : '=';
        aus += '=';
    }
    return aus;
}

std::string OhneZeilenumbruch(std::string_view wert)
{
    std::string aus;
    for (const char c : wert) {
        if (c != '\r' && c != '\n') aus += c;
    }
    return aus;
}

// CRLF line ends throughout, whatever the text brought.
std::string MitCrlf(std::string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            aus += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            aus += "\r\n";
        } else {
            aus += c;
        }
    }
    return aus;
}

std::string MailGrenze()
{
    std::random_device zufall;
    std::string grenze = "=_horix_";
    for (int i = 0; i < 4; ++i) grenze += std::to_string(zufall());
    return grenze;
}

std::string MailDatum(std::time_t zeit)
{
    std::tm teile{};
    gmtime_r(&zeit, &teile);
    static constexpr const char* kTage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char puffer[64] = {};
    std::snprintf(puffer, sizeof puffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", kTage[teile.tm_wday], teile.tm_mday,
                  kMonate[teile.tm_mon], teile.tm_year + 1900, teile.tm_hour, teile.tm_min, teile.tm_sec);
    return puffer;
}

std::string AnhangTyp(const std::filesystem::path& pfad)
{
    std::string endung = pfad.extension().string();
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung == ".htm" || endung == ".html") return "text/html";
    if (endung == ".txt" || endung == ".log") return "text/plain";
    if (endung == ".pdf") return "application/pdf";
    return "application/octet-stream";
}

}  // namespace

std::string MailBase64(std::string_view daten)
{
    std::string aus;
    for (std::size_t i = 0; i < daten.size(); i += 57) {
        aus += MailBase64Zeile(daten.substr(i, 57));
        aus += "\r\n";
    }
    return aus;
}

std::string MailKopfWert(std::string_view wert)
{
    const std::string sauber = OhneZeilenumbruch(wert);
    bool einfach = true;
    for (const char c : sauber) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) einfach = false;
    }
    if (sauber.find("=?") != std::string::npos) einfach = false;
    if (einfach) return sauber;
    // Words of at most 45 bytes (60 base64 characters), cut between UTF-8
    // characters only.
    std::string aus;
    std::size_t i = 0;
    while (i < sauber.size()) {
        std::size_t ende = std::min(sauber.size(), i + 45);
        while (ende < sauber.size() && ende > i + 1 && (static_cast<unsigned char>(sauber[ende]) & 0xC0U) == 0x80U) --ende;
        if (!aus.empty()) aus += "\r\n ";
        aus += "=?UTF-8?B?" + MailBase64Zeile(std::string_view(sauber).substr(i, ende - i)) + "?=";
        i = ende;
    }
    return aus;
}

std::string MailAdresse(std::string_view adresse)
{
    std::string aus;
    for (const char c : adresse) {
        if (c != '\r' && c != '\n' && c != '<' && c != '>') aus += c;
    }
    const auto anfang = aus.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    return aus.substr(anfang, aus.find_last_not_of(" \t") - anfang + 1);
}

std::vector<std::string> MailAnhangListe(std::string_view anhaenge)
{
    std::vector<std::string> liste;
    std::size_t start = 0;
    while (start <= anhaenge.size()) {
        const std::size_t tab = anhaenge.find('\t', start);
        const std::string_view teil = anhaenge.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (!teil.empty()) liste.emplace_back(teil);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return liste;
}

std::optional<std::string> MailNachricht(const SMailInhalt& inhalt, std::time_t zeit, std::string& fehler)
{
    const std::string grenze = MailGrenze();
    std::string m;
    m += "Date: " + MailDatum(zeit) + "\r\n";
    m += "From: <" + MailAdresse(inhalt.absender) + ">\r\n";
    const std::string an = MailAdresse(inhalt.an);
    if (inhalt.name.empty()) {
        m += "To: <" + an + ">\r\n";
    } else {
        std::string name = OhneZeilenumbruch(inhalt.name);
        const std::string kopf = MailKopfWert(name);
        if (kopf == name) {
            std::string zitiert;
            for (const char c : name) {
                if (c == '"' || c == '\\') zitiert += '\\';
                zitiert += c;
            }
            name = "\"" + zitiert + "\"";
        } else {
            name = kopf;
        }
        m += "To: " + name + " <" + an + ">\r\n";
    }
    m += "Subject: " + MailKopfWert(inhalt.betreff) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + grenze + "\"\r\n";
    m += "\r\n";
    m += "--" + grenze + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += MailBase64(MitCrlf(inhalt.text));
    for (const std::string& anhang : inhalt.anhaenge) {
        const std::filesystem::path pfad(anhang);
        std::ifstream datei(pfad, std::ios::binary);
        if (!datei) {
            fehler = "Anhang nicht lesbar: " + anhang;
            return std::nullopt;
        }
        const std::string daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        std::string name = OhneZeilenumbruch(pfad.filename().string());
        std::string sicher;
        for (const char c : name) {
            if (c != '"' && c != '\\') sicher += c;
        }
        m += "--" + grenze + "\r\n";
        if (MailKopfWert(sicher) == sicher) {
            m += "Content-Type: " + AnhangTyp(pfad) + "; name=\"" + sicher + "\"\r\n";
            m += "Content-Transfer-Encoding: base64\r\n";
            m += "Content-Disposition: attachment; filename=\"" + sicher + "\"\r\n\r\n";
        } else {
            std::string prozent;
            for (const char c : sicher) {
                const auto u = static_cast<unsigned char>(c);
                if (std::isalnum(u) != 0 || c == '.' || c == '-' || c == '_') {
                    prozent += c;
                } else {
                    char hex[4] = {};
                    std::snprintf(hex, sizeof hex, "%%%02X", u);
                    prozent += hex;
                }
            }
            m += "Content-Type: " + AnhangTyp(pfad) + "\r\n";
            m += "Content-Transfer-Encoding: base64\r\n";
            m += "Content-Disposition: attachment; filename*=UTF-8''" + prozent + "\r\n\r\n";
        }
        m += MailBase64(daten);
    }
    m += "--" + grenze + "--\r\n";
    return m;
}
