#pragma once
// The Info settings sheet (command befehl::kInfoModul): the start-date choice of its
// export pages, the two list pages of the static and the monitor profiles,
// and the sheet itself with the "Datenbank" page.

#include <QComboBox>

#include <string>

#include "base/datum.h"
#include "interfaces/ui/imexsheet.h"
#include "publishing/info_export.h"
#include "publishing/infoeinst_lauf.h"

class QCheckBox;
class QDate;
class QDateEdit;
class QTableWidget;

[[nodiscard]] QDate InfoQDate(const CDatum& datum);
[[nodiscard]] CDatum InfoDatum(const QDate& datum);

// The start-date choice bound to a date picker and a settings section; it
// writes its choice and last date when it goes.
class CDatumAuswahlCombo : public QComboBox {
    Q_OBJECT

public:
    explicit CDatumAuswahlCombo(QWidget* parent = nullptr);
    ~CDatumAuswahlCombo() override;
    // Reads the section's values and sets the picker to the choice's date.
    void Init(const std::string& sektion, QDateEdit* picker);
    void OnSelChange(int index);
    // The picker's date becomes the last date.
    void DatumUebernehmen();
    [[nodiscard]] const CDatumAuswahl& Auswahl() const { return m_Auswahl; }

private:
    CDatumAuswahl m_Auswahl;
    QDateEdit* m_pPicker = nullptr;
};

// The progress of an export on a page's bar and label.
class CInfoSeitenAnzeige final : public IInfoExportAnzeige {
public:
    explicit CInfoSeitenAnzeige(CExportPropertyPage& seite) : m_Seite(seite) {}
    void SetBereich(int bis) override;
    void SetPosition(int position) override;
    void Schritt(int n) override;
    void SetFeld(int feld, const std::string& text) override;

private:
    CExportPropertyPage& m_Seite;
};

// The start date with its choice, used by the list pages and the database
// page.
class CInfoStartDatum {
public:
    CInfoStartDatum(QWidget& seite, QVBoxLayout& layout, const std::string& sektion);
    [[nodiscard]] CDatum Datum() const;
    [[nodiscard]] QDateEdit& Picker() const { return *m_pPicker; }
    [[nodiscard]] CDatumAuswahlCombo& Wahl() const { return *m_pWahl; }

private:
    QDateEdit* m_pPicker = nullptr;
    CDatumAuswahlCombo* m_pWahl = nullptr;
};

// A list page: start date, "Ausgabeverzeichnis löschen", the grid of the
// eight profiles (name and active box), "Bearbeiten" and the export of the
// active profiles.
class CInfoListenSeite : public CExportPropertyPage {
    Q_OBJECT

public:
    CInfoListenSeite(const std::string& sektion, bool wochenAnfang, QWidget* parent);
    void Fuellen();
    // Opens the sheet of profile i (0-7) on page `seite` (-1: the page it
    // showed last); true after OK.
    virtual bool EditProfile(int i, int seite) = 0;
    int Transfer() override;

    [[nodiscard]] QTableWidget& Gitter() const { return *m_pGitter; }
    [[nodiscard]] QCheckBox& Leeren() const { return *m_pLeeren; }
    [[nodiscard]] CInfoStartDatum& Start() { return m_Start; }
    [[nodiscard]] const CInfoProfilLauf& Lauf() const { return m_Lauf; }

protected:
    virtual int& Zustand(int i) = 0;
    [[nodiscard]] virtual std::string Name(int i) const = 0;
    virtual std::string& Ordner(int i) = 0;
    virtual void Zuruecksetzen(int i) = 0;
    // Exports one profile from the start date; 0 = success.
    virtual int ExportProfile(int i, const CDatum& start) = 0;
    void Zeile(int i);
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    CInfoSeitenAnzeige m_Anzeige;
    CInfoProfilLauf m_Lauf;

private:
    CInfoStartDatum m_Start;
    QCheckBox* m_pLeeren = nullptr;
    QTableWidget* m_pGitter = nullptr;
    bool m_bFuellen = false;
};

class CInfoStatischPage final : public CInfoListenSeite {
    Q_OBJECT

public:
    explicit CInfoStatischPage(QWidget* parent = nullptr);
    bool EditProfile(int i, int seite) override;

protected:
    int& Zustand(int i) override;
    [[nodiscard]] std::string Name(int i) const override;
    std::string& Ordner(int i) override;
    void Zuruecksetzen(int i) override;
    int ExportProfile(int i, const CDatum& start) override;
};

class CInfoMonitorPage final : public CInfoListenSeite {
    Q_OBJECT

public:
    explicit CInfoMonitorPage(QWidget* parent = nullptr);
    bool EditProfile(int i, int seite) override;

protected:
    int& Zustand(int i) override;
    [[nodiscard]] std::string Name(int i) const override;
    std::string& Ordner(int i) override;
    void Zuruecksetzen(int i) override;
    int ExportProfile(int i, const CDatum& start) override;
};

// Substitution data are switched off for the document (database mode
// outside substitution planning).
[[nodiscard]] bool InfoOhneVertretungsDaten();

// Builds the sheet (profiles completed, pages added, start page from
// "PropSheet"/"Info"); the caller runs it.
void InfoSheetFuellen(CImExPropertySheet& sheet);
// Command befehl::kInfoModul: the Info sheet, run modally.
void InfoSheetOeffnen(QWidget* owner);
