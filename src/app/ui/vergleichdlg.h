#pragma once
// CVergleichDlg: the question whether a second copy of the program is to
// be started for a comparison, with the file it opens (the current file or
// another one) and the start itself.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CVergleichDlg final : public QDialog {
    Q_OBJECT
public:
    // `abschnitt`: the settings section ("STPVGL" for the timetable
    // comparison); `aktuelleDatei`: the open data file (may be empty).
    CVergleichDlg(std::string abschnitt, std::string aktuelleDatei, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* AktuelleDatei() const { return m_pAktuell; }
    [[nodiscard]] QLineEdit* Pfad() const { return m_pPfad; }
    // The file the second copy opens after OK ("kv--" for none).
    [[nodiscard]] const std::string& Datei() const { return m_strDatei; }
    // The arguments of the second copy's start.
    [[nodiscard]] static std::vector<std::string> StartBefehl(const std::string& programm, const std::string& datei);

    void accept() override;

    // Starts the second copy (StartProcess, awaiting its start).
    std::function<bool(const std::vector<std::string>& befehl)> fnStarten;

private:
    void Freigeben();
    void Durchsuchen();

    std::string m_strAbschnitt;
    std::string m_strAktuelleDatei;
    std::string m_strDatei;
    QCheckBox* m_pAktuell = nullptr;
    QLabel* m_pPfadText = nullptr;
    QLineEdit* m_pPfad = nullptr;
    QPushButton* m_pDurchsuchen = nullptr;
};
