#pragma once
// The administration lists of schools, school years and versions (dialog
// 1121) and their entry dialogs (1124). A list shows the row copies of
// CSchulVerwListe: descriptions are edited in the grid and written on OK;
// New runs the entry dialog and shows the table again, Delete deletes at
// once. The school-year and version lists, opened to pick a row, hide New
// and Delete and give the chosen row's two first cells.

#include <string>

#include <QDialog>

#include "database/schulverw.h"

class CDbSitzung;
class CVSFlexGrid;
class QLabel;
class QLineEdit;
class QPushButton;

class CDbVerwListeDlg : public QDialog {
    Q_OBJECT
public:
    // `aenderungen`: New and Delete are offered.
    CDbVerwListeDlg(CDbSitzung& sitzung, SchulVerwArt art, bool aenderungen, QWidget* parent);

    // Copies the rows, sets the captions and fills the grid.
    void OnInitDialog();
    void OnNew();
    void OnDelete();

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel& Kopf() const { return *m_pKopf; }
    [[nodiscard]] QPushButton& Neu() const { return *m_pNeu; }
    [[nodiscard]] QPushButton& Loeschen() const { return *m_pLoeschen; }
    [[nodiscard]] const CSchulVerwListe& Liste() const { return m_Liste; }

    // After OK: whether a row was clicked, and its first two cells.
    bool m_bGewaehlt = false;
    std::string m_strErsteZelle;
    std::string m_strZweiteZelle;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillGrid();
    void OnKlick();
    void OnNachBearbeiten(int zeile, int spalte);
    // The selected grid row (the other end of the selection).
    [[nodiscard]] int GewaehlteZeile() const;

    CDbSitzung& m_Sitzung;
    CSchulVerwListe m_Liste;
    bool m_bAenderungen;
    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pKopf = nullptr;
    QPushButton* m_pNeu = nullptr;
    QPushButton* m_pLoeschen = nullptr;
};

class CDb_SchulenVerwDlg : public CDbVerwListeDlg {
    Q_OBJECT
public:
    explicit CDb_SchulenVerwDlg(CDbSitzung& sitzung, QWidget* parent = nullptr)
        : CDbVerwListeDlg(sitzung, SchulVerwArt::Schulen, true, parent)
    {
    }
};

class CDb_SchuljVerwDlg : public CDbVerwListeDlg {
    Q_OBJECT
public:
    CDb_SchuljVerwDlg(CDbSitzung& sitzung, bool aenderungen, QWidget* parent = nullptr)
        : CDbVerwListeDlg(sitzung, SchulVerwArt::Schuljahre, aenderungen, parent)
    {
    }
};

class CDb_VersionVerwDlg : public CDbVerwListeDlg {
    Q_OBJECT
public:
    CDb_VersionVerwDlg(CDbSitzung& sitzung, bool aenderungen, QWidget* parent = nullptr)
        : CDbVerwListeDlg(sitzung, SchulVerwArt::Versionen, aenderungen, parent)
    {
    }
};

// The entry dialog of a new school, school year or version: number and
// description; OK creates the row and makes it the session's.
class CDbNeuerEintragDlg : public QDialog {
    Q_OBJECT
public:
    CDbNeuerEintragDlg(CDbSitzung& sitzung, SchulVerwArt art, QWidget* parent);

    [[nodiscard]] QLineEdit& Nummer() const { return *m_pNummer; }
    [[nodiscard]] QLineEdit& Text() const { return *m_pText; }
    // The id display beside the number (10831).
    [[nodiscard]] QLabel& Id() const { return *m_pId; }

public slots:
    void accept() override;

private:
    void OnNummer();

    CDbSitzung& m_Sitzung;
    SchulVerwArt m_Art;
    QLineEdit* m_pNummer = nullptr;
    QLineEdit* m_pText = nullptr;
    QLabel* m_pId = nullptr;
};

class CDb_NeueSchuleDlg : public CDbNeuerEintragDlg {
    Q_OBJECT
public:
    explicit CDb_NeueSchuleDlg(CDbSitzung& sitzung, QWidget* parent = nullptr)
        : CDbNeuerEintragDlg(sitzung, SchulVerwArt::Schulen, parent)
    {
    }
};

class CDb_NeuesSchuljDlg : public CDbNeuerEintragDlg {
    Q_OBJECT
public:
    explicit CDb_NeuesSchuljDlg(CDbSitzung& sitzung, QWidget* parent = nullptr)
        : CDbNeuerEintragDlg(sitzung, SchulVerwArt::Schuljahre, parent)
    {
    }
};

class CDb_NeueVersionDlg : public CDbNeuerEintragDlg {
    Q_OBJECT
public:
    explicit CDb_NeueVersionDlg(CDbSitzung& sitzung, QWidget* parent = nullptr)
        : CDbNeuerEintragDlg(sitzung, SchulVerwArt::Versionen, parent)
    {
    }
};
