#include "interfaces/other/senecaxml.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

#include "base/datumformat.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/spanxmllauf.h"
#include "interfaces/xmldom.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementimex.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zeitrasteruebernahme.h"

namespace {

constexpr const char* kSenecaTabelle = "grupo_datos";
constexpr const char* kSenecaSeq = "seq";

// The number a text starts with, as the C library reads it; 0 for none.
int SenecaZahl(const std::string& text) { return std::atoi(text.c_str()); }

// The id without the course id in front of it.
std::string SenecaOhneKurs(const std::string& schluessel, const std::string& kurs)
{
    if (!kurs.empty() && schluessel.starts_with(kurs)) return schluessel.substr(kurs.size());
    return schluessel;
}

// The length of the UTF-8 sequence that starts with the byte.
std::size_t SenecaZeichenLaenge(unsigned char c)
{
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string DatumDmyToYmd(std::string_view text)
{
    if (text.size() != 10) return "00000000";
    return std::string(text.substr(6, 4)) + std::string(text.substr(3, 2)) + std::string(text.substr(0, 2));
}

std::string DatumYmdToDmy(std::string_view text)
{
    if (text.size() != 8) return "00/00/0000";
    return std::string(text.substr(6, 2)) + "/" + std::string(text.substr(4, 2)) + "/" + std::string(text.substr(0, 4));
}

CSenecaXml::CSenecaXml(char modus, std::filesystem::path datei) : CImExXmlAbgleich(modus, std::move(datei), seneca::kSektion)
{
    SetKommentareLaden(true);
}

CSenecaXml::~CSenecaXml() { ClearMaps(); }

void CSenecaXml::ClearMaps()
{
    m_Kurse.clear();
    m_KursFaecher.clear();
    Kurznamen().RemoveAll();
}

std::string CSenecaXml::Kuerzel(std::string_view text, int n, bool grossbuchstaben)
{
    std::string kuerzel;
    int position = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = std::min(SenecaZeichenLaenge(c), text.size() - i);
        if (c == ' ' || c == '(' || c == ')') {
            position = 0;
        } else {
            if ((grossbuchstaben && c >= 'A' && c <= 'Z') || position < n) kuerzel.append(text.substr(i, laenge));
            ++position;
        }
        i += laenge;
    }
    return kuerzel;
}

int CSenecaXml::Open(int /*art*/)
{
    if (GetModus() == kImport) {
        if (LoadDocument() != 0) return -1;
        const pugi::xml_node wurzel = m_pDokument->document_element();
        m_Datenblock = wurzel ? wurzel.first_child() : pugi::xml_node();
        return m_Datenblock ? 0 : -1;
    }
    CreateXmlDocument(m_pDokument);
    const pugi::xml_node servicio = AddChildElement(*m_pDokument, "SERVICIO", "");
    const std::time_t jetzt = std::time(nullptr);
    std::tm zeit{};
    localtime_r(&jetzt, &zeit);
    char fecha[32] = {};
    std::strftime(fecha, sizeof fecha, "%d/%m/%Y %H:%M:%S", &zeit);
    if (SetXmlAttribute(servicio, "modulo", "HORARIOS") != 0 || SetXmlAttribute(servicio, "tipo", "I") != 0 ||
        SetXmlAttribute(servicio, "autor", "kv-Horix") != 0 || SetXmlAttribute(servicio, "fecha", fecha) != 0)
        return -1;
    m_ExportParent = AddChildElement(servicio, "BLOQUE_DATOS", "");
    return m_ExportParent ? 0 : -1;
}

int CSenecaXml::Dispatch(CImExSatz& satz)
{
    // The course table and the time slots are read, not imported.
    const int art = satz.GetSatzArt(0);
    return art == 0 || art == kImExZeitraster ? 0 : CImExXmlAbgleich::Dispatch(satz);
}

int CSenecaXml::TabelleWaehlen(const std::string& tabelle)
{
    m_Tabelle = FindChildByAttribute(m_Datenblock, kSenecaTabelle, kSenecaSeq, tabelle);
    if (!m_Tabelle) return -1;
    // Every child node is a row, a comment as well.
    return SelectTable("node()", m_Tabelle) != 0 ? -1 : 0;
}

std::string CSenecaXml::Feld(const char* name) const
{
    return FindChildText(GetAktuelleZeile(), "dato", "nombre_dato", name);
}

std::string CSenecaXml::KursName(const std::string& kurs) const
{
    const auto it = m_Kurse.find(kurs);
    return it != m_Kurse.end() && !it->second.empty() ? it->second : std::string("-");
}

int CSenecaXml::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExXml::ReadRecord(satz);
    const int art = satz.GetSatzArt(0);
    switch (art) {
    case kImExSchule: {
        satz.SetFeld(CSchulFeld::Schuljahr, Feld("C_ANNO"));
        // The dates stand in the table element itself.
        const std::string beginn = DatumDmyToYmd(FindChildText(m_Tabelle, "dato", "nombre_dato", "F_INIHORREG"));
        const std::string ende = DatumDmyToYmd(FindChildText(m_Tabelle, "dato", "nombre_dato", "F_FINHORREG"));
        satz.SetFeld(CSchulFeld::Beginn, beginn);
        satz.SetFeld(CSchulFeld::Ende, ende);
        break;
    }
    case kImExFach: {
        const std::string kurs = Feld("X_OFERTAMATRIG");
        const std::string name = Feld("D_MATERIAC");
        const std::string kursName = KursName(kurs);
        IdSetzen(satz, kurs + Feld("X_MATERIAOMG"));
        const std::string kuerzel = MakeUnique(Kuerzel(name, 3, false) + "/" + Kuerzel(kursName, 1, false));
        satz.SetFeld(CElFeld::Name, kuerzel);
        satz.SetFeld(CElFeld::Langname, name + "/" + kursName);
        satz.SetFeld(CFaFeld::Alias, name);
        satz.SetFeld(CElFeld::Fremddaten, kurs);
        m_KursFaecher[kurs].push_back(kuerzel);
        break;
    }
    case kImExArtBeschreibung: {
        const std::string name = Feld("D_ACTIVIDAD");
        IdSetzen(satz, Feld("X_ACTIVIDAD"));
        satz.SetFeld(CElFeld::Name, MakeUnique(Kuerzel(name, 3, false)));
        satz.SetFeld(CElFeld::Langname, name);
        satz.SetFeld(CElFeld::Merkmal1, Feld("L_REGULAR"));
        break;
    }
    case kImExRaum: {
        const std::string name = Feld("D_DEPENDENCIA");
        IdSetzen(satz, Feld("X_DEPENDENCIA"));
        satz.SetFeld(CElFeld::Name, MakeUnique(Kuerzel(name, 3, false)));
        satz.SetFeld(CElFeld::Langname, name);
        break;
    }
    case kImExZeitraster: return ZeitrasterZeile(satz);
    case kImExKlasse: {
        const std::string kurs = Feld("X_OFERTAMATRIG");
        const std::string name = Feld("T_NOMBRE");
        IdSetzen(satz, kurs + Feld("X_UNIDAD"));
        satz.SetFeld(CElFeld::Name, MakeUnique(Kuerzel(name, 1, true)));
        satz.SetFeld(CElFeld::Langname, name + "/" + KursName(kurs));
        satz.SetFeld(CKlaFeld::Alias, name);
        satz.SetFeld(CElFeld::Fremddaten, kurs);
        break;
    }
    case kImExLehrer: {
        const std::string nachname = Feld("APELLIDO1") + " " + Feld("APELLIDO2");
        IdSetzen(satz, Feld("X_EMPLEADO"));
        satz.SetFeld(CElFeld::Name, MakeUnique(Kuerzel(nachname, 3, false)));
        satz.SetFeld(CElFeld::Langname, nachname);
        satz.SetFeld(CLeFeld::Status, Feld("F_TOMAPOS"));
        satz.SetFeld(CElFeld::Text, Feld("D_PUESTO"));
        satz.SetFeld(CLeFeld::Vorname, Feld("NOMBRE"));
        break;
    }
    default:
        // The course table: the first row of an id names the course.
        if ((m_nFlags & kKursTabelle) != 0) m_Kurse.try_emplace(Feld("X_OFERTAMATRIG"), Feld("D_OFERTAMATRIG"));
        break;
    }
    return 0;
}

int CSenecaXml::ZeitrasterZeile(const CImExSatz& /*satz*/)
{
    const int zeilen = GetRowCount();
    const int zeile = GetRowIndex();
    // The grid holds at most 50 periods a day: such a table changes nothing.
    if (zeilen > CZeitrasterDaten::kMaxPerioden) return -1;
    if (zeile == 0) {
        m_nPerioden = 0;
        m_nNachmittag = 0;
        m_pNeuesRaster = std::make_unique<CZeitraster>();
        m_pNeuesRaster->Copy(TheZeitraster());
        m_pNeuesRaster->SetDimensions(5, zeilen, 0);
    }
    if (!m_pNeuesRaster) return -1;
    const int beginn = SenecaZahl(Feld("N_INICIO"));
    const int ende = SenecaZahl(Feld("N_FIN"));
    ++m_nPerioden;
    if (beginn > 900) ++m_nNachmittag;
    const int index = zeile + 1;
    m_pNeuesRaster->SetStundenDefZeiten(index, beginn / 60, beginn % 60, ende / 60, ende % 60);
    CZrStundenDef& def = m_pNeuesRaster->m_aStundenDefs.at(static_cast<std::size_t>(index));
    def.m_aTexte[0] = Feld("T_HORCEN");
    def.m_aTexte[1] = Feld("X_TRAMO");
    if (zeile + 1 == zeilen) {
        m_pNeuesRaster->SetDimensions(5, m_nPerioden, m_nNachmittag);
        ZeitrasterUebernehmen(*m_pNeuesRaster);
        m_pNeuesRaster.reset();
    }
    return 0;
}

void CSenecaXml::NeuesElement(int art, CElement& element)
{
    if (art != kImExKlasse) return;
    const auto it = m_KursFaecher.find(element.m_strFremddaten);
    if (it == m_KursFaecher.end()) return;
    // Every lesson gets its own record of key "0": each is a new lesson.
    const std::string klasse = ElementText(&element, false, 0);
    for (const std::string& fach : it->second) NeuerUnterricht(klasse, {}, fach);
}

void CSenecaXml::FeldAnhaengen(pugi::xml_node parent, const char* name, const std::string& wert)
{
    AddChildElementAttr(parent, "dato", wert, "nombre_dato", name);
}

int CSenecaXml::ExportTabelle(int art, const std::string& tabelle)
{
    const pugi::xml_node knoten = AddChildElementAttr(m_ExportParent, kSenecaTabelle, "", kSenecaSeq, tabelle);
    if (!knoten) return -1;
    if (art == kImExLehrer) m_nLehrerGruppen = 0;
    // The records go into the table element.
    const pugi::xml_node block = m_ExportParent;
    m_ExportParent = knoten;
    CImExXmlAbgleich::ExportTabelle(art);
    m_ExportParent = block;
    if (art == kImExLehrer && SetXmlAttribute(knoten, "registros", std::to_string(m_nLehrerGruppen)) != 0) return -1;
    return 0;
}

int CSenecaXml::WriteRecord(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0)) {
    case kImExSchule:
        return AddChildElementAttr(m_AktParent, "dato", satz.GetFeld(CSchulFeld::Schuljahr).substr(0, 4), "nombre_dato", "C_ANNO") ? 0 : -1;
    case kImExLehrer: return LehrerSchreiben(satz);
    default: return 0;
    }
}

int CSenecaXml::LehrerSchreiben(CImExSatz& satz)
{
    const auto* lehrer = dynamic_cast<const CLe*>(static_cast<CElement*>(satz.m_pAktuell));
    if (lehrer == nullptr || IsLePlatzhalter(lehrer) || HatElementMerkmal(lehrer, "-") || lehrer->m_strFremdschluessel.empty())
        return 0;
    const bool nichtRegulaer = (m_nFlags & kNichtRegulaer) != 0;
    // The teacher's lessons of this table: those of an activity marked N
    // are non-regular.
    std::vector<CUnt*> unterrichte;
    for (CUnt* unt : LeUnterricht(lehrer)) {
        const bool n = unt->m_pBeschreibung != nullptr && HatElementMerkmal(unt->m_pBeschreibung, "N");
        if (n == nichtRegulaer) unterrichte.push_back(unt);
    }
    if (unterrichte.empty()) return 0;

    ++m_nLehrerGruppen;
    const std::string seq =
        (nichtRegulaer ? "HORARIO_NO_REGULAR_PROFESOR_" : "HORARIO_REGULAR_PROFESOR_") + std::to_string(m_nLehrerGruppen);
    const pugi::xml_node gruppe = AddChildElementAttr(m_AktParent, kSenecaTabelle, "", kSenecaSeq, seq);
    if (!gruppe) return -1;
    std::string empleado = satz.GetFeld(CElFeld::Fremdschluessel);
    if (IsDebug() && !empleado.empty()) empleado += "#" + satz.GetFeld(CElFeld::Langname);
    FeldAnhaengen(gruppe, "X_EMPLEADO", empleado);
    FeldAnhaengen(gruppe, "F_TOMAPOS", satz.GetFeld(CLeFeld::Status));
    m_nAktivitaeten = 0;
    const int ergebnis = nichtRegulaer ? NichtRegulaerSchreiben(gruppe, unterrichte)
                                       : RegulaerSchreiben(gruppe, *lehrer, unterrichte);
    if (ergebnis != 0) return -1;
    return SetXmlAttribute(gruppe, "registros", std::to_string(m_nAktivitaeten)) == 0 ? 0 : -1;
}

int CSenecaXml::NichtRegulaerSchreiben(pugi::xml_node gruppe, const std::vector<CUnt*>& unterrichte)
{
    for (const CUnt* unt : unterrichte) {
        const CElement* beschreibung = unt->m_pBeschreibung;
        if (beschreibung == nullptr || beschreibung->m_strFremdschluessel.empty()) continue;
        const pugi::xml_node aktivitaet =
            AddChildElementAttr(gruppe, kSenecaTabelle, "", kSenecaSeq, "ACTIVIDAD_" + std::to_string(++m_nAktivitaeten));
        if (!aktivitaet) return -1;
        FeldAnhaengen(aktivitaet, "X_ACTIVIDAD", DebugId(beschreibung->m_strFremdschluessel, beschreibung));
        FeldAnhaengen(aktivitaet, "N_MINSEN", std::to_string(unt->m_nStunden * 60));
    }
    return 0;
}

int CSenecaXml::RegulaerSchreiben(pugi::xml_node gruppe, const CLe& lehrer, const std::vector<CUnt*>& unterrichte)
{
    const CZeitraster& raster = TheZeitraster();
    auto* le = const_cast<CLe*>(&lehrer);
    for (CUnt* unt : unterrichte) {
        std::string beginn;
        std::string ende;
        if (!unt->m_VonDatum.IsEmpty()) beginn = DatumYmdToDmy(DateText(unt->m_VonDatum));
        if (!unt->m_BisDatum.IsEmpty()) ende = DatumYmdToDmy(DateText(unt->m_BisDatum));
        const CKoppZeile* zeile = ZeileDesLehrers(*unt, &lehrer);
        if (zeile == nullptr) continue;
        const CElement* fach = zeile->GetElement(*unt, 'F');
        std::string kurs;
        std::string materia;
        if (fach != nullptr) {
            kurs = fach->m_strFremddaten;
            if (!fach->m_strFremdschluessel.empty())
                materia = DebugId(SenecaOhneKurs(fach->m_strFremdschluessel, fach->m_strFremddaten), fach);
        }
        const CElement* beschreibung = unt->m_pBeschreibung;
        const std::string aktivitaet =
            beschreibung != nullptr ? DebugId(beschreibung->m_strFremdschluessel, beschreibung) : std::string();
        const std::vector<int> slots = BelegteStunden(*unt);
        std::vector<CKla*> klassen;
        zeile->GetKlassen(*unt, klassen);
        std::erase(klassen, nullptr);
        if (klassen.empty()) klassen.push_back(nullptr);
        for (const CKla* klasse : klassen) {
            std::string unidad;
            if (klasse != nullptr) {
                if (!klasse->m_strFremdschluessel.empty())
                    unidad = DebugId(SenecaOhneKurs(klasse->m_strFremdschluessel, klasse->m_strFremddaten), klasse);
                // A class without a course keeps the one before it.
                if (!klasse->m_strFremddaten.empty()) kurs = klasse->m_strFremddaten;
            }
            std::string horini;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const CZrStunde* stunde = raster.GetStunde(slots[i]);
                const CZrStundenDef* def = stunde != nullptr ? raster.GetStundenDef(stunde->m_nPeriode) : nullptr;
                if (def == nullptr) continue;
                const CRaum* raum = unt->GetRaumLeAnStd(slots[i], le);
                if (horini.empty()) horini = std::to_string(def->m_nVon);
                if (i + 1 < slots.size()) {
                    const CZrStunde* naechste = raster.GetStunde(slots[i + 1]);
                    if (naechste != nullptr && naechste->m_nTag == stunde->m_nTag && slots[i + 1] == slots[i] + 1 &&
                        unt->GetRaumLeAnStd(slots[i + 1], le) == raum)
                        continue;
                }
                const pugi::xml_node block = AddChildElementAttr(gruppe, kSenecaTabelle, "", kSenecaSeq,
                                                                 "ACTIVIDAD_" + std::to_string(++m_nAktivitaeten));
                if (!block) return -1;
                FeldAnhaengen(block, "N_DIASEMANA", std::to_string(stunde->m_nTag));
                if (!def->m_aTexte[1].empty()) FeldAnhaengen(block, "X_TRAMO", def->m_aTexte[1]);
                FeldAnhaengen(block, "X_DEPENDENCIA", raum != nullptr ? DebugId(raum->m_strFremdschluessel, raum) : std::string());
                if (!unidad.empty()) FeldAnhaengen(block, "X_UNIDAD", unidad);
                if (!kurs.empty()) FeldAnhaengen(block, "X_OFERTAMATRIG", kurs);
                if (!materia.empty()) FeldAnhaengen(block, "X_MATERIAOMG", materia);
                if (!beginn.empty() && !ende.empty()) {
                    FeldAnhaengen(block, "F_INICIO", beginn);
                    FeldAnhaengen(block, "F_FIN", ende);
                }
                FeldAnhaengen(block, "N_HORINI", horini);
                FeldAnhaengen(block, "N_HORFIN", std::to_string(def->m_nBis));
                if (!aktivitaet.empty()) FeldAnhaengen(block, "X_ACTIVIDAD", aktivitaet);
                horini.clear();
            }
        }
    }
    return 0;
}

int SenecaImport(const std::string& datei, const SpanXmlUmgebung& umgebung)
{
    spanxml::PfadSpeichern(seneca::kSektion, "Importpath", datei);
    CSenecaXml worker(CImExBase::kImport, datei);
    return SpanXmlLauf(worker, true, 8,
                       {[&] { return worker.Open(0); },
                        [&] { return worker.ImportTabelle(kImExSchule, nullptr, "ANNO_ACADEMICO"); },
                        [&] {
                            worker.m_nFlags |= CSenecaXml::kKursTabelle;
                            const int ergebnis = worker.ImportTabelle(0, nullptr, "CURSOS_DEL_CENTRO");
                            worker.m_nFlags = 0;
                            return ergebnis;
                        },
                        [&] { return worker.ImportTabelle(kImExFach, &worker.m_Faecher, "MATERIAS"); },
                        [&] { return worker.ImportTabelle(kImExArtBeschreibung, nullptr, "ACTIVIDADES"); },
                        [&] { return worker.ImportTabelle(kImExRaum, &worker.m_Raeume, "DEPENDENCIAS"); },
                        [&] { return worker.ImportTabelle(kImExZeitraster, nullptr, "TRAMOS_HORARIOS"); },
                        [&] { return worker.ImportTabelle(kImExKlasse, &worker.m_Klassen, "UNIDADES"); },
                        [&] { return worker.ImportTabelle(kImExLehrer, &worker.m_Lehrer, "EMPLEADOS"); }},
                       umgebung);
}

int SenecaExport(const std::string& datei, const SpanXmlUmgebung& umgebung)
{
    spanxml::PfadSpeichern(seneca::kSektion, "Exportpath", datei);
    CSenecaXml worker(CImExBase::kExport, datei);
    return SpanXmlLauf(worker, false, 3,
                       {[&] {
                            worker.BuildLeUnterricht();
                            return 0;
                        },
                        [&] { return worker.Open(0); },
                        [&] { return worker.ExportTabelle(kImExSchule, "ANNO_ACADEMICO"); },
                        [&] {
                            worker.m_nFlags |= CSenecaXml::kNichtRegulaer;
                            return worker.ExportTabelle(kImExLehrer, "HORARIOS_NO_REGULARES");
                        },
                        [&] {
                            worker.m_nFlags = 0;
                            return worker.ExportTabelle(kImExLehrer, "HORARIOS_REGULARES");
                        }},
                       umgebung);
}
