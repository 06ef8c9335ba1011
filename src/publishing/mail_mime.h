#pragma once
// One mail as MIME text: headers with RFC 2047 encoded words, a UTF-8 text
// part and the attachments in base64.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Base64 in lines of 76 characters, each ended by CRLF.
[[nodiscard]] std::string MailBase64(std::string_view daten);
// A header value without CR and LF; a value with bytes outside printable
// ASCII as "=?UTF-8?B?...?=" words (folded with CRLF and a blank).
[[nodiscard]] std::string MailKopfWert(std::string_view wert);
// An address without CR, LF, '<' and '>'.
[[nodiscard]] std::string MailAdresse(std::string_view adresse);
// The paths of a tab-separated attachment list, empty entries dropped.
[[nodiscard]] std::vector<std::string> MailAnhangListe(std::string_view anhaenge);

struct SMailInhalt {
    std::string absender;
    std::string an;
    std::string name;  // the recipient's display name
    std::string betreff;
    std::string text;
    std::vector<std::string> anhaenge;
};

// The whole message; std::nullopt with `fehler` set when an attachment
// cannot be read.
[[nodiscard]] std::optional<std::string> MailNachricht(const SMailInhalt& inhalt, std::time_t zeit,
                                                       std::string& fehler);
