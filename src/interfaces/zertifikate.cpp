#include "interfaces/zertifikate.h"

#include <curl/curl.h>

#include <fstream>

namespace {

// Where Debian's package ca-certificates puts the bundle.
constexpr const char* kDebianZertifikate = "/etc/ssl/certs/ca-certificates.crt";

bool Lesbar(std::string_view datei)
{
    const std::ifstream ein{std::string(datei), std::ios::binary};
    return ein.good();
}

}  // namespace

std::string SystemZertifikatDatei()
{
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (info != nullptr && info->age >= CURLVERSION_SEVENTH && info->cainfo != nullptr && *info->cainfo != '\0')
        return info->cainfo;
    return kDebianZertifikate;
}

std::string ZertifikatFehler(std::string_view eigeneDatei, std::string_view systemDatei)
{
    if (!eigeneDatei.empty()) {
        if (Lesbar(eigeneDatei)) return {};
        return "Die Zertifikatdatei \"" + std::string(eigeneDatei) +
               "\" ist nicht lesbar: die verschlüsselte Verbindung kann den Server nicht prüfen.";
    }
    if (Lesbar(systemDatei)) return {};
    return "Kein Zertifikatspeicher gefunden (\"" + std::string(systemDatei) +
           "\" fehlt): die verschlüsselte Verbindung kann den Server nicht prüfen. "
           "Bitte das Paket ca-certificates installieren.";
}

std::string ZertifikatFehler(std::string_view eigeneDatei)
{
    return ZertifikatFehler(eigeneDatei, SystemZertifikatDatei());
}
