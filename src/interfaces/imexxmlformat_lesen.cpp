// The reader of the XML interchange document: the tables in the order of
// their references, each row into one record, the terms the lessons name
// and the student assignments of the lessons' lists.

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "base/kennbuchstaben.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexxmlformat.h"
#include "model/dokumentaenderung.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"

namespace xmlformat_lesen {
namespace {

namespace fs = std::filesystem;

// The copy of every imported file in the data folder.
constexpr const char* kKopieName = "XMLImport.xml";
constexpr int kTextOrdnerFehlt = -7300101;  // the folder cannot be made
constexpr int kTextKopieFehlt = -7300201;   // the copy cannot be made
// Course choices: a course whose subject matches exactly also takes the
// student's class.
constexpr int kOptKursKlasse = 0x80;

struct STabelle {
    const char* pfad;
    int art;
    int optionen;
    int code;
};

// Every table after those its references name.
constexpr std::array<STabelle, 10> kTabellen{{
    {"general", kImExSchule, 0, 11},
    {"descriptions/description", kImExArtBeschreibung, 0, 12},
    {"departments/department", kImExAbteilung, 0, 13},
    {"rooms/room", kImExRaum, 0, 14},
    {"subjects/subject", kImExFach, 0, 15},
    {"teachers/teacher", kImExLehrer, 0, 16},
    {"classes/class", kImExKlasse, 0, 17},
    {"students/student", kImExStudent, 0, 18},
    {"terms/term", kImExPeriode, 0, 19},
    {"lessons/lesson", kImExUntZeile, CImExSatz::kOptListen, 20},
}};

enum class EWert : unsigned char {
    Text,        // the child's text
    Zahl,        // the child's text as a number
    Verweis,     // the stripped id of the child
    Geschlecht,  // the child's letter as a gender code
};

struct SSpalte {
    const char* name;
    int feld;
    EWert wert;
};

constexpr SSpalte kSchule[] = {
    {"schoolname", 0, EWert::Text},   {"schoolnumber", 5, EWert::Text},         {"schooltype", 4, EWert::Text},
    {"schoolyearbegindate", 8, EWert::Text}, {"schoolyearenddate", 9, EWert::Text}, {"header1", 13, EWert::Text},
    {"header2", 14, EWert::Text},     {"footer", 15, EWert::Text},
};

constexpr SSpalte kBeschreibung[] = {
    {"longname", 5, EWert::Text}, {"flags", 11, EWert::Text}, {"foreignkey", 1, EWert::Text},
};

constexpr SSpalte kAbteilung[] = {{"longname", 5, EWert::Text}, {"foreignkey", 1, EWert::Text}};

constexpr SSpalte kRaum[] = {
    {"longname", 5, EWert::Text},           {"capacity", 20, EWert::Zahl},           {"text", 7, EWert::Text},
    {"flags", 11, EWert::Text},             {"room_description", 8, EWert::Verweis}, {"room_department", 14, EWert::Verweis},
    {"foreignkey", 1, EWert::Text},
};

constexpr SSpalte kFach[] = {
    {"longname", 5, EWert::Text},      {"alias", 3, EWert::Text},  {"text", 7, EWert::Text},
    {"subjectgroup", 20, EWert::Text}, {"subject_room", 6, EWert::Verweis}, {"flags", 11, EWert::Text},
    {"subject_description", 8, EWert::Verweis}, {"foreignkey", 1, EWert::Text},
};

constexpr SSpalte kLehrer[] = {
    {"forename", 20, EWert::Text},      {"surname", 5, EWert::Text},
    {"alias", 3, EWert::Text},          {"title", 21, EWert::Text},
    {"gender", 26, EWert::Geschlecht},  {"birthdate", 28, EWert::Text},
    {"status", 24, EWert::Text},        {"payrollnumber", 25, EWert::Text},
    {"email", 44, EWert::Text},         {"phone", 47, EWert::Text},
    {"text", 7, EWert::Text},           {"teacher_room", 6, EWert::Verweis},
    {"flags", 11, EWert::Text},         {"teacher_description", 8, EWert::Verweis},
    {"teacher_department", 14, EWert::Verweis}, {"foreignkey", 1, EWert::Text},
};

constexpr SSpalte kKlasse[] = {
    {"longname", 5, EWert::Text},         {"class_teacher", 27, EWert::Verweis},
    {"class_room", 6, EWert::Verweis},    {"classlevel", 20, EWert::Zahl},
    {"studentsmale", 22, EWert::Zahl},    {"studentsfemale", 23, EWert::Zahl},
    {"text", 7, EWert::Text},             {"begindate", 24, EWert::Text},
    {"enddate", 25, EWert::Text},         {"flags", 11, EWert::Text},
    {"class_description", 8, EWert::Verweis}, {"class_department", 14, EWert::Verweis},
    {"foreignkey", 1, EWert::Text},
};

constexpr SSpalte kStudent[] = {
    {"forename", 20, EWert::Text},       {"surname", 5, EWert::Text},
    {"gender", 23, EWert::Geschlecht},   {"birthdate", 26, EWert::Text},
    {"idnumber", 21, EWert::Text},       {"email", 27, EWert::Text},
    {"student_class", 22, EWert::Verweis}, {"text", 7, EWert::Text},
    {"flags", 11, EWert::Text},          {"student_description", 8, EWert::Verweis},
    {"foreignkey", 1, EWert::Text},
};

// The value elements of an element kind; empty for the kinds without.
std::span<const SSpalte> ElementSpalten(int art)
{
    switch (art) {
    case kImExArtBeschreibung: return kBeschreibung;
    case kImExAbteilung: return kAbteilung;
    case kImExRaum: return kRaum;
    case kImExFach: return kFach;
    case kImExLehrer: return kLehrer;
    case kImExKlasse: return kKlasse;
    case kImExStudent: return kStudent;
    default: return {};
    }
}

// Line of the import messages: a value longer than a data file keeps.
constexpr int kTextZuLang = 25;

// The date fields of a record kind: a day that does not exist refuses the
// row (a reader would take the next real day instead).
std::vector<int> DatumsFelder(int art)
{
    switch (art) {
    case kImExSchule: return {8, 9};
    case kImExLehrer: return {28};
    case kImExKlasse: return {24, 25};
    case kImExStudent: return {26};
    case kImExUntZeile: return {FeldNr(CUntFeld::Von), FeldNr(CUntFeld::Bis)};
    default: return {};
    }
}

// Why the record's dates cannot be taken: a text that names no real day
// (zeros are no date; the short digit forms are completed by the school
// year); else empty.
std::string DatumsFehler(const CImExSatz& satz, int art)
{
    for (const int n : DatumsFelder(art)) {
        const std::string text(Getrimmt(satz.GetFeld(n)));
        if (text.empty() || std::ranges::all_of(text, [](char c) { return c == '0'; })) continue;
        const bool kurz = (text.size() == 4 || text.size() == 6) &&
                          std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        if (!kurz && !GenauesDatum(text)) return satz.DatumGrund(n, text);
    }
    return {};
}

// Every occurrence of `was` in the text replaced by one blank.
void DurchLeerzeichen(std::string& text, std::string_view was)
{
    for (std::size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos + 1)) {
        text.replace(pos, was.size(), " ");
    }
}

// Copies the file into the data folder as "XMLImport.xml": 0, or -1 after
// a message.
int KopieAnlegen(const fs::path& datei)
{
    const fs::path ordner = KonfigOrdner();
    std::error_code fehler;
    if (!fs::is_directory(ordner, fehler) && !fs::create_directories(ordner, fehler)) {
        ShowMeldung(kTextOrdnerFehlt, ordner.string());
        return -1;
    }
    const fs::path kopie = ordner / kKopieName;
    // A file read from the copy itself is its own copy already.
    if (fs::equivalent(datei, kopie, fehler)) return 0;
    if (!fs::copy_file(datei, kopie, fs::copy_options::overwrite_existing, fehler)) {
        ShowMeldung(kTextKopieFehlt, kopie.string());
        return -1;
    }
    return 0;
}

}  // namespace
}  // namespace xmlformat_lesen

int CImExXmlFormat::ImportDocument()
{
    using namespace xmlformat_lesen;
    m_Terme.clear();
    m_aZuweisungen.clear();
    if (KopieAnlegen(GetFileName()) != 0) return -1;
    if (LoadDocument() != 0) {
        ShowMeldungText(GetFehlerText() + "\n" + GetFileName().string());
        return -1;
    }
    for (const STabelle& tabelle : kTabellen) {
        m_strTabellenPfad = tabelle.pfad;
        if (Run(tabelle.art, 1, tabelle.optionen) != 0) return tabelle.code;
    }
    StudentenZuweisen();
    AfterImport();
    MarkDokumentGeaendert();
    return 0;
}

void CImExXmlFormat::StudentenZuweisen()
{
    for (const auto& [student, unterricht] : m_aZuweisungen) {
        CImExSatz satz(kImExKurswahl);
        satz.AddOptions(xmlformat_lesen::kOptKursKlasse);
        satz.SetFeld(CElFeld::Name, student);
        satz.SetSpaltenName(CElFeld::Name, "lesson_students");
        satz.SetZeile(0, student, CImExSatz::kFeldErsetzen);
        satz.SetFeld(CKursWahlFeld::Kurs, unterricht);
        Dispatch(satz);
    }
}

std::string CImExXmlFormat::ZeileUnlesbar(int art)
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    // Names (the ids and the name values) keep to the names' length, every
    // other value to a field's.
    const auto zuLang = [](const char* name, std::string_view wert) {
        constexpr std::array<std::string_view, 4> kNamen{"id", "longname", "surname", "forename"};
        const bool istName = std::ranges::any_of(kNamen, [name](std::string_view n) { return CompareNational(name, n) == 0; });
        const int grenze = istName ? CImExSatzKern::kMaxNamenZeichen : CImExSatzKern::kMaxFeldZeichen;
        return Utf8Zeichenzahl(wert) > static_cast<std::size_t>(grenze)
                   ? FormatLinguaText(kText, xmlformat_lesen::kTextZuLang, name, grenze)
                   : std::string();
    };
    const pugi::xml_node zeile = GetAktuelleZeile();
    for (const pugi::xml_attribute attribut : zeile.attributes()) {
        if (std::string grund = zuLang(attribut.name(), attribut.value()); !grund.empty()) return grund;
    }
    for (const pugi::xml_node spalte : GetSpalten()) {
        if (spalte.type() != pugi::node_element) continue;
        if (std::string grund = zuLang(spalte.name(), GetNodeText(spalte)); !grund.empty()) return grund;
    }
    // One row per id: a second would overwrite what the first gave.
    const std::string id = GetNodeAttribute(zeile, "id");
    if (id.empty() || art == kImExSchule) return {};
    const auto [eintrag, neu] = m_Ids.try_emplace(std::to_string(art) + '\t' + id, GetQuellZeile());
    if (neu) return {};
    return FormatLinguaText(kText, 15, id.c_str(), eintrag->second);
}

int CImExXmlFormat::ReadXmlFormat(CImExSatz& satz)
{
    using namespace xmlformat_lesen;
    satz.ClearFelder();
    satz.SpaltenVergessen();
    if (CImExXml::ReadRecord(satz) != 0) return -1;
    const int art = satz.GetSatzArt(0);
    if (const std::string grund = ZeileUnlesbar(art); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    if (art == kImExPeriode) {
        LiesTerm();
        return 0;
    }
    if (art == kImExUntZeile) {
        LiesStunde(satz);
        return DatumGeprueft(satz, art);
    }
    std::span<const SSpalte> spalten = ElementSpalten(art);
    if (art == kImExSchule) {
        spalten = kSchule;
    } else if (!spalten.empty()) {
        // The record names the element by its short name.
        const std::string id = GetIdAttribute("id");
        satz.SetFeld(CElFeld::Name, id);
        satz.SetSpaltenName(CElFeld::Name, "id");
        satz.SetZeile(0, id, CImExSatz::kFeldErsetzen);
    }
    for (const SSpalte& spalte : spalten) {
        // A reason names the element the planner sees in the file.
        satz.SetSpaltenName(spalte.feld, spalte.name);
        switch (spalte.wert) {
        case EWert::Text: satz.SetFeld(spalte.feld, GetChildText(spalte.name)); break;
        case EWert::Zahl: {
            // A number is always set (none given: 0); a text that is no
            // number refuses the row, and the element's reader refuses one
            // that does not fit.
            const std::string text = GetChildText(spalte.name);
            if (std::string grund = satz.ZahlGrund(spalte.feld, text); !grund.empty()) {
                AblehnungMelden(grund);
                return -1;
            }
            satz.SetFeld(spalte.feld, Getrimmt(text).empty() ? std::string_view("0") : Getrimmt(text));
            break;
        }
        case EWert::Verweis: satz.SetFeld(spalte.feld, GetRefId(spalte.name)); break;
        case EWert::Geschlecht: satz.SetFeldInt(spalte.feld, GenderFromXml(GetChildText(spalte.name))); break;
        }
    }
    return DatumGeprueft(satz, art);
}

int CImExXmlFormat::DatumGeprueft(const CImExSatz& satz, int art) const
{
    if (const std::string grund = xmlformat_lesen::DatumsFehler(satz, art); !grund.empty()) {
        AblehnungMelden(grund);
        return -1;
    }
    return 0;
}

void CImExXmlFormat::LiesTerm()
{
    m_Terme[GetIdAttribute("id")] = {GetChildText("begindate"), GetChildText("enddate")};
}

void CImExXmlFormat::LiesStunde(CImExSatz& satz)
{
    // The export's two digits of the coupling line go: the lines of one
    // lesson carry one number.
    std::string nummer = GetIdAttribute("id");
    nummer.resize(nummer.size() > 2 ? nummer.size() - 2 : 0);
    satz.SetFeld(CUntFeld::Nummer, nummer);
    satz.SetZeile(0, nummer, CImExSatz::kFeldErsetzen);
    // A reason names the element the planner sees in the file.
    constexpr std::pair<CUntFeld, const char*> kNamen[] = {
        {CUntFeld::Nummer, "id"},          {CUntFeld::Wochenstunden, "periods"}, {CUntFeld::Fach, "lesson_subject"},
        {CUntFeld::Lehrer, "lesson_teacher"}, {CUntFeld::Klasse, "lesson_classes"}, {CUntFeld::WunschRaum, "lesson_room"},
        {CUntFeld::Von, "begindate"},      {CUntFeld::Bis, "enddate"},           {CUntFeld::Text, "text"},
        {CUntFeld::Statistik, "flags"},    {CUntFeld::ZeilenText2, "foreignkey"},
    };
    for (const auto& [feld, name] : kNamen) satz.SetSpaltenName(feld, name);
    satz.SetFeld(CUntFeld::Wochenstunden, GetChildText("periods"));
    satz.SetFeld(CUntFeld::Fach, GetRefId("lesson_subject"));
    satz.SetFeld(CUntFeld::Lehrer, GetRefId("lesson_teacher"));
    std::string klassen = GetRefId("lesson_classes");
    std::ranges::replace(klassen, ' ', ',');
    satz.SetFeld(CUntFeld::Klasse, klassen);

    // Only a lesson with a list becomes a course: the option goes again for
    // the next row without one.
    const std::string studenten = GetRefId("lesson_students");
    satz.RemoveOptions(CImExSatz::kOptSchuelerListe);
    if (!studenten.empty()) {
        satz.AddOptions(CImExSatz::kOptSchuelerListe);
        // Each piece between blanks is a name, an empty one too; the
        // assignment names the lesson by its whole number.
        std::size_t anfang = 0;
        for (std::size_t blank = studenten.find(' '); blank != std::string::npos; blank = studenten.find(' ', anfang)) {
            m_aZuweisungen.emplace_back(studenten.substr(anfang, blank - anfang), nummer);
            anfang = blank + 1;
        }
        m_aZuweisungen.emplace_back(studenten.substr(anfang), nummer);
    }
    satz.SetFeld(CUntFeld::WunschRaum, GetRefId("lesson_room"));

    std::string beginn = GetChildText("begindate");
    std::string ende = GetChildText("enddate");
    if (const std::string term = GetRefId("lesson_term"); !term.empty()) {
        if (const auto it = m_Terme.find(term); it != m_Terme.end()) {
            beginn = it->second.first;
            ende = it->second.second;
        }
    }
    satz.SetFeld(CUntFeld::Von, beginn);
    satz.SetFeld(CUntFeld::Bis, ende);
    satz.SetFeld(CUntFeld::Text, GetChildText("text"));
    satz.SetFeld(CUntFeld::Statistik, GetChildText("flags"));
    satz.SetFeld(CUntFeld::ZeilenText2, GetChildText("foreignkey"));
}

std::string CImExXmlFormat::GetChildText(std::string_view name) const
{
    for (const pugi::xml_node spalte : GetSpalten()) {
        const std::string_view spaltenName = spalte.name();
        const bool gleich = spaltenName.size() == name.size() &&
                            std::equal(name.begin(), name.end(), spaltenName.begin(), [](char a, char b) {
                                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                            });
        if (spalte.type() == pugi::node_element && gleich) return GetNodeText(spalte);
    }
    return {};
}

std::string CImExXmlFormat::GetIdAttribute(std::string_view name) const { return GetIdAttribute(name, GetAktuelleZeile()); }

std::string CImExXmlFormat::GetIdAttribute(std::string_view name, pugi::xml_node knoten)
{
    const std::string wert = knoten.type() == pugi::node_element ? GetNodeAttribute(knoten, name) : std::string();
    if (name != "id") return wert;
    const std::size_t strich = wert.find('_');
    std::string id = strich == std::string::npos ? wert : wert.substr(strich + 1);
    xmlformat_lesen::DurchLeerzeichen(id, " CL_");
    xmlformat_lesen::DurchLeerzeichen(id, " ST_");
    return id;
}

std::string CImExXmlFormat::GetRefId(std::string_view pfad) const
{
    const pugi::xml_node zeile = GetAktuelleZeile();
    if (!zeile) return {};
    try {
        const pugi::xpath_node knoten = zeile.select_node(std::string(pfad).c_str());
        return GetIdAttribute("id", knoten.node());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

int CImExXmlFormat::GenderFromXml(std::string_view text)
{
    if (text.size() != 1) return 0;
    switch (std::toupper(static_cast<unsigned char>(text.front()))) {
    case 'M': return 2;
    case 'F':
    case 'W': return 1;
    default: return 0;
    }
}
