// The one QApplication of an interface test program, made before the first
// test and destroyed after the last one, before static destruction begins.
// Interface tests link this and make none of their own.

#include <gtest/gtest.h>

#include <QApplication>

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

[[maybe_unused]] ::testing::Environment* const g_pQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);  // gtest takes ownership

}  // namespace
