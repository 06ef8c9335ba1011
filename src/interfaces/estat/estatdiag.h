#pragma once
// The entries of the two E-Stat diagnosis windows: the messages of a
// correction package (CEStatKorrekturEintrag) and the problems the export
// of the statistics package found (CEStatExportEintrag, with the catalogue
// of its check numbers).

#include <functional>
#include <memory>
#include <string>

#include "planning/diagitem.h"

class CSttFach;

// The key of both windows.
inline constexpr int kEStatDiagSchluessel = 25971;

class CEStatKorrekturEintrag final : public CDiagItem {
public:
    // Low 4 bits of the kind word.
    static constexpr int kKorrektur = 1;
    static constexpr int kFehler = 2;
    static constexpr int kHinweis = 3;
    // The kind word from here on: a message about a student table.
    static constexpr int kStudentTabelle = 128;

    CEStatKorrekturEintrag(int art, int fehlerNummer, std::string tabelle, std::string feld, CElement* element,
                           std::string bemerkung);

    // "Korrektur", "Fehler", "Hinweis"; empty for another category.
    [[nodiscard]] std::string GetKindText() const override;
    // The error number, "%d".
    [[nodiscard]] std::string GetValueText() const override;

    [[nodiscard]] bool IstStudentTabelle() const { return m_nArt >= kStudentTabelle; }

    std::string m_strTabelle;
    std::string m_strFeld;
    std::string m_strBemerkung;
};

// A check number's message and severity.
struct CEStatMeldung {
    std::string text;
    int schwere = 10;  // 10 error, 0 warning
};

class CEStatExportEintrag final : public CDiagItem {
public:
    // Areas.
    static constexpr int kStammdaten = 1;
    static constexpr int kUnterricht = 2;
    static constexpr int kSchueler = 3;
    static constexpr int kSchwereFehler = 10;

    // Area, check number, lesson, element, a further element and the own
    // text of the code that raised it.
    CEStatExportEintrag(int bereich, int pruefung, CUnt* unt, CElement* element, CElement* element2 = nullptr,
                        std::string text = {});
    // The same with a curriculum subject line as the further object.
    CEStatExportEintrag(int bereich, int pruefung, CUnt* unt, CElement* element, CSttFach& sttFach,
                        std::string text = {});

    // "Stammdaten", "Unterricht", "Schüler"; empty for another area.
    [[nodiscard]] std::string GetKindText() const override;
    // The catalogue's message.
    [[nodiscard]] std::string GetValueText() const override { return GetMeldung().text; }
    // The message of the check number with its severity: the catalogue's
    // text, or the own text for the checks without one and for numbers
    // the catalogue lacks.
    [[nodiscard]] CEStatMeldung GetMeldung() const;
    // The name of the further object: the element's short name or the
    // subject line's name; empty without one.
    [[nodiscard]] std::string ZweitName() const;

    [[nodiscard]] int Bereich() const { return m_nArt; }
    [[nodiscard]] int Pruefung() const { return m_nWert; }

    CSttFach* m_pSttFach = nullptr;  // not owned
    std::string m_strText;
};

// Opens the window of the entries (the interface registers the opener);
// the window owns the list afterwards. Without an opener the list stays
// the caller's.
using EStatDiagOeffner = std::function<void(std::unique_ptr<CDiagItemList>& liste, bool export_)>;
EStatDiagOeffner SetEStatDiagOeffner(EStatDiagOeffner oeffner);
// The correction package's messages, or the export's problems.
void EStatDiagOeffnen(std::unique_ptr<CDiagItemList>& liste, bool export_);
// An export that found nothing closes an open export diagnosis: the
// windows of the key get the closing message.
void EStatExportDiagSchliessen();
