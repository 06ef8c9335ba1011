// The one QApplication of an interface test program, made before the first
// test and destroyed after the last one, before static destruction begins.
// Interface tests link this and make none of their own. After each test no
// key is held any more.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { m_App = std::make_unique<QApplication>(m_nArgc, m_Argv.data()); }
    void TearDown() override { m_App.reset(); }

private:
    int m_nArgc = 1;
    char m_szName[16] = "horix_ui_tests";
    std::array<char*, 2> m_Argv{m_szName, nullptr};
    std::unique_ptr<QApplication> m_App;
};

// A simulated key click with Ctrl, Shift, Alt or Meta ends with the release
// of that key, which carries the modifier itself (as the window systems
// report it): the application's keyboard state then still holds the
// modifier, and a later test that asks which keys are held (the window
// size command of the element form, for one) would see it pressed. Each
// test ends with the modifiers released.
class ModifierLos final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*info*/) override
    {
        if (QApplication::instance() == nullptr || QApplication::keyboardModifiers() == Qt::NoModifier) return;
        QWidget empfaenger;
        QTest::keyRelease(&empfaenger, Qt::Key_Control, Qt::NoModifier);
    }
};

[[maybe_unused]] ::testing::Environment* const g_pQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);  // gtest takes ownership

[[maybe_unused]] const bool g_bModifierLos = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModifierLos);  // gtest takes ownership
    return true;
}();

}  // namespace
