#include "core/OrvnApp.h"

namespace {

bool Is2x(const std::wstring& model)
{
    return model == L"VRQKT-4300-2x" || model == L"VRQKT-4100-2x";
}

}  // namespace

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
    return Is2x(m_strCurDevice) && (m_dwCapability & 0x20000000u) == 0;
}

bool COrvnApp::IsModelXQ3() const
{
    return Is2x(m_strCurDevice) && (m_dwCapability & 0x20000000u) != 0;
}

bool COrvnApp::IsFamilyXQ() const
{
    return IsModelXQ() || Is2x(m_strCurDevice);
}

