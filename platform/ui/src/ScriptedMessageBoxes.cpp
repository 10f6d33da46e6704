/*
 * Answers message boxes from a queue of scripted buttons, or with the default button once it is
 * empty, records each request, and puts the earlier hook back on destruction.
 */
#include "platform/ui/ScriptedMessageBoxes.h"

CScriptedMessageBoxes::CScriptedMessageBoxes() {
    m_previous = SetMessageBoxHook([this](const MessageBoxRequest& req) {
        m_shown.push_back(req);
        if (m_answers.empty()) return DefaultMessageBoxButton(req.type);
        const int a = m_answers.front();
        m_answers.pop_front();
        return a;
    });
}

CScriptedMessageBoxes::~CScriptedMessageBoxes() { SetMessageBoxHook(std::move(m_previous)); }
