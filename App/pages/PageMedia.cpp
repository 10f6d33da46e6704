// The media registration flow every family shares.
#include "pages/PageMedia.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "pages/ServiceUnits.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "platform/ui/ChosenFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoMedia.h"
#include "records/StructIniCnv.h"
#include "res/controls_ids.h"
#include "res/service_ids.h"

namespace {
// Heater index 0 is the after heater, 1 print, 2 pre. The spins, the first three units and
// HeaterOffsets() must keep this order, and OnInitDialog gives index 0 its own upper limit.
constexpr UINT kHeaterEdit[3] = {IDC_MEDIA_AFTER_EDIT, IDC_MEDIA_PRINT_EDIT, IDC_MEDIA_PRE_EDIT};
constexpr UINT kHeaterSpin[3] = {IDC_MEDIA_AFTER_SPIN, IDC_MEDIA_PRINT_SPIN, IDC_MEDIA_PRE_SPIN};
// Entries 0 to 2 are the heater units, 3 shows the remaining length and 4 its unit; the code below
// uses these indexes directly.
constexpr UINT kUnit[5] = {IDC_MEDIA_AFTER_UNIT, IDC_MEDIA_PRINT_UNIT, IDC_MEDIA_PRE_UNIT,
                           IDC_MEDIA_REST_LENGTH, IDC_MEDIA_LENGTH_UNIT};
// Paired by index with the faces in kIniFace; the click handlers are mapped by id, so they do not
// depend on the order.
constexpr UINT kIniButton[4] = {IDC_MEDIA_READ_FILE, IDC_MEDIA_SAVE_FILE, IDC_MEDIA_READ_ALL,
                                IDC_MEDIA_SAVE_ALL};
constexpr int kIniFace[4] = {IDB_MEDIA_READ_FILE, IDB_MEDIA_SAVE_FILE, IDB_MEDIA_READ_ALL,
                             IDB_MEDIA_SAVE_ALL};
constexpr UINT kBiDir[4] = {IDC_MEDIA_BIDIR1, IDC_MEDIA_BIDIR2, IDC_MEDIA_BIDIR3, IDC_MEDIA_BIDIR4};
constexpr const char* kIniFilter = "INI Files(*.ini)|*.ini|ALL(*.*)|*.*||";

bool Celsius() { return theApp.m_nTempUnit != 0; }

// A message text with its "%s" filled in order (texts from the file go in as they are).
std::string FillIn(std::string text, std::initializer_list<std::string> values) {
    // The search goes on behind the text just put in, so a "%s" inside a value from the file is
    // not filled: "%s: %s" with "a%s" and "b" gives "a%s: b". Values without a placeholder left
    // are dropped.
    size_t at = 0;
    for (const std::string& v : values) {
        at = text.find("%s", at);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        at += v.size();
    }
    return text;
}

}  // namespace

// Turns the converter's last import problem into a text for the operator. It is empty when no
// problem was recorded, and Import then shows its general message alone.
std::string CPageMedia::ImportProblemText(const CStructIniCnv& cnv) {
    using Kind = CStructIniCnv::ImportProblem::Kind;
    const CStructIniCnv::ImportProblem& p = cnv.GetImportProblem();
    const std::string section = ToUtf8(p.section), key = ToUtf8(p.key), value = ToUtf8(p.value);
    auto text = [](UINT id) { return res::Resources::LoadString(static_cast<int>(id)); };
    switch (p.kind) {
        case Kind::File:
            return FillIn(text(IDS_MEDIA_INI_UNREADABLE), {cnv.GetImportError()});
        case Kind::NoSections:
            return FillIn(text(IDS_MEDIA_INI_NO_SECTIONS), {section, section});
        case Kind::DoesNotFit:
            return FillIn(text(IDS_MEDIA_INI_DOES_NOT_FIT), {section, key, value});
        case Kind::OutOfRange:
            return FillIn(text(IDS_MEDIA_INI_OUT_OF_RANGE), {section, key, value});
        case Kind::Missing:
            return FillIn(text(IDS_MEDIA_INI_KEY_MISSING), {section, key});
        case Kind::None:
            break;
    }
    return {};
}

// Puts the concrete page's class name into the trace. The result is a temporary, so its c_str()
// may be used within the same expression only; longer uses keep the string.
std::string CPageMedia::Trace(const char* pszMethod) const {
    return std::string(ClassName()) + "::" + pszMethod;
}

uint8_t* CPageMedia::Slot(CInfoMedia& record, int nSlot) { return record.GetSlot(nSlot); }

// Fills the working record with 20 default slots; the printer copy is left alone and ReadPageData
// copies it over itself.
void CPageMedia::ResetMediaData() {
    // memcpy is used because a field's offset need not be aligned for a 16-bit access.
    auto put16 = [](uint8_t* p, int v) {
        const int16_t s = static_cast<int16_t>(v);
        std::memcpy(p, &s, 2);
    };
    CInfoMedia& working = Working();
    working.Clear();
    const int* heaters = HeaterOffsets();
    for (int i = 0; i < 20; ++i) {
        uint8_t* p = Slot(working, i);
        // Five bytes without a terminator: the zero that ends the name comes from the Clear above,
        // so Clear has to run first.
        std::memcpy(p, "PAPER", 5);
        put16(p + 188, 10);
        put16(p + 16, 10000);
        for (int h = 0; h < 3; ++h) put16(p + heaters[h], 135);
    }
}

// Gives a slot's name as UTF-8, or an empty text for a slot that does not exist.
std::string CPageMedia::GetSlotName(CInfoMedia& record, int nSlot) {
    const uint8_t* p = Slot(record, nSlot);
    if (!p) return {};
    const int n = ShownNameBytes();
    // A name that fills the whole field has no terminating zero, so the length is limited by count
    // as well. "PAPER" followed by a zero gives 5.
    int len = 0;
    while (len < n && p[len] != 0) ++len;
    std::wstring wide;
    MultiByteToWideChar(CP_932, std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(len)),
                        wide);
    return ToUtf8(wide);
}

// Looks at the record, not at the check box; only the value 1 counts, and a slot that does not
// exist counts as unregistered.
bool CPageMedia::IsSlotRegistered(int nSlot) {
    const uint8_t* p = Slot(Working(), nSlot);
    return p && p[RegistrationOffset()] == 1;
}

// Returns null for an id that is not among the attached combos, so callers test the result.
CMyCombo* CPageMedia::PlainCombo(UINT nId) {
    for (auto& c : m_plainCombos)
        if (c->GetDlgCtrlID() == static_cast<int>(nId)) return c.get();
    return nullptr;
}

// Attaches the controls all families share, then lets the family add its own. Values are not
// filled in here; that happens when the page is shown.
BOOL CPageMedia::OnInitDialog() {
    CPage::OnInitDialog();
    const bool c = Celsius();
    m_chkRegistration.Attach(this, IDC_MEDIA_REGISTRATION);
    m_comboSlot.Attach(this, IDC_MEDIA_SLOT, IDS_MEDIA_SLOT_FIRST, 20, 0);
    for (const ComboField& f : PlainCombos()) {
        // Each combo is allocated on its own so that its address stays the same while the vector
        // grows; only the pointers are moved.
        auto combo = std::make_unique<CMyCombo>();
        combo->Attach(this, f.nId, f.nFirstString, f.nCount, f.nInitial);
        m_plainCombos.push_back(std::move(combo));
    }
    m_editName.Attach(this, IDC_MEDIA_NAME, 6);
    for (int h = 0; h < 3; ++h) {
        // The limits are in the unit shown: 15 to 55 degrees Celsius is the same range as 59 to
        // 131 Fahrenheit. Only the after heater takes its upper limit from AfterHeaterMax.
        m_editHeater[h].Attach(this, kHeaterEdit[h], c ? 2 : 3, 0);
        m_spinHeater[h].Attach(this, kHeaterSpin[h], c ? 15 : 59, h == 0 ? AfterHeaterMax(c) : (c ? 55 : 131),
                               c ? 15 : 59, TRUE);
    }
    m_editScanInterval.Attach(this, IDC_MEDIA_SCAN_INTERVAL_EDIT, 4);
    m_editScanWait.Attach(this, IDC_MEDIA_SCAN_WAIT_EDIT, 2);
    m_editFeed.Attach(this, IDC_MEDIA_FEED_EDIT, 2, 100.0f);
    m_spinScanInterval.Attach(this, IDC_MEDIA_SCAN_INTERVAL_SPIN, 0, 9999, 0, TRUE);
    m_spinScanWait.Attach(this, IDC_MEDIA_SCAN_WAIT_SPIN, 1, 99, 10, TRUE);
    // Two decimals, so the raw position counts hundredths: 100.00 is raw 10000, the form in which
    // the slot stores it.
    m_spinFeed.Attach(this, IDC_MEDIA_FEED_SPIN, 2, 97.0, FeedReviseMax(), 100.0);
    void (CPageMedia::*const biDirHandlers[4])() = {
        &CPageMedia::OnBnClickedBtnBiDir1, &CPageMedia::OnBnClickedBtnBiDir2,
        &CPageMedia::OnBnClickedBtnBiDir3, &CPageMedia::OnBnClickedBtnBiDir4};
    for (int i = 0; i < 4; ++i) {
        // A family's dialog may lack some of these buttons; those stay unattached, and
        // EnableRegistrationControls tests for that too. The handler pointer is copied into the
        // lambda because the array is gone after this method.
        if (m_btnBiDir[i].Attach(this, kBiDir[i]))
            MapCommand(static_cast<int>(kBiDir[i]), BN_CLICKED,
                       [this, h = biDirHandlers[i]] { (this->*h)(); });
    }
    for (int i = 0; i < 5; ++i) m_staticUnit[i].Attach(this, kUnit[i]);
    for (int i = 0; i < 4; ++i) m_btnIni[i].Attach(this, kIniButton[i], kIniFace[i], 0, 4);
    m_btnSet.Attach(this, IDC_MEDIA_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    UseSetButton(m_btnSet);
    m_vCommandIds = {IDC_MEDIA_SET};
    if (m_picture.Attach(this, IDC_MEDIA_PICTURE, 0)) {
        CBitmap png;
        if (png.LoadImageResource(IDP_MEDIA_PAGE, "PNG") && !png.IsNull()) m_picture.CStatic::SetBitmap(&png);
    }
    m_staticCopyTarget.Attach(this, IDC_MEDIA_COPY_TARGET, RGB(0, 0, 0), 16, 400);
    m_comboCopySource.Attach(this, IDC_MEDIA_COPY_SOURCE, IDS_MEDIA_SLOT_FIRST, 20, 0);
    m_btnCopy.Attach(this, IDC_MEDIA_COPY, IDB_MEDIA_COPY, 0, 4);
    AttachFamilyControls();
    // GetDlgItem gives null where the dialog has no such control.
    if (CWnd* night = GetDlgItem(IDC_MEDIA_NIGHT_MODE)) night->ShowWindow(SW_HIDE);

    MapCommand(IDC_MEDIA_SLOT, CBN_SELCHANGE, [this] { OnCbnSelchangeCmbSlot(); });
    MapCommand(IDC_MEDIA_REGISTRATION, BN_CLICKED, [this] { OnBnClickedChkRegistration(); });
    MapCommand(IDC_MEDIA_COPY_SOURCE, CBN_SELCHANGE, [this] { UpdateCopyButton(); });
    MapCommand(IDC_MEDIA_COPY, BN_CLICKED, [this] { OnBnClickedBtnCopy(); });
    MapCommand(IDC_MEDIA_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    MapCommand(IDC_MEDIA_SAVE_FILE, BN_CLICKED, [this] { OnBnClickedBtnSavFil(); });
    MapCommand(IDC_MEDIA_SAVE_ALL, BN_CLICKED, [this] { OnBnClickedBtnSavFilAll(); });
    MapCommand(IDC_MEDIA_READ_FILE, BN_CLICKED, [this] { OnBnClickedBtnRedFil(); });
    MapCommand(IDC_MEDIA_READ_ALL, BN_CLICKED, [this] { OnBnClickedBtnRedFilAll(); });
    LoadCaption(IDS_MEDIA_CAPTION);
    return TRUE;
}

// Each showing reads the printer again. String id 0 is passed because ReadPageData reports its two
// reads itself, each under its own text.
void CPageMedia::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPage::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();
    LoadPageData(Trace("OnShowWindow").c_str(), 0);
}

// Fills three copies: Working, which the page edits, PrinterCopy, against which IsModified
// compares, and m_vAsRead, the bytes exactly as read. It gives -1 if either the media or the
// printer information could not be read.
int CPageMedia::ReadPageData() {
    const std::string trace = Trace("OnShowWindow");
    // Both records start from the defaults, so they hold defined values before the printer is
    // asked.
    SetDefaultMediaData();
    std::memcpy(PrinterCopy().GetData(), Working().GetData(), static_cast<size_t>(Working().GetSize()));
    CUsbIf usb = CurrentUsb();
    const int r = usb.GetMediaInfo(Working());
    ReportRead(r, trace.c_str(), IDS_MEDIA_READ_FAILED);
    if (r == -1) {
        // The defaults stay in the records only; the page refuses to send them (no printer data).
        SetDefaultMediaData();
        std::memcpy(PrinterCopy().GetData(), Working().GetData(), static_cast<size_t>(Working().GetSize()));
        return -1;
    }
    std::memcpy(PrinterCopy().GetData(), Working().GetData(), static_cast<size_t>(Working().GetSize()));
    // Taken before anything is shown, since showing and reading back the controls can change the
    // other records.
    m_vAsRead.assign(Working().GetData(), Working().GetData() + Working().GetSize());
    const int r2 = ReadPrinterInfo();
    ReportRead(r2, trace.c_str(), IDS_HEATER_PRINTER_FAILED);
    return r2 == -1 ? -1 : r;
}

// Opens on the slot the printer reports as current. An index outside 0 to 19 is traced and
// reported, and the slot on screen stays; units and copy button are still brought up to date.
void CPageMedia::ShowPageData() {
    const int slot = GetCurrentMediaIndex();
    if (slot < 0 || slot > 19) {
        theApp.m_TraceLog.Add(Trace("OutputMediaData").c_str(), -1, 0);
        PageErrorBox(IDS_MEDIA_BAD_INDEX);
    } else {
        m_nCurrentSlot = slot;
        OutputMediaData(slot);
    }
    const std::string unit = res::Resources::LoadString(Celsius() ? IDS_UNIT_CELSIUS : IDS_UNIT_FAHRENHEIT);
    // Two digits are enough for Celsius, while Fahrenheit values such as 131 need three.
    for (int h = 0; h < 3; ++h) {
        m_staticUnit[h].SetWindowText(unit);
        m_editHeater[h].SetLimitText(Celsius() ? 2 : 3);
    }
    m_staticUnit[4].SetWindowText(
        res::Resources::LoadString(theApp.m_nSizeUnit ? IDS_UNIT_METRE : IDS_UNIT_FEET));
    // Comes last because it depends on the slot selected above.
    UpdateCopyButton();
}

void CPageMedia::FillReference(CInfoData& record) {
    // The printer copy is what was read: a value the page cannot show and had to change while
    // showing it (a feed mode beyond the printer's list) leaves the page modified.
    const size_t n = std::min(m_vAsRead.size(), static_cast<size_t>(record.GetSize()));
    // The length is the smaller of the two sizes, so neither buffer is overrun; before the first
    // good read the list is empty and nothing is copied.
    std::memcpy(record.GetData(), m_vAsRead.data(), n);
}

// Not a plain query: it first stores the controls of the current slot in Working, then compares
// all slots with the printer copy. Edits made in other slots therefore count too.
bool CPageMedia::IsModified() {
    if (!HasPrinterData()) return false;  // as CPage::IsModified
    // Quiet, so that a check of the page state opens no box. A name that is refused counts as a
    // modification.
    if (!InputMediaData(m_nCurrentSlot, true)) return true;
    return std::memcmp(Working().GetData(), PrinterCopy().GetData(),
                       static_cast<size_t>(Working().GetSize())) != 0;
}

// Stores the controls in a slot of the working record; OutputMediaData goes the other way. It
// returns false for a missing slot or a refused name, and with bQuiet it does so without a box or
// a change to the name field.
bool CPageMedia::InputMediaData(int nSlot, bool bQuiet) {
    uint8_t* p = Slot(Working(), nSlot);
    if (!p) {
        theApp.m_TraceLog.Add(Trace("InputMediaData").c_str(), -1, 0);
        if (!bQuiet) PageErrorBox(IDS_MEDIA_BAD_INDEX);
        return false;
    }
    const std::wstring name = FromUtf8(m_editName.GetWindowText());
    // The whole name is checked before the first byte is written, so a refused name leaves the
    // slot untouched.
    for (wchar_t ch : name) {
        if (IsAllowedNameChar(ch)) continue;
        if (!bQuiet) {
            PageErrorBox(IDS_MEDIA_INPUT_ERROR);
            // The name from the printer copy replaces the refused one, not the last name stored in
            // Working.
            m_editName.SetWindowText(GetSlotName(PrinterCopy(), nSlot));
        }
        return false;
    }
    // A page that shows only the start of a longer stored name keeps the stored bytes while the
    // operator leaves the shown name alone: showing a slot must not make it modified or cut its name.
    const bool bShownAsStored =
        ShownNameBytes() < NameBytes() && m_editName.GetWindowText() == GetSlotName(Working(), nSlot);
    // The field is zeroed first so that a shorter name leaves no tail: "ABC" over "PAPER" would
    // otherwise read "ABCER". A longer name is cut at NameBytes() and then has no terminator,
    // which GetSlotName allows for.
    if (!bShownAsStored) {
        std::string bytes;
        WideCharToMultiByte(CP_932, name, bytes);
        std::memset(p, 0, static_cast<size_t>(NameBytes()));
        std::memcpy(p, bytes.data(), std::min(bytes.size(), static_cast<size_t>(NameBytes())));
    }
    // A combo without a selection reports a negative index and keeps the stored byte; cast to a
    // byte, -1 would be stored as 255.
    for (const ComboField& f : PlainCombos())
        if (CMyCombo* combo = PlainCombo(f.nId); combo && combo->GetCurSel() >= 0)
            p[f.nOffset] = static_cast<uint8_t>(combo->GetCurSel());
    const bool c = Celsius();
    // The temperature is taken from the edit field in the unit shown and converted before it is
    // stored. Scan interval, wait and feed below come from their spins.
    for (int h = 0; h < 3; ++h) {
        const uint16_t v = static_cast<uint16_t>(service::ToPrinterTemperature(m_editHeater[h].GetInt(), c));
        std::memcpy(p + HeaterOffsets()[h], &v, 2);
    }
    const uint16_t interval = static_cast<uint16_t>(m_spinScanInterval.GetPos());
    const uint16_t wait = static_cast<uint16_t>(m_spinScanWait.GetPos());
    // Stored in hundredths: 100.00 goes in as 10000, well inside the 16-bit range.
    const int16_t feed = static_cast<int16_t>(m_spinFeed.GetRawPos());
    std::memcpy(p + ScanIntervalOffset(), &interval, 2);
    std::memcpy(p + ScanWaitOffset(), &wait, 2);
    std::memcpy(p + FeedReviseOffset(), &feed, 2);
    InputFamilyFields(nSlot);
    // A state other than checked or unchecked leaves the registration byte alone. The remaining
    // length is not written by the shared part here, as it is shown as plain text.
    const int reg = m_chkRegistration.GetCheck();
    if (reg == BST_UNCHECKED || reg == BST_CHECKED) p[RegistrationOffset()] = reg == BST_CHECKED ? 1 : 0;
    return true;
}

// Shows a slot of the working record. It does not set m_nCurrentSlot: the caller must keep that
// equal to the slot shown, or the next InputMediaData would store these values in another slot.
void CPageMedia::OutputMediaData(int nSlot) {
    uint8_t* p = Slot(Working(), nSlot);
    if (!p) {
        theApp.m_TraceLog.Add(Trace("OutputMediaData").c_str(), -1, 0);
        PageErrorBox(IDS_MEDIA_BAD_INDEX);
        return;
    }
    m_comboSlot.SetCurSel(nSlot);
    m_staticCopyTarget.SetWindowText(m_comboSlot.GetWindowText());
    m_editName.SetWindowText(GetSlotName(Working(), nSlot));
    // The stored byte is the list index itself, so the order of a combo's entries is part of the
    // record format.
    for (const ComboField& f : PlainCombos())
        if (CMyCombo* combo = PlainCombo(f.nId)) combo->SetCurSel(p[f.nOffset]);
    const bool c = Celsius();
    for (int h = 0; h < 3; ++h) {
        uint16_t v = 0;
        std::memcpy(&v, p + HeaterOffsets()[h], 2);
        m_spinHeater[h].SetPos(service::ToDisplayTemperature(v, c));
    }
    uint16_t interval = 0, wait = 0;
    int16_t feed = 0;
    // The remaining length is the one 32-bit value among these; the others take two bytes.
    int32_t rest = 0;
    std::memcpy(&interval, p + ScanIntervalOffset(), 2);
    std::memcpy(&wait, p + ScanWaitOffset(), 2);
    std::memcpy(&feed, p + FeedReviseOffset(), 2);
    std::memcpy(&rest, p + RestLengthOffset(), 4);
    m_spinScanInterval.SetPos(interval);
    m_editScanInterval.SetWindowText(std::to_string(interval));
    m_spinScanWait.SetPos(wait);
    m_editScanWait.SetWindowText(std::to_string(wait));
    // The stored hundredths become the shown value: 10000 gives 100.00.
    m_spinFeed.SetValue(static_cast<float>(feed) * 0.01f, 2, true);
    m_staticUnit[3].SetWindowText(RestLengthText(rest));
    OutputFamilyFields(nSlot);
    m_chkRegistration.SetCheck(p[RegistrationOffset()] ? BST_CHECKED : BST_UNCHECKED);
    // Setting the check by code sends no click message, so the handler is called directly to
    // enable the controls and rebuild the lists.
    OnBnClickedChkRegistration();
    // Set again because the handler has just rebuilt the combo texts: after a copy or an import
    // the name or registration in the entry may be new.
    m_staticCopyTarget.SetWindowText(m_comboSlot.GetWindowText());
}

void CPageMedia::OnBnClickedChkRegistration() {
    EnableRegistrationControls();
    RefreshSlotCombos();
}

// The fields can be edited only while the slot is ticked as registered; any third check state
// changes nothing. Disabled fields are still read by InputMediaData, so their values are kept.
void CPageMedia::EnableRegistrationControls() {
    const int state = m_chkRegistration.GetCheck();
    if (state == BST_CHECKED || state == BST_UNCHECKED) {
        const BOOL on = state == BST_CHECKED;
        for (auto& combo : m_plainCombos) combo->EnableWindow(on);
        m_editName.EnableWindow(on);
        for (int h = 0; h < 3; ++h) {
            m_editHeater[h].EnableWindow(on);
            m_spinHeater[h].EnableWindow(on);
        }
        for (CWnd* w : {static_cast<CWnd*>(&m_editScanInterval), static_cast<CWnd*>(&m_spinScanInterval),
                        static_cast<CWnd*>(&m_editScanWait), static_cast<CWnd*>(&m_spinScanWait),
                        static_cast<CWnd*>(&m_editFeed), static_cast<CWnd*>(&m_spinFeed)})
            w->EnableWindow(on);
        // Buttons the dialog does not have were never attached and have no window, so they are
        // passed over.
        for (auto& b : m_btnBiDir)
            if (b.GetSafeHwnd()) b.EnableWindow(on);
        EnableFamilyControls(on);
    }
}

// Rebuilds both slot lists from the working record: slot 0 named PAPER reads "01 : PAPER" when
// registered and "01" when not. A new tick therefore appears in the lists once InputMediaData has
// stored it.
void CPageMedia::RefreshSlotCombos() {
    // Deleting the selected entry loses the selection, so both are kept here and put back at the
    // end.
    const int sel = m_comboSlot.GetCurSel(), source = m_comboCopySource.GetCurSel();
    for (int i = 0; i < 20; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", i + 1);
        const std::string text =
            IsSlotRegistered(i) ? std::string(number) + " : " + GetSlotName(Working(), i) : number;
        for (CMyCombo* combo : {&m_comboSlot, &m_comboCopySource}) {
            // Removed and inserted at the same index, so the 20 entries keep their order and entry
            // i remains slot i.
            combo->DeleteString(static_cast<UINT>(i));
            combo->InsertString(i, text);
            combo->SetItemData(i, static_cast<DWORD_PTR>(i));
        }
    }
    m_comboSlot.SetCurSel(sel);
    m_comboCopySource.SetCurSel(source);
}

// Copying needs a chosen source that is registered and is not the slot on screen.
void CPageMedia::UpdateCopyButton() {
    const int source = m_comboCopySource.GetCurSel();
    m_btnCopy.EnableWindow(source >= 0 && IsSlotRegistered(source) && source != m_comboSlot.GetCurSel());
}

// The combo has already moved on when this runs, while the controls still hold the old slot;
// m_nCurrentSlot tells which one to store them in.
void CPageMedia::OnCbnSelchangeCmbSlot() {
    if (!InputMediaData(m_nCurrentSlot)) {
        // The old slot could not be stored, so the selection goes back to it and the controls keep
        // the operator's entries.
        m_comboSlot.SetCurSel(m_nCurrentSlot);
        return;
    }
    m_nCurrentSlot = m_comboSlot.GetCurSel();
    OutputMediaData(m_nCurrentSlot);
    UpdateCopyButton();
}

// Works inside the working record; the printer gets the copy with the next Set. The target's
// entries on screen are not stored first, as the copy replaces them.
void CPageMedia::OnBnClickedBtnCopy() {
    const int source = m_comboCopySource.GetCurSel(), target = m_comboSlot.GetCurSel();
    uint8_t* from = Slot(Working(), source);
    uint8_t* to = Slot(Working(), target);
    // Equal slots are refused too, since memcpy must not be given overlapping areas.
    if (!from || !to || from == to) return;
    CopySlot(target, source);
    OutputMediaData(target);
}

// Copies the whole slot with its name, registration and remaining length. It does not test the
// slots: the caller must pass two existing, different ones.
void CPageMedia::CopySlot(int nTarget, int nSource) {
    std::memcpy(Slot(Working(), nTarget), Slot(Working(), nSource),
                static_cast<size_t>(Working().GetSlotSize()));
}

std::string CPageMedia::RestLengthText(int nMillimetres) const {
    return service::RestLengthText(nMillimetres, theApp.m_nSizeUnit != 0);
}

// Sends all 20 slots, not just the one on screen. The order counts: store the controls, refresh
// the remaining length, let the family prepare, then send.
void CPageMedia::OnBnClickedBtnSet() {
    CWaitCursor wait;
    const std::string trace = Trace("OnBnClickedBtnSet");
    // After a failed read the working record holds defaults: sending it would overwrite all 20 slots.
    if (!HasPrinterData()) {
        theApp.m_TraceLog.Add(trace.c_str(), -1, 0);
        PageErrorBox(IDS_SVC_NOT_READ);
        return;
    }
    if (!InputMediaData(m_nCurrentSlot)) return;
    // The printer's own remaining length goes into the slot it reports as current.
    if (ReadPrinterInfo() < 0 || !UpdateRestLength(GetCurrentMediaIndex())) return;
    // Called after the last shared change to the record. Both outcomes below end in AfterMediaSet,
    // which is told whether the send succeeded.
    BeforeMediaSet();
    CUsbIf usb = CurrentUsb();
    if (!usb.SetMediaInfo(Working())) {
        theApp.m_TraceLog.Add(trace.c_str(), -1, 0);
        PageErrorBox(IDS_MEDIA_SET_FAILED);
        AfterMediaSet(false);
        return;
    }
    // The printer now holds these bytes, so later comparisons start from them.
    std::memcpy(PrinterCopy().GetData(), Working().GetData(), static_cast<size_t>(Working().GetSize()));
    AfterMediaSet(true);
    // The remaining length may have been refreshed above, so the slot is shown again.
    OutputMediaData(m_nCurrentSlot);
}

namespace {
// A slot without a name gives "MEDIA", so the dialog suggests MEDIA.ini instead of a bare
// extension.
std::string PlainFileName(const std::string& strName) {
    if (strName.empty()) return "MEDIA";
    return orvn::ToUtf8(orvn::SafePathComponent(orvn::FromUtf8(strName)));
}
}  // namespace

// Returns an empty text both on cancel and for a refused file, and the callers then stop without a
// further message. Only saving asks before overwriting.
std::string CPageMedia::AskIniPath(bool bSave, const std::string& strFileName) {
    const DWORD flags = bSave ? (OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY) : OFN_HIDEREADONLY;
    CFileDialog dlg(bSave ? FALSE : TRUE, "ini", strFileName, flags, kIniFilter, this);
    dlg.m_strInitialDir = ToUtf8(theApp.m_strMediaFolder);
    if (dlg.DoModal() != IDOK) return {};
    // A FIFO or a device would block the read or the write: refused here with its box.
    if (!UiCheckChosenFileForWrite(dlg.GetPathName())) return {};
    return dlg.GetPathName();
}

// The converter's result code goes into the trace; the operator sees just the text.
void CPageMedia::ReportIniFailure(const char* pszMethod, int nResult, UINT nStringId) {
    theApp.m_TraceLog.Add(Trace(pszMethod).c_str(), -1, nResult);
    ShowMessageBoxById(nStringId, MB_OK | MB_ICONERROR);
}

// The controls are stored first, so the file holds what is on screen even if it was not sent to
// the printer.
void CPageMedia::OnBnClickedBtnSavFil() {
    const int slot = m_comboSlot.GetCurSel();
    if (!InputMediaData(slot)) return;
    // A name the operator sees: the slot's own, else a plain one. The printer chose it, so it is only
    // ever a file name in the media folder, never a path of its own.
    const std::string path = AskIniPath(true, PlainFileName(GetSlotName(Working(), slot)) + ".ini");
    if (path.empty()) return;
    CWaitCursor wait;
    // The export replaces the file whole through a temporary file: a failed one leaves the old file.
    auto cnv = MakeConverter();
    const int r = CStructIniCnv::ExportSlot(FromUtf8(path).c_str(), cnv.get(), &Working(), slot);
    if (r != 0) ReportIniFailure("OnBnClickedBtnSavFil", r, IDS_MEDIA_SAVE_FILE_FAILED);
}

void CPageMedia::OnBnClickedBtnSavFilAll() {
    // Storing the slot on screen is enough: the others were stored when the operator left them.
    if (!InputMediaData(m_comboSlot.GetCurSel())) return;
    const std::string path = AskIniPath(true, "MEDIA_ALL.ini");
    if (path.empty()) return;
    CWaitCursor wait;
    auto cnv = MakeConverter();
    const int r = CStructIniCnv::ExportAllSlots(FromUtf8(path).c_str(), cnv.get(), &Working());
    if (r != 0) ReportIniFailure("OnBnClickedBtnSavFilAll", r, IDS_MEDIA_SAVE_FILE_FAILED);
}

// A negative nSlot imports all slots. On true the working record holds the new values but the
// controls do not yet; the caller shows them with OutputMediaData.
bool CPageMedia::Import(const std::string& strPath, int nSlot, const char* pszMethod) {
    CWaitCursor wait;
    auto cnv = MakeConverter();
    // The converter writes straight into the working record, so a failure halfway needs this copy
    // of the whole record to undo it.
    std::vector<uint8_t> backup(Working().GetData(), Working().GetData() + Working().GetSize());
    const std::wstring path = FromUtf8(strPath);
    const int r = nSlot < 0 ? CStructIniCnv::ImportAllSlots(path.c_str(), cnv.get(), &Working())
                            : CStructIniCnv::ImportSlot(path.c_str(), cnv.get(), &Working(), nSlot);
    if (r != 0) {
        // Out-of-range values fail the import as a whole: the record stays as it was.
        std::memcpy(Working().GetData(), backup.data(), backup.size());
        theApp.m_TraceLog.Add(Trace(pszMethod).c_str(), -1, r);
        // The box says which key (or what of the file) was wrong under its own text.
        std::string text = res::Resources::LoadString(IDS_MEDIA_READ_FILE_FAILED);
        // The reason is kept in the converter object, which must still exist here.
        if (const std::string why = ImportProblemText(*cnv); !why.empty()) text += "\n\n" + why;
        // No second box is opened while one is already showing; the failure is in the trace either
        // way.
        if (!g_bMessageBoxShowing) ShowMessageBox(text, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// Entries on screen are not stored first: a successful import shows the slot anew from the record,
// a failed one leaves the controls as they are.
void CPageMedia::OnBnClickedBtnRedFil() {
    const int slot = m_comboSlot.GetCurSel();
    const std::string path = AskIniPath(false, "MEDIA.ini");
    if (path.empty()) return;
    if (Import(path, slot, "OnBnClickedBtnRedFil")) OutputMediaData(slot);
}

void CPageMedia::OnBnClickedBtnRedFilAll() {
    const std::string path = AskIniPath(false, "MEDIA_ALL.ini");
    if (path.empty()) return;
    // Passing -1 asks for all slots. The selected slot stays selected and is shown with its
    // imported values.
    if (!Import(path, -1, "OnBnClickedBtnRedFilAll")) return;
    m_nCurrentSlot = m_comboSlot.GetCurSel();
    OutputMediaData(m_nCurrentSlot);
}
