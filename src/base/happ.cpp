#include "base/happ.h"

namespace {
CHApp* g_pApp = nullptr;
}

CHApp::CHApp() { g_pApp = this; }

CHApp::~CHApp()
{
    if (g_pApp == this) g_pApp = nullptr;
}

CHApp* CHApp::Get() { return g_pApp; }

const char* CHApp::ProgramTitle() { return "kv-Horix 2007"; }

const char* CHApp::BuildDate() { return "Mar 22 2006"; }
