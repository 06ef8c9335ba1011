#pragma once
// The sheet of command befehl::kSchueSta "Schüsta": the import of students and choices
// from SchueSta and the export of subjects, teachers and the teaching
// assignment to it, both through SchueSta's library. The sheet remembers
// its page under "SchueSta".

#include <string>

#include "interfaces/ui/imexsheet.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
struct SSchueStaEinstellungen;

// The controls both pages share: the registry button and the year.
class CSchueStaSeite {
public:
    [[nodiscard]] QPushButton& RegistryKnopf() const { return *m_pRegistry; }
    [[nodiscard]] QLineEdit& JahrFeld() const { return *m_pJahr; }
    [[nodiscard]] QCheckBox& AliasBox() const { return *m_pAlias; }
    [[nodiscard]] QCheckBox& GruppeBox() const { return *m_pGruppe; }
    [[nodiscard]] bool OrdnerSichtbar() const { return m_bOrdnerSichtbar; }

protected:
    // Builds the shared controls on the page, hides the folder controls
    // when the library finds SchueSta's data itself.
    void Anlegen(CImExPage& seite, int titel, const SSchueStaEinstellungen& werte);
    // Ticking one naming box clears the other.
    static void BoxenKoppeln(QCheckBox& alias, QCheckBox& gruppe);
    // The checks of the action button: the shown folder, the year.
    [[nodiscard]] bool Pruefen(const std::string& ordner, bool export_) const;
    // The run of the page with its own switches in `werte`.
    int Ausfuehren(CImExPage& seite, const SSchueStaEinstellungen& werte, bool import);
    // The year of the field when it passes the check.
    [[nodiscard]] bool JahrLesen(int& jahr) const;

    QPushButton* m_pRegistry = nullptr;
    QLineEdit* m_pJahr = nullptr;
    QCheckBox* m_pAlias = nullptr;
    QCheckBox* m_pGruppe = nullptr;
    bool m_bOrdnerSichtbar = true;
    int m_nDebug = 0;
};

class CSchueStaImportPage : public CImportPropertyPage, public CSchueStaSeite {
    Q_OBJECT

public:
    explicit CSchueStaImportPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& AnlegenBox() const { return *m_pAnlegen; }
    [[nodiscard]] QCheckBox& GrossKleinBox() const { return *m_pGrossKlein; }

protected:
    void OnAktion() override;

private:
    QCheckBox* m_pAnlegen = nullptr;
    QCheckBox* m_pGrossKlein = nullptr;
};

class CSchueStaExportPage : public CExportPropertyPage, public CSchueStaSeite {
    Q_OBJECT

public:
    explicit CSchueStaExportPage(QWidget* parent = nullptr);
    int Transfer() override;
    [[nodiscard]] QCheckBox& LoeschenBox() const { return *m_pLoeschen; }
    [[nodiscard]] QCheckBox& FaecherBox() const { return *m_pFaecher; }

protected:
    void OnAktion() override;

private:
    QCheckBox* m_pLoeschen = nullptr;
    QCheckBox* m_pFaecher = nullptr;
};

void SchueStaSheetFuellen(CImExPropertySheet& sheet);
// The sheet of command befehl::kSchueSta, run modally.
void SchueStaSheetZeigen(QWidget* owner);
