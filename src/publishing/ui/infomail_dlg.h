#pragma once
// CInfoMailDlg: the dialog of command befehl::kMailen "HTML-Stundenpläne per Mail
// verschicken": teachers or students chosen among those with a mail
// address, the formats of their and of the class timetables, the week, the
// subject and text with placeholders; "Senden" mails each chosen element
// its timetable page (each mail on a thread of its own, the window live and
// the progress window's Cancel stopping within a second), "Schließen"
// stores the settings.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "model/elementptrliste.h"
#include "publishing/infomail_lauf.h"

class CInfoAusgabe;
class CStp;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Command befehl::kMailen: binds the mail layer and shows the dialog (40206.1 or
// 40095.1 when that fails).
void InfoMailBefehl(QWidget* parent);

class CInfoMailDlg : public QDialog {
    Q_OBJECT
public:
    // Chooses the elements of the selection (the element selection dialog);
    // false when cancelled.
    using AuswahlDialog = std::function<bool(CElementPtrListe& auswahl)>;
    // Chooses a format of the kind, preset to the current one; null when cancelled.
    using FormatDialog = std::function<CStp*(char art, CStp* vorwahl)>;
    // Opens a file with the desktop's program for it.
    using DateiOeffner = std::function<void(const std::string& pfad)>;

    CInfoMailDlg(QWidget* parent, CInfoAusgabe& info);

    // Radio 16739 / 16740.
    void SetArt(char art);
    void OnAuswahl();
    void OnFormat();
    void OnKlassenFormat();
    void OnSenden();
    void OnLogdatei();
    // "Schließen": the settings written, the dialog ended.
    void OnSchliessen();

    [[nodiscard]] char Art() const { return m_cArt; }
    [[nodiscard]] CElementPtrListe& Auswahl() { return m_cArt == 'L' ? m_Lehrer : m_Studenten; }
    [[nodiscard]] CStp* AktivesFormat() const { return m_cArt == 'L' ? m_pLehrerFormat : m_pStudentenFormat; }
    [[nodiscard]] CStp* KlassenFormat() const { return m_pKlassenFormat; }
    [[nodiscard]] QLineEdit& Betreff() const { return *m_pBetreff; }
    [[nodiscard]] QPlainTextEdit& Text() const { return *m_pText; }
    [[nodiscard]] QCheckBox& Klassenplaene() const { return *m_pKlassenplaene; }
    [[nodiscard]] QCheckBox& DatumAusFormat() const { return *m_pDatumAusFormat; }
    [[nodiscard]] QDateEdit& Woche() const { return *m_pWoche; }
    [[nodiscard]] QLabel& Zusammenfassung() const { return *m_pZusammenfassung; }
    [[nodiscard]] QPushButton& FormatKnopf() const { return *m_pFormat; }
    [[nodiscard]] QPushButton& KlassenFormatKnopf() const { return *m_pKlassenFormatKnopf; }
    [[nodiscard]] QPushButton& SchliessenKnopf() const { return *m_pSchliessen; }
    [[nodiscard]] QPushButton& SendenKnopf() const { return *m_pSenden; }
    // While mails go out (their progress window is open).
    [[nodiscard]] bool Sendet() const { return m_bSendet; }

    AuswahlDialog m_fnAuswahl;
    FormatDialog m_fnFormat;
    DateiOeffner m_fnOeffner;
    MailPasswortFrage m_fnPasswort;
    std::string m_strCaDatei;  // certificates to trust besides the system's (tests)
    // Page writer of the run; empty: the Info timetable pages.
    InfoMailSeite m_fnSeite;

protected:
    // Escape and the close box do nothing while mails go out; the progress
    // window's Cancel stops them.
    void reject() override;

private:
    void Anzeigen();
    void DatenUebernehmen();

    CInfoAusgabe& m_Info;
    CInfoMailEinstellungen m_Einstellungen;
    CElementPtrListe m_Lehrer{'L'};
    CElementPtrListe m_Studenten{'T'};
    char m_cArt = 'L';
    bool m_bLehrerGefuellt = false;
    bool m_bStudentenGefuellt = false;
    CStp* m_pLehrerFormat = nullptr;
    CStp* m_pStudentenFormat = nullptr;
    CStp* m_pKlassenFormat = nullptr;

    QRadioButton* m_pLehrerKnopf = nullptr;
    QRadioButton* m_pStudentenKnopf = nullptr;
    QLabel* m_pZusammenfassung = nullptr;
    QPushButton* m_pFormat = nullptr;
    QPushButton* m_pKlassenFormatKnopf = nullptr;
    QCheckBox* m_pKlassenplaene = nullptr;
    QCheckBox* m_pDatumAusFormat = nullptr;
    QDateEdit* m_pWoche = nullptr;
    QLineEdit* m_pBetreff = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QPushButton* m_pSchliessen = nullptr;
    QPushButton* m_pSenden = nullptr;
    bool m_bSendet = false;
};
