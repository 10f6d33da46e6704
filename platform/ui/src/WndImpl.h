#pragma once
// Private to platform/ui: the record behind every window handle and the framework that routes Qt
// events to the bound CWnd objects.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

class CBrush;
class CDC;
class CDialog;
class CImageList;
class QPainter;

struct TabItem {
    std::string text;
    int image = -1;
};

struct WndImpl {
    std::uint64_t serial = 0;  // the HWND value
    std::string className;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    CWnd* object = nullptr;              // the bound object
    std::unique_ptr<CWnd> handleObject;  // FromHandle's object while none is bound
    QPointer<QWidget> widget;
    QPointer<QWidget> vscroll;  // the window's own vertical scroll bar (a QScrollBar), once described
    SCROLLINFO scrollInfo;
    WndImpl* parent = nullptr;       // parent (child windows) or owner (top-level windows)
    std::vector<WndImpl*> children;  // creation (template) order
    std::vector<WndImpl*> owned;     // top-level windows owned by this one, destroyed with it
    std::map<UINT_PTR, int> timers;  // program id -> Qt timer id
    bool hasFont = false;
    CFont font;
    CRect textRoom;  // where an owner-drawn control draws its text, once it said so
    bool hasTextRoom = false;
    std::vector<CWnd::TextCell> textCells;  // the texts an owner-drawn grid draws, once it said so
    bool destroying = false;
    int cursor = 0;

    // Statics.
    CBitmap bitmap;
    bool hasBitmap = false;
    // Buttons.
    int check = 0;
    DWORD buttonType = 0;   // the type it was made with; owner drawing keeps it a check box or radio
    bool clicking = false;  // a click is changing the check state; its BN_CLICKED follows
    // Up-down and progress.
    int lower = 0, upper = 100, pos = 0;
    HWND buddy = nullptr;
    int repeatTimer = 0;
    int repeatDelta = 0;
    // Tabs.
    std::vector<TabItem> tabs;
    int curSel = -1;
    int tabFirst = 0;  // the first tab shown when they do not all fit
    CImageList* imageList = nullptr;
    // Edits.
    std::string balloonText;
    UINT limit = 0;
    bool settingText = false;  // the program is setting the text: the typing limit does not apply
    // Mouse tracking.
    DWORD trackFlags = 0;
    UINT hoverMs = 1;
    int hoverTimer = 0;
    // Suppresses change notifications while the program itself changes a list.
    int quiet = 0;

    HWND Handle() const { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(serial)); }
    bool IsChild() const { return (style & WS_CHILD) != 0; }
};

class WndFramework {
public:
    static WndImpl* Get(HWND h);  // live window or nullptr; UI thread
    static WndImpl* FromWidget(const QWidget* w);
    static bool IsLive(HWND h);  // any thread

    static WndImpl* CreateWindowImpl(const std::string& className, const std::string& text, DWORD style,
                                     DWORD exStyle, const CRect& rect, WndImpl* parent, int id);
    static void Bind(WndImpl* impl, CWnd* object);
    static void Unbind(WndImpl* impl);
    static void Destroy(WndImpl* impl);
    static bool BuildDialog(CDialog* dlg, int templateId, WndImpl* parent, bool modal,
                            bool forceChild = false);

    // Event routing from the Qt widgets. Returns true when the event was handled and the widget's own
    // processing must not run.
    static bool Filter(QWidget* w, QEvent* e);
    static void Paint(QWidget* w, const std::function<void()>& native);
    static void Notify(WndImpl* impl, UINT code);
    static LRESULT NotifyData(WndImpl* impl, NMHDR* hdr);
    static void Command(WndImpl* dialog, int id, UINT code);
    static void ButtonClicked(WndImpl* impl);
    static void SpinStep(WndImpl* impl, int direction);
    static void ApplyStyle(WndImpl* impl);
    static void UpdateAccessibleName(WndImpl* impl);
    static std::string AccessibleNameOf(const WndImpl* impl);
    static void InstallAccessibility();
    static void ForgetEarlyAccessible(QWidget* w);
    // A press as the system's BM_CLICK makes it: the left button goes down and up over the centre.
    static void PressButton(WndImpl* impl);
    static void SetCheckState(WndImpl* impl, int check);  // the widget shows it, nothing is notified
    // moves the selection of a tab control; Ctrl+Tab wraps at the ends, the page and arrow keys stop there
    static bool TabKey(WndImpl* impl, int step, bool wrap);
    static int TabArrowsLeft(WndImpl* impl);  // x of the scroll arrows, or -1 when none
    static void TabEnsureVisible(WndImpl* impl, int index);
    static CWnd* Object(WndImpl* impl);  // bound object or handle object
    static const CFont& FontOf(const WndImpl* impl);
    static std::unique_ptr<CDC> MakeDC(QPainter* painter, const WndImpl* impl);
    static std::unique_ptr<CDC> MakeLazyDC(QPaintDevice* device, const WndImpl* impl);
    static bool DCPainted(CDC* dc);
    static QPainter& PainterOf(CDC* dc);
    static void SetBuddyText(WndImpl* spin);
    static void TabLayout(WndImpl* impl, std::vector<CRect>* rects);
    static void PaintTabs(WndImpl* impl, CDC* dc);
    static void Dispatch(const std::function<void()>& fn);  // with the Default() frame
    static const CBrush* CtlColor(CWnd* parent, CDC* dc, CWnd* child, UINT kind);
    static void CallDrawItem(CWnd* obj, LPDRAWITEMSTRUCT dis);

    // The Default() request of the handler that runs now.
    static bool& DefaultFlag();
};

std::string StripPrefix(const std::string& s);
QString Q(const std::string& s);
std::string S(const QString& s);
