#pragma once
// A test seam: while an object lives, every message box is recorded and answered from a script of
// answers (then with its default button when the script runs out). Not thread-safe; UI thread only.
#include <deque>
#include <vector>

#include "platform/ui/MessageBox.h"

class CScriptedMessageBoxes {
public:
    CScriptedMessageBoxes();
    ~CScriptedMessageBoxes();
    CScriptedMessageBoxes(const CScriptedMessageBoxes&) = delete;
    CScriptedMessageBoxes& operator=(const CScriptedMessageBoxes&) = delete;

    void Answer(int result) { m_answers.push_back(result); }
    const std::vector<MessageBoxRequest>& Shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_shown;
    MessageBoxHook m_previous;
};
