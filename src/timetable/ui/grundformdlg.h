#pragma once
// CGrundformDlg: dialog 1019 "Stundenplanformate", in which the planner
// chooses the basic form of a timetable format: Format 01, 10 and 11 (single
// timetables) and 20 and 30 (overviews), each a button with a sample picture
// and a description. The caller sets the form before the dialog runs and
// reads it back after OK.

#include <array>

#include <QDialog>
#include <QString>

class CBitmapWnd;
class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

class CGrundformDlg final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdd = 1019;
    static constexpr int kHilfe = 0x20000 + kIdd;
    // The form codes in the order of their buttons, pictures and texts.
    static constexpr std::array<int, 5> kFormen{1, 10, 11, 20, 30};
    static constexpr std::array<int, 5> kKnopfIds{10012, 10015, 10018, 10022, 10023};
    static constexpr std::array<int, 5> kBildIds{10090, 10014, 10017, 10020, 10021};
    static constexpr std::array<int, 5> kBeschreibungIds{10016, 10013, 10019, 10024, 10025};

    explicit CGrundformDlg(QWidget* parent = nullptr);
    ~CGrundformDlg() override;

    // Captions, pictures, the checked button of the form and the
    // descriptions (run by exec; tests call it directly).
    void OnInitDialog();
    // Checks the button of the code and stores it; any other code checks no
    // button and is stored unchanged.
    void SetForm(int code);
    // A form button: the stored form's button is unchecked, then SetForm.
    void OnForm(int code);

    // The help topic of a control: a form button and its picture give
    // 0x20000 + the button id, every other control the dialog's topic.
    [[nodiscard]] static int HilfeThema(int control);

    [[nodiscard]] QPushButton* Knopf(int index) const { return m_apKnopf.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] CBitmapWnd* Bild(int index) const { return m_apBild.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] QLabel* Beschreibung(int index) const
    {
        return m_apBeschreibung.at(static_cast<std::size_t>(index));
    }

    int m_nForm = 0;  // the chosen basic form code

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void SetBeschreibungen();

    std::array<QPushButton*, 5> m_apKnopf{};
    std::array<CBitmapWnd*, 5> m_apBild{};
    std::array<QLabel*, 5> m_apBeschreibung{};
    std::array<QString, 5> m_astrBeschreibung{};  // the texts as read back from the controls
    bool m_bInitialisiert = false;
};
