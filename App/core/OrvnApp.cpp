#include "core/OrvnApp.h"

COrvnApp theApp;

COrvnApp::COrvnApp() = default;
COrvnApp::~COrvnApp() = default;

bool COrvnApp::IsModelGLN() const
{
    return m_strCurDevice == L"VRQKT-1500" || m_strCurDevice == L"VRQKT-1600";
}

bool COrvnApp::IsModelXQ() const
{
    return m_strCurDevice == L"VRQKT-4300" || m_strCurDevice == L"VRQKT-4100";
}

bool COrvnApp::IsModelXQ2() const
{
    return (m_strCurDevice == L"VRQKT-4300-2x" || m_strCurDevice == L"VRQKT-4100-2x") &&
           (m_dwCapability & 0x20000000u) == 0;
}

bool COrvnApp::IsModelXQ3() const
{
    return (m_strCurDevice == L"VRQKT-4300-2x" || m_strCurDevice == L"VRQKT-4100-2x") &&
           (m_dwCapability & 0x20000000u) != 0;
}

bool COrvnApp::IsFamilyXQ() const
{
    return IsModelXQ() || IsModelXQ2() || IsModelXQ3();
}
