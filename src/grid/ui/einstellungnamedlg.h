#pragma once
// CEinstellungNameDlg: asks for the name under which a grid view's layout
// is saved. It offers the existing names in a sorted drop-down list,
// refuses characters a setting name may not hold (every character is
// checked, also pasted ones) and asks before an existing name is reused
// (case ignored, as the settings keys are). It only returns the name; it
// is empty after Cancel and after a declined overwrite.

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

class CEinstellungsListe;
class IEinstellungsBesitzer;
class QComboBox;

class CEinstellungNameDlg : public QDialog {
    Q_OBJECT

public:
    explicit CEinstellungNameDlg(std::vector<std::string> namen, QWidget* parent = nullptr);
    CEinstellungNameDlg(std::vector<std::string> namen, std::string vorgabe, QWidget* parent = nullptr);

    [[nodiscard]] const std::string& GetName() const { return m_strName; }
    [[nodiscard]] QComboBox* Auswahl() const { return m_pAuswahl; }

public slots:
    void accept() override;
    void reject() override;

private:
    void TextGeaendert(const QString& text);

    std::vector<std::string> m_aNamen;
    std::string m_strName;
    QComboBox* m_pAuswahl = nullptr;
};

// Saves the owner's layout under a name asked in the name dialog (run by
// `ausfuehren`): a name the list holds (case ignored) is overwritten and
// becomes current, a new name is added as a new setting. The list follows
// the change. False when nothing was saved.
bool EinstellungSpeichernUnter(IEinstellungsBesitzer& besitzer, CEinstellungsListe& liste,
                               const std::function<int(QDialog&)>& ausfuehren, QWidget* parent);
