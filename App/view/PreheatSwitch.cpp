// The preheat switch: bound once, set from each status read, followed by its picture.
#include "view/PreheatSwitch.h"

#include "records/InfoData.h"
#include "res/named_ids.h"
#include "view/PanelSimpleXQ.h"

namespace simple {

void PreheatSwitch::Attach(CPanel& panel) {
    if (m_check.Attach(&panel, IDC_PREHEAT_CHECK)) m_check.SetCheck(BST_CHECKED);
    if (AttachPngPicture(panel, m_picture, IDC_PICTURE, IDP_PREHEAT)) m_picture.ShowWindow(SW_HIDE);
}

void PreheatSwitch::ShowFromStatus(const CInfoData& current) { Show(current.GetUInt8(45) == 1); }

void PreheatSwitch::Show(bool bOn) {
    m_picture.ShowWindow(bOn ? SW_SHOW : SW_HIDE);
    m_check.SetCheck(bOn ? BST_CHECKED : BST_UNCHECKED);
}

void PreheatSwitch::OnCheck() { m_picture.ShowWindow(IsOn() ? SW_SHOW : SW_HIDE); }

bool PreheatSwitch::IsOn() const { return m_check.GetCheck() == BST_CHECKED; }

}  // namespace simple
