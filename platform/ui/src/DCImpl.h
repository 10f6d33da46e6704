#pragma once
// Private to platform/ui: the state behind a CDC. The painter is made on first use, so a handler that
// only asks for the default painting leaves the device untouched.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

struct BitmapImpl {
    QImage image;  // Format_ARGB32_Premultiplied
};

struct FontImpl {
    QFont font;
    int height = 0;
    int weight = FW_NORMAL;
};

struct BitmapAccess {
    static QImage& Image(CBitmap& b);
    static const QImage* Image(const CBitmap& b);
};

struct FontAccess {
    static QFont Font(const CFont& f);
};

struct DCImpl {
    QPaintDevice* device = nullptr;
    QPainter* external = nullptr;   // a painter owned by the caller
    std::unique_ptr<QPainter> own;  // made on first use
    QImage* target = nullptr;       // when drawing into a bitmap
    COLORREF text = 0;
    COLORREF back = RGB(255, 255, 255);
    bool textSet = false;
    int bkMode = OPAQUE;
    CFont font;
    COLORREF penColour = 0;
    int penWidth = 1;
    int penStyle = PS_SOLID;
    bool penNull = false;
    COLORREF brushColour = RGB(255, 255, 255);
    bool brushNull = false;
    QPoint cur;
    bool clipped = false;
    QPainterPath clip;
    QRect bounds;  // the device's rectangle

    QPainter& P();
    bool Painted() const { return external != nullptr || own != nullptr; }
    void End();
};

QColor QC(COLORREF c, int alpha = 255);
COLORREF FromQ(const QColor& c);
QRect QR(const CRect& r);
CRect FromQR(const QRect& r);
