#pragma once
// The texts of the Info mail: the placeholders of subject and body, the
// element's file name, the attachments lying ready for a recipient, and the
// body as the profile stores it.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CDatum;
class CElement;

// What the placeholders of one recipient need.
struct SMailEmpfaenger {
    std::string kurz;
    std::string lang;
    std::string vorname;
    std::string titel;  // teachers only
};
[[nodiscard]] SMailEmpfaenger MailEmpfaenger(const CElement& element);
// The mail address text of a teacher or student; "" for other kinds.
[[nodiscard]] std::string MailAdresseVon(const CElement& element);
[[nodiscard]] inline bool HatMailAdresse(const CElement& element) { return !MailAdresseVon(element).empty(); }

// ^^ one ^, ^a now (d.m.yyyy hh:mm), ^d the mail date (d.m.yyyy without
// leading zeros), ^f first name, ^l long name, ^s short name, ^t title; any
// other pair and a ^ at the end are dropped.
[[nodiscard]] std::string ErsetzeMailPlatzhalter(std::string_view text, const SMailEmpfaenger& empfaenger,
                                                 const CDatum& maildatum, std::time_t jetzt);

// The short name in lower case; "con" and "prn" get "_" appended.
[[nodiscard]] std::string MailDateiName(std::string_view kurz);

// The attachments folder: the storage folder of kind 7, else that of kind 4
// with its subfolder "Mail"; empty when neither is set.
[[nodiscard]] std::filesystem::path MailAnhangOrdner();

// The files lying ready for a recipient, in this order: "<name>.*" in the
// folder, every file of its subfolder "teacher" (teachers) or "student"
// (students), and with a prefix "<prefix><name>.*". Only regular files
// directly in those folders count; names compare without regard to case. A
// name or prefix holding a separator or ".." matches nothing.
[[nodiscard]] std::vector<std::filesystem::path> SammleMailAnhaenge(const std::filesystem::path& ordner,
                                                                    std::string_view dateiName, bool lehrer,
                                                                    std::string_view prefix);

// The body as stored: CR LF (or a lone LF) as backslash and n, and back.
[[nodiscard]] std::string MailTextZumSpeichern(std::string_view text);
[[nodiscard]] std::string MailTextAusSpeicher(std::string_view gespeichert);
